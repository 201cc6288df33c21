#pragma once

// What a check tells the student. `BondWrong` is the formula check's answer when the chosen
// bond type is not the task's: it is no verdict on the formula, so nothing is counted.
enum class Verdict { Right, Wrong, BondWrong };
