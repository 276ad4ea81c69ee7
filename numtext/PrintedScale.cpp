#include "numtext/PrintedScale.h"

#include "floatmath/FloatMath.h"
#include "numtext/Blanks.h"
#include "numtext/DoubleSt.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// After folding, the vulgar fractions stand as single bytes the input itself cannot bring
// (its control characters become DEL, which matches nothing).
constexpr char Half = '\x01', Quarter = '\x02', ThreeQuarters = '\x03';
constexpr char Unmatched = '\x7f';

// One text as the reader sees it: case folded, every kind of blank a plain blank, the right
// single quote and the prime an apostrophe, the double prime and the right double quote a
// double quote, the full-width colon and the ratio sign a colon, the vulgar fractions single
// bytes. Capitals has a 1 where the text had a capital "M" (millions), a 0 elsewhere.
struct TNormalised
{
    std::string S;
    std::string Capitals;
};

TNormalised Normalise(std::string_view Text)
{
    // Several bytes that stand for one character of the reader's.
    struct TReplacement
    {
        std::string_view From;
        char To;
    };
    static constexpr TReplacement Replacements[] = {
        { "\xE2\x80\x99", '\'' }, { "\xE2\x80\xB2", '\'' }, { "\xE2\x80\xB3", '"' },
        { "\xE2\x80\x9D", '"' },  { "\xEF\xBC\x9A", ':' },  { "\xE2\x88\xB6", ':' },
        { "\xC2\xBD", Half },     { "\xC2\xBC", Quarter },  { "\xC2\xBE", ThreeQuarters },
    };
    // FoldCase keeps every byte where it was, so Text and Out line up.
    const std::string Out = FoldCase(Text);
    TNormalised Result;
    Result.S.reserve(Out.size());
    for (std::size_t I = 0; I < Out.size(); ++I) {
        const std::string_view Rest = std::string_view(Out).substr(I);
        const unsigned char C = static_cast<unsigned char>(Out[I]);
        char To = Out[I];
        if (const std::size_t Blank = BlankAt(Rest); Blank > 0) {
            To = ' ';
            I += Blank - 1;
        } else if (C < 0x20) {
            To = Unmatched;
        } else {
            for (const TReplacement &Replacement : Replacements)
                if (Rest.starts_with(Replacement.From)) {
                    To = Replacement.To;
                    I += Replacement.From.size() - 1;
                    break;
                }
        }
        Result.S += To;
        Result.Capitals += Text[I] == 'M' ? '\1' : '\0';
    }
    return Result;
}

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

// Letters end words: ASCII letters and every byte of a multi-byte character.
bool IsLetter(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z')
            || static_cast<unsigned char>(C) >= 0x80;
}

// Where a length is, passed over after it.
enum class TPlace { Unsaid, Map, Nature };
struct TPlaceWord
{
    std::string_view Phrase;
    TPlace Place;
};
constexpr TPlaceWord PlaceWords[] = {
    { "on the map", TPlace::Map },     { "kartalla", TPlace::Map },
    { "på kartan", TPlace::Map },      { "on the ground", TPlace::Nature },
    { "in nature", TPlace::Nature },   { "luonnossa", TPlace::Nature },
    { "maastossa", TPlace::Nature },   { "i naturen", TPlace::Nature },
    { "i terrängen", TPlace::Nature },
};
constexpr std::string_view LinkWords[] = { "=",      "to",        "equals", "represents",
                                           "vastaa", "motsvarar", "till" };
// A length of one.
constexpr std::string_view OneWords[] = { "one", "yksi", "en", "ett" };
// What a legend says before and after the scale itself.
constexpr std::string_view Titles[] = { "scale",   "mittakaava", "skala",  "maßstab",
                                        "échelle", "escala",     "schaal", "rf" };
constexpr std::string_view Qualifiers[] = { "(approx.)", "(approx)", "approx.", "approx",
                                            "scale",     "noin",     "ungefär" };

// Where a number stands decides which of its marks are what. A bare number is a number as
// the field reads numbers: only the user's separator is a decimal one there.
enum class TNumberIn { Bare, Denominator, Length };

