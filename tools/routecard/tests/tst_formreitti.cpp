// The route card, driven through the main window as a person does: opened by its command, legs
// typed with the keyboard, following the main window's scale and units, the card copied and
// saved and read back as a spreadsheet reads it, both decimal separators and three languages.
#include "controls/EditDouble.h"
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "tests/support/AccessLetters.h"
#include "tests/support/DelimitedReader.h"
#include "tests/support/ShownWindow.h"
#include "tools/routecard/FormReitti.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using TRows = std::vector<std::vector<std::string>>;

} // namespace

class TestFormReitti : public QObject, TToolFixture<TFormReitti>
{
    Q_OBJECT

public:
    TestFormReitti() : TToolFixture(Qt::Key_R) { }

private:
    QTableWidget *Table() const { return In<QTableWidget>("TableOsuudet"); }
    QString Cell(int Row, int Column) const
    {
        const QTableWidgetItem *Item = Table()->item(Row, Column);
        return Item ? Item->text() : QStringLiteral("<none>");
    }
    QStringList Column(int Index) const
    {
        QStringList Texts;
        for (int Row = 0; Row < Table()->rowCount(); ++Row)
            Texts.append(Cell(Row, Index));
        return Texts;
    }
    QString Totals() const { return In("EditYhteensa")->text(); }
    QPoint Current() const { return { Table()->currentColumn(), Table()->currentRow() }; }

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
        QCOMPARE(Table()->rowCount(), 1);
        QCOMPARE(In<QLabel>("LabelMittakaava")->text(), QStringLiteral("1:200\u00A0000"));
        QCOMPARE(Table()->horizontalHeaderItem(0)->text(), QStringLiteral("Kartalla (mm)"));
        QCOMPARE(Table()->horizontalHeaderItem(4)->text(), QStringLiteral("Luonnossa (km)"));
        QVERIFY(!Table()->horizontalHeaderItem(6)->toolTip().isEmpty());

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
        QCOMPARE(Table()->rowCount(), 2);
        Keys(QStringLiteral("18\n64\t\t40\n"));
        QCOMPARE(Table()->rowCount(), 4);
        QCOMPARE(Current(), QPoint(0, 3));
        // Enter on the blank leg starts no other.
        Keys(QStringLiteral("\n"));
        QCOMPARE(Table()->rowCount(), 4);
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
        Table()->setCurrentCell(2, 3);
        Keys(QStringLiteral("\t"));
        QCOMPARE(Current(), QPoint(0, 3));
        Keys(QStringLiteral("\b"));
        QCOMPARE(Current(), QPoint(3, 2));
        Table()->setCurrentCell(3, 3);
        Keys(QStringLiteral("\t"));
        QCOMPARE(QApplication::focusWidget(), In<QWidget>("EditYhteensa"));
        Keys(QStringLiteral("\t"));
        QCOMPARE(QApplication::focusWidget(), In<QWidget>("ButtonKopioi"));
        Table()->setFocus();

        // Ctrl+Up and Ctrl+Down move a leg, the cursor with it; the running totals follow.
        Table()->setCurrentCell(2, 1);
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
        Table()->item(1, 1)->setText(QString());
        Table()->setCurrentCell(1, 1);

        // Delete removes the current leg.
        QTest::keyClick(Table(), Qt::Key_Delete);
        QCOMPARE(Column(0), (QStringList{ "42", "18", "" }));
        QCOMPARE(Current(), QPoint(1, 1));
        QVERIFY(Totals().startsWith(QStringLiteral("kartalla 60 mm, luonnossa 1.5 km")));

