// The readers that are ours: world files and the headers of PNG, JPEG and TIFF, built byte by
// byte here so that every field the reader trusts is one the test chose.
#include "tools/map/ImageInfo.h"
#include "tools/map/WorldFile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// ---- World files ----

struct TWorldRow
{
    const char *Name;
    std::string Text;
    TWorldFileProblem Problem;
    // Counted from 1, for problems that belong to one line: the "x" on the third line gives 3.
    // Where the fault lies in the text as a whole, such as too few lines or a pixel of no area,
    // the row leaves it at 0.
    std::size_t Line = 0;
    // Compared only when the reader returned a transform, so rows that expect a problem leave it
    // out. The order is corner X, X per column, X per row, corner Y, Y per column, Y per row.
    TGeoTransform Transform = {};
};

// GoogleTest prints a row with this when a test fails. It has to stay in the row's own namespace
// to be found there; otherwise the raw bytes of the struct are dumped.
std::ostream &operator<<(std::ostream &Out, const TWorldRow &Row)
{
    return Out << Row.Name;
}

class WorldFileTest : public ::testing::TestWithParam<TWorldRow>
{
};

TEST_P(WorldFileTest, Reads)
{
    const TWorldRow &Row = GetParam();
    const TWorldFileReading Reading = ReadWorldFile(Row.Text);
    EXPECT_EQ(Reading.Problem, Row.Problem);
    EXPECT_EQ(Reading.Line, Row.Line);
    // A transform and a problem exclude each other. EXPECT lets the test run on after a mismatch,
    // so the dereference below still needs its own check.
    EXPECT_EQ(Reading.Transform.has_value(), Row.Problem == TWorldFileProblem::None);
    if (Reading.Transform) {
        // Compared without a tolerance, since the expected values are exact in binary: the rotated
        // row gives 100 - 3/2 - 4/2 = 96.5 and 200 - 4/2 + 3/2 = 199.5.
        EXPECT_EQ(*Reading.Transform, Row.Transform);
    }
}

// C and F are the centre of the top-left pixel: the corner is half a pixel up and left.
const TWorldRow WorldRows[] = {
    { "2 m pixels, north up",
      "2\n0\n0\n-2\n1001\n6999\n",
      TWorldFileProblem::None,
      0,
      { 1000, 2, 0, 7000, 0, -2 } },
    { "CR LF, blanks, exponents and a byte order mark",
      "\xEF\xBB\xBF 2.0000000000E+000\r\n0\r\n0.0\r\n-2.0E+00 \r\n1001\r\n+6999\r\n\r\n",
      TWorldFileProblem::None,
      0,
      { 1000, 2, 0, 7000, 0, -2 } },
    { "blank lines between",
      "\n2\n\n0\n0\n-2\n\n1001\n6999",
      TWorldFileProblem::None,
      0,
      { 1000, 2, 0, 7000, 0, -2 } },
    // Rotation terms shift the corner too: X0 = C - A/2 - B/2, Y0 = F - D/2 - E/2.
    { "rotated",
      "3\n4\n4\n-3\n100\n200\n",
      TWorldFileProblem::None,
      0,
      { 96.5, 3, 4, 199.5, 4, -3 } },
    { "five lines", "2\n0\n0\n-2\n1001\n", TWorldFileProblem::TooFewLines },
    { "empty", "", TWorldFileProblem::TooFewLines },
    { "a word", "2\n0\nx\n-2\n1\n1\n", TWorldFileProblem::NotANumber, 3 },
    { "the decimal comma is no world file's", "2,5\n0\n0\n-2\n1\n1\n",
      TWorldFileProblem::NotANumber, 1 },
    { "two numbers on a line", "2 0\n0\n0\n-2\n1\n1\n", TWorldFileProblem::NotANumber, 1 },
    { "a seventh line", "2\n0\n0\n-2\n1\n1\n7\n", TWorldFileProblem::NotANumber, 7 },
    { "beyond the range of doubles", "2\n0\n0\n-2\n1e309\n1\n", TWorldFileProblem::NotFinite, 5 },
    { "infinite", "2\n0\n0\n-2\ninf\n1\n", TWorldFileProblem::NotFinite, 5 },
    { "not a number", "2\n0\n0\n-2\nnan\n1\n", TWorldFileProblem::NotFinite, 5 },
    { "pixels of no width", "0\n0\n0\n-2\n1\n1\n", TWorldFileProblem::NoArea },
    // Found by fuzzing: each number finite, the area of a pixel not.
    { "terms beyond the range together", "2\n0\n-2\n1e308\n309\n1\n",
      TWorldFileProblem::OutOfRange },
    { "rotation that folds the pixels flat", "1\n1\n1\n1\n0\n0\n", TWorldFileProblem::NoArea },
    { "too long", std::string(MaxWorldFileBytes + 1, '\n'), TWorldFileProblem::TooLong },
    { "as long as may be",
      "2\n0\n0\n-2\n1001\n6999" + std::string(MaxWorldFileBytes - 21, ' '),
      TWorldFileProblem::None,
      0,
      { 1000, 2, 0, 7000, 0, -2 } },
};

