// A route card: a route divided into straight legs, each measured on the map at the main
// window's scale with the climb and the descent along it; per leg and added up, the length in
// nature, and the walking time by a rule the user picks. The window shows this state and hands
// every edit in; it keeps no number of its own.
#pragma once

#include "core/Followed.h"

#include <cstddef>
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

// The columns a person types into, in the window's order.
enum class TLegColumn { Length, Climb, Descent, Name };

// How the text of a length or height reads. A text that is not read, and a negative number,
// count as nothing: they leave their leg out of the card's totals. An empty text is 0.
enum class TCellReading { Empty, Read, NotRead, Negative };

struct TLegState
{
    TCellReading Length = TCellReading::Empty;
    TCellReading Climb = TCellReading::Empty;
    TCellReading Descent = TCellReading::Empty;
    // Nothing typed in it yet (blanks only): not a leg of the card.
    bool Blank = true;
    // A length or height not read: the leg is in the card but not in its totals.
    bool LeftOut = false;
    // The values read: the length on the map in the map unit, the heights in HeightUnit().
    double MapLength = 0, Up = 0, Down = 0;
    // Whether the results below hold: a leg that counts, at a scale and units that measure.
    bool Computed = false;
    // In the nature unit: the leg and the route up to and including it; in hours likewise.
    double Nature = 0, NatureSoFar = 0, Hours = 0, HoursSoFar = 0;
};

struct TRouteTotals
{
    std::size_t Legs = 0; // the legs that count
    std::size_t LeftOut = 0;
    // In the map unit, HeightUnit() and the nature unit; the hours unrounded.
    double MapLength = 0, Up = 0, Down = 0, Nature = 0, Hours = 0;
};

// Why nothing is measured in nature: the scale is 0 or negative, a unit of the main window
// names none, or a result is beyond the range of doubles (then no total is given either).
enum class TRouteProblem { None, ScaleNotPositive, NoUnit, OutOfRange };

// Headings and the total row's words of the card, in the window's language.
struct TCardWords
{
    std::string Leg, MapLength, Up, Down, Name, Nature, NatureSoFar, Time, TimeSoFar;
    std::string Total;
    std::string TotalNote; // the total row's name cell: which legs it leaves out, or nothing
};

class TRouteCard
{
public:
    // One blank leg, Naismith at its own speed, read with the full stop, at no scale.
    TRouteCard();

    // The main window's scale and units. Heights are in ft when the nature unit is imperial,
    // in m otherwise; so is the own speed, in mph or km/h.
    void Follow(const TFollowed &Followed);
    double Scale() const { return FFollowed.Scale; }
    // The user's decimal separator: every text is read again with it, every number written.
    void SetSeparator(char Separator);
    char Separator() const { return FSeparator; }
    void SetRule(TWalkingRule Rule);
    TWalkingRule Rule() const { return FRule; }
    // The user's own flat speed in SpeedUnit(), used for the flat part of every rule; an empty
    // text gives the rule's own, as does a text that is not read or not positive (which
    // OwnSpeed() says).
    void SetOwnSpeed(std::string Text);
    TCellReading OwnSpeed() const { return FOwnSpeed; }
    // The flat speed in force, in SpeedUnit().
    double FlatSpeed() const;

    // The legs, in order. A card always holds one at least.
    std::size_t Count() const { return FTexts.size(); }
    const std::string &Text(std::size_t Leg, TLegColumn Column) const;
    void SetText(std::size_t Leg, TLegColumn Column, std::string Text);
    // A blank leg before At (Count(): at the end).
    void Insert(std::size_t At);
    // Removing the only leg leaves one blank leg.
    void Remove(std::size_t Leg);
    // Leg From goes to place To, the legs between shift by one.
    void Move(std::size_t From, std::size_t To);

    const std::vector<TLegState> &Legs() const { return FLegs; }
    const TRouteTotals &Totals() const { return FTotals; }
    TRouteProblem Problem() const;
    const char *HeightUnit() const { return Imperial() ? "ft" : "m"; }
    const char *SpeedUnit() const { return Imperial() ? "mph" : "km/h"; }
    std::string MapUnitName() const;
    std::string NatureUnitName() const;
    // X as the card writes numbers: 15 digits, the separator in force.
    std::string Number(double X) const;

    // The card as rows of cells: the headings, a row per leg that is not blank (its number in
    // the list, what was typed, the results), the total row. Lengths and heights as read;
    // what was not read as typed.
    std::vector<std::vector<std::string>> Card(const TCardWords &Words) const;

private:
    bool Imperial() const;
    TRouteProblem MeasureProblem() const;
    // Reads every text and computes every leg and the totals.
    void Compute();
    void Measure();

    struct TLegTexts
    {
        std::string Texts[4];
    };
    std::vector<TLegTexts> FTexts;
    std::vector<TLegState> FLegs;
    TRouteTotals FTotals;
    TFollowed FFollowed;
    TWalkingRule FRule = TWalkingRule::Naismith;
    std::string FOwnSpeedText;
    TCellReading FOwnSpeed = TCellReading::Empty;
    double FOwnSpeedValue = 0;
    char FSeparator = '.';
    bool FOutOfRange = false;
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
