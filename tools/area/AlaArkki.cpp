#include "tools/area/AlaArkki.h"

#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"
#include "tools/area/AreaScale.h"
#include "tools/area/AreaWords.h"
#include "units/UnitTables.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

const TOneUnit *Of(const std::optional<TOneUnit> &Unit)
{
    return Unit ? &*Unit : nullptr;
}

std::optional<TOneUnit> Named(const TUnits &Units, const std::string &Name)
{
    for (const TUnits::TEntry &Entry : Units.Units())
        if (Entry.Name == Name)
            return *Entry.Unit;
    return std::nullopt;
}

bool Same(double A, double B)
{
    return std::bit_cast<std::uint64_t>(A) == std::bit_cast<std::uint64_t>(B);
}

bool Same(const std::optional<TOneUnit> &A, const std::optional<TOneUnit> &B)
{
    if (!A || !B)
        return !A && !B;
    return A->Name == B->Name && Same(A->Factor, B->Factor) && Same(A->Offset, B->Offset);
}

} // namespace

TAlaArkki::TAlaArkki(const TFollowed &Followed, char Separator) : FSeparator(Separator)
{
    FAreaUnits.SetItems(AreaUnitLines());
    FState.MapUnit = Named(FAreaUnits, "cm²");
    FState.NatureUnit = Named(FAreaUnits, "ha");
    Write(FState.MapArea, 1);
    Write(FState.Margin, 0);
    Take(Followed);
}

void TAlaArkki::Follow(const TFollowed &Followed)
{
    // The main window tells of every change of its scale and units, and of its map unit too,
    // which this window does not use: what did not change here is not computed (nor told of
    // in a box) again.
    if (Same(Followed.Scale, FState.Scale) && Same(Followed.NatureUnit, FState.LengthUnit))
        return;
    Take(Followed);
}

void TAlaArkki::Take(const TFollowed &Followed)
{
    FState.Scale = Followed.Scale;
    FState.ScaleProblem = ScaleProblemOf(Followed.Scale);
    FState.LengthUnit = Followed.NatureUnit;
    ShowWords();
    ShowSheet();
    CalcNatureArea();
}

void TAlaArkki::EditMapArea(const std::string &Text)
{
    Read(FState.MapArea, Text);
    if (FState.MapArea.Reading.Kind == TReadKind::Read)
        CalcNatureArea();
}

void TAlaArkki::EditNatureArea(const std::string &Text)
{
    Read(FState.NatureArea, Text);
    if (FState.NatureArea.Reading.Kind == TReadKind::Read)
        CalcMapArea();
}

void TAlaArkki::EditMargin(const std::string &Text)
{
    Read(FState.Margin, Text);
    ShowSheet();
}

void TAlaArkki::SetMapUnit(const TOneUnit *Unit)
{
    FState.MapUnit = Unit ? std::optional(*Unit) : std::nullopt;
    ShowWords();
    CalcNatureArea();
}

void TAlaArkki::SetNatureUnit(const TOneUnit *Unit)
{
    FState.NatureUnit = Unit ? std::optional(*Unit) : std::nullopt;
    ShowSheet();
    CalcNatureArea();
}

void TAlaArkki::SetPaper(std::size_t Paper)
{
    if (Paper < PaperSizes().size())
        FState.Paper = Paper;
    ShowSheet();
}

void TAlaArkki::SetLandscape(bool Landscape)
{
    FState.Landscape = Landscape;
    ShowSheet();
}

void TAlaArkki::SeparatorChanged(char Separator)
{
    FSeparator = Separator;
    const double Map = FState.MapArea.Value(), Nature = FState.NatureArea.Value();
    // The texts stay; each is read anew. A text already told of as beyond the range of
    // doubles is not told of again.
    for (TFieldState *Field : { &FState.MapArea, &FState.NatureArea, &FState.Margin })
        Field->Reading = ReadFieldText(Field->Text, Field->Value(), FSeparator);
    ShowWords();
    ShowSheet();
    if (!Same(Map, FState.MapArea.Value()))
        CalcNatureArea();
    else if (!Same(Nature, FState.NatureArea.Value()))
        CalcMapArea();
}

