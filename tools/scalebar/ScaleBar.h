// A scale bar and a romer for a map at 1:N, and the sheet that carries them at true size: what
// is drawn where, in millimetres on the paper, so that a PDF, an SVG and the preview all paint
// the same sheet. No Qt: the words on the sheet come in already translated.
#pragma once

#include "numtext/PrintedScale.h"
#include "units/UnitTables.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The unit a bar counts in.
enum class TBarUnit { Kilometre, Metre, Mile, Foot, NauticalMile };

// "km", "m", "mi", "ft", "nmi".
std::string_view BarUnitName(TBarUnit Unit);

struct TScaleBar
{
    TBarUnit Unit = TBarUnit::Kilometre;
    // One segment in the bar's unit: 1, 2 or 5 times a power of ten.
    double Segment = 0;
    // The segment on paper at the scale, in mm (before any correction of the printer).
    double SegmentMm = 0;
};

// The longest segment of the series 1, 2, 5 × 10^k whose length on paper is at most 40 mm.
// Metric: km, or m below 1 km; Imperial: a bar in miles and one in feet; Nautical: nmi. None
// for a scale that is not positive or whose segment is beyond the range of numbers.
//   25000, Metric -> 1 km (40 mm);  5000, Metric -> 200 m (40 mm)
//   24000, Imperial -> 0.5 mi (33.528 mm), 2000 ft (25.4 mm)
std::vector<TScaleBar> ScaleBars(double Scale, TUnitSystem System);

// The grid square of the romer. Automatic: 100 m at scales larger than 1:10000 (a 1 km square
// would not fit the sheet), 1 km up to 1:100000, 10 km beyond.
enum class TRomerSquare { Automatic, Metres100, Kilometre1, Kilometres10 };
TRomerSquare ChosenSquare(TRomerSquare Choice, double Scale);
// The side of Square in metres: 100, 1000 or 10000 (Automatic is resolved first).
double SquareMetres(TRomerSquare Square, double Scale);

// The sheet's papers, by the name given on the command line, letter case ignored.
enum class TSheetPaper { A4, Letter };
std::optional<TSheetPaper> PaperNamed(std::string_view Name);
std::string_view PaperName(TSheetPaper Paper);
// Width and height in mm, upright.
double PaperWidth(TSheetPaper Paper);
double PaperHeight(TSheetPaper Paper);

// The file types a sheet is saved in, by the file's extension, letter case ignored.
enum class TSheetFormat { Pdf, Svg };
std::optional<TSheetFormat> FormatOfFile(std::string_view FileName);

// The name a save proposes: "mittakaava-1-25000.pdf".
std::string ProposedFileName(double Scale);

// The check line is drawn this long; what the user measured of it corrects the next sheet.
inline constexpr double CheckLineMm = 100;
// A measured length read from Text (a number with Separator): positive and finite, else none.
std::optional<double> ReadMeasured(std::string_view Text, char Separator);

// The sheet's own words, translated by the caller. Title is followed by the scale line
// ("Mittakaava" -> "Mittakaava 1:25 000"); Corrected gets the measured length for %1.
struct TSheetWords
{
    std::string Title;
    std::string PrintAtActualSize;
    std::string MeasureTheLine;
    std::string Corrected; // "%1" stands for the measured length, wherever it is
    std::string Romer;
};

// What goes on the paper, in mm from the page's top-left corner; texts by their baseline.
struct TSheetLine
{
    double X1, Y1, X2, Y2, Width; // ends without caps: the line is exactly this long
};
struct TSheetBox
{
    double X, Y, Width, Height;
    bool Filled;
};
enum class TTextAnchor { Left, Centre, Right };
struct TSheetText
{
    double X, Y, Size; // Size: the font's pixel size in mm
    TTextAnchor Anchor;
    std::string Text;
};
struct TSheetDrawing
{
    double PaperWidth = 0, PaperHeight = 0;
    double OutlineWidth = 0; // the pen of the boxes' edges
    std::vector<TSheetLine> Lines;
    std::vector<TSheetBox> Boxes;
    std::vector<TSheetText> Texts;
    // Where the check line runs, and the main ticks of each bar (the segments' ends, left to
    // right): what a reader of the saved file measures.
    TSheetLine CheckLine{};
    std::vector<std::vector<double>> BarTicks;
};

// Why no sheet can be drawn.
enum class TSheetProblem {
    None,
    ScaleNotPositive,
    OutOfRange, // a segment or the square beyond the range of numbers
    DoesNotFit, // the sheet, enlarged by the correction, is larger than the paper
};

// The window's and the command line's state: the scale and the unit system followed, the
// paper, the romer's square and the measured check line; the bars, the square and the sheet
// come out.
class TScaleBarSheet
{
public:
    void SetScale(double Scale);
    // None keeps the system last known (metric at start): a half-typed unit changes nothing.
    void SetSystem(std::optional<TUnitSystem> System);
    void SetPaper(TSheetPaper Paper);
    void SetSquare(TRomerSquare Choice);
    // Positive; 100 draws at true size.
    void SetMeasured(double Measured);

    double Scale() const { return FScale; }
    TUnitSystem System() const { return FSystem; }
    TSheetPaper Paper() const { return FPaper; }
    double Measured() const { return FMeasured; }
    // Everything is drawn this much larger: 100 / measured.
    double Correction() const { return CheckLineMm / FMeasured; }

    const std::vector<TScaleBar> &Bars() const { return FBars; }
    // The square in force (never Automatic) and its side on paper at the scale, in mm.
    TRomerSquare Square() const { return FSquare; }
    double SquareMm() const { return FSquareMm; }
    TSheetProblem Problem() const { return FProblem; }

    // The sheet at the paper's size, numbers written with Separator and grouped as Language
    // groups them. Empty (no lines, no texts) while there is a problem.
    TSheetDrawing Drawing(const TSheetWords &Words, TNumberLanguage Language, char Separator) const;

private:
    void Update();

    double FScale = 0;
    TUnitSystem FSystem = TUnitSystem::Metric;
    TSheetPaper FPaper = TSheetPaper::A4;
    TRomerSquare FChoice = TRomerSquare::Automatic;
    double FMeasured = CheckLineMm;
    std::vector<TScaleBar> FBars;
    TRomerSquare FSquare = TRomerSquare::Kilometre1;
    double FSquareMm = 0;
    TSheetProblem FProblem = TSheetProblem::ScaleNotPositive;
};

// Sheet as an SVG document (UTF-8): its width and height stated in mm, a viewBox in mm, so that
// every length in it is the drawing's; lines without caps, texts anchored by SVG itself.
//   A4 -> <svg ... width="210mm" height="297mm" viewBox="0 0 210 297">
std::string SheetSvg(const TSheetDrawing &Sheet, std::string_view Title);

// A length in mm as the words give it: rounded to 0.001 mm, with Separator. 33.528 -> "33.528"
std::string MmText(double Mm, char Separator);
// A bar's number: Value written with Separator, digits grouped as Language groups them.
std::string BarNumber(double Value, TNumberLanguage Language, char Separator);
