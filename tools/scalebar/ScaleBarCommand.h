// The command that saves a scale bar's sheet without a window, for scripts:
//   mittakaava --scale-bar SCALE --output FILE [--paper A4|Letter] [--measured MM] [--unit U]
//              [--square 100m|1km|10km|auto]
// The program's command line (program/CommandLine) reads the options; this runs the command.
#pragma once

#include "core/FileWriter.h"

#include <QString>
#include <optional>
#include <string>

class TTranslations;

// The command's values as given, each read here as the window reads its field.
struct TScaleBarOptions
{
    std::string Scale;
    std::optional<std::string> Output, Paper, Measured, Unit, Square;
};

// Runs the command: prints nothing and returns 0 once the file is saved; an error prints one
// line on standard error and returns 2 for a value that is not taken (a scale that is not
// read, not positive or infinite, an unknown paper, extension, unit or square, a measured
// length that is not one a ruler gives for the check line, a sheet that does not fit) and 1
// for a file that cannot be written, which is then left as it was. Needs no display. Calls:
// the system's, or a test's that fail.
int RunScaleBarCommand(const TScaleBarOptions &Options, TTranslations &Texts,
                       const TFileCalls &Calls = SystemFileCalls());

// The command's lines for --help.
QString ScaleBarUsage(const TTranslations &Texts);