INSTANTIATE_TEST_SUITE_P(Rows, WorldFileTest, ::testing::ValuesIn(WorldRows), [](const auto &Info) {
    std::string Name = Info.param.Name;
    // GoogleTest takes only letters, digits and underscores in a test name, so "five lines"
    // becomes five_lines. Names must also stay unique after this: two rows that differ only in
    // punctuation would clash. The cast matters because isalnum is undefined for a negative char.
    for (char &C : Name)
        if (!std::isalnum(static_cast<unsigned char>(C)))
            C = '_';
    return Name;
});

// Both ways in must end at the same transform. With pixels of 2 by -2 the centre (1001, 6999)
// moves by half a pixel to the corner (1000, 7000).
TEST(WorldFile, GdalOrderIsCorner)
{
    // GDAL gives the corner; the same map from a world file's centre.
    EXPECT_EQ(GeoTransformFromGdal({ 1000, 2, 0, 7000, 0, -2 }),
              GeoTransformFromWorldFile(2, 0, 0, -2, 1001, 6999));
    const TGeoTransform T{ 1000, 2, 0, 7000, 0, -2 };
    // The middle of the first pixel gives back the centre that the world file states, which undoes
    // the half-pixel shift.
    EXPECT_EQ(T.MapAt({ 0.5, 0.5 }), (TMapPoint{ 1001, 6999 }));
    // Column comes first, then row: 1000 + 2 * 10 = 1020 and 7000 - 2 * 20 = 6960.
    EXPECT_EQ(T.MapAt({ 10, 20 }), (TMapPoint{ 1020, 6960 }));
}

// The order of the names is part of what is tested, from the particular to the general: first and
// last letter of the extension with a w, the whole extension with a w, then wld.
TEST(WorldFile, NamesBesideTheImage)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(WorldFileNamesFor("/maps/a.png"),
              (V{ "/maps/a.pgw", "/maps/a.pngw", "/maps/a.wld" }));
    EXPECT_EQ(WorldFileNamesFor("/maps/a.jpeg"),
              (V{ "/maps/a.jgw", "/maps/a.jpegw", "/maps/a.wld" }));
    // An extension in capitals gives each name in small letters and then in capitals, since the
    // two are different files on a case-sensitive file system. The base name keeps its case.
    EXPECT_EQ(WorldFileNamesFor("b.TIF"),
              (V{ "b.tfw", "b.TFW", "b.tifw", "b.TIFW", "b.wld", "b.WLD" }));
    // A dot in a folder's name is no extension.
    EXPECT_EQ(WorldFileNamesFor("/maps.v2/scan"), (V{ "/maps.v2/scan.wld" }));
}

