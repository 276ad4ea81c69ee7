#include "program/CommandLine.h"

#include "language/Language.h"
#include "tools/map/MapPrintCommand.h"
#include "tools/scalebar/ScaleBarCommand.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char *Context = "CommandLine";

const char *const Usage = QT_TRANSLATE_NOOP(
        "CommandLine",
        "Käyttö: mittakaava [valitsimet] [TIEDOSTO]\n"
        "Kartan mittakaavan muunnin: etäisyys kartalla ja luonnossa annetussa mittakaavassa.\n"
        "TIEDOSTO, kartta (PNG, JPEG, TIFF tai PDF), avataan karttaikkunaan.\n"
        "\n"
        "Valitsimet:\n"
        "  -h, --help     näyttää tämän ohjeen ja lopettaa\n"
        "  -v, --version  näyttää ohjelman version ja lopettaa\n"
        "\n"
        "Myös Qt:n omat valitsimet toimivat, esimerkiksi -platform, -style ja -display.\n");
const char *const UnknownOption =
        QT_TRANSLATE_NOOP("CommandLine", "mittakaava: tuntematon valitsin \"%1\"");
const char *const UnexpectedArgument =
        QT_TRANSLATE_NOOP("CommandLine", "mittakaava: ylimääräinen argumentti \"%1\"");
const char *const MissingValue =
        QT_TRANSLATE_NOOP("CommandLine", "mittakaava: valitsimelta \"%1\" puuttuu arvo");
const char *const TryHelp =
        QT_TRANSLATE_NOOP("CommandLine", "Katso lisätietoja komennolla \"mittakaava --help\".");
const char *const NoDisplay =
        QT_TRANSLATE_NOOP("CommandLine",
                          "mittakaava: näyttöä ei ole (DISPLAY ja WAYLAND_DISPLAY puuttuvat); "
                          "käynnistä ohjelma työpöydällä tai valitse alusta valitsimella "
                          "-platform");
const char *const NoWindow = QT_TRANSLATE_NOOP(
        "CommandLine",
        "mittakaava: ikkunajärjestelmään ei saada yhteyttä (syy Qt:n ilmoituksissa yllä)");

const char *const NeedsScaleBar = QT_TRANSLATE_NOOP(
        "CommandLine", "mittakaava: valitsin \"%1\" kuuluu komentoon --scale-bar");
const char *const NeedsPrintMap = QT_TRANSLATE_NOOP(
        "CommandLine", "mittakaava: valitsin \"%1\" kuuluu komentoon --print-map");

// The program's own options: the long name, the short one, whether the next argument (or what
// follows "=") is its value, and where the value goes. Everything else on the command line is
// for Qt, which takes out what it knows when the application object is made (RefuseRest
// refuses the rest).
struct TGiven
{
    bool Help = false, Version = false;
    std::optional<std::string> ScaleBar, PrintMap;
    TScaleBarOptions Sheet;
    // The first option of the scale bar's command given, for a refusal without it.
    std::string_view FirstSheetOption;
    // The map print's own options (--output, --paper and --measured are the sheet's too).
    TMapPrintOptions Print;
    std::string_view FirstPrintOption;
};
struct TOption
{
    std::string_view Long, Short;
    bool TakesValue;
    // Where its value goes, null for --help and --version; the scale bar's command's own
    // options besides --scale-bar itself.
    std::optional<std::string> TGiven::*Scalar = nullptr;
    std::optional<std::string> TScaleBarOptions::*OfSheet = nullptr;
    std::optional<std::string> TMapPrintOptions::*OfPrint = nullptr;
};
const TOption Options[] = {
    { "--help", "-h", false },
    { "--version", "-v", false },
    { "--scale-bar", {}, true, &TGiven::ScaleBar },
    { "--output", {}, true, nullptr, &TScaleBarOptions::Output },
    { "--paper", {}, true, nullptr, &TScaleBarOptions::Paper },
    { "--measured", {}, true, nullptr, &TScaleBarOptions::Measured },
    { "--unit", {}, true, nullptr, &TScaleBarOptions::Unit },
    { "--square", {}, true, nullptr, &TScaleBarOptions::Square },
    { "--print-map", {}, true, &TGiven::PrintMap },
    { "--scale", {}, true, nullptr, nullptr, &TMapPrintOptions::Scale },
    { "--map-scale", {}, true, nullptr, nullptr, &TMapPrintOptions::MapScale },
    { "--overlap", {}, true, nullptr, nullptr, &TMapPrintOptions::Overlap },
    { "--area", {}, true, nullptr, nullptr, &TMapPrintOptions::Area },
    { "--landscape", {}, false },
};

