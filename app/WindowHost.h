#pragma once

#include "app/Form2.h"
#include "app/Form4.h"
#include "app/PracticeState.h"
#include "platform/WindowSlot.h"
#include "results/ResultsWindow.h"

// The slots of every window but the main window: each is loaded on its first show, hidden by
// its own buttons and unloaded by its close box.
struct WindowHost {
    explicit WindowHost(PracticeState &state);

    void unloadAll();

    platform::WindowSlot<Form2> aboutBox;
    platform::WindowSlot<Form4> nameDialog;
    platform::WindowSlot<ResultsWindow> results;
};
