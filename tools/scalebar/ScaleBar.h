// A scale bar and a romer for a map at 1:N, and the sheet that carries them at true size: what
// is drawn where, in millimetres on the paper, so that a PDF, an SVG and the preview all paint
// the same sheet. No Qt: the words on the sheet come in already translated.
#pragma once

#include "core/CheckLine.h"
#include "core/Followed.h"
#include "core/NumberField.h"
#include "core/Paper.h"
#include "core/ToolProblem.h"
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
// would not fit the sheet), 1 km up to 1:100000, 10 km beyond. The order is the window's.
enum class TRomerSquare { Automatic, Metres100, Kilometre1, Kilometres10 };
TRomerSquare ChosenSquare(TRomerSquare Choice, double Scale);
// The side of Square in metres: 100, 1000 or 10000 (Automatic is resolved first).
double SquareMetres(TRomerSquare Square, double Scale);
// A length of the romer as the sheet and the window write it: km from 1 km up, else m.
//   1000 -> "1 km";  100 -> "100 m";  10000 -> "10 km"
std::string RomerLength(double Metres, TNumberLanguage Language, char Separator);

// The papers a sheet is drawn on, of core/Paper.h: A4 (the first) and Letter.
const std::vector<const TPaperSize *> &SheetPapers();
// The sheet's paper of that name, letter case ignored; none for any other paper.
const TPaperSize *SheetPaperNamed(std::string_view Name);

// The file types a sheet is saved in, by the file's extension, letter case ignored.
enum class TSheetFormat { Pdf, Svg };
std::optional<TSheetFormat> FormatOfFile(std::string_view FileName);

// The name a save proposes: "mittakaava-1-25000.pdf".
std::string ProposedFileName(double Scale);

// The scale as the main window's scale field reads a text: a number, else a printed scale
// ("1:25 000", "25k", "1 inch to 1 mile"), with Separator.
TFieldReading ReadScaleField(const std::string &Text, char Separator);
// The unit system a printed scale's nature side is written in: that of its last length word
// ("1 in = 2,000 ft" -> Imperial, "1 cm vastaa 200 metriä" -> Metric, "1 inch to 1 nautical
// mile" -> Nautical); none for a text without one ("1:25 000", "25k").
std::optional<TUnitSystem> SystemOfScaleText(std::string_view Text);

// The sheet's own words, translated by the caller. Title is followed by the scale line
// ("Mittakaava" -> "Mittakaava 1:25 000"); the correction notes get the measured length for
// %1, one for a sheet drawn larger (a line measured short), one for smaller.
struct TSheetWords
{
    std::string Title;
    std::string PrintAtActualSize;
    std::string MeasureTheLine;
    std::string CorrectedLarger; // "%1" stands for the measured length, wherever it is
    std::string CorrectedSmaller;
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
    // The sheet's name, a saved file's title: "Mittakaava 1:25 000".
    std::string Title;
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

// Which part of the sheet keeps it off the paper, and what can be done about it.
enum class TSheetFit {
    Fits,
    // The romer's square is too large for the paper, corrected or not.
    RomerTooLarge,
    // The sheet fits at true size; the correction enlarges it beyond the paper.
    CorrectionTooLarge,
};
enum class TFitAdvice {
    None,
    SmallerSquare, // a smaller square fits
    OtherPaper, // the other paper holds the sheet as chosen
    SmallerScale, // no square fits at this scale: the sheet can be made from FitsFrom on
    MeasureAgain, // only without the correction does the sheet fit
};

// A bar in words, its numbers written: "0–3 km, 1 km välein; 1 km = 40 mm" from Whole "3",
// Unit "km", Segment "1", SegmentMm "40".
struct TBarWords
{
    std::string Whole, Unit, Segment, SegmentMm;
};

// The window's and the command line's rules: the scale and the unit system followed, the
// paper, the romer's square and the measured check line's text in; State() out.
class TScaleBarSheet
{
public:
    struct TState
    {
        double Scale = 0;
        // The scale's problem: not positive, or infinite (out of range).
        TToolProblem ScaleProblem = TToolProblem::ScaleNotPositive;
        TUnitSystem System = TUnitSystem::Metric;
        const TPaperSize *Paper = nullptr; // one of SheetPapers()
        std::size_t PaperIndex = 0; // in SheetPapers()
        TRomerSquare Choice = TRomerSquare::Automatic;

