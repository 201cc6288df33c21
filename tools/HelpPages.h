#pragma once

#include "practice/PracticeState.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <memory>

class Form1;

class Random;
class Clock;

namespace tools {

// The four help-page pictures, grabbed from the program's own main window in the middle of
// practice (a formula task Fe and O, a shell task Ar) and annotated with notes. Needs a
// QApplication prepared with the program's look.
class HelpPages {
public:
    HelpPages();
    ~HelpPages();
    HelpPages(const HelpPages &) = delete;
    HelpPages &operator=(const HelpPages &) = delete;

    // Whether the window shows the tasks the notes explain.
    bool isStaged() const;

    QImage interfacePage() const; // Form7, 691 x 499
    QImage resultsPage() const;   // Form8, 486 x 288
    QImage tasksPage() const;     // Form9, 606 x 672
    // Opens the menus for the grab and closes them again.
    QImage databasePage(); // Form10, 700 x 200

    // Returns the names of the pictures it could not write, comma-separated, or an empty text.
    QString writeAll(const QDir &out);

private:
    QImage framed() const;

    PracticeState m_state;
    std::unique_ptr<Random> m_random;
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<Form1> m_form;
};

} // namespace tools
