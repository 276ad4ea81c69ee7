#include "PrintedScale.h"

#include "DoubleSt.h"
#include "FloatMath.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// After folding, the vulgar fractions stand as single bytes the input itself cannot bring
// (its control characters become DEL, which matches nothing).
constexpr char Half = '\x01', Quarter = '\x02', ThreeQuarters = '\x03';
constexpr char Unmatched = '\x7f';

// One text as the reader sees it: case folded, every kind of blank a plain blank, the right
// single quote an apostrophe, the vulgar fractions single bytes.
std::string Normalise(std::string_view Text)
{
    std::string Out = FoldCase(Text);
    std::string Result;
    Result.reserve(Out.size());
    for (std::size_t I = 0; I < Out.size(); ++I) {
        const std::string_view Rest = std::string_view(Out).substr(I);
        const unsigned char C = static_cast<unsigned char>(Out[I]);
        if (C == '\t') {
            Result += ' ';
        } else if (C < 0x20) {
            Result += Unmatched;
        } else if (Rest.starts_with("\xC2\xA0")) {
            Result += ' ';
            ++I;
        } else if (Rest.starts_with("\xE2\x80\xAF") || Rest.starts_with("\xE2\x80\x89")) {
            Result += ' ';
            I += 2;
        } else if (Rest.starts_with("\xE2\x80\x99")) {
            Result += '\'';
            I += 2;
        } else if (Rest.starts_with("\xC2\xBD")) {
            Result += Half;
            ++I;
        } else if (Rest.starts_with("\xC2\xBC")) {
            Result += Quarter;
            ++I;
        } else if (Rest.starts_with("\xC2\xBE")) {
            Result += ThreeQuarters;
            ++I;
        } else {
            Result += Out[I];
        }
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
constexpr std::string_view PlaceWords[] = { "on the map", "on the ground", "in nature",
                                            "kartalla",   "luonnossa",     "maastossa",
                                            "på kartan",  "i naturen",     "i terrängen" };
constexpr std::string_view LinkWords[] = { "=",      "to",        "equals", "represents",
                                           "vastaa", "motsvarar", "till" };

class TReader
{
public:
    TReader(std::string_view S, char Separator, std::span<const TLengthWord> Lengths)
        : S(S), Separator(Separator), Lengths(Lengths)
    {
    }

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
        return Bare();
    }

    std::optional<long double> Bare()
    {
        long double Value = 0;
        if (!Number(Value))
            return std::nullopt;
        Blanks();
        if (Word("k")) {
            Value *= 1000;
            Blanks();
        }
        return AtEnd() ? std::optional(Value) : std::nullopt;
    }

    std::optional<long double> Verbal()
    {
        I = 0;
        Blanks();
        long double Map = 0, Nature = 0;
        if (!Length(Map))
            return std::nullopt;
        Blanks();
        if (!Link())
            return std::nullopt;
        Blanks();
        if (Word("the")) {
            Blanks();
            if (!Unit(Nature))
                return std::nullopt;
            Place();
        } else if (!Length(Nature)) {
            return std::nullopt;
        }
        Blanks();
        if (!AtEnd() || Map == 0)
            return std::nullopt;
        return Nature / Map;
    }

    void Restart() { I = 0; }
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

    // A number, digits grouped or not; false for anything else and for a number beyond the
    // range of doubles. No sign: a printed scale has none.
    bool Number(long double &Value)
    {
        const std::size_t Start = I;
        std::string Plain; // the number in the reader's grammar, full stop as separator
        const std::size_t Lead = DigitsFrom(I);
        if (Lead == 0 && !(At(Separator) && IsDigit(Peek(1))))
            return false;
        const char Mark = Peek(Lead);
        std::size_t Groups = 0, J = I + Lead;
        if (Lead >= 1 && Lead <= 3 && (Mark == ' ' || Mark == '\'' || Mark == ',' || Mark == '.')) {
            while (J < S.size() && S[J] == Mark && DigitsFrom(J + 1) == 3) {
                J += 4;
                ++Groups;
            }
        }
        // One group after the decimal separator is the program's own decimals unless it ends
        // in 0, which the program never writes.
        if (Groups == 1 && Mark == Separator && S[J - 1] != '0')
            Groups = 0;
        if (Groups > 0) {
            for (std::size_t K = I; K < J; ++K)
                if (IsDigit(S[K]))
                    Plain += S[K];
            I = J;
            if (Mark != Separator && At(Separator) && IsDigit(Peek(1))) {
                Plain += '.';
                ++I;
                const std::size_t Fraction = DigitsFrom(I);
                Plain.append(S.substr(I, Fraction));
                I += Fraction;
            }
        } else {
            I += Lead;
            Plain.append(S.substr(Start, Lead));
            if (At(Separator)) {
                Plain += '.';
                ++I;
                const std::size_t Fraction = DigitsFrom(I);
                Plain.append(S.substr(I, Fraction));
                I += Fraction;
            }
            // An exponent only with its digits: "e" alone may begin a word.
            const std::size_t Sign = Peek(1) == '+' || Peek(1) == '-' ? 1 : 0;
            if (At('e') && IsDigit(Peek(1 + Sign))) {
                const std::size_t Digits = DigitsFrom(I + 1 + Sign);
                Plain.append(S.substr(I, 1 + Sign + Digits));
                I += 1 + Sign + Digits;
            }
        }
        try {
            const double Read = StrToDouble(Plain, std::numeric_limits<double>::quiet_NaN(), '.');
            if (!std::isfinite(Read))
                return false;
            Value = Read;
            return true;
        } catch (const EOverflow &) {
            return false;
        }
    }

    static long double VulgarFraction(char C)
    {
        return C == Half ? 0.5L : C == Quarter ? 0.25L : C == ThreeQuarters ? 0.75L : 0;
    }

    // "2", "2.5", "2 1/2", "1/2", "2½", "2 ½", "¼".
    bool Amount(long double &Value)
    {
        if (I < S.size() && VulgarFraction(S[I]) != 0) {
            Value = VulgarFraction(S[I++]);
            return true;
        }
        const std::size_t Start = I;
        if (!Number(Value))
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
            if (Digits > 0 && Number(Denominator) && Denominator != 0) {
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
            if (Number(Top) && At('/')) {
                ++I;
                if (Number(Bottom) && Bottom != 0) {
                    Value += Top / Bottom;
                    return true;
                }
            }
            I = Fraction;
        }
        I = After;
        return true;
    }

    // The longest word of Lengths at I.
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
        return Best > 0;
    }

    void Place()
    {
        const std::size_t Start = I;
        Blanks();
        for (const std::string_view Phrase : PlaceWords)
            if (Word(Phrase))
                return;
        I = Start;
    }

    bool Link()
    {
        for (const std::string_view Phrase : LinkWords)
            if (Word(Phrase))
                return true;
        return false;
    }

    // An amount and a unit, with or without a blank between, then where it is.
    bool Length(long double &Value)
    {
        long double Amount = 0, Unit = 0;
        if (!this->Amount(Amount))
            return false;
        Blanks();
        if (!this->Unit(Unit))
            return false;
        Place();
        Value = Amount * Unit;
        return true;
    }

    std::string_view S;
    char Separator;
    std::span<const TLengthWord> Lengths;
    std::size_t I = 0;
};

} // namespace