// The steps build on one another in one folder: first no world file, then map.wld alone, then
// map.tfw beside it, then map.tfw overwritten. Moving a step changes what the later ones find.
TEST(WorldFile, FoundBesideTheImage)
{
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const std::filesystem::path Dir = std::filesystem::temp_directory_path()
            / ("mapcore_world_" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dir);
    const std::string Image = (Dir / "map.tif").string();
    // The image itself is never written: the search goes by its name alone, and an empty result
    // means that no world file lies beside it.
    EXPECT_FALSE(FindWorldFile(Image));

    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the next line looks for it. A named stream could still hold the text in its
    // buffer.
    std::ofstream((Dir / "map.wld").string()) << "1\n0\n0\n-1\n0.5\n-0.5\n";
    std::optional<TWorldFileFound> Found = FindWorldFile(Image);
    ASSERT_TRUE(Found);
    EXPECT_EQ(Found->Path, (Dir / "map.wld").string());
    // The centre (0.5, -0.5) of a pixel of 1 by -1 puts the corner at the origin: 0.5 - 1/2 = 0
    // and -0.5 + 1/2 = 0.
    EXPECT_EQ(Found->Reading.Transform, (TGeoTransform{ 0, 1, 0, 0, 0, -1 }));

    // The particular name goes first; its problem is said, not passed over.
    std::ofstream((Dir / "map.tfw").string()) << "garbage\n";
    Found = FindWorldFile(Image);
    ASSERT_TRUE(Found);
    EXPECT_EQ(Found->Path, (Dir / "map.tfw").string());
    EXPECT_EQ(Found->Reading.Problem, TWorldFileProblem::NotANumber);

    // A file of megabytes is read no further than its limit.
    std::ofstream((Dir / "map.tfw").string()) << std::string(3 << 20, '1');
    // The file is a single line of 3 << 20 = 3145728 digits. By its content it would have too few
    // lines, so TooLong shows that the length is judged first.
    EXPECT_EQ(FindWorldFile(Image)->Reading.Problem, TWorldFileProblem::TooLong);
    std::filesystem::remove_all(Dir);
}

// ---- Image headers ----

using TBytes = std::vector<unsigned char>;

// Appends the low N bytes of V and drops the higher ones. 800 is 0x0320: in two bytes that is 03
// 20 big endian and 20 03 little endian. N of zero appends nothing, which Tiff relies on for its
// padding; N above 8 would shift by more than V has bits.
void Put(TBytes &Out, std::uint64_t V, int N, bool BigEndian)
{
    for (int I = 0; I < N; ++I)
        Out.push_back(static_cast<unsigned char>(V >> (8 * (BigEndian ? N - 1 - I : I))));
}

// A plain literal passed here ends at its first zero byte. Callers whose bytes include zeros
// therefore pass a string_view with its length.
void Put(TBytes &Out, std::string_view S)
{
    Out.insert(Out.end(), S.begin(), S.end());
}

// A PNG's chunks up to its first IDAT; the CRCs are not checked by the reader, so zeros.
TBytes Png(std::uint32_t W, std::uint32_t H, std::optional<std::array<std::uint32_t, 3>> Phys,
           bool PhysAfterIdat = false)
{
    TBytes B;
    Put(B, std::string_view("\x89PNG\r\n\x1A\n", 8));
    const auto Chunk = [&B](std::string_view Type, const TBytes &Data) {
        // The length counts the data alone, without the type or the CRC, so a chunk takes 12 bytes
        // more than its data.
        Put(B, Data.size(), 4, true);
        Put(B, Type);
        B.insert(B.end(), Data.begin(), Data.end());
        Put(B, 0, 4, true);
    };
    TBytes Ihdr;
    Put(Ihdr, W, 4, true);
    Put(Ihdr, H, 4, true);
    // Bit depth 8, colour type 2 (RGB), then compression, filter and interlace, all zero. Without
    // the length of 5 the literal would end after two bytes and leave the IHDR short of its 13.
    Put(Ihdr, std::string_view("\x08\x02\0\0\0", 5));
    Chunk("IHDR", Ihdr);
    // A chunk of no interest between IHDR and pHYs, so that the reader has to step over it by its
    // length.
    Chunk("tEXt", TBytes(40, 'a'));
    TBytes P;
    // Pixels per unit across and down, then the unit: 1 is the metre, 0 means that only the ratio
    // of the two is known.
    if (Phys) {
        Put(P, (*Phys)[0], 4, true);
        Put(P, (*Phys)[1], 4, true);
        P.push_back(static_cast<unsigned char>((*Phys)[2]));
    }
    // PNG wants pHYs ahead of the first IDAT. The late variant is there to be ignored: its row
    // expects no resolution.
    if (Phys && !PhysAfterIdat)
        Chunk("pHYs", P);
    // Ten zeros are no valid compressed data, yet the rows expect no problem: the header is read
    // without decoding pixels.
    Chunk("IDAT", TBytes(10, 0));
    if (Phys && PhysAfterIdat)
        Chunk("pHYs", P);
    Chunk("IEND", {});
    return B;
}

