// The calibrations and the traced line's measures as tables: each row a map as a user meets
// it, with the numbers worked out by hand in its comment.
#include "tools/map/MapCalibration.h"
#include "tools/map/MapMeasure.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

std::string RowName(std::string Name)
{
    for (char &C : Name)
        if (!std::isalnum(static_cast<unsigned char>(C)))
            C = '_';
    return Name;
}

// The northing of Web Mercator at Latitude degrees.
double MercatorNorthing(double Latitude)
{
    return WebMercatorRadius
            * std::log(std::tan(std::numbers::pi / 4 + Latitude * std::numbers::pi / 360));
}

// A Web Mercator map of 1000 x 1000 pixels of Metres, centred at Latitude.
TGeoreference Mercator(double Metres, double Latitude)
{
    return { { 2000000 - 500 * Metres, Metres, 0, MercatorNorthing(Latitude) + 500 * Metres, 0,
               -Metres },
             TCoordinates::WebMercator };
}

struct TCalibrationRow
{
    const char *Name;
    std::function<TCalibration()> Make;
    TCalibrationProblem Problem;
    // Metres in nature per pixel along X and Y, the scale (0: none), the latitude (NaN: none)
    // and the Mercator factor.
    double AlongX = 0, AlongY = 0, Scale = 0, Latitude = NAN, Factor = 1;
    double Tolerance = 1e-9; // relative
};

std::ostream &operator<<(std::ostream &Out, const TCalibrationRow &Row)
{
    return Out << Row.Name;
}

class CalibrationTest : public ::testing::TestWithParam<TCalibrationRow>
{
};

TEST_P(CalibrationTest, Calibrates)
{
    const TCalibrationRow &Row = GetParam();
    const TCalibration C = Row.Make();
    EXPECT_EQ(C.Problem, Row.Problem);
    EXPECT_EQ(C.Source == TCalibrationSource::None, Row.Problem != TCalibrationProblem::None);
    if (Row.Problem != TCalibrationProblem::None)
        return;
    EXPECT_NEAR(C.Nature.AlongX(), Row.AlongX, Row.AlongX * Row.Tolerance);
    EXPECT_NEAR(C.Nature.AlongY(), Row.AlongY, Row.AlongY * Row.Tolerance);
    ASSERT_EQ(C.Scale.has_value(), Row.Scale != 0);
    if (C.Scale) {
        EXPECT_NEAR(*C.Scale, Row.Scale, Row.Scale * 1e-9);
    }
    ASSERT_EQ(C.Latitude.has_value(), !std::isnan(Row.Latitude));
    if (C.Latitude) {
        EXPECT_NEAR(*C.Latitude, Row.Latitude, 1e-9);
    }
    EXPECT_NEAR(C.MercatorFactor, Row.Factor, 1e-9);
}

const std::optional<TResolution> NoDpi;
const std::optional<TResolution> Dpi254 = TResolution{ 254, 254 };
const std::optional<TResolution> Dpi300 = TResolution{ 300, 300 };
const TGeoTransform TwoMetres{ 300000, 2, 0, 7000000, 0, -2 };
using P = TMapPoint;

