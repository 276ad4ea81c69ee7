#include "tools/scalebar/ScaleBar.h"

#include "core/Followed.h"
#include "numtext/DoubleSt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The longest a segment may be on paper.
constexpr double LongestSegmentMm = 40;

// Millimetres of each bar unit.
double UnitMm(TBarUnit Unit)
{
    switch (Unit) {
    case TBarUnit::Kilometre:
        return 1e6;
    case TBarUnit::Metre:
        return 1e3;
    case TBarUnit::Mile:
        return 1609344;
    case TBarUnit::Foot:
        return 304.8;
    case TBarUnit::NauticalMile:
        return 1852000;
    }
    return 1;
}

// The largest of 1, 2, 5 × 10^k not above Longest; 0 for none. The powers are formed by
// multiplying or dividing by an exact 10^n, so that 1 km at 1:25000 is exactly 40 mm and a
// rounding in the last bit does not drop a segment to the next smaller one.
double Largest125(double Longest)
{
    if (!(Longest > 0) || !std::isfinite(Longest))
        return 0;
    const int Around = int(std::floor(std::log10(Longest)));
    double Best = 0;
    for (int Exponent = Around - 1; Exponent <= Around + 1; ++Exponent)
        for (const double Mantissa : { 1.0, 2.0, 5.0 }) {
            const double Value = Exponent >= 0 ? Mantissa * std::pow(10.0, Exponent)
                                               : Mantissa / std::pow(10.0, -Exponent);
            if (Value <= Longest * (1 + 1e-12) && Value > Best)
                Best = Value;
        }
    return std::isfinite(Best) ? Best : 0;
}

std::optional<TScaleBar> BarIn(TBarUnit Unit, double Scale)
{
    const double Segment = Largest125(LongestSegmentMm * Scale / UnitMm(Unit));
    const double Mm = Segment * UnitMm(Unit) / Scale;
    if (!(Segment > 0) || !(Mm > 0) || !std::isfinite(Mm))
        return std::nullopt;
    return TScaleBar{ Unit, Segment, Mm };
}

// The sheet's layout, in mm before the correction: where its content starts on the page,
// and how close to an edge it may come (the part a printer cannot print).
constexpr double Left = 12, Top = 12, EdgeMargin = 6;
constexpr double TextSize = 3.5, TitleSize = 6, DigitSize = 2.5;
constexpr double LinePen = 0.2, CheckPen = 0.6;
// Room left of a bar for its leftmost number, and right of it for the unit.
constexpr double BarLeft = 6, UnitRoom = 10;
constexpr double BarHeight = 3, TickHeight = 1.5;

} // namespace

std::string_view BarUnitName(TBarUnit Unit)
{
    switch (Unit) {
    case TBarUnit::Kilometre:
        return "km";
    case TBarUnit::Metre:
        return "m";
    case TBarUnit::Mile:
        return "mi";
    case TBarUnit::Foot:
        return "ft";
    case TBarUnit::NauticalMile:
        return "nmi";
    }
    return {};
}

std::vector<TScaleBar> ScaleBars(double Scale, TUnitSystem System)
{
    if (ScaleProblemOf(Scale) != TToolProblem::None)
        return {};
    std::vector<TScaleBar> Bars;
    const auto Add = [&](TBarUnit Unit) {
        if (const std::optional<TScaleBar> Bar = BarIn(Unit, Scale))
            Bars.push_back(*Bar);
    };
    switch (System) {
    case TUnitSystem::Metric: {
        const std::optional<TScaleBar> Metres = BarIn(TBarUnit::Metre, Scale);
        if (Metres && Metres->Segment >= 1000)
            Bars.push_back({ TBarUnit::Kilometre, Metres->Segment / 1000, Metres->SegmentMm });
        else if (Metres)
            Bars.push_back(*Metres);
        break;
    }
    case TUnitSystem::Imperial:
        Add(TBarUnit::Mile);
        Add(TBarUnit::Foot);
        // Both or neither: a sheet with one of the two would look complete.
        if (Bars.size() != 2)
            Bars.clear();
        break;
    case TUnitSystem::Nautical:
        Add(TBarUnit::NauticalMile);
        break;
    }
    return Bars;
}

TRomerSquare ChosenSquare(TRomerSquare Choice, double Scale)
{
    if (Choice != TRomerSquare::Automatic)
        return Choice;
    if (Scale < 10000)
        return TRomerSquare::Metres100;
    return Scale <= 100000 ? TRomerSquare::Kilometre1 : TRomerSquare::Kilometres10;
}

