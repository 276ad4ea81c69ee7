// The map printed at its scale, laid out: how many pages, what each carries, the labels, the
// resolution a raster is printed at and the limits said before anything is written; the
// settings the dialog and the command line share.
#include "tools/map/PrintLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A scan at 300 dpi of a map at 1:25 000: 2.1166... m per pixel.
constexpr double ScanMetres = 25.4 / 300 * 25;

TPrintRequest Scan(double Width, double Height, double Scale, const char *Paper = "A4",
                   bool Landscape = false)
{
    TPrintRequest Q;
    Q.Area = { 0, 0, Width, Height };
    Q.MetresPerPixelX = Q.MetresPerPixelY = ScanMetres;
    Q.Scale = Scale;
    Q.Paper = PrintPaperNamed(Paper);
    Q.Landscape = Landscape;
    return Q;
}

} // namespace

TEST(PrintLayout, PagesAcrossAndDown)
{
    // A4 upright: frame 190 x 253 mm; landscape 277 x 166; A3 upright 277 x 376.
    const struct
    {
        double Width, Height, Scale;
        const char *Paper;
        bool Landscape;
        int Columns, Rows;
    } Cases[] = {
        // 2000 x 1500 px = 169.3 x 127 mm at 1:25 000: one page.
        { 2000, 1500, 25000, "A4", false, 1, 1 },
        // At 1:10 000, 423.3 x 317.5 mm: (423.3 - 10) / 180 -> 3; (317.5 - 10) / 243 -> 2.
        { 2000, 1500, 10000, "A4", false, 3, 2 },
        { 2000, 1500, 10000, "A4", true, 2, 2 },
        { 2000, 1500, 10000, "A3", false, 2, 1 },
        { 2000, 1500, 10000, "Letter", false, 3, 2 },
        // Exactly one frame wide (190 mm = 2244.09 px at 1:25 000) is one page, not two.
        { 190 / (ScanMetres * 1000 / 25000), 100, 25000, "A4", false, 1, 1 },
    };
    for (const auto &Case : Cases) {
        const TPrintLayout L =
                LayOutPrint(Scan(Case.Width, Case.Height, Case.Scale, Case.Paper, Case.Landscape));
        ASSERT_EQ(L.Problem, TPrintProblem::None) << Case.Paper;
        EXPECT_EQ(L.Columns, Case.Columns) << Case.Paper << " 1:" << Case.Scale;
        EXPECT_EQ(L.Rows, Case.Rows) << Case.Paper << " 1:" << Case.Scale;
        EXPECT_EQ(int(L.Pages.size()), Case.Columns * Case.Rows);
    }
}

// Each page's part of the map: neighbours overlap by the overlap set, together they cover the
// part chosen and nothing beyond it, and each is drawn at the scale, never stretched.
TEST(PrintLayout, PartsOverlapAndCover)
{
    for (const double Overlap : { 0.0, 10.0, 25.0 }) {
        TPrintRequest Q = Scan(2000, 1500, 10000);
        Q.Area = { 100, 50, 1900, 1450 };
        Q.OverlapMm = Overlap;
        const TPrintLayout L = LayOutPrint(Q);
        ASSERT_EQ(L.Problem, TPrintProblem::None);
        const double Mm = ScanMetres * 1000 / 10000;
        EXPECT_DOUBLE_EQ(L.MmPerPixelX, Mm);
        EXPECT_DOUBLE_EQ(L.MmPerPixelY, Mm);
        for (const TPrintPage &P : L.Pages) {
            EXPECT_NEAR(P.Width, P.Map.Width() * Mm, 1e-9) << P.Label;
            EXPECT_NEAR(P.Height, P.Map.Height() * Mm, 1e-9) << P.Label;
            EXPECT_LE(P.Width, L.FrameWidth + 1e-9);
            EXPECT_LE(P.Height, L.FrameHeight + 1e-9);
            if (P.Column + 1 < L.Columns) {
                const TPrintPage &Right = L.Pages[std::size_t(P.Row * L.Columns + P.Column + 1)];
                EXPECT_NEAR((P.Map.X1 - Right.Map.X0) * Mm, Overlap, 1e-9) << P.Label;
            }
            if (P.Row + 1 < L.Rows) {
                const TPrintPage &Below = L.Pages[std::size_t((P.Row + 1) * L.Columns + P.Column)];
                EXPECT_NEAR((P.Map.Y1 - Below.Map.Y0) * Mm, Overlap, 1e-9) << P.Label;
            }
        }
        EXPECT_DOUBLE_EQ(L.Pages.front().Map.X0, 100);
        EXPECT_DOUBLE_EQ(L.Pages.front().Map.Y0, 50);
        EXPECT_NEAR(L.Pages.back().Map.X1, 1900, 1e-9);
        EXPECT_NEAR(L.Pages.back().Map.Y1, 1450, 1e-9);
    }
}