const TCalibrationRow CalibrationRows[] = {
    // 25.4 / 300 mm on paper a pixel, 25 000 times that in nature: 2.1166... m.
    { "300 dpi at 1:25 000", [] { return CalibrateByResolution(Dpi300, 25000); },
      TCalibrationProblem::None, 0.0254 / 300 * 25000, 0.0254 / 300 * 25000, 25000 },
    { "stretched resolution",
      [] {
          return CalibrateByResolution(TResolution{ 300, 150 }, 10000);
      },
      TCalibrationProblem::None, 0.0254 / 300 * 10000, 0.0254 / 150 * 10000, 10000 },
    // Never a default: a file that states none has none.
    { "no resolution", [] { return CalibrateByResolution(NoDpi, 25000); },
      TCalibrationProblem::NoResolution },
    { "a resolution of 0",
      [] {
          return CalibrateByResolution(TResolution{ 0, 300 }, 25000);
      },
      TCalibrationProblem::ResolutionNotPositive },
    // A PDF page is measured in points: 72 of them an inch.
    { "PDF page at 1:10 000",
      [] {
          return CalibrateByResolution(TResolution{ 72, 72 }, 10000, TCalibrationSource::Page);
      },
      TCalibrationProblem::None, 0.0254 / 72 * 10000, 0.0254 / 72 * 10000, 10000 },

    // 2 m a pixel at 254 dpi (0.1 mm a pixel): 1:20 000.
    { "2 m pixels at 254 dpi",
      [] { return CalibrateByGeoreference({ TwoMetres }, 1000, 1000, Dpi254); },
      TCalibrationProblem::None, 2, 2, 20000 },
    { "2 m pixels without a resolution",
      [] { return CalibrateByGeoreference({ TwoMetres }, 1000, 1000, NoDpi); },
      TCalibrationProblem::None, 2, 2 },
    { "unequal pixels",
      [] {
          return CalibrateByGeoreference({ { 0, 2, 0, 0, 0, -3 } }, 10, 10, NoDpi);
      },
      TCalibrationProblem::None, 2, 3 },
    // The columns (3, 4) and (4, -3): 5 m each way, rotated by 53°.
    { "rotation terms",
      [] {
          return CalibrateByGeoreference({ { 0, 3, 4, 0, 4, -3 } }, 10, 10, Dpi254);
      },
      TCalibrationProblem::None, 5, 5, 50000 },
    { "a projection in feet",
      [] {
          return CalibrateByGeoreference(
                  { { 0, 10, 0, 0, 0, -10 }, TCoordinates::Projected, 0.3048 }, 10, 10, NoDpi);
      },
      TCalibrationProblem::None, 3.048, 3.048 },
    { "pixels of no area",
      [] {
          return CalibrateByGeoreference({ { 0, 1, 1, 0, 1, 1 } }, 10, 10, NoDpi);
      },
      TCalibrationProblem::NoArea },
    // Web Mercator's 5 m at 60° N are 2.5 m: at 254 dpi the map is 1:25 000, not 1:50 000.
    { "Web Mercator at 60 N",
      [] { return CalibrateByGeoreference(Mercator(5, 60), 1000, 1000, Dpi254); },
      TCalibrationProblem::None, 2.5, 2.5, 25000, 60, 2 },
    { "Web Mercator at 60 S",
      [] { return CalibrateByGeoreference(Mercator(5, -60), 1000, 1000, Dpi254); },
      TCalibrationProblem::None, 2.5, 2.5, 25000, -60, 2 },
    { "Web Mercator at the equator",
      [] { return CalibrateByGeoreference(Mercator(2, 0), 1000, 1000, NoDpi); },
      TCalibrationProblem::None, 2, 2, 0, 0, 1 },
    { "Web Mercator beyond 85 N",
      [] { return CalibrateByGeoreference(Mercator(2, 86), 1000, 1000, NoDpi); },
      TCalibrationProblem::LatitudeOutOfRange },
    // A degree at 60° on WGS 84 by the geodesists' series: 111 412.84 cos φ - 93.5 cos 3φ +
    // 0.118 cos 5φ = 55 799.98 m of longitude, 111 132.954 - 559.822 cos 2φ + 1.175 cos 4φ
    // = 111 412.28 m of latitude; the series are good to a few centimetres.
    { "degrees at 60 N",
      [] {
          return CalibrateByGeoreference(
                  { { 24.95, 0.001, 0, 60.05, 0, -0.001 }, TCoordinates::Geographic }, 100, 100,
                  NoDpi);
      },
      TCalibrationProblem::None, 55.79998, 111.41228, 0, 60, 1, 1e-6 },

    // 1000 pixels are 2000 m: 2 m a pixel; at 300 dpi 2 / (0.0254 / 300) = 1:23 622.
    { "two points",
      [] {
          return CalibrateByTwoPoints(P{ 0, 0 }, P{ 1000, 0 }, 2000, Dpi300);
      },
      TCalibrationProblem::None, 2, 2, 2 / (0.0254 / 300) },
    { "two points aslant, no resolution",
      [] {
          return CalibrateByTwoPoints(P{ 10, 10 }, P{ 310, 410 }, 1000, NoDpi);
      },
      TCalibrationProblem::None, 2, 2 },
    { "two points the same",
      [] {
          return CalibrateByTwoPoints(P{ 5, 5 }, P{ 5, 5 }, 1000, NoDpi);
      },
      TCalibrationProblem::PointsSame },
    { "a length of 0",
      [] {
          return CalibrateByTwoPoints(P{ 0, 0 }, P{ 10, 0 }, 0, NoDpi);
      },
      TCalibrationProblem::LengthNotPositive },

    // A scan stretched along Y by 5 %: 2 m along X, 2.1 along Y; the scale the mean of the
    // two, sqrt(2 * 2.1) / 0.0001 at 254 dpi.
    { "two pairs along the axes",
      [] {
          return CalibrateByTwoPairs(P{ 0, 0 }, P{ 1000, 0 }, 2000, P{ 0, 0 }, P{ 0, 1000 }, 2100,
                                     Dpi254);
      },
      TCalibrationProblem::None, 2, 2.1, std::sqrt(2 * 2.1) / 0.0001 },
    // At 2 and 3 m a pixel: (300, 400) spans hypot(600, 1200), (400, -100) hypot(800, 300).
    { "two pairs aslant",
      [] {
          return CalibrateByTwoPairs(P{ 0, 0 }, P{ 300, 400 }, std::hypot(600, 1200), P{ 50, 50 },
                                     P{ 450, -50 }, std::hypot(800, 300), NoDpi);
      },
      TCalibrationProblem::None, 2, 3 },
    { "two pairs in one direction",
      [] {
          return CalibrateByTwoPairs(P{ 0, 0 }, P{ 1000, 0 }, 2000, P{ 0, 50 }, P{ 500, 50 }, 1000,
                                     NoDpi);
      },
      TCalibrationProblem::PairsParallel },
    // Mirrored about an axis, the pairs say the same of X and Y.
    { "two pairs mirrored",
      [] {
          return CalibrateByTwoPairs(P{ 0, 0 }, P{ 100, 100 }, 300, P{ 0, 0 }, P{ 100, -100 }, 300,
                                     NoDpi);
      },
      TCalibrationProblem::PairsParallel },
    // Within 30° of each other (1/4 is the bound): 0° and 29° refused, 0° and 31° taken.
    { "two pairs 29 degrees apart",
      [] {
          const double A = 29 * std::numbers::pi / 180;
          return CalibrateByTwoPairs(P{ 0, 0 }, P{ 1000, 0 }, 2000, P{ 0, 0 },
                                     P{ 1000 * std::cos(A), 1000 * std::sin(A) }, 2000, NoDpi);
      },
      TCalibrationProblem::PairsParallel },
    { "two pairs 31 degrees apart",
      [] {
          const double A = 31 * std::numbers::pi / 180;
          return CalibrateByTwoPairs(P{ 0, 0 }, P{ 1000, 0 }, 2000, P{ 0, 0 },
                                     P{ 1000 * std::cos(A), 1000 * std::sin(A) }, 2000, NoDpi);
      },
      TCalibrationProblem::None, 2, 2 },
    // The diagonal is shorter in nature than the X side alone: no stretch gives that.
    { "two pairs that cannot be",
      [] {
          return CalibrateByTwoPairs(P{ 0, 0 }, P{ 1000, 0 }, 2000, P{ 0, 0 }, P{ 1000, 1000 },
                                     1000, NoDpi);
      },
      TCalibrationProblem::NoSolution },
    { "two pairs, one of a point",
      [] {
          return CalibrateByTwoPairs(P{ 0, 0 }, P{ 1000, 0 }, 2000, P{ 3, 3 }, P{ 3, 3 }, 1000,
                                     NoDpi);
      },
      TCalibrationProblem::PointsSame },
};

