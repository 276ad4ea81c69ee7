/*
 * Keeps a route card: legs of typed map lengths, climbs and descents, from which it works out
 * distances in nature, walking times and their running sums. Edits go through Replace, which
 * derives the plain numbers of the new legs, refreshes a tree of sums over the legs and brings
 * FState up to date; a leg's results are worked out when asked for. ReadCell, Derive, Refresh and
 * UpdateState depend on each other in that order. The card is written as delimited text and read
 * back by finding the language and layout of its headings and handing the legs to Replace.
 */
#include "tools/routecard/RouteCard.h"

#include "core/ReadingFigure.h"
#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"
#include "units/UnitTables.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

constexpr long double MetresPerFoot = 0.3048L;
constexpr long double KmPerMile = 1.609344L;
// Map lengths are held in millimetres, so a map length times the scale is millimetres in nature;
// HoursOf divides by this to get the kilometres a walking speed needs.
constexpr long double MmPerKm = 1e6L;
// The heights' units: an index of a height cell.
enum THeightUnit : std::uint16_t { NoHeightUnit, Metres, Feet };
// Steps back kept: enough to take back an afternoon's slips, not every keystroke of a week.
constexpr std::size_t MaxSteps = 200;
// A gap in the legs' numbers of a file that is taken as blank legs; past it the numbers are
// not the card's and the legs go in the file's order.
constexpr std::size_t MaxBlankGap = 1000;

// An empty cell counts as 0. A negative number or a text that is no number does not count, and
// Derive then leaves the whole leg out of the sums.
bool Counts(TCellReading Reading)
{
    return Reading == TCellReading::Empty || Reading == TCellReading::Read;
}

bool IsBlank(const std::string &Text)
{
    return ReadFieldText(Text, 0, '.').Kind == TReadKind::Empty;
}

double AsDouble(long double X)
{
    // Beyond the range of doubles is infinity here; the card says so as OutOfRange.
    return std::fabs(X) > std::numeric_limits<double>::max()
            ? std::copysign(std::numeric_limits<double>::infinity(), double(X))
            : double(X);
}

// Judged as the double that will be shown: where long double is the wider type, a sum of 1e400 is
// finite as such but not here.
bool Finite(long double X)
{
    return std::isfinite(AsDouble(X));
}

std::string WithUnit(const std::string &Caption, std::string_view Unit)
{
    return Unit.empty() ? Caption : Caption + " (" + std::string(Unit) + ")";
}

// A heading split into its caption and the unit in parentheses after it.
std::pair<std::string, std::string> SplitHeading(std::string Heading)
{
    while (!Heading.empty() && Heading.back() == ' ')
        Heading.pop_back();
    while (!Heading.empty() && Heading.front() == ' ')
        Heading.erase(0, 1);
    // The last " (" is taken, so a caption may have parentheses of its own: "Length (map) (mm)"
    // gives "Length (map)" and "mm". For "Up (m)" Open is 2, the size 6, and the unit is the 6 - 2
    // - 3 = 1 character from index 4.
    const std::size_t Open = Heading.rfind(" (");
    if (Heading.empty() || Heading.back() != ')' || Open == std::string::npos)
        return { Heading, {} };
    return { Heading.substr(0, Open), Heading.substr(Open + 2, Heading.size() - Open - 3) };
}

bool IsUtf8(std::string_view Text)
{
    for (std::size_t I = 0; I < Text.size();) {
        const unsigned char C = static_cast<unsigned char>(Text[I]);
        // A zero byte is valid UTF-8 but has no place in a card. Refusing it also turns away
        // UTF-16, where plain letters carry a zero byte.
        if (C == 0)
            return false;
        std::size_t Length = 1;
        unsigned Code = C;
        if (C >= 0xF0 && C <= 0xF4) {
            Length = 4;
            Code = C & 0x07;
        } else if (C >= 0xE0) {
            Length = 3;
            Code = C & 0x0F;
        } else if (C >= 0xC2 && C <= 0xDF) {
            Length = 2;
            Code = C & 0x1F;
        } else if (C >= 0x80) {
            return false;
        }
        if (I + Length > Text.size())
            return false;
        for (std::size_t K = 1; K < Length; ++K) {
            const unsigned char Next = static_cast<unsigned char>(Text[I + K]);
            if ((Next & 0xC0) != 0x80)
                return false;
            // Each following byte adds its low six bits: E2 82 AC starts as 0x02, becomes 0x82 and
            // then 0x20AC.
            Code = Code << 6 | (Next & 0x3F);
        }
        // Overlong forms, surrogates and beyond U+10FFFF.
        if ((Length == 3 && Code < 0x800) || (Length == 4 && (Code < 0x10000 || Code > 0x10FFFF))
            || (Code >= 0xD800 && Code <= 0xDFFF))
            return false;
        I += Length;
    }
    return true;
}

bool AllEmpty(const std::vector<std::string> &Row)
{
    return std::all_of(Row.begin(), Row.end(),
                       [](const std::string &Cell) { return Cell.empty(); });
}

} // namespace

// Row counts from 1, the row of headings. It counts rows as read, so a line break inside a quoted
// cell does not advance it.
ECardText::ECardText(TCardFailure Why, std::size_t Row)
    : std::runtime_error("not a route card (row " + std::to_string(Row) + ")"), FWhy(Why), FRow(Row)
{
}

// Kilometres per hour on the flat, in force while no own speed is set. None is 0, since HoursOf
// divides by it; the return after the switch serves a value outside the enumeration.
double RuleFlatSpeed(TWalkingRule Rule)
{
    switch (Rule) {
    case TWalkingRule::Naismith:
        return 5;
    case TWalkingRule::Scouts:
        return 3;
    case TWalkingRule::Din33466:
        return 4;
    }
    return 5;
}

// Km is in kilometres, Up and Down in metres. Din33466 takes the larger of the flat and the
// vertical time and half the smaller: 8 km at 4 km/h is 2 h, 600 m up and 500 m down are 2 + 1 = 3
// h, together 3 + 2 / 2 = 4 h. TRouteCard::HoursOf holds the same formulas for map millimetres, so
// a change to a rule belongs in both.
double WalkingHours(TWalkingRule Rule, double Km, double Up, double Down, double FlatKmh)
{
    const long double Flat = ExtDiv(Km, FlatKmh);
    switch (Rule) {
    case TWalkingRule::Naismith:
    case TWalkingRule::Scouts:
        // 1 h per 600 m is the scouts' 1 min per 10 m too; the rules differ in their speed.
        return ToDouble(ExtAdd(Flat, ExtDiv(Up, 600)));
    case TWalkingRule::Din33466: {
        const long double Vertical = ExtAdd(ExtDiv(Up, 300), ExtDiv(Down, 500));
        const long double Larger = std::max(Flat, Vertical), Smaller = std::min(Flat, Vertical);
        return ToDouble(ExtAdd(Larger, ExtDiv(Smaller, 2)));
    }
    }
    return 0;
}

namespace {

// Hours as whole hours and the minutes, rounded to the nearest minute.
std::pair<double, int> HoursAndMinutes(double Hours)
{
    // Rounding comes before the split into hours and minutes. 1.9999 h is 119.994 min, rounds to
    // 120 and gives 2 h 00; split first, it would give 1 h 60.
    const double Minutes = std::floor(Hours * 60 + 0.5);
    const double Whole = std::floor(Minutes / 60);
    // Beyond 2^53 minutes the remainder is no longer exact; it stays within 0..59.
    return { Whole, int(std::clamp(Minutes - Whole * 60, 0.0, 59.0)) };
}

// N must be within 0..99, which the clamp in HoursAndMinutes ensures; 7 gives "07".
std::string TwoDigits(int N)
{
    return { char('0' + N / 10), char('0' + N % 10) };
}

} // namespace