TEST(PrintLayout, Labels)
{
    const struct
    {
        int Row, Column;
        const char *Label;
    } Cases[] = { { 0, 0, "A1" },   { 0, 1, "A2" },   { 1, 0, "B1" },  { 25, 11, "Z12" },
                  { 26, 0, "AA1" }, { 27, 2, "AB3" }, { 99, 0, "CV1" } };
    for (const auto &Case : Cases)
        EXPECT_EQ(PageLabel(Case.Row, Case.Column), Case.Label);
    const TPrintLayout L = LayOutPrint(Scan(2000, 1500, 10000));
    ASSERT_EQ(L.Pages.size(), 6u);
    const char *Expected[] = { "A1", "A2", "A3", "B1", "B2", "B3" };
    for (std::size_t I = 0; I < 6; ++I)
        EXPECT_EQ(L.Pages[I].Label, Expected[I]);
}

// What a raster is printed at: 300 dpi, or the file's own on paper where finer (up to 600),
// by a whole number of print pixels per file pixel; blurred under 100 dpi, said and allowed.
TEST(PrintLayout, Resolution)
{
    const struct
    {
        double Scale;
        double FileDpi, Dpi;
        bool Blurred;
    } Cases[] = {
        { 25000, 300, 300, false }, // at its own scale: the file's 300
        { 25000 * 299.9994 / 300, 299.9994, 299.9994, false }, // PNG: 11811 px/m
        { 10000, 120, 360, false }, // enlarged 2.5 times: 3 print pixels to a file pixel
        { 50000, 600, 600, false }, // reduced: the file's finer 600
        { 100000, 1200, 600, false }, // finer than 600: every second
        { 200000, 2400, 600, false },
        { 2500, 30, 300, true }, // ten times enlarged: blurred
        { 6250, 75, 300, true },
    };
    for (const auto &Case : Cases) {
        TPrintRequest Q = Scan(200, 200, Case.Scale);
        const TPrintLayout L = LayOutPrint(Q);
        ASSERT_EQ(L.Problem, TPrintProblem::None) << Case.Scale;
        EXPECT_NEAR(L.FileDpi, Case.FileDpi, 1e-9) << Case.Scale;
        EXPECT_NEAR(L.Dpi, Case.Dpi, 1e-9) << Case.Scale;
        EXPECT_EQ(L.Blurred, Case.Blurred) << Case.Scale;
        EXPECT_EQ(L.Pages[0].PixelsX, std::lround(L.Pages[0].Width / 25.4 * L.Dpi));
    }
    // A vector page is not resampled: it is drawn as it is.
    TPrintRequest Vector = Scan(200, 200, 2500);
    Vector.Vector = true;
    const TPrintLayout L = LayOutPrint(Vector);
    EXPECT_EQ(L.Dpi, 0);
    EXPECT_FALSE(L.Blurred);
}

// The check line's correction: everything 100/measured larger; the bar picks its segment as
// the scale bar sheet does.
TEST(PrintLayout, CorrectionAndBar)
{
    TPrintRequest Q = Scan(2000, 1500, 25000);
    Q.MeasuredMm = 97;
    const TPrintLayout L = LayOutPrint(Q);
    ASSERT_EQ(L.Problem, TPrintProblem::None);
    EXPECT_DOUBLE_EQ(L.Correction, 100.0 / 97);
    EXPECT_DOUBLE_EQ(L.CheckLength, 100 * 100.0 / 97);
    EXPECT_DOUBLE_EQ(L.MmPerPixelX, ScanMetres * 1000 / 25000 * 100 / 97);
    EXPECT_DOUBLE_EQ(L.BarSegment, 1000);
    EXPECT_DOUBLE_EQ(L.BarSegmentMm, 40 * 100.0 / 97);
    EXPECT_EQ(L.BarSegments, 2);
    EXPECT_GT(L.CheckY, L.FrameY + L.FrameHeight);
    EXPECT_LT(L.CheckY + 4, L.PaperHeight - PrintMarginMm + 1);
}

