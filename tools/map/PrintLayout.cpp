#include "tools/map/PrintLayout.h"

#include "core/BarSegment.h"
#include "numtext/DoubleSt.h"
#include "numtext/PrintedScale.h"
#include "units/UnitTables.h"

#include <algorithm>
#include <cmath>

namespace {

bool Finite(double V)
{
    return std::isfinite(V);
}

// Pages along one side: one when the part fits the frame, else as many frames as it takes
// when each after the first adds Frame - Overlap. The count is kept as a double so that a
// scale asking for billions of pages is counted, not overflowed.
double PagesAlong(double PartMm, double FrameMm, double OverlapMm)
{
    // A part that fits to within a micrometre fits: the last page would carry nothing.
    if (PartMm <= FrameMm + 1e-3)
        return 1;
    return std::ceil((PartMm - OverlapMm - 1e-3) / (FrameMm - OverlapMm));
}

} // namespace

TMapRect NormalisedArea(double X0, double Y0, double X1, double Y1, double Width, double Height)
{
    TMapRect R{ std::min(X0, X1), std::min(Y0, Y1), std::max(X0, X1), std::max(Y0, Y1) };
    R.X0 = std::clamp(R.X0, 0.0, Width);
    R.X1 = std::clamp(R.X1, 0.0, Width);
    R.Y0 = std::clamp(R.Y0, 0.0, Height);
    R.Y1 = std::clamp(R.Y1, 0.0, Height);
    return R;
}

TMapRect PixelsOfCoordinates(const TGeoTransform &T, double X0, double Y0, double X1, double Y1)
{
    // x = X0 + A col + B row, y = Y0 + D col + E row, solved for the column and row.
    const double Det = T.A * T.E - T.B * T.D;
    if (Det == 0 || !Finite(Det))
        return {};
    const auto Pixel = [&](double X, double Y) {
        const double Dx = X - T.X0, Dy = Y - T.Y0;
        return TMapPoint{ (T.E * Dx - T.B * Dy) / Det, (T.A * Dy - T.D * Dx) / Det };
    };
    const TMapPoint Corners[] = { Pixel(X0, Y0), Pixel(X1, Y0), Pixel(X0, Y1), Pixel(X1, Y1) };
    TMapRect R{ Corners[0].X, Corners[0].Y, Corners[0].X, Corners[0].Y };
    for (const TMapPoint &P : Corners) {
        R.X0 = std::min(R.X0, P.X);
        R.Y0 = std::min(R.Y0, P.Y);
        R.X1 = std::max(R.X1, P.X);
        R.Y1 = std::max(R.Y1, P.Y);
    }
    return R;
}

std::string PageLabel(int Row, int Column)
{
    std::string Letters;
    for (int N = Row + 1; N > 0; N = (N - 1) / 26)
        Letters.insert(Letters.begin(), char('A' + (N - 1) % 26));
    return Letters + std::to_string(Column + 1);
}

