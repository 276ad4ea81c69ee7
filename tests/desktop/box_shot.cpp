// Shows the conversion window and opens one of its boxes the way a person would, then waits for
// a picture of the whole desktop to be taken from outside (scripts/wayland-shots, under
// weston): where the compositor put the box, and the title bar Qt drew for it.
//
//   box_shot about|error|dialog        ends by itself after 60 s
#include "app/FormMuunnos.h"
#include "numtext/DoubleSt.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    const QString Which = QApplication::arguments().value(1);
    if (Which != QLatin1String("about") && Which != QLatin1String("error")
        && Which != QLatin1String("dialog")) {
        std::fputs("usage: box_shot about|error|dialog\n", stderr);
        return 2;
    }
    LoadDecimalSeparator();
    // The program's icon, as its title bars show it.
    QIcon Icon;
    for (const int Size : { 32, 48, 64, 128 })
        Icon.addFile(QStringLiteral(MITTAKAAVA_ICON_DIR "/mittakaava-%1.png").arg(Size));
    QApplication::setWindowIcon(Icon);

    TFormMuunnos Form;
    Form.show();
    // The box opens inside this timer and stays open: the program's own handlers, as a key
    // would run them.
    QTimer::singleShot(500, &Form, [&] {
        if (Which == QLatin1String("about"))
            Form.findChild<QAction *>(QStringLiteral("Tietoja1"))->trigger();
        else if (Which == QLatin1String("dialog"))
            Form.findChild<QAction *>(QStringLiteral("Laskemittakaava1"))->trigger();
        else
            Form.findChild<QLineEdit *>(QStringLiteral("EditKartalla"))
                    ->setText(QStringLiteral("1e309"));
    });
    // Every event loop, the box's too, ends here.
    QTimer::singleShot(60000, &Application, [] { QApplication::exit(0); });
    return QApplication::exec();
}
