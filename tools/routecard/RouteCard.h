// A route card: a route divided into straight legs, each measured on the map with the climb and
// the descent along it; per leg and added up, the length in nature at the main window's scale,
// and the walking time by a rule the user picks. Actions in, state out: the window hands every
// edit in and shows State() and the legs' texts; it keeps no number and decides no rule.
//
// Every number keeps the unit it was typed in: a leg of 42 mm stays 42 mm when the main
// window's map unit becomes cm, a climb of 350 m stays 350 m under an imperial nature unit, an
// own speed of 4 km/h stays 4 km/h. A cell in a unit other than its column's shows the unit
// beside the number ("42 mm" under "Kartalla (cm)"): what was typed stays exactly as typed
// (a conversion would write 1148.29396325459 ft for 350 m and read back beside it), and the
// totals, which are in the column's unit, add the legs in their own units.
//
// Cost: the legs keep their lengths in millimetres and metres, added up in a tree of ranges,
// so an edit adds up log(legs) ranges again, a running total is log(legs) ranges, and a follow
// of the main window recomputes nothing per leg (but the hours of DIN 33466, which are not
// linear in the sums: one cheap pass); a leg's results are computed when asked for, and no
// text is written for a leg that is not asked for.
#pragma once

#include "core/Followed.h"
#include "core/NumberField.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// How long a walk takes: a flat part at a speed, and a vertical part.
//   Naismith  5 km/h, plus 1 h for every 600 m of climb; descents ignored.
//   Scouts    the scouts' and award schemes' rule: 3 km/h, plus 1 min for every 10 m of climb;
//             descents ignored.
//   Din33466  4 km/h; 300 m/h up and 500 m/h down; the larger of the flat and the vertical
//             times plus half the smaller.
enum class TWalkingRule { Naismith, Scouts, Din33466 };

// The rule's own flat speed in km/h: 5, 3 and 4.
double RuleFlatSpeed(TWalkingRule Rule);

// Hours to walk Km with Up metres of climb and Down metres of descent, the flat part at
// FlatKmh (positive). A result beyond the range of doubles raises EOverflow.
//   Naismith, 12 km, 900 m up, 5 km/h -> 3.9 (3 h 54 min)
//   Scouts, 9 km, 250 m up, 3 km/h -> 3.41666... (3 h 25 min)
//   Din33466, 10 km, 1200 m up, 4 km/h -> 5.25;  10 km, 1200 m down -> 3.7
double WalkingHours(TWalkingRule Rule, double Km, double Up, double Down, double FlatKmh);

// A time as the card writes it: rounded to the nearest minute (a half up), the minutes in two
// digits; Separator is that of an hour count so large that it is written with an exponent.
//   1.0833 -> "1 h 05 min";  3.9 -> "3 h 54 min";  0 -> "0 h 00 min";  26.5 -> "26 h 30 min"
std::string DurationText(double Hours, char Separator = '.');

// The same time as a duration a spreadsheet reads and adds, rounded as DurationText rounds:
//   1.0833 -> "1:05";  3.9 -> "3:54";  0 -> "0:00";  26.5 -> "26:30";  59.6 / 60 -> "1:00"
std::string ClockText(double Hours, char Separator = '.');

// The columns a person types into, in the window's order.
enum class TLegColumn { Length, Climb, Descent, Name };

// Every column of the card as copied and saved, in that order; the window shows Length to
// TimeSoFar (the leg's number is its row's). Duration and DurationSoFar are the times as h:mm.
enum class TCardColumn {
    Leg,
    Length,
    Climb,
    Descent,
    Name,
    Nature,
    NatureSoFar,
    Time,
    TimeSoFar,
    Duration,
    DurationSoFar,
};
inline constexpr std::size_t CardColumns = 11;

// The card column of a typed column.
constexpr TCardColumn CardColumnOf(TLegColumn Column)
{
    return TCardColumn(int(Column) + 1);
}

// How the text of a length or height reads. A text that is not read, and a negative number,
// count as nothing: they leave their leg out of the card's totals. An empty text is 0.
enum class TCellReading { Empty, Read, NotRead, Negative };

// One leg as the window shows it; made when asked for (TRouteCard::Leg), never stored.
struct TLegState
{
    TCellReading Length = TCellReading::Empty;
    TCellReading Climb = TCellReading::Empty;
    TCellReading Descent = TCellReading::Empty;
    // Nothing typed in it (blanks only): not a leg of the card.
    bool Blank = true;
    // A length or height not read: the leg is in the card but not in its totals.
    bool LeftOut = false;
    // Whether the results below hold: a leg that counts, at a scale and units that measure.
    bool Computed = false;
    // In the nature unit: the leg and the route up to and including it; in hours likewise.
    double Nature = 0, NatureSoFar = 0, Hours = 0, HoursSoFar = 0;
};

