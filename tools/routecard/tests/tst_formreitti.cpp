// The route card, driven through the main window as a person does: opened by its command, legs
// typed with the keyboard, following the main window's scale and units, the card copied and
// saved and read back as a spreadsheet reads it, both decimal separators and three languages.
#include "appobject/Application.h"
#include "controls/EditDouble.h"
#include "core/FileWriter.h"
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "tests/support/AccessLetters.h"
#include "tests/support/DelimitedReader.h"
#include "tests/support/ShownWindow.h"
#include "tools/routecard/FormReitti.h"
#include "tools/routecard/RouteTableModel.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

using TRows = std::vector<std::vector<std::string>>;

// The names of a table cell's column headers. Qt makes the header cells anew for each call and
// keeps none of them: handed to its cache, they go with it.
QStringList HeaderNames(QAccessibleInterface *Cell)
{
    QStringList Names;
    for (QAccessibleInterface *Header : Cell->tableCellInterface()->columnHeaderCells()) {
        Names.append(Header->text(QAccessible::Name));
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(Header));
    }
    return Names;
}

} // namespace

class TestFormReitti : public QObject, TToolFixture<TFormReitti>
{
    Q_OBJECT

public:
    TestFormReitti() : TToolFixture(Qt::Key_R) { }

private:
    QTableView *Table() const { return In<QTableView>("TableOsuudet"); }
    QAbstractItemModel *Model() const { return Table()->model(); }
    int Rows() const { return Model()->rowCount(); }
    QVariant Data(int Row, int Column, int Role = Qt::DisplayRole) const
    {
        return Model()->data(Model()->index(Row, Column), Role);
    }
    QString Cell(int Row, int Column) const
    {
        return Row < Rows() ? Data(Row, Column).toString() : QStringLiteral("<none>");
    }
    bool Marked(int Row, int Column) const
    {
        return !Data(Row, Column, Qt::DecorationRole).value<QIcon>().isNull();
    }
    QString Heading(int Column) const
    {
        return Model()->headerData(Column, Qt::Horizontal).toString();
    }
    // Written into the cell as the cell's editor writes it.
    void SetCell(int Row, int Column, const QString &Text)
    {
        QVERIFY(Model()->setData(Model()->index(Row, Column), Text));
    }
    void SetCurrent(int Row, int Column) { Table()->setCurrentIndex(Model()->index(Row, Column)); }
    QStringList Column(int Index) const
    {
        QStringList Texts;
        for (int Row = 0; Row < Rows(); ++Row)
            Texts.append(Cell(Row, Index));
        return Texts;
    }
    QAccessibleInterface *CurrentCell() const
    {
        return QAccessible::queryAccessibleInterface(Table())->tableInterface()->cellAt(
                Table()->currentIndex().row(), Table()->currentIndex().column());
    }
    QString CurrentCellName() const { return CurrentCell()->text(QAccessible::Name); }
    QString Totals() const { return In("EditYhteensa")->text(); }
    QPoint Current() const
    {
        return { Table()->currentIndex().column(), Table()->currentIndex().row() };
    }

    // Types Keys where the keyboard is: "\t" Tab, "\b" Shift+Tab, "\n" Enter, anything else
    // typed as it is.
    static void Keys(const QString &Keys)
    {
        for (const QChar C : Keys) {
            QWidget *Focus = QApplication::focusWidget();
            if (C == u'\t')
                QTest::keyClick(Focus, Qt::Key_Tab);
            else if (C == u'\b')
                QTest::keyClick(Focus, Qt::Key_Backtab, Qt::ShiftModifier);
            else if (C == u'\n')
                QTest::keyClick(Focus, Qt::Key_Return);
            else
                QTest::keyClicks(Focus, QString(C));
        }
    }

    // The next file dialog answered with Path (empty: cancelled).
    static void AnswerFileDialog(const QString &Path)
    {
        QTimer::singleShot(0, [Path] {
            auto *Dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!Dialog)
                return;
            if (Path.isEmpty())
                return Dialog->reject();
            Dialog->selectFile(Path);
            static_cast<QDialog *>(Dialog)->accept();
        });
    }
    // The next message box answered with Button; its buttons' texts into Buttons. Then, what
    // answers the next box or dialog, which the answer opens.
    static void AnswerBox(QMessageBox::StandardButton Button, QStringList *Buttons = nullptr,
                          std::function<void()> Then = {})
    {
        QTimer::singleShot(0, [Button, Buttons, Then] {
            auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!Box)
                return;
            if (Buttons)
                for (QAbstractButton *Each : Box->buttons())
                    Buttons->append(Each->text().remove(u'&'));
            if (Then)
                Then();
            Box->button(Button)->click();
        });
    }

    // The main window's scale, typed.
    void Scale(const QString &Scale) { Type(Form->EditMittak, Scale); }

