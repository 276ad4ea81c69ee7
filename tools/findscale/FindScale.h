// The find-scale dialog's rule: the scale of a map from a distance measured on it and the same
// distance in nature, or the reason there is none. The dialog (DialogMittakaava.cpp) shows
// it while the distances are typed; the model of the main window's rules applies it on OK.
#pragma once

#include "core/NumberField.h"
#include "units/Units.h"

// Why the distances give no scale, in the order they are looked for; None when they give one.
enum class TFindProblem {
    None,
    NoUnit, // a unit's text names no unit
    MapZero,
    NatureZero,
    OppositeSigns,
    OutOfRange, // the scale is beyond the range of numbers (or 0 from finite distances)
    MapMissing, // the field is empty
    NatureMissing,
    MapNotRead, // the text is not a number
    NatureNotRead,
    MapOutOfRange, // a number beyond the range of doubles, or an infinite one
    NatureOutOfRange
};

struct TFoundScale
{
    TFindProblem Problem = TFindProblem::None;
    double Scale = 0; // nature / map in base units while Problem is None, else 0
};

// Map and Nature are each distance field's last reading with the value in force; MapUnit and
// NatureUnit the units their selectors name (null for none). The units come first, then the
// map distance's reading, then the nature distance's, then their values.
//   4 cm, 1 km -> 25000;  10 mm, -2 km -> OppositeSigns;  1e-300 mm, 1e300 mm -> OutOfRange
TFoundScale FindScale(const TFieldReading &Map, const TOneUnit *MapUnit,
                      const TFieldReading &Nature, const TOneUnit *NatureUnit);
