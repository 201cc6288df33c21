#pragma once

#include <QLabel>
#include <QWidget>

enum class HelpPage { Interface, Results, Tasks, Database };

// Form7 to Form10: one annotated picture each, closed only by the close box.
class HelpPageWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpPageWindow(HelpPage page, QWidget *parent = nullptr);

private:
    struct {
        QLabel *Image1 = nullptr;
    } ui;
};
