// The numeric field's rules, said once for every window and test: how a field reads its text,
// whether it is marked and why, and the threshold that ends the echo between two fields that
// compute each other. TEditDouble (controls/) shows them; the windows' cores and the model of
// the main window's rules (tests/support/WindowRules) use the same functions.
#pragma once

#include "numtext/TextReading.h"

#include <functional>
#include <optional>
#include <string>

// How the last text a field read went.
enum class TReadKind {
    Read, // a number, or a text the field's own reader reads (a printed scale)
    Empty, // nothing but blanks: not read, and not marked
    NotRead, // not a number: the value in force stays
    BeyondRange, // a number beyond the range of doubles ("1e309"): not read either
};

// A field's value after reading a text, and how the reading went.
struct TFieldReading
{
    TReadKind Kind = TReadKind::Read;
    double Value = 0;
    // NotRead only: the number of the text that reads two ways ("1.500"), and both readings.
    std::optional<TTwoReadings> TwoWays = {};
};

// Reads a text that is not a number: its value, none, or a number of it that reads two ways
// (the scale field's printed scales).
using TTextReader = std::function<TTextReading(const std::string &Text)>;

// Reads Text with Separator: a number (StrToDouble), else what Reader makes of it; otherwise
// InForce stays. A number beyond the range of doubles is BeyondRange, not an error: the caller
// decides whether it is one. An infinite number ("1e4999") is read.
//   "2.5", '.' -> Read 2.5;  "2,5", '.', 2 -> NotRead 2;  "  ", 7 -> Empty 7;  "1e309" -> BeyondRange
TFieldReading ReadFieldText(const std::string &Text, double InForce, char Separator,
                            const TTextReader &Reader = {});

// Why a field shows its warning icon. The window gives each kind its words.
enum class TMarkKind {
    None,
    NotRead, // "Ei luettavissa; käytössä <InForce>": the text is not read
    NotComputed, // "Ei laskettu": a recalculation could not write the field
    // "Ei luettavissa: <Number> voi olla <AsDecimals> tai <AsGroups>; käytössä <InForce>": the
    // text holds a number that people of different conventions read differently
    TwoWays,
};
struct TFieldMark
{
    TMarkKind Kind = TMarkKind::None;
    // The value in force as the field writes it (DoubleToStr with the separator); empty for
    // None and NotComputed.
    std::string InForce;
    // TwoWays only: the number as it stands in the text, and its two readings as written.
    std::string Number = {}, AsDecimals = {}, AsGroups = {};

    bool operator==(const TFieldMark &) const = default;
};

// A field's mark from its last reading and whether a recalculation failed to write it since:
// "not computed" goes first; an empty text is never marked for its text.
TFieldMark MarkOf(const TFieldReading &Reading, bool NotComputed, char Separator);

// Whether a field holding Old leaves its text as it is when V is written into it: both non-zero
// and differing by less than 1e-5 relative to V (strictly: exactly 1e-5 is written). An
// infinite V cannot give a relative change: EInvalidOp (FloatMath.h), as the arithmetic of the
// field says.
//   2, 2.000001 -> true;  2, 2.0001 -> false;  5, 0 -> false;  0, 7 -> false
bool WithinThreshold(double Old, double V);

// What a window's rules hold for one field: the text it shows, its value and last reading,
// and whether a recalculation failed to write it.
struct TFieldState
{
    std::string Text;
    TFieldReading Reading; // Reading.Value is the value in force
    bool NotComputed = false;

    double Value() const { return Reading.Value; }
    TFieldMark Mark(char Separator) const { return MarkOf(Reading, NotComputed, Separator); }
};

// The program writes Value into a field, as a number field's SetValue and then ShowValue do: a
// value within the threshold of the one in force (WithinThreshold) leaves the value in force,
// and the text becomes the value in force as written with Separator (again, after the field
// was cleared). A text that does not read back ("INF", the largest doubles' 15 digits) is
// marked as not read, while the value is exact.
//   "", 0 <- 25 -> "25";  "10000", 10000 <- 10000.0000666667 -> "10000", 10000
void WriteFieldValue(TFieldState &Field, double Value, char Separator);

// A field that shows a result and has none to show: empty, the value in force kept, unmarked.
void ClearField(TFieldState &Field);

// One change of a field's text by the user: the field reads Text with the value in force
// (ReadFieldText) and is no longer marked "not computed". Returns how the text read; a number
// beyond the range of doubles (BeyondRange) is the caller's to tell of or to give as a reason.
TReadKind TypeIntoField(TFieldState &Field, const std::string &Text, char Separator,
                        const TTextReader &Reader = {});
