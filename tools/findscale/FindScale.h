// The find-scale dialog's rule: the scale of a map from a distance measured on it and the same
// distance in nature, or the reason there is none. Texts in, state out: the dialog
// (DialogMittakaava.cpp) passes each text typed and each unit chosen here and shows State()
// while the distances are typed; the model of the main window's rules applies its State() on
// OK.
#pragma once

#include "core/NumberField.h"
#include "core/ToolProblem.h"
#include "units/Units.h"

#include <optional>
#include <string>

// The dialog's own reasons for no scale; a unit that names none and a scale beyond the range
// of numbers are TToolProblem's.
enum class TFindProblem {
    None,
    MapZero,
    NatureZero,
    OppositeSigns,
    MapMissing, // the field is empty
    NatureMissing,
    MapNotRead, // the text is not a number
    NatureNotRead,
    MapOutOfRange, // a number beyond the range of doubles, or an infinite one
    NatureOutOfRange
};

class TFindScale
{
public:
    struct TState
    {
        TFieldState Map, Nature;
        // The units the selectors name; none while a selector's text names none.
        std::optional<TOneUnit> MapUnit, NatureUnit;
        // Why there is no scale, in the order the reasons are looked for: the units, the map
        // distance's reading, the nature distance's, their values, the scale. One of the two
        // is set, the other None.
        TToolProblem Problem = TToolProblem::None;
        TFindProblem FindProblem = TFindProblem::None;
        // nature / map in base units, valid while Found().
        double Scale = 0;

        bool Found() const
        {
            return Problem == TToolProblem::None && FindProblem == TFindProblem::None;
        }
    };

    // The main window's distances and units (null for a unit its text does not name), texts
    // written and read with Separator. The two distances never change each other.
    //   4 cm, 1 km -> 25000;  10 mm, -2 km -> OppositeSigns;  1e-300 mm, 1e300 mm -> OutOfRange
    TFindScale(double Map, const TOneUnit *MapUnit, double Nature, const TOneUnit *NatureUnit,
               char Separator);

    // One change of a distance's text by the user; a number beyond the range of doubles is a
    // reason the line gives, not an error.
    void EditMap(const std::string &Text);
    void EditNature(const std::string &Text);
    // A selector now names Unit (null: none).
    void SetMapUnit(const TOneUnit *Unit);
    void SetNatureUnit(const TOneUnit *Unit);

    const TState &State() const { return FState; }
    // The dialog tells of no error in a box.
    std::optional<std::string> TakeError() { return std::nullopt; }

private:
    void Recompute();

    TState FState;
    char FSeparator;
};
