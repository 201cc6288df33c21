/*
 * Gives the results window direct access to its controls, so that names are looked up once and not
 * on every refresh. The pointers are null until bind() in ResultsWindow.cpp fills them from the
 * created controls. A control added to the table needs a field here and a line in bind() before
 * code can use it.
 */
#pragma once

#include "platform/Shape.h"

#include <QLabel>
#include <QPushButton>

// Typed pointers to the results window's controls, named as the design names them.
struct Form12Ui {
    QLabel *Label1 = nullptr;
    // Label18 and Label19 receive the first name and the surname.
    QLabel *Label18 = nullptr;
    QLabel *Label19 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    // Label12 to Label14 receive the formula tasks, right answers and wrong answers.
    QLabel *Label12 = nullptr;
    QLabel *Label13 = nullptr;
    QLabel *Label14 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    // Label15 to Label17 receive the same three counts for the shell tasks.
    QLabel *Label15 = nullptr;
    QLabel *Label16 = nullptr;
    QLabel *Label17 = nullptr;
    QLabel *Label10 = nullptr;
    // Receives the grade.
    QLabel *Label11 = nullptr;
    // Computes the results again when clicked.
    QPushButton *Command1 = nullptr;
    // The shapes are the connecting lines of the diagram and keep their look from the table.
    platform::Shape *Shape1 = nullptr;
    platform::Shape *Shape5 = nullptr;
    platform::Shape *Shape2 = nullptr;
    platform::Shape *Shape3 = nullptr;
    platform::Shape *Shape4 = nullptr;
    platform::Shape *Shape6 = nullptr;
    platform::Shape *Shape7 = nullptr;
    platform::Shape *Shape8 = nullptr;
    platform::Shape *Shape9 = nullptr;
    platform::Shape *Shape12 = nullptr;
    platform::Shape *Shape11 = nullptr;
    platform::Shape *Shape10 = nullptr;
    platform::Shape *Shape13 = nullptr;
    platform::Shape *Shape14 = nullptr;
    platform::Shape *Shape15 = nullptr;
    platform::Shape *Shape16 = nullptr;
    platform::Shape *Shape17 = nullptr;
    platform::Shape *Shape20 = nullptr;
    platform::Shape *Shape19 = nullptr;
    platform::Shape *Shape18 = nullptr;
    platform::Shape *Shape24 = nullptr;
    platform::Shape *Shape29 = nullptr;
    platform::Shape *Shape28 = nullptr;
    platform::Shape *Shape27 = nullptr;
    platform::Shape *Shape26 = nullptr;
    platform::Shape *Shape25 = nullptr;
    platform::Shape *Shape23 = nullptr;
    platform::Shape *Shape22 = nullptr;
    platform::Shape *Shape21 = nullptr;
    platform::Shape *Shape30 = nullptr;
};
