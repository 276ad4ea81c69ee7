#include "tools/map/MapModuleLoader.h"

#include "tools/map/ImageInfo.h"
#include "tools/map/Kartta.h"
#include "tools/map/MapModule.h"
#include "tools/map/WorldFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace {

const QString ModuleName = QStringLiteral("libmittakaava-map.so");

} // namespace

QString MapModulePath()
{
    const QString Given = qEnvironmentVariable("MITTAKAAVA_MAP_MODULE");
    if (!Given.isEmpty())
        return Given;
    // The program in bin/, the module in lib/mittakaava/map/ beside it: in the build and as
    // installed (/usr/bin, /usr/lib/mittakaava/map).
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/../lib/mittakaava/map/") + ModuleName);
}

bool MapModuleFound()
{
    return QFileInfo(MapModulePath()).isFile();
}

const TMapModuleLoad &LoadMapModule()
{
    static const TMapModuleLoad Loaded = [] {
        TMapModuleLoad Load;
        // Loaded to the program's end: the reader and every open file live in it, and a
        // QLibrary that goes leaves the library loaded.
        static QLibrary Library;
        Library.setFileName(MapModulePath());
        if (!Library.load()) {
            Load.Detail = Library.errorString();
            return Load;
        }
        const auto Entry = reinterpret_cast<TMapReaderEntry>(Library.resolve(MapReaderEntryName));
        Load.Reader = Entry ? Entry(MapModuleVersion) : nullptr;
        if (!Load.Reader)
            Load.Detail = Library.fileName();
        return Load;
    }();
    return Loaded;
}

TMapFile MapFileOf(const QString &Path, const TMapInfo &Info)
{
    TMapFile File;
    File.Path = QFileInfo(Path).absoluteFilePath().toStdString();
    // Each page of a PDF is a map of its own, with a calibration of its own.
    if (Info.Page > 1)
        File.Path += "#" + std::to_string(Info.Page);
    File.Width = Info.Size.width();
    File.Height = Info.Size.height();
    File.Page = Info.Vector;
    if (Info.Vector) {
        File.Format = TImageFormat::Pdf;
        File.Resolution = TResolution{ 72, 72 };
    } else {
        const TImageInfo Header = ReadImageInfoAt(QFile::encodeName(Path).toStdString());
        File.Format = Header.Format;
        File.Resolution = Header.Resolution;
    }
    if (Info.Georeference) {
        const TMapGeoreference &Geo = *Info.Georeference;
        TGeoreference Ours;
        Ours.Transform = GeoTransformFromGdal(Geo.Transform);
        if (Geo.Epsg == 3857 || Geo.Epsg == 900913)
            Ours.Coordinates = TCoordinates::WebMercator;
        else if (Geo.MetresPerUnit == 0)
            Ours.Coordinates = TCoordinates::Geographic;
        else
            Ours.UnitMetres = Geo.MetresPerUnit;
        File.Georeference = Ours;
    }
    return File;
}