class TReader
{
public:
    TReader(std::string_view S, std::string_view Capitals, char Separator,
            std::span<const TLengthWord> Lengths)
        : S(S), Capitals(Capitals), Separator(Separator), Other(Separator == ',' ? '.' : ','),
          Lengths(Lengths)
    {
    }

    // The first number of the last text read that reads two ways.
    const std::optional<TTwoReadings> &TwoWays() const { return FTwoWays; }

    std::optional<long double> Fraction()
    {
        I = 0;
        Blanks();
        if (At('1')) {
            ++I;
            Blanks();
        }
        if (!At(':') && !At('/'))
            return std::nullopt;
        ++I;
        Blanks();
        return Bare(TNumberIn::Denominator);
    }

    std::optional<long double> Bare(TNumberIn Where = TNumberIn::Bare)
    {
        long double Value = 0;
        if (!Number(Value, Where))
            return std::nullopt;
        Blanks();
        if (Word("k")) {
            Value *= 1000;
            Blanks();
        } else if (At('m') && Capitals[I] != '\0' && !IsLetter(Peek(1))) {
            // A small "m" is the metre.
            ++I;
            Value *= 1000000;
            Blanks();
        }
        return AtEnd() ? std::optional(Value) : std::nullopt;
    }

    std::optional<long double> Verbal()
    {
        I = 0;
        FTwoWays.reset();
        Blanks();
        long double First = 0, FirstUnit = 0, Second = 0, SecondUnit = 0;
        TPlace FirstPlace = TPlace::Unsaid, SecondPlace = TPlace::Unsaid;
        if (!Length(First, FirstUnit, FirstPlace))
            return std::nullopt;
        Blanks();
        if (!Link())
            return std::nullopt;
        Blanks();
        if (Word("the")) {
            Blanks();
            if (!Unit(SecondUnit))
                return std::nullopt;
            Second = SecondUnit;
            SecondPlace = Place();
        } else if (!Length(Second, SecondUnit, SecondPlace)) {
            return std::nullopt;
        }
        Blanks();
        if (!AtEnd() || First == 0 || Second == 0)
            return std::nullopt;
        bool FirstOnMap = false;
        if (FirstPlace != TPlace::Unsaid || SecondPlace != TPlace::Unsaid) {
            if (FirstPlace == SecondPlace)
                return std::nullopt;
            FirstOnMap = FirstPlace == TPlace::Map || SecondPlace == TPlace::Nature;
        } else {
            FirstOnMap = FirstUnit == SecondUnit || First <= Second;
        }
        return FirstOnMap ? Second / First : First / Second;
    }

    void Restart()
    {
        I = 0;
        FTwoWays.reset();
    }
    void Blanks()
    {
        while (At(' '))
            ++I;
    }

private:
    bool At(char C) const { return I < S.size() && S[I] == C; }
    bool AtEnd() const { return I == S.size(); }
    char Peek(std::size_t Ahead) const { return I + Ahead < S.size() ? S[I + Ahead] : '\0'; }

    std::size_t DigitsFrom(std::size_t From) const
    {
        std::size_t To = From;
        while (To < S.size() && IsDigit(S[To]))
            ++To;
        return To - From;
    }

    // Phrase at I, ending where a word may end; consumed when it matches.
    bool Word(std::string_view Phrase)
    {
        if (!S.substr(I).starts_with(Phrase))
            return false;
        const std::size_t End = I + Phrase.size();
        if (IsLetter(Phrase.back()) && End < S.size() && IsLetter(S[End]))
            return false;
        I = End;
        return true;
    }

    // An exponent at From: "e", an optional sign and digits ("e" alone may begin a word).
    bool ExponentAt(std::size_t From) const
    {
        if (From >= S.size() || S[From] != 'e')
            return false;
        const std::size_t Sign =
                From + 1 < S.size() && (S[From + 1] == '+' || S[From + 1] == '-') ? 1 : 0;
        return DigitsFrom(From + 1 + Sign) > 0;
    }

