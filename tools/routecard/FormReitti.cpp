#include "tools/routecard/FormReitti.h"

#include "appobject/Application.h"
#include "controls/EditDouble.h"
#include "controls/FileDialogs.h"
#include "controls/FormPieces.h"
#include "controls/TextLine.h"
#include "controls/ToolProblemText.h"
#include "core/ReadingFigure.h"
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "tools/routecard/RouteCard.h"
#include "tools/routecard/RouteTableModel.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include <span>
#include <stdexcept>

namespace {

using TColumn = TRouteTableModel::TColumn;
constexpr int Typed = TRouteTableModel::Typed;
constexpr int Columns = TRouteTableModel::Columns;
// The name column's room at the least, in characters of the table's font.
constexpr int NameCharacters = 14;

// Ctrl+Up and Ctrl+Down, which move a leg.
bool MovesLeg(const QKeyEvent *Event)
{
    return (Event->key() == Qt::Key_Up || Event->key() == Qt::Key_Down)
            && (Event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// The keys that move between legs or move a leg (Tab, Shift+Tab, Enter, Ctrl+Up, Ctrl+Down)
// end the edit of a cell and act as they do on a cell that is not being edited: the next cell
// is made current, not opened, so that typing replaces its text as in a spreadsheet; and a
// leg moves only with what was typed into it.
class TLegDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *Parent, const QStyleOptionViewItem &Option,
                          const QModelIndex &Index) const override
    {
        QWidget *Editor = QStyledItemDelegate::createEditor(Parent, Option, Index);
        // A screen reader hears what is being typed into.
        if (Editor)
            Editor->setAccessibleName(
                    Index.model()->headerData(Index.column(), Qt::Horizontal).toString());
        return Editor;
    }

protected:
    bool eventFilter(QObject *Object, QEvent *Event) override
    {
        auto *Editor = qobject_cast<QWidget *>(Object);
        if (Editor && Event->type() == QEvent::KeyPress) {
            auto *Key = static_cast<QKeyEvent *>(Event);
            const bool Moves = Key->key() == Qt::Key_Tab || Key->key() == Qt::Key_Backtab
                    || IsPlainEnter(Key) || MovesLeg(Key);
            // Rows pasted into a cell being edited are rows of legs, as on the table, not one
            // text of a cell (the editor's text gives way to them).
            const QString Clipboard = Key->matches(QKeySequence::Paste)
                    ? QApplication::clipboard()->text()
                    : QString();
            if (Clipboard.contains(u'\t') || Clipboard.trimmed().contains(u'\n')) {
                auto *View = qobject_cast<QAbstractItemView *>(parent());
                emit closeEditor(Editor, QAbstractItemDelegate::RevertModelCache);
                if (View) {
                    QKeyEvent Again(QEvent::KeyPress, Key->key(), Key->modifiers());
                    QApplication::sendEvent(View, &Again);
                }
                return true;
            }
            if (Moves) {
                auto *View = qobject_cast<QAbstractItemView *>(parent());
                emit commitData(Editor);
                emit closeEditor(Editor, QAbstractItemDelegate::NoHint);
                // The view moves on as for its own key (Tab past the last cell goes on to
                // the next control).
                if (View) {
                    QKeyEvent Again(QEvent::KeyPress, Key->key(), Key->modifiers());
                    QApplication::sendEvent(View, &Again);
                }
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(Object, Event);
    }
};

// The table of legs: its own keys, Tab through the columns typed into only (the results are
// reached with the arrow keys), and what a screen reader hears of the current cell.
class TLegTable : public QTableView
{
public:
    TLegTable(TFormReitti *Window, TRouteTableModel *Model)
        : QTableView(Window), FWindow(Window), FModel(Model)
    {
    }

    // How wide Index's text and icon are drawn: the delegate's measure of one cell.
    int CellWidth(const QModelIndex &Index) const
    {
        QStyleOptionViewItem Option;
        initViewItemOption(&Option);
        return itemDelegateForIndex(Index)->sizeHint(Option, Index).width() + (showGrid() ? 1 : 0);
    }

protected:
    void keyPressEvent(QKeyEvent *Event) override
    {
        const Qt::KeyboardModifiers Modifiers = Event->modifiers() & ~Qt::KeypadModifier;
        if (IsPlainEnter(Event)) {
            Guarded([this] { FWindow->EndLeg(); });
            return;
        }
        if (Event->key() == Qt::Key_Delete && Modifiers == Qt::NoModifier) {
            Guarded([this] { FWindow->RemoveLeg(); });
            return;
        }
        if (MovesLeg(Event)) {
            const int By = Event->key() == Qt::Key_Up ? -1 : 1;
            Guarded([this, By] { FWindow->MoveLeg(By); });
            return;
        }
        if (Event->matches(QKeySequence::Paste)) {
            Guarded([this] { FWindow->PasteLegs(QApplication::clipboard()->text()); });
            return;
        }
        if (Event->matches(QKeySequence::Undo)) {
            Guarded([this] { FWindow->UndoStep(); });
            return;
        }
        if (Event->key() == Qt::Key_Tab || Event->key() == Qt::Key_Backtab) {
            if (!MoveAlong(Event->key() == Qt::Key_Tab ? 1 : -1))
                Event->ignore();
            return;
        }
        QTableView::keyPressEvent(Event);
    }

    // The table getting the keyboard is heard as its current cell, with its column and row:
    // the toolkit says only the table and its size.
    void focusInEvent(QFocusEvent *Event) override
    {
        QTableView::focusInEvent(Event);
        FModel->SetSpoken(currentIndex(), TRouteTableModel::TSpoken::ColumnAndRow);
        TellCurrent();
    }

    void currentChanged(const QModelIndex &Current, const QModelIndex &Previous) override
    {
        // Moving along a column the screen reader says no heading: the cell says its own.
        // Moving across columns it says the new column's heading itself: the cell says none.
        const bool SameColumn = Previous.isValid() && Current.column() == Previous.column();
        FModel->SetSpoken(Current,
                          SameColumn ? TRouteTableModel::TSpoken::Column
                                     : TRouteTableModel::TSpoken::Value);
        QTableView::currentChanged(Current, Previous);
    }

private:
    void TellCurrent()
    {
        if (!currentIndex().isValid())
            return;
        QAccessibleInterface *Table = QAccessible::queryAccessibleInterface(this);
        if (!Table || !Table->tableInterface())
            return;
        QAccessibleInterface *Cell =
                Table->tableInterface()->cellAt(currentIndex().row(), currentIndex().column());
        if (!Cell)
            return;
        QAccessibleEvent Focus(this, QAccessible::Focus);
        Focus.setChild(Table->indexOfChild(Cell));
        QAccessible::updateAccessibility(&Focus);
    }

    // The next cell typed into, By one forward or back; false past either end.
    bool MoveAlong(int By)
    {
        int Row = std::max(currentIndex().row(), 0), Column = currentIndex().column();
        if (Column < 0 || Column >= Typed)
            Column = By > 0 ? -1 : Typed;
        Column += By;
        if (Column >= Typed) {
            Column = 0;
            ++Row;
        } else if (Column < 0) {
            Column = Typed - 1;
            --Row;
        }
        if (Row < 0 || Row >= model()->rowCount())
            return false;
        setCurrentIndex(model()->index(Row, Column));
        return true;
    }

    TFormReitti *const FWindow;
    TRouteTableModel *const FModel;
};

// The card's words (headings and the total row's name), each looked up by Translate.
template <typename F>
TCardWords WordsOf(F Translate)
{
    const auto Word = [&](const char *Source) { return Translate(Source).toStdString(); };
    TCardWords Words;
    Words.Leg = Word(QT_TRANSLATE_NOOP("TFormReitti", "Osuus"));
    Words.MapLength = Word(QT_TRANSLATE_NOOP("TFormReitti", "Kartalla"));
    Words.Up = Word(QT_TRANSLATE_NOOP("TFormReitti", "Nousu"));
    Words.Down = Word(QT_TRANSLATE_NOOP("TFormReitti", "Lasku"));
    Words.Name = Word(QT_TRANSLATE_NOOP("TFormReitti", "Nimi"));
    Words.Nature = Word(QT_TRANSLATE_NOOP("TFormReitti", "Luonnossa"));
    Words.NatureSoFar = Word(QT_TRANSLATE_NOOP("TFormReitti", "Kertymä"));
    Words.Time = Word(QT_TRANSLATE_NOOP("TFormReitti", "Aika"));
    Words.TimeSoFar = Word(QT_TRANSLATE_NOOP("TFormReitti", "Aikaa kertynyt"));
    Words.Total = Word(QT_TRANSLATE_NOOP("TFormReitti", "Yhteensä"));
    return Words;
}

// The card's words in every language the program speaks: a card saved in one is opened and
// pasted in another. Read once, from the translation files.
std::span<const TCardWords> CardLanguages()
{
    static const std::vector<TCardWords> Languages = [] {
        std::vector<TCardWords> All;
        for (const TLanguage Language :
             { TLanguage::Finnish, TLanguage::Swedish, TLanguage::English }) {
            const TTranslations Words(Language);
            All.push_back(
                    WordsOf([&](const char *Source) { return Words.Text("TFormReitti", Source); }));
        }
        return All;
    }();
    return Languages;
}

} // namespace

TFormReitti::TFormReitti(const TFollowed &Followed, QWidget *Parent)
    : TToolWindow(Parent), FCard(std::make_unique<TRouteCard>(Followed, DecimalSeparator()))
{
    setWindowTitle(tr("Reitti"));
    FModel = new TRouteTableModel(*FCard, this);
    FModel->SetWarningIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    FModel->SetOnEdit([this](int Row, int Column, const QString &Text) {
        Guarded([&] { CellEdited(Row, Column, Text); });
    });
    BuildControls();
    ShowHeadings();
    ShowTotals();
    SizeColumns();

    connect(CBSaanto, &QComboBox::currentIndexChanged, this,
            [this](int Index) { Show(FCard->SetRule(TWalkingRule(std::max(Index, 0)))); });
    EditNopeus->SetOnChange(
            [this](QObject *) { Show(FCard->SetOwnSpeed(EditNopeus->text().toStdString())); });
    connect(ButtonAvaa, &QPushButton::clicked, this, [this] { Guarded([this] { AvaaClick(); }); });
    connect(ButtonKopioi, &QPushButton::clicked, this,
            [this] { Guarded([this] { KopioiClick(); }); });
    connect(ButtonTallenna, &QPushButton::clicked, this,
            [this] { Guarded([this] { TallennaClick(); }); });
    auto *Open = new QShortcut(QKeySequence::Open, this);
    connect(Open, &QShortcut::activated, this, [this] { Guarded([this] { AvaaClick(); }); });

    SetCurrent(0, TColumn::Length);
    TableOsuudet->setFocus();
}

TFormReitti::~TFormReitti()
{
    // A cell's open editor hands its text to the card as it goes: the table goes first, while
    // the card and its model are whole.
    delete TableOsuudet;
}

void TFormReitti::BuildControls()
{
    LabelMittakaava = NewTextLabel(this, "LabelMittakaava");
    LabelMittakaava->setAccessibleDescription(tr("Mittakaava"));

    CBSaanto = new QComboBox(this);
    CBSaanto->setObjectName(QStringLiteral("CBSaanto"));
    CBSaanto->setAccessibleName(tr("Sääntö"));
    CBSaanto->addItems({ tr("Naismith (5 km/h, 1 h / 600 m nousua)"),
                         tr("Partiolaisten ja vaellusmerkkien sääntö (3 km/h, 1 min / 10 m "
                            "nousua)"),
                         tr("DIN 33466 (4 km/h, ylös 300 m/h, alas 500 m/h)") });

    EditNopeus = NewNumberField(this, "EditNopeus", tr("Oma nopeus tasamaalla"));
    EditNopeus->setText(QString());
    EditNopeus->setToolTip(tr("Tyhjä: säännön oma nopeus"));

    auto *Table = new TLegTable(this, FModel);
    TableOsuudet = Table;
    TableOsuudet->setObjectName(QStringLiteral("TableOsuudet"));
    TableOsuudet->setAccessibleName(tr("Osuudet"));
    TableOsuudet->setModel(FModel);
    TableOsuudet->setItemDelegate(new TLegDelegate(TableOsuudet));
    TableOsuudet->setTabKeyNavigation(true);
    TableOsuudet->setSelectionMode(QAbstractItemView::SingleSelection);
    TableOsuudet->setEditTriggers(QAbstractItemView::AnyKeyPressed
                                  | QAbstractItemView::DoubleClicked
                                  | QAbstractItemView::EditKeyPressed);
    // Sized by SizeColumns, when the headings or the font change, and by the user; never by
    // what the cells hold as they are written (that measure grows with the legs).
    QHeaderView *Header = TableOsuudet->horizontalHeader();
    Header->setSectionResizeMode(QHeaderView::Interactive);
    Header->setSectionResizeMode(TColumn::Name, QHeaderView::Stretch);
    Header->setTextElideMode(Qt::ElideNone);
    TableOsuudet->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    EditYhteensa = NewResultLine(this, "EditYhteensa", tr("Yhteensä"));

    LabelTila = NewTextLabel(this, "LabelTila");
    LabelTila->setWordWrap(true);
    LabelIlmoitus = NewTextLabel(this, "LabelIlmoitus");

    ButtonAvaa = new QPushButton(tr("&Avaa..."), this);
    ButtonAvaa->setObjectName(QStringLiteral("ButtonAvaa"));
    ButtonAvaa->setToolTip(tr("Avaa tallennetun reittikortin (Ctrl+O)"));
    ButtonKopioi = new QPushButton(tr("&Kopioi"), this);
    ButtonKopioi->setObjectName(QStringLiteral("ButtonKopioi"));
    ButtonKopioi->setToolTip(tr("Kopioi reittikortin sarkaimin erotettuna tekstinä, jonka "
                                "taulukkolaskenta liittää sarakkeisiin"));
    ButtonTallenna = new QPushButton(tr("&Tallenna..."), this);
    ButtonTallenna->setObjectName(QStringLiteral("ButtonTallenna"));
    ButtonTallenna->setToolTip(tr("Tallentaa reittikortin CSV-tiedostoksi"));

    // The speed's caption carries its unit: a screen reader speaks the caption it sees.
    LabelNopeus = NewCaption(this, QString(), EditNopeus);
    LabelNopeus->setObjectName(QStringLiteral("LabelNopeus"));

    auto *Settings = new QGridLayout;
    Settings->addWidget(NewCaption(this, tr("&Sääntö:"), CBSaanto), 0, 0);
    Settings->addWidget(CBSaanto, 0, 1, 1, 2);
    Settings->addWidget(LabelNopeus, 1, 0);
    Settings->addWidget(EditNopeus, 1, 1);
    Settings->setColumnStretch(2, 1);

    auto *Totals = new QHBoxLayout;
    Totals->addWidget(NewCaption(this, tr("&Yhteensä:"), EditYhteensa));
    Totals->addWidget(EditYhteensa, 1);

    auto *Buttons = new QHBoxLayout;
    Buttons->addWidget(LabelIlmoitus, 1);
    Buttons->addWidget(ButtonAvaa);
    Buttons->addWidget(ButtonKopioi);
    Buttons->addWidget(ButtonTallenna);

    auto *Column = new QVBoxLayout(this);
    Column->addWidget(LabelMittakaava);
    Column->addLayout(Settings);
    Column->addWidget(NewCaption(this, tr("&Osuudet:"), TableOsuudet));
    Column->addWidget(TableOsuudet, 1);
    Column->addLayout(Totals);
    Column->addWidget(LabelTila);
    Column->addLayout(Buttons);

    ChainTabOrder({ CBSaanto, EditNopeus, TableOsuudet, EditYhteensa, ButtonAvaa, ButtonKopioi,
                    ButtonTallenna });
}

void TFormReitti::Follow(const TFollowed &Followed)
{
    // The numbers change, the legs stay: the results told once, the headings if their unit
    // changed.
    Show(FCard->Follow(Followed));
}

void TFormReitti::Show(const TCardChange &Change)
{
    ShowHeadings();
    FModel->Apply(Change);
    if (Change.Inserted > 0)
        FitRow(int(Change.At + Change.Inserted - 1));
    ShowTotals();
}

void TFormReitti::SetCurrent(int Row, int Column)
{
    TableOsuudet->setCurrentIndex(FModel->index(Row, Column));
}

int TFormReitti::CurrentRow() const
{
    return TableOsuudet->currentIndex().row();
}

int TFormReitti::CurrentColumn() const
{
    return TableOsuudet->currentIndex().column();
}

void TFormReitti::CellEdited(int Row, int Column, const QString &Text)
{
    if (Column >= Typed || Row < 0 || std::size_t(Row) >= FCard->Count())
        return;
    std::string New = Text.toStdString();
    // An edit that leaves the text as it was changes nothing, not even the saved flag.
    if (FCard->CellText(std::size_t(Row), CardColumnOf(TLegColumn(Column))) == New)
        return;
    Show(FCard->SetText(std::size_t(Row), TLegColumn(Column), std::move(New)));
    FitRow(Row);
}

void TFormReitti::EndLeg()
{
    const int Row = std::max(CurrentRow(), 0);
    const std::size_t Next = std::size_t(Row) + 1;
    if (Next >= FCard->Count()) {
        // A blank leg is not ended: Enter on it again adds no second one.
        if (FCard->Leg(std::size_t(Row)).Blank)
            return SetCurrent(Row, TColumn::Length);
        Show(FCard->Insert(Next));
    }
    SetCurrent(int(Next), TColumn::Length);
}

void TFormReitti::RemoveLeg()
{
    const int Row = CurrentRow();
    if (Row < 0)
        return;
    const int Column = std::max(CurrentColumn(), 0);
    Show(FCard->Remove(std::size_t(Row)));
    SetCurrent(std::min(Row, FModel->rowCount() - 1), Column);
    Tell(tr("Osuus %1 poistettu").arg(Row + 1));
}

void TFormReitti::MoveLeg(int By)
{
    const int Row = CurrentRow();
    const int To = Row + By;
    if (Row < 0 || To < 0 || To >= FModel->rowCount())
        return;
    const int Column = std::max(CurrentColumn(), 0);
    Show(FCard->Move(std::size_t(Row), std::size_t(To)));
    SetCurrent(To, Column);
}

void TFormReitti::AddMeasuredLegs(const std::vector<double> &Lengths, const QString &Unit)
{
    if (Lengths.empty())
        return;
    // One line a leg, each length with its unit, so that the card keeps what was measured
    // whatever its map unit is; six digits, as a ruler gives.
    std::string Rows;
    for (const double Length : Lengths)
        Rows += SignificantFigure(Length, 6, FCard->Separator()) + ' ' + Unit.toStdString() + '\n';
    // Over a blank last leg, else after it.
    std::size_t At = FCard->Count();
    if (At > 0 && FCard->Leg(At - 1).Blank)
        --At;
    const TCardChange Change = FCard->Paste(At, TLegColumn::Length, Rows, true, CardLanguages());
    Show(Change);
    SizeColumns();
    SetCurrent(FModel->rowCount() - 1, 0);
    Tell(tr("Osuuksia liitetty: %1").arg(int(Change.Inserted)));
}

void TFormReitti::PasteLegs(const QString &Text)
{
    const int Row = std::max(CurrentRow(), 0), Column = std::max(CurrentColumn(), 0);
    if (Column >= Typed || Text.isEmpty())
        return;
    const QByteArray Bytes = Text.toUtf8();
    TCardChange Change;
    try {
        // Over the legs from the current one on, as a spreadsheet pastes; new legs past the
        // last.
        Change = FCard->Paste(std::size_t(Row), TLegColumn(Column),
                              std::string_view(Bytes.constData(), std::size_t(Bytes.size())), true,
                              CardLanguages());
    } catch (const ECardText &Refused) {
        throw std::runtime_error(tr("Leikepöydän rivejä ei liitetty: rivi %1: %2")
                                         .arg(Refused.Row())
                                         .arg(CardFailureText(Refused.Why()))
                                         .toStdString());
    }
    Show(Change);
    SizeColumns();
    const int Pasted = int(Change.Inserted);
    SetCurrent(std::min(Row + std::max(Pasted, 1) - 1, FModel->rowCount() - 1), Column);
    Tell(tr("Osuuksia liitetty: %1").arg(Pasted));
}

void TFormReitti::UndoStep()
{
    if (!FCard->State().CanUndo)
        return;
    const int Column = std::max(CurrentColumn(), 0);
    const TCardChange Change = FCard->Undo();
    Show(Change);
    SetCurrent(std::min(int(Change.At), FModel->rowCount() - 1), Column);
    Tell(tr("Kumottu"));
}

TCardWords TFormReitti::CardWords() const
{
    TCardWords Words = WordsOf([](const char *Source) { return tr(Source); });
    if (FCard->State().LeftOut > 0)
        Words.TotalNote = tr("Osuuksia jätetty pois: %1").arg(FCard->State().LeftOut).toStdString();
    return Words;
}

void TFormReitti::KopioiClick()
{
    QApplication::clipboard()->setText(FromStd(CardTabText(FCard->Card(CardWords()))));
    Tell(tr("Reittikortti kopioitu, osuuksia %1")
                 .arg(FCard->State().Legs + FCard->State().LeftOut));
}

void TFormReitti::TallennaClick()
{
    const QString Path = AskSaveFile(this, tr("Tallenna reittikortti"), QString(),
                                     tr("CSV-tiedostot (*.csv)"), QStringLiteral("csv"));
    if (Path.isEmpty())
        return;
    SaveCard(Path);
}

void TFormReitti::SaveCard(const QString &Path, const TFileCalls &Calls)
{
    const std::string Text = CardCsv(FCard->Card(CardWords()), FCard->Separator());
    try {
        WriteWholeFile(Path.toStdString(), Text, Calls);
    } catch (const EFileWrite &Error) {
        throw std::runtime_error(FileWriteText(Error).toStdString());
    }
    FCard->Saved();
    Tell(tr("Reittikortti tallennettu"));
}

void TFormReitti::AvaaClick()
{
    const QString Path = AskOpenFile(this, tr("Avaa reittikortti"),
                                     tr("Reittikortit (*.csv *.tsv *.txt);;Kaikki tiedostot (*)"));
    if (Path.isEmpty())
        return;
    OpenCard(Path);
}

void TFormReitti::OpenCard(const QString &Path)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        throw std::runtime_error(
                tr("Tiedostoa %1 ei voitu avata: %2").arg(Path, File.errorString()).toStdString());
    const QByteArray Bytes = File.readAll();
    if (File.error() != QFileDevice::NoError)
        throw std::runtime_error(
                tr("Tiedostoa %1 ei voitu lukea: %2").arg(Path, File.errorString()).toStdString());
    try {
        FCard->Open(std::string_view(Bytes.constData(), std::size_t(Bytes.size())),
                    CardLanguages());
    } catch (const ECardText &Refused) {
        throw std::runtime_error(tr("Tiedosto %1 ei ole luettava reittikortti: rivi %2: %3")
                                         .arg(Path)
                                         .arg(Refused.Row())
                                         .arg(CardFailureText(Refused.Why()))
                                         .toStdString());
    }
    FModel->LegsReplaced();
    ShowHeadings();
    SizeColumns();
    ShowTotals();
    SetCurrent(0, TColumn::Length);
    Tell(tr("Reittikortti avattu, osuuksia %1").arg(FCard->State().Legs + FCard->State().LeftOut));
}

QString TFormReitti::CardFailureText(TCardFailure Why)
{
    switch (Why) {
    case TCardFailure::NotText:
        return tr("ei tekstiä");
    case TCardFailure::NoHeadings:
        return tr("reittikortin otsikkoriviä ei löydy");
    case TCardFailure::UnknownUnit:
        return tr("otsikon yksikkö on tuntematon");
    case TCardFailure::SameColumnTwice:
        return tr("kaksi otsikkoa samalle sarakkeelle");
    case TCardFailure::Quoting:
        return tr("lainausmerkki jäi sulkematta");
    case TCardFailure::TooManyCells:
        return tr("enemmän soluja kuin otsikoita");
    case TCardFailure::AfterTotal:
        return tr("osuus yhteensä-rivin jälkeen");
    }
    return {};
}

bool TFormReitti::MayClose()
{
    if (!FCard->State().Modified)
        return true;
    QPointer<QWidget> Focus = focusWidget();
    QMessageBox Box(QMessageBox::Question, windowTitle(),
                    tr("Reittikortin osuuksia on muutettu tallentamisen jälkeen. Tallennetaanko "
                       "ne?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    Box.setObjectName(QStringLiteral("BoxTallennetaanko"));
    // The program's own words: Qt's Swedish file has no words for these buttons, and they
    // stayed English in a Swedish window.
    Box.button(QMessageBox::Save)->setText(tr("&Tallenna"));
    Box.button(QMessageBox::Discard)->setText(tr("&Hylkää"));
    Box.button(QMessageBox::Cancel)->setText(tr("Peru"));
    Box.setDefaultButton(QMessageBox::Save);
    Box.setEscapeButton(QMessageBox::Cancel);
    Box.setWindowModality(Qt::WindowModal);
    AttachBox(Box, this);
    const int Answer = Box.exec();
    GiveKeyboardBack(this, Focus);
    switch (Answer) {
    case QMessageBox::Save: {
        bool Saved = false;
        Guarded([&] {
            TallennaClick();
            Saved = !FCard->State().Modified;
        });
        return Saved;
    }
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TFormReitti::Tell(const QString &Text)
{
    LabelIlmoitus->setText(Text);
    // Said as it appears, wherever the keyboard is.
    QAccessibleEvent Alert(LabelIlmoitus, QAccessible::Alert);
    QAccessible::updateAccessibility(&Alert);
}

void TFormReitti::ShowHeadings()
{
    LabelMittakaava->setText(ScaleText(FCard->State().Scale));
    const TCardWords Words = CardWords();
    QStringList Headings;
    for (int Column = 0; Column < Columns; ++Column)
        Headings.append(FromStd(FCard->Heading(TCardColumn(Column + 1), Words)));
    const QString Rounding = tr("Ajat pyöristetään minuuteiksi vasta lopuksi, joten osuuksien "
                                "näytettyjen aikojen summa voi poiketa kokonaisajasta minuutilla.");
    if (Headings != FModel->Headings()) {
        FModel->SetHeadings(Headings, Rounding);
        SizeColumns();
    }
}

void TFormReitti::SizeColumns()
{
    QHeaderView *Header = TableOsuudet->horizontalHeader();
    const auto *Table = static_cast<const TLegTable *>(TableOsuudet);
    // A typical value of each result column beside its heading; the typed columns as wide as
    // four digits and a separator, which most lengths and heights are.
    const QString Sample[Columns] = {
        QStringLiteral("000.0"),       QStringLiteral("0000"),
        QStringLiteral("0000"),        QString(),
        QStringLiteral("00.000"),      QStringLiteral("000.000"),
        QStringLiteral("00 h 00 min"), QStringLiteral("000 h 00 min")
    };
    const QFontMetrics Metrics(TableOsuudet->font());
    const int Margin =
            2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    for (int Column = 0; Column < Columns; ++Column) {
        int Wanted = std::max(Header->sectionSizeHint(Column),
                              Metrics.horizontalAdvance(Sample[Column]) + Margin);
        if (Column != TColumn::Name) {
            // The legs at either end: the first typed, the last with the largest totals.
            for (const int Row : { 0, FModel->rowCount() - 1 })
                Wanted = std::max(Wanted, Table->CellWidth(FModel->index(Row, Column)));
            Header->resizeSection(Column, Wanted);
        }
    }
    FitWidth();
}

void TFormReitti::FitWidth()
{
    // Wide enough for every column and for a name of a place or a control as people write
    // them ("Kallioniemi", "Lake shore"), and never less than its heading: the name column
    // takes the rest.
    const QHeaderView *Header = TableOsuudet->horizontalHeader();
    const int NameRoom = QFontMetrics(TableOsuudet->font()).averageCharWidth() * NameCharacters;
    int Width = std::max(Header->sectionSizeHint(TColumn::Name), NameRoom);
    for (int Column = 0; Column < Columns; ++Column)
        if (Column != TColumn::Name)
            Width += Header->sectionSize(Column);
    TableOsuudet->setMinimumWidth(Width + TableOsuudet->verticalHeader()->sizeHint().width()
                                  + 2 * TableOsuudet->frameWidth()
                                  + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void TFormReitti::FitRow(int Row)
{
    QHeaderView *Header = TableOsuudet->horizontalHeader();
    const auto *Table = static_cast<const TLegTable *>(TableOsuudet);
    const int Last = FModel->rowCount() - 1;
    bool Widened = false;
    for (int Column = 0; Column < Columns; ++Column) {
        if (Column == TColumn::Name)
            continue;
        // The running totals grow along the card: the last leg's are the widest.
        const int At = Column >= Typed && Column != TColumn::Time ? Last : Row;
        const int Wanted = Table->CellWidth(FModel->index(At, Column));
        if (Wanted > Header->sectionSize(Column)) {
            Header->resizeSection(Column, Wanted);
            Widened = true;
        }
    }
    if (Widened)
        FitWidth();
}

void TFormReitti::ShowTotals()
{
    const TRouteCard::TState &State = FCard->State();
    const QString Heights = FromStd(State.HeightUnit);

    const QString Why = ToolProblemText(State.Problem);

    // The core decides which totals show: those it leaves empty are left out.
    QStringList Parts;
    if (!State.MapLength.empty())
        Parts.append(tr("kartalla %1 %2").arg(FromStd(State.MapLength), FromStd(State.MapUnit)));
    if (!State.Nature.empty())
        Parts.append(tr("luonnossa %1 %2").arg(FromStd(State.Nature), FromStd(State.NatureUnit)));
    if (!State.Up.empty())
        Parts.append(tr("nousu %1 %2").arg(FromStd(State.Up), Heights));
    if (!State.Down.empty())
        Parts.append(tr("lasku %1 %2").arg(FromStd(State.Down), Heights));
    if (!State.Time.empty())
        Parts.append(tr("aika %1").arg(FromStd(State.Time)));
    if (!Why.isEmpty())
        Parts.append(Why);
    if (State.LeftOut > 0)
        Parts.append(tr("osuuksia jätetty pois: %1").arg(State.LeftOut));
    EditYhteensa->setText(Parts.join(QStringLiteral(", ")));
    EditYhteensa->setCursorPosition(0);

    // The own speed: its unit in the caption (a screen reader speaks the caption it sees), the
    // rule's speed in its place while it is empty; the field's own mark says why a text there
    // is not used.
    const QString Unit = FromStd(State.SpeedUnit);
    LabelNopeus->setText(Unit.isEmpty() ? tr("Oma &nopeus:") : tr("Oma &nopeus (%1):").arg(Unit));
    // Set only when it changes: a screen reader hears every new name of the field it is in.
    const QString Spoken = Unit.isEmpty() ? tr("Oma nopeus tasamaalla")
                                          : tr("Oma nopeus tasamaalla (%1)").arg(Unit);
    if (EditNopeus->accessibleName() != Spoken)
        EditNopeus->setAccessibleName(Spoken);
    EditNopeus->setPlaceholderText(FromStd(State.RuleSpeed));
    EditNopeus->ShowState(State.OwnSpeed);
    LabelTila->setText(Why);
}

void TFormReitti::SeparatorChanged()
{
    Guarded([this] { EditNopeus->ParseText(); });
    Show(FCard->SeparatorChanged(DecimalSeparator()));
    FModel->EverythingChanged();
}

void TFormReitti::changeEvent(QEvent *Event)
{
    TToolWindow::changeEvent(Event);
    // A new font or style draws the texts at another width: the columns are measured again.
    if (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange)
        if (FModel && TableOsuudet)
            SizeColumns();
}

bool TFormReitti::Changed() const
{
    return FCard->State().Modified;
}
