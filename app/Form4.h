#pragma once

#include "practice/PracticeState.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// The name dialog "TVOJI PODATKI".
class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(PracticeState &state, QWidget *parent = nullptr);

    // Stores the name when both boxes hold text, and hides the dialog.
    void acceptStudentName();

    struct Ui {
        QGroupBox *Frame1 = nullptr;
        QLabel *Label1 = nullptr;
        QLineEdit *txtTPime = nullptr;
        QLabel *Label2 = nullptr;
        QLineEdit *txtTPpr = nullptr;
        QPushButton *bTPok = nullptr;
    } ui;

private:
    PracticeState &m_state;
};
