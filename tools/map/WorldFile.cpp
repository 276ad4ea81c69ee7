/*
 * Finds the world file beside an image and turns its text into an affine transform from pixels to
 * map coordinates. FindWorldFile tries the names of WorldFileNamesFor in order and hands a bounded
 * read of the first regular file to ReadWorldFile, which gathers six numbers for
 * GeoTransformFromWorldFile. Failures come back as a problem in the reading, and Transform is set
 * only once the checks have passed. No state is kept between calls.
 */
#include "tools/map/WorldFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

TMapPoint TGeoTransform::MapAt(TMapPoint Pixel) const
{
    return { X0 + Pixel.X * A + Pixel.Y * B, Y0 + Pixel.X * D + Pixel.Y * E };
}

TGeoTransform GeoTransformFromGdal(const std::array<double, 6> &Terms)
{
    return { Terms[0], Terms[1], Terms[2], Terms[3], Terms[4], Terms[5] };
}

// The parameters stand in the file's line order, D before B, unlike the struct's. A mix-up of the
// two would not show on a north-up map, where both are 0.
TGeoTransform GeoTransformFromWorldFile(double A, double D, double B, double E, double C, double F)
{
    return { C - A / 2 - B / 2, A, B, F - D / 2 - E / 2, D, E };
}

namespace {

bool Blank(char C)
{
    // The line feed is left out because the reader splits on it; the carriage return is in, which
    // is what makes CR LF files work.
    return C == ' ' || C == '\t' || C == '\r' || C == '\f' || C == '\v';
}

std::string_view Trimmed(std::string_view Line)
{
    while (!Line.empty() && Blank(Line.front()))
        Line.remove_prefix(1);
    while (!Line.empty() && Blank(Line.back()))
        Line.remove_suffix(1);
    return Line;
}

} // namespace

TWorldFileReading ReadWorldFile(std::string_view Text)
{
    TWorldFileReading Reading;
    if (Text.size() > MaxWorldFileBytes) {
        Reading.Problem = TWorldFileProblem::TooLong;
        return Reading;
    }
    if (Text.starts_with("\xEF\xBB\xBF"))
        Text.remove_prefix(3);
    double Terms[6] = {};
    std::size_t Count = 0, LineNumber = 0;
    while (!Text.empty()) {
        const std::size_t End = Text.find('\n');
        const std::string_view Line = Trimmed(Text.substr(0, End));
        // A last line without a line feed gives npos: the whole rest is taken, and the loop ends.
        Text.remove_prefix(End == std::string_view::npos ? Text.size() : End + 1);
        // Blank lines count too, so that Line matches what an editor shows.
        ++LineNumber;
        if (Line.empty())
            continue;
        // Tested after the blank check, so trailing blank lines pass; it also keeps Count inside
        // Terms.
        if (Count == 6) {
            Reading.Problem = TWorldFileProblem::NotANumber;
            Reading.Line = LineNumber;
            return Reading;
        }
        // from_chars reads as the C locale writes, never the user's separator; a leading "+"
        // (some writers put one) it does not take.
        std::string_view Number = Line;
        if (Number.starts_with('+'))
            Number.remove_prefix(1);
        double Value = 0;
        const auto [Stop, Error] =
                std::from_chars(Number.data(), Number.data() + Number.size(), Value);
        // from_chars accepts "inf" and "nan" without an error, hence the isfinite test; "1e999"
        // comes back as out of range.
        if (Error == std::errc::result_out_of_range
            || (Error == std::errc() && !std::isfinite(Value))) {
            Reading.Problem = TWorldFileProblem::NotFinite;
            Reading.Line = LineNumber;
            return Reading;
        }
        // The whole line must be used up: "2,5" and "2 3" both stop after the 2 and are refused.
        if (Error != std::errc() || Stop != Number.data() + Number.size()) {
            Reading.Problem = TWorldFileProblem::NotANumber;
            Reading.Line = LineNumber;
            return Reading;
        }
        Terms[Count++] = Value;
    }
    if (Count < 6) {
        Reading.Problem = TWorldFileProblem::TooFewLines;
        return Reading;
    }
    const TGeoTransform Transform =
            GeoTransformFromWorldFile(Terms[0], Terms[1], Terms[2], Terms[3], Terms[4], Terms[5]);
    // The determinant, whose sign does not matter: A=2, E=-2 without rotation gives -4.
    const double Area = Transform.A * Transform.E - Transform.B * Transform.D;
    if (!(Area != 0) || !std::isfinite(Area) || !std::isfinite(Transform.X0)
        || !std::isfinite(Transform.Y0)) {
        Reading.Problem = std::isfinite(Area) && Area == 0 ? TWorldFileProblem::NoArea
                                                           : TWorldFileProblem::OutOfRange;
        return Reading;
    }
    Reading.Transform = Transform;
    return Reading;
}

std::vector<std::string> WorldFileNamesFor(const std::string &ImagePath)
{
    const std::size_t Dot = ImagePath.rfind('.');
    const std::size_t Slash = ImagePath.rfind('/');
    // A dot in a folder's name, as in "/maps.v2/a", is no extension. Refusing a trailing dot also
    // keeps Extension from being empty, which front() and back() below need.
    if (Dot == std::string::npos || (Slash != std::string::npos && Dot < Slash)
        || Dot + 1 == ImagePath.size())
        return { ImagePath + ".wld" };
    const std::string Stem = ImagePath.substr(0, Dot + 1);
    const std::string Extension = ImagePath.substr(Dot + 1);
    bool Upper = false;
    for (const char C : Extension)
        Upper = Upper || (C >= 'A' && C <= 'Z');
    std::string Short{ Extension.front(), Extension.back(), 'w' };
    std::string Long = Extension + 'w';
    std::string Wld = "wld";
    std::vector<std::string> Names;
    for (std::string *Name : { &Short, &Long, &Wld }) {
        std::string Lower = *Name;
        for (char &C : Lower)
            C = char(std::tolower(static_cast<unsigned char>(C)));
        Names.push_back(Stem + Lower);
        if (Upper) {
            std::string Up = *Name;
            for (char &C : Up)
                C = char(std::toupper(static_cast<unsigned char>(C)));
            Names.push_back(Stem + Up);
        }
    }
    // ".jpeg" and ".jpg" both give ".jgw": a name is tried once.
    std::vector<std::string> Unique;
    // A linear search keeps the order of preference, which sorting would lose.
    for (const std::string &Name : Names)
        if (std::find(Unique.begin(), Unique.end(), Name) == Unique.end())
            Unique.push_back(Name);
    return Unique;
}

std::optional<TWorldFileFound> FindWorldFile(const std::string &ImagePath)
{
    for (const std::string &Name : WorldFileNamesFor(ImagePath)) {
        std::error_code Error;
        // With the error code a failed query does not throw; the name is passed over, as a folder
        // is.
        if (!std::filesystem::is_regular_file(Name, Error))
            continue;
        TWorldFileFound Found{ Name, {} };
        std::ifstream File(Name, std::ios::binary);
        // One byte over the limit, so that a longer file is refused as TooLong, not cut and read
        // as if whole.
        std::string Text(MaxWorldFileBytes + 1, '\0');
        File.read(Text.data(), std::streamsize(Text.size()));
        // A short read is the normal case; without the resize the padding zeros would be read as
        // text. A file that cannot be opened leaves the text empty and gives TooFewLines.
        Text.resize(std::size_t(File.gcount()));
        Found.Reading = ReadWorldFile(Text);
        return Found;
    }
    return std::nullopt;
}
