#include "DoubleSt.h"
#include "FormMuunnos.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QResource>
#include <QTranslator>

namespace {

// The icon's pixels are compiled in raw: nothing to decode at start-up.
void SetWindowIcon()
{
    constexpr int Size = 32;
    const QByteArray Pixels =
            QResource(QStringLiteral(":/icons/mittakaava-32.rgba")).uncompressedData();
    if (Pixels.size() != Size * Size * 4)
        return;
    const QImage Image(reinterpret_cast<const uchar *>(Pixels.constData()), Size, Size,
                       QImage::Format_RGBA8888);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Image)));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    SetWindowIcon();

    // Qt's own texts (the fields' context menus) in Finnish like the rest, where installed.
    QTranslator QtTexts;
    if (QtTexts.load(QStringLiteral("qtbase_fi"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&QtTexts);

    LoadDecimalSeparator();
    TFormMuunnos FormMuunnos;
    FormMuunnos.show();
    return QApplication::exec();
}