const TOption *OwnOption(std::string_view Argument)
{
    for (const TOption &Option : Options)
        if (Argument == Option.Long || (!Option.Short.empty() && Argument == Option.Short))
            return &Option;
    return nullptr;
}

// Qt's options that say where the window opens, with one dash or two: whether the user chose
// a platform or a display is needed before Qt tries to open one.
bool ChosenOnCommandLine(int argc, const char *const *argv, std::string_view Name)
{
    for (int I = 1; I + 1 < argc; ++I) {
        std::string_view Argument = argv[I];
        if (Argument.starts_with("--"))
            Argument.remove_prefix(1);
        if (Argument.starts_with('-') && Argument.substr(1) == Name)
            return true;
    }
    return false;
}

bool IsSet(const char *Variable)
{
    const char *Value = std::getenv(Variable);
    return Value && *Value;
}

void Print(std::FILE *Stream, const QString &Text)
{
    std::fputs(Text.toLocal8Bit().constData(), Stream);
}

// Says why the command line is refused, with the hint to --help; the scale bar's command, run
// from scripts, says it in one line.
int Refuse(const TTranslations &Texts, const char *Message, std::string_view Argument,
           bool OneLine = false)
{
    QString Text = Texts.Text(Context, Message)
                           .arg(QString::fromLocal8Bit(Argument.data(), qsizetype(Argument.size())))
            + u'\n';
    if (!OneLine)
        Text += Texts.Text(Context, TryHelp) + u'\n';
    Print(stderr, Text);
    return 2;
}

// Takes the program's own options, with their values ("--unit mi" or "--unit=mi"), out of argc
// and argv into Given, leaving everything else in its order; refuses an option of ours without
// its value.
std::optional<int> TakeOwnOptions(int &argc, char **argv, TGiven &Given, const TTranslations &Texts,
                                  bool OneLine)
{
    int Kept = 1;
    for (int I = 1; I < argc; ++I) {
        std::string_view Name = argv[I];
        std::optional<std::string_view> Value;
        if (const std::size_t Equals = Name.find('=');
            Name.starts_with("--") && Equals != std::string_view::npos) {
            Value = Name.substr(Equals + 1);
            Name = Name.substr(0, Equals);
        }
        const TOption *const Option = OwnOption(Name);
        if (!Option || (Value && !Option->TakesValue)) {
            argv[Kept++] = argv[I];
            continue;
        }
        if (Option->TakesValue && !Value) {
            if (I + 1 >= argc)
                return Refuse(Texts, MissingValue, Name, OneLine);
            Value = argv[++I];
        }
        if (Option->Long == "--help")
            Given.Help = true;
        else if (Option->Long == "--version")
            Given.Version = true;
        else if (Option->Scalar)
            Given.*Option->Scalar = std::string(*Value);
        else if (Option->Long == "--landscape" || Option->OfPrint) {
            if (Option->OfPrint)
                Given.Print.*Option->OfPrint = std::string(*Value);
            else
                Given.Print.Landscape = true;
            if (Given.FirstPrintOption.empty())
                Given.FirstPrintOption = Option->Long;
        } else {
            Given.Sheet.*Option->OfSheet = std::string(*Value);
            if (Given.FirstSheetOption.empty())
                Given.FirstSheetOption = Option->Long;
        }
    }
    argc = Kept;
    argv[argc] = nullptr;
    return std::nullopt;
}

} // namespace

