#include "tools/map/MapModuleLoader.h"

#include "tools/map/MapModule.h"

#include <QCoreApplication>
#include <QDir>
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
