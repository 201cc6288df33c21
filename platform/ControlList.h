#pragma once

#include "platform/ControlTable.h"

#include <QObject>

#include <utility>
#include <vector>

// A window names each of its controls once, in a list of entries
//
//     X(Type, name, row)
//
// where `row` is the rest of the control's row in the window's design table (kind, place,
// caption, look, design state). From the list follow the table itself (DRILL_CONTROL_ROW), the
// members of the window's `ui` struct and their binding (DRILL_UI_MEMBERS). A list of controls
// that a struct only refers to, made by another list, has entries X(Type, name).

#define DRILL_CONTROL_ROW(Type, name, ...) ::platform::named(#name, __VA_ARGS__),
#define DRILL_UI_MEMBER(Type, name, ...) Type *name = nullptr;
#define DRILL_UI_BIND(Type, name, ...) name = ::platform::control<Type>(made, #name);
#define DRILL_UI_ENTRY(Type, name, ...) {#name, name},

// In a struct: a typed pointer per entry of LIST, `bind`, which points each at the control of
// its name, and `addMembers`, which lists every member with its name.
#define DRILL_UI_MEMBERS(LIST)                                                                     \
    LIST(DRILL_UI_MEMBER)                                                                          \
    void bind(const ::platform::Controls &made)                                                    \
    {                                                                                              \
        LIST(DRILL_UI_BIND)                                                                        \
    }                                                                                              \
    void addMembers(std::vector<std::pair<const char *, QObject *>> &all) const                    \
    {                                                                                              \
        all.insert(all.end(), {LIST(DRILL_UI_ENTRY)});                                             \
    }