std::string FoldCase(std::string_view Text)
{
    std::string Out(Text);
    for (std::size_t I = 0; I < Out.size(); ++I) {
        char &C = Out[I];
        if (C >= 'A' && C <= 'Z') {
            C = static_cast<char>(C - 'A' + 'a');
        } else if (C == '\xC3' && I + 1 < Out.size()) {
            // Ä, Å, Ö (U+00C4, U+00C5, U+00D6) to ä, å, ö: 0x20 further on in the same block.
            char &Next = Out[I + 1];
            if (Next == '\x84' || Next == '\x85' || Next == '\x96')
                Next = static_cast<char>(Next + 0x20);
            ++I;
        }
    }
    return Out;
}

std::optional<double> ReadPrintedScale(std::string_view Text, char Separator,
                                       std::span<const TLengthWord> Lengths)
{
    const std::string S = Normalise(Text);
    TReader Reader(S, Separator, Lengths);
    std::optional<long double> Scale = Reader.Fraction();
    if (!Scale) {
        Reader.Restart();
        Reader.Blanks();
        Scale = Reader.Bare();
    }
    if (!Scale)
        Scale = Reader.Verbal();
    if (!Scale || !std::isfinite(*Scale) || *Scale <= 0 || *Scale > DBL_MAX)
        return std::nullopt;
    const double Result = static_cast<double>(*Scale);
    if (Result <= 0 || !std::isfinite(Result))
        return std::nullopt;
    return Result;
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