// Headings and the total row's words of the card in one language, without units: the card
// adds the unit to a heading ("Kartalla (mm)", "Aika (h:mm)"; TRouteCard::Heading).
struct TCardWords
{
    std::string Leg, MapLength, Up, Down, Name, Nature, NatureSoFar, Time, TimeSoFar;
    std::string Total;
    std::string TotalNote = {}; // the total row's name cell: which legs it leaves out, or nothing
};

// What one action did to the legs, for a view to update no more than that: rows [At, At +
// Removed) of before are now rows [At, At + Inserted) (an edit or a move in place: Removed ==
// Inserted); from row ResultsFrom on (npos: none) the results changed (running totals, and
// a leg's own results where its texts changed). A follow of the main window, a rule or a
// speed changes the results of every row and no structure: {0, 0, 0, 0}.
struct TCardChange
{
    static constexpr std::size_t None = std::numeric_limits<std::size_t>::max();
    std::size_t At = 0, Removed = 0, Inserted = 0;
    std::size_t ResultsFrom = None;
};

// Why a text is not taken as a card, or a block as legs.
enum class TCardFailure {
    NotText, // not UTF-8 text, or a NUL byte in it
    NoHeadings, // no row of headings of a card in any language the card knows
    UnknownUnit, // a heading's unit (in parentheses) names no unit
    SameColumnTwice, // two headings name the same column
    Quoting, // a quoted cell not closed, or followed by more than a separator or line end
    TooManyCells, // a row with cells beyond the last heading
    AfterTotal, // a leg after the total row
};

// The text is refused: nothing of the card changed. Row counts the file's rows (records, a
// quoted name with line breaks being one) from 1.
class ECardText : public std::runtime_error
{
public:
    ECardText(TCardFailure Why, std::size_t Row);
    TCardFailure Why() const { return FWhy; }
    std::size_t Row() const { return FRow; }

private:
    TCardFailure FWhy;
    std::size_t FRow;
};

class TRouteCard
{
public:
    struct TState
    {
        double Scale = 0;
        // The one problem of the card, and which totals show under it: map length, climb and
        // descent but nothing in nature under ScaleNotPositive or NoUnit (the map length only
        // while the main window names a map unit); nothing under OutOfRange.
        TToolProblem Problem = TToolProblem::None;
        bool MapTotalsShown = false, NatureTotalsShown = false;
        // The units of the columns and of the own speed field; empty while the main window
        // names none.
        std::string MapUnit, NatureUnit, HeightUnit, SpeedUnit;
        // The own speed field: its text, reading and mark, the rule's speed in force while its
        // text is not a speed ("abc", "0", "-3": "Ei luettavissa; käytössä 5").
        TFieldState OwnSpeed;
        // The rule's own speed in SpeedUnit as the empty field shows it ("5", "3,1").
        std::string RuleSpeed;
        // The legs that count and those left out.
        std::size_t Legs = 0, LeftOut = 0;
        // The totals as written; empty where not shown.
        std::string MapLength, Up, Down, Nature, Time;
        // The legs changed since the card was last saved or opened (Saved(), Open()).
        bool Modified = false;
        bool CanUndo = false;
    };

    // One blank leg, Naismith at its own speed, read with Separator, at the main window's
    // scale and units.
    explicit TRouteCard(const TFollowed &Followed = {}, char Separator = '.');

