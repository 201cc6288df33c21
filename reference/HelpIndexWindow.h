#pragma once

#include "platform/RichTextView.h"
#include "reference/HelpPageWindow.h"

#include <QPushButton>
#include <QWidget>

#include <functional>

// Form5: the help document and four buttons for the help pages. The pages are not its own: they
// stay open when it is closed.
class HelpIndexWindow : public QWidget {
    Q_OBJECT
public:
    using ShowPage = std::function<void(HelpPage)>;

    explicit HelpIndexWindow(ShowPage showPage, QWidget *parent = nullptr);

    void showInterfaceHelp();
    void showTaskHelp();
    void showResultsHelp();
    void showDatabaseHelp();

private:
    ShowPage m_showPage;
    struct {
        platform::RichTextView *RichTextBox1 = nullptr;
        QPushButton *Command1 = nullptr;
        QPushButton *Command2 = nullptr;
        QPushButton *Command3 = nullptr;
        QPushButton *Command4 = nullptr;
    } ui;
};
