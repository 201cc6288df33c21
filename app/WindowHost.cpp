#include "app/WindowHost.h"

WindowHost::WindowHost(PracticeState &state)
    : aboutBox([] { return new Form2; }), nameDialog([&state] { return new Form4(state); }),
      results([&state] { return new ResultsWindow(state); })
{
}

void WindowHost::unloadAll()
{
    aboutBox.unload();
    nameDialog.unload();
    results.unload();
}
