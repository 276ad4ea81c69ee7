// The baseline for the start-up measurement: the smallest program with the same kinds of
// controls as the conversion window (a menu bar with a menu, three line edits, two editable
// combos with six items), built the cheapest way Qt allows and nothing else.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);

    QMainWindow Window;
    Window.setWindowTitle(QStringLiteral("Minimal"));
    Window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));

    auto *Client = new QWidget(&Window);
    Window.setCentralWidget(Client);
    const int Left[] = { 42, 32, 200 };
    for (int I = 0; I < 3; ++I) {
        auto *Edit = new QLineEdit(QStringLiteral("10"), Client);
        Edit->setGeometry(Left[I], I == 0 ? 4 : 72, 97, 21);
    }
    for (const int X : { 136, 320 }) {
        auto *Combo = new QComboBox(Client);
        Combo->setEditable(true);
        Combo->addItems({ QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("dm"),
                          QStringLiteral("m"), QStringLiteral("km"), QStringLiteral("inch") });
        Combo->setGeometry(X, 72, 49, 21);
    }

    Window.resize(413, 123);
    Window.show();
    return QApplication::exec();
}