// 1.5 gives "1 h 30 min" here and "1:30" from ClockText. The whole hours stay a double up to the
// text, because a large scale can give more of them than an int holds.
std::string DurationText(double Hours, char Separator)
{
    const auto [Whole, Rest] = HoursAndMinutes(Hours);
    return DoubleToStr(Whole, Separator) + " h " + TwoDigits(Rest) + " min";
}

std::string ClockText(double Hours, char Separator)
{
    const auto [Whole, Rest] = HoursAndMinutes(Hours);
    return DoubleToStr(Whole, Separator) + ":" + TwoDigits(Rest);
}

// ---- The card ----

TRouteCard::TRouteCard(const TFollowed &Followed, char Separator)
    : FLegs(1), FMapUnits{ TOneUnit("") }, FSeparator(Separator)
{
    // The tree must exist before Follow, whose UpdateState reads the root FTree[1]. Refresh finds
    // it empty and builds it for the single blank leg, where the root and the leaf are the same
    // node. Entry 0 of FMapUnits, set above, stands for "no unit".
    Refresh(0, 1);
    Follow(Followed);
}

// The nature unit alone decides this; without one the card is metric. It settles the heights' unit
// as well as the unit of a speed typed into a blank field.
bool TRouteCard::Imperial() const
{
    return FFollowed.NatureUnit && SystemOf(*FFollowed.NatureUnit) == TUnitSystem::Imperial;
}

// Cells refer to their map unit by index, so entries are added but not removed or reordered. Name,
// factor and offset must all match: a unit redefined under the same name gets an entry of its own,
// and the legs typed in the old one keep their length.
std::uint16_t TRouteCard::MapUnitIndex(const TOneUnit &Unit)
{
    for (std::size_t I = 1; I < FMapUnits.size(); ++I)
        if (FMapUnits[I].Name == Unit.Name && FMapUnits[I].Factor == Unit.Factor
            && FMapUnits[I].Offset == Unit.Offset)
            return std::uint16_t(I);
    // Index 65535 is the last a 16-bit cell unit can hold. With the table full the answer is 0,
    // "no unit", which UnitNamed turns into an unknown unit.
    if (FMapUnits.size() > std::numeric_limits<std::uint16_t>::max())
        return 0;
    FMapUnits.push_back(Unit);
    return std::uint16_t(FMapUnits.size() - 1);
}

// The unit that a bare number typed now takes. A cell keeps the unit it was typed in when the main
// window's units change later, and TypedText then shows that unit beside the number.
std::uint16_t TRouteCard::ColumnUnit(std::size_t Column) const
{
    if (Column == 0)
        return FMapUnit;
    return Imperial() ? Feet : Metres;
}

std::optional<std::uint16_t> TRouteCard::UnitNamed(std::size_t Column, std::string_view Name)
{
    if (Column > 0) {
        // Heights are in metres or feet only; any other length unit is refused for them, even one
        // the map column would take.
        const std::string_view Shipped = LengthUnitFor(Name);
        if (Shipped == "m")
            return Metres;
        if (Shipped == "ft")
            return Feet;
        return std::nullopt;
    }
    // The main window's own unit first (it may be one of the user's), then those legs were
    // typed in, then the shipped table by any of its written forms.
    if (FMapUnit != 0 && FMapUnits[FMapUnit].Name == Name)
        return FMapUnit;
    for (std::size_t I = 1; I < FMapUnits.size(); ++I)
        if (FMapUnits[I].Name == Name)
            return std::uint16_t(I);
    const std::string_view Shipped = LengthUnitFor(Name);
    if (Shipped.empty())
        return std::nullopt;
    // This adds the unit to the table when it is new, so looking up a name can change FMapUnits.
    const std::uint16_t Index = MapUnitIndex(TOneUnit(FindLengthUnit(Shipped)->Line));
    return Index == 0 ? std::nullopt : std::optional<std::uint16_t>(Index);
}

std::string_view TRouteCard::UnitName(std::size_t Column, std::uint16_t Unit) const
{
    if (Column == 0)
        return FMapUnits[Unit].Name;
    return Unit == Feet ? "ft" : Unit == Metres ? "m" : "";
}

// Reads Text into Cell: its number, its unit and how it was read. Text comes by value because
// SeparatorChanged and Undo pass the cell's own text, which the first statement clears.
// EitherSeparator is for opened and pasted cells, which may come from a place with the other
// decimal separator.
void TRouteCard::ReadCell(TCell &Cell, std::size_t Column, std::string Text,
                          std::uint16_t DefaultUnit, bool EitherSeparator)
{
    Cell = TCell();
    Cell.Unit = DefaultUnit;
    const auto Read = [&](char Separator) {
        // The reader below hands its unit out through this variable, since the reading it returns
        // carries only the number.
        std::optional<std::uint16_t> Unit;
        // A number with a unit after it: the number read as any number, the unit by name.
        const TTextReader ReadWithUnit = [&](const std::string &Whole) -> TTextReading {
            // The number ends at the last digit or separator: "12,5 cm" splits into "12,5" and
            // "cm". A unit written with a digit at its end leaves nothing after that point and is
            // not taken.
            const std::size_t Last = Whole.find_last_of("0123456789.,");
            if (Last == std::string::npos || Last + 1 >= Whole.size())
                return {};
            std::string Name = Whole.substr(Last + 1);
            const std::size_t First = Name.find_first_not_of(' ');
            if (First == std::string::npos)
                return {};
            // Name holds at least one character other than a space here, so the loop that trims
            // its end cannot empty it.
            Name.erase(0, First);
            while (Name.back() == ' ')
                Name.pop_back();
            const TFieldReading Number = ReadFieldText(Whole.substr(0, Last + 1), 0, Separator);
            if (Number.Kind != TReadKind::Read)
                return {};
            Unit = UnitNamed(Column, Name);
            if (!Unit)
                return {};
            return { Number.Value, std::nullopt };
        };
        TFieldReading Reading = ReadFieldText(Text, 0, Separator, ReadWithUnit);
        return std::pair(Reading, Unit);
    };
    auto [Reading, Unit] = Read(FSeparator);
    // The separator in force goes first, so a text readable both ways keeps the meaning it has on
    // this card. The other one is tried only after that fails, and its result is refused when
    // infinite.
    if (EitherSeparator && Reading.Kind == TReadKind::NotRead) {
        const char Other = FSeparator == ',' ? '.' : ',';
        auto [OtherReading, OtherUnit] = Read(Other);
        if (OtherReading.Kind == TReadKind::Read && std::isfinite(OtherReading.Value)) {
            // Written again with the separator in force, so that it reads as it is shown.
            Reading = OtherReading;
            Unit = OtherUnit;
            Text = DoubleToStr(Reading.Value, FSeparator);
        }
    }
    switch (Reading.Kind) {
    case TReadKind::Empty:
        // The text is kept even when it is only spaces, so the cell shows what was typed;
        // TypedText writes it to a file as nothing.
        Cell.Text = std::move(Text);
        return;
    case TReadKind::Read:
        // An infinite number is no length: no leg is that long.
        if (std::isfinite(Reading.Value)) {
            if (Unit) {
                Cell.Unit = *Unit;
                // The unit goes; the cell shows it beside the number when it is not its
                // column's.
                Text = Text.substr(0, Text.find_last_of("0123456789.,") + 1);
                while (!Text.empty() && Text.front() == ' ')
                    Text.erase(0, 1);
            }
            Cell.Text = std::move(Text);
            // The number as the card writes it (15 digits), so that a card saved and opened
            // again computes what it computed; -0 is written "0", as it reads.
            Cell.Value = ReadFieldText(DoubleToStr(Reading.Value, '.'), 0, '.').Value + 0.0;
            // Tested on the value as rewritten, where -0 has become 0 and so is no negative
            // number. A negative number keeps its value, as the card still writes it, but it does
            // not count towards the sums.
            Cell.Reading = Cell.Value < 0 ? TCellReading::Negative : TCellReading::Read;
            return;
        }
        break;
    case TReadKind::NotRead:
    case TReadKind::BeyondRange:
        break;
    }
    // The text stays as typed with the column's unit, so that SeparatorChanged can try it again
    // under another separator.
    Cell.Text = std::move(Text);
    Cell.Reading = TCellReading::NotRead;
}

