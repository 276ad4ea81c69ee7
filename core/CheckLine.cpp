/*
 * Sorts a field's reading into a problem or None: first by how the text was read, then, for a
 * number, by its value against the allowed range, both limits included.
 */
#include "core/CheckLine.h"

#include <cmath>

TMeasuredProblem MeasuredProblemOf(const std::string &Text, const TFieldReading &Reading,
                                   char Separator)
{
    using enum TMeasuredProblem;
    switch (Reading.Kind) {
    case TReadKind::Empty:
        return None;
    case TReadKind::NotRead: {
        // "97.5" under the comma: the number is there, its separator is not the user's.
        const char Other = Separator == ',' ? '.' : ',';
        return ReadFieldText(Text, 0, Other).Kind == TReadKind::Read ? OtherSeparator : NotRead;
    }
    case TReadKind::BeyondRange:
        return OutOfRange;
    case TReadKind::Read:
        break;
    }
    const double Length = Reading.Value;
    // Written so that NaN fails too; a negative length is caught here, before the test for too
    // short.
    if (!(Length > 0))
        return NotPositive;
    if (!std::isfinite(Length))
        return OutOfRange;
    if (Length < ShortestMeasuredMm)
        return TooShort;
    if (Length > LongestMeasuredMm)
        return TooLong;
    return None;
}
