#include "DoubleSt.h"
#include "FormMuunnos.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);

    // Qt's own texts (the fields' context menus) in Finnish like the rest, where installed.
    QTranslator QtTexts;
    if (QtTexts.load(QStringLiteral("qtbase_fi"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&QtTexts);

    LoadDecimalSeparator();
    TFormMuunnos FormMuunnos;
    FormMuunnos.show();
    // Decoding the icon can wait until the window is on screen.
    QTimer::singleShot(0, [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/mittakaava-32.png")));
    });
    return QApplication::exec();
}