TPrintLayout LayOutPrint(const TPrintRequest &Q)
{
    TPrintLayout L;
    L.OverlapMm = Q.OverlapMm;
    if (!Q.Paper)
        return L;
    L.PaperWidth = Q.Landscape ? Q.Paper->Height : Q.Paper->Width;
    L.PaperHeight = Q.Landscape ? Q.Paper->Width : Q.Paper->Height;
    L.FrameX = PrintMarginMm;
    L.FrameY = PrintMarginMm;
    L.FrameWidth = L.PaperWidth - 2 * PrintMarginMm;
    L.FrameHeight = L.PaperHeight - 2 * PrintMarginMm - PrintFooterMm;

    if (!(Q.MetresPerPixelX > 0) || !(Q.MetresPerPixelY > 0) || !Finite(Q.MetresPerPixelX)
        || !Finite(Q.MetresPerPixelY)) {
        L.Problem = TPrintProblem::NotCalibrated;
        return L;
    }
    if (!(Q.Scale > 0)) {
        L.Problem = TPrintProblem::ScaleNotPositive;
        return L;
    }
    if (!Finite(Q.Scale)) {
        L.Problem = TPrintProblem::OutOfRange;
        return L;
    }
    if (!(Q.MeasuredMm >= ShortestMeasuredMm && Q.MeasuredMm <= LongestMeasuredMm)) {
        L.Problem = TPrintProblem::MeasuredNotTaken;
        return L;
    }
    L.Correction = CheckLineMm / Q.MeasuredMm;
    if (!(Q.OverlapMm >= 0) || !(Q.OverlapMm * 2 < std::min(L.FrameWidth, L.FrameHeight))) {
        L.Problem = TPrintProblem::OverlapNotTaken;
        return L;
    }
    if (!(Q.Area.Width() > 0) || !(Q.Area.Height() > 0)) {
        L.Problem = TPrintProblem::NoArea;
        return L;
    }
    L.MmPerPixelX = Q.MetresPerPixelX * 1000 / Q.Scale * L.Correction;
    L.MmPerPixelY = Q.MetresPerPixelY * 1000 / Q.Scale * L.Correction;
    L.AreaWidthMm = Q.Area.Width() * L.MmPerPixelX;
    L.AreaHeightMm = Q.Area.Height() * L.MmPerPixelY;
    if (!(L.MmPerPixelX > 0) || !(L.MmPerPixelY > 0) || !Finite(L.AreaWidthMm)
        || !Finite(L.AreaHeightMm)) {
        L.Problem = TPrintProblem::OutOfRange;
        return L;
    }

    const double Columns = PagesAlong(L.AreaWidthMm, L.FrameWidth, Q.OverlapMm);
    const double Rows = PagesAlong(L.AreaHeightMm, L.FrameHeight, Q.OverlapMm);
    if (Columns * Rows > MostPages) {
        L.Problem = TPrintProblem::TooManyPages;
        L.Columns = Columns > 1e9 ? 1000000000 : int(Columns);
        L.Rows = Rows > 1e9 ? 1000000000 : int(Rows);
        return L;
    }
    L.Columns = int(Columns);
    L.Rows = int(Rows);

    // A raster: the file's pixels per inch as they lie on the paper (the finer axis), printed
    // at PrintDpi or that where it is finer.
    L.FileDpi = 25.4 / std::min(L.MmPerPixelX, L.MmPerPixelY);
    if (!Q.Vector) {
        // A whole number of print pixels to a file pixel, or file pixels to a print pixel:
        // every pixel of the map then as wide as the next on paper, none doubled here and
        // not there by a ratio such as 254 to 300.
        // A file within 0.1 % of 300 dpi (PNG's 11811 pixels per metre is 299.9994) is
        // printed pixel for pixel, not doubled.
        if (L.FileDpi < PrintDpi * (1 - 1e-3))
            L.Dpi = L.FileDpi * std::ceil(PrintDpi * (1 - 1e-3) / L.FileDpi);
        else if (L.FileDpi > FinestPrintDpi * (1 + 1e-3))
            L.Dpi = L.FileDpi / std::ceil(L.FileDpi / (FinestPrintDpi * (1 + 1e-3)));
        else
            L.Dpi = L.FileDpi;
        L.Blurred = 25.4 / std::max(L.MmPerPixelX, L.MmPerPixelY) < BlurredBelowDpi;
    }

    const double StepX = L.FrameWidth - Q.OverlapMm, StepY = L.FrameHeight - Q.OverlapMm;
    for (int Row = 0; Row < L.Rows; ++Row)
        for (int Column = 0; Column < L.Columns; ++Column) {
            TPrintPage P;
            P.Row = Row;
            P.Column = Column;
            P.Label = PageLabel(Row, Column);
            const double FromX = Column * StepX, FromY = Row * StepY;
            P.Width = std::min(L.FrameWidth, L.AreaWidthMm - FromX);
            P.Height = std::min(L.FrameHeight, L.AreaHeightMm - FromY);
            P.X = L.FrameX;
            P.Y = L.FrameY;
            P.Map.X0 = Q.Area.X0 + FromX / L.MmPerPixelX;
            P.Map.Y0 = Q.Area.Y0 + FromY / L.MmPerPixelY;
            P.Map.X1 = std::min(Q.Area.X1, P.Map.X0 + P.Width / L.MmPerPixelX);
            P.Map.Y1 = std::min(Q.Area.Y1, P.Map.Y0 + P.Height / L.MmPerPixelY);
            if (!Q.Vector) {
                P.PixelsX = std::max(1, int(std::lround(P.Width / 25.4 * L.Dpi)));
                P.PixelsY = std::max(1, int(std::lround(P.Height / 25.4 * L.Dpi)));
            }
            L.Pages.push_back(P);
        }

    // The band under the frame: the scale's line, the bar, the check line.
    const double Bottom = L.FrameY + L.FrameHeight;
    // The scale's line below the crop marks (6 mm under the frame), not through them.
    L.TextY = Bottom + 8.5;
    if (const std::optional<TBarSegment> Bar = BarSegment(1000, Q.Scale)) {
        L.BarSegment = Bar->Segment;
        L.BarSegmentMm = Bar->SegmentMm * L.Correction;
        // Two segments, or one where two would not fit beside the numbers.
        L.BarSegments = 2 * L.BarSegmentMm + 20 <= L.FrameWidth ? 2 : 1;
    }
    L.BarX = L.FrameX + 2;
    L.BarY = Bottom + 10.5;
    L.CheckX = L.FrameX;
    L.CheckY = Bottom + 20.5;
    L.CheckLength = 100 * L.Correction;
    L.Problem = TPrintProblem::None;
    return L;
}

std::optional<double> DefaultPrintScale(const TCalibration &Calibration)
{
    if (Calibration.Source == TCalibrationSource::None || !Calibration.Scale
        || !(*Calibration.Scale > 0) || !Finite(*Calibration.Scale))
        return std::nullopt;
    return Calibration.Scale;
}

