// Saves the conversion window as the X server shows it, at the desktop's font or at a given
// point size, in a given language: the pictures in docs/ (scripts/screenshots runs it). With
// "scalebar", the window of the scale bar at 1:25000 instead.
//
//   window_shot OUT.png [POINTS] [fi|sv|en] [scalebar]      POINTS 0: the default font
#include "app/FormMuunnos.h"
#include "language/Language.h"
#include "numtext/DoubleSt.h"

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    const QStringList Arguments = QApplication::arguments();
    if (Arguments.size() < 2) {
        std::fputs("usage: window_shot OUT.png [POINTS] [fi|sv|en]\n", stderr);
        return 2;
    }
    // A desktop sets the application's font the same way, before any window exists.
    const int Points = Arguments.value(2).toInt();
    if (Points > 0) {
        QFont Font = QApplication::font();
        Font.setPointSize(Points);
        QApplication::setFont(Font);
    }
    const QString Code = Arguments.value(3, QStringLiteral("fi"));
    TTranslations Translations(Code == QLatin1String("sv")           ? TLanguage::Swedish
                                       : Code == QLatin1String("en") ? TLanguage::English
                                                                     : TLanguage::Finnish);
    Translations.Install();
    LoadDecimalSeparator();

    TFormMuunnos Form;
    Form.show();
    QWidget *Shown = &Form;
    if (Arguments.value(4) == QLatin1String("scalebar")) {
        Form.findChild<QAction *>(QStringLiteral("N1250001"))->trigger();
        Form.findChild<QAction *>(QStringLiteral("Mittakaavajana1"))->trigger();
        Shown = QApplication::activeWindow() ? QApplication::activeWindow() : &Form;
        for (QWidget *Window : QApplication::topLevelWidgets())
            if (Window != &Form && Window->isVisible())
                Shown = Window;
    }
    int Status = 1;
    // Once the first paint has reached the server.
    QTimer::singleShot(1000, [&] {
        const QPixmap Shot = Shown->screen()->grabWindow(Shown->winId());
        Status = Shot.save(Arguments.at(1)) ? 0 : 1;
        QApplication::quit();
    });
    QApplication::exec();
    return Status;
}