double SquareMetres(TRomerSquare Square, double Scale)
{
    switch (ChosenSquare(Square, Scale)) {
    case TRomerSquare::Metres100:
        return 100;
    case TRomerSquare::Kilometres10:
        return 10000;
    default:
        return 1000;
    }
}

std::optional<TSheetPaper> PaperNamed(std::string_view Name)
{
    const std::string Folded = FoldCase(Name);
    if (Folded == "a4")
        return TSheetPaper::A4;
    if (Folded == "letter")
        return TSheetPaper::Letter;
    return std::nullopt;
}

std::string_view PaperName(TSheetPaper Paper)
{
    return Paper == TSheetPaper::A4 ? "A4" : "Letter";
}

double PaperWidth(TSheetPaper Paper)
{
    return Paper == TSheetPaper::A4 ? 210 : 215.9;
}

double PaperHeight(TSheetPaper Paper)
{
    return Paper == TSheetPaper::A4 ? 297 : 279.4;
}

std::optional<TSheetFormat> FormatOfFile(std::string_view FileName)
{
    const std::size_t Dot = FileName.rfind('.');
    const std::size_t Slash = FileName.rfind('/');
    if (Dot == std::string_view::npos || (Slash != std::string_view::npos && Dot < Slash))
        return std::nullopt;
    const std::string Extension = FoldCase(FileName.substr(Dot + 1));
    if (Extension == "pdf")
        return TSheetFormat::Pdf;
    if (Extension == "svg")
        return TSheetFormat::Svg;
    return std::nullopt;
}

std::string ProposedFileName(double Scale)
{
    return "mittakaava-1-" + DoubleToStr(Scale, '.') + ".pdf";
}

std::optional<double> ReadMeasured(std::string_view Text, char Separator)
{
    try {
        const double Value = StrToDouble(Text, std::nan(""), Separator);
        if (Value > 0 && std::isfinite(Value))
            return Value;
    } catch (const std::runtime_error &) {
        // Beyond the range of numbers: not a length anyone measured.
    }
    return std::nullopt;
}

namespace {

// A coordinate as SVG reads it, whatever the user's separator.
std::string Number(double Value)
{
    return DoubleToStr(std::round(Value * 1e6) / 1e6 + 0.0, '.');
}

std::string Escaped(std::string_view Text)
{
    std::string Out;
    for (const char C : Text)
        switch (C) {
        case '&':
            Out += "&amp;";
            break;
        case '<':
            Out += "&lt;";
            break;
        case '>':
            Out += "&gt;";
            break;
        case '"':
            Out += "&quot;";
            break;
        default:
            Out += C;
        }
    return Out;
}

} // namespace

std::string SheetSvg(const TSheetDrawing &Sheet, std::string_view Title)
{
    const std::string Width = Number(Sheet.PaperWidth), Height = Number(Sheet.PaperHeight);
    std::string Svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
            + Width + "mm\" height=\"" + Height + "mm\" viewBox=\"0 0 " + Width + " " + Height
            + "\">\n<title>" + Escaped(Title) + "</title>\n" + "<rect x=\"0\" y=\"0\" width=\""
            + Width + "\" height=\"" + Height + "\" fill=\"white\"/>\n";
    Svg += "<g stroke=\"black\" stroke-width=\"" + Number(Sheet.OutlineWidth)
            + "\" stroke-linejoin=\"miter\">\n";
    for (const TSheetBox &Box : Sheet.Boxes)
        Svg += "<rect x=\"" + Number(Box.X) + "\" y=\"" + Number(Box.Y) + "\" width=\""
                + Number(Box.Width) + "\" height=\"" + Number(Box.Height) + "\" fill=\""
                + (Box.Filled ? "black" : "none") + "\"/>\n";
    Svg += "</g>\n<g stroke=\"black\" stroke-linecap=\"butt\">\n";
    for (const TSheetLine &Line : Sheet.Lines)
        Svg += "<line x1=\"" + Number(Line.X1) + "\" y1=\"" + Number(Line.Y1) + "\" x2=\""
                + Number(Line.X2) + "\" y2=\"" + Number(Line.Y2) + "\" stroke-width=\""
                + Number(Line.Width) + "\"/>\n";
    Svg += "</g>\n<g font-family=\"sans-serif\" fill=\"black\">\n";
    for (const TSheetText &Text : Sheet.Texts) {
        const char *Anchor = Text.Anchor == TTextAnchor::Centre ? "middle"
                : Text.Anchor == TTextAnchor::Right             ? "end"
                                                                : "start";
        Svg += "<text x=\"" + Number(Text.X) + "\" y=\"" + Number(Text.Y) + "\" font-size=\""
                + Number(Text.Size) + "\" text-anchor=\"" + Anchor + "\">" + Escaped(Text.Text)
                + "</text>\n";
    }
    return Svg + "</g>\n</svg>\n";
}