INSTANTIATE_TEST_SUITE_P(Rows, CalibrationTest, ::testing::ValuesIn(CalibrationRows),
                         [](const auto &Info) { return RowName(Info.param.Name); });

TEST(Calibration, WebMercatorFactorAndLatitude)
{
    EXPECT_NEAR(WebMercatorFactor(0), 1, 1e-15);
    EXPECT_NEAR(WebMercatorFactor(60), 2, 1e-12);
    EXPECT_NEAR(WebMercatorLatitude(0), 0, 1e-12);
    EXPECT_NEAR(WebMercatorLatitude(8399737.89), 60, 1e-6);
    EXPECT_NEAR(WebMercatorLatitude(MercatorNorthing(-45)), -45, 1e-9);
}

TEST(Calibration, DifferenceFromPrint)
{
    EXPECT_NEAR(ScaleDifferencePercent(25450, 25000), 1.8, 1e-12);
    EXPECT_NEAR(ScaleDifferencePercent(24550, 25000), -1.8, 1e-12);
    EXPECT_EQ(ScaleDifferencePercent(25000, 25000), 0);
}

TEST(Calibration, RotatedMetricMeasuresAnyDirection)
{
    // The pixel vector (1, 1) under columns (3, 4) and (4, -3): (7, 1) in nature.
    const TCalibration C = CalibrateByGeoreference({ { 0, 3, 4, 0, 4, -3 } }, 10, 10, NoDpi);
    EXPECT_DOUBLE_EQ(C.Nature.Length(1, 1), std::hypot(7, 1));
    EXPECT_DOUBLE_EQ(C.Nature.AreaPerPixel(), 25);
}

