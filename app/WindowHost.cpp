/*
 * Sets up one slot per secondary window, each with a function that creates its window, and routes
 * help pages to their slots. The help index reaches its pages through a callback into
 * showHelpPage.
 */
#include "app/WindowHost.h"

// Some functions capture state by reference and helpIndex captures this, so the state must outlive
// the host and the host must stay at one address.
WindowHost::WindowHost(PracticeState &state)
    : aboutBox([] { return new Form2; }), nameDialog([&state] { return new Form4(state); }),
      results([&state] { return new ResultsWindow(state); }),
      periodicTable([] { return new PeriodicTableWindow; }),
      elementTable([] { return new ElementDataWindow; }),
      helpIndex([this] { return new HelpIndexWindow([this](HelpPage p) { showHelpPage(p); }); }),
      interfaceHelp([] { return new HelpPageWindow(HelpPage::Interface); }),
      resultsHelp([] { return new HelpPageWindow(HelpPage::Results); }),
      taskHelp([] { return new HelpPageWindow(HelpPage::Tasks); }),
      databaseHelp([] { return new HelpPageWindow(HelpPage::Database); })
{
}

void WindowHost::showHelpPage(HelpPage page)
{
    // A new HelpPage value needs a case here, a slot of its own and a line in unloadAll.
    switch (page) {
    case HelpPage::Interface:
        interfaceHelp.show();
        break;
    case HelpPage::Results:
        resultsHelp.show();
        break;
    case HelpPage::Tasks:
        taskHelp.show();
        break;
    case HelpPage::Database:
        databaseHelp.show();
        break;
    }
}

void WindowHost::unloadAll()
{
    aboutBox.unload();
    nameDialog.unload();
    results.unload();
    periodicTable.unload();
    elementTable.unload();
    helpIndex.unload();
    interfaceHelp.unload();
    resultsHelp.unload();
    taskHelp.unload();
    databaseHelp.unload();
}