    static std::optional<double> Read(const std::string &Plain)
    {
        try {
            const double Value = StrToDouble(Plain, std::numeric_limits<double>::quiet_NaN(), '.');
            if (std::isfinite(Value))
                return Value;
        } catch (const EOverflow &) {
        }
        return std::nullopt;
    }

    // A decimal part at I, after the digits read so far: the user's separator, or where
    // OtherAllowed the other mark before digits. False where the other mark may as well
    // group digits (AsGroupPossible and three digits follow); true without consuming
    // anything where no decimal part follows.
    bool Decimals(std::string &Plain, bool OtherAllowed, bool AsGroupPossible)
    {
        const std::size_t Fraction = DigitsFrom(I + 1);
        if (At(Separator)) {
            Plain += '.';
            ++I;
        } else if (OtherAllowed && At(Other) && Fraction > 0) {
            // "2500.000" under the decimal comma: a mistaken group, or decimals.
            if (Fraction == 3 && AsGroupPossible && !ExponentAt(I + 1 + Fraction))
                return false;
            Plain += '.';
            ++I;
        } else {
            return true;
        }
        Plain.append(S.substr(I, Fraction));
        I += Fraction;
        return true;
    }

    // A number, digits grouped or not; false for anything else and for a number beyond the
    // range of doubles. No sign: a printed scale has none. A number that reads two ways is
    // read as decimals and noted in FTwoWays.
    bool Number(long double &Value, TNumberIn Where)
    {
        const std::size_t Start = I;
        const std::size_t Lead = DigitsFrom(I);
        if (Lead == 0 && !((At(Separator) || At(Other)) && IsDigit(Peek(1))))
            return false;
        std::string Plain(S.substr(I, Lead)); // the number in the reader's grammar
        I += Lead;
        const char Mark = Peek(0);
        const bool ZeroFirst = Lead == 0 || S[Start] == '0';
        std::size_t Groups = 0, End = I;
        if (Lead <= 3 && !ZeroFirst
            && (Mark == ' ' || Mark == '\'' || Mark == ',' || Mark == '.')) {
            while (End < S.size() && S[End] == Mark && DigitsFrom(End + 1) == 3) {
                End += 4;
                ++Groups;
            }
        }
        // In a length the user's decimal separator is always the decimal one; and digits with
        // an exponent are no groups ("1.811E39").
        if ((Where == TNumberIn::Length && Mark == Separator) || ExponentAt(End))
            Groups = 0;
        if (Groups > 0) {
            std::string Grouped = Plain;
            for (std::size_t K = I; K < End; ++K)
                if (IsDigit(S[K]))
                    Grouped += S[K];
            const bool DecimalsFollow = End + 1 < S.size() && S[End] == Separator
                    && Separator != Mark && IsDigit(S[End + 1]);
            if (Where == TNumberIn::Length && Groups == 1 && Mark == '.' && Separator == ','
                && !DecimalsFollow) {
                // English decimals or German thousands: read as decimals, and not taken.
                Plain += '.';
                Plain.append(S.substr(I + 1, 3));
                const std::optional<double> AsDecimals = Read(Plain), AsGroups = Read(Grouped);
                if (!AsDecimals || !AsGroups)
                    return false;
                if (!FTwoWays)
                    FTwoWays = TTwoReadings{ std::string(S.substr(Start, End - Start)), *AsDecimals,
                                             *AsGroups };
                I = End;
                Value = *AsDecimals;
                return true;
            }
            Plain = Grouped;
            I = End;
            // A comma or full stop between groups leaves the other one for decimals.
            const bool Punctuation = Mark == ',' || Mark == '.';
            const bool OtherAllowed =
                    Where != TNumberIn::Bare && (!Punctuation || Mark == Separator);
            if (!(Punctuation && At(Mark)) && !Decimals(Plain, OtherAllowed, true))
                return false;
        } else {
            if (!Decimals(Plain, Where != TNumberIn::Bare, !ZeroFirst))
                return false;
            if (ExponentAt(I)) {
                const std::size_t Sign = Peek(1) == '+' || Peek(1) == '-' ? 1 : 0;
                const std::size_t Digits = DigitsFrom(I + 1 + Sign);
                Plain.append(S.substr(I, 1 + Sign + Digits));
                I += 1 + Sign + Digits;
            }
        }
        const std::optional<double> Read = TReader::Read(Plain);
        if (!Read)
            return false;
        Value = *Read;
        return true;
    }

