#include "tests/support/WindowRules.h"

#include "core/NumberField.h"
#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"
#include "numtext/PrintedScale.h"
#include "tools/findscale/FindScale.h"
#include "units/UnitTables.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace {

bool SameIgnoringCase(const std::string &A, const std::string &B)
{
    if (A.size() != B.size())
        return false;
    for (std::size_t I = 0; I < A.size(); ++I)
        if (std::tolower(static_cast<unsigned char>(A[I]))
            != std::tolower(static_cast<unsigned char>(B[I])))
            return false;
    return true;
}

// Restores a value when the scope ends, an error included.
class TRestore
{
public:
    TRestore(int &Slot, int Value) : FSlot(Slot), FOld(Slot) { Slot = Value; }
    ~TRestore() { FSlot = FOld; }
    TRestore(const TRestore &) = delete;
    TRestore &operator=(const TRestore &) = delete;

private:
    int &FSlot;
    int FOld;
};

} // namespace

TWindowRules::TWindowRules() : FSeparator(DecimalSeparator())
{
    FTable.SetItems(LengthUnitLines());
    // The stored texts and values, which agree: 10 mm at 1:200000 is 2 km.
    FFields[Scale] = { "200000", 200000 };
    FFields[Map] = { "10", 10 };
    FFields[Nature] = { "2", 2 };
    FUnits[MapUnit] = { "mm", IndexOf("mm") };
    FUnits[NatureUnit] = { "km", IndexOf("km") };
    UpdateWords();
}

// ---- What a person can do ----------------------------------------------------------------

void TWindowRules::Edit(TField F, const std::string &Text)
{
    FFields[F].Text = Text;
    Notification([&] {
        // The user's change: results are not written back into it while it is handled.
        const TRestore Typing(FTyping, F);
        Read(F);
        Changed(F);
    });
}

void TWindowRules::EditUnit(TSide S, const std::string &Text)
{
    // The text stays as typed ("KM" selects km and still reads "KM").
    FUnits[S] = { Text, IndexOf(Text) };
    Notification([&] { UnitChanged(S); });
}

void TWindowRules::PickUnit(TSide S, int Index)
{
    FUnits[S] = { FTable.Units().at(std::size_t(Index)).Name, Index };
    Notification([&] { UnitChanged(S); });
}

void TWindowRules::Preset(double Value)
{
    Notification([&] {
        Write(Scale, Value);
        // Decided: a command leaves its number visible even where the threshold held it
        // back (the scale field cleared, the same preset again).
        Show(Scale);
        Follow();
    });
}

const TOneUnit *TWindowRules::UnitNamed(const std::string &Text) const
{
    const int Index = IndexOf(Text);
    return Index < 0 ? nullptr : &Unit(Index);
}

void TWindowRules::FindScale(const TFindScale::TState &Dialog, const std::string &MapUnitText,
                             const std::string &NatureUnitText)
{
    if (!Dialog.Found())
        return;
    const int MapIndex = IndexOf(MapUnitText);
    const int NatureIndex = IndexOf(NatureUnitText);
    const double MapValue = Dialog.Map.Value();

    // OK: both units and the map distance first, which recalculate nothing by themselves,
    // then the scale, and the nature distance for all of it.
    Notification([&] {
        FUnits[MapUnit] = { FTable.Units().at(std::size_t(MapIndex)).Name, MapIndex };
        FUnits[NatureUnit] = { FTable.Units().at(std::size_t(NatureIndex)).Name, NatureIndex };
        Write(Map, MapValue);
        UpdateWords();
        Write(Scale, Dialog.Scale);
        CalcLuonnossa();
        Follow();
    });
}

