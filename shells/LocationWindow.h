#pragma once

#include "shells/Form6Ui.h"

#include <QWidget>

struct PracticeState;

// Form6: a small periodic table that marks the element of the current shell task. It reads the
// index when it loads and on its own button only, so a new task leaves the old mark until then.
class LocationWindow : public QWidget {
    Q_OBJECT
public:
    explicit LocationWindow(const PracticeState &state, QWidget *parent = nullptr);

    const Form6Ui &ui() const { return m_ui; }

    void markElementLocation();

private:
    const PracticeState &m_state;
    Form6Ui m_ui;
};