    // ---- What the user and the main window do ----
    // The main window's scale and units: the numbers follow, no text and no leg changes. A
    // leg typed while the map unit named none takes the first unit named.
    TCardChange Follow(const TFollowed &Followed);
    // The decimal separator changed: every text is read again with it, every number written
    // (every row's marks may change, as its results).
    TCardChange SeparatorChanged(char Separator);
    TCardChange SetRule(TWalkingRule Rule);
    // The own speed field's text: a positive number in State().SpeedUnit replaces the rule's
    // flat speed. The unit is that of the nature unit when the text is typed into an empty
    // field, and stays while the field holds a text.
    TCardChange SetOwnSpeed(const std::string &Text);
    // One cell typed. A number may carry a unit ("42 mm", "350 m"); without one it is in the
    // column's unit. O(log legs) (Din33466 alike).
    TCardChange SetText(std::size_t Leg, TLegColumn Column, std::string Text);
    // A blank leg before At (Count(): at the end).
    TCardChange Insert(std::size_t At);
    // Removing the only leg leaves one blank leg.
    TCardChange Remove(std::size_t Leg);
    // Leg From goes to place To, the legs between shift by one.
    TCardChange Move(std::size_t From, std::size_t To);
    // Rows pasted at Leg and Column: one leg per line, tab-separated cells from Column on
    // (cells past the name are left out); Overwrite writes over the legs from Leg on and adds
    // legs past the end, otherwise new legs go in before Leg. A block that begins with a
    // card's headings (the card as copied) is taken by its headings. Numbers read with
    // either decimal separator. ECardText on a block that does not read; nothing changes then.
    TCardChange Paste(std::size_t Leg, TLegColumn Column, std::string_view Text, bool Overwrite,
                      std::span<const TCardWords> Languages = {});
    // Takes the last paste, delete, move, insert or cell edit back (the last 200); nothing
    // without one. The change says which rows it put back.
    TCardChange Undo();
    // The card as saved: State().Modified is false until the legs change.
    void Saved();
    // Replaces the legs by those of Text, a card as CardCsv or CardTabText wrote it or a
    // spreadsheet saved it again: either separator, a byte order mark or none, CR LF or LF,
    // the columns found by their headings in any of Languages and the units in the headings,
    // numbers with either decimal separator; the results columns are ignored. ECardText on a
    // text that is not a card; nothing of the card changes then. Clears the undo steps.
    TCardChange Open(std::string_view Text, std::span<const TCardWords> Languages);

    // ---- What the window shows ----
    const TState &State() const { return FState; }
    char Separator() const { return FSeparator; }
    TWalkingRule Rule() const { return FRule; }
    // The legs, in order. A card always holds one at least.
    std::size_t Count() const { return FLegs.size(); }
    // Leg's results, computed now (O(log legs)): its readings and whether it counts, its
    // length in nature and time, and the running totals up to it.
    TLegState Leg(std::size_t Leg) const;
    // What a cell shows: a typed cell its text, with the unit beside a number typed in
    // another unit than its column's; a result as written (empty where not computed). The
    // typed text as an editor gets it back, too.
    std::string CellText(std::size_t Leg, TCardColumn Column) const;
    // A column's heading in the language of Words, with its unit: "Kartalla (mm)".
    std::string Heading(TCardColumn Column, const TCardWords &Words) const;
    // X as the card writes numbers: 15 digits, the separator in force.
    std::string Number(double X) const;

    // The card as rows of cells for a spreadsheet: the headings, a row per leg that is not
    // blank (its number in the list, what was typed as CellText shows it, the results, the
    // times also as h:mm), the total row. A text that a spreadsheet would take for a formula
    // (beginning with =, +, -, @, a tab or a CR) is written with a leading ' ; numbers as
    // numbers.
    std::vector<std::vector<std::string>> Card(const TCardWords &Words) const;

private:
    // A typed number's cell: the text as typed (a unit read from it taken off), its unit (an
    // index in FMapUnits for a length, 1 for m and 2 for ft for a height) and what it reads.
    struct TCell
    {
        std::string Text;
        std::uint16_t Unit = 0;
        TCellReading Reading = TCellReading::Empty;
        double Value = 0; // in Unit
    };
    struct TLeg
    {
        TCell Cells[3];
        std::string Name;
        bool Blank = true, LeftOut = false;
        // The length on the map in millimetres, the heights in metres, and the decimal places
        // they carry as typed.
        long double Base[3] = { 0, 0, 0 };
        std::int16_t Decimals[3] = { 0, 0, 0 };
    };
    // Legs added up: unrounded sums (long double: no sum of doubles overflows it) and the
    // most decimal places of their terms, to which they are rounded when read; the legs that
    // count and those left out; Din33466's hours (not linear in the sums, so added leg by leg).
    struct TSoFar
    {
        long double Sum[3] = { 0, 0, 0 };
        long double Hours = 0;
        std::int16_t Decimals[3] = { 0, 0, 0 };
        std::uint32_t Legs = 0, LeftOut = 0;
    };
    // One step back: rows [At, At + Count) of now were Legs before.
    struct TStep
    {
        std::size_t At = 0, Count = 0;
        std::vector<TLeg> Legs;
    };
    // Where a file's columns are, and the units of its headings.
    struct TLayout;