struct TTiffTag
{
    // Types used here are 3 SHORT, 4 LONG, 5 RATIONAL and 16 LONG8. LONG8 belongs in BigTIFF only:
    // in a classic file its eight bytes would overrun the four-byte value field and shift the
    // entries after it. Tags are written in the order given, and TIFF wants them ascending.
    std::uint16_t Tag, Type;
    std::uint64_t Value; // SHORT, LONG, LONG8 inline; RATIONAL: numerator << 32 | denominator
};

// A TIFF with one directory of Tags, classic or BigTIFF, little or big endian; the
// rationals after the directory.
TBytes Tiff(const std::vector<TTiffTag> &Tags, bool Big, bool BigTiff = false)
{
    TBytes B;
    Put(B, Big ? "MM" : "II");
    // An entry is tag, type, count and value: 2 + 2 + 4 + 4 = 12 bytes, or 2 + 2 + 8 + 8 = 20 in
    // BigTIFF. Head is the header's length and so also the offset of the directory that follows
    // it.
    const std::uint64_t Entry = BigTiff ? 20 : 12, Head = BigTiff ? 16 : 8;
    if (BigTiff) {
        Put(B, 43, 2, Big);
        // BigTIFF states the size of its offsets, 8 bytes, followed by a zero field, before the
        // offset of the directory.
        Put(B, 8, 2, Big);
        Put(B, 0, 2, Big);
        Put(B, Head, 8, Big);
    } else {
        Put(B, 42, 2, Big);
        Put(B, Head, 4, Big);
    }
    const std::uint64_t CountSize = BigTiff ? 8 : 2, NextSize = BigTiff ? 8 : 4;
    // Where the rationals will start, needed before the entries that point there are written. A
    // classic file with three tags gives 8 + 2 + 36 + 4 = 50, which is where the row "tiff
    // rational beyond the end" cuts the file.
    std::uint64_t Extra = Head + CountSize + Tags.size() * Entry + NextSize;
    Put(B, Tags.size(), int(CountSize), Big);
    TBytes Rationals;
    for (const TTiffTag &T : Tags) {
        Put(B, T.Tag, 2, Big);
        Put(B, T.Type, 2, Big);
        Put(B, 1, BigTiff ? 8 : 4, Big);
        const int ValueSize = BigTiff ? 8 : 4;
        // A rational takes eight bytes. They fit in the value field of BigTIFF; a classic entry
        // has room for four and holds an offset instead.
        if (T.Type == 5) {
            if (BigTiff) {
                Put(B, T.Value >> 32, 4, Big);
                Put(B, T.Value & 0xFFFFFFFF, 4, Big);
            } else {
                // Taken before this rational is appended, so the size is its own position. With
                // four tags Extra is 62: the first rational lies at 62, the next at 70.
                Put(B, Extra + Rationals.size(), 4, Big);
                Put(Rationals, T.Value >> 32, 4, Big);
                Put(Rationals, T.Value & 0xFFFFFFFF, 4, Big);
            }
        } else {
            const int Size = T.Type == 3 ? 2 : T.Type == 4 ? 4 : 8;
            Put(B, T.Value, Size, Big);
            // A short value sits at the start of its field in either byte order, with the padding
            // after it: 800 as a big-endian SHORT is 03 20 00 00.
            Put(B, 0, ValueSize - Size, Big);
        }
    }
    // An offset of zero says that no further directory follows.
    Put(B, 0, int(NextSize), Big);
    // Nothing may come between the directory and these bytes, or the offsets counted from Extra
    // would point to the wrong place.
    B.insert(B.end(), Rationals.begin(), Rationals.end());
    return B;
}

