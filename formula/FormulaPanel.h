#pragma once

#include "formula/FormulaPanelUi.h"

#include <QObject>

struct PracticeState;

class Random;
class Clock;

// The handlers of the main window's formula panel: opening it, the bond-type options, the hint
// button, a new task and the check. They read the controls, call the formula core and write the
// result back into the controls and the practice state.
class FormulaPanel : public QObject {
    Q_OBJECT
public:
    explicit FormulaPanel(const FormulaPanelUi &ui, PracticeState &state, Random &random,
                          const Clock &clock, QObject *parent);

    void connectControls();

    void openFormulaPanel();
    void chooseIonicBond();
    void choosePolarBond();
    void chooseNonpolarBond();
    void showHint();
    void drawFormulaTask();
    void checkFormulaAnswer();

    const FormulaPanelUi &ui() const { return m_ui; }

private:
    FormulaPanelUi m_ui;
    PracticeState &m_state;
    Random &m_random;
    const Clock &m_clock;
};
