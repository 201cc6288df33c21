#pragma once

#include "app/Form2.h"
#include "app/Form4.h"
#include "platform/WindowSlot.h"
#include "practice/PracticeState.h"
#include "reference/ElementDataWindow.h"
#include "reference/HelpIndexWindow.h"
#include "reference/HelpPageWindow.h"
#include "reference/PeriodicTableWindow.h"
#include "results/ResultsWindow.h"

// The slots of every window but the main window: each is loaded on its first show, hidden by
// its own buttons and unloaded by its close box.
struct WindowHost {
    explicit WindowHost(PracticeState &state);

    void unloadAll();

    platform::WindowSlot<Form2> aboutBox;
    platform::WindowSlot<Form4> nameDialog;
    platform::WindowSlot<ResultsWindow> results;
    platform::WindowSlot<PeriodicTableWindow> periodicTable;
    platform::WindowSlot<ElementDataWindow> elementTable;
    platform::WindowSlot<HelpIndexWindow> helpIndex;
    // The help pages outlive the help index that shows them.
    platform::WindowSlot<HelpPageWindow> interfaceHelp;
    platform::WindowSlot<HelpPageWindow> resultsHelp;
    platform::WindowSlot<HelpPageWindow> taskHelp;
    platform::WindowSlot<HelpPageWindow> databaseHelp;

    void showHelpPage(HelpPage page);
};