        // Enter in the middle goes on to the next leg's length; a text typed over replaces it.
        Table()->setCurrentCell(0, 0);
        Keys(QStringLiteral("40\n"));
        QCOMPARE(Current(), QPoint(0, 1));
        QCOMPARE(Table()->rowCount(), 3);
        QCOMPARE(Cell(0, 4), QStringLiteral("1"));
        // Every leg removed leaves one blank.
        for (int I = 0; I < 4; ++I)
            QTest::keyClick(Table(), Qt::Key_Delete);
        QCOMPARE(Table()->rowCount(), 1);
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
                                 << "Mittakaava ei ole positiivinen: matkoja ja aikoja ei lasketa";
        QTest::newRow("negative scale")
                << "scale=-5"
                << ""
                << "Luonnossa (km)"
                << "Mittakaava ei ole positiivinen: matkoja ja aikoja ei lasketa";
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
        QCOMPARE(Table()->horizontalHeaderItem(4)->text(), heading);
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
        QCOMPARE(Table()->horizontalHeaderItem(1)->text(), QStringLiteral("Nousu (ft)"));
        QCOMPARE(In<QLabel>("LabelNopeusYks")->text(), QStringLiteral("mph"));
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
        Table()->setCurrentCell(0, 0);
        Keys(QStringLiteral("400\t1200\t0\n"));
        QCOMPARE(Cell(0, 6), QStringLiteral("4 h 00 min"));
        auto *Rule = In<QComboBox>("CBSaanto");
        Rule->setFocus();
        QTest::keyClick(Rule, Qt::Key_End);
        QCOMPARE(Rule->currentIndex(), 2);
        QCOMPARE(Cell(0, 6), QStringLiteral("5 h 15 min"));
        Table()->setCurrentCell(0, 1);
        Table()->setFocus();
        Keys(QStringLiteral("0\t1200\n"));
        QCOMPARE(Cell(0, 6), QStringLiteral("3 h 42 min"));
        QTest::keyClick(Rule, Qt::Key_Up);
        // 9 km with 250 m up by the scouts' rule.
        Table()->setCurrentCell(0, 0);
        Table()->setFocus();
        Keys(QStringLiteral("360\t250\t0\n"));
        QCOMPARE(Cell(0, 6), QStringLiteral("3 h 25 min"));
        QTest::keyClick(Rule, Qt::Key_Home);
        Table()->setCurrentCell(0, 0);
        Keys(QStringLiteral("480\t900\n"));
        QCOMPARE(Cell(0, 6), QStringLiteral("3 h 54 min"));
    }

    void textsNotReadAreMarked()
    {
        Scale(QStringLiteral("25000"));
        QVERIFY(Open());
        Keys(QStringLiteral("42\n4,5\n-3\n"));
        QVERIFY(Table()->item(0, 0)->icon().isNull());
        QVERIFY(!Table()->item(1, 0)->icon().isNull());
        QCOMPARE(Table()->item(1, 0)->toolTip(),
                 QStringLiteral("Ei luettavissa; osuus jätetty pois yhteissummista"));
        QCOMPARE(Table()->item(2, 0)->toolTip(),
                 QStringLiteral("Negatiivinen; osuus jätetty pois yhteissummista"));
        QCOMPARE(Column(4), (QStringList{ "1.05", "", "", "" }));
        QVERIFY2(Totals().startsWith(QStringLiteral("kartalla 42 mm, luonnossa 1.05 km")),
                 qPrintable(Totals()));
        QVERIFY2(Totals().endsWith(QStringLiteral("osuuksia jätetty pois: 2")),
                 qPrintable(Totals()));
        // Mended, the leg counts again and loses its mark.
        Table()->setCurrentCell(1, 0);
        Keys(QStringLiteral("4.5\n"));
        QVERIFY(Table()->item(1, 0)->icon().isNull());
        QCOMPARE(Cell(1, 5), QStringLiteral("1.1625"));
    }

    void separatorChangeReadsEveryTextAgain()
    {
        Scale(QStringLiteral("25000"));
        QVERIFY(Open());
        Keys(QStringLiteral("4,5\n"));
        Type(In("EditNopeus"), QStringLiteral("2,5"));
        QCOMPARE(Cell(0, 4), QString());
        QVERIFY(!Table()->item(0, 0)->icon().isNull());
        // The user's separator becomes the comma: the texts stay, and read now.
        QVERIFY(ApplyStep(*Window(), QStringLiteral("separator=,")));
        QCOMPARE(DecimalSeparator(), ',');
        QCOMPARE(Cell(0, 0), QStringLiteral("4,5"));
        QVERIFY(Table()->item(0, 0)->icon().isNull());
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
            QCOMPARE(Cell->text(QAccessible::Description), QString::fromUtf8(Row.Heading));
            const QList<QAccessibleInterface *> Headers =
                    Cell->tableCellInterface()->columnHeaderCells();
            QCOMPARE(Headers.size(), 1);
            QCOMPARE(Headers.first()->text(QAccessible::Name), QString::fromUtf8(Row.Heading));
            // Qt makes the header cells anew for each call and keeps none of them: handed to
            // its cache, they go with it.
            for (QAccessibleInterface *Header : Headers)
                QAccessible::deleteAccessibleInterface(
                        QAccessible::registerAccessibleInterface(Header));
        }
        // The editor of a cell is named after its column.
        Table()->setCurrentCell(0, 1);
        QTest::keyClick(Table(), Qt::Key_F2);
        QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("Nousu (m)"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

        // Every control has a name; the totals are a line in the Tab order, read whole.
        for (const char *Name : { "CBSaanto", "EditNopeus", "TableOsuudet", "EditYhteensa",
                                  "ButtonKopioi", "ButtonTallenna" }) {
            QAccessibleInterface *Control =
                    QAccessible::queryAccessibleInterface(In<QWidget>(Name));
            QVERIFY2(!Control->text(QAccessible::Name).isEmpty(), Name);
        }
        QWidget *Sum = In<QWidget>("EditYhteensa");
        QVERIFY(Sum->focusPolicy() & Qt::TabFocus);
        QVERIFY(In<QLineEdit>("EditYhteensa")->isReadOnly());
        QVERIFY(!Sum->toolTip().isEmpty());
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
            Table()->item(Row, 3)->setText(QString::fromUtf8(Names[Row]));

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
        QVERIFY2(Errors.first().startsWith(
                         QStringLiteral("Reittikorttia ei voitu tallentaa tiedostoon %1")
                                 .arg(Nowhere)),
                 qPrintable(Errors.first()));
        QVERIFY(!QFile::exists(Nowhere));
        // Onto an existing file that cannot be replaced (a folder): it stays as it was.
        QVERIFY(QDir(Folder.path()).mkdir(QStringLiteral("taken.csv")));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 Window()->SaveCard(Folder.filePath(QStringLiteral("taken.csv"))));
        QVERIFY(QFileInfo(Folder.filePath(QStringLiteral("taken.csv"))).isDir());
        QCOMPARE(QDir(Folder.path()).entryList(QDir::Files), QStringList{ "reitti.csv" });
    }

    void languages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::newRow("Finnish") << int(TLanguage::Finnish) << "&Reitti..."
                                 << "Reitti"
                                 << "Kartalla (mm)";
        QTest::newRow("Swedish") << int(TLanguage::Swedish) << "&Rutt..."
                                 << "Rutt"
                                 << "På kartan (mm)";
        QTest::newRow("English") << int(TLanguage::English) << "&Route..."
                                 << "Route"
                                 << "On the map (mm)";
    }
    void languages()
    {
        QFETCH(int, language);
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(QString, heading);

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
        QCOMPARE(Table()->horizontalHeaderItem(0)->text(), heading);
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
        for (int Column = 0; Column < Table()->columnCount(); ++Column)
            Names.append(Table()->horizontalHeaderItem(Column)->text());
        Names.append(Totals());
        for (int Index = 0; Index < In<QComboBox>("CBSaanto")->count(); ++Index)
            Names.append(In<QComboBox>("CBSaanto")->itemText(Index));
        if (language != int(TLanguage::Finnish))
            for (const char *Finnish :
                 { "Osuudet", "Kartalla", "kartalla", "Nousu", "nousua", "Yhteensä", "Aika" })
                QVERIFY2(!Names.join(u'|').contains(QString::fromUtf8(Finnish)),
                         qPrintable(Names.join(u'|')));
    }
};

QTEST_MAIN(TestFormReitti)
#include "tst_formreitti.moc"
