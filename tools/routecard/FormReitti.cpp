#include "tools/routecard/FormReitti.h"

#include "appobject/Application.h"
#include "controls/EditDouble.h"
#include "controls/FormPieces.h"
#include "controls/TextLine.h"
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "tools/routecard/RouteCard.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

namespace {

// The columns: those typed into (TLegColumn's order), then the results.
enum TColumn { Length, Climb, Descent, Name, Nature, NatureSoFar, Time, TimeSoFar, Columns };
constexpr int Typed = Name + 1;

bool PlainEnter(const QKeyEvent *Event)
{
    return (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter)
            && (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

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
                    || PlainEnter(Key) || MovesLeg(Key);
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

// The table of legs: its own keys, and Tab through the columns typed into only (the results
// are reached with the arrow keys).
class TLegTable : public QTableWidget
{
public:
    TLegTable(TFormReitti *Window) : QTableWidget(Window), FWindow(Window) { }

protected:
    void keyPressEvent(QKeyEvent *Event) override
    {
        const Qt::KeyboardModifiers Modifiers = Event->modifiers() & ~Qt::KeypadModifier;
        if (PlainEnter(Event)) {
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
        if (Event->key() == Qt::Key_Tab || Event->key() == Qt::Key_Backtab) {
            if (!MoveAlong(Event->key() == Qt::Key_Tab ? 1 : -1))
                Event->ignore();
            return;
        }
        QTableWidget::keyPressEvent(Event);
    }

private:
    // The next cell typed into, By one forward or back; false past either end.
    bool MoveAlong(int By)
    {
        int Row = std::max(currentRow(), 0), Column = currentColumn();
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
        if (Row < 0 || Row >= rowCount())
            return false;
        setCurrentCell(Row, Column);
        return true;
    }

    TFormReitti *const FWindow;
};

} // namespace

TFormReitti::TFormReitti(const TFollowed &Followed, QWidget *Parent)
    : TToolWindow(Parent), FCard(std::make_unique<TRouteCard>(Followed, DecimalSeparator()))
{
    setWindowTitle(tr("Reitti"));
    BuildControls();
    ShowCard();

    connect(TableOsuudet, &QTableWidget::cellChanged, this, &TFormReitti::CellEdited);
    connect(CBSaanto, &QComboBox::currentIndexChanged, this, [this](int Index) {
        FCard->SetRule(TWalkingRule(std::max(Index, 0)));
        ShowCard();
    });
    EditNopeus->SetOnChange([this](QObject *) {
        FCard->SetOwnSpeed(EditNopeus->text().toStdString());
        ShowCard();
    });
    connect(ButtonKopioi, &QPushButton::clicked, this,
            [this] { Guarded([this] { KopioiClick(); }); });
    connect(ButtonTallenna, &QPushButton::clicked, this,
            [this] { Guarded([this] { TallennaClick(); }); });

    // Wide enough for every column at the start; the name column takes what is left.
    TableOsuudet->setMinimumWidth(TableOsuudet->horizontalHeader()->length()
                                  + TableOsuudet->verticalHeader()->sizeHint().width()
                                  + 2 * TableOsuudet->frameWidth()
                                  + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    TableOsuudet->setCurrentCell(0, Length);
    TableOsuudet->setFocus();
}

TFormReitti::~TFormReitti() = default;

void TFormReitti::BuildControls()
{
    LabelMittakaava = new QLabel(this);
    LabelMittakaava->setObjectName(QStringLiteral("LabelMittakaava"));
    LabelMittakaava->setAccessibleDescription(tr("Mittakaava"));
    LabelMittakaava->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const auto NewLabel = [this](const QString &Text, QWidget *Buddy) {
        auto *Label = new QLabel(Text, this);
        Label->setBuddy(Buddy);
        return Label;
    };

    CBSaanto = new QComboBox(this);
    CBSaanto->setObjectName(QStringLiteral("CBSaanto"));
    CBSaanto->setAccessibleName(tr("Sääntö"));
    CBSaanto->addItems({ tr("Naismith (5 km/h, 1 h / 600 m nousua)"),
                         tr("Partiolaisten ja vaellusmerkkien sääntö (3 km/h, 1 min / 10 m "
                            "nousua)"),
                         tr("DIN 33466 (4 km/h, ylös 300 m/h, alas 500 m/h)") });

    EditNopeus = new TEditDouble(this);
    EditNopeus->setObjectName(QStringLiteral("EditNopeus"));
    EditNopeus->setAccessibleName(tr("Oma nopeus tasamaalla"));
    EditNopeus->setText(QString());
    EditNopeus->setToolTip(tr("Tyhjä: säännön oma nopeus"));
    LabelNopeusYks = new QLabel(this);
    LabelNopeusYks->setObjectName(QStringLiteral("LabelNopeusYks"));

    TableOsuudet = new TLegTable(this);
    TableOsuudet->setObjectName(QStringLiteral("TableOsuudet"));
    TableOsuudet->setAccessibleName(tr("Osuudet"));
    TableOsuudet->setColumnCount(Columns);
    TableOsuudet->setItemDelegate(new TLegDelegate(TableOsuudet));
    TableOsuudet->setTabKeyNavigation(true);
    TableOsuudet->setSelectionMode(QAbstractItemView::SingleSelection);
    TableOsuudet->setEditTriggers(QAbstractItemView::AnyKeyPressed
                                  | QAbstractItemView::DoubleClicked
                                  | QAbstractItemView::EditKeyPressed);
    TableOsuudet->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TableOsuudet->horizontalHeader()->setSectionResizeMode(Name, QHeaderView::Stretch);
    for (int Column = 0; Column < Columns; ++Column)
        TableOsuudet->setHorizontalHeaderItem(Column, new QTableWidgetItem);

    EditYhteensa = new TTextLine(this);
    EditYhteensa->setObjectName(QStringLiteral("EditYhteensa"));
    EditYhteensa->setAccessibleName(tr("Yhteensä"));
    EditYhteensa->setFrame(true);
    EditYhteensa->setPalette(palette());
    EditYhteensa->setFocusPolicy(Qt::StrongFocus);

    LabelTila = new QLabel(this);
    LabelTila->setObjectName(QStringLiteral("LabelTila"));
    LabelTila->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabelTila->setWordWrap(true);

    ButtonKopioi = new QPushButton(tr("&Kopioi"), this);
    ButtonKopioi->setObjectName(QStringLiteral("ButtonKopioi"));
    ButtonKopioi->setToolTip(tr("Kopioi reittikortin sarkaimin erotettuna tekstinä, jonka "
                                "taulukkolaskenta liittää sarakkeisiin"));
    ButtonTallenna = new QPushButton(tr("&Tallenna..."), this);
    ButtonTallenna->setObjectName(QStringLiteral("ButtonTallenna"));
    ButtonTallenna->setToolTip(tr("Tallentaa reittikortin CSV-tiedostoksi"));

    auto *Settings = new QGridLayout;
    Settings->addWidget(NewLabel(tr("&Sääntö:"), CBSaanto), 0, 0);
    Settings->addWidget(CBSaanto, 0, 1, 1, 2);
    Settings->addWidget(NewLabel(tr("Oma &nopeus:"), EditNopeus), 1, 0);
    Settings->addWidget(EditNopeus, 1, 1);
    Settings->addWidget(LabelNopeusYks, 1, 2);
    Settings->setColumnStretch(2, 1);

    auto *Totals = new QHBoxLayout;
    Totals->addWidget(NewLabel(tr("&Yhteensä:"), EditYhteensa));
    Totals->addWidget(EditYhteensa, 1);

    auto *Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    Buttons->addWidget(ButtonKopioi);
    Buttons->addWidget(ButtonTallenna);

    auto *Column = new QVBoxLayout(this);
    Column->addWidget(LabelMittakaava);
    Column->addLayout(Settings);
    Column->addWidget(NewLabel(tr("&Osuudet:"), TableOsuudet));
    Column->addWidget(TableOsuudet, 1);
    Column->addLayout(Totals);
    Column->addWidget(LabelTila);
    Column->addLayout(Buttons);

    const QList<QWidget *> Order = { CBSaanto,     EditNopeus,   TableOsuudet,
                                     EditYhteensa, ButtonKopioi, ButtonTallenna };
    for (qsizetype At = 1; At < Order.size(); ++At)
        setTabOrder(Order.at(At - 1), Order.at(At));
}

void TFormReitti::Follow(const TFollowed &Followed)
{
    FCard->Follow(Followed);
    ShowCard();
}

void TFormReitti::CellEdited(int Row, int Column)
{
    if (Column >= Typed || Row < 0 || std::size_t(Row) >= FCard->Count())
        return;
    const QTableWidgetItem *Item = TableOsuudet->item(Row, Column);
    FCard->SetText(std::size_t(Row), TLegColumn(Column),
                   Item ? Item->text().toStdString() : std::string());
    ShowCard();
}

void TFormReitti::EndLeg()
{
    const int Row = std::max(TableOsuudet->currentRow(), 0);
    const std::size_t Next = std::size_t(Row) + 1;
    if (Next >= FCard->Count()) {
        // A blank leg is not ended: Enter on it again adds no second one.
        if (FCard->Leg(std::size_t(Row)).Blank)
            return TableOsuudet->setCurrentCell(Row, Length);
        FCard->Insert(Next);
        ShowCard();
    }
    TableOsuudet->setCurrentCell(int(Next), Length);
}

void TFormReitti::RemoveLeg()
{
    const int Row = TableOsuudet->currentRow();
    if (Row < 0)
        return;
    const int Column = std::max(TableOsuudet->currentColumn(), 0);
    FCard->Remove(std::size_t(Row));
    ShowCard();
    TableOsuudet->setCurrentCell(std::min(Row, TableOsuudet->rowCount() - 1), Column);
}

void TFormReitti::MoveLeg(int By)
{
    const int Row = TableOsuudet->currentRow();
    const int To = Row + By;
    if (Row < 0 || To < 0 || To >= TableOsuudet->rowCount())
        return;
    const int Column = std::max(TableOsuudet->currentColumn(), 0);
    FCard->Move(std::size_t(Row), std::size_t(To));
    ShowCard();
    TableOsuudet->setCurrentCell(To, Column);
}

TCardWords TFormReitti::CardWords() const
{
    TCardWords Words;
    Words.Leg = tr("Osuus").toStdString();
    Words.MapLength = tr("Kartalla").toStdString();
    Words.Up = tr("Nousu").toStdString();
    Words.Down = tr("Lasku").toStdString();
    Words.Name = tr("Nimi").toStdString();
    Words.Nature = tr("Luonnossa").toStdString();
    Words.NatureSoFar = tr("Kertymä").toStdString();
    Words.Time = tr("Aika").toStdString();
    Words.TimeSoFar = tr("Aikaa kertynyt").toStdString();
    Words.Total = tr("Yhteensä").toStdString();
    if (FCard->State().LeftOut > 0)
        Words.TotalNote = tr("Osuuksia jätetty pois: %1").arg(FCard->State().LeftOut).toStdString();
    return Words;
}

void TFormReitti::KopioiClick()
{
    QApplication::clipboard()->setText(FromStd(CardTabText(FCard->Card(CardWords()))));
}

void TFormReitti::TallennaClick()
{
    QFileDialog Dialog(this, tr("Tallenna reittikortti"));
    // Qt's own dialog, so that it is a box of this window like every other.
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    Dialog.setNameFilter(tr("CSV-tiedostot (*.csv)"));
    Dialog.setDefaultSuffix(QStringLiteral("csv"));
    AttachBox(Dialog, this);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return;
    SaveCard(Dialog.selectedFiles().constFirst());
}

void TFormReitti::SaveCard(const QString &Path) const
{
    const std::string Text = CardCsv(FCard->Card(CardWords()), FCard->Separator());
    QSaveFile File(Path);
    const auto Failed = [&] {
        return std::runtime_error(tr("Reittikorttia ei voitu tallentaa tiedostoon %1: %2")
                                          .arg(Path, File.errorString())
                                          .toStdString());
    };
    if (!File.open(QIODevice::WriteOnly))
        throw Failed();
    if (File.write(Text.data(), qint64(Text.size())) != qint64(Text.size())) {
        const std::runtime_error Error = Failed();
        File.cancelWriting();
        throw Error;
    }
    // Only the finished file replaces the one at Path: a failed write leaves no half of it.
    if (!File.commit())
        throw Failed();
}

void TFormReitti::ShowHeadings()
{
    const TCardWords Words = CardWords();
    QString Headings[Columns];
    for (int Column = 0; Column < Columns; ++Column)
        Headings[Column] = FromStd(FCard->Heading(TCardColumn(Column + 1), Words));
    const QString Rounding = tr("Ajat pyöristetään minuuteiksi vasta lopuksi, joten osuuksien "
                                "näytettyjen aikojen summa voi poiketa kokonaisajasta minuutilla.");
    for (int Column = 0; Column < Columns; ++Column) {
        QTableWidgetItem *Header = TableOsuudet->horizontalHeaderItem(Column);
        Header->setText(Headings[Column]);
        if (Column == Time || Column == TimeSoFar)
            Header->setToolTip(Rounding);
    }
    EditYhteensa->setToolTip(Rounding);
}

void TFormReitti::ShowCard()
{
    const QSignalBlocker Quiet(TableOsuudet);
    const char Separator = FCard->Separator();
    LabelMittakaava->setText(FromStd(
            ScaleLine(FCard->State().Scale, NumberLanguage(InstalledLanguage()), Separator)));
    ShowHeadings();

    TableOsuudet->setRowCount(int(FCard->Count()));
    const QIcon Warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (int Row = 0; Row < int(FCard->Count()); ++Row) {
        const TLegState Leg = FCard->Leg(std::size_t(Row));
        const TCellReading Readings[] = { Leg.Length, Leg.Climb, Leg.Descent, TCellReading::Empty };
        for (int Column = 0; Column < Columns; ++Column) {
            QTableWidgetItem *Item = TableOsuudet->item(Row, Column);
            if (!Item) {
                Item = new QTableWidgetItem;
                if (Column >= Typed)
                    Item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                if (Column != Name)
                    Item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                TableOsuudet->setItem(Row, Column, Item);
            }
            QString Text, Mark;
            if (Column < Typed) {
                Text = FromStd(FCard->CellText(std::size_t(Row), TCardColumn(Column + 1)));
                if (Readings[Column] == TCellReading::NotRead)
                    Mark = tr("Ei luettavissa; osuus jätetty pois yhteissummista");
                else if (Readings[Column] == TCellReading::Negative)
                    Mark = tr("Negatiivinen; osuus jätetty pois yhteissummista");
            } else {
                Text = FromStd(FCard->CellText(std::size_t(Row), TCardColumn(Column + 1)));
            }
            Item->setText(Text);
            Item->setIcon(Mark.isEmpty() ? QIcon() : Warning);
            Item->setToolTip(Mark);
            // A screen reader hears the cell's value whole, and its column's name.
            const QString Heading = TableOsuudet->horizontalHeaderItem(Column)->text();
            Item->setData(Qt::AccessibleDescriptionRole,
                          Mark.isEmpty() ? Heading : Heading + QStringLiteral("; ") + Mark);
        }
    }
    ShowTotals();
}

void TFormReitti::ShowTotals()
{
    const TRouteCard::TState &State = FCard->State();
    const QString Heights = FromStd(State.HeightUnit);

    QString Why;
    switch (State.Problem) {
    case TToolProblem::None:
        break;
    case TToolProblem::ScaleNotPositive:
        Why = tr("Mittakaava ei ole positiivinen: matkoja ja aikoja ei lasketa");
        break;
    case TToolProblem::NoUnit:
        Why = tr("Tuntematon yksikkö");
        break;
    case TToolProblem::OutOfRange:
        Why = tr("Tulos on lukualueen ulkopuolella");
        break;
    }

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

    // The own speed: its unit, the rule's speed in its place while it is empty; the field's
    // own mark says why a text there is not used.
    LabelNopeusYks->setText(FromStd(State.SpeedUnit));
    EditNopeus->setPlaceholderText(FromStd(State.RuleSpeed));
    EditNopeus->ShowState(State.OwnSpeed);
    LabelTila->setText(Why);
}

void TFormReitti::changeEvent(QEvent *Event)
{
    // The main window loads the separator too; whichever hears of the change first does.
    if (Event->type() == QEvent::LocaleChange) {
        LoadDecimalSeparator();
        Guarded([this] { EditNopeus->ParseText(); });
        FCard->SeparatorChanged(DecimalSeparator());
        ShowCard();
    }
    TToolWindow::changeEvent(Event);
}
