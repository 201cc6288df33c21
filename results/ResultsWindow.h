#pragma once

#include "results/Form12Ui.h"

#include <QWidget>

struct PracticeState;

// Form12: the student's name, the six counters and the grade, as the last computation left them.
class ResultsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResultsWindow(PracticeState &state, QWidget *parent = nullptr);

    void computeResults();

    Form12Ui ui;

private:
    PracticeState &m_state;
};
