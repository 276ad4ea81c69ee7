// The map window's rules as the user meets them: a file opened, calibrated one way or another,
// a line traced, and what the window is to show, copy and send on.
#include "floatmath/FloatMath.h"
#include "tests/support/UnitTablesFixture.h"
#include "tools/map/Kartta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

class KarttaTest : public Tables
{
protected:
    TFollowed Main(double Scale, const char *MapUnit = "mm", const char *NatureUnit = "m")
    {
        TFollowed Followed{ Scale, {}, {} };
        if (*MapUnit)
            Followed.MapUnit = Unit(Lengths, MapUnit);
        if (*NatureUnit)
            Followed.NatureUnit = Unit(Lengths, NatureUnit);
        Followed.MapUnitText = *MapUnit ? MapUnit : "furlong";
        Followed.NatureUnitText = *NatureUnit ? NatureUnit : "furlong";
        return Followed;
    }

    // A scan at 300 dpi: 40 mm on paper are 40 / 25.4 * 300 = 472.44 pixels.
    static TMapFile Scan(const std::string &Path = "/maps/scan.png",
                         std::optional<TResolution> Dpi = TResolution{ 300, 300 })
    {
        return { Path, 4000, 3000, TImageFormat::Png, Dpi, false, std::nullopt };
    }

    // A raster of 2 m pixels, 1000 x 1000, at 254 dpi (0.1 mm a pixel): 1:20 000.
    static TMapFile TwoMetreRaster(std::optional<TResolution> Dpi = TResolution{ 254, 254 })
    {
        TMapFile File{ "/maps/raster.tif",
                       1000,
                       1000,
                       TImageFormat::Tiff,
                       Dpi,
                       false,
                       TGeoreference{ { 300000, 2, 0, 7000000, 0, -2 } } };
        return File;
    }

    TCalibrationRegistry Kept;
};

constexpr double BarPixels = 40 / 25.4 * 300;

TEST_F(KarttaTest, ResolutionAndTheMainWindowsScale)
{
    TKartta Core(Kept, Main(25000), '.');
    EXPECT_TRUE(Core.State().NotCalibrated); // no file
    Core.Open(Scan());
    const TKartta::TState &S = Core.State();
    // "1:25 000 tiedoston tarkkuudella 300 dpi"
    EXPECT_EQ(S.Choice, TCalibrationChoice::Resolution);
    EXPECT_EQ(S.Calibration.Source, TCalibrationSource::Resolution);
    EXPECT_EQ(S.Calibration.Scale, 25000);
    EXPECT_EQ(S.Calibration.Resolution, (TResolution{ 300, 300 }));
    EXPECT_FALSE(S.DifferencePercent); // measured at the printed scale itself
    // The 40 mm scale bar: 40 mm on the map, 1 km in nature.
    Core.AddPoint({ 100, 100 });
    Core.AddPoint({ 100 + BarPixels, 100 });
    ASSERT_EQ(S.MapLengths.size(), 1u);
    EXPECT_NEAR(S.MapLengths[0], 40, 1e-9);
    EXPECT_NEAR(S.NatureTotal, 1000, 1e-9);
    // The main window's scale followed: the same pixels are twice as far in nature.
    Core.Follow(Main(50000, "cm", "km"));
    EXPECT_EQ(S.Calibration.Scale, 50000);
    EXPECT_NEAR(S.MapTotal, 4, 1e-9);
    EXPECT_NEAR(S.NatureTotal, 2, 1e-9);
}

