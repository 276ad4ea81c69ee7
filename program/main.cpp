#include "app/FormMuunnos.h"
#include "appobject/Application.h"
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "program/CommandLine.h"
#include "program/LazyIconStyle.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QTimer>
#include <mutex>
#include <optional>

namespace {

// The icon's pixels are compiled in raw, one picture per size: nothing to decode at start-up.
// The desktop picks the size it needs (twice the size at a scale factor of 2) instead of
// blowing up the smallest one; larger ones it finds in the icon theme (data/CMakeLists.txt).
void SetWindowIcon()
{
    QIcon Icon;
    for (const int Size : { 32, 48, 64 }) {
        const QByteArray Pixels = QResource(QStringLiteral(":/icons/mittakaava-%1.rgba").arg(Size))
                                          .uncompressedData();
        if (Pixels.size() != Size * Size * 4)
            continue;
        const QImage Image(reinterpret_cast<const uchar *>(Pixels.constData()), Size, Size,
                           QImage::Format_RGBA8888);
        Icon.addPixmap(QPixmap::fromImage(Image));
    }
    if (!Icon.isNull())
        QApplication::setWindowIcon(Icon);
}

// Qt's Wayland platform notices a lost compositor on its reading thread and on the main thread
// at once, and both say so before the program ends: a line said again at once is printed once.
QtMessageHandler QtHandler = nullptr;
void OnceEach(QtMsgType Type, const QMessageLogContext &Context, const QString &Message)
{
    static std::mutex Lock;
    static QString Last;
    const std::lock_guard Guard(Lock);
    if (Message == Last)
        return;
    Last = Message;
    QtHandler(Type, Context, Message);
}

} // namespace

int main(int argc, char *argv[])
{
    // The language is chosen first: the command line speaks it too (and --scale-bar runs there).
    TTranslations Translations(UserLanguage());
    if (const std::optional<int> Status = HandleCommandLine(argc, argv, Translations))
        return *Status;

    std::optional<QApplication> Application;
    {
        TStartGuard Guard(Translations);
        Application.emplace(argc, argv);
    }
    // One argument that is not an option: a map file, shown in the map window at start.
    QString MapPath;
    if (argc >= 2 && argv[1][0] != '-') {
        MapPath = QString::fromLocal8Bit(argv[1]);
        for (int At = 1; At < argc; ++At)
            argv[At] = argv[At + 1];
        --argc;
    }
    if (const std::optional<int> Status = RefuseRest(argc, argv, Translations))
        return *Status;
    Translations.Install();
    QtHandler = qInstallMessageHandler(OnceEach);
    QApplication::setStyle(new TLazyIconStyle);
    // Wayland compositors find the menu entry and its icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mittakaava"));
    SetWindowIcon();

    LoadDecimalSeparator();
    TFormMuunnos FormMuunnos;
    FormMuunnos.show();
    if (!MapPath.isEmpty())
        QTimer::singleShot(0, &FormMuunnos, [&FormMuunnos, MapPath] {
            Guarded([&] { FormMuunnos.OpenMap(MapPath); });
        });
    return QApplication::exec();
}