TEST(PrintLayout, Problems)
{
    const double Inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char *Why;
        TPrintRequest Q;
        TPrintProblem Problem;
    } Cases[] = {
        { "no area",
          [] {
              auto Q = Scan(0, 100, 25000);
              return Q;
          }(),
          TPrintProblem::NoArea },
        { "not calibrated",
          [] {
              auto Q = Scan(100, 100, 25000);
              Q.MetresPerPixelY = 0;
              return Q;
          }(),
          TPrintProblem::NotCalibrated },
        { "scale 0", Scan(100, 100, 0), TPrintProblem::ScaleNotPositive },
        { "scale negative", Scan(100, 100, -5), TPrintProblem::ScaleNotPositive },
        { "scale infinite", Scan(100, 100, Inf), TPrintProblem::OutOfRange },
        { "overlap negative",
          [] {
              auto Q = Scan(100, 100, 25000);
              Q.OverlapMm = -1;
              return Q;
          }(),
          TPrintProblem::OverlapNotTaken },
        { "overlap half the frame",
          [] {
              auto Q = Scan(100, 100, 25000);
              Q.OverlapMm = 95;
              return Q;
          }(),
          TPrintProblem::OverlapNotTaken },
        { "measured 40",
          [] {
              auto Q = Scan(100, 100, 25000);
              Q.MeasuredMm = 40;
              return Q;
          }(),
          TPrintProblem::MeasuredNotTaken },
        // 2000 x 1500 at 1:1000: 5.3 x 3.2 m of paper, 29 x 13 pages.
        { "too many pages", Scan(2000, 1500, 1000), TPrintProblem::TooManyPages },
        // At 1:1e-200 the count is beyond any int; it is still counted, not overflowed.
        { "far too many pages", Scan(2000, 1500, 1e-200), TPrintProblem::TooManyPages },
    };
    for (const auto &Case : Cases) {
        const TPrintLayout L = LayOutPrint(Case.Q);
        EXPECT_EQ(L.Problem, Case.Problem) << Case.Why;
        EXPECT_TRUE(L.Pages.empty()) << Case.Why;
    }
    const TPrintLayout Many = LayOutPrint(Scan(2000, 1500, 1000));
    EXPECT_EQ(Many.Columns, 24);
    EXPECT_EQ(Many.Rows, 14);
    // 100 pages is printed; 101 is not: 10 x 10 frames of A4 less the overlaps.
    const double Mm = ScanMetres * 1000 / 25000;
    const auto Frames = [&](int Across, int Down, double Extra) {
        return Scan((Across * 180 + 10 + Extra) / Mm, (Down * 243 + 10) / Mm, 25000);
    };
    EXPECT_EQ(LayOutPrint(Frames(10, 10, 0)).Problem, TPrintProblem::None);
    EXPECT_EQ(LayOutPrint(Frames(10, 10, 0)).PageCount(), 100);
    EXPECT_EQ(LayOutPrint(Frames(10, 10, 1)).Problem, TPrintProblem::TooManyPages);
}

TEST(PrintLayout, AreaInCoordinates)
{
    // 2 m pixels from (500000, 6701024) down and to the right.
    const TGeoTransform T{ 500000, 2, 0, 6701024, 0, -2 };
    EXPECT_EQ(PixelsOfCoordinates(T, 500200, 6700024, 501000, 6700824),
              (TMapRect{ 100, 100, 500, 500 }));
    // Corners in any order.
    EXPECT_EQ(PixelsOfCoordinates(T, 501000, 6700824, 500200, 6700024),
              (TMapRect{ 100, 100, 500, 500 }));
    EXPECT_EQ(NormalisedArea(500, 600, -20, 100, 400, 400), (TMapRect{ 0, 100, 400, 400 }));
    EXPECT_EQ(NormalisedArea(500, 500, 600, 600, 400, 400).Width(), 0);
}