// Works out everything about a leg that follows from its texts and cells, but leaves the tree
// alone: a caller has to refresh the leg's leaf afterwards. It has to run again whenever a cell or
// its unit changes.
void TRouteCard::Derive(TLeg &Leg)
{
    Leg.Blank = IsBlank(Leg.Name);
    Leg.LeftOut = false;
    for (std::size_t C = 0; C < 3; ++C) {
        const TCell &Cell = Leg.Cells[C];
        Leg.Base[C] = 0;
        Leg.Decimals[C] = 0;
        if (Cell.Reading != TCellReading::Empty) {
            Leg.Blank = false;
            // Raised for text that is no number as well, since that cell too has to get a unit
            // once the main window names one. UpdateState does this.
            if (C == 0 && Cell.Unit == 0)
                FUnitless = true;
        }
        // One cell that does not count leaves the whole leg out. Its base stays 0, and the loop
        // goes on so that the other cells are still derived.
        if (!Counts(Cell.Reading)) {
            Leg.LeftOut = true;
            continue;
        }
        if (Cell.Reading != TCellReading::Read)
            continue;
        // Bases are in millimetres on the map for column 0 and in metres for the heights, whatever
        // unit was typed, so the tree can add them directly.
        long double Factor = 1, Offset = 0;
        int FactorDecimals = 0;
        if (C == 0) {
            Factor = FMapUnits[Cell.Unit].Factor;
            Offset = FMapUnits[Cell.Unit].Offset;
            FactorDecimals = DecimalsOf(double(Factor));
        } else if (Cell.Unit == Feet) {
            Factor = MetresPerFoot;
            FactorDecimals = 4;
        }
        // What the number carries as typed, and no more: the sums of such numbers are
        // rounded to the most any of them carries, which takes the noise of binary sums away.
        const int Typed = DecimalsOf(Cell.Value) + FactorDecimals;
        // 120 ft has no decimals and the factor has 4, so 120 * 0.3048 is rounded to 4 decimals
        // and gives 36.576, which carries 3. That 3 goes into Decimals and limits the rounding of
        // the sums.
        const long double Base = RoundToDecimals(Cell.Value * Factor + Offset, Typed);
        Leg.Base[C] = Base;
        Leg.Decimals[C] = std::int16_t(std::clamp(DecimalsOf(AsDouble(Base)), 0, 400));
    }
}

// The order of the parts must not matter, because SoFar adds some ranges from last to first.
// Decimals take the larger of the two: a sum of 36.576 and 12.5 carries 3.
void TRouteCard::Add(TSoFar &To, const TSoFar &From)
{
    for (std::size_t C = 0; C < 3; ++C) {
        To.Sum[C] += From.Sum[C];
        To.Decimals[C] = std::max(To.Decimals[C], From.Decimals[C]);
    }
    To.Legs += From.Legs;
    To.LeftOut += From.LeftOut;
    To.Hours += From.Hours;
}

TRouteCard::TSoFar TRouteCard::LeafOf(std::size_t Index) const
{
    TSoFar Leaf;
    // An index past the legs gives an empty leaf, like a blank leg. These fill the tree up to its
    // power of two without changing a sum.
    if (Index >= FLegs.size() || FLegs[Index].Blank)
        return Leaf;
    const TLeg &Leg = FLegs[Index];
    if (Leg.LeftOut) {
        Leaf.LeftOut = 1;
        return Leaf;
    }
    Leaf.Legs = 1;
    for (std::size_t C = 0; C < 3; ++C) {
        Leaf.Sum[C] = Leg.Base[C];
        Leaf.Decimals[C] = Leg.Decimals[C];
    }
    // Din33466 compares the flat and the vertical time within each leg, so its hours cannot come
    // from summed lengths. A flat leg of 2 h and a steep one of 2 h make 4 h; their sums taken as
    // one leg would make 2 + 2 / 2 = 3 h. These stored hours depend on the scale, the rule and the
    // speed, hence FHoursStale.
    if (FRule == TWalkingRule::Din33466)
        Leaf.Hours = HoursOf(Leg.Base[0], Leg.Base[1], Leg.Base[2]);
    return Leaf;
}

// Brings the tree up to date for the legs From up to, but not including, To. Node 1 is the root,
// node K has the children 2K and 2K + 1, and leg J is at FSize + J. With 5 legs FSize is 8, and
// the legs sit at nodes 8 to 12. A change to leg 2 alone redoes nodes 10, 5, 2 and 1.
void TRouteCard::Refresh(std::size_t From, std::size_t To)
{
    // The tree grows but does not shrink, and growing moves every leaf, so everything is worked
    // out again. When legs go away the tree keeps its size, and To has to reach the old count so
    // that the leaves no longer used are emptied.
    if (FLegs.size() > FSize || FTree.empty()) {
        FSize = std::bit_ceil(FLegs.size());
        FTree.assign(2 * FSize, TSoFar());
        From = 0;
        To = FSize;
    }
    To = std::min(To, FSize);
    if (From >= To)
        return;
    for (std::size_t J = From; J < To; ++J)
        FTree[FSize + J] = LeafOf(J);
    // The sums of the ranges above the leaves that changed, level by level.
    for (std::size_t Left = (FSize + From) / 2, Right = (FSize + To - 1) / 2; Left >= 1;
         Left /= 2, Right /= 2) {
        for (std::size_t K = Left; K <= Right; ++K) {
            FTree[K] = FTree[2 * K];
            Add(FTree[K], FTree[2 * K + 1]);
        }
        if (Left == 1)
            break;
    }
}

// The sum of the legs 0 to Leg, taken from few nodes instead of every leaf. For leg 4 and FSize 8
// the range is nodes 8 up to 13: the odd 13 gives node 12, leg 4 itself; two levels up the odd 3
// gives node 2, legs 0 to 3. Leg must be an existing leg.
TRouteCard::TSoFar TRouteCard::SoFar(std::size_t Leg) const
{
    TSoFar Sum;
    for (std::size_t Left = FSize, Right = FSize + Leg + 1; Left < Right; Left /= 2, Right /= 2) {
        if (Left & 1)
            Add(Sum, FTree[Left++]);
        if (Right & 1)
            Add(Sum, FTree[--Right]);
    }
    return Sum;
}

// The tree keeps its sums unrounded, and rounding happens only on reading: 0.1 and 0.2 carry one
// decimal each, so their sum reads 0.3.
long double TRouteCard::Rounded(const TSoFar &SoFar, std::size_t Column)
{
    return RoundToDecimals(SoFar.Sum[Column], SoFar.Decimals[Column]);
}

// Needs a nature unit to be present; callers establish that first through Measures or the order of
// the tests in UpdateState. 40 mm at a scale of 25000 is 1000000 mm, which is 1 in a unit of
// 1000000 mm without an offset.
long double TRouteCard::NatureOf(long double MapMm) const
{
    const TOneUnit &Unit = *FFollowed.NatureUnit;
    return (MapMm * FFollowed.Scale - Unit.Offset) / Unit.Factor;
}

