// The rules of the window of areas and sheets (FormAlaArkki.cpp): a map area and the same
// area in nature, each with its unit, the area in words, and what the printable part of a
// paper sheet covers, at the main window's scale and in its nature unit. Actions in, state
// out: the window passes each of the user's actions here and shows State() afterwards.
//
// Its fields follow the main window's: a text that is not read keeps the value in force and
// is marked; a number beyond the range of doubles is the overflow error; a result that could
// not be computed keeps its text and is marked "not computed". Unlike the main window's, the
// results are written whole every time, so that no echo and no threshold is needed: what a
// field shows is always its value.
#pragma once

#include "core/Followed.h"
#include "core/NumberField.h"
#include "tools/area/Sheets.h"
#include "units/Units.h"

#include <optional>
#include <string>

class TAlaArkki
{
public:
    // Why the area in words is missing while the map unit names a unit.
    enum class TWordsProblem { None, ScaleNotPositive, OutOfRange };

    struct TState
    {
        double Scale = 0;
        TToolProblem ScaleProblem = TToolProblem::None;
        TFieldState MapArea, NatureArea, Margin;
        // The area units the selectors name, and the main window's nature unit, in which the
        // sheet's width and height are given; none while a selector names none.
        std::optional<TOneUnit> MapUnit, NatureUnit, LengthUnit;
        // "1 cm² = 400 ha"; empty without a map unit, and for WordsProblem.
        std::string Words;
        TWordsProblem WordsProblem = TWordsProblem::None;
        std::size_t Paper = 1; // in PaperSizes(): A4
        bool Landscape = false;
        // The sheet's problem, and its width, height and area as written (empty with a
        // problem).
        TSheetCover::TProblem SheetProblem = TSheetCover::TProblem::None;
        std::string Width, Height, Area;
    };

    // 1 cm² on the map, nature in ha, an A4 sheet upright without margins, at the main
    // window's scale and nature unit, texts written with Separator.
    TAlaArkki(const TFollowed &Followed, char Separator);

    // The area table both selectors offer (the square millimetre is the base unit); the
    // selectors are bound to it.
    TUnits &AreaUnits() { return FAreaUnits; }

    // ---- What the user and the main window do ----
    // The main window's scale or units changed: the words, the sheet and the nature area
    // follow. Nothing happens while its scale and nature unit stay as they were.
    void Follow(const TFollowed &Followed);
    // One change of a field's text by the user. An area typed recomputes the other one; a
    // margin typed, the sheet.
    void EditMapArea(const std::string &Text);
    void EditNatureArea(const std::string &Text);
    void EditMargin(const std::string &Text);
    // A selector now names Unit (null: none). The nature area follows; the words follow the
    // map unit, the sheet's area the nature unit.
    void SetMapUnit(const TOneUnit *Unit);
    void SetNatureUnit(const TOneUnit *Unit);
    void SetPaper(std::size_t Paper);
    void SetLandscape(bool Landscape);
    // The decimal separator changed: each field reads its text anew (its mark follows); a
    // map area that changed so recomputes the nature area, else a nature area that changed
    // the map area; the words and the sheet are written anew.
    void SeparatorChanged(char Separator);

    const TState &State() const { return FState; }
    char Separator() const { return FSeparator; }
    // The error of the last action that the user is told of in a box ("Floating point
    // overflow"), once; none when there is none.
    std::optional<std::string> TakeError();

private:
    void Take(const TFollowed &Followed);
    void Read(TFieldState &Field, const std::string &Text);
    bool BothUnits() const;
    void CalcNatureArea();
    void CalcMapArea();
    void Write(TFieldState &Field, double Value);
    void ShowWords();
    void ShowSheet();

    TUnits FAreaUnits;
    TState FState;
    char FSeparator;
    std::optional<std::string> FError;
};