std::string MmText(double Mm, char Separator)
{
    return DoubleToStr(std::round(Mm * 1000) / 1000, Separator);
}

std::string BarNumber(double Value, TNumberLanguage Language, char Separator)
{
    return GroupDigits(DoubleToStr(Value, Separator), Language, Separator);
}

void TScaleBarSheet::SetScale(double Scale)
{
    FScale = Scale;
    Update();
}

void TScaleBarSheet::SetSystem(std::optional<TUnitSystem> System)
{
    if (System)
        FSystem = *System;
    Update();
}

void TScaleBarSheet::SetPaper(TSheetPaper Paper)
{
    FPaper = Paper;
    Update();
}

void TScaleBarSheet::SetSquare(TRomerSquare Choice)
{
    FChoice = Choice;
    Update();
}

void TScaleBarSheet::SetMeasured(double Measured)
{
    if (Measured > 0 && std::isfinite(Measured))
        FMeasured = Measured;
    Update();
}

void TScaleBarSheet::Update()
{
    FBars = ScaleBars(FScale, FSystem);
    FSquare = ChosenSquare(FChoice, FScale);
    FSquareMm = FScale > 0 ? SquareMetres(FSquare, FScale) * 1000 / FScale : 0;
    if (ScaleProblemOf(FScale) != TToolProblem::None) {
        FProblem = TSheetProblem::ScaleNotPositive;
        return;
    }
    if (FBars.empty() || !(FSquareMm > 0) || !std::isfinite(FSquareMm)) {
        FProblem = TSheetProblem::OutOfRange;
        return;
    }
    // The content's size before the correction, as Drawing lays it out.
    double Width = 120; // the check line and its words
    double Height = 0;
    for (const TScaleBar &Bar : FBars)
        Width = std::max(Width, BarLeft + 4 * Bar.SegmentMm + UnitRoom);
    Width = std::max(Width, BarLeft + FSquareMm + 8);
    Height = 14 + 14 * double(FBars.size()) + 12 + FSquareMm + 6 + 30;
    const double Scaled = Correction();
    const bool Fits = Left + Width * Scaled <= PaperWidth(FPaper) - EdgeMargin
            && Top + Height * Scaled <= PaperHeight(FPaper) - EdgeMargin;
    FProblem = Fits ? TSheetProblem::None : TSheetProblem::DoesNotFit;
}