TEST_F(KarttaTest, NoResolutionIsNoneUntilTyped)
{
    TKartta Core(Kept, Main(25000), ',');
    Core.Open(Scan("/maps/tiff-without-tags.tif", std::nullopt));
    const TKartta::TState &S = Core.State();
    EXPECT_TRUE(S.NotCalibrated);
    EXPECT_EQ(S.Calibration.Problem, TCalibrationProblem::NoResolution);
    Core.AddPoint({ 0, 0 });
    Core.AddPoint({ 100, 0 });
    EXPECT_TRUE(S.MapLengths.empty());
    EXPECT_TRUE(Core.Legs().MapLengths.empty());
    // The window asks; "300 dpi" or a plain number.
    Core.EditResolution("300 dpi");
    EXPECT_FALSE(S.NotCalibrated);
    EXPECT_EQ(S.Calibration.Resolution, (TResolution{ 300, 300 }));
    EXPECT_NEAR(S.NatureTotal, 100 * 0.0254 / 300 * 25000, 1e-9);
    Core.EditResolution("150,5");
    EXPECT_EQ(S.Calibration.Resolution, (TResolution{ 150.5, 150.5 }));
    Core.EditResolution("0");
    EXPECT_EQ(S.Calibration.Problem, TCalibrationProblem::ResolutionNotPositive);
    EXPECT_TRUE(S.NotCalibrated);
    // A text not read keeps the value in force, and says so.
    Core.EditResolution("300");
    Core.EditResolution("lots");
    EXPECT_EQ(S.ResolutionField.Mark(',').Kind, TMarkKind::NotRead);
    EXPECT_EQ(S.Calibration.Resolution, (TResolution{ 300, 300 }));
}

TEST_F(KarttaTest, TwoPointsOnAShrunkScaleBar)
{
    TKartta Core(Kept, Main(25000), ',');
    Core.Open(Scan());
    const TKartta::TState &S = Core.State();
    // The bar of "1 km" was printed 1.8 % short: the map measures at 1:25 450.
    Core.StartPoints(false);
    EXPECT_EQ(S.CalibrationPointsWanted, 2u);
    Core.AddCalibrationPoint({ 200, 50 });
    EXPECT_EQ(S.Choice, TCalibrationChoice::Resolution); // still, until both are clicked
    Core.AddCalibrationPoint({ 200 + BarPixels / 1.018, 50 });
    EXPECT_EQ(S.CalibrationPointsWanted, 0u);
    EXPECT_EQ(S.Choice, TCalibrationChoice::Points);
    EXPECT_EQ(S.Calibration.Problem, TCalibrationProblem::LengthNotPositive); // nothing typed
    Core.EditLength("1 km");
    EXPECT_EQ(S.Calibration.Source, TCalibrationSource::TwoPoints);
    ASSERT_TRUE(S.Calibration.Scale);
    EXPECT_NEAR(*S.Calibration.Scale, 25450, 1e-6);
    // "Kalibrointi poikkeaa painetusta mittakaavasta 1,8 %"
    ASSERT_TRUE(S.DifferencePercent);
    EXPECT_NEAR(*S.DifferencePercent, 1.8, 1e-9);
    EXPECT_FALSE(S.PrintedScaleTyped);
    // The same length as a plain number in the nature unit, and in feet.
    Core.EditLength("1000");
    EXPECT_NEAR(*S.Calibration.Scale, 25450, 1e-6);
    Core.EditLength("3280,84 ft");
    EXPECT_NEAR(*S.Calibration.Scale, 25450 * 3280.84 * 0.3048 / 1000, 1e-6);
    // The printed scale typed as maps print it is the one compared with.
    Core.EditLength("1 km");
    Core.EditPrintedScale("4 cm = 1 km");
    EXPECT_TRUE(S.PrintedScaleTyped);
    EXPECT_EQ(S.PrintedScale, 25000);
    Core.EditPrintedScale("1:25 450");
    EXPECT_NEAR(*S.DifferencePercent, 0, 1e-9);
    // A line measured now is at the calibration's scale: the bar clicked is 1 km, and on
    // the paper 1.8 % short of 40 mm, as a ruler reads it.
    Core.AddPoint({ 0, 0 });
    Core.AddPoint({ BarPixels / 1.018, 0 });
    EXPECT_NEAR(S.NatureTotal, 1000, 1e-9);
    EXPECT_NEAR(S.MapTotal, 40 / 1.018, 1e-9);
    // The legs for the route card are at the main window's scale, the card's, so that the
    // card finds the same 1 km in nature: 40 mm at 1:25 000.
    ASSERT_EQ(Core.Legs().MapLengths.size(), 1u);
    EXPECT_NEAR(Core.Legs().MapLengths[0], 40, 1e-9);
}