    static long double VulgarFraction(char C)
    {
        return C == Half ? 0.5L : C == Quarter ? 0.25L : C == ThreeQuarters ? 0.75L : 0;
    }

    // "2", "2.5", "2 1/2", "1/2", "2½", "2 ½", "¼", "one".
    bool Amount(long double &Value)
    {
        if (I < S.size() && VulgarFraction(S[I]) != 0) {
            Value = VulgarFraction(S[I++]);
            return true;
        }
        for (const std::string_view One : OneWords)
            if (Word(One)) {
                Value = 1;
                return true;
            }
        const std::size_t Start = I;
        if (!Number(Value, TNumberIn::Length))
            return false;
        const bool Whole = DigitsFrom(Start) == I - Start;
        if (!Whole)
            return true;
        const std::size_t After = I;
        if (At('/')) {
            // "1/2": the number was the numerator.
            ++I;
            const std::size_t Digits = DigitsFrom(I);
            long double Denominator = 0;
            if (Digits > 0 && Number(Denominator, TNumberIn::Length) && Denominator != 0) {
                Value /= Denominator;
                return true;
            }
            I = After;
            return true;
        }
        Blanks();
        if (I < S.size() && VulgarFraction(S[I]) != 0) {
            Value += VulgarFraction(S[I++]);
            return true;
        }
        // "2 1/2": a blank, then digits, "/" and digits.
        const std::size_t Numerator = DigitsFrom(I);
        if (I > After && Numerator > 0 && Peek(Numerator) == '/'
            && DigitsFrom(I + Numerator + 1) > 0) {
            long double Top = 0, Bottom = 0;
            const std::size_t Fraction = I;
            if (Number(Top, TNumberIn::Length) && At('/')) {
                ++I;
                if (Number(Bottom, TNumberIn::Length) && Bottom != 0) {
                    Value += Top / Bottom;
                    return true;
                }
            }
            I = Fraction;
        }
        I = After;
        return true;
    }

    // The longest word of Lengths at I, and the full stop of an abbreviation ("ft.").
    bool Unit(long double &Length)
    {
        std::size_t Best = 0;
        for (const TLengthWord &Entry : Lengths) {
            const std::size_t Start = I;
            if (Entry.Word.size() > Best && !Entry.Word.empty() && Word(Entry.Word)) {
                Best = Entry.Word.size();
                Length = Entry.Length;
            }
            I = Start;
        }
        I += Best;
        if (Best > 0 && At('.') && !IsDigit(Peek(1)))
            ++I;
        return Best > 0;
    }

    TPlace Place()
    {
        const std::size_t Start = I;
        Blanks();
        for (const TPlaceWord &Where : PlaceWords)
            if (Word(Where.Phrase))
                return Where.Place;
        I = Start;
        return TPlace::Unsaid;
    }

    bool Link()
    {
        for (const std::string_view Phrase : LinkWords)
            if (Word(Phrase))
                return true;
        return false;
    }

    // An amount and a unit, with or without a blank between, then where it is.
    bool Length(long double &Value, long double &Unit, TPlace &Where)
    {
        long double Amount = 0;
        if (!this->Amount(Amount))
            return false;
        Blanks();
        if (!this->Unit(Unit))
            return false;
        Where = Place();
        Value = Amount * Unit;
        return true;
    }

    std::string_view S;
    std::string_view Capitals;
    char Separator;
    char Other; // the comma or full stop that is not Separator
    std::span<const TLengthWord> Lengths;
    std::size_t I = 0;
    std::optional<TTwoReadings> FTwoWays;
};

bool StartsWord(std::string_view S, std::string_view Word)
{
    return S.starts_with(Word) && (S.size() == Word.size() || !IsLetter(S[Word.size()]));
}

