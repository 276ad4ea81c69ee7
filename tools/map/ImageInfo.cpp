#include "tools/map/ImageInfo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

std::size_t TMemorySource::Read(std::uint64_t Offset, std::span<unsigned char> Into) const
{
    if (Offset >= FBytes.size())
        return 0;
    const std::size_t Count = std::min<std::uint64_t>(Into.size(), FBytes.size() - Offset);
    std::memcpy(Into.data(), FBytes.data() + Offset, Count);
    return Count;
}

TFileSource::TFileSource(const std::string &Path) : FFile(Path, std::ios::binary)
{
    FOpened = FFile.is_open();
    if (!FOpened)
        return;
    FFile.seekg(0, std::ios::end);
    const std::streamoff End = FFile.tellg();
    FOpened = End >= 0;
    FSize = FOpened ? std::uint64_t(End) : 0;
}

std::size_t TFileSource::Read(std::uint64_t Offset, std::span<unsigned char> Into) const
{
    if (!FOpened || Offset >= FSize)
        return 0;
    FFile.clear();
    FFile.seekg(std::streamoff(Offset));
    FFile.read(reinterpret_cast<char *>(Into.data()), std::streamsize(Into.size()));
    return std::size_t(std::max<std::streamsize>(FFile.gcount(), 0));
}

bool WithinImageLimit(std::uint64_t Width, std::uint64_t Height)
{
    return Width > 0 && Height > 0 && Width <= MaxImagePixels / Height;
}

