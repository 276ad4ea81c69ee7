/*
 * Turns the option texts of a windowless run into values, hands them to a TScaleBarSheet and saves
 * the drawing it lays out as PDF or SVG. The scale, file name, paper, square and unit are checked
 * first, and the first bad one ends the run through Refuse. Only then is an application object
 * made, if the process has none, and the translations installed. The measured length is judged by
 * the sheet itself, so it is checked after that. The sheet's state then decides whether there is
 * anything to draw and save.
 */
#include "tools/scalebar/ScaleBarCommand.h"

#include "controls/ToolProblemText.h"
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "tools/scalebar/ScaleBar.h"
#include "tools/scalebar/ScaleBarFile.h"
#include "units/UnitTables.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The same name stands as a literal in each QT_TRANSLATE_NOOP below, because the tool that
// collects the texts reads the source and can't follow a constant. Change one without the other
// and the lookup no longer finds the translation.
constexpr const char *Context = "ScaleBarCommand";

const char *const Usage = QT_TRANSLATE_NOOP(
        "ScaleBarCommand",
        "\n"
        "Mittakaavajana ja koordinaattiruutu tiedostoon, ilman ikkunaa:\n"
        "  mittakaava --scale-bar MITTAKAAVA --output TIEDOSTO [--paper A4|Letter]\n"
        "             [--measured MM] [--unit YKSIKKÖ] [--square 100m|1km|10km|auto]\n"
        "  MITTAKAAVA luetaan kuten ikkunan mittakaava (\"1:25 000\", \"25k\"), TIEDOSTO\n"
        "  päättyy .pdf tai .svg; --measured on arkin tarkistusviivan mitattu pituus\n"
        "  (100 mm, ellei annettu; 50–200 mm), jonka mukaan seuraava arkki korjataan;\n"
        "  --unit on luonnon yksikkö, jonka järjestelmän janat näytetään (mi tai ft antaa\n"
        "  mailit ja jalat, nmi meripeninkulmat; ellei annettu, mittakaavan sanojen tai\n"
        "  maa-asetusten järjestelmä, muuten km); --square on koordinaattiruudun koko\n"
        "  (auto: mittakaavan mukaan).\n");
const char *const MissingOutput =
        QT_TRANSLATE_NOOP("ScaleBarCommand", "mittakaava: tiedosto puuttuu (--output)");
const char *const BadScale = QT_TRANSLATE_NOOP(
        "ScaleBarCommand", "mittakaava: mittakaavaa \"%1\" ei voi lukea positiiviseksi luvuksi");
const char *const BadPaper = QT_TRANSLATE_NOOP(
        "ScaleBarCommand", "mittakaava: tuntematon paperi \"%1\" (A4 tai Letter)");
const char *const BadExtension = QT_TRANSLATE_NOOP(
        "ScaleBarCommand", "mittakaava: tiedoston \"%1\" päätteen pitää olla .pdf tai .svg");
const char *const BadSquare = QT_TRANSLATE_NOOP(
        "ScaleBarCommand", "mittakaava: tuntematon ruutu \"%1\" (100m, 1km, 10km tai auto)");
const char *const MeasuredNotRead = QT_TRANSLATE_NOOP(
        "ScaleBarCommand", "mittakaava: mitattu pituus \"%1\" ei ole luku millimetreinä");
// Has two places to fill, the text given and the separator in use, so it is printed without
// Refuse, which fills only one.
const char *const MeasuredSeparator = QT_TRANSLATE_NOOP(
        "ScaleBarCommand",
        "mittakaava: mitatussa pituudessa \"%1\" on väärä desimaalierotin (käytössä \"%2\")");
const char *const MeasuredNotPositive = QT_TRANSLATE_NOOP(
        "ScaleBarCommand", "mittakaava: mitattu pituus \"%1\" ei ole positiivinen");
// The limits of 50 and 200 mm here and in the next text are written out by hand, so they must
// follow the range EditMeasured takes.
const char *const MeasuredTooShort = QT_TRANSLATE_NOOP(
        "ScaleBarCommand",
        "mittakaava: mitattu pituus \"%1\" on alle 50 mm, eikä 100 mm:n viiva tulostu niin "
        "lyhyenä");
const char *const MeasuredTooLong = QT_TRANSLATE_NOOP(
        "ScaleBarCommand",
        "mittakaava: mitattu pituus \"%1\" on yli 200 mm, eikä 100 mm:n viiva tulostu niin "
        "pitkänä");
const char *const MeasuredOutOfRange = QT_TRANSLATE_NOOP(
        "ScaleBarCommand", "mittakaava: mitattu pituus \"%1\" on lukualueen ulkopuolella");
const char *const BadUnit =
        QT_TRANSLATE_NOOP("ScaleBarCommand", "mittakaava: tuntematon yksikkö \"%1\"");
