/*
 * Keeps a map area and a nature area in step through the square of the scale. Read turns a text
 * into a field's value and marks; Put turns a computed value back into text. A change of map area,
 * scale or unit recomputes the nature area; the other way runs when a nature area is read from an
 * edit, or a new separator changes its value but not the map's. The words and the sheet are worked
 * out from the current state on request.
 */
#include "tests/support/AreaRules.h"

#include "core/Followed.h"
#include "core/NumberField.h"
#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"
#include "tools/area/AreaWords.h"
#include "tools/area/Sheets.h"
#include "units/UnitTables.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace {

bool SameIgnoringCase(const std::string &A, const std::string &B)
{
    // The casts matter for the bytes of ², which can be negative as char, where tolower is
    // undefined.
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
               return std::tolower(static_cast<unsigned char>(X))
                       == std::tolower(static_cast<unsigned char>(Y));
           });
}

bool SameBits(double A, double B)
{
    // Bits rather than ==, so an unchanged NaN counts as no change, while 0.0 and -0.0 differ.
    return std::bit_cast<std::uint64_t>(A) == std::bit_cast<std::uint64_t>(B);
}

// The places after the decimal point of X as the program writes it.
int Places(double X)
{
    const std::string Text = DoubleToStr(X, '.');
    const std::size_t E = Text.find('E');
    const std::size_t Point = Text.find('.');
    int After = 0;
    if (Point != std::string::npos)
        After = int((E == std::string::npos ? Text.size() : E) - Point - 1);
    const int Exponent = E == std::string::npos ? 0 : std::stoi(Text.substr(E + 1));
    // The exponent moves the point: 1.5E-3 has one place and exponent -3, giving 4; 2.5E3 gives
    // -2, held at 0.
    return std::max(0, After - Exponent);
}

// What is left of a paper side with a margin on both edges: exact to the places the side and
// the margin are written with.
long double Left(double Side, double Margin)
{
    const long double Rest = ExtSub(Side, ExtMul(2, Margin));
    if (!std::isfinite(Rest))
        return Rest;
    // Doubling a margin adds no decimal places, so this rounding takes away only binary noise:
    // 29.7 with a margin of 1.25 is rounded at Step 100 to 27.2.
    const long double Step = std::pow(10.0L, std::max(Places(Side), Places(Margin)));
    return std::round(Rest * Step) / Step;
}

} // namespace

TAreaRules::TAreaRules(double Scale, int LengthIndex, const TUnits &Lengths, char Separator,
                       std::vector<std::string> &Errors)
    : FLengths(Lengths), FErrors(Errors), FScale(Scale), FLength(LengthIndex), FSeparator(Separator)
{
    // The table comes first because IndexOf searches it, and both units come before NatureFollows,
    // which returns without a result if either is missing. At scale 25000 the opening 1 cm²
    // becomes 6.25 ha.
    FTable.SetItems(AreaUnitLines());
    FUnits[MapUnit] = { "cm²", IndexOf("cm²") };
    FUnits[NatureUnit] = { "ha", IndexOf("ha") };
    Put(FMap, 1);
    Put(FMargin, 0);
    NatureFollows();
}

// ---- What a person and the main window do ----------------------------------------------

void TAreaRules::Follow(double Scale, int LengthIndex, const std::string &LengthText,
                        char Separator)
{
    // Kept even when the function returns early below: the text can change while the index stays
    // -1, and Sheet names it.
    FLengthText = LengthText;
    if (Separator != FSeparator)
        SeparatorChanged(Separator);
    // Only a change of what this window uses: the scale and the nature unit.
    if (SameBits(Scale, FScale) && LengthIndex == FLength)
        return;
    FScale = Scale;
    FLength = LengthIndex;
    NatureFollows();
}

void TAreaRules::EditMapArea(const std::string &Text)
{
    // A blank, unreadable or overflowing text leaves the nature area as it was.
    Read(FMap, Text, true);
    if (FMap.TextRead)
        NatureFollows();
}

void TAreaRules::EditNatureArea(const std::string &Text)
{
    Read(FNature, Text, true);
    if (FNature.TextRead)
        MapFollows();
}

void TAreaRules::EditMargin(const std::string &Text)
{
    Read(FMargin, Text, true);
}