std::uint64_t Ratio(std::uint32_t N, std::uint32_t D)
{
    // Widened before the shift, because shifting a 32-bit value by 32 is undefined. Tiff takes the
    // halves apart again. A denominator of 0 passes through unchanged, as the row "tiff resolution
    // over zero" needs.
    return std::uint64_t(N) << 32 | D;
}

// A JPEG's segments up to its scan.
TBytes Jpeg(std::uint16_t W, std::uint16_t H, std::optional<std::array<int, 3>> Jfif,
            const TBytes &Exif = {})
{
    TBytes B{ 0xFF, 0xD8 };
    const auto Segment = [&B](unsigned char Code, const TBytes &Data) {
        B.push_back(0xFF);
        B.push_back(Code);
        // A JPEG length counts its own two bytes but not the marker: 14 bytes of JFIF data are
        // stored as 16. The least possible is therefore 2, and the row with a length of 1 is
        // corrupt.
        Put(B, Data.size() + 2, 2, true);
        B.insert(B.end(), Data.begin(), Data.end());
    };
    if (Jfif) {
        TBytes App;
        Put(App, std::string_view("JFIF\0\1\2", 7));
        // The unit of the two densities: 0 for an aspect ratio only, 1 for dots per inch, 2 for
        // dots per centimetre. 100 per centimetre is 254 dpi.
        App.push_back(static_cast<unsigned char>((*Jfif)[0]));
        Put(App, (*Jfif)[1], 2, true);
        Put(App, (*Jfif)[2], 2, true);
        Put(App, 0, 2, true);
        Segment(0xE0, App);
    }
    if (!Exif.empty()) {
        TBytes App;
        Put(App, std::string_view("Exif\0\0", 6));
        // The Exif body is a whole TIFF whose offsets count from its own first byte, after the six
        // bytes of the name, so the output of Tiff goes in unchanged.
        App.insert(App.end(), Exif.begin(), Exif.end());
        Segment(0xE1, App);
    }
    // A quantisation table to be stepped over on the way to the frame. It fills bytes 2 to 70, so
    // the row cut at 30 bytes ends inside it.
    Segment(0xDB, TBytes(65, 1));
    TBytes Frame{ 8 };
    // The frame stores height before width, the reverse of the parameters.
    Put(Frame, H, 2, true);
    Put(Frame, W, 2, true);
    Put(Frame, std::string_view("\3\1\x22\0\2\x11\1\3\x11\1", 10));
    B.push_back(0xFF); // a fill byte before a marker
    Segment(0xC0, Frame);
    Segment(0xDA, TBytes(12, 0));
    Put(B, std::string_view("\x12\x34\xFF\xD9", 4));
    return B;
}

struct TImageRow
{
    const char *Name;
    TBytes Bytes;
    TImageFormat Format;
    TImageProblem Problem;
    // Zero also stands for a size that is not reported: a PNG of width 0 and height 600 is corrupt
    // and expects 0 for both. An image that is too large still reports its size.
    std::uint64_t Width = 0, Height = 0;
    // Empty when the file gives no absolute resolution; no usual value such as 96 dpi may take its
    // place.
    std::optional<TResolution> Resolution = {};
};

std::ostream &operator<<(std::ostream &Out, const TImageRow &Row)
{
    return Out << Row.Name;
}

class ImageInfoTest : public ::testing::TestWithParam<TImageRow>
{
};