// Used twice: for a scale that is itself out of range, and for one that is a good number but gives
// a bar or square beyond the range.
const char *const OutOfRange = QT_TRANSLATE_NOOP(
        "ScaleBarCommand", "mittakaava: mittakaavan %1 jana on lukualueen ulkopuolella");
const char *const Failed = QT_TRANSLATE_NOOP("ScaleBarCommand", "mittakaava: %1");

void PrintLine(const QString &Text)
{
    // The converted bytes are a temporary that lives until the end of the full expression, so the
    // pointer stays valid for fputs.
    std::fputs((Text + u'\n').toLocal8Bit().constData(), stderr);
}

QString Local(std::string_view Text)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromLocal8Bit(Text.data(), qsizetype(Text.size()));
}

int Refuse(const TTranslations &Texts, const char *Message, std::string_view Argument = {})
{
    const QString Text = Texts.Text(Context, Message);
    // A message without a place, such as MissingOutput, is printed as it is: QString::arg would
    // warn that there is nothing to replace.
    PrintLine(Text.contains(QLatin1String("%1")) ? Text.arg(Local(Argument)) : Text);
    return 2;
}

// The square as the window's "Ruutu:" offers it: a length, blanks and letter case ignored.
std::optional<TRomerSquare> SquareNamed(std::string_view Name)
{
    // With spaces dropped and case folded, "1 KM" becomes "1km" and "1 000 m" becomes "1000m";
    // both give the kilometre square.
    std::string Folded;
    for (const char C : FoldCase(Name))
        if (C != ' ')
            Folded += C;
    if (Folded == "auto")
        return TRomerSquare::Automatic;
    if (Folded == "100m")
        return TRomerSquare::Metres100;
    if (Folded == "1km" || Folded == "1000m")
        return TRomerSquare::Kilometre1;
    if (Folded == "10km" || Folded == "10000m")
        return TRomerSquare::Kilometres10;
    return std::nullopt;
}

// The bars' system: the unit given, else the one the scale is written in ("1 in = 2,000 ft"),
// else the one of the user's regional settings.
std::optional<TUnitSystem> SystemFor(const TScaleBarOptions &Options)
{
    if (Options.Unit) {
        const TShippedUnit *Unit = FindLengthUnit(LengthUnitFor(*Options.Unit));
        // A unit that was given but isn't known ends in nullopt rather than falling back to the
        // scale's words or the locale, so a mistyped unit is refused instead of quietly giving
        // other bars.
        return Unit ? std::optional(Unit->System) : std::nullopt;
    }
    if (const std::optional<TUnitSystem> Written = SystemOfScaleText(Options.Scale))
        return Written;
    // Qt tells US and UK imperial apart; both become Imperial here. Nautical bars come only from a
    // unit or from the scale's own words.
    return QLocale::system().measurementSystem() == QLocale::MetricSystem ? TUnitSystem::Metric
                                                                          : TUnitSystem::Imperial;
}

// Qt's notes on the way (no XDG_RUNTIME_DIR, no session bus) are not the command's to print:
// it prints nothing when it succeeds, and its own line when it fails.
void Quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

QString ScaleBarUsage(const TTranslations &Texts)
{
    return Texts.Text(Context, Usage);
}

