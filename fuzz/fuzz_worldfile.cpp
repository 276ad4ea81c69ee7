// A world file of any bytes: no crash, no sanitizer report; a transform only of finite terms
// whose pixels cover an area; line ends of CR LF read as LF do.
#include "tests/support/FuzzCheck.h"
#include "tools/map/WorldFile.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    if (Size > 2 * MaxWorldFileBytes)
        return 0;
    const std::string_view Text(reinterpret_cast<const char *>(Data), Size);
    const TWorldFileReading Reading = ReadWorldFile(Text);
    CHECK(Reading.Transform.has_value() == (Reading.Problem == TWorldFileProblem::None), Text);
    if (Reading.Transform) {
        const TGeoTransform &T = *Reading.Transform;
        for (const double Term : { T.X0, T.A, T.B, T.Y0, T.D, T.E })
            CHECK(std::isfinite(Term), Text);
        CHECK(T.A * T.E - T.B * T.D != 0, Text);
    }
    if (Reading.Problem == TWorldFileProblem::NotANumber
        || Reading.Problem == TWorldFileProblem::NotFinite)
        CHECK(Reading.Line >= 1, Text);
    if (Text.find('\r') == std::string_view::npos) {
        std::string Crlf;
        for (const char C : Text)
            Crlf += C == '\n' ? std::string("\r\n") : std::string(1, C);
        if (Crlf.size() <= MaxWorldFileBytes) {
            const TWorldFileReading Again = ReadWorldFile(Crlf);
            CHECK(Again.Problem == Reading.Problem && Again.Line == Reading.Line
                          && Again.Transform == Reading.Transform,
                  Text);
        }
    }
    return 0;
}