// Above 0 in each case, since ReadSpeed stores only positive speeds. A speed in mph is converted
// on use, so FOwnSpeed stays the number that was typed.
long double TRouteCard::FlatKmh() const
{
    if (FOwnSpeed)
        return FOwnSpeedImperial ? *FOwnSpeed * KmPerMile : *FOwnSpeed;
    return RuleFlatSpeed(FRule);
}

// MapMm is in map millimetres, the heights in metres. 40 mm at a scale of 25000 is 1 km, 0.2 h at
// 5 km/h; with 300 m up, Naismith adds 0.5 h and gives 0.7 h.
long double TRouteCard::HoursOf(long double MapMm, long double Up, long double Down) const
{
    const long double Flat = MapMm * FFollowed.Scale / MmPerKm / FlatKmh();
    switch (FRule) {
    case TWalkingRule::Naismith:
    case TWalkingRule::Scouts:
        return Flat + Up / 600;
    case TWalkingRule::Din33466: {
        const long double Vertical = Up / 300 + Down / 500;
        return std::max(Flat, Vertical) + std::min(Flat, Vertical) / 2;
    }
    }
    return 0;
}

long double TRouteCard::HoursOf(const TSoFar &SoFar) const
{
    // The other rules are linear: their running times come from the running sums.
    if (FRule == TWalkingRule::Din33466)
        return SoFar.Hours;
    return HoursOf(Rounded(SoFar, 0), Rounded(SoFar, 1), Rounded(SoFar, 2));
}

// Answers from FState, so it is right only after UpdateState has followed the last change.
bool TRouteCard::Measures() const
{
    return FState.Problem == TToolProblem::None;
}

// The last step of a change: it settles what earlier steps left open and then fills FState from
// the root of the tree. The units come first and the stale hours second, since both alter the sums
// read after them.
void TRouteCard::UpdateState()
{
    // Legs brought back by Undo can lack a unit too. Derive raises FUnitless for them again, and
    // they get the map unit here.
    if (FUnitless && FMapUnit != 0) {
        // Legs typed while the main window named no map unit take the first one named.
        FUnitless = false;
        for (std::size_t J = 0; J < FLegs.size(); ++J)
            if (FLegs[J].Cells[0].Unit == 0) {
                FLegs[J].Cells[0].Unit = FMapUnit;
                Derive(FLegs[J]);
            }
        Refresh(0, FLegs.size());
    }
    // Din33466's hours of every leg, after a change of the scale, the rule or the speed.
    if (FHoursStale) {
        // The flag may be dropped under the other rules without refreshing, since they do not use
        // the stored hours; SetRule raises it again on a change to Din33466.
        FHoursStale = false;
        if (FRule == TWalkingRule::Din33466)
            Refresh(0, FLegs.size());
    }

    TState &State = FState;
    State.Scale = FFollowed.Scale;
    State.MapUnit = FFollowed.MapUnit ? FFollowed.MapUnit->Name : std::string();
    State.NatureUnit = FFollowed.NatureUnit ? FFollowed.NatureUnit->Name : std::string();
    State.HeightUnit = Imperial() ? "ft" : "m";
    State.SpeedUnit = FOwnSpeedImperial ? "mph" : "km/h";
    State.Modified = FModified;
    State.CanUndo = !FSteps.empty();

    // The root sums all legs. Legs counts those in the sums and LeftOut those with a cell that
    // does not count; blank legs are in neither.
    const TSoFar &All = FTree[1];
    State.Legs = All.Legs;
    State.LeftOut = All.LeftOut;
    const long double Map = Rounded(All, 0);
    const long double Up = Rounded(All, 1);
    const long double Down = Rounded(All, 2);
    const long double HeightFactor = Imperial() ? MetresPerFoot : 1;

    // The problem: sums beyond the range of numbers first (nothing can be said), then what
    // the main window gives, then results beyond the range.
    if (!Finite(Map) || !Finite(Up) || !Finite(Down))
        State.Problem = TToolProblem::OutOfRange;
    // An infinite scale (the main window keeps "1e4999") is out of range too.
    else if (ScaleProblemOf(FFollowed.Scale) != TToolProblem::None)
        State.Problem = ScaleProblemOf(FFollowed.Scale);
    else if (!FFollowed.MapUnit || !FFollowed.NatureUnit)
        State.Problem = TToolProblem::NoUnit;
    else if (!Finite(NatureOf(Map)) || !Finite(HoursOf(All)))
        State.Problem = TToolProblem::OutOfRange;
    else
        State.Problem = TToolProblem::None;

    // Map lengths and heights need no scale, so a missing scale or unit hides only the results in
    // nature. OutOfRange hides both, even when only the results in nature are too large.
    State.MapTotalsShown = State.Problem != TToolProblem::OutOfRange;
    State.NatureTotalsShown = State.Problem == TToolProblem::None;
    const auto Written = [this](bool Shown, long double X) {
        return Shown ? Number(AsDouble(X)) : std::string();
    };
    State.MapLength = Written(
            State.MapTotalsShown && FFollowed.MapUnit,
            FFollowed.MapUnit ? (Map - FFollowed.MapUnit->Offset) / FFollowed.MapUnit->Factor : 0);
    State.Up = Written(State.MapTotalsShown, Up / HeightFactor);
    State.Down = Written(State.MapTotalsShown, Down / HeightFactor);
    // The argument is worked out before Written looks at Shown, so the inner test is what keeps
    // NatureOf from using a nature unit that is not there. The map length above is guarded the
    // same way.
    State.Nature = Written(State.NatureTotalsShown, State.NatureTotalsShown ? NatureOf(Map) : 0);
    State.Time = State.NatureTotalsShown ? DurationText(AsDouble(HoursOf(All)), FSeparator)
                                         : std::string();

    // The own speed field, with the rule's speed in force while it holds no speed.
    const double RuleSpeed = double(RuleFlatSpeed(FRule) / (FOwnSpeedImperial ? KmPerMile : 1));
    // Shown with one decimal: 5 km/h is 3.1068 mph and reads 3.1. The unrounded speed is what goes
    // on to the field's reading below.
    State.RuleSpeed = Number(std::round(RuleSpeed * 10) / 10);
    TFieldReading Speed = ReadFieldText(FOwnSpeedText, RuleSpeed, FSeparator);
    if (Speed.Kind == TReadKind::Read && !(Speed.Value > 0 && std::isfinite(Speed.Value)))
        // 0 walks nowhere and a negative speed backwards: not a speed, like a word.
        Speed = { TReadKind::NotRead, RuleSpeed };
    State.OwnSpeed = { FOwnSpeedText, Speed, false };
}

// Has to run when the text or the separator changes, with UpdateState after it to act on the stale
// hours. With no usable speed FOwnSpeed is empty and the rule's speed holds.
void TRouteCard::ReadSpeed()
{
    const TFieldReading Speed = ReadFieldText(FOwnSpeedText, 0, FSeparator);
    FOwnSpeed.reset();
    if (Speed.Kind == TReadKind::Read && Speed.Value > 0 && std::isfinite(Speed.Value))
        FOwnSpeed = Speed.Value;
    FHoursStale = true;
}

// Takes over the main window's scale and units. The typed cells are not converted; only legs
// without a map unit get one, in UpdateState.
TCardChange TRouteCard::Follow(const TFollowed &Followed)
{
    FFollowed = Followed;
    FMapUnit = Followed.MapUnit ? MapUnitIndex(*Followed.MapUnit) : 0;
    // An empty speed field takes the unit of the nature unit's system.
    if (IsBlank(FOwnSpeedText))
        FOwnSpeedImperial = Imperial();
    FHoursStale = true;
    UpdateState();
    // No leg is replaced, but the results of the legs from the first on may differ.
    return { 0, 0, 0, 0 };
}

