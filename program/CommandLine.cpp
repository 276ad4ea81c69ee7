#include "CommandLine.h"

#include "Language.h"
#include "ScaleBarCommand.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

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

// Qt's options, as the application object reads them: those that take the next argument as
// their value, and those that stand alone. Both take one dash or two.
constexpr std::string_view QtWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "session",
    "style",
    "stylesheet",
    // The X11 platform's own.
    "display",
    "geometry",
    "title",
    "icon",
    "name",
    "visual",
};
constexpr std::string_view QtFlags[] = {
    "reverse", "widgetcount", "testability", "nograb", "dograb", "sync",
};
// Written as "-name=value".
constexpr std::string_view QtWithJoinedValue[] = {
    "style=", "stylesheet=", "qmljsdebugger=", "fontengine=", "dialogs=",
};

template <std::size_t N>
bool Contains(const std::string_view (&List)[N], std::string_view Name)
{
    for (const std::string_view Entry : List)
        if (Entry == Name)
            return true;
    return false;
}

template <std::size_t N>
bool StartsWithOneOf(const std::string_view (&List)[N], std::string_view Name)
{
    for (const std::string_view Entry : List)
        if (Name.starts_with(Entry))
            return true;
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

} // namespace

std::optional<int> HandleCommandLine(int argc, const char *const *argv, const TTranslations &Texts)
{
    bool PlatformChosen = IsSet("QT_QPA_PLATFORM");
    bool DisplayChosen = IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");

    for (int I = 1; I < argc; ++I) {
        const std::string_view Argument = argv[I];
        if (Argument == "-h" || Argument == "--help") {
            Print(stdout, Texts.Text(Context, Usage) + ScaleBarUsage(Texts));
            return 0;
        }
        if (Argument == "-v" || Argument == "--version") {
            std::printf("mittakaava %s\n", MITTAKAAVA_VERSION);
            return 0;
        }
        if (Argument.size() < 2 || Argument[0] != '-')
            return Refuse(Texts, UnexpectedArgument, argv[I]);

        std::string_view Name = Argument.substr(1);
        if (Name.starts_with('-'))
            Name.remove_prefix(1);
        if (Contains(QtWithValue, Name)) {
            if (I + 1 >= argc)
                return Refuse(Texts, MissingValue, argv[I]);
            ++I;
            PlatformChosen = PlatformChosen || Name == "platform";
            DisplayChosen = DisplayChosen || Name == "display";
        } else if (!Contains(QtFlags, Name) && !StartsWithOneOf(QtWithJoinedValue, Name)) {
            return Refuse(Texts, UnknownOption, argv[I]);
        }
    }

    // Qt would abort here, advising to reinstall the program.
    if (!PlatformChosen && !DisplayChosen) {
        Print(stderr, Texts.Text(Context, NoDisplay) + u'\n');
        return 1;
    }
    return std::nullopt;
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