        // The measured length's field: its text and reading; the length the sheet is
        // corrected by (the last one taken, 100 at start) and why the text is not it.
        TFieldState Measured;
        double MeasuredInForce = CheckLineMm;
        TMeasuredProblem MeasuredProblem = TMeasuredProblem::None;
        // Everything is drawn this much larger: 100 / MeasuredInForce.
        double Correction = 1;

        std::vector<TScaleBar> Bars;
        std::vector<TBarWords> BarWords;
        // The square in force (never Automatic), its side in metres and on paper at the scale
        // in mm, and its side and tenth as written ("1 km", "40"; "100 m", "4").
        TRomerSquare Square = TRomerSquare::Kilometre1;
        double SquareMetres = 0, SquareMm = 0;
        std::string SquareSide, SquareSideMm, SquareTenth, SquareTenthMm;

        // Why no sheet can be drawn: the shared problems (the scale, or a bar or the square
        // beyond the range of numbers), else whether it fits the paper.
        TToolProblem Problem = TToolProblem::ScaleNotPositive;
        TSheetFit Fit = TSheetFit::Fits;
        TFitAdvice Advice = TFitAdvice::None;
        // SmallerScale: the largest scale denominator from which the smallest square fits.
        double FitsFrom = 0;
        // Whether there is a sheet to show and save.
        bool Drawn() const { return Problem == TToolProblem::None && Fit == TSheetFit::Fits; }
    };

    // The main window's scale, metric, A4, the square by the scale, the line measured 100 mm;
    // numbers written with Separator, grouped as Language groups them.
    explicit TScaleBarSheet(char Separator = '.',
                            TNumberLanguage Language = TNumberLanguage::Finnish);

    // The main window's scale and nature unit; a nature unit that names none keeps the system
    // last known (a half-typed unit changes nothing).
    void Follow(const TFollowed &Followed);
    void SetScale(double Scale);
    void SetSystem(std::optional<TUnitSystem> System);
    // An index of SheetPapers(); any other keeps the paper.
    void SetPaper(std::size_t Index);
    void SetSquare(TRomerSquare Choice);
    // The text of "Tarkistusviiva mitattiin": a length from 50 to 200 mm is taken; any other
    // text keeps the length in force and says why (MeasuredProblem).
    void EditMeasured(const std::string &Text);
    // The decimal separator changed: the measured text is read anew.
    void SeparatorChanged(char Separator);

    const TState &State() const { return FState; }
    char Separator() const { return FSeparator; }

    // The sheet at the paper's size. Empty (no lines, no texts) while there is no sheet.
    TSheetDrawing Drawing(const TSheetWords &Words) const;

private:
    void Update();
    void ReadMeasured();

    TState FState;
    char FSeparator;
    TNumberLanguage FLanguage;
};

// Sheet as an SVG document (UTF-8), titled by its Title: its width and height stated in mm, a
// viewBox in mm, so that every length in it is the drawing's; lines without caps, texts
// anchored by SVG itself.
//   A4 -> <svg ... width="210mm" height="297mm" viewBox="0 0 210 297">
std::string SheetSvg(const TSheetDrawing &Sheet);

// A length in mm as the words give it: rounded to 0.001 mm, with Separator. 33.528 -> "33.528"
std::string MmText(double Mm, char Separator);
// A bar's number: Value written with Separator, digits grouped as Language groups them.
std::string BarNumber(double Value, TNumberLanguage Language, char Separator);
