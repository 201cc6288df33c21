#pragma once

#include <QString>
#include <QtGlobal>

// The elements a formula task can show. Every element has a first code (100 to 138); the
// non-metals C to I also have a second code, their first code + 15 (140 to 152).
namespace FormulaCodes {

constexpr qint16 firstMin = 100;
constexpr qint16 firstMax = 138;
constexpr qint16 secondMin = 140;
constexpr qint16 secondMax = 152;
constexpr qint16 secondOffset = 15;

// First codes that the draw and the rules name.
constexpr qint16 Boron = 124;
constexpr qint16 Carbon = 125;
constexpr qint16 Silicon = 126;
constexpr qint16 Nitrogen = 127;
constexpr qint16 Phosphorus = 128;
constexpr qint16 Arsenic = 129;
constexpr qint16 Oxygen = 130;
constexpr qint16 Sulfur = 131;
constexpr qint16 Selenium = 132;
constexpr qint16 Tellurium = 133;
constexpr qint16 Fluorine = 134;
constexpr qint16 Chlorine = 135;
constexpr qint16 Bromine = 136;
constexpr qint16 Iodine = 137;
constexpr qint16 Hydrogen = 138;

constexpr qint16 second(qint16 firstCode)
{
    return static_cast<qint16>(firstCode + secondOffset);
}

// The symbol of a first or second code; empty for a code the table does not hold.
QString symbol(qint16 code);
// The table charge of a first or second code; 0 for a code the table does not hold.
qint16 charge(qint16 code);

} // namespace FormulaCodes