std::optional<int> HandleCommandLine(int &argc, char **argv, TTranslations &Texts)
{
    bool SheetAsked = false;
    for (int I = 1; I < argc; ++I) {
        const std::string_view Argument = argv[I];
        SheetAsked = SheetAsked || Argument == "--scale-bar" || Argument.starts_with("--scale-bar=")
                || Argument == "--print-map" || Argument.starts_with("--print-map=");
    }
    TGiven Given;
    if (const std::optional<int> Status = TakeOwnOptions(argc, argv, Given, Texts, SheetAsked))
        return Status;
    if (Given.Help) {
        Print(stdout, Texts.Text(Context, Usage) + ScaleBarUsage(Texts) + MapPrintUsage(Texts));
        return 0;
    }
    if (Given.Version) {
        std::printf("mittakaava %s\n", MITTAKAAVA_VERSION);
        return 0;
    }
    if (!Given.PrintMap && !Given.FirstPrintOption.empty())
        return Refuse(Texts, NeedsPrintMap, Given.FirstPrintOption, SheetAsked);
    // A scale bar saved to a file: no window, no display, and nothing of Qt's taken.
    if (Given.ScaleBar) {
        if (argc > 1) {
            const std::string_view First = argv[1];
            return Refuse(Texts, First.starts_with('-') ? UnknownOption : UnexpectedArgument, First,
                          true);
        }
        Given.Sheet.Scale = *Given.ScaleBar;
        return RunScaleBarCommand(Given.Sheet, Texts);
    }
    // A map printed at its scale to a PDF: no window either.
    if (Given.PrintMap) {
        if (argc > 1) {
            const std::string_view First = argv[1];
            return Refuse(Texts, First.starts_with('-') ? UnknownOption : UnexpectedArgument, First,
                          true);
        }
        if (Given.Sheet.Unit || Given.Sheet.Square)
            return Refuse(Texts, NeedsScaleBar, Given.Sheet.Unit ? "--unit" : "--square", true);
        Given.Print.File = *Given.PrintMap;
        Given.Print.Output = Given.Sheet.Output;
        Given.Print.Paper = Given.Sheet.Paper;
        Given.Print.Measured = Given.Sheet.Measured;
        return RunMapPrintCommand(Given.Print, Texts);
    }
    if (!Given.FirstSheetOption.empty())
        return Refuse(Texts, NeedsScaleBar, Given.FirstSheetOption);

    // Qt would abort here, advising to reinstall the program.
    const bool PlatformChosen =
            IsSet("QT_QPA_PLATFORM") || ChosenOnCommandLine(argc, argv, "platform");
    const bool DisplayChosen = IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")
            || ChosenOnCommandLine(argc, argv, "display");
    if (!PlatformChosen && !DisplayChosen) {
        Print(stderr, Texts.Text(Context, NoDisplay) + u'\n');
        return 1;
    }
    return std::nullopt;
}

std::optional<int> RefuseRest(int argc, const char *const *argv, const TTranslations &Texts)
{
    if (argc < 2)
        return std::nullopt;
    const std::string_view First = argv[1];
    const bool IsOption = First.size() >= 2 && First[0] == '-';
    return Refuse(Texts, IsOption ? UnknownOption : UnexpectedArgument, argv[1]);
}

namespace {

const TTranslations *GuardTexts = nullptr;
QtMessageHandler PreviousHandler = nullptr;

void StartMessage(QtMsgType Type, const QMessageLogContext &LogContext, const QString &Message)
{
    if (Type != QtFatalMsg || !GuardTexts) {
        PreviousHandler(Type, LogContext, Message);
        return;
    }
    // Qt's own text advises to reinstall the program, which is never the cure here; its
    // warnings before it tell what failed.
    Print(stderr, GuardTexts->Text(Context, NoWindow) + u'\n');
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

TStartGuard::TStartGuard(const TTranslations &Texts)
{
    GuardTexts = &Texts;
    PreviousHandler = qInstallMessageHandler(StartMessage);
}

TStartGuard::~TStartGuard()
{
    qInstallMessageHandler(PreviousHandler);
    GuardTexts = nullptr;
}