// The new separator must be set before the cells are read again, since ReadCell uses it. A number
// can turn into a text that is not read, or back, so legs may leave or join the sums. The kept
// steps are not touched here; Undo reads theirs when it needs them.
TCardChange TRouteCard::SeparatorChanged(char Separator)
{
    FSeparator = Separator;
    for (TLeg &Leg : FLegs) {
        for (std::size_t C = 0; C < 3; ++C) {
            TCell &Cell = Leg.Cells[C];
            ReadCell(Cell, C, Cell.Text, Cell.Unit, false);
        }
        Derive(Leg);
    }
    ReadSpeed();
    Refresh(0, FLegs.size());
    UpdateState();
    return { 0, 0, 0, 0 };
}

TCardChange TRouteCard::SetRule(TWalkingRule Rule)
{
    FRule = Rule;
    FHoursStale = true;
    UpdateState();
    return { 0, 0, 0, 0 };
}

TCardChange TRouteCard::SetOwnSpeed(const std::string &Text)
{
    // The unit is settled while the field is still blank, before the new text goes in. A speed
    // typed under an imperial nature unit thus stays in mph when the nature unit turns metric
    // later.
    if (IsBlank(FOwnSpeedText))
        FOwnSpeedImperial = Imperial();
    FOwnSpeedText = Text;
    ReadSpeed();
    UpdateState();
    return { 0, 0, 0, 0 };
}

// Puts Legs in the place of the Count legs from At on; SetText, Insert, Remove, Move, Undo, Open
// and Paste all end here. At and Count are cut to the legs there are. With Record the legs taken
// out are kept as a step for Undo.
TCardChange TRouteCard::Replace(std::size_t At, std::size_t Count, std::vector<TLeg> Legs,
                                bool Record)
{
    At = std::min(At, FLegs.size());
    Count = std::min(Count, FLegs.size() - At);
    const std::size_t Before = FLegs.size();
    // The card always has at least one leg: taking all of them away leaves a blank one.
    if (Count == FLegs.size() && Legs.empty())
        Legs.emplace_back();
    const auto First = FLegs.begin() + std::ptrdiff_t(At);
    std::vector<TLeg> Old(std::make_move_iterator(First),
                          std::make_move_iterator(First + std::ptrdiff_t(Count)));
    const std::size_t Inserted = Legs.size();
    if (Count == Inserted) {
        std::move(Legs.begin(), Legs.end(), First);
    } else {
        FLegs.erase(First, First + std::ptrdiff_t(Count));
        // The place is worked out again from begin(), because erase has made First invalid.
        FLegs.insert(FLegs.begin() + std::ptrdiff_t(At), std::make_move_iterator(Legs.begin()),
                     std::make_move_iterator(Legs.end()));
    }
    // Derive comes before Refresh, since the leaves are made from the legs' bases and flags.
    for (std::size_t J = At; J < At + Inserted; ++J)
        Derive(FLegs[J]);
    // The legs from At on moved when the count changed; otherwise only those replaced.
    Refresh(At, Count == Inserted ? At + Inserted : std::max(Before, FLegs.size()));
    if (Record) {
        // A step is the reverse of the change: put the old legs in the place of the Inserted ones.
        // Removing the only leg has inserted a blank one, so Inserted is 1 and Undo replaces that
        // blank leg instead of adding to it.
        FSteps.push_back({ At, Inserted, std::move(Old) });
        if (FSteps.size() > MaxSteps)
            FSteps.erase(FSteps.begin());
    }
    FModified = true;
    UpdateState();
    return { At, Count, Inserted, At };
}

TCardChange TRouteCard::SetText(std::size_t Leg, TLegColumn Column, std::string Text)
{
    // The edit is made on a copy, so a text that changes nothing returns without a step and
    // without marking the card modified.
    TLeg Edited = FLegs.at(Leg);
    const std::size_t C = std::size_t(Column);
    if (Column == TLegColumn::Name) {
        if (Edited.Name == Text)
            return { Leg, 0, 0, TCardChange::None };
        Edited.Name = std::move(Text);
    } else {
        ReadCell(Edited.Cells[C], C, std::move(Text), ColumnUnit(C), false);
        const TCell &Now = FLegs[Leg].Cells[C];
        // Compared after reading: "5 cm" typed over a 5 in centimetres is no change, while a bare
        // 5 typed over a 5 in another unit is one, as it takes the column's unit.
        if (Edited.Cells[C].Text == Now.Text && Edited.Cells[C].Unit == Now.Unit)
            return { Leg, 0, 0, TCardChange::None };
    }
    // A name bears on the results only by making a leg blank or not. When it does not, ResultsFrom
    // is None and only the leg itself is reported as changed.
    const bool Numbers = Column != TLegColumn::Name || IsBlank(Edited.Name) != FLegs[Leg].Blank;
    std::vector<TLeg> One;
    One.push_back(std::move(Edited));
    TCardChange Change = Replace(Leg, 1, std::move(One), true);
    if (!Numbers)
        Change.ResultsFrom = TCardChange::None;
    return Change;
}

TCardChange TRouteCard::Insert(std::size_t At)
{
    return Replace(At, 0, std::vector<TLeg>(1), true);
}

TCardChange TRouteCard::Remove(std::size_t Leg)
{
    if (Leg >= FLegs.size())
        return { Leg, 0, 0, TCardChange::None };
    return Replace(Leg, 1, {}, true);
}

// To is the index the leg has afterwards. The stretch between the two places is rotated by one and
// replaced as a single step: moving 1 to 3 turns B C D into C D B, and moving 3 to 1 turns it into
// D B C.
TCardChange TRouteCard::Move(std::size_t From, std::size_t To)
{
    if (From >= FLegs.size() || To >= FLegs.size() || From == To)
        return { From, 0, 0, TCardChange::None };
    const std::size_t At = std::min(From, To), Last = std::max(From, To);
    std::vector<TLeg> Legs(FLegs.begin() + std::ptrdiff_t(At),
                           FLegs.begin() + std::ptrdiff_t(Last + 1));
    if (From < To)
        std::rotate(Legs.begin(), Legs.begin() + 1, Legs.end());
    else
        std::rotate(Legs.begin(), Legs.end() - 1, Legs.end());
    const std::size_t Count = Legs.size();
    return Replace(At, Count, std::move(Legs), true);
}

TCardChange TRouteCard::Undo()
{
    if (FSteps.empty())
        return { 0, 0, 0, TCardChange::None };
    TStep Step = std::move(FSteps.back());
    FSteps.pop_back();
    // The texts are read again: the separator may have changed since.
    for (TLeg &Leg : Step.Legs)
        for (std::size_t C = 0; C < 3; ++C)
            ReadCell(Leg.Cells[C], C, Leg.Cells[C].Text, Leg.Cells[C].Unit, false);
    // Not recorded, so a step taken back cannot be done again. The card counts as modified
    // afterwards, even when it is back to what was saved.
    return Replace(Step.At, Step.Count, std::move(Step.Legs), false);
}

// The copy in FState is set as well, which makes a run of UpdateState needless.
void TRouteCard::Saved()
{
    FModified = false;
    FState.Modified = false;
}

