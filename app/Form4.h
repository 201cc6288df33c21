/*
 * Lists the name dialog's controls and declares the window that owns them. The list is expanded
 * here into typed pointers and in app/Form4.cpp into the table the widgets are made from. A click
 * on bTPok runs acceptStudentName, which is public so that it can also be called directly.
 */
#pragma once

#include "platform/ControlList.h"
#include "practice/PracticeState.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// clang-format off
#define FORM4_CONTROLS(X)                                                                           \
    X(QGroupBox, Frame1, {.kind = Kind::Frame, .place = {360, 360, 3735, 2535},                     \
        .caption = "Vpiši ime in priimek"})                                                         \
    X(QLabel, Label1, {.kind = Kind::Label, .place = {480, 840, 735, 375}, .caption = "IME :",      \
        .parent = "Frame1"})                                                                        \
    X(QLineEdit, txtTPime, {.kind = Kind::TextBox, .place = {1200, 840, 1815, 375},                 \
        .parent = "Frame1"})                                                                        \
    X(QLabel, Label2, {.kind = Kind::Label, .place = {120, 1440, 975, 255},                         \
        .caption = "PRIIMEK :", .parent = "Frame1"})                                                \
    X(QLineEdit, txtTPpr, {.kind = Kind::TextBox, .place = {1200, 1440, 1815, 375},                 \
        .parent = "Frame1"})                                                                        \
    X(QPushButton, bTPok, {.kind = Kind::Button, .place = {720, 3480, 2895, 495}, .caption = "OK"})
// clang-format on

// The name dialog "TVOJI PODATKI".
class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(PracticeState &state, QWidget *parent = nullptr);

    // Stores the name when both boxes hold text, and hides the dialog.
    void acceptStudentName();

    // Bound in the constructor, so the boxes can be filled and the button clicked from outside as
    // soon as the dialog exists.
    struct Ui {
        DRILL_UI_MEMBERS(FORM4_CONTROLS)
    } ui;

private:
    // Held by reference, so the state must outlive the dialog; main declares it ahead of the main
    // window for that reason of lifetime.
    PracticeState &m_state;
};