TEST_P(ImageInfoTest, Reads)
{
    const TImageRow &Row = GetParam();
    const TImageInfo Info = ReadImageInfo(TMemorySource(Row.Bytes));
    EXPECT_EQ(Info.Format, Row.Format);
    EXPECT_EQ(Info.Problem, Row.Problem);
    EXPECT_EQ(Info.Width, Row.Width);
    EXPECT_EQ(Info.Height, Row.Height);
    // Stops the test here on a mismatch, because the lines below dereference both sides.
    ASSERT_EQ(Info.Resolution.has_value(), Row.Resolution.has_value());
    if (Info.Resolution) {
        // The conversions are not exact in binary, for instance 118 per centimetre * 2.54 = 299.72
        // dpi, hence the tolerance.
        EXPECT_NEAR(Info.Resolution->X, Row.Resolution->X, 1e-9);
        EXPECT_NEAR(Info.Resolution->Y, Row.Resolution->Y, 1e-9);
    }
}

// Size must not exceed the length of B, as resize would then append zeros. In the PNG rows, 20
// bytes end between width and height (8 + 4 + 4 + 4), and 40 end one byte short of the header of
// the chunk that starts at 33.
TBytes Cut(TBytes B, std::size_t Size)
{
    B.resize(Size);
    return B;
}

// Tag 256 is the width and 257 the height, one a SHORT and the other a LONG, so that rows using
// both cover the two sizes of integer.
constexpr TTiffTag W800{ 256, 3, 800 }, H600{ 257, 4, 600 };

TBytes ExifAt(std::uint32_t Dpi)
{
    // Tag 296 with value 2 makes the unit the inch. There is no width or height here: inside Exif
    // their absence is no fault, while a TIFF file without a height is corrupt.
    return Tiff({ { 282, 5, Ratio(Dpi, 1) }, { 283, 5, Ratio(Dpi, 1) }, { 296, 3, 2 } }, true);
}