TEST(PrintSettings, ScaleAsTheFieldReadsIt)
{
    TMapPrintSettings S(',');
    S.SetMap(ScanMetres, ScanMetres, 25000, false, std::nullopt);
    S.SetArea({ 0, 0, 2000, 1500 });
    // Empty: the calibrated scale.
    EXPECT_EQ(S.State().Scale, 25000);
    EXPECT_FALSE(S.State().ScaleTyped);
    EXPECT_EQ(S.State().Layout.PageCount(), 1);
    const struct
    {
        const char *Text;
        double Scale;
    } Cases[] = { { "1:10 000", 10000 },
                  { "25k", 25000 },
                  { "10000", 10000 },
                  { "1:50\u00a0000", 50000 },
                  { "2,5e4", 25000 } };
    for (const auto &Case : Cases) {
        S.EditScale(Case.Text);
        EXPECT_EQ(S.State().Scale, Case.Scale) << Case.Text;
        EXPECT_TRUE(S.State().ScaleTyped) << Case.Text;
    }
    S.EditScale("1:10 000");
    EXPECT_EQ(S.State().Layout.PageCount(), 6);
    // Not read: the scale in force stays, and the field says so.
    S.EditScale("kymppitonni");
    EXPECT_EQ(S.State().Scale, 10000);
    EXPECT_EQ(S.State().ScaleField.Mark(',').Kind, TMarkKind::NotRead);
    S.EditScale("");
    EXPECT_EQ(S.State().Scale, 25000);
    S.EditScale("0");
    EXPECT_EQ(S.State().Layout.Problem, TPrintProblem::ScaleNotPositive);
    S.EditScale("1e4999");
    EXPECT_EQ(S.State().Layout.Problem, TPrintProblem::OutOfRange);
    // Without a calibrated scale, an empty field has none.
    TMapPrintSettings Georeferenced;
    Georeferenced.SetMap(2, 2, std::nullopt, false, std::nullopt);
    Georeferenced.SetArea({ 0, 0, 100, 100 });
    EXPECT_EQ(Georeferenced.State().Layout.Problem, TPrintProblem::NoScale);
    Georeferenced.EditScale("1:20000");
    EXPECT_TRUE(Georeferenced.State().Printable());
}

TEST(PrintSettings, FieldsAndPaper)
{
    TMapPrintSettings S('.');
    S.SetMap(ScanMetres, ScanMetres, 25000, false, std::nullopt);
    S.SetArea({ 0, 0, 2000, 1500 });
    S.EditScale("1:10000");
    EXPECT_EQ(S.State().OverlapField.Text, "10");
    EXPECT_EQ(S.State().MeasuredField.Text, "100");
    S.EditOverlap("30");
    EXPECT_EQ(S.State().Layout.OverlapMm, 30);
    S.EditOverlap("lots");
    EXPECT_EQ(S.State().Layout.OverlapMm, 30);
    S.EditMeasured("97.5");
    EXPECT_DOUBLE_EQ(S.State().Layout.Correction, 100 / 97.5);
    S.EditMeasured("20");
    EXPECT_EQ(S.State().Layout.Problem, TPrintProblem::MeasuredNotTaken);
    S.EditMeasured("100");
    S.SetPaper(1); // A3
    EXPECT_EQ(PrintPapers()[S.State().PaperIndex]->Name, "A3");
    EXPECT_DOUBLE_EQ(S.State().Layout.PaperWidth, 297);
    S.SetLandscape(true);
    EXPECT_DOUBLE_EQ(S.State().Layout.PaperWidth, 420);
    S.SetPaper(9);
    EXPECT_EQ(S.State().PaperIndex, 1u);
    EXPECT_EQ(PrintPaperNamed("legal")->Name, "Legal");
    EXPECT_EQ(PrintPaperNamed("A5"), nullptr);
    // The separator changed: the texts are read anew.
    S.EditMeasured("97,5");
    EXPECT_EQ(S.State().Layout.Correction, 1);
    S.SeparatorChanged(',');
    EXPECT_DOUBLE_EQ(S.State().Layout.Correction, 100 / 97.5);
}

TEST(PrintSettings, DefaultScale)
{
    TCalibration C = CalibrateByResolution(TResolution{ 300, 300 }, 25000);
    EXPECT_EQ(DefaultPrintScale(C), 25000);
    TGeoreference G;
    G.Transform = TGeoTransform{ 500000, 2, 0, 6701024, 0, -2 };
    EXPECT_EQ(DefaultPrintScale(CalibrateByGeoreference(G, 1024, 1024, TResolution{ 254, 254 })),
              std::optional<double>(20000));
    EXPECT_FALSE(DefaultPrintScale(CalibrateByGeoreference(G, 1024, 1024, std::nullopt)));
    EXPECT_FALSE(DefaultPrintScale(TCalibration{}));
}
