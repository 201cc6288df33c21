#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

// Form3: the picture of the periodic table. "Zapri" only hides it.
class PeriodicTableWindow : public QWidget {
    Q_OBJECT
public:
    explicit PeriodicTableWindow(QWidget *parent = nullptr);

    void closePeriodicTable();

private:
    struct {
        QLabel *Picture1 = nullptr;
        QPushButton *bPSEok = nullptr;
    } ui;
};
