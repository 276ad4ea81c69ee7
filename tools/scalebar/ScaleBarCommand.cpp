#include "tools/scalebar/ScaleBarCommand.h"

#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "numtext/PrintedScale.h"
#include "tools/scalebar/ScaleBar.h"
#include "tools/scalebar/ScaleBarFile.h"
#include "units/UnitTables.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr const char *Context = "ScaleBarCommand";

const char *const Usage = QT_TRANSLATE_NOOP(
        "ScaleBarCommand",
        "\n"
        "Mittakaavajana ja koordinaattiruutu tiedostoon, ilman ikkunaa:\n"
        "  mittakaava --scale-bar MITTAKAAVA --output TIEDOSTO [--paper A4|Letter]\n"
        "             [--measured MM] [--unit YKSIKKÖ]\n"
        "  MITTAKAAVA luetaan kuten ikkunan mittakaava (\"1:25 000\", \"25k\"), TIEDOSTO\n"
        "  päättyy .pdf tai .svg; --measured on arkin tarkistusviivan mitattu pituus\n"
        "  (100 mm, ellei annettu), jonka mukaan seuraava arkki korjataan; --unit on\n"
        "  luonnon yksikkö, jonka järjestelmän janat näytetään (km, ellei annettu; mi\n"
        "  tai ft antaa mailit ja jalat, nmi meripeninkulmat).\n");
const char *const UnknownOption =
        QT_TRANSLATE_NOOP("ScaleBarCommand", "mittakaava: tuntematon valitsin \"%1\"");
const char *const MissingValue =
        QT_TRANSLATE_NOOP("ScaleBarCommand", "mittakaava: valitsimelta \"%1\" puuttuu arvo");
const char *const MissingOutput =
        QT_TRANSLATE_NOOP("ScaleBarCommand", "mittakaava: tiedosto puuttuu (--output)");
const char *const BadScale = QT_TRANSLATE_NOOP(
        "ScaleBarCommand", "mittakaava: mittakaavaa \"%1\" ei voi lukea positiiviseksi luvuksi");
const char *const BadPaper = QT_TRANSLATE_NOOP(
        "ScaleBarCommand", "mittakaava: tuntematon paperi \"%1\" (A4 tai Letter)");
const char *const BadExtension = QT_TRANSLATE_NOOP(
        "ScaleBarCommand", "mittakaava: tiedoston \"%1\" päätteen pitää olla .pdf tai .svg");
const char *const BadMeasured = QT_TRANSLATE_NOOP(
        "ScaleBarCommand",
        "mittakaava: mitattu pituus \"%1\" ei ole positiivinen luku millimetreinä");
const char *const BadUnit =
        QT_TRANSLATE_NOOP("ScaleBarCommand", "mittakaava: tuntematon yksikkö \"%1\"");
const char *const OutOfRange = QT_TRANSLATE_NOOP(
        "ScaleBarCommand", "mittakaava: mittakaavan %1 jana on lukualueen ulkopuolella");
const char *const DoesNotFit = QT_TRANSLATE_NOOP(
        "ScaleBarCommand",
        "mittakaava: arkki ei mahdu paperille %1 (mitattu pituus %2 mm suurentaa sitä liikaa)");
const char *const Failed = QT_TRANSLATE_NOOP("ScaleBarCommand", "mittakaava: %1");

void PrintLine(const QString &Text)
{
    std::fputs((Text + u'\n').toLocal8Bit().constData(), stderr);
}

int Refuse(const TTranslations &Texts, const char *Message, std::string_view Argument = {})
{
    const QString Text = Texts.Text(Context, Message);
    PrintLine(Text.contains(QLatin1String("%1")) ? Text.arg(
                      QString::fromLocal8Bit(Argument.data(), qsizetype(Argument.size())))
                                                 : Text);
    return 2;
}

// The scale as the window's scale field reads it: a number first, then a printed scale.
std::optional<double> ReadScale(const std::string &Text)
{
    try {
        const double Number = StrToDouble(Text, std::nan(""));
        if (!std::isnan(Number))
            return Number > 0 && std::isfinite(Number) ? std::optional(Number) : std::nullopt;
    } catch (const std::runtime_error &) {
        return std::nullopt;
    }
    return ReadPrintedScale(Text, DecimalSeparator(), LengthWords());
}

