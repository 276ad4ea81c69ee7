// The grammar of the texts DoubleToStr writes, checked independently of the writer.
#pragma once

#include <cstddef>
#include <string_view>

namespace WrittenText {

inline bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

inline bool AllDigits(std::string_view S)
{
    for (const char C : S)
        if (!IsDigit(C))
            return false;
    return true;
}

// d1 [separator d2 ... dk] with d1 not 0, dk not 0 when k > 1, k at most 15.
inline bool IsMantissa(std::string_view S, char Separator)
{
    if (S.empty() || S[0] < '1' || S[0] > '9')
        return false;
    if (S.size() == 1)
        return true;
    if (S[1] != Separator || S.size() < 3 || S.size() > 16)
        return false;
    const std::string_view Rest = S.substr(2);
    return AllDigits(Rest) && Rest.back() != '0';
}

// Fixed notation: P from -3 to 15 digits before the point, at most 15 significant digits,
// no trailing zeros after the separator, no leading zeros before it except a lone "0".
inline bool IsFixed(std::string_view S, char Separator)
{
    const std::size_t Point = S.find(Separator);
    const std::string_view Int = S.substr(0, Point);
    if (Int.empty() || !AllDigits(Int) || Int.size() > 15)
        return false;
    if (Point == std::string_view::npos)
        return Int[0] != '0';
    const std::string_view Frac = S.substr(Point + 1);
    if (Frac.empty() || !AllDigits(Frac) || Frac.back() == '0')
        return false;
    if (Int != "0")
        return Int[0] != '0' && Int.size() + Frac.size() <= 15;
    const std::size_t Zeros = Frac.find_first_not_of('0');
    return Zeros <= 3 && Frac.size() - Zeros <= 15;
}

// Scientific notation, used only outside fixed notation's range: exponent at least 15 or at
// most -5, within the range of doubles, no plus sign and no leading zeros.
inline bool IsScientific(std::string_view S, char Separator)
{
    const std::size_t E = S.find('E');
    if (E == std::string_view::npos || !IsMantissa(S.substr(0, E), Separator))
        return false;
    std::string_view Exp = S.substr(E + 1);
    const bool Negative = !Exp.empty() && Exp[0] == '-';
    if (Negative)
        Exp.remove_prefix(1);
    if (Exp.empty() || Exp.size() > 3 || !AllDigits(Exp) || Exp[0] == '0')
        return false;
    int Value = 0;
    for (const char C : Exp)
        Value = Value * 10 + (C - '0');
    return Negative ? Value >= 5 && Value <= 324 : Value >= 15 && Value <= 308;
}

// Every text DoubleToStr may write for a number that is not NaN: "0", "INF" (with a minus for
// negative infinity), or a number in fixed or scientific notation, at most 22 characters.
inline bool IsWrittenText(std::string_view S, char Separator)
{
    if (S.size() > 22)
        return false;
    if (S == "0" || S == "INF" || S == "-INF")
        return true;
    if (!S.empty() && S[0] == '-')
        S.remove_prefix(1);
    return IsFixed(S, Separator) || IsScientific(S, Separator);
}

} // namespace WrittenText