TLegState TRouteCard::Leg(std::size_t Index) const
{
    const TLeg &Leg = FLegs.at(Index);
    TLegState State;
    State.Length = Leg.Cells[0].Reading;
    State.Climb = Leg.Cells[1].Reading;
    State.Descent = Leg.Cells[2].Reading;
    State.Blank = Leg.Blank;
    State.LeftOut = Leg.LeftOut;
    // Without all three the results keep their defaults, and CellText shows them as empty.
    State.Computed = !Leg.Blank && !Leg.LeftOut && Measures();
    if (State.Computed) {
        // The variable hides the method of the same name from here on, hence the this->.
        const TSoFar SoFar = this->SoFar(Index);
        State.Nature = AsDouble(NatureOf(Leg.Base[0]));
        State.NatureSoFar = AsDouble(NatureOf(Rounded(SoFar, 0)));
        State.Hours = AsDouble(HoursOf(Leg.Base[0], Leg.Base[1], Leg.Base[2]));
        State.HoursSoFar = AsDouble(HoursOf(SoFar));
    }
    return State;
}

std::string TRouteCard::Number(double X) const
{
    return DoubleToStr(X, FSeparator);
}

// The text of a typed cell, with its unit when that is not its column's. AsWritten gives the
// number itself for a file, otherwise the text as typed. A 2 typed in inches reads "2 in" under a
// column in millimetres, a form ReadCell takes apart again.
std::string TRouteCard::TypedText(const TLeg &Leg, std::size_t Column, bool AsWritten) const
{
    const TCell &Cell = Leg.Cells[Column];
    if (Cell.Reading == TCellReading::Empty || Cell.Reading == TCellReading::NotRead)
        return AsWritten && Cell.Reading == TCellReading::Empty ? std::string() : Cell.Text;
    std::string Text = AsWritten ? Number(Cell.Value) : Cell.Text;
    if (Cell.Unit != ColumnUnit(Column) && !UnitName(Column, Cell.Unit).empty())
        Text += " " + std::string(UnitName(Column, Cell.Unit));
    return Text;
}

std::string TRouteCard::CellText(std::size_t Index, TCardColumn Column) const
{
    const TLeg &Leg = FLegs.at(Index);
    switch (Column) {
    case TCardColumn::Leg:
        return std::to_string(Index + 1);
    case TCardColumn::Length:
    case TCardColumn::Climb:
    case TCardColumn::Descent:
        // The leg's number is column 0 of the card, so length, climb and descent are one above
        // their cells' indices. LayoutOf counts on the same order.
        return TypedText(Leg, std::size_t(Column) - 1, false);
    case TCardColumn::Name:
        return Leg.Name;
    default:
        break;
    }
    const TLegState State = this->Leg(Index);
    if (!State.Computed)
        return {};
    switch (Column) {
    case TCardColumn::Nature:
        return Number(State.Nature);
    case TCardColumn::NatureSoFar:
        return Number(State.NatureSoFar);
    case TCardColumn::Time:
        return DurationText(State.Hours, FSeparator);
    case TCardColumn::TimeSoFar:
        return DurationText(State.HoursSoFar, FSeparator);
    case TCardColumn::Duration:
        return ClockText(State.Hours, FSeparator);
    case TCardColumn::DurationSoFar:
        return ClockText(State.HoursSoFar, FSeparator);
    default:
        return {};
    }
}

// The units come from FState, so the headings are those of the last UpdateState. LayoutOf takes
// these texts apart again, so the two have to agree.
std::string TRouteCard::Heading(TCardColumn Column, const TCardWords &Words) const
{
    const std::string &Heights = FState.HeightUnit;
    switch (Column) {
    case TCardColumn::Leg:
        return Words.Leg;
    case TCardColumn::Length:
        return WithUnit(Words.MapLength, FState.MapUnit);
    case TCardColumn::Climb:
        return WithUnit(Words.Up, Heights);
    case TCardColumn::Descent:
        return WithUnit(Words.Down, Heights);
    case TCardColumn::Name:
        return Words.Name;
    case TCardColumn::Nature:
        return WithUnit(Words.Nature, FState.NatureUnit);
    case TCardColumn::NatureSoFar:
        return WithUnit(Words.NatureSoFar, FState.NatureUnit);
    case TCardColumn::Time:
        return Words.Time;
    case TCardColumn::TimeSoFar:
        return Words.TimeSoFar;
    case TCardColumn::Duration:
        // The caption is the same as Time's; on reading, the "h:mm" alone tells the two columns
        // apart.
        return WithUnit(Words.Time, "h:mm");
    case TCardColumn::DurationSoFar:
        return WithUnit(Words.TimeSoFar, "h:mm");
    }
    return {};
}

std::vector<std::vector<std::string>> TRouteCard::Card(const TCardWords &Words) const
{
    std::vector<std::vector<std::string>> Rows;
    Rows.reserve(FLegs.size() + 2);
    std::vector<std::string> Headings;
    for (std::size_t C = 0; C < CardColumns; ++C)
        Headings.push_back(Heading(TCardColumn(C), Words));
    Rows.push_back(std::move(Headings));
    for (std::size_t I = 0; I < FLegs.size(); ++I) {
        const TLeg &Leg = FLegs[I];
        // Blank legs are not written, but the others keep their numbers. The gap in the numbers is
        // what lets LegsByHeadings put the blank legs back.
        if (Leg.Blank)
            continue;
        std::vector<std::string> Row;
        Row.reserve(CardColumns);
        Row.push_back(std::to_string(I + 1));
        for (std::size_t C = 0; C < 3; ++C) {
            std::string Text = TypedText(Leg, C, true);
            // A number is written as one; a text as a spreadsheet keeps a text.
            const bool Plain = Leg.Cells[C].Reading != TCellReading::NotRead
                    && Leg.Cells[C].Unit == ColumnUnit(C);
            // A negative number in its column's unit is Plain and gets no ' mark, though it starts
            // with a minus sign. A number with a unit behind it goes the way of a text.
            Row.push_back(Plain ? std::move(Text) : AsSpreadsheetText(std::move(Text)));
        }
        Row.push_back(AsSpreadsheetText(Leg.Name));
        for (std::size_t C = std::size_t(TCardColumn::Nature); C < CardColumns; ++C)
            Row.push_back(CellText(I, TCardColumn(C)));
        Rows.push_back(std::move(Row));
    }
    const TState &State = FState;
    const bool Timed = State.NatureTotalsShown;
    const double Hours = Timed ? AsDouble(HoursOf(FTree[1])) : 0;
    // One cell for each column, in the order of TCardColumn; a new column needs its place here
    // too. The running columns stay empty. IsTotalRow knows the row by Words.Total.
    Rows.push_back({ Words.Total, State.MapLength, State.Up, State.Down, Words.TotalNote,
                     State.Nature, std::string(), State.Time, std::string(),
                     Timed ? ClockText(Hours, FSeparator) : std::string(), std::string() });
    return Rows;
}

// ---- Reading a card back ----

struct TRouteCard::TLayout
{
    // Points into the caller's list of languages, so a layout must not outlive that list.
    const TCardWords *Words = nullptr;
    char Separator = ',';
    // Where each of the card's columns stands in the text. They may come in any order, and one
    // that is absent has no index.
    std::optional<std::size_t> Index[CardColumns];
    std::size_t Cells = 0; // the headings' count
    std::string Units[3]; // of Length, Climb and Descent; empty for none
    // The number of headings recognised, by which FindLayout picks among separators and languages.
    int Score = 0;
};

