#pragma once

#include "app/Form1Ui.h"
#include "app/WindowHost.h"
#include "practice/Clock.h"
#include "practice/PracticeState.h"
#include "practice/Random.h"

class FormulaPanel;
class ShellPanel;

#include <QMainWindow>

#include <memory>

// The main window "TROVELNA BRAZNIKA 1": the student's workplace for the whole run.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1(PracticeState &state, Random &random, const Clock &clock, QWidget *parent = nullptr);
    ~Form1() override;

    // The controls are built when the window is first needed: shown, driven or asked for.
    Form1Ui &ui()
    {
        ensureControls();
        return m_ui;
    }
    WindowHost &windows() { return *m_windows; }

    void startWithAboutBox();
    void closeAboutBox();
    void showAboutBox();
    void endProgram();

    void startPractice();
    void showTaskTypeChooser();

    void showPeriodicTable();
    void showElementTable();
    void showHelpIndex();
    void showResults();

    FormulaPanel &formulaPanel()
    {
        ensureControls();
        return *m_formula;
    }
    ShellPanel &shellPanel()
    {
        ensureControls();
        return *m_shells;
    }

    void setVisible(bool visible) override;

signals:
    // The run is over: every window has gone.
    void programEnded();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ensureControls();
    void buildControls();
    void buildMenus();

    PracticeState &m_state;
    Random &m_random;
    const Clock &m_clock;
    Form1Ui m_ui;
    std::unique_ptr<WindowHost> m_windows;
    FormulaPanel *m_formula = nullptr;
    ShellPanel *m_shells = nullptr;
    QMetaObject::Connection m_aboutBoxGone;
    bool m_ending = false;
    bool m_built = false;
};
