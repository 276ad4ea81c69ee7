// What a map file's header says of its size and resolution, read by us so that the rules do
// not depend on an image library's defaults (Qt claims 96 dpi for a file that states none):
// PNG (IHDR, pHYs), JPEG (SOFn, JFIF APP0, Exif APP1) and TIFF, classic and BigTIFF (the
// first image's width, height and resolution tags). GDAL reads the pixels and the
// georeference in the map module; this reads only headers, with every offset checked against
// the file, and allocates nothing in proportion to the image. No Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string>

// Bytes of a file at any offset: TIFF keeps its directory anywhere, often at the end.
class TByteSource
{
public:
    virtual ~TByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // Copies up to Into.size() bytes from Offset; returns how many were copied (fewer at the
    // end of the source, 0 beyond it).
    virtual std::size_t Read(std::uint64_t Offset, std::span<unsigned char> Into) const = 0;
};

// Bytes held in memory (the tests, the fuzz targets).
class TMemorySource : public TByteSource
{
public:
    explicit TMemorySource(std::span<const unsigned char> Bytes) : FBytes(Bytes) { }
    std::uint64_t Size() const override { return FBytes.size(); }
    std::size_t Read(std::uint64_t Offset, std::span<unsigned char> Into) const override;

private:
    std::span<const unsigned char> FBytes;
};

// A file on disk, read as asked. Opened() is false when it could not be opened.
class TFileSource : public TByteSource
{
public:
    explicit TFileSource(const std::string &Path);
    bool Opened() const { return FOpened; }
    std::uint64_t Size() const override { return FSize; }
    std::size_t Read(std::uint64_t Offset, std::span<unsigned char> Into) const override;

private:
    mutable std::ifstream FFile;
    std::uint64_t FSize = 0;
    bool FOpened = false;
};

enum class TImageFormat { Unknown, Png, Jpeg, Tiff, Pdf };

// A file's resolution in pixels per inch along X and Y.
struct TResolution
{
    double X = 0, Y = 0;
    bool operator==(const TResolution &) const = default;
};

enum class TImageProblem {
    None,
    NotOpened, // the file could not be opened
    NotRecognised, // not PNG, JPEG, TIFF or PDF by its first bytes
    Truncated, // the header ends before what it must hold
    Corrupt, // a structure that cannot be: an offset outside the file, a zero size
    TooLarge, // more pixels than MaxImagePixels (Width and Height say how many)
};

struct TImageInfo
{
    TImageFormat Format = TImageFormat::Unknown;
    std::uint64_t Width = 0, Height = 0; // 0 for a PDF, whose pages the module measures
    // What the file states; none when it states none or only an aspect ratio (PNG pHYs unit
    // 0, JFIF units 0, TIFF ResolutionUnit 1): never a default.
    std::optional<TResolution> Resolution;
    TImageProblem Problem = TImageProblem::None;
};

// The most pixels a map may have: 2^30, about 1.07 billion. An A0 sheet scanned at 600 dpi
// (19 866 x 28 087) has 0.56 billion; a TIFF of 100 000 x 100 000 pixels (10 billion) is
// refused before anything is allocated for it.
inline constexpr std::uint64_t MaxImagePixels = std::uint64_t(1) << 30;

// Whether Width x Height is within MaxImagePixels (and neither is 0).
//   14000, 19900 -> true;  100000, 100000 -> false;  0, 5 -> false
bool WithinImageLimit(std::uint64_t Width, std::uint64_t Height);

// Reads the header of Source. Never throws for any bytes; an image beyond the limit is
// TooLarge with its Width and Height filled in.
//   a PNG 800 x 600 with pHYs 11811 px/m, unit 1 -> Png, 800, 600, 299.9994 dpi
//   a TIFF without XResolution -> Tiff, no resolution
TImageInfo ReadImageInfo(const TByteSource &Source);

// ReadImageInfo of the file at Path (NotOpened when it cannot be opened).
TImageInfo ReadImageInfoAt(const std::string &Path);