TFieldReading ReadPrintScale(const std::string &Text, char Separator)
{
    return ReadFieldText(Text, 0, Separator, [Separator](const std::string &Written) {
        return ReadScaleText(Written, Separator, LengthWords());
    });
}

const std::vector<const TPaperSize *> &PrintPapers()
{
    static const std::vector<const TPaperSize *> Papers = { FindPaper("A4"), FindPaper("A3"),
                                                            FindPaper("Letter"),
                                                            FindPaper("Legal") };
    return Papers;
}

const TPaperSize *PrintPaperNamed(std::string_view Name)
{
    const TPaperSize *const Paper = FindPaper(Name);
    const auto &Papers = PrintPapers();
    return std::find(Papers.begin(), Papers.end(), Paper) != Papers.end() ? Paper : nullptr;
}

TMapPrintSettings::TMapPrintSettings(char Separator) : FSeparator(Separator)
{
    FState.ScaleField.Reading.Kind = TReadKind::Empty;
    FState.OverlapField.Text = DoubleToStr(PrintOverlapMm);
    FState.OverlapField.Reading.Value = PrintOverlapMm;
    FState.MeasuredField.Text = "100";
    FState.MeasuredField.Reading.Value = 100;
    Update();
}

void TMapPrintSettings::SetMap(double MetresPerPixelX, double MetresPerPixelY,
                               std::optional<double> CalibratedScale, bool Vector,
                               std::optional<double> MercatorLatitude)
{
    FState.MetresPerPixelX = MetresPerPixelX;
    FState.MetresPerPixelY = MetresPerPixelY;
    FState.CalibratedScale = CalibratedScale;
    FState.Vector = Vector;
    FState.MercatorLatitude = MercatorLatitude;
    Update();
}

void TMapPrintSettings::SetArea(const TMapRect &Area)
{
    FState.Area = Area;
    Update();
}

void TMapPrintSettings::EditScale(const std::string &Text)
{
    FState.ScaleField.Text = Text;
    FState.ScaleField.Reading = ReadPrintScale(Text, FSeparator);
    Update();
}

void TMapPrintSettings::EditOverlap(const std::string &Text)
{
    FState.OverlapField.Text = Text;
    FState.OverlapField.Reading =
            ReadFieldText(Text, FState.OverlapField.Reading.Value, FSeparator);
    Update();
}

void TMapPrintSettings::EditMeasured(const std::string &Text)
{
    FState.MeasuredField.Text = Text;
    FState.MeasuredField.Reading =
            ReadFieldText(Text, FState.MeasuredField.Reading.Value, FSeparator);
    Update();
}

void TMapPrintSettings::SetPaper(std::size_t Index)
{
    if (Index < PrintPapers().size())
        FState.PaperIndex = Index;
    Update();
}

void TMapPrintSettings::SetLandscape(bool Landscape)
{
    FState.Landscape = Landscape;
    Update();
}

void TMapPrintSettings::SeparatorChanged(char Separator)
{
    FSeparator = Separator;
    EditScale(FState.ScaleField.Text);
    EditOverlap(FState.OverlapField.Text);
    EditMeasured(FState.MeasuredField.Text);
}

void TMapPrintSettings::Update()
{
    TState &S = FState;
    // An empty scale is the calibrated one; a text not read keeps the scale in force.
    S.ScaleTyped = S.ScaleField.Reading.Kind == TReadKind::Read
            || S.ScaleField.Reading.Kind == TReadKind::BeyondRange;
    if (S.ScaleField.Reading.Kind == TReadKind::Read)
        S.Scale = S.ScaleField.Reading.Value;
    else if (S.ScaleField.Reading.Kind == TReadKind::BeyondRange)
        S.Scale = HUGE_VAL;
    else if (S.ScaleField.Reading.Kind == TReadKind::Empty || S.Scale == 0)
        S.Scale = S.CalibratedScale.value_or(0);
    if (S.ScaleField.Reading.Kind == TReadKind::Empty)
        S.ScaleField.Reading.Value = S.Scale;

    TPrintRequest Q;
    Q.Area = S.Area;
    Q.MetresPerPixelX = S.MetresPerPixelX;
    Q.MetresPerPixelY = S.MetresPerPixelY;
    Q.Scale = S.Scale;
    Q.Paper = PrintPapers()[S.PaperIndex];
    Q.Landscape = S.Landscape;
    Q.OverlapMm = S.OverlapField.Value();
    Q.MeasuredMm = S.MeasuredField.Value();
    Q.Vector = S.Vector;
    S.Layout = LayOutPrint(Q);
    if (S.Layout.Problem == TPrintProblem::ScaleNotPositive && !S.ScaleTyped && !S.CalibratedScale)
        S.Layout.Problem = TPrintProblem::NoScale;
}