private slots:
    void initTestCase() { QuietOffscreenNotes(); }
    void init() { QVERIFY(Form.Open()); }
    void cleanup()
    {
        QApplication::clipboard()->clear();
        Form.Close();
    }

    void builtOnFirstUseAndBroughtToTheFront()
    {
        QVERIFY(!Window());
        auto *Command = Control<QAction>(*Form, "Reitti1");
        QCOMPARE(Command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QVERIFY(Form->Map1->actions().indexOf(Command)
                > Form->Map1->actions().indexOf(Form->Pintaalajaarkki1));
        QCOMPARE(AccessLetterClashes([this] {
                     QStringList Texts;
                     for (const QAction *Item : Form->Map1->actions())
                         Texts.append(Item->text());
                     return Texts;
                 }()),
                 QStringList());

        QVERIFY(Open());
        TFormReitti *const First = Window();
        QCOMPARE(First->windowTitle(), QStringLiteral("Reitti"));
        QVERIFY(!First->isModal());
        // The keyboard in the first leg's length.
        QCOMPARE(QApplication::focusWidget(), Table());
        QCOMPARE(Current(), QPoint(0, 0));
        QCOMPARE(Rows(), 1);
        QCOMPARE(In<QLabel>("LabelMittakaava")->text(), QStringLiteral("1:200\u00A0000"));
        QCOMPARE(Heading(0), QStringLiteral("Kartalla (mm)"));
        QCOMPARE(Heading(4), QStringLiteral("Luonnossa (km)"));
        QVERIFY(!Model()->headerData(6, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());

        // Esc closes it, also after an edit that Esc first cancels.
        Keys(QStringLiteral("12"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(First->isVisible());
        QCOMPARE(Cell(0, 0), QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!First->isVisible());
        QVERIFY(Open());
        QCOMPARE(Window(), First);
        QCOMPARE(Form->findChildren<TFormReitti *>().size(), 1);
    }

    void keyboardDrivesTheLegs()
    {
        Scale(QStringLiteral("25000"));
        QVERIFY(Open());
        // Type, Tab to the next column, Enter ends the leg and starts the next in its length.
        Keys(QStringLiteral("42\t100\t\tLake\n"));
        QCOMPARE(Current(), QPoint(0, 1));
        QCOMPARE(Rows(), 2);
        Keys(QStringLiteral("18\n64\t\t40\n"));
        QCOMPARE(Rows(), 4);
        QCOMPARE(Current(), QPoint(0, 3));
        // Enter on the blank leg starts no other.
        Keys(QStringLiteral("\n"));
        QCOMPARE(Rows(), 4);
        QCOMPARE(Column(0), (QStringList{ "42", "18", "64", "" }));
        QCOMPARE(Column(1), (QStringList{ "100", "", "", "" }));
        QCOMPARE(Column(2), (QStringList{ "", "", "40", "" }));
        QCOMPARE(Column(3), (QStringList{ "Lake", "", "", "" }));
        QCOMPARE(Column(4), (QStringList{ "1.05", "0.45", "1.6", "" }));
        QCOMPARE(Column(5), (QStringList{ "1.05", "1.5", "3.1", "" }));
        // 12.6 + 10 min; 5.4 min; 19.2 min (descents do not count by Naismith): each leg
        // rounded for itself, the sums from the unrounded times.
        QCOMPARE(Column(6), (QStringList{ "0 h 23 min", "0 h 05 min", "0 h 19 min", "" }));
        QCOMPARE(Column(7), (QStringList{ "0 h 23 min", "0 h 28 min", "0 h 47 min", "" }));
        QCOMPARE(Totals(),
                 QStringLiteral("kartalla 124 mm, luonnossa 3.1 km, nousu 100 m, lasku 40 m, "
                                "aika 0 h 47 min"));

        // Tab moves through the columns typed into, to the next leg, and out after the last.
        SetCurrent(2, 3);
        Keys(QStringLiteral("\t"));
        QCOMPARE(Current(), QPoint(0, 3));
        Keys(QStringLiteral("\b"));
        QCOMPARE(Current(), QPoint(3, 2));
        SetCurrent(3, 3);
        Keys(QStringLiteral("\t"));
        QCOMPARE(QApplication::focusWidget(), In<QWidget>("EditYhteensa"));
        Keys(QStringLiteral("\t"));
        QCOMPARE(QApplication::focusWidget(), In<QWidget>("ButtonAvaa"));
        Table()->setFocus();

        // Ctrl+Up and Ctrl+Down move a leg, the cursor with it; the running totals follow.
        SetCurrent(2, 1);
        QTest::keyClick(Table(), Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(Current(), QPoint(1, 1));
        QCOMPARE(Column(0), (QStringList{ "42", "64", "18", "" }));
        QCOMPARE(Column(5), (QStringList{ "1.05", "2.65", "3.1", "" }));
        QTest::keyClick(Table(), Qt::Key_Up, Qt::ControlModifier);
        QTest::keyClick(Table(), Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(Current(), QPoint(1, 0));
        QCOMPARE(Column(0), (QStringList{ "64", "42", "18", "" }));
        QTest::keyClick(Table(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(Column(0), (QStringList{ "42", "64", "18", "" }));
        QCOMPARE(Current(), QPoint(1, 1));
        // In the middle of an edit the leg moves with what was typed into it.
        Keys(QStringLiteral("7"));
        QVERIFY(QApplication::focusWidget() != Table());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(Column(1), (QStringList{ "100", "", "7", "" }));
        QCOMPARE(Current(), QPoint(1, 2));
        QCOMPARE(QApplication::focusWidget(), Table());
        QTest::keyClick(Table(), Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(Column(0), (QStringList{ "42", "64", "18", "" }));
        SetCell(1, 1, QString());
        SetCurrent(1, 1);

        // Delete removes the current leg.
        QTest::keyClick(Table(), Qt::Key_Delete);
        QCOMPARE(Column(0), (QStringList{ "42", "18", "" }));
        QCOMPARE(Current(), QPoint(1, 1));
        QVERIFY(Totals().startsWith(QStringLiteral("kartalla 60 mm, luonnossa 1.5 km")));

        // Enter in the middle goes on to the next leg's length; a text typed over replaces it.
        SetCurrent(0, 0);
        Keys(QStringLiteral("40\n"));
        QCOMPARE(Current(), QPoint(0, 1));
        QCOMPARE(Rows(), 3);
        QCOMPARE(Cell(0, 4), QStringLiteral("1"));
        // Every leg removed leaves one blank.
        for (int I = 0; I < 4; ++I)
            QTest::keyClick(Table(), Qt::Key_Delete);
        QCOMPARE(Rows(), 1);
        QCOMPARE(Column(0), QStringList{ "" });
        QVERIFY(Window()->isVisible());
    }

    void followsTheMainWindow_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("nature");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("state");
        QTest::newRow("1:25000") << "scale=25000"
                                 << "3.125"
                                 << "Luonnossa (km)"
                                 << "";
        QTest::newRow("1:50000") << "preset=N1500001"
                                 << "6.25"
                                 << "Luonnossa (km)"
                                 << "";
        QTest::newRow("1:24000") << "scale=24000"
                                 << "3"
                                 << "Luonnossa (km)"
                                 << "";
        QTest::newRow("metres") << "natureunit=m"
                                << "25000"
                                << "Luonnossa (m)"
                                << "";
        QTest::newRow("scale 0") << "scale=0"
                                 << ""
                                 << "Luonnossa (km)"
                                 << "Mittakaava ei ole positiivinen";
        QTest::newRow("negative scale") << "scale=-5"
                                        << ""
                                        << "Luonnossa (km)"
                                        << "Mittakaava ei ole positiivinen";
        QTest::newRow("unit half typed") << "natureunit~k"
                                         << ""
                                         << "Luonnossa"
                                         << "Tuntematon yksikkö";
    }
    void followsTheMainWindow()
    {
        QFETCH(QString, step);
        QFETCH(QString, nature);
        QFETCH(QString, heading);
        QFETCH(QString, state);

        QVERIFY(Open());
        Keys(QStringLiteral("42\n18\n65\n"));
        QCOMPARE(Cell(2, 5), QStringLiteral("25"));
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&*Form));
        QVERIFY(ApplyStep(*Form, step));
        // Every row follows.
        QCOMPARE(Cell(2, 5), nature);
        if (!nature.isEmpty())
            QCOMPARE(Cell(0, 5).isEmpty(), false);
        QCOMPARE(Heading(4), heading);
        QCOMPARE(In<QLabel>("LabelTila")->text(), state);
        if (!state.isEmpty())
            QVERIFY(Totals().endsWith(state));
        // A scale that is not positive is said in the window, not in an error box.
        QCOMPARE(Form.Errors().Take(), QStringList());
    }

    void imperialHeightsAndRules()
    {
        // 1 inch to the mile.
        QVERIFY(ApplyStep(*Form, QStringLiteral("mapunit=inch")));
        QVERIFY(ApplyStep(*Form, QStringLiteral("natureunit=mi")));
        Scale(QStringLiteral("63360"));
        QVERIFY(Open());
        QCOMPARE(Heading(1), QStringLiteral("Nousu (ft)"));
        QCOMPARE(In<QLabel>("LabelNopeus")->text(), QStringLiteral("Oma &nopeus (mph):"));
        QCOMPARE(In("EditNopeus")->placeholderText(), QStringLiteral("3.1"));
        Keys(QStringLiteral("3\t984.251968503937\n"));
        QCOMPARE(Cell(0, 4), QStringLiteral("3"));
        QCOMPARE(Cell(0, 6), QStringLiteral("1 h 28 min"));
        Type(In("EditNopeus"), QStringLiteral("3"));
        QCOMPARE(Cell(0, 6), QStringLiteral("1 h 30 min"));
        // A speed that is no speed: the rule's own, and the field alone says so.
        Type(In("EditNopeus"), QStringLiteral("0"));
        QCOMPARE(Cell(0, 6), QStringLiteral("1 h 28 min"));
        QCOMPARE(In<TEditDouble>("EditNopeus")->MarkText(),
                 QStringLiteral("Ei luettavissa; käytössä 3.10685596118667"));
        QCOMPARE(In<QLabel>("LabelTila")->text(), QString());
        Type(In("EditNopeus"), QString());
        QCOMPARE(In<TEditDouble>("EditNopeus")->MarkText(), QString());

        // The rules, picked from the keyboard.
        QVERIFY(ApplyStep(*Form, QStringLiteral("mapunit=mm")));
        QVERIFY(ApplyStep(*Form, QStringLiteral("natureunit=km")));
        Scale(QStringLiteral("25000"));
        Window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window()));
        SetCurrent(0, 0);
        Keys(QStringLiteral("400\t1200\t0\n"));
        QCOMPARE(Cell(0, 6), QStringLiteral("4 h 00 min"));
        auto *Rule = In<QComboBox>("CBSaanto");
        Rule->setFocus();
        QTest::keyClick(Rule, Qt::Key_End);
        QCOMPARE(Rule->currentIndex(), 2);
        QCOMPARE(Cell(0, 6), QStringLiteral("5 h 15 min"));
        SetCurrent(0, 1);
        Table()->setFocus();
        Keys(QStringLiteral("0\t1200\n"));
        QCOMPARE(Cell(0, 6), QStringLiteral("3 h 42 min"));
        QTest::keyClick(Rule, Qt::Key_Up);
        // 9 km with 250 m up by the scouts' rule.
        SetCurrent(0, 0);
        Table()->setFocus();
        Keys(QStringLiteral("360\t250\t0\n"));
        QCOMPARE(Cell(0, 6), QStringLiteral("3 h 25 min"));
        QTest::keyClick(Rule, Qt::Key_Home);
        SetCurrent(0, 0);
        Keys(QStringLiteral("480\t900\n"));
        QCOMPARE(Cell(0, 6), QStringLiteral("3 h 54 min"));
    }

    void textsNotReadAreMarked()
    {
        Scale(QStringLiteral("25000"));
        QVERIFY(Open());
        Keys(QStringLiteral("42\n4,5\n-3\n"));
        QVERIFY(!Marked(0, 0));
        QVERIFY(Marked(1, 0));
        QCOMPARE(Data(1, 0, Qt::ToolTipRole).toString(),
                 QStringLiteral("Ei luettavissa; osuus jätetty pois yhteissummista"));
        QCOMPARE(Data(2, 0, Qt::ToolTipRole).toString(),
                 QStringLiteral("Negatiivinen; osuus jätetty pois yhteissummista"));
        QCOMPARE(Column(4), (QStringList{ "1.05", "", "", "" }));
        QVERIFY2(Totals().startsWith(QStringLiteral("kartalla 42 mm, luonnossa 1.05 km")),
                 qPrintable(Totals()));
        QVERIFY2(Totals().endsWith(QStringLiteral("osuuksia jätetty pois: 2")),
                 qPrintable(Totals()));
        // Mended, the leg counts again and loses its mark.
        SetCurrent(1, 0);
        Keys(QStringLiteral("4.5\n"));
        QVERIFY(!Marked(1, 0));
        QCOMPARE(Cell(1, 5), QStringLiteral("1.1625"));
    }

    void separatorChangeReadsEveryTextAgain()
    {
        Scale(QStringLiteral("25000"));
        QVERIFY(Open());
        Keys(QStringLiteral("4,5\n"));
        Type(In("EditNopeus"), QStringLiteral("2,5"));
        QCOMPARE(Cell(0, 4), QString());
        QVERIFY(Marked(0, 0));
        // The user's separator becomes the comma: the texts stay, and read now.
        QVERIFY(ApplyStep(*Window(), QStringLiteral("separator=,")));
        QCOMPARE(DecimalSeparator(), ',');
        QCOMPARE(Cell(0, 0), QStringLiteral("4,5"));
        QVERIFY(!Marked(0, 0));
        QCOMPARE(Cell(0, 4), QStringLiteral("0,1125"));
        // 0.1125 km at 2.5 km/h: 2.7 min.
        QCOMPARE(Cell(0, 6), QStringLiteral("0 h 03 min"));
        QCOMPARE(In<QLabel>("LabelMittakaava")->text(), QStringLiteral("1:25\u00A0000"));
        QVERIFY(ApplyStep(*Window(), QStringLiteral("separator=.")));
        QCOMPARE(Cell(0, 4), QString());
    }

    void screenReadersHearEachCellWithItsColumn()
    {
        Scale(QStringLiteral("25000"));
        QVERIFY(Open());
        Keys(QStringLiteral("42\t100\t\tLake\n"));
        QAccessibleInterface *Face = QAccessible::queryAccessibleInterface(Table());
        QVERIFY(Face && Face->tableInterface());
        QCOMPARE(Face->text(QAccessible::Name), QStringLiteral("Osuudet"));
        // A cell not moved to: its value as its name, its column in its header (said once by
        // a screen reader moving into the column), nothing of the heading in its description.
        const struct
        {
            int Column;
            const char *Name, *Heading;
        } Rows[] = {
            { 0, "42", "Kartalla (mm)" },
            { 1, "100", "Nousu (m)" },
            { 3, "Lake", "Nimi" },
            { 4, "1.05", "Luonnossa (km)" },
            { 7, "0 h 23 min", "Aikaa kertynyt" },
        };
        for (const auto &Row : Rows) {
            QAccessibleInterface *Cell = Face->tableInterface()->cellAt(0, Row.Column);
            QVERIFY(Cell);
            QCOMPARE(Cell->text(QAccessible::Name), QString::fromUtf8(Row.Name));
            QCOMPARE(Cell->text(QAccessible::Description), QString());
            QCOMPARE(HeaderNames(Cell), QStringList{ QString::fromUtf8(Row.Heading) });
        }
        // The editor of a cell is named after its column.
        SetCurrent(0, 1);
        QTest::keyClick(Table(), Qt::Key_F2);
        QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("Nousu (m)"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

        // Every control has a name; the totals are a line in the Tab order, read whole, said
        // once: no rounding note each time (the time headings' tooltip keeps it).
        for (const char *Name : { "CBSaanto", "EditNopeus", "TableOsuudet", "EditYhteensa",
                                  "ButtonAvaa", "ButtonKopioi", "ButtonTallenna" }) {
            QAccessibleInterface *Control =
                    QAccessible::queryAccessibleInterface(In<QWidget>(Name));
            QVERIFY2(!Control->text(QAccessible::Name).isEmpty(), Name);
        }
        QWidget *Sum = In<QWidget>("EditYhteensa");
        QVERIFY(Sum->focusPolicy() & Qt::TabFocus);
        QVERIFY(In<QLineEdit>("EditYhteensa")->isReadOnly());
        QAccessibleInterface *SumFace = QAccessible::queryAccessibleInterface(Sum);
        QCOMPARE(SumFace->text(QAccessible::Name), QStringLiteral("Yhteensä"));
        QCOMPARE(SumFace->text(QAccessible::Description), QString());
        QCOMPARE(SumFace->text(QAccessible::Value), Totals());
        QVERIFY(Model()->headerData(7, Qt::Horizontal, Qt::ToolTipRole)
                        .toString()
                        .startsWith(QStringLiteral("Ajat pyöristetään")));
        // Access letters reach the controls.
        const std::pair<Qt::Key, const char *> Letters[] = {
            { Qt::Key_S, "CBSaanto" },
            { Qt::Key_N, "EditNopeus" },
            { Qt::Key_Y, "EditYhteensa" },
            { Qt::Key_O, "TableOsuudet" },
        };
        for (const auto &[Key, Name] : Letters) {
            QTest::keyClick(QApplication::focusWidget(), Key, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), In<QWidget>(Name));
        }
    }

    // What a screen reader reads of the cell it is told of when the table gets the keyboard
    // and as the cursor moves in it: named with what the reader does not say itself. (Offscreen
    // no accessibility events are delivered; the names are what the reader asks for.)
    void screenReadersHearTheCurrentCell()
    {
        Scale(QStringLiteral("25000"));
        QVERIFY(Open());
        // Opening the card: its first leg's length.
        QCOMPARE(CurrentCellName(), QStringLiteral("Kartalla (mm), osuus 1"));
        Keys(QStringLiteral("42\t100\t\tLake\n18\n"));

        // Alt+O, Shift+Tab back from the totals, Esc out of an edit: each time the current
        // cell, its column and its row.
        SetCurrent(0, 1);
        In<QWidget>("CBSaanto")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Table());
        QCOMPARE(CurrentCellName(), QStringLiteral("Nousu (m), osuus 1: 100"));
        In<QWidget>("EditYhteensa")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Table());
        QCOMPARE(CurrentCellName(), QStringLiteral("Nousu (m), osuus 1: 100"));
        SetCurrent(1, 0);
        Keys(QStringLiteral("7"));
        QVERIFY(QApplication::focusWidget() != Table());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), Table());
        QCOMPARE(CurrentCellName(), QStringLiteral("Kartalla (mm), osuus 2: 18"));

        // Down and Up: the value with its column, which the reader does not repeat within a
        // column; Right and Left: the value alone, the reader saying the new column's heading.
        SetCurrent(0, 0);
        const struct
        {
            Qt::Key Key;
            const char *Said;
        } Moves[] = {
            { Qt::Key_Down, "18, Kartalla (mm)" },
            { Qt::Key_Up, "42, Kartalla (mm)" },
            { Qt::Key_Right, "100" },
            { Qt::Key_Right, "" },
            { Qt::Key_Left, "100" },
            { Qt::Key_Down, "Nousu (m)" },
        };
        for (const auto &Move : Moves) {
            QTest::keyClick(Table(), Move.Key);
            QCOMPARE(CurrentCellName(), QString::fromUtf8(Move.Said));
            // The heading once: in the header, not in the description.
            QCOMPARE(CurrentCell()->text(QAccessible::Description), QString());
        }

        // Delete and "Kopioi" say what they did on the status line, a text the reader is told
        // of as it changes.
        SetCurrent(1, 0);
        QTest::keyClick(Table(), Qt::Key_Delete);
        QAccessibleInterface *Said =
                QAccessible::queryAccessibleInterface(In<QLabel>("LabelIlmoitus"));
        QCOMPARE(Said->text(QAccessible::Name), QStringLiteral("Osuus 2 poistettu"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
        // (An access letter presses its button after a moment, as a click shows.)
        QTRY_COMPARE(Said->text(QAccessible::Name),
                     QStringLiteral("Reittikortti kopioitu, osuuksia 1"));

        // The own speed's caption, which the reader speaks, carries its unit.
        auto *Speed = In<QLabel>("LabelNopeus");
        QCOMPARE(Speed->buddy(), In<QWidget>("EditNopeus"));
        QCOMPARE(Speed->text(), QStringLiteral("Oma &nopeus (km/h):"));
        QVERIFY(ApplyStep(*Form, QStringLiteral("natureunit=mi")));
        QCOMPARE(Speed->text(), QStringLiteral("Oma &nopeus (mph):"));
    }

    void copiedAndSavedCardReadsBack_data()
    {
        QTest::addColumn<char>("separator");
        QTest::newRow("full stop") << '.';
        QTest::newRow("decimal comma") << ',';
    }
    void copiedAndSavedCardReadsBack()
    {
        QFETCH(char, separator);
        Form.Close();
        QVERIFY(Form.Open(separator));
        Scale(QStringLiteral("25000"));
        QVERIFY(Open());
        const QString Half = separator == ',' ? QStringLiteral("0,5") : QStringLiteral("0.5");
        Keys(QStringLiteral("42\t") + Half + QStringLiteral("\n18\n64\n"));
        // Names as a person may paste them: separators, quotes, a line break.
        const char *const Names[] = { "Lake; north, shore", "\"Old\" bridge", "two\nlines" };
        for (int Row = 0; Row < 3; ++Row)
            SetCell(Row, 3, QString::fromUtf8(Names[Row]));

        const std::string Sum = separator == ',' ? "3,1" : "3.1";
        const std::string HalfText = Half.toStdString();
        const TRows Expected = {
            { "Osuus", "Kartalla (mm)", "Nousu (m)", "Lasku (m)", "Nimi", "Luonnossa (km)",
              "Kertymä (km)", "Aika", "Aikaa kertynyt", "Aika (h:mm)", "Aikaa kertynyt (h:mm)" },
            { "1", "42", HalfText, "", Names[0], separator == ',' ? "1,05" : "1.05",
              separator == ',' ? "1,05" : "1.05", "0 h 13 min", "0 h 13 min", "0:13", "0:13" },
            { "2", "18", "", "", Names[1], separator == ',' ? "0,45" : "0.45",
              separator == ',' ? "1,5" : "1.5", "0 h 05 min", "0 h 18 min", "0:05", "0:18" },
            { "3", "64", "", "", Names[2], separator == ',' ? "1,6" : "1.6", Sum, "0 h 19 min",
              "0 h 37 min", "0:19", "0:37" },
            { "Yhteensä", "124", HalfText, "0", "", Sum, "", "0 h 37 min", "", "0:37", "" },
        };

        // Alt+K presses "Kopioi".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
        QTRY_VERIFY(!QApplication::clipboard()->text().isEmpty());
        const auto Copied = ReadDelimited(QApplication::clipboard()->text().toStdString(), '\t');
        QVERIFY(Copied);
        QCOMPARE(*Copied, Expected);

        // Saved through the dialog; the file is written whole.
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        const QString Path = Folder.filePath(QStringLiteral("reitti.csv"));
        const auto Answer = [](const QString &Name) {
            QTimer::singleShot(0, [Name] {
                auto *Dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                if (!Dialog)
                    return;
                Dialog->selectFile(Name);
                static_cast<QDialog *>(Dialog)->accept();
            });
        };
        Answer(Path);
        In<QPushButton>("ButtonTallenna")->click();
        QFile Saved(Path);
        QVERIFY(Saved.open(QIODevice::ReadOnly));
        const QByteArray Bytes = Saved.readAll();
        QVERIFY(Bytes.startsWith("\xEF\xBB\xBF"));
        const auto Read = ReadDelimited(Bytes.mid(3).toStdString(), separator == ',' ? ';' : ',');
        QVERIFY(Read);
        QCOMPARE(*Read, Expected);
        QVERIFY(Bytes.contains("\r\n"));
        QCOMPARE(Form.Errors().Take(), QStringList());

        // A file that cannot be written: the error box, and no file at all.
        const QString Nowhere = Folder.filePath(QStringLiteral("missing/reitti.csv"));
        Answer(Nowhere);
        In<QPushButton>("ButtonTallenna")->click();
        const QStringList Errors = Form.Errors().Take();
        QCOMPARE(Errors.size(), 1);
        QVERIFY2(
                Errors.first().startsWith(QStringLiteral("Tiedostoa %1 ei voi luoda").arg(Nowhere)),
                qPrintable(Errors.first()));
        QVERIFY(!QFile::exists(Nowhere));
        // Onto an existing file that cannot be replaced (a folder): it stays as it was.
        QVERIFY(QDir(Folder.path()).mkdir(QStringLiteral("taken.csv")));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 Window()->SaveCard(Folder.filePath(QStringLiteral("taken.csv"))));
        QVERIFY(QFileInfo(Folder.filePath(QStringLiteral("taken.csv"))).isDir());
        QCOMPARE(QDir(Folder.path()).entryList(QDir::Files), QStringList{ "reitti.csv" });
    }

    // The window's save goes through the one file writer: a full disk, a FIFO, a folder where
    // the file would go, and a symbolic link, each as the writer says, the old file whole.
    void savingFailsWhole_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("error");
        QTest::newRow("full disk")
                << "full"
                << "Tiedostoa %1 ei voitu kirjoittaa: %2; vanha tiedosto on ennallaan";
        QTest::newRow("FIFO") << "fifo"
                              << "Tiedostoa %1 ei tallennettu: se ei ole tavallinen tiedosto";
        QTest::newRow("folder") << "folder"
                                << "Tiedostoa %1 ei tallennettu: se ei ole tavallinen tiedosto";
        QTest::newRow("no such folder") << "missing"
                                        << "Tiedostoa %1 ei voi luoda: %2";
        QTest::newRow("symbolic link") << "link"
                                       << "";
    }
    void savingFailsWhole()
    {
        QFETCH(QString, target);
        QFETCH(QString, error);
        Scale(QStringLiteral("25000"));
        QVERIFY(Open());
        Keys(QStringLiteral("42\n"));
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        const QString Old = Folder.filePath(QStringLiteral("old.csv"));
        QFile Before(Old);
        QVERIFY(Before.open(QIODevice::WriteOnly));
        Before.write("before\n");
        Before.close();
        QString Path = Folder.filePath(QStringLiteral("reitti.csv"));
        TFileCalls Calls = SystemFileCalls();
        QString Reason;
        if (target == "full") {
            Path = Old;
            Calls.Write = [](int, const void *, std::size_t) -> ssize_t {
                errno = ENOSPC;
                return -1;
            };
            Reason = QString::fromLocal8Bit(std::strerror(ENOSPC));
        } else if (target == "fifo") {
            QVERIFY(mkfifo(QFile::encodeName(Path).constData(), 0600) == 0);
        } else if (target == "folder") {
            QVERIFY(QDir(Folder.path()).mkdir(QStringLiteral("reitti.csv")));
        } else if (target == "missing") {
            Path = Folder.filePath(QStringLiteral("missing/reitti.csv"));
            Reason = QString::fromLocal8Bit(std::strerror(ENOENT));
        } else {
            QVERIFY(QFile::link(Old, Path));
        }

        // (The dialog's way to here is that of copiedAndSavedCardReadsBack.)
        try {
            Window()->SaveCard(Path, Calls);
        } catch (const std::exception &Failed) {
            ReportError(QString::fromUtf8(Failed.what()));
        }
        const QStringList Errors = Form.Errors().Take();
        if (error.isEmpty()) {
            // The link stays a link; the file it points to holds the card.
            QCOMPARE(Errors, QStringList());
            QVERIFY(QFileInfo(Path).isSymLink());
            QFile Saved(Old);
            QVERIFY(Saved.open(QIODevice::ReadOnly));
            QVERIFY(Saved.readAll().startsWith("\xEF\xBB\xBF"));
            QVERIFY(!Window()->Changed());
            return;
        }
        const QString Expected = error.contains(u"%2") ? error.arg(Path, Reason) : error.arg(Path);
        QCOMPARE(Errors, QStringList{ Expected });
        QVERIFY(Window()->Changed());
        // Nothing was replaced, and no temporary file is left beside it.
        QFile After(Old);
        QVERIFY(After.open(QIODevice::ReadOnly));
        QCOMPARE(After.readAll(), QByteArray("before\n"));
        QStringList Left =
                QDir(Folder.path())
                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        Left.removeAll(QStringLiteral("old.csv"));
        Left.removeAll(QStringLiteral("reitti.csv"));
        QCOMPARE(Left, QStringList());
    }

    // Closing with legs changed since the last save asks: save, discard or stay.
    void unsavedLegsAskBeforeClosing()
    {
        Scale(QStringLiteral("25000"));
        QVERIFY(Open());
        // Nothing typed: nothing to ask.
        QVERIFY(Window()->MayClose());
        Keys(QStringLiteral("42\n18\n"));
        QVERIFY(Window()->Changed());

        // Esc, then Cancel: the card stays, with the keyboard where it was.
        QStringList Buttons;
        AnswerBox(QMessageBox::Cancel, &Buttons);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        Buttons.sort();
        QCOMPARE(Buttons, (QStringList{ "Hylkää", "Peru", "Tallenna" }));
        QVERIFY(Window()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), Table());
        QCOMPARE(Form.Errors().Take(), QStringList());

        // Save, the dialog cancelled: not saved, so it stays.
        AnswerBox(QMessageBox::Save, nullptr, [] { AnswerFileDialog(QString()); });
        QVERIFY(!Window()->MayClose());
        // Save, and a file chosen: saved, and it may close; then nothing is asked.
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        const QString Path = Folder.filePath(QStringLiteral("reitti.csv"));
        AnswerBox(QMessageBox::Save, nullptr, [Path] { AnswerFileDialog(Path); });
        QVERIFY(Window()->MayClose());
        QVERIFY(QFileInfo(Path).size() > 0);
        QVERIFY(!Window()->Changed());
        QVERIFY(Window()->MayClose());

        // A change after the save asks again; Discard lets it close (the close button too).
        QTRY_COMPARE(QApplication::focusWidget(), Table());
        SetCurrent(0, 0);
        Keys(QStringLiteral("40\n"));
        QVERIFY(Window()->Changed());
        AnswerBox(QMessageBox::Cancel);
        QVERIFY(!Window()->close());
        QVERIFY(Window()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), Table());
        AnswerBox(QMessageBox::Discard);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!Window()->isVisible());
        QCOMPARE(Form.Errors().Take(), QStringList());
    }

    // The view hears only what changed: an edit, its leg's cells and the running columns from
    // it on; a follow of the main window, the results and no structure.
    // Alt+X in the main window with legs not saved: the card asks, and Cancel keeps the
    // program running with both windows open and the legs as they were.
    void quitAsksForUnsavedLegs()
    {
        Scale(QStringLiteral("25000"));
        QVERIFY(Open());
        Keys(QStringLiteral("42\n"));
        QVERIFY(Window()->Changed());
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&*Form));
        QStringList Buttons;
        AnswerBox(QMessageBox::Cancel, &Buttons);
        QTest::keyClick(&*Form, Qt::Key_X, Qt::AltModifier);
        QCOMPARE(Buttons.size(), 3);
        QVERIFY(Form->isVisible());
        QVERIFY(Window()->isVisible());
        QCOMPARE(Column(0).first(), QStringLiteral("42"));
        // Discard: the program ends.
        AnswerBox(QMessageBox::Discard);
        QTest::keyClick(&*Form, Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(!Form->isVisible());
        QCOMPARE(Form.Errors().Take(), QStringList());
    }

    void theViewHearsOnlyWhatChanged()
    {
        Scale(QStringLiteral("25000"));
        QVERIFY(Open());
        Keys(QStringLiteral("42\n18\n65\n30\n20\n"));
        QCOMPARE(Rows(), 6);
        QSignalSpy Changed(Model(), &QAbstractItemModel::dataChanged);
        QSignalSpy Reset(Model(), &QAbstractItemModel::modelReset);
        QSignalSpy Inserted(Model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy Removed(Model(), &QAbstractItemModel::rowsRemoved);
        const auto Ranges = [&Changed] {
            QStringList Told;
            for (const QList<QVariant> &Signal : Changed) {
                const auto From = Signal.at(0).toModelIndex(), To = Signal.at(1).toModelIndex();
                Told.append(QStringLiteral("%1,%2-%3,%4")
                                    .arg(From.row())
                                    .arg(From.column())
                                    .arg(To.row())
                                    .arg(To.column()));
            }
            Changed.clear();
            return Told;
        };
        // Leg 3's length: its typed cells, then the results from it to the last leg.
        SetCell(2, 0, QStringLiteral("60"));
        QCOMPARE(Ranges(), (QStringList{ "2,0-2,3", "2,4-5,7" }));
        // A name moves no total: the leg's cells only.
        SetCell(3, 3, QStringLiteral("Hut"));
        QCOMPARE(Ranges(), QStringList{ "3,0-3,3" });
        // The main window's scale: one change over the results.
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&*Form));
        Type(Form->EditMittak, QStringLiteral("50000"));
        QVERIFY(!Ranges().isEmpty());
        ::Paste(Form->EditMittak, QStringLiteral("50001"));
        QCOMPARE(Ranges(), QStringList{ "0,4-5,7" });
        QCOMPARE(Cell(5, 5).isEmpty(), true);
        QCOMPARE(Reset.size() + Inserted.size() + Removed.size(), 0);
    }

    // Ctrl+V takes rows copied from a spreadsheet or from "Kopioi": one leg a line, the cells
    // from the current column on, over the legs from the current one and past the last; Ctrl+Z
    // takes a paste, a delete or a move back in one step.
    void pasteAndUndo()
    {
        Scale(QStringLiteral("25000"));
        QVERIFY(Open());
        Keys(QStringLiteral("42\n18\n"));
        // Two rows of a spreadsheet into the second leg's length: it is replaced, one is new.
        SetCurrent(1, 0);
        QApplication::clipboard()->setText(
                QStringLiteral("10\t100\t\tBridge\r\n20\t\t50\tLake\r\n"));
        QTest::keyClick(Table(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Column(0).mid(0, 3), (QStringList{ "42", "10", "20" }));
        QCOMPARE(Column(3).mid(0, 3), (QStringList{ "", "Bridge", "Lake" }));
        QCOMPARE(Cell(2, 5), QStringLiteral("1.8"));
        QVERIFY(Totals().startsWith(
                QStringLiteral("kartalla 72 mm, luonnossa 1.8 km, nousu 100 m, lasku 50 m")));
        QCOMPARE(In<QLabel>("LabelIlmoitus")->text(), QStringLiteral("Osuuksia liitetty: 2"));
        // Rows pasted into a cell being edited are legs too, not one cell's text.
        SetCurrent(2, 0);
        QTest::keyClick(Table(), Qt::Key_F2);
        QVERIFY(QApplication::focusWidget() != Table());
        QApplication::clipboard()->setText(QStringLiteral("5\n6\n"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), Table());
        QCOMPARE(Column(0), (QStringList{ "42", "10", "5", "6" }));
        QTest::keyClick(Table(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Column(0), (QStringList{ "42", "10", "20" }));
        // Names alone into the name column.
        SetCurrent(0, 3);
        QApplication::clipboard()->setText(QStringLiteral("Start\n"));
        QTest::keyClick(Table(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Column(3).mid(0, 3), (QStringList{ "Start", "Bridge", "Lake" }));
        QCOMPARE(Column(0).mid(0, 3), (QStringList{ "42", "10", "20" }));
        // Ctrl+Z: the name paste, then the row paste, each whole.
        QTest::keyClick(Table(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Column(3).mid(0, 3), (QStringList{ "", "Bridge", "Lake" }));
        QTest::keyClick(Table(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Column(0), (QStringList{ "42", "18", "" }));
        QVERIFY(Totals().startsWith(QStringLiteral("kartalla 60 mm")));

        // A delete and a move, each taken back in one step.
        SetCurrent(0, 0);
        QTest::keyClick(Table(), Qt::Key_Delete);
        QCOMPARE(Column(0), (QStringList{ "18", "" }));
        QTest::keyClick(Table(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Column(0), (QStringList{ "42", "18", "" }));
        SetCurrent(1, 0);
        QTest::keyClick(Table(), Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(Column(0), (QStringList{ "18", "42", "" }));
        QCOMPARE(Cell(1, 5), QStringLiteral("1.5"));
        QTest::keyClick(Table(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Column(0), (QStringList{ "42", "18", "" }));
        QCOMPARE(Cell(1, 5), QStringLiteral("1.5"));
        QCOMPARE(Cell(0, 5), QStringLiteral("1.05"));

        // The card as "Kopioi" copies it pastes back as the same legs, headings and total
        // row left out.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
        QTRY_VERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Osuus")));
        SetCurrent(2, 0);
        Table()->setFocus();
        QTest::keyClick(Table(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Column(0), (QStringList{ "42", "18", "42", "18" }));
        QCOMPARE(Cell(3, 5), QStringLiteral("3"));

        // A block that does not read: the error box with the row and why, the card as it was.
        QApplication::clipboard()->setText(QStringLiteral("1\t2\t3\t\"name\n"));
        QTest::keyClick(Table(), Qt::Key_V, Qt::ControlModifier);
        const QStringList Errors = Form.Errors().Take();
        QCOMPARE(Errors.size(), 1);
        QVERIFY2(Errors.first().startsWith(
                         QStringLiteral("Leikepöydän rivejä ei liitetty: rivi 1: ")),
                 qPrintable(Errors.first()));
        QCOMPARE(Column(0), (QStringList{ "42", "18", "42", "18" }));
    }

    // "Avaa..." (Ctrl+O) opens a saved card in place of this one: save, open, save gives the
    // same bytes; a file that is not a card is refused with its row and why, the card as it
    // was.
    void openAgain()
    {
        Scale(QStringLiteral("25000"));
        QVERIFY(Open());
        Keys(QStringLiteral("42\t100\t\tLake; north\n18\t\t20\ttwo\n"));
        SetCell(1, 3, QStringLiteral("two\nlines"));
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        const QString First = Folder.filePath(QStringLiteral("first.csv"));
        const QString Second = Folder.filePath(QStringLiteral("second.csv"));
        Window()->SaveCard(First);
        QVERIFY(!Window()->Changed());
        // Other legs, then the saved card opened by Ctrl+O through the dialog.
        SetCurrent(0, 0);
        QTest::keyClick(Table(), Qt::Key_Delete);
        QVERIFY(Window()->Changed());
        QCOMPARE(Column(0), (QStringList{ "18", "" }));
        AnswerFileDialog(First);
        QTest::keyClick(Table(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Form.Errors().Take(), QStringList());
        QCOMPARE(Column(0), (QStringList{ "42", "18" }));
        QCOMPARE(Column(3), (QStringList{ "Lake; north", "two\nlines" }));
        QCOMPARE(Cell(1, 5), QStringLiteral("1.5"));
        QVERIFY(!Window()->Changed());
        QCOMPARE(In<QLabel>("LabelIlmoitus")->text(),
                 QStringLiteral("Reittikortti avattu, osuuksia 2"));
        Window()->SaveCard(Second);
        const auto Bytes = [](const QString &Path) {
            QFile File(Path);
            return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
        };
        QVERIFY(!Bytes(First).isEmpty());
        QCOMPARE(Bytes(Second), Bytes(First));

        // Not a card: refused with its row and reason; nothing of the card changes.
        const QString Other = Folder.filePath(QStringLiteral("other.csv"));
        QFile Write(Other);
        QVERIFY(Write.open(QIODevice::WriteOnly));
        Write.write("Name,Height\r\nHut,12\r\n");
        Write.close();
        SetCell(0, 0, QStringLiteral("40"));
        QVERIFY(Window()->Changed());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, Window()->OpenCard(Other));
        try {
            Window()->OpenCard(Other);
        } catch (const std::exception &Refused) {
            QCOMPARE(QString::fromUtf8(Refused.what()),
                     QStringLiteral("Tiedosto %1 ei ole luettava reittikortti: rivi 1: "
                                    "reittikortin otsikkoriviä ei löydy")
                             .arg(Other));
        }
        QCOMPARE(Column(0), (QStringList{ "40", "18" }));
        QVERIFY(Window()->Changed());
        // A file not there: said in the error box.
        AnswerFileDialog(QString());
        In<QPushButton>("ButtonAvaa")->click();
        QCOMPARE(Form.Errors().Take(), QStringList());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 Window()->OpenCard(Folder.filePath(QStringLiteral("none.csv"))));
        QCOMPARE(Column(0), (QStringList{ "40", "18" }));
    }

    // A unit change of the main window never changes a route: a leg typed in mm stays 42 mm
    // under cm, shown with its unit; a climb in m stays in m under mi.
    void unitsStayWithTheirNumbers()
    {
        Scale(QStringLiteral("25000"));
        QVERIFY(Open());
        Keys(QStringLiteral("42\t350\n"));
        QCOMPARE(Cell(0, 4), QStringLiteral("1.05"));
        QVERIFY(ApplyStep(*Form, QStringLiteral("mapunit=cm")));
        QCOMPARE(Heading(0), QStringLiteral("Kartalla (cm)"));
        QCOMPARE(Cell(0, 0), QStringLiteral("42 mm"));
        QCOMPARE(Cell(0, 4), QStringLiteral("1.05"));
        QVERIFY(ApplyStep(*Form, QStringLiteral("natureunit=mi")));
        QCOMPARE(Heading(1), QStringLiteral("Nousu (ft)"));
        QCOMPARE(Cell(0, 1), QStringLiteral("350 m"));
        // A leg typed now is in the column's unit.
        SetCell(1, 0, QStringLiteral("2"));
        QCOMPARE(Cell(1, 0), QStringLiteral("2"));
        QVERIFY(ApplyStep(*Form, QStringLiteral("mapunit=mm")));
        QCOMPARE(Cell(1, 0), QStringLiteral("2 cm"));
        QCOMPARE(Cell(0, 0), QStringLiteral("42"));
    }

    // Every heading shows whole, and the name column keeps its heading, also with imperial
    // units (the widest headings) and at 14 pt; the same runs at 144 dpi (QT_SCALE_FACTOR=1.5,
    // tst_formreitti_144dpi, and fonts at 144 dpi, tst_formreitti_font_144dpi).
    void headingsShowWhole_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("imperial");
        QTest::addColumn<bool>("afterOpening");
        QTest::newRow("metric") << 0 << false << false;
        QTest::newRow("imperial") << 0 << true << false;
        QTest::newRow("imperial once open") << 0 << true << true;
        QTest::newRow("14 pt imperial") << 14 << true << false;
        QTest::newRow("14 pt imperial once open") << 14 << true << true;
    }
    void headingsShowWhole()
    {
        QFETCH(int, points);
        QFETCH(bool, imperial);
        QFETCH(bool, afterOpening);
        Form.Close();
        const TScopedFont Font(points);
        QVERIFY(Form.Open());
        const auto Imperial = [this] {
            return ApplyStep(*Form, QStringLiteral("mapunit=inch"))
                    && ApplyStep(*Form, QStringLiteral("natureunit=mi"));
        };
        if (imperial && !afterOpening)
            QVERIFY(Imperial());
        QVERIFY(Open());
        if (imperial && afterOpening)
            QVERIFY(Imperial());
        Keys(QStringLiteral("42\t100\t\tKallioniemi\n"));
        QCoreApplication::processEvents();
        QHeaderView *Header = Table()->horizontalHeader();
        // A name as places are named shows whole in the window as it opens, not as "Kall...".
        const int Name = Table()->fontMetrics().horizontalAdvance(QStringLiteral("Kallioniemi"));
        QVERIFY2(Header->sectionSize(TRouteTableModel::Name)
                         > Name + 2 * Table()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin),
                 qPrintable(QStringLiteral("%1 <= %2")
                                    .arg(Header->sectionSize(TRouteTableModel::Name))
                                    .arg(Name)));
        for (int Section = 0; Section < Model()->columnCount(); ++Section)
            QVERIFY2(Header->sectionSize(Section) >= Header->sectionSizeHint(Section),
                     qPrintable(QStringLiteral("%1: %2 < %3")
                                        .arg(Heading(Section))
                                        .arg(Header->sectionSize(Section))
                                        .arg(Header->sectionSizeHint(Section))));
        // All of them in the view: none hidden past its right edge.
        QVERIFY2(Header->length() <= Table()->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2")
                                    .arg(Header->length())
                                    .arg(Table()->viewport()->width())));
    }

    void languages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("question");
        QTest::newRow("Finnish") << int(TLanguage::Finnish) << "&Reitti..."
                                 << "Reitti"
                                 << "Kartalla (mm)" << QStringList{ "Tallenna", "Hylkää", "Peru" };
        QTest::newRow("Swedish") << int(TLanguage::Swedish) << "&Rutt..."
                                 << "Rutt"
                                 << "På kartan (mm)"
                                 << QStringList{ "Spara", "Förkasta", "Avbryt" };
        QTest::newRow("English") << int(TLanguage::English) << "&Route..."
                                 << "Route"
                                 << "On the map (mm)" << QStringList{ "Save", "Discard", "Cancel" };
    }
    void languages()
    {
        QFETCH(int, language);
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(QString, heading);
        QFETCH(QStringList, question);

        Form.Close();
        TTranslations Translations(static_cast<TLanguage>(language));
        Translations.Install();
        QVERIFY(Form.Open());
        auto *Command = Control<QAction>(*Form, "Reitti1");
        QCOMPARE(Command->text(), command);
        QStringList MenuTexts;
        for (const QAction *Item : Form->Map1->actions())
            MenuTexts.append(Item->text());
        QCOMPARE(AccessLetterClashes(MenuTexts), QStringList());
        Scale(QStringLiteral("25000"));
        QVERIFY(Open());
        QCOMPARE(Window()->windowTitle(), title);
        QCOMPARE(Heading(0), heading);
        QStringList Captions, Names;
        for (const QLabel *Label : Window()->findChildren<QLabel *>())
            Captions.append(Label->text());
        for (const QPushButton *Button : Window()->findChildren<QPushButton *>())
            Captions.append(Button->text());
        QCOMPARE(AccessLetterClashes(Captions), QStringList());
        // The checks read the same in every language.
        Keys(QStringLiteral("42\n18\n65\n"));
        QCOMPARE(Cell(2, 5), QStringLiteral("3.125"));
        QCOMPARE(Cell(2, 7), QStringLiteral("0 h 38 min"));
        for (const QWidget *Control : Window()->findChildren<QWidget *>())
            if (!Control->accessibleName().isEmpty())
                Names.append(Control->accessibleName());
        for (int Column = 0; Column < Model()->columnCount(); ++Column)
            Names.append(Heading(Column));
        Names.append(Totals());
        for (int Index = 0; Index < In<QComboBox>("CBSaanto")->count(); ++Index)
            Names.append(In<QComboBox>("CBSaanto")->itemText(Index));
        if (language != int(TLanguage::Finnish))
            for (const char *Finnish :
                 { "Osuudet", "Kartalla", "kartalla", "Nousu", "nousua", "Yhteensä", "Aika" })
                QVERIFY2(!Names.join(u'|').contains(QString::fromUtf8(Finnish)),
                         qPrintable(Names.join(u'|')));
        // The question before closing asks in the window's language, its buttons too.
        QStringList Buttons;
        AnswerBox(QMessageBox::Cancel, &Buttons);
        QVERIFY(!Window()->MayClose());
        Buttons.sort();
        question.sort();
        QCOMPARE(Buttons, question);
    }
};

QTEST_MAIN(TestFormReitti)
#include "tst_formreitti.moc"