TEST_F(KarttaTest, TwoPairsForAStretchedScan)
{
    TKartta Core(Kept, Main(25000), '.');
    Core.Open(Scan("/maps/stretched.png", std::nullopt));
    const TKartta::TState &S = Core.State();
    Core.EditLength("2 km");
    Core.EditLengthY("2.1 km");
    Core.StartPoints(true);
    for (const TMapPoint P :
         { TMapPoint{ 0, 0 }, TMapPoint{ 1000, 0 }, TMapPoint{ 0, 0 }, TMapPoint{ 0, 1000 } })
        Core.AddCalibrationPoint(P);
    EXPECT_EQ(S.Calibration.Source, TCalibrationSource::TwoPairs);
    EXPECT_TRUE(S.BothAxes);
    EXPECT_DOUBLE_EQ(S.Calibration.Nature.AlongX(), 2);
    EXPECT_DOUBLE_EQ(S.Calibration.Nature.AlongY(), 2.1);
    // No resolution: no scale of its own; on the map at the main window's scale.
    EXPECT_FALSE(S.Calibration.Scale);
    EXPECT_FALSE(S.DifferencePercent);
    EXPECT_EQ(S.MeasureScale, 25000);
    Core.AddPoint({ 0, 0 });
    Core.AddPoint({ 0, 100 });
    EXPECT_NEAR(S.NatureTotal, 210, 1e-9);
    EXPECT_NEAR(S.MapTotal, 210.0 / 25000 * 1000, 1e-12);
}

TEST_F(KarttaTest, GeoreferenceAndAnArea)
{
    TKartta Core(Kept, Main(25000, "mm", "km"), '.');
    Core.Open(TwoMetreRaster());
    const TKartta::TState &S = Core.State();
    EXPECT_EQ(S.Choice, TCalibrationChoice::Georeference);
    EXPECT_EQ(S.Calibration.Source, TCalibrationSource::Georeference);
    EXPECT_NEAR(*S.Calibration.Scale, 20000, 1e-6);
    // Printed 1:25 000 in the main window, the file says 1:20 000.
    EXPECT_NEAR(*S.DifferencePercent, -20, 1e-9);
    for (const TMapPoint P :
         { TMapPoint{ 0, 0 }, TMapPoint{ 1000, 0 }, TMapPoint{ 1000, 1000 }, TMapPoint{ 0, 1000 } })
        Core.AddPoint(P);
    Core.CloseArea();
    EXPECT_TRUE(S.Closed);
    // Four sides of 2 km and of 100 mm at 1:20 000, the closing one last.
    EXPECT_EQ(S.NatureLengths, (std::vector<double>{ 2, 2, 2, 2 }));
    EXPECT_NEAR(S.MapTotal, 400, 1e-9);
    EXPECT_EQ(S.AreaProblem, TAreaProblem::None);
    // 4 km² = 400 ha in nature; 100 mm x 100 mm = 100 cm² on the map.
    EXPECT_NEAR(S.NatureAreaM2, 4e6, 1e-6);
    EXPECT_NEAR(S.NatureArea, 400, 1e-9);
    EXPECT_NEAR(S.MapAreaMm2, 10000, 1e-9);
    EXPECT_NEAR(S.MapArea, 100, 1e-9);
    Core.SetNatureAreaUnit(&Unit(Core.AreaUnits(), "km²"));
    EXPECT_NEAR(S.NatureArea, 4, 1e-12);
    Core.SetMapAreaUnit(nullptr);
    EXPECT_EQ(S.MapAreaProblem, TToolProblem::NoUnit);
    EXPECT_NEAR(S.NatureArea, 4, 1e-12);

    // Backspace opens the area again; Alue needs three points.
    Core.RemoveLastPoint();
    EXPECT_FALSE(S.Closed);
    EXPECT_EQ(S.Points.size(), 4u);
    EXPECT_EQ(S.NatureLengths.size(), 3u);
    Core.ClearLine();
    Core.AddPoint({ 0, 0 });
    Core.AddPoint({ 10, 0 });
    Core.CloseArea();
    EXPECT_FALSE(S.Closed);
    EXPECT_EQ(S.AreaProblem, TAreaProblem::TooFewPoints);

    // A line that crosses itself is no area; its lengths still are.
    Core.ClearLine();
    for (const TMapPoint P :
         { TMapPoint{ 0, 0 }, TMapPoint{ 10, 10 }, TMapPoint{ 10, 0 }, TMapPoint{ 0, 10 } })
        Core.AddPoint(P);
    Core.CloseArea();
    EXPECT_EQ(S.AreaProblem, TAreaProblem::CrossesItself);
    EXPECT_EQ(S.NatureLengths.size(), 4u);
}

