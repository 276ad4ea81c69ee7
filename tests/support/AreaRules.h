// The rules of the window of areas and sheets, written down as plain code in their own words,
// beside the main window's (WindowRules.h): what each thing a person does in it, and each
// change of the main window's scale and nature unit, makes of its areas, their texts and
// marks, the words, the sheet and the error boxes. tests/reliability/tst_model.cpp holds the
// real window to it; docs/rules.md is the same as a table.
//
// It shares with the program only the pure pieces: the field's reading, mark and threshold
// (NumberField.h), the area in words, the paper sizes and the unit tables.
#pragma once

#include "numtext/PrintedScale.h"
#include "units/Units.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TAreaRules
{
public:
    struct TField
    {
        std::string Text;
        double Value = 0;
        bool TextRead = true;
        bool Blank = false; // nothing but blanks: not read, not marked
        bool NotComputed = false;
    };
    struct TUnitState
    {
        std::string Text;
        int Index = -1; // in the area table, -1 for none
    };
    enum TSide { MapUnit, NatureUnit };

    // Opened at Scale with the main window's nature unit (an index in Lengths, -1 for none),
    // texts written with Separator; Errors takes the boxes it raises.
    TAreaRules(double Scale, int LengthIndex, const TUnits &Lengths, char Separator,
               std::vector<std::string> &Errors);

    // ---- What a person and the main window do ----
    // The main window's scale or nature unit (every change it tells of), with the nature unit's
    // text, which the sheet names when it names no unit; the separator is the one in force then.
    void Follow(double Scale, int LengthIndex, const std::string &LengthText, char Separator);
    void EditMapArea(const std::string &Text);
    void EditNatureArea(const std::string &Text);
    void EditMargin(const std::string &Text);
    void EditUnit(TSide Side, const std::string &Text);
    void PickUnit(TSide Side, int Index);
    void PickPaper(int Index);
    void ToggleLandscape();
    void SeparatorChanged(char Separator);

    // ---- What the window shows ----
    const TField &MapArea() const { return FMap; }
    const TField &NatureArea() const { return FNature; }
    const TField &Margin() const { return FMargin; }
    const TUnitState &Unit(TSide S) const { return FUnits[S]; }
    int Paper() const { return FPaper; }
    bool Landscape() const { return FLandscape; }
    // The line at the top, the area in words, and the sheet: width, height, area, reason.
    std::string ScaleLine(TNumberLanguage Language) const;
    std::string Words() const;
    std::vector<std::string> Sheet() const;
    const TUnits &Table() const { return FTable; }
    double Scale() const { return FScale; }
    const TOneUnit *Length() const;
    const TOneUnit *AreaUnit(TSide S) const;

private:
    void Read(TField &Field, const std::string &Text, bool TellOverflow);
    void NatureFollows();
    void MapFollows();
    bool Measurable() const;
    void Put(TField &Field, double Value);
    int IndexOf(const std::string &Text) const;

    TUnits FTable;
    const TUnits &FLengths;
    std::vector<std::string> &FErrors;
    TField FMap, FNature, FMargin;
    TUnitState FUnits[2];
    int FPaper = 1;
    bool FLandscape = false;
    double FScale = 0;
    int FLength = -1;
    std::string FLengthText;
    char FSeparator;
};