// The part of a legend that states the scale: without a title before it ("Scale:", "RF =")
// and qualifiers after it ("scale", "(approx.)"), nor the blanks around.
void Trim(std::string_view S, std::size_t &Begin, std::size_t &End)
{
    const auto Blanks = [&] {
        while (Begin < End && S[Begin] == ' ')
            ++Begin;
        while (End > Begin && S[End - 1] == ' ')
            --End;
    };
    Blanks();
    for (const std::string_view Title : Titles)
        if (StartsWord(S.substr(Begin, End - Begin), Title)) {
            Begin += Title.size();
            Blanks();
            if (Begin < End && (S[Begin] == ':' || S[Begin] == '='))
                ++Begin;
            Blanks();
            break;
        }
    for (bool Found = true; Found;) {
        Found = false;
        for (const std::string_view Qualifier : Qualifiers) {
            const std::string_view Part = S.substr(Begin, End - Begin);
            if (Part.size() > Qualifier.size() && Part.ends_with(Qualifier)
                && (Qualifier.front() == '('
                    || !IsLetter(Part[Part.size() - Qualifier.size() - 1]))) {
                End -= Qualifier.size();
                Blanks();
                Found = true;
            }
        }
    }
}

} // namespace

std::string FoldCase(std::string_view Text)
{
    std::string Out(Text);
    for (std::size_t I = 0; I < Out.size(); ++I) {
        char &C = Out[I];
        if (C >= 'A' && C <= 'Z') {
            C = static_cast<char>(C - 'A' + 'a');
        } else if (C == '\xC3' && I + 1 < Out.size()) {
            // Ä, Å, Ö, É (U+00C4, U+00C5, U+00D6, U+00C9) to ä, å, ö, é: 0x20 further on in
            // the same block.
            char &Next = Out[I + 1];
            if (Next == '\x84' || Next == '\x85' || Next == '\x96' || Next == '\x89')
                Next = static_cast<char>(Next + 0x20);
            ++I;
        }
    }
    return Out;
}

TTextReading ReadScaleText(std::string_view Text, char Separator,
                           std::span<const TLengthWord> Lengths)
{
    const TNormalised Whole = Normalise(Text);
    std::size_t Begin = 0, End = Whole.S.size();
    Trim(Whole.S, Begin, End);
    TReader Reader(std::string_view(Whole.S).substr(Begin, End - Begin),
                   std::string_view(Whole.Capitals).substr(Begin, End - Begin), Separator, Lengths);
    std::optional<long double> Scale = Reader.Fraction();
    if (!Scale) {
        Reader.Restart();
        Reader.Blanks();
        Scale = Reader.Bare();
    }
    TTextReading Result;
    if (!Scale) {
        Scale = Reader.Verbal();
        if (Scale && Reader.TwoWays()) {
            Result.TwoWays = Reader.TwoWays();
            return Result;
        }
    }
    if (!Scale || !std::isfinite(*Scale) || *Scale <= 0 || *Scale > DBL_MAX)
        return Result;
    const double Value = static_cast<double>(*Scale);
    if (Value > 0 && std::isfinite(Value))
        Result.Value = Value;
    return Result;
}

std::optional<double> ReadPrintedScale(std::string_view Text, char Separator,
                                       std::span<const TLengthWord> Lengths)
{
    return ReadScaleText(Text, Separator, Lengths).Value;
}

std::string GroupDigits(std::string_view Number, TNumberLanguage Language, char Separator)
{
    const std::size_t Sign = Number.starts_with('-') ? 1 : 0;
    std::size_t Digits = 0;
    while (Sign + Digits < Number.size() && IsDigit(Number[Sign + Digits]))
        ++Digits;
    const bool Comma = Language == TNumberLanguage::English && Separator != ',';
    const std::string_view Mark = Comma ? "," : "\xC2\xA0";
    if (Digits < (Comma ? 4u : 5u))
        return std::string(Number);
    std::string Out(Number.substr(0, Sign));
    for (std::size_t K = 0; K < Digits; ++K) {
        if (K > 0 && (Digits - K) % 3 == 0)
            Out += Mark;
        Out += Number[Sign + K];
    }
    Out += Number.substr(Sign + Digits);
    return Out;
}
