// Scales as maps print them and people write them ("1:25 000", "1 inch to 1 mile", "25k"), and
// numbers grouped the way the user's language prints them. No Qt; texts are UTF-8.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// A word for a length and that length in some base unit; the reader only divides two of
// them, so which base does not matter. Word is folded as FoldCase folds it ("nm", "metriä").
struct TLengthWord
{
    std::string_view Word;
    long double Length;
};

// Text with letter case folded as the reader ignores it: ASCII letters and Ä, Ö, Å to lower
// case; everything else unchanged.
std::string FoldCase(std::string_view Text);

// The scale denominator a printed scale states, or none. Separator is the user's decimal
// separator; Lengths the words a length may be given in. Read, with blanks around any part:
// - a representative fraction: an optional "1", ":" or "/", the denominator:
//   "1:25000", "1 : 25 000", "1/25000", ":25000";
// - a bare number, digits grouped or not, and a number with the multiplier "k": "25 000", "25k";
// - a verbal scale: a length on the map, a link word ("=", "to", "equals", "represents",
//   "vastaa", "motsvarar", "till"), a length in nature or "the" and a unit (1 of it). A length
//   is a number, optionally with a fraction ("2 1/2", "2½", "¼"), and a word of Lengths, with
//   or without a blank before it, then optionally a word of where it is ("on the map",
//   "kartalla", "i naturen", ...): "1 inch to 1 mile", "4cm=1km", "6 inches to the mile".
// Groups of digits: exactly three digits after each mark, the first group one to three digits;
// the mark a blank (also U+00A0, U+202F, U+2009), an apostrophe or U+2019, a comma or a full
// stop, the same mark throughout. The decimal separator followed by one group of three digits
// ending in a digit other than 0 reads as decimals, as the program writes them ("1,125" under
// the decimal comma is 1.125, while "2,000" and "2,500" are thousands: the program writes no
// trailing zeros).
// A result comes only for a positive scale within the range of doubles; never an exception.
//   "1:25 000" -> 25000;  "1 inch to 1 mile" -> 63360;  "2½ inches to the mile" -> 25344
//   "1 in = 2,000 ft" -> 24000;  "24K" -> 24000;  "1:0" -> none;  "25 00" -> none
std::optional<double> ReadPrintedScale(std::string_view Text, char Separator,
                                       std::span<const TLengthWord> Lengths);

enum class TNumberLanguage { Finnish, Swedish, English };

// Number (a text DoubleToStr writes) with the digits before its decimal separator grouped in
// threes as Language prints them: Finnish and Swedish with U+00A0 from five digits up, English
// with a comma from four digits up; where Separator is the comma the mark is always U+00A0,
// from five digits up, so that the group mark never reads as the decimal one. Other texts
// (scientific notation's single digit, "INF") come back unchanged.
//   "25000" fi -> "25\u00A0000";  "2000" fi -> "2000";  "2000" en -> "2,000"
//   "12345.5" en -> "12,345.5";  "12345,5" en, ',' -> "12\u00A0345,5"
std::string GroupDigits(std::string_view Number, TNumberLanguage Language, char Separator);
