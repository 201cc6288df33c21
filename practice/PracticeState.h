#pragma once

#include <QString>
#include <QtGlobal>

// The one record of the run: the student's name, the current formula and shell tasks, the six
// counters and the last success percentage. Created in main() before the main window and handed
// by reference to every window that reads or writes it; never reset.
struct PracticeState {
    QString studentFirstName;
    QString studentSurname;
    QString taskText;
    QString hintText;
    QString spareText;
    qint16 expectedBond = 0;
    qint16 chosenBond = 0;
    qint16 element1Code = 0;
    qint16 element2Code = 0;
    qint16 element1Charge = 0;
    qint16 element2Charge = 0;
    qint16 ruleCount1 = 0;
    qint16 ruleCount2 = 0;
    qint16 enteredCharge1 = 0;
    qint16 enteredCharge2 = 0;
    qint16 enteredCount1 = 0;
    qint16 enteredCount2 = 0;
    qint16 shellElementIndex = 0;
    QString expectedShells;
    qint16 formulaTasks = 0;
    qint16 formulaRight = 0;
    qint16 formulaWrong = 0;
    qint16 shellTasks = 0;
    qint16 shellRight = 0;
    qint16 shellWrong = 0;
    qint16 scorePercent = 0;
};

// Raises one of the six counters by one. A counter at 32767 stays there: a 16-bit wrap would
// turn the count negative.
constexpr void raiseCounter(qint16 &counter)
{
    if (counter < 32767)
        ++counter;
}
