#pragma once

#include <QStringView>
#include <QtGlobal>

#include <span>

// One element of the shell exercise: the symbol shown to the student and the one answer that
// counts as right.
struct ShellEntry {
    QStringView symbol;
    QStringView shells;
};

constexpr qint16 shellTableSize = 54;

// The elements in draw order: index n (1 to 54) stands at position n - 1. The location window
// numbers its labels the same way.
std::span<const ShellEntry> shellTable();

// The entry of an index from 1 to 54.
const ShellEntry &shellEntry(qint16 index);
