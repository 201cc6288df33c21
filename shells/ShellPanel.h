#pragma once

#include "platform/WindowSlot.h"
#include "shells/LocationWindow.h"
#include "shells/ShellPanelUi.h"

#include <QObject>

struct PracticeState;

class Random;
class Clock;

// The shell exercise on the main window: opening its panel, drawing an element, judging the
// typed shells, and showing the location window.
class ShellPanel : public QObject {
    Q_OBJECT
public:
    explicit ShellPanel(const ShellPanelUi &ui, PracticeState &state, Random &random,
                        const Clock &clock, QObject *parent = nullptr);

    void connectControls();

    void openShellPanel();
    void drawShellTask();
    void checkShellAnswer();
    void showLocationWindow();

    LocationWindow *locationWindow() const { return m_locationWindow.window(); }
    const ShellPanelUi &ui() const { return m_ui; }

private:
    ShellPanelUi m_ui;
    PracticeState &m_state;
    Random &m_random;
    const Clock &m_clock;
    platform::WindowSlot<LocationWindow> m_locationWindow;
};