void TWindowRules::SeparatorChanged(char Separator)
{
    FSeparator = Separator;
    // Decided: texts written earlier stay as they are (and may no longer read as numbers), but
    // every field reads its text anew, so that a text typed with the other separator ("2,5"
    // under the full stop, which kept the value before it) no longer shows a number that the
    // field does not hold. A scale or map distance that changed so recalculates the nature
    // distance; a nature distance that changed alone, the map distance.
    std::array<double, 3> Before{};
    for (int F = 0; F < 3; ++F) {
        Before[std::size_t(F)] = FFields[std::size_t(F)].Value;
        Notification([&] { ReadText(TField(F)); });
    }
    const auto Changed = [&](int F) {
        return std::bit_cast<std::uint64_t>(Before[std::size_t(F)])
                != std::bit_cast<std::uint64_t>(FFields[std::size_t(F)].Value);
    };
    UpdateWords();
    Follow();
    Notification([&] {
        if (Changed(Scale) || Changed(Map))
            CalcLuonnossa();
        else if (Changed(Nature))
            CalcKartalla();
    });
}

void TWindowRules::OpenAreas()
{
    // Opened at the scale and units in force; once open, told them again.
    if (!FAreas)
        FAreas.emplace(Followed(), FSeparator);
    TakeAreaErrors();
    Follow();
}

bool TWindowRules::AreaStep(const std::string &Step)
{
    if (!FAreas)
        return false;
    const bool Taken = FAreas->Step(Step);
    TakeAreaErrors();
    return Taken;
}

TFollowed TWindowRules::Followed() const
{
    TFollowed Now;
    Now.Scale = FFields[Scale].Value;
    if (FUnits[MapUnit].Index >= 0)
        Now.MapUnit = Unit(FUnits[MapUnit].Index);
    if (FUnits[NatureUnit].Index >= 0)
        Now.NatureUnit = Unit(FUnits[NatureUnit].Index);
    Now.MapUnitText = FUnits[MapUnit].Text;
    Now.NatureUnitText = FUnits[NatureUnit].Text;
    return Now;
}

void TWindowRules::Follow()
{
    // What the tool window hears of: the scale in force and the units. Its boxes come in
    // their turn, and end nothing of the window's own handling.
    if (!FAreas)
        return;
    FAreas->Follow(Followed(), FSeparator);
    TakeAreaErrors();
}

void TWindowRules::TakeAreaErrors()
{
    if (FAreas)
        for (std::string &Error : FAreas->TakeErrors())
            FErrors.push_back(std::move(Error));
}

std::vector<std::string> TWindowRules::TakeErrors()
{
    std::vector<std::string> Taken;
    Taken.swap(FErrors);
    return Taken;
}

// ---- The rules ---------------------------------------------------------------------------

void TWindowRules::Notification(const std::function<void()> &Handling)
{
    try {
        Handling();
    } catch (const std::exception &Error) {
        FErrors.emplace_back(Error.what());
    }
}

void TWindowRules::Read(TField F)
{
    FFields[F].NotComputed = false;
    ReadText(F);
}

void TWindowRules::ReadText(TField F)
{
    TFieldState &Field = FFields[F];
    // Only the scale field reads a text that is not a number as a printed scale.
    const char Separator = FSeparator;
    const TTextReader Printed = [Separator](const std::string &Text) {
        return ReadScaleText(Text, Separator, LengthWords());
    };
    const TFieldReading Read =
            ReadFieldText(Field.Text, Field.Value, FSeparator, F == Scale ? Printed : nullptr);
    Field.Value = Read.Value;
    Field.TextRead = Read.Kind == TReadKind::Read;
    Field.Blank = Read.Kind == TReadKind::Empty;
    Field.TwoWays = Read.TwoWays;
    // An overflow ends the change here: the value stays, and nothing is recalculated.
    if (Read.Kind == TReadKind::BeyondRange)
        throw EOverflow();
}

void TWindowRules::Recalculating(TField F, const std::function<void()> &Compute)
{
    try {
        Compute();
    } catch (...) {
        FFields[F].NotComputed = true;
        throw;
    }
}

