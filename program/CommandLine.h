// The program's command line, read in two steps around the application object: the program's
// own options before it exists, so that --help, --version and a mistyped value never need a
// display; what is left once Qt has taken its own options (-platform, -style, ...) after.
#pragma once

#include <optional>

class TTranslations;

// Before the application object: takes the program's own options out of argc and argv (one
// table of them: --help, --version and the scale bar's command, "--name value" or
// "--name=value"), prints the help, the version or an error, runs --scale-bar, and returns the
// exit status when the program must end here; nothing when the window is to be opened.
// Everything else is left for Qt, except with --scale-bar, which takes nothing else.
//   0  --help or --version printed, or the scale bar's sheet saved
//   1  no display, and no platform chosen; the sheet's file not written
//   2  an option of the program's own without its value, one of the scale bar's command
//      without --scale-bar, or a value the command refuses (RunScaleBarCommand)
std::optional<int> HandleCommandLine(int &argc, char **argv, TTranslations &Texts);

// After the application object, which took out the options it knows: anything left is an
// unknown option or an argument. Prints why and returns 2; nothing when nothing is left.
std::optional<int> RefuseRest(int argc, const char *const *argv, const TTranslations &Texts);

// While the returned guard lives, a fatal error of Qt (a platform plugin that cannot connect
// to its display) prints one line and ends the program with status 1 instead of aborting it.
class TStartGuard
{
public:
    explicit TStartGuard(const TTranslations &Texts);
    ~TStartGuard();
    TStartGuard(const TStartGuard &) = delete;
    TStartGuard &operator=(const TStartGuard &) = delete;
};