const TImageRow ImageRows[] = {
    // 300 dpi is 11811 pixels per metre, as PNG writers round it: 299.9994 dpi.
    { "png at 300 dpi", Png(800, 600, std::array<std::uint32_t, 3>{ 11811, 11811, 1 }),
      TImageFormat::Png, TImageProblem::None, 800, 600,
      TResolution{ 11811 * 0.0254, 11811 * 0.0254 } },
    { "png stretched", Png(800, 600, std::array<std::uint32_t, 3>{ 11811, 5906, 1 }),
      TImageFormat::Png, TImageProblem::None, 800, 600,
      TResolution{ 11811 * 0.0254, 5906 * 0.0254 } },
    { "png without pHYs", Png(800, 600, std::nullopt), TImageFormat::Png, TImageProblem::None, 800,
      600 },
    { "png pHYs of an aspect ratio only", Png(800, 600, std::array<std::uint32_t, 3>{ 1, 1, 0 }),
      TImageFormat::Png, TImageProblem::None, 800, 600 },
    { "png pHYs of zero", Png(800, 600, std::array<std::uint32_t, 3>{ 0, 11811, 1 }),
      TImageFormat::Png, TImageProblem::None, 800, 600 },
    { "png pHYs after the pixels is none",
      Png(800, 600, std::array<std::uint32_t, 3>{ 11811, 11811, 1 }, true), TImageFormat::Png,
      TImageProblem::None, 800, 600 },
    { "png cut in its IHDR", Cut(Png(800, 600, std::nullopt), 20), TImageFormat::Png,
      TImageProblem::Truncated },
    { "png cut before IDAT", Cut(Png(800, 600, std::nullopt), 40), TImageFormat::Png,
      TImageProblem::Truncated },
    { "png of 100000 x 100000", Png(100000, 100000, std::nullopt), TImageFormat::Png,
      TImageProblem::TooLarge, 100000, 100000 },
    { "png of no width", Png(0, 600, std::nullopt), TImageFormat::Png, TImageProblem::Corrupt },

    { "tiff little endian at 300 dpi",
      Tiff({ W800, H600, { 282, 5, Ratio(300, 1) }, { 283, 5, Ratio(600, 2) } }, false),
      TImageFormat::Tiff, TImageProblem::None, 800, 600, TResolution{ 300, 300 } },
    { "tiff big endian in centimetres",
      Tiff({ W800, H600, { 282, 5, Ratio(118, 1) }, { 283, 5, Ratio(118, 1) }, { 296, 3, 3 } },
           true),
      TImageFormat::Tiff, TImageProblem::None, 800, 600, TResolution{ 299.72, 299.72 } },
    // Qt would say 96 dpi of this one.
    { "tiff without resolution tags", Tiff({ W800, H600 }, false), TImageFormat::Tiff,
      TImageProblem::None, 800, 600 },
    { "tiff resolution without an absolute unit",
      Tiff({ W800, H600, { 282, 5, Ratio(72, 1) }, { 296, 3, 1 } }, false), TImageFormat::Tiff,
      TImageProblem::None, 800, 600 },
    { "tiff resolution over zero", Tiff({ W800, H600, { 282, 5, Ratio(300, 0) } }, false),
      TImageFormat::Tiff, TImageProblem::None, 800, 600 },
    { "bigtiff of 100000 x 100000",
      Tiff({ { 256, 16, 100000 }, { 257, 16, 100000 }, { 282, 5, Ratio(600, 1) } }, false, true),
      TImageFormat::Tiff, TImageProblem::TooLarge, 100000, 100000, TResolution{ 600, 600 } },
    { "bigtiff at 600 dpi",
      Tiff({ { 256, 4, 14000 }, { 257, 4, 19900 }, { 282, 5, Ratio(600, 1) } }, true, true),
      TImageFormat::Tiff, TImageProblem::None, 14000, 19900, TResolution{ 600, 600 } },
    { "tiff of 100000 x 100000", Tiff({ { 256, 4, 100000 }, { 257, 4, 100000 } }, false),
      TImageFormat::Tiff, TImageProblem::TooLarge, 100000, 100000 },
    { "tiff without a height", Tiff({ W800 }, false), TImageFormat::Tiff, TImageProblem::Corrupt },
    { "tiff directory beyond the end",
      { 'I', 'I', 42, 0, 0xFF, 0xFF, 0, 0 },
      TImageFormat::Tiff,
      TImageProblem::Corrupt },
    { "tiff of more entries than bytes",
      { 'I', 'I', 42, 0, 8, 0, 0, 0, 0xFF, 0xFF, 1, 2 },
      TImageFormat::Tiff,
      TImageProblem::Corrupt },
    { "tiff rational beyond the end",
      Cut(Tiff({ W800, H600, { 282, 5, Ratio(300, 1) } }, false), 8 + 2 + 3 * 12 + 4),
      TImageFormat::Tiff, TImageProblem::Truncated },
    { "tiff of its header only",
      { 'M', 'M', 0, 42 },
      TImageFormat::Tiff,
      TImageProblem::Truncated },

    { "jpeg at 300 dpi", Jpeg(800, 600, std::array<int, 3>{ 1, 300, 300 }), TImageFormat::Jpeg,
      TImageProblem::None, 800, 600, TResolution{ 300, 300 } },
    { "jpeg in dots per centimetre", Jpeg(800, 600, std::array<int, 3>{ 2, 100, 100 }),
      TImageFormat::Jpeg, TImageProblem::None, 800, 600, TResolution{ 254, 254 } },
    { "jpeg aspect ratio only", Jpeg(800, 600, std::array<int, 3>{ 0, 1, 1 }), TImageFormat::Jpeg,
      TImageProblem::None, 800, 600 },
    { "jpeg Exif resolution", Jpeg(800, 600, std::nullopt, ExifAt(400)), TImageFormat::Jpeg,
      TImageProblem::None, 800, 600, TResolution{ 400, 400 } },
    { "jpeg JFIF before Exif", Jpeg(800, 600, std::array<int, 3>{ 1, 300, 300 }, ExifAt(72)),
      TImageFormat::Jpeg, TImageProblem::None, 800, 600, TResolution{ 300, 300 } },
    { "jpeg Exif without units falls back",
      Jpeg(800, 600, std::array<int, 3>{ 0, 1, 1 }, ExifAt(72)), TImageFormat::Jpeg,
      TImageProblem::None, 800, 600, TResolution{ 72, 72 } },
    { "jpeg Exif broken, frame still read",
      Jpeg(800, 600, std::nullopt, { 'I', 'I', 42, 0, 99, 0, 0, 0 }), TImageFormat::Jpeg,
      TImageProblem::None, 800, 600 },
    { "jpeg without a resolution", Jpeg(800, 600, std::nullopt), TImageFormat::Jpeg,
      TImageProblem::None, 800, 600 },
    { "jpeg cut before its frame", Cut(Jpeg(800, 600, std::nullopt), 30), TImageFormat::Jpeg,
      TImageProblem::Truncated },
    { "jpeg segment of length 1",
      { 0xFF, 0xD8, 0xFF, 0xE0, 0, 1, 0, 0 },
      TImageFormat::Jpeg,
      TImageProblem::Corrupt },

    { "pdf", { '%', 'P', 'D', 'F', '-', '1', '.', '7' }, TImageFormat::Pdf, TImageProblem::None },
    { "text", { 'h', 'e', 'l', 'l', 'o' }, TImageFormat::Unknown, TImageProblem::NotRecognised },
    { "nothing", {}, TImageFormat::Unknown, TImageProblem::NotRecognised },
};

