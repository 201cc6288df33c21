#pragma once

#include "platform/ControlList.h"
#include "platform/RichTextView.h"
#include "reference/HelpPageWindow.h"

#include <QPushButton>
#include <QWidget>

#include <functional>

// The document comes first, so it is first in the tab order and has the focus.
// clang-format off
#define FORM5_CONTROLS(X)                                                                           \
    X(platform::RichTextView, RichTextBox1, {.kind = Kind::RichText, .place = {0, 0, 8775, 5175},   \
        .picture = ":/assets/Pomoč.rtf"})                                                           \
    X(QPushButton, Command1, {.kind = Kind::Button, .place = {120, 5400, 2055, 375},                \
        .caption = "Programski vmesnik", .back = white})                                            \
    X(QPushButton, Command2, {.kind = Kind::Button, .place = {2280, 5400, 2055, 375},               \
        .caption = "Reševanje nalog"})                                                              \
    X(QPushButton, Command3, {.kind = Kind::Button, .place = {4440, 5400, 2055, 375},               \
        .caption = "Rezultati reševanja nalog"})                                                    \
    X(QPushButton, Command4, {.kind = Kind::Button, .place = {6600, 5400, 2055, 375},               \
        .caption = "Baza podatkov"})
// clang-format on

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

    struct Ui {
        DRILL_UI_MEMBERS(FORM5_CONTROLS)
    } ui;

private:
    ShowPage m_showPage;
};