    std::uint16_t MapUnitIndex(const TOneUnit &Unit);
    std::uint16_t ColumnUnit(std::size_t Column) const;
    std::optional<std::uint16_t> UnitNamed(std::size_t Column, std::string_view Name);
    std::string_view UnitName(std::size_t Column, std::uint16_t Unit) const;
    bool Imperial() const;
    bool Measures() const;
    void ReadCell(TCell &Cell, std::size_t Column, std::string Text, std::uint16_t DefaultUnit,
                  bool EitherSeparator);
    void ReadSpeed();
    void Derive(TLeg &Leg);
    static void Add(TSoFar &To, const TSoFar &From);
    TSoFar LeafOf(std::size_t Leg) const;
    // Legs [From, To) changed (those past the end are none now): their sums and those of
    // every range above them are added again, O(To - From + log legs).
    void Refresh(std::size_t From, std::size_t To);
    // The route up to and including Leg, O(log legs).
    TSoFar SoFar(std::size_t Leg) const;
    static long double Rounded(const TSoFar &SoFar, std::size_t Column);
    long double NatureOf(long double MapMm) const;
    long double HoursOf(long double MapMm, long double Up, long double Down) const;
    long double HoursOf(const TSoFar &SoFar) const;
    long double FlatKmh() const;
    void UpdateState();
    // Rows [At, At + Count) become Legs, the step back recorded when Record.
    TCardChange Replace(std::size_t At, std::size_t Count, std::vector<TLeg> Legs, bool Record);
    std::string TypedText(const TLeg &Leg, std::size_t Column, bool AsWritten) const;
    static std::optional<TLayout> LayoutOf(const std::vector<std::string> &Headings,
                                           const TCardWords &Words);
    static std::optional<TLayout> FindLayout(std::string_view Text,
                                             std::span<const TCardWords> Languages,
                                             std::optional<char> Separator);
    static bool IsTotalRow(const std::vector<std::string> &Row, const TLayout &Layout);
    std::vector<TLeg> LegsByHeadings(const std::vector<std::vector<std::string>> &Rows,
                                     const TLayout &Layout);

    std::vector<TLeg> FLegs;
    // The legs' sums as a tree of ranges: leaf FSize + I is leg I (none past the last), node K
    // the ranges of 2K and 2K + 1, node 1 the whole card. An edit adds up log(legs) ranges
    // again, and a running total is log(legs) ranges.
    std::vector<TSoFar> FTree;
    std::size_t FSize = 1;
    // Din33466's hours in FTree are of another scale, rule or speed.
    bool FHoursStale = true;
    // The map units legs were typed in; 0 for none (a leg typed while the main window named
    // none takes the next unit named).
    std::vector<TOneUnit> FMapUnits;
    bool FUnitless = false;
    TFollowed FFollowed;
    std::uint16_t FMapUnit = 0;
    TWalkingRule FRule = TWalkingRule::Naismith;
    std::string FOwnSpeedText;
    std::optional<double> FOwnSpeed;
    bool FOwnSpeedImperial = false;
    char FSeparator = '.';
    std::vector<TStep> FSteps;
    bool FModified = false;
    TState FState;
};

// Rows as delimited text (RFC 4180): fields separated by Separator, every line ended by
// LineEnd. A field holding a quote, CR, LF, tab, "," or ";" is written in quotes, its quotes
// doubled, so that a spreadsheet reads it as one cell whatever separator it guesses.
//   {{"a", "b;c"}}, ';', "\r\n" -> "a;\"b;c\"\r\n";  {{"say \"hi\""}} -> "\"say \"\"hi\"\"\""
std::string DelimitedText(const std::vector<std::vector<std::string>> &Rows, char Separator,
                          std::string_view LineEnd);

// The card to paste into a spreadsheet: tab-separated, lines ended by LF.
std::string CardTabText(const std::vector<std::vector<std::string>> &Rows);

// The field separator of a CSV file under DecimalSeparator: ";" under the decimal comma, as
// spreadsheets there expect, "," otherwise.
char CsvSeparator(char DecimalSeparator);

// The card as a CSV file: UTF-8 with its byte order mark (which spreadsheets take as the sign
// of UTF-8), CsvSeparator(DecimalSeparator) between fields, lines ended by CR LF.
std::string CardCsv(const std::vector<std::vector<std::string>> &Rows, char DecimalSeparator);

// A text cell as written for a spreadsheet: a leading ' before a text it would take for a
// formula (=, +, -, @, tab, CR first, after any ' already there), and that ' taken off again.
//   "=1+1" -> "'=1+1";  "'=1" -> "''=1";  "'abc" -> "'abc";  "hut" -> "hut"
std::string AsSpreadsheetText(std::string Text);
std::string FromSpreadsheetText(std::string Text);

// Rows of cells from delimited text: fields split at Separator, records at LF, CR LF or CR,
// a field in quotes holding anything with its quotes doubled; a quote inside an unquoted field
// is a character. ECardText(Quoting) with the row for a quoted field not closed or followed by
// more than a separator or a line end.
std::vector<std::vector<std::string>> ReadDelimitedRows(std::string_view Text, char Separator);