// The layout of Headings in Words: none when they do not name the map length.
std::optional<TRouteCard::TLayout> TRouteCard::LayoutOf(const std::vector<std::string> &Headings,
                                                        const TCardWords &Words)
{
    const std::size_t Row = 1;
    TLayout Layout;
    Layout.Words = &Words;
    Layout.Cells = Headings.size();
    for (std::size_t I = 0; I < Headings.size(); ++I) {
        const auto [Caption, Unit] = SplitHeading(FromSpreadsheetText(Headings[I]));
        std::optional<TCardColumn> Column;
        using enum TCardColumn;
        if (Caption == Words.Leg && Unit.empty())
            Column = Leg;
        else if (Caption == Words.MapLength)
            Column = Length;
        else if (Caption == Words.Up)
            Column = Climb;
        else if (Caption == Words.Down)
            Column = Descent;
        else if (Caption == Words.Name && Unit.empty())
            Column = Name;
        else if (Caption == Words.Nature)
            Column = Nature;
        else if (Caption == Words.NatureSoFar)
            Column = NatureSoFar;
        else if (Caption == Words.Time)
            Column = Unit == "h:mm" ? Duration : Time;
        else if (Caption == Words.TimeSoFar)
            Column = Unit == "h:mm" ? DurationSoFar : TimeSoFar;
        // A heading that is not the card's is passed over, so further columns in the text are
        // allowed.
        if (!Column)
            continue;
        std::optional<std::size_t> &Index = Layout.Index[std::size_t(*Column)];
        // This error leaves FindLayout as well, since the try there covers only the splitting into
        // cells.
        if (Index)
            throw ECardText(TCardFailure::SameColumnTwice, Row);
        Index = I;
        ++Layout.Score;
        if (*Column >= Length && *Column <= Descent)
            Layout.Units[std::size_t(*Column) - 1] = Unit;
    }
    // The map length and one heading more: a leg named as a heading is no row of headings.
    if (!Layout.Index[std::size_t(TCardColumn::Length)] || Layout.Score < 2)
        return std::nullopt;
    return Layout;
}

bool TRouteCard::IsTotalRow(const std::vector<std::string> &Row, const TLayout &Layout)
{
    // In the legs' column; without one, in any but the names' (a leg may be named "Total").
    const auto &Leg = Layout.Index[std::size_t(TCardColumn::Leg)];
    // A row too short to reach the legs' column is no total.
    if (Leg)
        return *Leg < Row.size() && Row[*Leg] == Layout.Words->Total;
    const auto &Name = Layout.Index[std::size_t(TCardColumn::Name)];
    for (std::size_t I = 0; I < Row.size(); ++I)
        if ((!Name || I != *Name) && Row[I] == Layout.Words->Total)
            return true;
    return false;
}

// Makes legs of the rows under the headings. The card's own legs are not touched, so an error
// thrown halfway leaves them as they were, though units may have joined the table. The legs
// returned still have to be derived.
std::vector<TRouteCard::TLeg>
TRouteCard::LegsByHeadings(const std::vector<std::vector<std::string>> &Rows, const TLayout &Layout)
{
    std::uint16_t Units[3];
    for (std::size_t C = 0; C < 3; ++C) {
        // Without a unit in its heading a length gets unit 0 and takes the main window's unit in
        // UpdateState; heights are then in metres.
        if (Layout.Units[C].empty()) {
            Units[C] = C == 0 ? 0 : Metres;
            continue;
        }
        const std::optional<std::uint16_t> Unit = UnitNamed(C, Layout.Units[C]);
        if (!Unit)
            throw ECardText(TCardFailure::UnknownUnit, 1);
        Units[C] = *Unit;
    }
    std::vector<TLeg> Legs;
    bool Total = false;
    for (std::size_t R = 1; R < Rows.size(); ++R) {
        const std::vector<std::string> &Row = Rows[R];
        if (AllEmpty(Row))
            continue;
        // Only empty rows may follow the total.
        if (Total)
            throw ECardText(TCardFailure::AfterTotal, R + 1);
        if (IsTotalRow(Row, Layout)) {
            Total = true;
            continue;
        }
        // Cells past the last heading belong to no column; they are accepted only when empty, as
        // are the separators some programs add at a row's end.
        for (std::size_t I = Layout.Cells; I < Row.size(); ++I)
            if (!Row[I].empty())
                throw ECardText(TCardFailure::TooManyCells, R + 1);
        const auto Cell = [&](TCardColumn Column) -> std::string {
            const auto &Index = Layout.Index[std::size_t(Column)];
            return Index && *Index < Row.size() ? Row[*Index] : std::string();
        };
        TLeg Leg;
        for (std::size_t C = 0; C < 3; ++C) {
            std::string Text = Cell(CardColumnOf(TLegColumn(C)));
            if (Text.starts_with('\''))
                Text = FromSpreadsheetText(std::move(Text));
            ReadCell(Leg.Cells[C], C, std::move(Text), Units[C], true);
        }
        Leg.Name = FromSpreadsheetText(Cell(TCardColumn::Name));
        // A row with results only is no leg (the card writes no blank leg).
        if (IsBlank(Leg.Name)
            && std::all_of(std::begin(Leg.Cells), std::end(Leg.Cells),
                           [](const TCell &Cell) { return Cell.Reading == TCellReading::Empty; }))
            continue;
        // The legs' numbers keep the blank legs between them.
        const TFieldReading Number = ReadFieldText(Cell(TCardColumn::Leg), 0, '.');
        // A number that skips ahead makes blank legs up to it: with 2 legs so far and the number
        // 5, Legs grows to 4 and this leg becomes the fifth. A number that is a fraction, is not
        // ahead or lies beyond the gap is passed over, and the leg simply comes next.
        if (Number.Kind == TReadKind::Read && Number.Value == std::floor(Number.Value)
            && Number.Value > double(Legs.size() + 1)
            && Number.Value <= double(Legs.size() + 1 + MaxBlankGap))
            Legs.resize(std::size_t(Number.Value) - 1);
        Legs.push_back(std::move(Leg));
    }
    return Legs;
}

// Tries the first line with each separator and in each language and keeps the layout with the most
// headings recognised. A given Separator limits the search to that one.
std::optional<TRouteCard::TLayout> TRouteCard::FindLayout(std::string_view Text,
                                                          std::span<const TCardWords> Languages,
                                                          std::optional<char> Separator)
{
    const std::string_view First = Text.substr(0, Text.find_first_of("\r\n"));
    std::optional<TLayout> Best;
    for (const char Candidate : { '\t', ';', ',' }) {
        if (Separator && Candidate != *Separator)
            continue;
        std::vector<std::vector<std::string>> Headings;
        try {
            Headings = ReadDelimitedRows(First, Candidate);
        } catch (const ECardText &) {
            // A line whose quotes do not fit this separator may still fit another.
            continue;
        }
        if (Headings.empty())
            continue;
        for (const TCardWords &Words : Languages) {
            std::optional<TLayout> Layout = LayoutOf(Headings[0], Words);
            // Only a higher score replaces the best so far, so in a tie the earlier separator and
            // the earlier language win.
            if (Layout && (!Best || Layout->Score > Best->Score)) {
                Layout->Separator = Candidate;
                Best = Layout;
            }
        }
    }
    return Best;
}

TCardChange TRouteCard::Open(std::string_view Text, std::span<const TCardWords> Languages)
{
    // The byte order mark that CardCsv writes would otherwise stick to the first heading and keep
    // it from being recognised.
    if (Text.starts_with("\xEF\xBB\xBF"))
        Text.remove_prefix(3);
    if (!IsUtf8(Text))
        throw ECardText(TCardFailure::NotText, 1);
    const std::optional<TLayout> Layout = FindLayout(Text, Languages, std::nullopt);
    if (!Layout)
        throw ECardText(TCardFailure::NoHeadings, 1);
    // Everything that refuses a text happens up to here, before the first change to the card's
    // legs.
    std::vector<TLeg> Legs = LegsByHeadings(ReadDelimitedRows(Text, Layout->Separator), *Layout);
    const std::size_t Before = FLegs.size();
    Replace(0, Before, std::move(Legs), false);
    // After Replace, which marks the card as modified. The second UpdateState carries the cleared
    // steps and flag into FState.
    FSteps.clear();
    FModified = false;
    UpdateState();
    // The count is taken from FLegs, as Replace puts in a blank leg when the text holds none.
    return { 0, Before, FLegs.size(), 0 };
}