// ---- The traced line ----

const TPixelMetric OneMetre{ 1, 0, 0, 1 };
const TPixelMetric TwoMetres2{ 2, 0, 0, 2 };

TEST(Measure, Segments)
{
    const std::vector<P> Line{ { 0, 0 }, { 3, 4 }, { 3, 10 } };
    EXPECT_EQ(SegmentMetres(Line, OneMetre), (std::vector<double>{ 5, 6 }));
    // Stretched: 2 m along X, 3 along Y.
    EXPECT_EQ(SegmentMetres(Line, TPixelMetric{ 2, 0, 0, 3 }),
              (std::vector<double>{ std::hypot(6, 12), 18 }));
    EXPECT_TRUE(SegmentMetres(std::vector<P>{ { 1, 1 } }, OneMetre).empty());
    EXPECT_TRUE(SegmentMetres({}, OneMetre).empty());
}

struct TAreaRow
{
    const char *Name;
    std::vector<P> Ring;
    TAreaProblem Problem;
    double SquarePixels = 0;
};

std::ostream &operator<<(std::ostream &Out, const TAreaRow &Row)
{
    return Out << Row.Name;
}

class AreaTest : public ::testing::TestWithParam<TAreaRow>
{
};

TEST_P(AreaTest, Measures)
{
    const TAreaRow &Row = GetParam();
    const TAreaMeasure Area = RingArea(Row.Ring, TwoMetres2);
    EXPECT_EQ(Area.Problem, Row.Problem);
    EXPECT_EQ(Area.SquarePixels, Row.SquarePixels);
    // 2 m a pixel: 4 m² a square pixel.
    EXPECT_EQ(Area.SquareMetres, 4 * Row.SquarePixels);
    EXPECT_EQ(CrossesItself(Row.Ring), Row.Problem == TAreaProblem::CrossesItself);
}

const TAreaRow AreaRows[] = {
    { "square", { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, TAreaProblem::None, 100 },
    { "square the other way round",
      { { 0, 0 }, { 0, 10 }, { 10, 10 }, { 10, 0 } },
      TAreaProblem::None,
      100 },
    // 20 x 20 less the 10 x 10 corner.
    { "L-shape",
      { { 0, 0 }, { 20, 0 }, { 20, 10 }, { 10, 10 }, { 10, 20 }, { 0, 20 } },
      TAreaProblem::None,
      300 },
    { "triangle", { { 0, 0 }, { 4, 0 }, { 0, 3 } }, TAreaProblem::None, 6 },
    // Far from the origin, as a georeferenced map's pixels are not, but a huge scan's may be.
    { "square far off",
      { { 1e7, 1e7 }, { 1e7 + 10, 1e7 }, { 1e7 + 10, 1e7 + 10 }, { 1e7, 1e7 + 10 } },
      TAreaProblem::None,
      100 },
    { "bow tie", { { 0, 0 }, { 2, 2 }, { 2, 0 }, { 0, 2 } }, TAreaProblem::CrossesItself },
    { "figure of eight touching at a corner",
      { { 0, 0 }, { 2, 0 }, { 1, 1 }, { 2, 2 }, { 0, 2 }, { 1, 1 } },
      TAreaProblem::CrossesItself },
    { "a corner on another side",
      { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 2, 0 }, { 0, 4 } },
      TAreaProblem::CrossesItself },
    { "turning back on itself",
      { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 10, 5 } },
      TAreaProblem::CrossesItself },
    { "all on one line", { { 0, 0 }, { 5, 0 }, { 10, 0 } }, TAreaProblem::CrossesItself },
    { "two points", { { 0, 0 }, { 5, 0 } }, TAreaProblem::TooFewPoints },
};

INSTANTIATE_TEST_SUITE_P(Rows, AreaTest, ::testing::ValuesIn(AreaRows),
                         [](const auto &Info) { return RowName(Info.param.Name); });

} // namespace
