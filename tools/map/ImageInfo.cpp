#include "tools/map/ImageInfo.h"

std::size_t TMemorySource::Read(std::uint64_t, std::span<unsigned char>) const
{
    return 0;
}

TFileSource::TFileSource(const std::string &) { }

std::size_t TFileSource::Read(std::uint64_t, std::span<unsigned char>) const
{
    return 0;
}

bool WithinImageLimit(std::uint64_t Width, std::uint64_t Height)
{
    return Width > 0 && Height > 0 && Width <= MaxImagePixels / Height;
}

TImageInfo ReadImageInfo(const TByteSource &)
{
    return {};
}

TImageInfo ReadImageInfoAt(const std::string &)
{
    return {};
}