void TAreaRules::EditUnit(TSide Side, const std::string &Text)
{
    // A text that names no unit is kept with index -1, and NatureFollows then leaves the nature
    // area alone. Changing either unit keeps the map area.
    FUnits[Side] = { Text, IndexOf(Text) };
    NatureFollows();
}

void TAreaRules::PickUnit(TSide Side, int Index)
{
    FUnits[Side] = { FTable.Units().at(std::size_t(Index)).Name, Index };
    NatureFollows();
}

void TAreaRules::PickPaper(int Index)
{
    FPaper = Index;
}

void TAreaRules::ToggleLandscape()
{
    FLandscape = !FLandscape;
}

void TAreaRules::SeparatorChanged(char Separator)
{
    FSeparator = Separator;
    // Saved before Read overwrites them, to tell which area the new separator changed. If both
    // changed, the map area wins; a changed margin recomputes neither.
    const double Map = FMap.Value, Nature = FNature.Value;
    // Texts stay and are read again; no box for a text told of before.
    for (TField *Field : { &FMap, &FNature, &FMargin }) {
        const bool NotComputed = Field->NotComputed;
        Read(*Field, Field->Text, false);
        Field->NotComputed = NotComputed;
    }
    if (!SameBits(Map, FMap.Value))
        NatureFollows();
    else if (!SameBits(Nature, FNature.Value))
        MapFollows();
}

// ---- What the window shows ---------------------------------------------------------------

std::string TAreaRules::ScaleLine(TNumberLanguage Language) const
{
    return Measurable() ? ::ScaleLine(FScale, Language, FSeparator)
                        : "Mittakaava ei ole positiivinen";
}

std::string TAreaRules::Words() const
{
    const TOneUnit *Unit = AreaUnit(MapUnit);
    if (!Unit || !Measurable())
        return {};
    const std::string Said = AreaInWords(FScale, Unit, FTable, FSeparator);
    return Said.empty() ? "Pinta-ala on lukualueen ulkopuolella" : Said;
}

std::vector<std::string> TAreaRules::Sheet() const
{
    // A refusal has the same four entries as a result, with the numbers blank and the reason last.
    // The first check that fails decides the reason.
    const auto Why = [](const std::string &Reason) {
        return std::vector<std::string>{ "", "", "", Reason };
    };
    // Length needs this-> because the local variable already hides the method in its own
    // initializer.
    const TOneUnit *Length = this->Length(), *Area = AreaUnit(NatureUnit);
    if (!Length || !Area) {
        // Named by the text that names nothing: the nature area's unit's, else the main
        // window's nature unit's.
        std::string Named = Area ? FLengthText : FUnits[NatureUnit].Text;
        const auto Blank = [](char C) { return C == ' ' || (C >= '\t' && C <= '\r'); };
        while (!Named.empty() && Blank(Named.back()))
            Named.pop_back();
        while (!Named.empty() && Blank(Named.front()))
            Named.erase(Named.begin());
        return Named.empty() ? Why("Tuntematon yksikkö") : Why("Tuntematon yksikkö: " + Named);
    }
    if (!Measurable())
        return Why("Mittakaava ei ole positiivinen");
    if (FMargin.Value < 0)
        return Why("Reunus on negatiivinen");
    const TPaperSize &Size = PaperSizes().at(std::size_t(FPaper));
    const long double Across = Left(FLandscape ? Size.Height : Size.Width, FMargin.Value);
    const long double Down = Left(FLandscape ? Size.Width : Size.Height, FMargin.Value);
    // Negated so that a NaN is refused along with zero and negative sides.
    if (!(Across > 0) || !(Down > 0))
        return Why("Reunukset eivät jätä arkille tulostettavaa aluetta");
    try {
        const long double Wide = ExtMul(Across, FScale), High = ExtMul(Down, FScale);
        const double Width = Length->FromBase(ToDouble(Wide));
        const double Height = Length->FromBase(ToDouble(High));
        // Multiplied from the extended sides, not from the converted Width and Height. This counts
        // on the area's base unit being the square of the length's.
        const double Covered = Area->FromBase(ToDouble(ExtMul(Wide, High)));
        if (!std::isfinite(Width) || !std::isfinite(Height) || !std::isfinite(Covered))
            return Why("Koko on lukualueen ulkopuolella");
        return { DoubleToStr(Width, FSeparator), DoubleToStr(Height, FSeparator),
                 DoubleToStr(Covered, FSeparator), "" };
    } catch (const EMathError &) {
        return Why("Koko on lukualueen ulkopuolella");
    }
}

