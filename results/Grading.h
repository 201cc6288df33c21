#pragma once

#include <QString>
#include <QtGlobal>

struct PracticeState;

// What the results window shows, and the percentage it keeps in the practice state.
struct ResultTexts {
    QString firstName;
    QString surname;
    QString formulaTasks;
    QString formulaRight;
    QString formulaWrong;
    QString shellTasks;
    QString shellRight;
    QString shellWrong;
    qint16 percent = 0;
    QString grade;
};

// 100 * right / tasks rounded to the nearest whole number, an exact half to the even neighbour,
// at most 32767; 0 when there are no tasks. Needs right >= 0.
qint16 successPercent(qint32 right, qint32 tasks);

// "1" to "5"; each bound belongs to the higher grade.
QString gradeFor(qint16 percent);

// The name, the six counters, the percentage and its grade.
ResultTexts resultTexts(const PracticeState &state);
