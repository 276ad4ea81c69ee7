// Targets a save meets on a real system, made for a test: a small full filesystem and a device
// to point a link at. Shared by the tests that save through the one file writer.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// A small filesystem of Size mounted at Path for as long as this lives (root only); Options
// beside the size ("ro").
class TScopedTmpfs
{
public:
    TScopedTmpfs(const QString &Path, const QString &Size, const QString &Options = {})
        : FPath(Path)
    {
        QString All = QStringLiteral("size=") + Size;
        if (!Options.isEmpty())
            All += u',' + Options;
        FMounted = QProcess::execute(QStringLiteral("mount"),
                                     { QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                       QStringLiteral("-o"), All, QStringLiteral("tmpfs"), Path })
                == 0;
    }
    ~TScopedTmpfs()
    {
        if (FMounted)
            QProcess::execute(QStringLiteral("umount"), { FPath });
    }
    TScopedTmpfs(const TScopedTmpfs &) = delete;
    TScopedTmpfs &operator=(const TScopedTmpfs &) = delete;
    bool Mounted() const { return FMounted; }

private:
    QString FPath;
    bool FMounted = false;
};

// The device a link points to in the tests: as root a node of /dev/full's own in Folder, so
// that a save that replaced devices would replace only the test's; otherwise /dev/full,
// which a user cannot replace.
inline QString FullDevice(const QTemporaryDir &Folder)
{
    const QString Node = Folder.filePath(QStringLiteral("full-device"));
    if (::geteuid() != 0)
        return QStringLiteral("/dev/full");
    if (!QFileInfo::exists(Node))
        ::mknod(QFile::encodeName(Node).constData(), S_IFCHR | 0666, ::makedev(1, 7));
    return Node;
}
