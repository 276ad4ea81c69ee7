// Scales as maps print them and people write them ("1:25 000", "1 inch to 1 mile", "25k"), and
// numbers grouped the way the user's language prints them. No Qt; texts are UTF-8.
#pragma once

#include "numtext/TextReading.h"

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

// Text with letter case folded as the reader ignores it: ASCII letters and Ä, Ö, Å, É to lower
// case; everything else unchanged.
std::string FoldCase(std::string_view Text);

// The scale denominator a printed scale states, or none. Separator is the user's decimal
// separator; Lengths the words a length may be given in. Letter case does not matter, except
// that only a capital "M" means millions. Read, with blanks around any part:
// - a representative fraction: an optional "1", ":" (also the full-width colon and the ratio
//   sign) or "/", the denominator: "1:25000", "1 : 25 000", "1/25000", ":25000";
// - a bare number, digits grouped or not, and a number with the multiplier "k" or "M":
//   "25 000", "25k", "1:2.5M";
// - a verbal scale: two lengths joined by a link word ("=", "to", "equals", "represents",
//   "vastaa", "motsvarar", "till"), the second may be "the" and a unit (1 of it). A length is
//   an amount ("2", "2.5", "2 1/2", "2½", "¼", "one", "yksi", "en", "ett"), then a word of
//   Lengths, with or without a blank before it and a full stop after it ("in.", "ft."), then
//   optionally where it is: on the map ("on the map", "kartalla", "på kartan") or in nature
//   ("on the ground", "in nature", "luonnossa", "maastossa", "i naturen", "i terrängen").
//   Where the words of place say where a length is, they decide; without them the shorter
//   length is on the map, as maps are made ("1 km = 4 cm" is 1:25000), and of two lengths in
//   the same unit the first ("1 cm = 0.5 cm", a magnification, is 1:0.5).
// Before any of them may stand "Scale", "Mittakaava", "Skala", "Maßstab", "Échelle",
// "Escala", "Schaal" or "RF", with or without ":" or "="; after it "scale", "approx.",
// "(approx.)", "noin" or "ungefär".
// Digits are grouped in threes after a first group of one to three digits that does not
// start with 0; the mark a blank (also U+00A0, U+202F, U+2009), an apostrophe or U+2019, a
// comma or a full stop, the same mark throughout. Which mark is what:
// - in a representative fraction or a bare number, a mark followed by groups of exactly three
//   digits groups them, whatever the digits ("1:63,361" is 63361 under either separator);
//   the user's decimal separator anywhere else is the decimal one ("1:2,5", "1:0,500");
// - in a verbal scale's lengths the user's decimal separator is always the decimal one
//   ("1 cm = 0,250 km" under "," is 1:25000; "1 mm = 1,000 m" is 1:1000);
// - the comma or full stop that is not the user's decimal separator is a decimal separator
//   where it cannot group digits: after a first group that starts with 0 or before other
//   than three digits ("0.25", "2.5" under ","), except in a bare number, which is read as
//   the number fields read numbers. Before exactly three digits after a longer first group
//   it is not read ("2500.000").
// - in a verbal scale under the decimal comma, the full stop before one group of exactly
//   three digits reads two ways ("1.500" is 1.5 in English and 1500 in German): the text is
//   not read (see ReadScaleText). Under the full stop, the comma there groups digits, as the
//   program writes them in English ("1 inch = 2,000 ft").
// A result comes only for a positive scale within the range of doubles; never an exception.
//   "1:25 000" -> 25000;  "1 inch to 1 mile" -> 63360;  "2½ inches to the mile" -> 25344
//   "1 in = 2,000 ft" -> 24000;  "24K" -> 24000;  "1:0" -> none;  "25 00" -> none
std::optional<double> ReadPrintedScale(std::string_view Text, char Separator,
                                       std::span<const TLengthWord> Lengths);

// As ReadPrintedScale, and for a text that reads two ways the first number that does, with
// both its readings: "1 inch = 1.500 miles" under "," -> "1.500", 1.5 or 1500.
TTextReading ReadScaleText(std::string_view Text, char Separator,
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
