// The program's command line, read before the application object exists, so that --help,
// --version and a mistyped option never need a display.
#pragma once

#include <optional>

class TTranslations;

// Handles the program's own options and checks that a window can be opened: prints help,
// the version or an error, and returns the exit status when the program must end here;
// nothing when the window is to be opened. Qt's own options (-platform, -style, -display,
// ...) are let through for the application object to read.
//   0  --help or --version printed
//   1  no display, and no platform chosen
//   2  an unknown option, an argument, or an option without its value
std::optional<int> HandleCommandLine(int argc, const char *const *argv, const TTranslations &Texts);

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