// With Overwrite the pasted legs take the place of those from At on and any left over are added;
// without it all are inserted. The text is tried as a copied card first and taken as bare cells
// when no headings are found.
TCardChange TRouteCard::Paste(std::size_t At, TLegColumn Column, std::string_view Text,
                              bool Overwrite, std::span<const TCardWords> Languages)
{
    At = std::min(At, FLegs.size());
    if (!IsUtf8(Text))
        throw ECardText(TCardFailure::NotText, 1);
    const std::vector<std::vector<std::string>> Rows = ReadDelimitedRows(Text, '\t');
    if (Rows.empty())
        return { At, 0, 0, TCardChange::None };
    std::vector<TLeg> Legs;
    // The card as copied: whole legs by its headings.
    if (const std::optional<TLayout> Layout = FindLayout(Text, Languages, '\t')) {
        Legs = LegsByHeadings(Rows, *Layout);
        for (TLeg &Leg : Legs)
            Derive(Leg);
        // Five legs pasted over index 8 of a card of 10 replace 2 and add 3.
        const std::size_t Count = Overwrite ? std::min(Legs.size(), FLegs.size() - At) : 0;
        return Replace(At, Count, std::move(Legs), true);
    }
    // Rows of cells from Column on; a row that ends short leaves the cells after it as they
    // were.
    const std::size_t Count = Overwrite ? std::min(Rows.size(), FLegs.size() - At) : 0;
    for (std::size_t R = 0; R < Rows.size(); ++R) {
        // Starts from the leg being overwritten, or from a blank one when the row is added.
        TLeg Leg = R < Count ? FLegs[At + R] : TLeg();
        for (std::size_t K = 0; K < Rows[R].size(); ++K) {
            const std::size_t C = std::size_t(Column) + K;
            // Cells past the name have no place in a leg and are dropped.
            if (C > std::size_t(TLegColumn::Name))
                break;
            std::string Cell = Rows[R][K];
            if (C == std::size_t(TLegColumn::Name))
                Leg.Name = FromSpreadsheetText(std::move(Cell));
            else
                ReadCell(Leg.Cells[C], C,
                         Cell.starts_with('\'') ? FromSpreadsheetText(std::move(Cell))
                                                : std::move(Cell),
                         ColumnUnit(C), true);
        }
        Legs.push_back(std::move(Leg));
    }
    return Replace(At, Count, std::move(Legs), true);
}

// ---- Delimited text ----

std::string DelimitedText(const std::vector<std::vector<std::string>> &Rows, char Separator,
                          std::string_view LineEnd)
{
    std::string Text;
    for (const std::vector<std::string> &Row : Rows) {
        for (std::size_t I = 0; I < Row.size(); ++I) {
            if (I > 0)
                Text += Separator;
            const std::string &Field = Row[I];
            // A field with any of the usual separators is quoted, not just one with the separator
            // in use. Inside the quotes a quote is doubled: a"b becomes "a""b".
            if (Field.find_first_of("\"\r\n\t,;") == std::string::npos
                && Field.find(Separator) == std::string::npos) {
                Text += Field;
                continue;
            }
            Text += '"';
            for (const char C : Field) {
                if (C == '"')
                    Text += '"';
                Text += C;
            }
            Text += '"';
        }
        // The last row gets its line end too; ReadDelimitedRows makes no further row of it.
        Text += LineEnd;
    }
    return Text;
}

std::string CardTabText(const std::vector<std::vector<std::string>> &Rows)
{
    return DelimitedText(Rows, '\t', "\n");
}

// With a decimal comma the fields are parted by semicolons, so that "12,5" stays one unquoted
// number for a reader set to the same convention.
char CsvSeparator(char DecimalSeparator)
{
    return DecimalSeparator == ',' ? ';' : ',';
}

std::string CardCsv(const std::vector<std::vector<std::string>> &Rows, char DecimalSeparator)
{
    return "\xEF\xBB\xBF" + DelimitedText(Rows, CsvSeparator(DecimalSeparator), "\r\n");
}

namespace {

// Whether a spreadsheet takes Text for a formula, past the ' marks before it.
bool LooksLikeFormula(std::string_view Text)
{
    const std::size_t First = Text.find_first_not_of('\'');
    return First != std::string_view::npos
            && std::string_view("=+-@\t\r").find(Text[First]) != std::string_view::npos;
}

} // namespace

// Text that begins with ' marks before a formula gets one more, so that the way back is exact:
// "=A" becomes "'=A" and "'=A" becomes "''=A", and FromSpreadsheetText takes one off each.
std::string AsSpreadsheetText(std::string Text)
{
    if (LooksLikeFormula(Text))
        Text.insert(0, 1, '\'');
    return Text;
}

std::string FromSpreadsheetText(std::string Text)
{
    // The mark goes only when a formula follows it; a name such as "'s Hill" keeps its own
    // apostrophe.
    if (Text.starts_with('\'') && LooksLikeFormula(std::string_view(Text).substr(1)))
        Text.erase(0, 1);
    return Text;
}

// Splits Text into rows of fields, which need not be equally long. Separators and line ends inside
// quotes belong to the field. A quote left open, or followed by anything but a separator, a line
// end or the end of the text, throws with the row's number.
std::vector<std::vector<std::string>> ReadDelimitedRows(std::string_view Text, char Separator)
{
    std::vector<std::vector<std::string>> Rows;
    std::vector<std::string> Row;
    std::string Field;
    std::size_t At = 0;
    // The length of the line end at I: LF, CR LF or CR; 0 for none.
    const auto LineEnd = [&](std::size_t I) -> std::size_t {
        if (Text[I] == '\n')
            return 1;
        if (Text[I] == '\r')
            return I + 1 < Text.size() && Text[I + 1] == '\n' ? 2 : 1;
        return 0;
    };
    while (At < Text.size()) {
        // At stands at the start of a field here, the only place where a quote opens one; further
        // in, a quote is an ordinary character.
        if (Text[At] == '"') {
            ++At;
            for (;;) {
                if (At >= Text.size())
                    throw ECardText(TCardFailure::Quoting, Rows.size() + 1);
                if (Text[At] == '"') {
                    if (At + 1 < Text.size() && Text[At + 1] == '"') {
                        Field += '"';
                        At += 2;
                        continue;
                    }
                    ++At;
                    break;
                }
                Field += Text[At++];
            }
            if (At < Text.size() && Text[At] != Separator && LineEnd(At) == 0)
                throw ECardText(TCardFailure::Quoting, Rows.size() + 1);
        } else {
            const std::size_t End = Text.find_first_of(std::string{ Separator, '\r', '\n' }, At);
            const std::size_t Stop = End == std::string_view::npos ? Text.size() : End;
            Field.append(Text.substr(At, Stop - At));
            At = Stop;
        }
        Row.push_back(std::move(Field));
        Field.clear();
        if (At >= Text.size())
            break;
        if (Text[At] == Separator) {
            ++At;
            // A separator at the very end has one more empty field after it, which the loop would
            // not reach: "a;" is two fields.
            if (At == Text.size())
                Row.emplace_back();
            continue;
        }
        // A blank line becomes a row with one empty field, which LegsByHeadings skips but Paste
        // counts as a row.
        At += LineEnd(At);
        Rows.push_back(std::move(Row));
        Row.clear();
    }
    // The last row when the text does not end in a line end; after one, Row is empty and nothing
    // is added.
    if (!Row.empty())
        Rows.push_back(std::move(Row));
    return Rows;
}
