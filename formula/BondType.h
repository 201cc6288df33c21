#pragma once

#include <QtGlobal>

// The kind of bond between the two atoms of a formula task, as `expectedBond` and `chosenBond`
// hold it; `chosenBond` is 0 until the student first picks one.
namespace BondType {
constexpr qint16 Ionic = 1;
constexpr qint16 Polar = 2;
constexpr qint16 Nonpolar = 3;
} // namespace BondType
