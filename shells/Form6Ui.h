#pragma once

#include <QHash>
#include <QString>

class QLabel;
class QPushButton;

// Typed pointers to the location window's controls, named as the design names them.
struct Form6Ui {
    QPushButton *Command1 = nullptr;
    // Label1 to Label83, by name
    QHash<QString, QLabel *> labels;
};
