#include "program/CommandLine.h"

#include "language/Language.h"
#include "tools/scalebar/ScaleBarCommand.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char *Context = "CommandLine";

const char *const Usage = QT_TRANSLATE_NOOP(
        "CommandLine",
        "Käyttö: mittakaava [valitsimet]\n"
        "Kartan mittakaavan muunnin: etäisyys kartalla ja luonnossa annetussa mittakaavassa.\n"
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

// The program's own options: the long name, the short one, and whether the next argument is
// its value. Everything else on the command line is for Qt, which takes out what it knows
// when the application object is made (RefuseRest refuses the rest).
struct TOption
{
    std::string_view Long, Short;
    bool TakesValue;
};
constexpr TOption Options[] = {
    { "--help", "-h", false },
    { "--version", "-v", false },
};

// One of them as given: its long name and its value, empty for an option that takes none.
struct TGivenOption
{
    std::string_view Name;
    std::string Value;
};

const TOption *OwnOption(std::string_view Argument)
{
    for (const TOption &Option : Options)
        if (Argument == Option.Long || (!Option.Short.empty() && Argument == Option.Short))
            return &Option;
    return nullptr;
}

bool Given(const std::vector<TGivenOption> &Own, std::string_view Long)
{
    for (const TGivenOption &Option : Own)
        if (Option.Name == Long)
            return true;
    return false;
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

int Refuse(const TTranslations &Texts, const char *Message, const char *Argument)
{
    Print(stderr,
          Texts.Text(Context, Message).arg(QString::fromLocal8Bit(Argument)) + u'\n'
                  + Texts.Text(Context, TryHelp) + u'\n');
    return 2;
}

// Takes the program's own options, with their values, out of argc and argv into Own, leaving
// everything else in its order; refuses an option of ours without its value.
std::optional<int> TakeOwnOptions(int &argc, char **argv, std::vector<TGivenOption> &Own,
                                  const TTranslations &Texts)
{
    int Kept = 1;
    for (int I = 1; I < argc; ++I) {
        const TOption *const Option = OwnOption(argv[I]);
        if (!Option) {
            argv[Kept++] = argv[I];
            continue;
        }
        if (!Option->TakesValue) {
            Own.push_back({ Option->Long, {} });
        } else if (I + 1 < argc) {
            Own.push_back({ Option->Long, argv[I + 1] });
            ++I;
        } else {
            return Refuse(Texts, MissingValue, argv[I]);
        }
    }
    argc = Kept;
    argv[argc] = nullptr;
    return std::nullopt;
}

} // namespace

std::optional<int> HandleCommandLine(int &argc, char **argv, const TTranslations &Texts)
{
    std::vector<TGivenOption> Own;
    if (const std::optional<int> Status = TakeOwnOptions(argc, argv, Own, Texts))
        return Status;
    if (Given(Own, "--help")) {
        Print(stdout, Texts.Text(Context, Usage) + ScaleBarUsage(Texts));
        return 0;
    }
    if (Given(Own, "--version")) {
        std::printf("mittakaava %s\n", MITTAKAAVA_VERSION);
        return 0;
    }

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
