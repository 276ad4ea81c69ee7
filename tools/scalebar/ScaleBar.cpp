/*
 * Works out a scale bar sheet from a scale, a unit system, a paper, a romer square and a measured
 * check line, and lays it out in millimetres. The setters of TScaleBarSheet change one input and
 * then call Update, which derives the rest of the state: correction, bars, square, words, problem,
 * fit and advice. Drawing turns that state into boxes, lines and texts, and SheetSvg writes them
 * as SVG. The sizes in ContentWidth and ContentHeight repeat the layout steps of Drawing by hand,
 * so a change to one needs the same change in the other, or the fit test will be wrong.
 */
#include "tools/scalebar/ScaleBar.h"

#include "core/BarSegment.h"
#include "core/Followed.h"
#include "numtext/DoubleSt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace {

// Millimetres of each bar unit.
double UnitMm(TBarUnit Unit)
{
    // Exact by definition: a mile is 1609.344 m, a foot 0.3048 m and a nautical mile 1852 m.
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

std::optional<TScaleBar> BarIn(TBarUnit Unit, double Scale)
{
    // An empty result from BarSegment is passed on, so callers can tell that no bar can be drawn
    // in this unit.
    if (const std::optional<TBarSegment> Segment = BarSegment(UnitMm(Unit), Scale))
        return TScaleBar{ Unit, Segment->Segment, Segment->SegmentMm };
    return std::nullopt;
}

// The sheet's layout, in mm before the correction: where its content starts on the page,
// and how close to an edge it may come (the part a printer cannot print).
constexpr double Left = 12, Top = 12, EdgeMargin = 6;
constexpr double TextSize = 3.5, TitleSize = 6, DigitSize = 2.5;
// Pens are in sheet millimetres too, and Drawing multiplies them by the correction along with
// everything else.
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
    // An unusable scale stops here, before it is used to compute a length. Update takes an empty
    // list to mean that there is no sheet.
    if (ScaleProblemOf(Scale) != TToolProblem::None)
        return {};
    std::vector<TScaleBar> Bars;
    const auto Add = [&](TBarUnit Unit) {
        if (const std::optional<TScaleBar> Bar = BarIn(Unit, Scale))
            Bars.push_back(*Bar);
    };
    switch (System) {
    case TUnitSystem::Metric: {
        // The segment is chosen in metres and only renamed to kilometres from 1000 m up, so its
        // length on paper does not depend on the unit shown. At 1:25 000 a segment of 1000 m
        // becomes 1 km and stays 40 mm.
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
    // Both limits belong to the 1 km square: 9999 gives 100 m, 10 000 and 100 000 give 1 km, and
    // 100 001 gives 10 km. The 1 km square is thus between 100 mm and 10 mm wide on paper when
    // chosen automatically.
    if (Scale < 10000)
        return TRomerSquare::Metres100;
    return Scale <= 100000 ? TRomerSquare::Kilometre1 : TRomerSquare::Kilometres10;
}

double SquareMetres(TRomerSquare Square, double Scale)
{
    // Resolves the automatic choice itself, so callers may pass either a choice or a square
    // already chosen. The default branch is the 1 km square.
    switch (ChosenSquare(Square, Scale)) {
    case TRomerSquare::Metres100:
        return 100;
    case TRomerSquare::Kilometres10:
        return 10000;
    default:
        return 1000;
    }
}

std::string RomerLength(double Metres, TNumberLanguage Language, char Separator)
{
    // The kilometre starts at exactly 1000 m, so a tenth of the 10 km square is written as 1 km
    // and a tenth of the 1 km square as 100 m.
    return Metres >= 1000 ? BarNumber(Metres / 1000, Language, Separator) + " km"
                          : BarNumber(Metres, Language, Separator) + " m";
}

const std::vector<const TPaperSize *> &SheetPapers()
{
    // The order is part of the contract: the first is the paper a new sheet starts on, and
    // PaperIndex counts in this list. The papers are compared by address elsewhere, so these
    // pointers are the identity of a paper.
    static const std::vector<const TPaperSize *> Papers = { FindPaper("A4"), FindPaper("Letter") };
    return Papers;
}

const TPaperSize *SheetPaperNamed(std::string_view Name)
{
    const TPaperSize *const Paper = FindPaper(Name);
    const std::vector<const TPaperSize *> &Offered = SheetPapers();
    // A size that FindPaper knows but the sheet does not offer gives null, just as an unknown name
    // does.
    return std::find(Offered.begin(), Offered.end(), Paper) != Offered.end() ? Paper : nullptr;
}

std::optional<TSheetFormat> FormatOfFile(std::string_view FileName)
{
    const std::size_t Dot = FileName.rfind('.');
    const std::size_t Slash = FileName.rfind('/');
    // The last dot counts only if it comes after the last slash. In "plans.v2/sheet" the dot
    // belongs to the folder, so the file has no extension and no format.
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
    // The dot is used whatever the user's separator is. A scale of 25000 gives
    // "mittakaava-1-25000.pdf".
    return "mittakaava-1-" + DoubleToStr(Scale, '.') + ".pdf";
}

TFieldReading ReadScaleField(const std::string &Text, char Separator)
{
    // The 0 stands where ReadMeasured passes the length in force: there is no earlier scale to
    // fall back on here.
    return ReadFieldText(Text, 0, Separator, [Separator](const std::string &Written) {
        return ReadScaleText(Written, Separator, LengthWords());
    });
}

std::optional<TUnitSystem> SystemOfScaleText(std::string_view Text)
{
    // The words of the text, and the inch and foot marks, each a word of its own; an
    // apostrophe before a digit groups digits ("25'000").
    std::vector<std::string> Words;
    std::string Word;
    // Closes the word being collected, if there is one. A moved-from string has no promised
    // content, hence the clear afterwards.
    const auto End = [&] {
        if (!Word.empty())
            Words.push_back(std::move(Word));
        Word.clear();
    };
    for (std::size_t At = 0; At < Text.size(); ++At) {
        // Made unsigned because isalpha must not be given a negative value, and so that the bytes
        // of a multi-byte UTF-8 letter compare as 0x80 or more and stay in their word.
        const unsigned char C = static_cast<unsigned char>(Text[At]);
        const bool Digit = At + 1 < Text.size() && Text[At + 1] >= '0' && Text[At + 1] <= '9';
        if (C == '"' || (C == '\'' && !Digit)) {
            End();
            Words.emplace_back(1, char(C));
        } else if (C >= 0x80 || std::isalpha(C) || (C == '.' && !Word.empty())) {
            // A full stop joins only a word already begun, so "ft." keeps its stop while the one
            // in "2.5" starts no word.
            Word += char(C);
        } else {
            End();
        }
    }
    End();
    // The last length named, two words taken together first ("nautical mile").
    std::optional<TUnitSystem> System;
    for (std::size_t At = 0; At < Words.size(); ++At) {
        std::string_view Name;
        // Needs a following word; for the last word Name stays empty and the single-word branch
        // takes over.
        if (At + 1 < Words.size())
            Name = LengthUnitFor(Words[At] + " " + Words[At + 1]);
        if (!Name.empty()) {
            // Steps over the second word of the pair, which would otherwise be looked up again by
            // itself.
            ++At;
        } else {
            std::string Single = Words[At];
            // "ft." and "in." as abbreviations end with their full stop.
            while (Single.size() > 1 && Single.back() == '.')
                Single.pop_back();
            Name = Single == "\"" ? "inch" : Single == "'" ? "ft" : LengthUnitFor(Single);
        }
        // Each unit recognised replaces the one before, so in "4 cm = 1 km" the kilometre decides.
        // Words that name no unit change nothing, and a text without any unit gives an empty
        // result.
        if (const TShippedUnit *Unit = Name.empty() ? nullptr : FindLengthUnit(Name))
            System = Unit->System;
    }
    return System;
}

namespace {

// A coordinate as SVG reads it, whatever the user's separator.
std::string Number(double Value)
{
    // Six decimals are kept. Adding 0.0 turns a negative zero into plain zero: -0.0000001 rounds
    // to -0, which could otherwise be written with its sign.
    return DoubleToStr(std::round(Value * 1e6) / 1e6 + 0.0, '.');
}

std::string Escaped(std::string_view Text)
{
    std::string Out;
    // Going byte by byte is sound for UTF-8, since the bytes of a multi-byte character are never
    // equal to these ASCII signs.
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

std::string SheetSvg(const TSheetDrawing &Sheet)
{
    // The same two numbers serve as the size in mm and as the viewBox, which makes one SVG unit
    // one millimetre. That is what lets the sheet's coordinates be written unchanged and still
    // print at true size.
    const std::string Width = Number(Sheet.PaperWidth), Height = Number(Sheet.PaperHeight);
    std::string Svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
            + Width + "mm\" height=\"" + Height + "mm\" viewBox=\"0 0 " + Width + " " + Height
            + "\">\n<title>" + Escaped(Sheet.Title) + "</title>\n"
            + "<rect x=\"0\" y=\"0\" width=\"" + Width + "\" height=\"" + Height
            + "\" fill=\"white\"/>\n";
    Svg += "<g stroke=\"black\" stroke-width=\"" + Number(Sheet.OutlineWidth)
            + "\" stroke-linejoin=\"miter\">\n";
    // The boxes share the pen width set on their group, while each line below carries its own.
    // Elements written later are painted on top: background, boxes, lines, texts.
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
    // Three decimals, for reading only: 1 km at 1:30 000 is 33.3333... mm and is written as
    // 33.333. The drawing uses the unrounded length.
    return DoubleToStr(std::round(Mm * 1000) / 1000, Separator);
}

std::string BarNumber(double Value, TNumberLanguage Language, char Separator)
{
    return GroupDigits(DoubleToStr(Value, Separator), Language, Separator);
}

namespace {

// The content's size before the correction, as Drawing lays it out: Bars, then the romer's
// square of R mm, then the check line and its words.
double ContentWidth(const std::vector<TScaleBar> &Bars, double R)
{
    double Width = 120; // the check line and its words
    // A bar is four segments long: one divided into tenths left of 0 and three whole ones right of
    // it. With segments of 40 mm it needs 6 + 160 + 10 = 176 mm.
    for (const TScaleBar &Bar : Bars)
        Width = std::max(Width, BarLeft + 4 * Bar.SegmentMm + UnitRoom);
    return std::max(Width, BarLeft + R + 8);
}

double ContentHeight(const std::vector<TScaleBar> &Bars, double R)
{
    // With n bars this is 14n + R + 62. The lowest text of Drawing, the note on the correction,
    // has its baseline at 14n + R + 60, which leaves 2 mm for the parts of letters below it. The
    // room is reserved even when no note is written.
    return 14 + 14 * double(Bars.size()) + 12 + R + 6 + 30;
}

// Whether the content, enlarged K times, stays clear of the edges a printer cannot print.
bool FitsOn(const TPaperSize &Paper, const std::vector<TScaleBar> &Bars, double R, double K)
{
    // Only the content grows with K; the corner at Left and Top stays put, as in Drawing. On a 210
    // mm wide page a content of 176 mm ends at 12 + 176 = 188, within the limit of 204.
    return Left + ContentWidth(Bars, R) * K <= Paper.Width - EdgeMargin
            && Top + ContentHeight(Bars, R) * K <= Paper.Height - EdgeMargin;
}

double SquareMmAt(TRomerSquare Square, double Scale)
{
    // Metres to millimetres, then down to the map: 1000 m at 1:25 000 is 1 000 000 / 25 000 = 40
    // mm.
    return SquareMetres(Square, Scale) * 1000 / Scale;
}

} // namespace

TScaleBarSheet::TScaleBarSheet(char Separator, TNumberLanguage Language)
    : FSeparator(Separator), FLanguage(Language)
{
    // The paper has to be set before Update runs, because the fit test there reads it through the
    // pointer.
    FState.Paper = SheetPapers().front();
    FState.Measured.Text = DoubleToStr(CheckLineMm, Separator);
    FState.Measured.Reading = { TReadKind::Read, CheckLineMm };
    Update();
}

void TScaleBarSheet::Follow(const TFollowed &Followed)
{
    // A missing unit, or one that belongs to no system, leaves the system chosen earlier.
    if (Followed.NatureUnit)
        if (const std::optional<TUnitSystem> System = SystemOf(*Followed.NatureUnit))
            FState.System = *System;
    FState.Scale = Followed.Scale;
    Update();
}

void TScaleBarSheet::SetScale(double Scale)
{
    FState.Scale = Scale;
    Update();
}

void TScaleBarSheet::SetSystem(std::optional<TUnitSystem> System)
{
    if (System)
        FState.System = *System;
    Update();
}

void TScaleBarSheet::SetPaper(std::size_t Index)
{
    // An index outside the list is ignored, and index and pointer are set together so that they
    // name the same paper.
    if (Index < SheetPapers().size()) {
        FState.PaperIndex = Index;
        FState.Paper = SheetPapers()[Index];
    }
    Update();
}

void TScaleBarSheet::SetSquare(TRomerSquare Choice)
{
    FState.Choice = Choice;
    Update();
}

void TScaleBarSheet::EditMeasured(const std::string &Text)
{
    // The text is kept as typed even when it is then refused, so the field can go on showing it.
    FState.Measured.Text = Text;
    ReadMeasured();
    Update();
}

void TScaleBarSheet::SeparatorChanged(char Separator)
{
    FSeparator = Separator;
    // The typed text is not rewritten. It is read again under the new separator, so a length
    // accepted before may now be refused, in which case the value in force stays.
    ReadMeasured();
    Update();
}

void TScaleBarSheet::ReadMeasured()
{
    TFieldState &Field = FState.Measured;
    Field.Reading = ReadFieldText(Field.Text, FState.MeasuredInForce, FSeparator);
    const TMeasuredProblem Problem = MeasuredProblemOf(Field.Text, Field.Reading, FSeparator);
    // The value in force moves only for a number that was read and has no problem. Update divides
    // by it, so a zero must not get past this test.
    if (Problem == TMeasuredProblem::None && Field.Reading.Kind == TReadKind::Read)
        FState.MeasuredInForce = Field.Reading.Value;
    FState.MeasuredProblem = Problem;
    // A refused number must not remain in the reading: whatever was typed, its value is the one in
    // use.
    Field.Reading.Value = FState.MeasuredInForce;
}

void TScaleBarSheet::Update()
{
    TState &S = FState;
    // A line that came out 98 mm long gives 100 / 98, about 1.0204, and a printer that shrinks in
    // the same way brings the next sheet back to true size.
    S.Correction = CheckLineMm / S.MeasuredInForce;
    S.ScaleProblem = ScaleProblemOf(S.Scale);
    S.Bars = ScaleBars(S.Scale, S.System);
    S.Square = ChosenSquare(S.Choice, S.Scale);
    S.SquareMetres = SquareMetres(S.Square, S.Scale);
    // The division by the scale is made only for a usable scale; otherwise the length is 0.
    S.SquareMm = S.ScaleProblem == TToolProblem::None ? SquareMmAt(S.Square, S.Scale) : 0;
    // The results of the previous run are cleared before the returns below, so that a state
    // without a sheet carries no old words or advice.
    S.Fit = TSheetFit::Fits;
    S.Advice = TFitAdvice::None;
    S.FitsFrom = 0;
    S.BarWords.clear();
    S.SquareSide.clear();
    S.SquareSideMm.clear();
    S.SquareTenth.clear();
    S.SquareTenthMm.clear();
    // A problem with the scale itself is reported first. A usable scale may still give no bars, or
    // a square whose length is not positive or not finite, and that counts as out of range.
    if (S.ScaleProblem != TToolProblem::None)
        S.Problem = S.ScaleProblem;
    else if (S.Bars.empty() || !(S.SquareMm > 0) || !std::isfinite(S.SquareMm))
        S.Problem = TToolProblem::OutOfRange;
    else
        S.Problem = TToolProblem::None;
    if (S.Problem != TToolProblem::None)
        return;

    // Whole is three segments, the part of the bar right of 0. Segments of 1 km give "3", "km",
    // "1" and "40" at 1:25 000.
    for (const TScaleBar &Bar : S.Bars)
        S.BarWords.push_back({ BarNumber(3 * Bar.Segment, FLanguage, FSeparator),
                               std::string(BarUnitName(Bar.Unit)),
                               BarNumber(Bar.Segment, FLanguage, FSeparator),
                               MmText(Bar.SegmentMm, FSeparator) });
    S.SquareSide = RomerLength(S.SquareMetres, FLanguage, FSeparator);
    S.SquareSideMm = MmText(S.SquareMm, FSeparator);
    S.SquareTenth = RomerLength(S.SquareMetres / 10, FLanguage, FSeparator);
    S.SquareTenthMm = MmText(S.SquareMm / 10, FSeparator);

    const double K = S.Correction;
    if (FitsOn(*S.Paper, S.Bars, S.SquareMm, K))
        return;
    // If the content would fit without the correction, the correction is what makes it too large,
    // and the advice further down depends on that difference.
    S.Fit = FitsOn(*S.Paper, S.Bars, S.SquareMm, 1) ? TSheetFit::CorrectionTooLarge
                                                    : TSheetFit::RomerTooLarge;
    // Advice that can be followed: a smaller square, the other paper, or (for the square)
    // the scales at which the smallest one fits.
    using enum TRomerSquare;
    // Only squares strictly smaller than the present one are tried, so this advice is not given
    // when the 100 m square is already in use.
    for (const TRomerSquare Smaller : { Metres100, Kilometre1 })
        if (SquareMetres(Smaller, S.Scale) < S.SquareMetres
            && FitsOn(*S.Paper, S.Bars, SquareMmAt(Smaller, S.Scale), K)) {
            S.Advice = TFitAdvice::SmallerSquare;
            return;
        }
    for (const TPaperSize *Other : SheetPapers())
        if (Other != S.Paper && FitsOn(*Other, S.Bars, S.SquareMm, K)) {
            S.Advice = TFitAdvice::OtherPaper;
            return;
        }
    if (S.Fit == TSheetFit::CorrectionTooLarge) {
        S.Advice = TFitAdvice::MeasureAgain;
        return;
    }
    // The 100 m square's side on paper shrinks as the denominator grows: the first whole
    // denominator at which it fits, the bars of that scale with it.
    const double Room =
            std::min((S.Paper->Width - EdgeMargin - Left) / K - BarLeft - 8,
                     (S.Paper->Height - EdgeMargin - Top) / K - ContentHeight(S.Bars, 0));
    // 100 m is 100 000 mm, so a room of 178 mm gives 561.8, rounded up to 562. Without any room
    // the search starts from the present scale.
    double From = Room > 0 ? std::ceil(100000 / Room) : S.Scale;
    // The advice must lead to a larger denominator than the present one: from 500.5 the search
    // starts no lower than 501.
    From = std::max(From, std::floor(S.Scale) + 1);
    // The estimate leaves out the widths of the bars, and their segments change with the scale, so
    // each candidate is tested with bars of its own.
    while (!FitsOn(*S.Paper, ScaleBars(From, S.System), SquareMmAt(Metres100, From), K))
        From += 1;
    S.Advice = TFitAdvice::SmallerScale;
    S.FitsFrom = From;
}

TSheetDrawing TScaleBarSheet::Drawing(const TSheetWords &Words) const
{
    const TState &S = FState;
    const TNumberLanguage Language = FLanguage;
    const char Separator = FSeparator;
    TSheetDrawing Sheet;
    Sheet.Title = Words.Title + " " + ScaleLine(S.Scale, Language, Separator);
    Sheet.PaperWidth = S.Paper->Width;
    Sheet.PaperHeight = S.Paper->Height;
    Sheet.OutlineWidth = LinePen * S.Correction;
    // Without a sheet the caller still gets the title and page size, so the preview can show an
    // empty page in the right proportions.
    if (!S.Drawn())
        return Sheet;

    // Laid out at true size from the content's corner, then everything enlarged by the
    // correction about that corner.
    const double K = S.Correction;
    // Layout positions are turned into page positions here: with K = 1.0204, position 100 lands at
    // 12 + 102.04 = 114.04 mm. The helpers below apply this themselves, so they must be given
    // uncorrected values.
    const auto X = [K](double At) { return Left + At * K; };
    const auto Y = [K](double At) { return Top + At * K; };
    const auto Text = [&](double AtX, double AtY, double Size, TTextAnchor Anchor,
                          std::string Written) {
        Sheet.Texts.push_back({ X(AtX), Y(AtY), Size * K, Anchor, std::move(Written) });
    };
    const auto Line = [&](double X1, double Y1, double X2, double Y2, double Width) {
        Sheet.Lines.push_back({ X(X1), Y(Y1), X(X2), Y(Y2), Width * K });
        // Returned by value, since a reference into the vector would not survive the next
        // push_back. Only the check line uses the result.
        return Sheet.Lines.back();
    };
    const auto Box = [&](double AtX, double AtY, double Width, double Height, bool Filled) {
        Sheet.Boxes.push_back({ X(AtX), Y(AtY), Width * K, Height * K, Filled });
    };

    Text(0, 6, TitleSize, TTextAnchor::Left, Sheet.Title);

    double At = 14;
    for (const TScaleBar &Bar : S.Bars) {
        const double Seg = Bar.SegmentMm;
        // The 0 mark stands one segment in from the bar's left end. With segments of 40 mm it is
        // at 46, and the tenths run leftwards from there to 6.
        const double Zero = BarLeft + Seg;
        const double BarTop = At + 6.5;
        // The left segment in tenths, alternating from an open tenth beside 0.
        for (int Tenth = 0; Tenth < 10; ++Tenth)
            Box(Zero - (Tenth + 1) * Seg / 10, BarTop, Seg / 10, BarHeight, Tenth % 2 == 1);
        // Filled, open, filled: the first whole segment is dark against the open tenth on the
        // other side of 0.
        for (int Whole = 0; Whole < 3; ++Whole)
            Box(Zero + Whole * Seg, BarTop, Seg, BarHeight, Whole % 2 == 0);
        std::vector<double> Ticks;
        // Five marks, from one segment left of 0 to three right of it. The left one is labelled
        // with its distance, so segments of 1 km read 1, 0, 1, 2, 3.
        for (int Mark = -1; Mark <= 3; ++Mark) {
            const double TickX = Zero + Mark * Seg;
            Line(TickX, BarTop - TickHeight, TickX, BarTop, LinePen);
            // Ticks are stored as page positions, with the correction already applied, unlike
            // TickX.
            Ticks.push_back(X(TickX));
            Text(TickX, At + 4.5, TextSize, TTextAnchor::Centre,
                 BarNumber(std::abs(Mark) * Bar.Segment, Language, Separator));
        }
        Sheet.BarTicks.push_back(std::move(Ticks));
        Text(Zero + 3 * Seg + 2, BarTop + BarHeight, TextSize, TTextAnchor::Left,
             std::string(BarUnitName(Bar.Unit)));
        // The same 14 mm per bar that ContentHeight counts.
        At += 14;
    }

    // The romer: 0 at its top right corner, tenths numbered leftwards along the top edge and
    // downwards along the right edge, as a grid reference is read.
    At += 4;
    const double R = S.SquareMm;
    Text(0, At + 4, TextSize, TTextAnchor::Left, Words.Romer + " " + S.SquareSide);
    const double SquareTop = At + 12;
    const double Corner = BarLeft + R;
    Box(BarLeft, SquareTop, R, R, false);
    const double Step = R / 10;
    // Tenths closer than 3 mm would crowd their digits. At 1:25 000 the 1 km square has steps of 4
    // mm and gets them all; at 1:50 000 the steps are 2 mm and only the 5 is written.
    const bool AllNumbers = Step >= 3;
    for (int Tenth = 1; Tenth < 10; ++Tenth) {
        // Ticks are 2 mm, the fifth 3 mm, but on a small square they shrink with it: with R = 10
        // they are 1 mm and about 1.67 mm.
        const double Tick = std::min(Tenth == 5 ? 3.0 : 2.0, R / (Tenth == 5 ? 6 : 10));
        Line(Corner - Tenth * Step, SquareTop, Corner - Tenth * Step, SquareTop + Tick, LinePen);
        Line(Corner, SquareTop + Tenth * Step, Corner - Tick, SquareTop + Tenth * Step, LinePen);
        if (AllNumbers || (Tenth == 5 && R >= 6)) {
            const std::string Digit = BarNumber(Tenth, Language, Separator);
            Text(Corner - Tenth * Step, SquareTop - 1, DigitSize, TTextAnchor::Centre, Digit);
            // Text is placed by its baseline, so it is lowered by a little over a third of its
            // size, about 0.9 mm here, to centre the digit on its tick.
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
    // Drawn 100 mm times the correction: after a measurement of 98 it is 102.04 mm long, which the
    // same printer brings back to 100.
    Sheet.CheckLine = Line(0, LineY, CheckLineMm, LineY, CheckPen);
    // Moved in by half a pen, so that the outer edge of the mark, not its middle, lies at the end
    // of the line.
    Line(LinePen / 2, LineY - 2.5, LinePen / 2, LineY + 2.5, LinePen);
    Line(CheckLineMm - LinePen / 2, LineY - 2.5, CheckLineMm - LinePen / 2, LineY + 2.5, LinePen);
    Text(CheckLineMm + 3, LineY + TextSize / 2.8, TextSize, TTextAnchor::Left,
         BarNumber(CheckLineMm, Language, Separator) + " mm");
    if (S.MeasuredInForce != CheckLineMm) {
        // A line measured short draws the sheet larger, one measured long smaller.
        std::string Note =
                S.MeasuredInForce < CheckLineMm ? Words.CorrectedLarger : Words.CorrectedSmaller;
        const std::string Measured = DoubleToStr(S.MeasuredInForce, Separator);
        // The search goes on behind the inserted number, so what was put in is not searched again.
        for (std::size_t Mark = Note.find("%1"); Mark != std::string::npos;
             Mark = Note.find("%1", Mark + Measured.size()))
            Note.replace(Mark, 2, Measured);
        Text(0, LineY + 9, TextSize, TTextAnchor::Left, Note);
    }
    return Sheet;
}
