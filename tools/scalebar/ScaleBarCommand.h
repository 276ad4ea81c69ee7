// The command that saves a scale bar's sheet without a window, for scripts:
//   mittakaava --scale-bar SCALE --output FILE [--paper A4|Letter] [--measured MM] [--unit U]
#pragma once

#include <QString>
#include <optional>

class TTranslations;

// Runs the command when the arguments ask for it (--scale-bar among them, and neither --help
// nor --version): prints nothing and returns 0 once the file is saved; an error prints one
// line on standard error and returns 2 for an argument that does not read (a scale that is
// not positive, an unknown paper, extension or unit, a measured length that is not a positive
// number) and 1 for a file that cannot be written, which is then left as it was. Nothing when
// the arguments are not the command's. Needs no display.
std::optional<int> RunScaleBarCommand(int argc, const char *const *argv, TTranslations &Texts);

// The command's lines for --help.
QString ScaleBarUsage(const TTranslations &Texts);