std::optional<std::string> TAlaArkki::TakeError()
{
    std::optional<std::string> Taken;
    Taken.swap(FError);
    return Taken;
}

void TAlaArkki::Read(TFieldState &Field, const std::string &Text)
{
    // As in the main window: a number beyond the range of doubles is not read, and the user
    // is told in the error box.
    if (TypeIntoField(Field, Text, FSeparator) == TReadKind::BeyondRange)
        FError = EOverflow().what();
}

bool TAlaArkki::BothUnits() const
{
    return FState.MapUnit && FState.NatureUnit;
}

void TAlaArkki::CalcNatureArea()
{
    // While a selector names no unit every field keeps what it shows, as in the main window.
    if (!BothUnits())
        return;
    // No map measures at a scale that is not positive: the nature area is not computed.
    if (FState.ScaleProblem != TToolProblem::None) {
        FState.NatureArea.NotComputed = true;
        return;
    }
    try {
        const double Base =
                NatureAreaAt(FState.MapUnit->ToBase(FState.MapArea.Value()), FState.Scale);
        Write(FState.NatureArea, FState.NatureUnit->FromBase(Base));
    } catch (const EMathError &Error) {
        FState.NatureArea.NotComputed = true;
        FError = Error.what();
    }
}

void TAlaArkki::CalcMapArea()
{
    if (!BothUnits())
        return;
    // The scale is the main window's and not this window's to replace.
    if (FState.ScaleProblem != TToolProblem::None) {
        FState.MapArea.NotComputed = true;
        return;
    }
    try {
        const double Base =
                MapAreaAt(FState.NatureUnit->ToBase(FState.NatureArea.Value()), FState.Scale);
        Write(FState.MapArea, FState.MapUnit->FromBase(Base));
    } catch (const EMathError &Error) {
        FState.MapArea.NotComputed = true;
        FError = Error.what();
    }
}

void TAlaArkki::Write(TFieldState &Field, double Value)
{
    // An infinite area (from an infinite one typed) is no result to show: as the main
    // window's threshold says of an infinite value, an invalid operation.
    if (!std::isfinite(Value))
        throw EInvalidOp();
    Field.Text = DoubleToStr(Value, FSeparator);
    // The largest doubles are written with 15 digits that read beyond their range: such a
    // text is marked as not read, while the value is exact.
    Field.Reading = { ReadFieldText(Field.Text, Value, FSeparator).Kind, Value };
    Field.NotComputed = false;
}

void TAlaArkki::ShowWords()
{
    FState.Words.clear();
    FState.WordsProblem = TWordsProblem::None;
    if (!FState.MapUnit)
        return;
    if (FState.ScaleProblem != TToolProblem::None) {
        FState.WordsProblem = TWordsProblem::ScaleNotPositive;
        return;
    }
    FState.Words = AreaInWords(FState.Scale, Of(FState.MapUnit), FAreaUnits, FSeparator);
    if (FState.Words.empty())
        FState.WordsProblem = TWordsProblem::OutOfRange;
}

void TAlaArkki::ShowSheet()
{
    const TSheetCover Cover =
            SheetCover(PaperSizes().at(FState.Paper), FState.Landscape, FState.Margin.Value(),
                       FState.Scale, Of(FState.LengthUnit), Of(FState.NatureUnit));
    FState.SheetProblem = Cover.Problem;
    const bool Shown = Cover.Problem == TSheetCover::TProblem::None;
    FState.Width = Shown ? DoubleToStr(Cover.Width, FSeparator) : std::string();
    FState.Height = Shown ? DoubleToStr(Cover.Height, FSeparator) : std::string();
    FState.Area = Shown ? DoubleToStr(Cover.Area, FSeparator) : std::string();
}