int RunScaleBarCommand(const TScaleBarOptions &Options, TTranslations &Texts,
                       const TFileCalls &Calls)
{
    // Must come before DecimalSeparator() is asked: the scale, the measured length and the lengths
    // in SheetProblemText all depend on that character.
    LoadDecimalSeparator();
    const char Separator = DecimalSeparator();
    // Read as the window's scale field reads it.
    const TFieldReading Scale = ReadScaleField(Options.Scale, Separator);
    // BeyondRange is let through here so that a number too large to hold gets the out-of-range
    // message below, not the one for unreadable text.
    if (Scale.Kind != TReadKind::Read && Scale.Kind != TReadKind::BeyondRange)
        return Refuse(Texts, BadScale, Options.Scale);
    const TToolProblem ScaleProblem = Scale.Kind == TReadKind::BeyondRange
            ? TToolProblem::OutOfRange
            : SheetScaleProblem(Scale.Value);
    if (ScaleProblem == TToolProblem::ScaleNotPositive)
        return Refuse(Texts, BadScale, Options.Scale);
    if (ScaleProblem == TToolProblem::OutOfRange)
        return Refuse(Texts, OutOfRange, Options.Scale);
    if (!Options.Output)
        return Refuse(Texts, MissingOutput);
    // Checked before any drawing is done; SaveSheet later picks the format from the same name.
    if (!FormatOfFile(*Options.Output))
        return Refuse(Texts, BadExtension, *Options.Output);
    const std::string PaperName = Options.Paper.value_or("A4");
    const TPaperSize *const Paper = SheetPaperNamed(PaperName);
    if (!Paper)
        return Refuse(Texts, BadPaper, PaperName);
    const std::optional<TRomerSquare> Square = SquareNamed(Options.Square.value_or("auto"));
    // Dereferencing Options.Square is sound: the default "auto" is always recognised, so a failure
    // means that the option was given.
    if (!Square)
        return Refuse(Texts, BadSquare, *Options.Square);
    const std::optional<TUnitSystem> System = SystemFor(Options);
    // SystemFor returns nothing only when a unit was given, so Options.Unit holds a value here.
    if (!System)
        return Refuse(Texts, BadUnit, *Options.Unit);

    // Fonts need the application object; the offscreen platform needs no display. (A test
    // that runs the command in its own process has one already.)
    int Count = 3;
    // QGuiApplication keeps references to the count and the arguments for its whole life. They are
    // declared before Application and so are destroyed after it.
    char Program[] = "mittakaava", PlatformOption[] = "-platform", Offscreen[] = "offscreen";
    char *Arguments[] = { Program, PlatformOption, Offscreen, nullptr };
    std::optional<QGuiApplication> Application;
    if (!QCoreApplication::instance()) {
        // Set before the application is constructed, since Qt's notes can come during
        // construction.
        qInstallMessageHandler(Quiet);
        Application.emplace(Count, Arguments);
        // SheetWords and SheetProblemText translate through QCoreApplication, so the translations
        // must be in place before either is called; the sheet's number grouping below also follows
        // the installed language.
        Texts.Install();
    }
    // The numbers on the sheet are grouped as the installed language prints them.
    TScaleBarSheet Sheet(Separator, NumberLanguage(InstalledLanguage()));
    if (Options.Measured) {
        Sheet.EditMeasured(*Options.Measured);
        const std::string &Given = *Options.Measured;
        switch (Sheet.State().MeasuredProblem) {
        case TMeasuredProblem::None:
            // An empty text counts as no problem in the sheet, which keeps 100 mm in force. On the
            // command line an empty value is refused, as otherwise the sheet would be saved
            // uncorrected without a word.
            if (Sheet.State().Measured.Reading.Kind == TReadKind::Empty)
                return Refuse(Texts, MeasuredNotRead, Given);
            break;
        case TMeasuredProblem::NotRead:
            return Refuse(Texts, MeasuredNotRead, Given);
        case TMeasuredProblem::OtherSeparator:
            // Both places are filled in one call: with two chained calls, a "%2" inside the user's
            // text would be replaced as well.
            PrintLine(Texts.Text(Context, MeasuredSeparator)
                              .arg(Local(Given), QString(QChar::fromLatin1(Separator))));
            return 2;
        case TMeasuredProblem::NotPositive:
            return Refuse(Texts, MeasuredNotPositive, Given);
        case TMeasuredProblem::TooShort:
            return Refuse(Texts, MeasuredTooShort, Given);
        case TMeasuredProblem::TooLong:
            return Refuse(Texts, MeasuredTooLong, Given);
        case TMeasuredProblem::OutOfRange:
            return Refuse(Texts, MeasuredOutOfRange, Given);
        }
    }
    Sheet.SetSystem(*System);
    // Compares pointers, not names, to turn the paper into the index SetPaper takes: A4 gives 0.
    Sheet.SetPaper(std::size_t(std::find(SheetPapers().begin(), SheetPapers().end(), Paper)
                               - SheetPapers().begin()));
    Sheet.SetSquare(*Square);
    Sheet.SetScale(Scale.Value);

    // The scale passed the check above, so what is out of range here is a bar or the square worked
    // out from it. Problem and Fit are read only now because they depend on scale, system, paper,
    // square and correction together.
    if (Sheet.State().Problem == TToolProblem::OutOfRange)
        return Refuse(Texts, OutOfRange, Options.Scale);
    // What remains is mostly a sheet too large for its paper. With --measured 80, for example,
    // everything is drawn 100/80 = 1.25 times as large, which may push it over the edge.
    // SheetProblemText adds what can be done about it.
    if (!Sheet.State().Drawn()) {
        PrintLine(Texts.Text(Context, Failed).arg(SheetProblemText(Sheet.State())));
        return 2;
    }
    try {
        SaveSheet(Local(*Options.Output), Sheet.Drawing(SheetWords()), Calls);
    } catch (const EFileWrite &Error) {
        PrintLine(Texts.Text(Context, Failed).arg(FileWriteText(Error)));
        return 1;
    } catch (const std::exception &Error) {
        // Catches, among others, the runtime_error PdfBytes throws when painting can't begin. Its
        // text was made with toStdString, which gives UTF-8, so it is read back as UTF-8 and not
        // with Local.
        PrintLine(Texts.Text(Context, Failed).arg(QString::fromUtf8(Error.what())));
        return 1;
    }
    return 0;
}
