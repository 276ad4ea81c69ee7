// The baseline for the start-up measurement: the smallest program with the same kinds of
// controls as the conversion window (a menu bar with a menu, three labels, three line edits,
// two editable combos with six items, laid out by a grid at the desktop's font), built the
// cheapest way Qt allows and nothing else.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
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
    auto *Grid = new QGridLayout(Client);
    const QString Captions[] = { QStringLiteral("&1:"), QStringLiteral("&Kartalla:"),
                                 QStringLiteral("&Luonnossa") };
    const int Rows[] = { 0, 1, 1 }, Columns[] = { 0, 1, 3 };
    for (int I = 0; I < 3; ++I) {
        auto *Label = new QLabel(Captions[I], Client);
        auto *Edit = new QLineEdit(QStringLiteral("10"), Client);
        Label->setBuddy(Edit);
        Grid->addWidget(Label, Rows[I], Columns[I]);
        Grid->addWidget(Edit, I == 0 ? 0 : 2, I == 0 ? 1 : Columns[I]);
    }
    for (const int Column : { 2, 4 }) {
        auto *Combo = new QComboBox(Client);
        Combo->setEditable(true);
        Combo->addItems({ QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("dm"),
                          QStringLiteral("m"), QStringLiteral("km"), QStringLiteral("inch") });
        Grid->addWidget(Combo, 2, Column);
    }
    Grid->setRowStretch(3, 1);

    Window.show();
    return QApplication::exec();
}