TSheetDrawing TScaleBarSheet::Drawing(const TSheetWords &Words, TNumberLanguage Language,
                                      char Separator) const
{
    TSheetDrawing Sheet;
    Sheet.PaperWidth = PaperWidth(FPaper);
    Sheet.PaperHeight = PaperHeight(FPaper);
    Sheet.OutlineWidth = LinePen * Correction();
    if (FProblem != TSheetProblem::None)
        return Sheet;

    // Laid out at true size from the content's corner, then everything enlarged by the
    // correction about that corner.
    const double K = Correction();
    const auto X = [K](double At) { return Left + At * K; };
    const auto Y = [K](double At) { return Top + At * K; };
    const auto Text = [&](double AtX, double AtY, double Size, TTextAnchor Anchor,
                          std::string Written) {
        Sheet.Texts.push_back({ X(AtX), Y(AtY), Size * K, Anchor, std::move(Written) });
    };
    const auto Line = [&](double X1, double Y1, double X2, double Y2, double Width) {
        Sheet.Lines.push_back({ X(X1), Y(Y1), X(X2), Y(Y2), Width * K });
        return Sheet.Lines.back();
    };
    const auto Box = [&](double AtX, double AtY, double Width, double Height, bool Filled) {
        Sheet.Boxes.push_back({ X(AtX), Y(AtY), Width * K, Height * K, Filled });
    };

    Text(0, 6, TitleSize, TTextAnchor::Left,
         Words.Title + " " + ScaleLine(FScale, Language, Separator));

    double At = 14;
    for (const TScaleBar &Bar : FBars) {
        const double S = Bar.SegmentMm;
        const double Zero = BarLeft + S;
        const double BarTop = At + 6.5;
        // The left segment in tenths, alternating from an open tenth beside 0.
        for (int Tenth = 0; Tenth < 10; ++Tenth)
            Box(Zero - (Tenth + 1) * S / 10, BarTop, S / 10, BarHeight, Tenth % 2 == 1);
        for (int Whole = 0; Whole < 3; ++Whole)
            Box(Zero + Whole * S, BarTop, S, BarHeight, Whole % 2 == 0);
        std::vector<double> Ticks;
        for (int Mark = -1; Mark <= 3; ++Mark) {
            const double TickX = Zero + Mark * S;
            Line(TickX, BarTop - TickHeight, TickX, BarTop, LinePen);
            Ticks.push_back(X(TickX));
            Text(TickX, At + 4.5, TextSize, TTextAnchor::Centre,
                 BarNumber(std::abs(Mark) * Bar.Segment, Language, Separator));
        }
        Sheet.BarTicks.push_back(std::move(Ticks));
        Text(Zero + 3 * S + 2, BarTop + BarHeight, TextSize, TTextAnchor::Left,
             std::string(BarUnitName(Bar.Unit)));
        At += 14;
    }

    // The romer: 0 at its top right corner, tenths numbered leftwards along the top edge and
    // downwards along the right edge, as a grid reference is read.
    At += 4;
    const double R = FSquareMm;
    const std::string Side =
            BarNumber(SquareMetres(FSquare, FScale) >= 1000 ? SquareMetres(FSquare, FScale) / 1000
                                                            : SquareMetres(FSquare, FScale),
                      Language, Separator)
            + (SquareMetres(FSquare, FScale) >= 1000 ? " km" : " m");
    Text(0, At + 4, TextSize, TTextAnchor::Left, Words.Romer + " " + Side);
    const double SquareTop = At + 12;
    const double Corner = BarLeft + R;
    Box(BarLeft, SquareTop, R, R, false);
    const double Step = R / 10;
    const bool AllNumbers = Step >= 3;
    for (int Tenth = 1; Tenth < 10; ++Tenth) {
        const double Tick = std::min(Tenth == 5 ? 3.0 : 2.0, R / (Tenth == 5 ? 6 : 10));
        Line(Corner - Tenth * Step, SquareTop, Corner - Tenth * Step, SquareTop + Tick, LinePen);
        Line(Corner, SquareTop + Tenth * Step, Corner - Tick, SquareTop + Tenth * Step, LinePen);
        if (AllNumbers || (Tenth == 5 && R >= 6)) {
            const std::string Digit = BarNumber(Tenth, Language, Separator);
            Text(Corner - Tenth * Step, SquareTop - 1, DigitSize, TTextAnchor::Centre, Digit);
            Text(Corner + 1.2, SquareTop + Tenth * Step + DigitSize / 2.8, DigitSize,
                 TTextAnchor::Left, Digit);
        }
    }
    Text(Corner + 1.2, SquareTop - 1, DigitSize, TTextAnchor::Left, "0");
    At = SquareTop + R + 6;

    // The check line, exactly 100 mm from end to end; its end marks lie inside it.
    Text(0, At + 4, TextSize, TTextAnchor::Left, Words.PrintAtActualSize);
    Text(0, At + 9, TextSize, TTextAnchor::Left, Words.MeasureTheLine);
    const double LineY = At + 15;
    Sheet.CheckLine = Line(0, LineY, CheckLineMm, LineY, CheckPen);
    Line(LinePen / 2, LineY - 2.5, LinePen / 2, LineY + 2.5, LinePen);
    Line(CheckLineMm - LinePen / 2, LineY - 2.5, CheckLineMm - LinePen / 2, LineY + 2.5, LinePen);
    Text(CheckLineMm + 3, LineY + TextSize / 2.8, TextSize, TTextAnchor::Left,
         BarNumber(CheckLineMm, Language, Separator) + " mm");
    if (FMeasured != CheckLineMm) {
        std::string Note = Words.Corrected;
        const std::string Measured = DoubleToStr(FMeasured, Separator);
        for (std::size_t Mark = Note.find("%1"); Mark != std::string::npos;
             Mark = Note.find("%1", Mark + Measured.size()))
            Note.replace(Mark, 2, Measured);
        Text(0, LineY + 9, TextSize, TTextAnchor::Left, Note);
    }
    return Sheet;
}
