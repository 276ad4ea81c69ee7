// Loads the map module (tools/map/MapModule.h) the first time the map window needs it, and
// says why when it cannot: the program itself links neither GDAL nor poppler, so that starting
// it reads none of their libraries, and a system without the module still runs every other
// window.
#pragma once

#include <QString>

class TMapReader;
struct TMapInfo;
struct TMapFile;

struct TMapModuleLoad
{
    // Null when the module is missing or of another version.
    TMapReader *Reader = nullptr;
    // The loader's words when it failed (the file looked for, the linker's message).
    QString Detail;
};

// Loads the module once, the first call; later calls return the same.
const TMapModuleLoad &LoadMapModule();

// Where the module is looked for: MITTAKAAVA_MAP_MODULE when set (tests point it at a missing
// file), else lib/mittakaava/map/ beside the program's bin/, in the build and as installed.
QString MapModulePath();

// Whether the module's file is there, without loading it: the menu item says what to install
// when it is not.
bool MapModuleFound();

// What the module tells of an opened file as the map core takes it: the path (with the page of
// a PDF), the size, the resolution of its header as we read it (a PDF page: 72 points per
// inch) and its georeference.
TMapFile MapFileOf(const QString &Path, const TMapInfo &Info);