const TOneUnit *TAreaRules::Length() const
{
    return FLength < 0 ? nullptr : FLengths.Units().at(std::size_t(FLength)).Unit.get();
}

const TOneUnit *TAreaRules::AreaUnit(TSide S) const
{
    return FUnits[S].Index < 0 ? nullptr
                               : FTable.Units().at(std::size_t(FUnits[S].Index)).Unit.get();
}

// ---- The rules ---------------------------------------------------------------------------

void TAreaRules::Read(TField &Field, const std::string &Text, bool TellOverflow)
{
    Field.Text = Text;
    Field.NotComputed = false;
    const TFieldReading Got = ReadFieldText(Text, Field.Value, FSeparator);
    // Overwritten whatever the outcome, so callers check TextRead before the other area follows.
    Field.Value = Got.Value;
    Field.TextRead = Got.Kind == TReadKind::Read;
    Field.Blank = Got.Kind == TReadKind::Empty;
    if (Got.Kind == TReadKind::BeyondRange && TellOverflow)
        FErrors.emplace_back("Floating point overflow");
}

bool TAreaRules::Measurable() const
{
    return FScale > 0;
}

void TAreaRules::NatureFollows()
{
    const TOneUnit *From = AreaUnit(MapUnit), *To = AreaUnit(NatureUnit);
    // Without both units not even the mark changes. With a scale that is not positive only the
    // mark is set, and the old text and value stay.
    if (!From || !To)
        return;
    if (!Measurable()) {
        FNature.NotComputed = true;
        return;
    }
    try {
        // An area is the scale squared times as large in nature.
        const double Base = ToDouble(ExtMul(From->ToBase(FMap.Value), ExtMul(FScale, FScale)));
        Put(FNature, To->FromBase(Base));
    } catch (const EMathError &Error) {
        FNature.NotComputed = true;
        FErrors.emplace_back(Error.what());
    }
}

void TAreaRules::MapFollows()
{
    const TOneUnit *To = AreaUnit(MapUnit), *From = AreaUnit(NatureUnit);
    if (!From || !To)
        return;
    if (!Measurable()) {
        FMap.NotComputed = true;
        return;
    }
    try {
        // The inverse of NatureFollows: 6.25 ha at scale 25000 is 6.25E8 cm², and divided by
        // 6.25E8 gives 1 cm².
        const double Base = ToDouble(ExtDiv(From->ToBase(FNature.Value), ExtMul(FScale, FScale)));
        Put(FMap, To->FromBase(Base));
    } catch (const EMathError &Error) {
        FMap.NotComputed = true;
        FErrors.emplace_back(Error.what());
    }
}

void TAreaRules::Put(TField &Field, double Value)
{
    // An infinite area is no result: the invalid operation of an infinite value.
    if (!std::isfinite(Value))
        throw EInvalidOp();
    Field.Text = DoubleToStr(Value, FSeparator);
    Field.Value = Value;
    // The value keeps its full precision; the text is read back only to learn whether the field
    // can read it.
    Field.TextRead = ReadFieldText(Field.Text, Value, FSeparator).Kind == TReadKind::Read;
    Field.Blank = false;
    Field.NotComputed = false;
}

int TAreaRules::IndexOf(const std::string &Text) const
{
    const std::vector<TUnits::TEntry> &Units = FTable.Units();
    for (std::size_t I = 0; I < Units.size(); ++I)
        if (SameIgnoringCase(Units[I].Name, Text))
            return int(I);
    // Names are tried first, then written forms such as "cm2" for "cm²". An empty Written skips
    // the second search, so it can match no entry.
    const std::string Written = AreaUnitForWritten(Text);
    for (std::size_t I = 0; I < Units.size() && !Written.empty(); ++I)
        if (SameIgnoringCase(Units[I].Name, Written))
            return int(I);
    return -1;
}