// Named by the same rule as the world file rows. The prefix Rows can be used twice because the
// fixtures differ.
INSTANTIATE_TEST_SUITE_P(Rows, ImageInfoTest, ::testing::ValuesIn(ImageRows), [](const auto &Info) {
    std::string Name = Info.param.Name;
    for (char &C : Name)
        if (!std::isalnum(static_cast<unsigned char>(C)))
            C = '_';
    return Name;
});

TEST(ImageLimit, BothSidesOfTheLimit)
{
    // 14000 * 19900 = 278600000 pixels, about a quarter of the limit.
    EXPECT_TRUE(WithinImageLimit(14000, 19900)); // A1 at 600 dpi
    EXPECT_TRUE(WithinImageLimit(1 << 15, 1 << 15)); // exactly 2^30
    // One column more makes 2^30 + 2^15 pixels, just past the limit, which is itself still
    // allowed.
    EXPECT_FALSE(WithinImageLimit((1 << 15) + 1, 1 << 15));
    EXPECT_FALSE(WithinImageLimit(100000, 100000));
    EXPECT_FALSE(WithinImageLimit(0, 5));
    // A product that would wrap around 2^64 is not taken for a small one.
    EXPECT_FALSE(WithinImageLimit(std::uint64_t(1) << 33, std::uint64_t(1) << 31));
}

TEST(ImageInfo, ReadFromAFile)
{
    const std::string Path = (std::filesystem::temp_directory_path()
                              / ("mapcore_image_" + std::to_string(::getpid()) + ".png"))
                                     .string();
    const TBytes Bytes = Png(640, 480, std::array<std::uint32_t, 3>{ 11811, 11811, 1 });
    // Binary mode keeps the line-end bytes in the PNG signature as they are. The unnamed stream
    // closes the file at the end of the statement, before it is read.
    std::ofstream(Path, std::ios::binary)
            .write(reinterpret_cast<const char *>(Bytes.data()), std::streamsize(Bytes.size()));
    const TImageInfo Info = ReadImageInfoAt(Path);
    EXPECT_EQ(Info.Problem, TImageProblem::None);
    EXPECT_EQ(Info.Width, 640u);
    ASSERT_TRUE(Info.Resolution);
    // 11811 pixels per metre is 299.9994 dpi, 0.0006 short of 300, hence the wider tolerance.
    EXPECT_NEAR(Info.Resolution->X, 300, 0.001);
    std::filesystem::remove(Path);
    // A file that is gone must be told apart from one that opens but holds no known format, which
    // is NotRecognised.
    EXPECT_EQ(ReadImageInfoAt(Path).Problem, TImageProblem::NotOpened);
}

} // namespace