namespace {

// A part of a source: the Exif block of a JPEG is a TIFF file of its own, its offsets counted
// from its start.
class TPartSource : public TByteSource
{
public:
    TPartSource(const TByteSource &Whole, std::uint64_t Start, std::uint64_t Size)
        : FWhole(Whole), FStart(Start), FSize(Size)
    {
    }
    std::uint64_t Size() const override { return FSize; }
    std::size_t Read(std::uint64_t Offset, std::span<unsigned char> Into) const override
    {
        if (Offset >= FSize)
            return 0;
        return FWhole.Read(FStart + Offset,
                           Into.first(std::min<std::uint64_t>(Into.size(), FSize - Offset)));
    }

private:
    const TByteSource &FWhole;
    std::uint64_t FStart, FSize;
};

// Reading failed: how the header ended. Bytes that run past the end are Truncated; an offset
// that points beyond the end (Pointed) is Corrupt.
struct EHeader
{
    TImageProblem Problem;
};

std::uint64_t Pointed(const TByteSource &Source, std::uint64_t Offset)
{
    if (Offset > Source.Size())
        throw EHeader{ TImageProblem::Corrupt };
    return Offset;
}

template <std::size_t N>
std::array<unsigned char, N> Bytes(const TByteSource &Source, std::uint64_t Offset)
{
    std::array<unsigned char, N> Got{};
    if (Source.Read(Offset, Got) != N)
        throw EHeader{ TImageProblem::Truncated };
    return Got;
}

// The first Count bytes of a buffer of 20: a directory entry, 12 bytes classic, 20 big.
std::array<unsigned char, 20> ReadEntry(const TByteSource &Source, std::uint64_t Offset,
                                        std::size_t Count)
{
    std::array<unsigned char, 20> Got{};
    if (Source.Read(Offset, std::span(Got).first(Count)) != Count)
        throw EHeader{ TImageProblem::Truncated };
    return Got;
}

std::uint64_t Unsigned(const unsigned char *P, std::size_t N, bool BigEndian)
{
    std::uint64_t V = 0;
    for (std::size_t I = 0; I < N; ++I)
        V |= std::uint64_t(P[BigEndian ? I : N - 1 - I]) << (8 * (N - 1 - I));
    return V;
}

std::optional<TResolution> Resolution(double X, double Y, double InchesPerUnit)
{
    if (!(X > 0) || !(Y > 0) || !std::isfinite(X) || !std::isfinite(Y))
        return std::nullopt;
    return TResolution{ X / InchesPerUnit, Y / InchesPerUnit };
}

// ---- PNG: IHDR first, then chunks up to the first IDAT; pHYs must come before it. ----
void ReadPng(const TByteSource &Source, TImageInfo &Info)
{
    std::uint64_t Offset = 8;
    bool First = true;
    // Each chunk moves on by 12 bytes at least; a file of millions of tiny chunks before
    // its pixels is not a map worth waiting for.
    for (int Chunks = 0; Chunks < 100000; ++Chunks) {
        const auto Head = Bytes<8>(Source, Offset);
        const std::uint64_t Length = Unsigned(Head.data(), 4, true);
        const std::string_view Type(reinterpret_cast<const char *>(Head.data()) + 4, 4);
        if (Length > 0x7FFFFFFF)
            throw EHeader{ TImageProblem::Corrupt };
        if (First) {
            if (Type != "IHDR" || Length < 8)
                throw EHeader{ TImageProblem::Corrupt };
            const auto Size = Bytes<8>(Source, Offset + 8);
            Info.Width = Unsigned(Size.data(), 4, true);
            Info.Height = Unsigned(Size.data() + 4, 4, true);
            First = false;
        } else if (Type == "pHYs" && Length >= 9) {
            const auto Phys = Bytes<9>(Source, Offset + 8);
            // Unit 1 is the metre; 0 states only the pixels' aspect ratio.
            if (Phys[8] == 1)
                Info.Resolution =
                        Resolution(double(Unsigned(Phys.data(), 4, true)),
                                   double(Unsigned(Phys.data() + 4, 4, true)), 1 / 0.0254);
        } else if (Type == "IDAT" || Type == "IEND") {
            return;
        }
        Offset += 12 + Length;
    }
}

// ---- TIFF, classic and BigTIFF: the first image's directory. ----
// An Exif block's directory has no size of its own: NeedSize is false for it.
void ReadTiff(const TByteSource &Source, TImageInfo &Info, bool NeedSize = true)
{
    const auto Head = Bytes<8>(Source, 0);
    const bool Big = Head[0] == 'M';
    const std::uint64_t Version = Unsigned(Head.data() + 2, 2, Big);
    const bool BigTiff = Version == 43;
    std::uint64_t Directory = 0;
    if (BigTiff) {
        const auto More = Bytes<8>(Source, 8);
        if (Unsigned(Head.data() + 4, 2, Big) != 8)
            throw EHeader{ TImageProblem::Corrupt };
        Directory = Unsigned(More.data(), 8, Big);
    } else {
        Directory = Unsigned(Head.data() + 4, 4, Big);
    }
    Pointed(Source, Directory);
    const std::uint64_t EntrySize = BigTiff ? 20 : 12;
    const std::uint64_t Count = BigTiff ? Unsigned(Bytes<8>(Source, Directory).data(), 8, Big)
                                        : Unsigned(Bytes<2>(Source, Directory).data(), 2, Big);
    const std::uint64_t First = Directory + (BigTiff ? 8 : 2);
    // The directory must lie within the file: a count of 2^64 entries is not read one by one.
    if (Count > (Source.Size() - std::min(Source.Size(), First)) / EntrySize)
        throw EHeader{ TImageProblem::Corrupt };

    std::optional<double> XRes, YRes;
    std::uint64_t Unit = 2; // the inch, when the tag is missing
    bool HasWidth = false, HasHeight = false;
    for (std::uint64_t I = 0; I < Count; ++I) {
        const auto Entry = ReadEntry(Source, First + I * EntrySize, EntrySize);
        const std::uint64_t Tag = Unsigned(Entry.data(), 2, Big);
        const std::uint64_t Type = Unsigned(Entry.data() + 2, 2, Big);
        const unsigned char *Value = Entry.data() + (BigTiff ? 12 : 8);
        const std::size_t ValueSize = BigTiff ? 8 : 4;
        const std::uint64_t ValueCount = Unsigned(Entry.data() + 4, BigTiff ? 8 : 4, Big);
        if (ValueCount == 0)
            continue;
        // SHORT, LONG and LONG8 stand in the entry itself.
        std::optional<std::uint64_t> Integer;
        if (Type == 3)
            Integer = Unsigned(Value, 2, Big);
        else if (Type == 4)
            Integer = Unsigned(Value, 4, Big);
        else if (Type == 16 && BigTiff)
            Integer = Unsigned(Value, 8, Big);
        if (Tag == 256 && Integer) {
            Info.Width = *Integer;
            HasWidth = true;
        } else if (Tag == 257 && Integer) {
            Info.Height = *Integer;
            HasHeight = true;
        } else if (Tag == 296 && Integer) {
            Unit = *Integer;
        } else if ((Tag == 282 || Tag == 283) && Type == 5) {
            // A RATIONAL is 8 bytes: in the entry of a BigTIFF, elsewhere in a classic one.
            std::array<unsigned char, 8> Rational{};
            if (BigTiff)
                std::memcpy(Rational.data(), Value, 8);
            else
                Rational = Bytes<8>(Source, Pointed(Source, Unsigned(Value, ValueSize, Big)));
            const double Numerator = double(Unsigned(Rational.data(), 4, Big));
            const double Denominator = double(Unsigned(Rational.data() + 4, 4, Big));
            (Tag == 282 ? XRes : YRes) = Numerator / Denominator;
        }
    }
    if (NeedSize && (!HasWidth || !HasHeight))
        throw EHeader{ TImageProblem::Corrupt };
    // Unit 1 states no absolute unit: the numbers are an aspect ratio only.
    if (XRes && (Unit == 2 || Unit == 3))
        Info.Resolution = Resolution(*XRes, YRes.value_or(*XRes), Unit == 3 ? 1 / 2.54 : 1);
}

// ---- JPEG: markers up to the start of the scan. ----
void ReadJpeg(const TByteSource &Source, TImageInfo &Info)
{
    std::uint64_t Offset = 2;
    std::optional<TResolution> Jfif, Exif;
    bool HasSize = false;
    for (int Segments = 0; Segments < 100000; ++Segments) {
        // Fill bytes of 0xFF may stand before a marker.
        auto Marker = Bytes<2>(Source, Offset);
        if (Marker[0] != 0xFF)
            throw EHeader{ TImageProblem::Corrupt };
        while (Marker[1] == 0xFF) {
            ++Offset;
            Marker = Bytes<2>(Source, Offset);
        }
        const unsigned char Code = Marker[1];
        Offset += 2;
        if (Code == 0xD8 || Code == 0x01 || (Code >= 0xD0 && Code <= 0xD7))
            continue; // no length
        if (Code == 0xD9 || Code == 0xDA)
            break; // the end, or the scan: every header is before it
        const std::uint64_t Length = Unsigned(Bytes<2>(Source, Offset).data(), 2, true);
        if (Length < 2)
            throw EHeader{ TImageProblem::Corrupt };
        const std::uint64_t Body = Offset + 2, BodySize = Length - 2;
        const bool StartOfFrame =
                Code >= 0xC0 && Code <= 0xCF && Code != 0xC4 && Code != 0xC8 && Code != 0xCC;
        if (StartOfFrame && !HasSize) {
            if (BodySize < 5)
                throw EHeader{ TImageProblem::Corrupt };
            const auto Frame = Bytes<5>(Source, Body);
            Info.Height = Unsigned(Frame.data() + 1, 2, true);
            Info.Width = Unsigned(Frame.data() + 3, 2, true);
            HasSize = true;
        } else if (Code == 0xE0 && BodySize >= 12) {
            const auto App = Bytes<12>(Source, Body);
            // Units 1: dots per inch, 2: per centimetre, 0: an aspect ratio only.
            if (std::memcmp(App.data(), "JFIF\0", 5) == 0 && (App[7] == 1 || App[7] == 2))
                Jfif = Resolution(double(Unsigned(App.data() + 8, 2, true)),
                                  double(Unsigned(App.data() + 10, 2, true)),
                                  App[7] == 2 ? 1 / 2.54 : 1);
        } else if (Code == 0xE1 && BodySize >= 14 && !Exif) {
            const auto App = Bytes<6>(Source, Body);
            if (std::memcmp(App.data(), "Exif\0\0", 6) == 0) {
                const TPartSource Tiff(Source, Body + 6, BodySize - 6);
                const auto TiffHead = Bytes<4>(Tiff, 0);
                if ((TiffHead[0] == 'I' && TiffHead[1] == 'I')
                    || (TiffHead[0] == 'M' && TiffHead[1] == 'M')) {
                    // The Exif block's own size and resolution: its faults are its own, the
                    // picture's size is the frame's.
                    TImageInfo Block;
                    try {
                        ReadTiff(Tiff, Block, false);
                    } catch (const EHeader &) {
                    }
                    Exif = Block.Resolution;
                }
            }
        }
        Offset = Body + BodySize;
    }
    if (!HasSize)
        throw EHeader{ TImageProblem::Truncated };
    Info.Resolution = Jfif ? Jfif : Exif;
}

} // namespace

