// Writes a synthetic scan for map_bench: make_scan PATH WIDTH HEIGHT OVERVIEWS(0|1).
#include <cpl_string.h>
#include <gdal_priv.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A scan of a printed map: paper, a grid of thin lines every 4 mm, darker bands of "text" and
// contour-like stripes, so that tiles compress as a real scan does, not to nothing.
bool MakeScan(const std::string &Path, int Width, int Height, bool Overviews)
{
    GDALAllRegister();
    GDALDriver *Driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    char **Options = nullptr;
    Options = CSLSetNameValue(Options, "TILED", "YES");
    Options = CSLSetNameValue(Options, "BLOCKXSIZE", "256");
    Options = CSLSetNameValue(Options, "BLOCKYSIZE", "256");
    Options = CSLSetNameValue(Options, "COMPRESS", "DEFLATE");
    // Each sample is stored as its difference from the pixel to the left, so plain paper turns
    // into runs of zeros that DEFLATE packs well.
    Options = CSLSetNameValue(Options, "PREDICTOR", "2");
    Options = CSLSetNameValue(Options, "INTERLEAVE", "PIXEL");
    Options = CSLSetNameValue(Options, "BIGTIFF", "IF_SAFER");
    GDALDataset *Set = Driver->Create(Path.c_str(), Width, Height, 3, GDT_Byte, Options);
    // Freed before the null check, so that the list is released whether or not Create succeeded.
    CSLDestroy(Options);
    if (!Set)
        return false;
    Set->SetMetadataItem("TIFFTAG_XRESOLUTION", "600");
    Set->SetMetadataItem("TIFFTAG_YRESOLUTION", "600");
    Set->SetMetadataItem("TIFFTAG_RESOLUTIONUNIT", "2");
    // As high as a tile: each write fills whole rows of tiles, and none has to be read back and
    // compressed again.
    const int Rows = 256;
    std::vector<unsigned char> Strip(std::size_t(Width) * Rows * 3);
    bool Ok = true;
    for (int Y0 = 0; Y0 < Height && Ok; Y0 += Rows) {
        // The last strip is usually shorter: 19866 rows make 77 full strips and one of 154.
        const int H = std::min(Rows, Height - Y0);
        for (int Y = 0; Y < H; ++Y) {
            unsigned char *P = Strip.data() + std::size_t(Y) * Width * 3;
            const int Row = Y0 + Y;
            for (int X = 0; X < Width; ++X, P += 3) {
                const bool Grid = Row % 94 < 2 || X % 94 < 2;
                // The product term bends the stripes; at 14031 x 19866 it peaks near 279 million,
                // within an int.
                const bool Contour = ((X + 3 * Row) / 7 + (X * Row / 4096)) % 53 == 0;
                const bool Text = (Row / 40) % 9 == 0 && (X / 6 + Row / 5) % 7 < 3;
                unsigned char R = 244, G = 240, B = 228;
                // Where patterns overlap, contour wins over text and text over grid.
                if (Contour) {
                    R = 170, G = 110, B = 60;
                } else if (Text) {
                    R = G = B = 40;
                } else if (Grid) {
                    R = 90, G = 120, B = 200;
                }
                P[0] = R, P[1] = G, P[2] = B;
            }
        }
        int Bands[] = { 1, 2, 3 };
        // The strip holds RGB triples: 3 bytes to the next pixel, Width * 3 to the next row, 1 to
        // the next band. A failed write ends the outer loop through Ok.
        Ok = Set->RasterIO(GF_Write, 0, Y0, Width, H, Strip.data(), Width, H, GDT_Byte, 3, Bands, 3,
                           std::int64_t(Width) * 3, 1, nullptr)
                == CE_None;
    }
    // Built only after the last strip, since the averages are taken from the full-size pixels.
    if (Ok && Overviews) {
        int Levels[] = { 2, 4, 8, 16, 32 };
        CPLSetConfigOption("COMPRESS_OVERVIEW", "DEFLATE");
        Ok = Set->BuildOverviews("AVERAGE", 5, Levels, 0, nullptr, nullptr, nullptr) == CE_None;
    }
    GDALClose(Set);
    return Ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5)
        return 2;
    // map_bench takes any exit code but 0 as a failed write.
    return MakeScan(argv[1], std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]) != 0) ? 0
                                                                                              : 1;
}
