// The command that prints a map file at its scale without a window, for scripts:
//   mittakaava --print-map FILE --scale SCALE --output OUT.pdf [--map-scale SCALE]
//              [--paper A4|A3|Letter|Legal] [--landscape] [--overlap MM] [--area X0,Y0,X1,Y1]
//              [--measured MM]
// The program's command line (program/CommandLine) reads the options; this runs the command.
#pragma once

#include "core/FileWriter.h"
#include "tools/map/MapCalibration.h"
#include "tools/map/MapModule.h"

#include <QString>
#include <optional>
#include <string>

class TTranslations;
struct TMapFile;

// The command's values as given, each read here as the dialog reads its field.
struct TMapPrintOptions
{
    std::string File;
    std::optional<std::string> Scale, Output, MapScale, Paper, Overlap, Area, Measured;
    bool Landscape = false;
};

// Runs the command: prints nothing and returns 0 once the PDF is saved; an error prints one
// line on standard error and returns 2 for a value or file that is not taken (a scale not read,
// a map that does not open or whose scale cannot be known, an unknown paper, an area outside
// the map, more than 100 pages) and 1 for a file that cannot be written, which is then left as
// it was. Needs no display. Calls: the system's, or a test's that fail.
int RunMapPrintCommand(const TMapPrintOptions &Options, TTranslations &Texts,
                       const TFileCalls &Calls = SystemFileCalls());

// The command's lines for --help.
QString MapPrintUsage(const TTranslations &Texts);

// The calibration a print uses without a window: the georeference, else the resolution at
// MapScale; none (Source None) when neither is known.
TCalibration PrintCalibration(const TMapFile &File, std::optional<double> MapScale);