TEST_F(KarttaTest, WebMercatorSaysItsLatitude)
{
    TKartta Core(Kept, Main(25000), '.');
    TMapFile File = TwoMetreRaster();
    // 5 m pixels of Web Mercator centred at 60° N: 2.5 m in nature, 1:25 000 at 254 dpi.
    const double Northing = WebMercatorRadius * std::log(std::tan(M_PI / 4 + 60 * M_PI / 360));
    File.Georeference =
            TGeoreference{ { 2e6, 5, 0, Northing + 2500, 0, -5 }, TCoordinates::WebMercator };
    Core.Open(File);
    const TKartta::TState &S = Core.State();
    ASSERT_TRUE(S.Calibration.Latitude);
    EXPECT_NEAR(*S.Calibration.Latitude, 60, 1e-9);
    EXPECT_NEAR(S.Calibration.MercatorFactor, 2, 1e-9);
    EXPECT_NEAR(*S.Calibration.Scale, 25000, 1e-6);
    EXPECT_NEAR(*S.DifferencePercent, 0, 1e-9);
}

TEST_F(KarttaTest, TheMainWindowsProblems)
{
    TKartta Core(Kept, Main(25000), '.');
    Core.Open(TwoMetreRaster(std::nullopt));
    const TKartta::TState &S = Core.State();
    Core.AddPoint({ 0, 0 });
    Core.AddPoint({ 500, 0 });
    EXPECT_NEAR(S.MapTotal, 40, 1e-9); // 1 km at 1:25 000
    // An infinite scale is out of range, never "0,00 mm".
    Core.Follow(Main(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(S.ScaleProblem, TToolProblem::OutOfRange);
    EXPECT_EQ(S.MapProblem, TToolProblem::OutOfRange);
    EXPECT_TRUE(S.MapLengths.empty());
    EXPECT_EQ(S.NatureProblem, TToolProblem::None);
    EXPECT_NEAR(S.NatureTotal, 1000, 1e-9);
    Core.Follow(Main(0));
    EXPECT_EQ(S.MapProblem, TToolProblem::ScaleNotPositive);
    Core.Follow(Main(25000, "", "m"));
    EXPECT_EQ(S.MapProblem, TToolProblem::NoUnit);
    EXPECT_EQ(S.MapUnitText, "furlong");
    EXPECT_NEAR(S.NatureTotal, 1000, 1e-9);
    Core.Follow(Main(25000, "mm", ""));
    EXPECT_EQ(S.NatureProblem, TToolProblem::NoUnit);
    EXPECT_NEAR(S.MapTotal, 40, 1e-9);

    // By resolution, an infinite scale leaves nothing to calibrate with.
    Core.Open(Scan());
    Core.Follow(Main(std::numeric_limits<double>::infinity()));
    EXPECT_TRUE(S.NotCalibrated);
    EXPECT_EQ(S.PrintedScaleProblem, TToolProblem::OutOfRange);
}

TEST_F(KarttaTest, LengthsTypedAsTheFieldsReadThem)
{
    const TOneUnit Metre = Unit(Lengths, "m");
    const TTextReader Comma = LengthReader(Metre, ','), Stop = LengthReader(Metre, '.');
    EXPECT_EQ(Comma("1 km").Value, 1000);
    EXPECT_EQ(Comma("1,5km").Value, 1500);
    EXPECT_NEAR(*Comma("2000 ft").Value, 609.6, 1e-9);
    EXPECT_NEAR(*Stop("1 mile").Value, 1609.344, 1e-9);
    EXPECT_EQ(Comma(" 250 metriä ").Value, 250);
    EXPECT_FALSE(Comma("5 furlong").Value);
    EXPECT_FALSE(Comma("km").Value);
    EXPECT_FALSE(Stop("1,5 km").Value);
    EXPECT_FALSE(Comma("1e309 km").Value);

    // In the window: a plain number is in the nature unit, and stays a number of the unit
    // in force when that changes; "1 km" stays 1 km.
    TKartta Core(Kept, Main(25000), ',');
    const TKartta::TState &S = Core.State();
    Core.EditLength("1 km");
    EXPECT_EQ(S.LengthField.Value(), 1000);
    Core.EditLengthY("500");
    Core.Follow(Main(25000, "mm", "km"));
    EXPECT_EQ(S.LengthField.Value(), 1);
    EXPECT_EQ(S.LengthYField.Value(), 500);
    // Under the full stop "1,5 km" is not read: the value in force stays, marked.
    Core.EditLength("1,5 km");
    EXPECT_EQ(S.LengthField.Value(), 1.5);
    Core.SeparatorChanged('.');
    EXPECT_EQ(S.LengthField.Mark('.').Kind, TMarkKind::NotRead);
    EXPECT_EQ(S.LengthField.Value(), 1.5);
    EXPECT_FALSE(Core.TakeError());
    // Beyond the range of doubles: the error box, once.
    Core.EditLength("1e309");
    EXPECT_EQ(Core.TakeError(), std::string(EOverflow().what()));
    EXPECT_FALSE(Core.TakeError());
    Core.SeparatorChanged(',');
    EXPECT_FALSE(Core.TakeError());
}

TEST_F(KarttaTest, CalibrationKeptPerFile)
{
    TKartta Core(Kept, Main(25000), '.');
    const TKartta::TState &S = Core.State();
    Core.Open(Scan("/maps/a.png", std::nullopt));
    Core.EditLength("1 km");
    Core.StartPoints(false);
    Core.AddCalibrationPoint({ 0, 0 });
    Core.AddCalibrationPoint({ 500, 0 });
    EXPECT_DOUBLE_EQ(S.Calibration.Nature.AlongX(), 2);

    Core.Open(Scan("/maps/b.png"));
    EXPECT_EQ(S.Choice, TCalibrationChoice::Resolution);
    EXPECT_TRUE(S.LengthField.Text.empty());
    // Clicking started and given up: the calibration in force stays.
    Core.StartPoints(false);
    Core.AddCalibrationPoint({ 1, 1 });
    Core.CancelPoints();
    EXPECT_EQ(S.Calibration.Source, TCalibrationSource::Resolution);

    // Another window on the same run's registry finds a's calibration.
    TKartta Other(Kept, Main(25000), '.');
    Other.Open(Scan("/maps/a.png", std::nullopt));
    EXPECT_EQ(Other.State().Choice, TCalibrationChoice::Points);
    EXPECT_EQ(Other.State().LengthField.Text, "1 km");
    EXPECT_EQ(Other.State().CalibrationPoints, (std::vector<TMapPoint>{ { 0, 0 }, { 500, 0 } }));
    EXPECT_DOUBLE_EQ(Other.State().Calibration.Nature.AlongX(), 2);
    EXPECT_EQ(Kept.Count(), 1u); // b was only looked at

    // A kept text beyond the range of doubles is not told of again on reopening.
    Other.EditPrintedScale("1e309");
    EXPECT_TRUE(Other.TakeError());
    Other.Open(Scan("/maps/a.png", std::nullopt));
    EXPECT_EQ(Other.State().PrintedScaleField.Text, "1e309");
    EXPECT_FALSE(Other.TakeError());
}

TEST_F(KarttaTest, TracingWithTheKeys)
{
    TKartta Core(Kept, Main(10000), '.');
    Core.Open(TwoMetreRaster(std::nullopt));
    const TKartta::TState &S = Core.State();
    Core.AddPoint({ 0, 0 });
    Core.AddPoint({ 0, 0 }); // a double click's second press adds nothing
    Core.AddPoint({ 300, 400 });
    EXPECT_EQ(S.Points.size(), 2u);
    Core.AddPoint({ 300, 1000 });
    EXPECT_EQ(S.NatureLengths, (std::vector<double>{ 1000, 1200 }));
    Core.RemoveLastPoint(); // Backspace
    EXPECT_EQ(S.NatureLengths, (std::vector<double>{ 1000 }));
    Core.EndLine(); // Enter
    EXPECT_TRUE(S.Ended);
    EXPECT_EQ(S.Points.size(), 2u);
    Core.AddPoint({ 5, 5 }); // a new line
    EXPECT_FALSE(S.Ended);
    EXPECT_EQ(S.Points, (std::vector<TMapPoint>{ { 5, 5 } }));
    Core.ClearLine(); // Esc
    EXPECT_TRUE(S.Points.empty());
    Core.RemoveLastPoint();
    EXPECT_TRUE(S.Points.empty());
}

TEST_F(KarttaTest, CopiedTextAndLegs)
{
    TKartta Core(Kept, Main(10000), ',');
    Core.Open(TwoMetreRaster(std::nullopt));
    for (const TMapPoint P : { TMapPoint{ 0, 0 }, TMapPoint{ 300, 400 }, TMapPoint{ 300, 1000 } })
        Core.AddPoint(P);
    const TCopyWords Words{ "Piste",         "X (px)",   "Y (px)",        "Kartalla (mm)",
                            "Luonnossa (m)", "Yhteensä", "Alue (cm²; ha)" };
    // 1000 m and 1200 m at 1:10 000: 100 mm and 120 mm.
    EXPECT_EQ(Core.CopiedText(Words),
              "Piste\tX (px)\tY (px)\tKartalla (mm)\tLuonnossa (m)\n"
              "1\t0\t0\t\t\n"
              "2\t300\t400\t100\t1000\n"
              "3\t300\t1000\t120\t1200\n"
              "Yhteensä\t\t\t220\t2200\n");
    const TLegs Legs = Core.Legs();
    EXPECT_EQ(Legs.MapLengths, (std::vector<double>{ 100, 120 }));
    EXPECT_EQ(Legs.Unit, "mm");

    Core.AddPoint({ 0, 1000 });
    Core.CloseArea();
    // The closing side back to point 1 (1000 m), and the area: 300 x 1000 px less the
    // triangle of 300 x 400 / 2 = 240 000 px², 960 000 m² = 96 ha, 96 cm² at 1:10 000.
    EXPECT_EQ(Core.CopiedText(Words),
              "Piste\tX (px)\tY (px)\tKartalla (mm)\tLuonnossa (m)\n"
              "1\t0\t0\t\t\n"
              "2\t300\t400\t100\t1000\n"
              "3\t300\t1000\t120\t1200\n"
              "4\t0\t1000\t60\t600\n"
              "1\t0\t0\t200\t2000\n"
              "Yhteensä\t\t\t480\t4800\n"
              "Alue (cm²; ha)\t\t\t96\t96\n");
    EXPECT_EQ(Core.Legs().MapLengths, (std::vector<double>{ 100, 120, 60, 200 }));

    // Nothing measured on the map, no legs; the text keeps the points.
    Core.Follow(Main(0));
    EXPECT_TRUE(Core.Legs().MapLengths.empty());
    EXPECT_NE(Core.CopiedText(Words).find("2\t300\t400\t\t1000\n"), std::string::npos);
}

} // namespace