// Qt's notes on the way (no XDG_RUNTIME_DIR, no session bus) are not the command's to print:
// it prints nothing when it succeeds, and its own line when it fails.
void Quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

QString ScaleBarUsage(const TTranslations &Texts)
{
    return Texts.Text(Context, Usage);
}

std::optional<int> RunScaleBarCommand(int argc, const char *const *argv, TTranslations &Texts)
{
    bool Asked = false;
    for (int I = 1; I < argc; ++I) {
        const std::string_view Argument = argv[I];
        if (Argument == "-h" || Argument == "--help" || Argument == "-v" || Argument == "--version")
            return std::nullopt;
        Asked = Asked || Argument == "--scale-bar" || Argument.starts_with("--scale-bar=");
    }
    if (!Asked)
        return std::nullopt;

    std::optional<std::string> Scale, Output, Paper, Measured, Unit;
    for (int I = 1; I < argc; ++I) {
        std::string_view Name = argv[I];
        std::optional<std::string_view> Value;
        if (const std::size_t Equals = Name.find('=');
            Name.starts_with("--") && Equals != std::string_view::npos) {
            Value = Name.substr(Equals + 1);
            Name = Name.substr(0, Equals);
        }
        std::optional<std::string> *Target = Name == "--scale-bar" ? &Scale
                : Name == "--output"                               ? &Output
                : Name == "--paper"                                ? &Paper
                : Name == "--measured"                             ? &Measured
                : Name == "--unit"                                 ? &Unit
                                                                   : nullptr;
        if (!Target)
            return Refuse(Texts, UnknownOption, argv[I]);
        if (!Value) {
            if (I + 1 >= argc)
                return Refuse(Texts, MissingValue, Name);
            Value = argv[++I];
        }
        *Target = std::string(*Value);
    }

    LoadDecimalSeparator();
    const std::optional<double> Denominator = ReadScale(*Scale);
    if (!Denominator)
        return Refuse(Texts, BadScale, *Scale);
    if (!Output)
        return Refuse(Texts, MissingOutput);
    if (!FormatOfFile(*Output))
        return Refuse(Texts, BadExtension, *Output);
    const std::optional<TSheetPaper> ChosenPaper = PaperNamed(Paper.value_or("A4"));
    if (!ChosenPaper)
        return Refuse(Texts, BadPaper, *Paper);
    const std::optional<double> Length =
            Measured ? ReadMeasured(*Measured, DecimalSeparator()) : std::optional(CheckLineMm);
    if (!Length)
        return Refuse(Texts, BadMeasured, *Measured);

    // The bars of the nature unit's system, as in the window.
    const TShippedUnit *NatureUnit = FindLengthUnit(LengthUnitFor(Unit.value_or("km")));
    if (!NatureUnit)
        return Refuse(Texts, BadUnit, *Unit);

    TScaleBarSheet Sheet;
    Sheet.SetSystem(NatureUnit->System);
    Sheet.SetPaper(*ChosenPaper);
    Sheet.SetMeasured(*Length);
    Sheet.SetScale(*Denominator);
    if (Sheet.Problem() == TSheetProblem::OutOfRange)
        return Refuse(Texts, OutOfRange, *Scale);
    if (Sheet.Problem() == TSheetProblem::DoesNotFit) {
        PrintLine(Texts.Text(Context, DoesNotFit)
                          .arg(QString::fromStdString(std::string(PaperName(*ChosenPaper))),
                               QString::fromStdString(DoubleToStr(*Length))));
        return 2;
    }

    // Fonts need the application object; the offscreen platform needs no display.
    qInstallMessageHandler(Quiet);
    int Count = 3;
    char Program[] = "mittakaava", PlatformOption[] = "-platform", Offscreen[] = "offscreen";
    char *Arguments[] = { Program, PlatformOption, Offscreen, nullptr };
    QGuiApplication Application(Count, Arguments);
    Texts.Install();
    const TSheetDrawing Drawing =
            Sheet.Drawing(SheetWords(), NumberLanguage(InstalledLanguage()), DecimalSeparator());
    try {
        SaveSheet(QString::fromLocal8Bit(Output->c_str()), Drawing);
    } catch (const std::exception &Error) {
        PrintLine(Texts.Text(Context, Failed).arg(QString::fromUtf8(Error.what())));
        return 1;
    }
    return 0;
}