TImageInfo ReadImageInfo(const TByteSource &Source)
{
    TImageInfo Info;
    std::array<unsigned char, 8> Magic{};
    const std::size_t Got = Source.Read(0, Magic);
    const auto Starts = [&](std::string_view With) {
        return Got >= With.size() && std::memcmp(Magic.data(), With.data(), With.size()) == 0;
    };
    if (Starts("\x89PNG\r\n\x1A\n"))
        Info.Format = TImageFormat::Png;
    else if (Starts("\xFF\xD8\xFF"))
        Info.Format = TImageFormat::Jpeg;
    else if (Starts(std::string_view("II*\0", 4)) || Starts(std::string_view("MM\0*", 4))
             || Starts(std::string_view("II+\0", 4)) || Starts(std::string_view("MM\0+", 4)))
        Info.Format = TImageFormat::Tiff;
    else if (Starts("%PDF-"))
        Info.Format = TImageFormat::Pdf;
    else {
        Info.Problem = TImageProblem::NotRecognised;
        return Info;
    }
    try {
        if (Info.Format == TImageFormat::Png)
            ReadPng(Source, Info);
        else if (Info.Format == TImageFormat::Jpeg)
            ReadJpeg(Source, Info);
        else if (Info.Format == TImageFormat::Tiff)
            ReadTiff(Source, Info);
    } catch (const EHeader &Header) {
        Info.Problem = Header.Problem;
        // What was read before the fault is not to be relied on.
        Info.Width = Info.Height = 0;
        Info.Resolution.reset();
        return Info;
    }
    if (Info.Format != TImageFormat::Pdf && (Info.Width == 0 || Info.Height == 0)) {
        // No pixels: nothing of the header is to be relied on.
        Info = { Info.Format, 0, 0, std::nullopt, TImageProblem::Corrupt };
    } else if (Info.Format != TImageFormat::Pdf && !WithinImageLimit(Info.Width, Info.Height)) {
        Info.Problem = TImageProblem::TooLarge;
    }
    return Info;
}

TImageInfo ReadImageInfoAt(const std::string &Path)
{
    const TFileSource Source(Path);
    if (!Source.Opened()) {
        TImageInfo Info;
        Info.Problem = TImageProblem::NotOpened;
        return Info;
    }
    return ReadImageInfo(Source);
}
