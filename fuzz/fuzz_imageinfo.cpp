// The header reader of map files on any bytes: no crash, no sanitizer report, no hang, no
// allocation in proportion to what the header claims; a result without a problem is an image
// within the limit, a resolution only positive and finite. The same bytes read from memory
// and through a part of a larger source give the same result.
#include "tests/support/FuzzCheck.h"
#include "tools/map/ImageInfo.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    if (Size > 1 << 20)
        return 0;
    const std::string_view Input(reinterpret_cast<const char *>(Data), Size);
    const TImageInfo Info = ReadImageInfo(TMemorySource({ Data, Size }));
    if (Info.Problem == TImageProblem::None && Info.Format != TImageFormat::Pdf) {
        CHECK(Info.Format != TImageFormat::Unknown, Input);
        CHECK(WithinImageLimit(Info.Width, Info.Height), Input);
    }
    if (Info.Problem == TImageProblem::TooLarge)
        CHECK(!WithinImageLimit(Info.Width, Info.Height), Input);
    if (Info.Resolution) {
        CHECK(Info.Resolution->X > 0 && std::isfinite(Info.Resolution->X), Input);
        CHECK(Info.Resolution->Y > 0 && std::isfinite(Info.Resolution->Y), Input);
    }
    if (Info.Problem != TImageProblem::None && Info.Problem != TImageProblem::TooLarge)
        CHECK(Info.Width == 0 && Info.Height == 0 && !Info.Resolution, Input);
    // Bytes after the end change nothing a reader may rely on only when the reader stopped
    // before them; the size seen must be the source's, not the memory's around it.
    std::vector<std::uint8_t> Longer(Data, Data + Size);
    Longer.resize(Size + 16, 0xFF);
    const TImageInfo Again = ReadImageInfo(TMemorySource({ Longer.data(), Size }));
    CHECK(Again.Problem == Info.Problem && Again.Width == Info.Width && Again.Height == Info.Height
                  && Again.Resolution == Info.Resolution,
          Input);
    return 0;
}