void TWindowRules::Changed(TField F)
{
    // A text that is not read changes nothing: no recalculation, no words, and no error box
    // again for a value that failed before.
    if (!FFields[F].TextRead)
        return;
    switch (F) {
    case Scale:
        // Every change of the scale, typed or written by the program, is the user's command
        // (a preset, the dialog, the 1 in place of a 0): the words follow it first, so that a
        // recalculation that fails leaves them right.
        UpdateWords();
        Follow();
        CalcLuonnossa();
        break;
    case Map:
        // A map distance the program writes is a result, not a measurement.
        if (FTyping == Map)
            CalcLuonnossa();
        break;
    case Nature:
        if (FTyping == Nature)
            CalcKartalla();
        break;
    }
}

void TWindowRules::UnitChanged(TSide S)
{
    if (S == MapUnit)
        UpdateWords();
    Follow();
    CalcLuonnossa();
    // The user's command: its result is seen even where the threshold held it back.
    if (BothUnits())
        Show(Nature);
}

void TWindowRules::Write(TField F, double V)
{
    // Never into the text the user is typing.
    if (FTyping == F)
        return;
    // The recalculation writes the field again, even where the threshold keeps its text.
    FFields[F].NotComputed = false;
    // An infinite V gives no relative change: the invalid-operation error.
    if (WithinThreshold(FFields[F].Value, V))
        return;
    WriteText(F, V);
}

void TWindowRules::Show(TField F)
{
    if (FFields[F].Text != DoubleToStr(FFields[F].Value, FSeparator))
        WriteText(F, FFields[F].Value);
}

void TWindowRules::WriteText(TField F, double V)
{
    const std::string Text = DoubleToStr(V, FSeparator);
    if (Text != FFields[F].Text) {
        FFields[F].Text = Text;
        // The field's own change: the text is read back (the largest double's text does not
        // read: an overflow box) and the handler learns of it as the program's write.
        Notification([&] {
            Read(F);
            Changed(F);
        });
    }
    FFields[F].Value = V;
}

void TWindowRules::CalcLuonnossa()
{
    // While a unit's text names no unit ("i" on the way to "inch"), every field keeps what
    // it shows.
    if (!BothUnits())
        return;
    Recalculating(Nature, [&] {
        double Base = Unit(FUnits[MapUnit].Index).ToBase(FFields[Map].Value);
        Base = ToDouble(ExtMul(Base, FFields[Scale].Value));
        Write(Nature, Unit(FUnits[NatureUnit].Index).FromBase(Base));
    });
}

void TWindowRules::CalcKartalla()
{
    if (!BothUnits())
        return;
    // A nature distance typed at scale 0 has no map distance: the scale becomes 1 first.
    if (FFields[Scale].Value == 0)
        Write(Scale, 1);
    Recalculating(Map, [&] {
        double Base = Unit(FUnits[NatureUnit].Index).ToBase(FFields[Nature].Value);
        Base = ToDouble(ExtDiv(Base, FFields[Scale].Value));
        Write(Map, Unit(FUnits[MapUnit].Index).FromBase(Base));
    });
}

void TWindowRules::UpdateWords()
{
    FWords = { FFields[Scale].Value, FUnits[MapUnit].Index, FSeparator };
}

bool TWindowRules::BothUnits() const
{
    return FUnits[MapUnit].Index >= 0 && FUnits[NatureUnit].Index >= 0;
}

const TOneUnit &TWindowRules::Unit(int Index) const
{
    return *FTable.Units().at(std::size_t(Index)).Unit;
}

int TWindowRules::IndexOf(const std::string &Name) const
{
    const std::vector<TUnits::TEntry> &Units = FTable.Units();
    for (std::size_t I = 0; I < Units.size(); ++I)
        if (SameIgnoringCase(Units[I].Name, Name))
            return int(I);
    // A written form stands for its unit's table name.
    const std::string_view Written = LengthUnitFor(Name);
    for (std::size_t I = 0; I < Units.size() && !Written.empty(); ++I)
        if (SameIgnoringCase(Units[I].Name, std::string(Written)))
            return int(I);
    return -1;
}
