#include "results/Grading.h"

#include "practice/PracticeState.h"

qint16 successPercent(qint32 right, qint32 tasks)
{
    // No window asks before a task is drawn; should one ever do, no tasks is no success.
    if (tasks <= 0)
        return 0;
    // Exact in 64 bits: the sum of two saturated counters times 100 leaves 16 bits from 328
    // right answers on.
    const qint64 scaled = qint64(right) * 100;
    qint64 quotient = scaled / tasks;
    const qint64 twiceRest = 2 * (scaled % tasks);
    if (twiceRest > tasks || (twiceRest == tasks && quotient % 2 != 0))
        ++quotient;
    return qint16(qMin<qint64>(quotient, 32767));
}

QString gradeFor(qint16 percent)
{
    // The ranges meet without overlap, so exactly one applies. As rounding comes first, 119 of 200
    // (59.5) counts as 60 and earns "2".
    QString grade;
    if (percent < 60)
        grade = QStringLiteral("1");
    if (percent >= 60 && percent < 70)
        grade = QStringLiteral("2");
    if (percent >= 70 && percent < 80)
        grade = QStringLiteral("3");
    if (percent >= 80 && percent < 90)
        grade = QStringLiteral("4");
    if (percent >= 90)
        grade = QStringLiteral("5");
    return grade;
}

ResultTexts resultTexts(const PracticeState &state)
{
    ResultTexts texts;
    texts.firstName = state.studentFirstName;
    texts.surname = state.studentSurname;
    texts.formulaTasks = QString::number(state.formulaTasks);
    texts.formulaRight = QString::number(state.formulaRight);
    texts.formulaWrong = QString::number(state.formulaWrong);
    texts.shellTasks = QString::number(state.shellTasks);
    texts.shellRight = QString::number(state.shellRight);
    texts.shellWrong = QString::number(state.shellWrong);
    // Summed in 32 bits: two counters of 32767 would wrap a 16-bit sum.
    texts.percent = successPercent(qint32(state.formulaRight) + state.shellRight,
                                   qint32(state.formulaTasks) + state.shellTasks);
    texts.grade = gradeFor(texts.percent);
    return texts;
}
