// A printed scale of any bytes: no crash, no sanitizer report, no hang, and a result only for
// a positive scale within the range of doubles. The first byte "," picks the decimal comma,
// anything else the full stop. A text that reads two ways is never taken, and its two
// readings differ. A result written as the program writes scales, in each of its languages,
// reads back as that written number.
#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"
#include "numtext/PrintedScale.h"
#include "tests/support/FuzzCheck.h"
#include "units/UnitTables.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    if (Size == 0 || Size > 32768)
        return 0;
    const char Separator = Data[0] == ',' ? ',' : '.';
    const std::string_view Text(reinterpret_cast<const char *>(Data) + 1, Size - 1);

    const TTextReading Reading = ReadScaleText(Text, Separator, LengthWords());
    const std::optional<double> Scale = ReadPrintedScale(Text, Separator, LengthWords());
    CHECK(Scale == Reading.Value, Text);
    if (Reading.TwoWays) {
        CHECK(!Reading.Value, Text);
        CHECK(Reading.TwoWays->AsDecimals != Reading.TwoWays->AsGroups, Text);
    }
    if (!Scale)
        return 0;
    CHECK(std::isfinite(*Scale) && *Scale > 0 && *Scale <= DBL_MAX, Text);
    // Blanks around the text change nothing.
    const std::optional<double> Padded =
            ReadPrintedScale(" " + std::string(Text) + " ", Separator, LengthWords());
    CHECK(Padded && *Padded == *Scale, Text);

    const std::string Written = DoubleToStr(*Scale, Separator);
    std::optional<double> Expected;
    try {
        Expected = StrToDouble(Written, 0, Separator);
    } catch (const EOverflow &) {
        // Fifteen digits rounded up past the largest double: that text reads as nothing.
    }
    // In a fraction a mark before three digits groups them, the user's separator too: a
    // scale below 1000 written with three decimals ("1:1,125") reads as its digits.
    const std::size_t Mark = Written.find(Separator);
    if (Mark >= 1 && Mark <= 3 && Written.size() == Mark + 4 && Written[0] != '0'
        && Written.find_first_not_of("0123456789" + std::string(1, Separator))
                == std::string::npos) {
        std::string Digits = Written;
        Digits.erase(Mark, 1);
        Expected = StrToDouble(Digits, 0, Separator);
    }
    for (const TNumberLanguage Language :
         { TNumberLanguage::Finnish, TNumberLanguage::Swedish, TNumberLanguage::English }) {
        const std::string Grouped = "1:" + GroupDigits(Written, Language, Separator);
        const std::optional<double> Back = ReadPrintedScale(Grouped, Separator, LengthWords());
        CHECK(Back.has_value() == Expected.has_value(), Grouped);
        CHECK(!Back || *Back == *Expected, Grouped);
    }
    return 0;
}
