#include "app/FormMuunnos.h"

#include "appobject/Application.h"
#include "controls/AccessibleMenuItem.h"
#include "controls/EditDouble.h"
#include "controls/FormPieces.h"
#include "controls/ToolWindow.h"
#include "core/ReadingFigure.h"
#include "floatmath/FloatMath.h"
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "numtext/PrintedScale.h"
#include "tools/area/FormAlaArkki.h"
#include "tools/copy/DialogKopio.h"
#include "tools/findscale/DialogMittakaava.h"
#include "tools/map/FormKartta.h"
#include "tools/routecard/FormReitti.h"
#include "tools/scalebar/FormMittakaavajana.h"
#include "tools/slope/FormKaltevuus.h"
#include "ui_FormMuunnos.h"
#include "units/UnitComboBox.h"
#include "units/UnitTables.h"
#include "words/ScaleWords.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTableWidget>
#include <array>
#include <bit>
#include <cstdint>

namespace {

const char *const Version = MITTAKAAVA_VERSION;

// Runs the recalculation of Field; when an error ends it, Field keeps its old value and is
// marked "not computed" until a recalculation writes it again, so that it is not taken for
// the result of the values beside it. The error goes on to its box.
template <typename TCompute>
void Recalculating(TEditDouble *Field, TCompute Compute)
{
    try {
        Compute();
    } catch (...) {
        Field->MarkNotComputed();
        throw;
    }
}

// A field's text that is not read changes nothing: the value in force stays, and so does
// everything computed from it (no recalculation, and no error box for a value that failed
// before). The field marks itself.
bool Unread(QObject *Sender)
{
    const auto *Field = qobject_cast<const TEditDouble *>(Sender);
    return Field && !Field->TextRead();
}

// The common scales of the menu, grouped as the window's language prints a scale: "1:&50 000",
// "1:&50,000". The caption as stored stays with the item, for a later change of the separator.
void GroupCommonScales(std::initializer_list<QAction *> Items)
{
    for (QAction *Item : Items) {
        if (!Item->property("StoredCaption").isValid())
            Item->setProperty("StoredCaption", Item->text());
        Item->setText(QString::fromStdString(
                GroupedScaleCaption(Item->property("StoredCaption").toString().toStdString(),
                                    NumberLanguage(InstalledLanguage()), DecimalSeparator())));
    }
}

} // namespace

TFormMuunnos::TFormMuunnos(QWidget *Parent)
    : QMainWindow(Parent), ui(std::make_unique<Ui::FormMuunnos>())
{
    // The fields read their stored texts (the start-up values) here, before any handler is
    // bound, so nothing is recalculated while the window is built: the stored values agree.
    // The window keeps the font the desktop gives the application.
    ui->setupUi(this);
    // The scale as maps print it: a text that is not a number may still state a scale.
    ui->EditMittak->SetTextReader([](const std::string &Text) {
        return ReadScaleText(Text, DecimalSeparator(), LengthWords());
    });
    // Units by their table names and their written forms ("inches", "NM", "metriä").
    ui->CBKartallaYks->SetWrittenForms(LengthUnitForWritten);
    ui->CBLuonnossaYks->SetWrittenForms(LengthUnitForWritten);
    BindHandlers();
    // Without the map module the map's commands say what to install (a look for its file,
    // nothing loaded).
    if (!TFormKartta::ModuleFound()) {
        ui->Kartta1->setText(tr("K&artta... (asenna mittakaava-kartta)"));
        ui->Kartta1->setToolTip(TFormKartta::InstallText());
        ui->Kartta1->setStatusTip(TFormKartta::InstallText());
    }
    GroupCommonScales({ ui->N1250001, ui->N1500001, ui->N11000001, ui->N12500001 });
    // Screen readers hear the menu items' shortcuts.
    TAccessibleMenuItem::Install();

    // Screen readers read the name of a selector's edit; the unseen labels are in the form.
    for (QComboBox *Combo : { ui->CBKartallaYks, ui->CBLuonnossaYks })
        NameUnitSelector(Combo, Combo->accessibleName(), false);

    // Binding replaces the selectors' (empty) item lists and selects the unit their stored
    // text names; it raises no change event.
    UnitsMitat.SetItems(LengthUnitLines());
    ui->CBKartallaYks->SetUnits(&UnitsMitat);
    ui->CBLuonnossaYks->SetUnits(&UnitsMitat);
    ShowSanoin();
    // After the handlers bound above, so that each change is described once it is handled.
    for (TEditDouble *Field : { ui->EditMittak, ui->EditKartalla, ui->EditLuonnossa })
        connect(Field, &QLineEdit::textChanged, this, &TFormMuunnos::UpdateDescriptions);
    for (TUnitComboBox *Combo : { ui->CBKartallaYks, ui->CBLuonnossaYks }) {
        connect(Combo, &QComboBox::activated, this, &TFormMuunnos::UpdateDescriptions);
        connect(Combo, &QComboBox::currentIndexChanged, this, &TFormMuunnos::UpdateDescriptions);
        connect(Combo->lineEdit(), &QLineEdit::textEdited, this, &TFormMuunnos::UpdateDescriptions);
    }

    // The hidden button lies inside the map field and under it, wherever the layout puts it.
    // It is never painted: the field covers it, and the field is not opaque to Qt, which
    // would otherwise lay out and draw the button's caption under it on every paint.
    ui->ButtonSelectAll->stackUnder(ui->EditKartalla);
    ui->EditKartalla->installEventFilter(this);
    ui->ButtonSelectAll->installEventFilter(this);

    PlaceOnScreen();

    // Opened from the keyboard, a menu takes the focus from the field, which would drop its
    // selection (at start "10" is selected, so that typing replaces it).
    for (QWidget *Field : findChildren<TEditDouble *>())
        Field->installEventFilter(this);
    for (QWidget *Field : findChildren<TUnitComboBox *>())
        Field->installEventFilter(this);

    ui->EditKartalla->setFocus();
    ui->EditKartalla->selectAll();
}

TFormMuunnos::~TFormMuunnos() = default;

void TFormMuunnos::PlaceOnScreen()
{
    // As large as the controls want at the user's font; at the stored place when the whole
    // window fits on the screen there, otherwise centred on the screen.
    resize(sizeHint());
    const QPoint Stored(322, 122);
    const QScreen *Screen = QGuiApplication::screenAt(Stored);
    if (!Screen)
        Screen = QGuiApplication::primaryScreen();
    QRect Frame(Stored, frameGeometry().size());
    if (Screen && !Screen->availableGeometry().contains(Frame))
        Frame.moveCenter(Screen->availableGeometry().center());
    move(Frame.topLeft());
}

void TFormMuunnos::BindHandlers()
{
    // What recalculates what. The user's own change of a distance recomputes the other one;
    // every change of the scale (typed, a preset, the find-scale dialog, the 1 that replaces a
    // 0) and of either unit recomputes the nature distance. A distance the program writes is a
    // result, not a measurement: its change raises the handler, which does nothing, so no
    // result is ever computed back into the field it came from. Each action is thus one step,
    // not a chain, and the rules are the table in docs/rules.md.
    //   "20" typed in the map field -> CalcLuonnossa writes "4" (km) into the nature field.
    ui->EditKartalla->SetOnChange([this](QObject *Sender) { EditKartallaChange(Sender); });
    ui->EditMittak->SetOnChange([this](QObject *Sender) { EditKartallaChange(Sender); });
    ui->EditLuonnossa->SetOnChange([this](QObject *Sender) { EditLuonnossaChange(Sender); });
    ui->CBKartallaYks->SetOnChange([this](QObject *Sender) { CBKartallaYksChange(Sender); });
    ui->CBLuonnossaYks->SetOnChange([this](QObject *Sender) { CBKartallaYksChange(Sender); });

    const auto Bind = [this](QAction *Item, void (TFormMuunnos::*Handler)(QObject *)) {
        connect(Item, &QAction::triggered, this,
                [this, Item, Handler] { Guarded([&] { (this->*Handler)(Item); }); });
    };
    Bind(ui->Exit1, &TFormMuunnos::Exit1Click);
    for (QAction *Item : { ui->N111, ui->N1100001, ui->N1200001, ui->GT1, ui->N1250001,
                           ui->N1500001, ui->N11000001, ui->N12500001 })
        Bind(Item, &TFormMuunnos::GT1Click);
    Bind(ui->Laskemittakaava1, &TFormMuunnos::Laskemittakaava1Click);
    Bind(ui->Pintaalajaarkki1, &TFormMuunnos::Pintaalajaarkki1Click);
    Bind(ui->Suurennettukopio1, &TFormMuunnos::Suurennettukopio1Click);
    Bind(ui->Kaltevuus1, &TFormMuunnos::Kaltevuus1Click);
    Bind(ui->Reitti1, &TFormMuunnos::Reitti1Click);
    Bind(ui->Kartta1, &TFormMuunnos::Kartta1Click);
    Bind(ui->AvaaKartta1, &TFormMuunnos::AvaaKartta1Click);
    Bind(ui->Mittakaavajana1, &TFormMuunnos::Mittakaavajana1Click);
    Bind(ui->Tietoja1, &TFormMuunnos::Tietoja1Click);

    connect(ui->ButtonSelectAll, &QPushButton::clicked, this,
            [this] { Guarded([this] { ButtonSelectAllClick(ui->ButtonSelectAll); }); });
    // A plain Enter anywhere in the window presses the hidden button: keyPressEvent.
}

bool TFormMuunnos::CanRecalculate() const
{
    return ui->CBKartallaYks->SelectedUnit() && ui->CBLuonnossaYks->SelectedUnit();
}

void TFormMuunnos::CalcLuonnossa()
{
    if (!CanRecalculate())
        return;
    Recalculating(ui->EditLuonnossa, [this] {
        double Base = ui->CBKartallaYks->ToBase(ui->EditKartalla->Value());
        Base = ToDouble(ExtMul(Base, ui->EditMittak->Value()));
        ui->EditLuonnossa->SetValue(ui->CBLuonnossaYks->FromBase(Base));
    });
}

void TFormMuunnos::CalcKartalla()
{
    if (!CanRecalculate())
        return;
    // Only a nature distance the user types comes here. A scale of 0 has no map distance for
    // it: the scale becomes 1, visibly, and the values are read only afterwards. (Its change
    // recomputes the nature distance too, which the field being typed holds back.)
    if (ui->EditMittak->Value() == 0)
        ui->EditMittak->SetValue(1);
    Recalculating(ui->EditKartalla, [this] {
        double Base = ui->CBLuonnossaYks->ToBase(ui->EditLuonnossa->Value());
        Base = ToDouble(ExtDiv(Base, ui->EditMittak->Value()));
        ui->EditKartalla->SetValue(ui->CBKartallaYks->FromBase(Base));
    });
}

void TFormMuunnos::EditKartallaChange(QObject *Sender)
{
    // A text that is not read changes nothing, and a map distance the program writes is a
    // result, not a measurement.
    if (Unread(Sender) || (Sender == ui->EditKartalla && !ui->EditKartalla->BeingTyped()))
        return;
    // First, so that a recalculation that fails leaves the line right.
    if (Sender == ui->EditMittak) {
        ShowSanoin();
        FollowScale();
    }
    CalcLuonnossa();
}

void TFormMuunnos::EditLuonnossaChange(QObject *Sender)
{
    if (!Unread(Sender) && ui->EditLuonnossa->BeingTyped())
        CalcKartalla();
}

void TFormMuunnos::CBKartallaYksChange(QObject *Sender)
{
    if (Sender == ui->CBKartallaYks)
        ShowSanoin();
    FollowScale();
    CalcLuonnossa();
    // The user's command: its result is seen even where the threshold held it back. Without
    // a unit on both sides there is no result, and the field keeps its text.
    if (CanRecalculate())
        ui->EditLuonnossa->ShowValue();
}

void TFormMuunnos::ShowSanoin()
{
    ui->LabelSanoin->setText(QString::fromStdString(
            ScaleInWords(ui->EditMittak->Value(), ui->CBKartallaYks->SelectedUnit(), UnitsMitat,
                         NumberLanguage(InstalledLanguage()))));
    UpdateDescriptions();
}

void TFormMuunnos::UpdateDescriptions()
{
    // A screen reader says a field's description when the field gets the focus, by Where Am
    // I and (Orca) when it changes while the field has the focus: what the field's change
    // did to the others is heard without leaving it.
    const auto Distance = [](const QLineEdit *Field, const QComboBox *Unit) {
        return (Field->text() + u' ' + Unit->currentText()).trimmed();
    };
    const QString Kartalla = Distance(ui->EditKartalla, ui->CBKartallaYks);
    const QString Luonnossa = Distance(ui->EditLuonnossa, ui->CBLuonnossaYks);
    const QString Sanoin = ui->LabelSanoin->text();
    const auto Describe = [&Sanoin](TEditDouble *Field, const QString &Others) {
        const QString Description =
                Sanoin.isEmpty() ? Others : Others + QStringLiteral(". ") + Sanoin;
        Field->SetDescription(Description);
    };
    Describe(ui->EditMittak, tr("Kartalla %1, luonnossa %2").arg(Kartalla, Luonnossa));
    Describe(ui->EditKartalla, tr("Luonnossa %1").arg(Luonnossa));
    Describe(ui->EditLuonnossa, tr("Kartalla %1").arg(Kartalla));
}

void TFormMuunnos::ButtonSelectAllClick(QObject *)
{
    if (auto *Field = qobject_cast<TEditDouble *>(focusWidget()))
        Field->selectAll();
}

void TFormMuunnos::Exit1Click(QObject *)
{
    close();
}

void TFormMuunnos::GT1Click(QObject *Sender)
{
    ui->EditMittak->SetValue(Sender->property("Tag").toInt());
    // A preset already in force is held back by the threshold; the field still shows it.
    ui->EditMittak->ShowValue();
    FollowScale();
}

void TFormMuunnos::Tietoja1Click(QObject *)
{
    ShowMessage(tr("Mittakaava %1\n\nKartan mittakaavan muunnin: etäisyys kartalla ja luonnossa "
                   "annetussa mittakaavassa.")
                        .arg(QLatin1String(Version)),
                this);
}

void TFormMuunnos::Laskemittakaava1Click(QObject *)
{
    TDialogMittakaava Dialog(&UnitsMitat, ui->EditKartalla->Value(),
                             ui->CBKartallaYks->currentText(), ui->EditLuonnossa->Value(),
                             ui->CBLuonnossaYks->currentText(), this);
    if (Dialog.exec() != QDialog::Accepted)
        return;
    // Selecting by index raises no change event, and a map distance the program writes
    // recalculates nothing: the old scale has nothing to say about the new distance.
    ui->CBKartallaYks->setCurrentIndex(Dialog.KartallaYks());
    ui->CBLuonnossaYks->setCurrentIndex(Dialog.LuonnossaYks());
    ui->EditKartalla->SetValue(Dialog.Kartalla());
    ShowSanoin();
    ui->EditMittak->SetValue(Dialog.Scale());
    // The scale writes nothing when it is within the threshold of the one in force, while
    // the units or the map distance may still have changed.
    CalcLuonnossa();
    FollowScale();
}

TFollowed TFormMuunnos::Followed() const
{
    TFollowed Now;
    Now.Scale = ui->EditMittak->Value();
    if (const TOneUnit *Unit = ui->CBKartallaYks->SelectedUnit())
        Now.MapUnit = *Unit;
    if (const TOneUnit *Unit = ui->CBLuonnossaYks->SelectedUnit())
        Now.NatureUnit = *Unit;
    Now.MapUnitText = ui->CBKartallaYks->currentText().toStdString();
    Now.NatureUnitText = ui->CBLuonnossaYks->currentText().toStdString();
    return Now;
}

void TFormMuunnos::FollowScale()
{
    // Every tool window is a child of this one, built on first use.
    const TFollowed Now = Followed();
    for (TToolWindow *Tool : findChildren<TToolWindow *>(Qt::FindDirectChildrenOnly))
        Tool->Follow(Now);
}

template <typename TWindow>
void TFormMuunnos::OpenTool(QPointer<TWindow> &Window)
{
    if (!Window)
        Window = new TWindow(Followed(), this);
    else
        Window->Follow(Followed());
    Window->show();
    Window->raise();
    Window->activateWindow();
}

void TFormMuunnos::Pintaalajaarkki1Click(QObject *)
{
    OpenTool(FAlaArkki);
}

void TFormMuunnos::Suurennettukopio1Click(QObject *)
{
    TDialogKopio Dialog(ui->EditMittak->Value(), this);
    if (Dialog.exec() != QDialog::Accepted)
        return;
    // As the find-scale dialog sets it: a scale within the threshold of the one in force
    // writes nothing, and the words, the nature distance and the tools follow all the same.
    ui->EditMittak->SetValue(Dialog.Scale());
    ShowSanoin();
    CalcLuonnossa();
    FollowScale();
}

void TFormMuunnos::Kaltevuus1Click(QObject *)
{
    OpenTool(FKaltevuus);
}

void TFormMuunnos::Reitti1Click(QObject *)
{
    OpenTool(FReitti);
}

TFormKartta *TFormMuunnos::ShowMapWindow()
{
    if (!FKartta && !TFormKartta::ModuleFound()) {
        ReportError(TFormKartta::InstallText());
        return nullptr;
    }
    const bool Built = FKartta;
    OpenTool(FKartta);
    if (!Built) {
        // The map's legs and area go to the route card and the window of areas through this
        // window: tools never know one another.
        connect(FKartta, &TFormKartta::LegsSent, this,
                [this](const std::vector<double> &Lengths, const QString &Unit) {
                    Guarded([&] { SendLegs(Lengths, Unit); });
                });
        connect(FKartta, &TFormKartta::AreaSent, this,
                [this](double Mm2) { Guarded([&] { SendArea(Mm2); }); });
    }
    return FKartta;
}

void TFormMuunnos::SendLegs(const std::vector<double> &MapLengths, const QString &)
{
    OpenTool(FReitti);
    // The card's table as the user fills it: a blank last leg takes the first length, each
    // other one comes after the last leg (EndLeg), typed into its length cell.
    auto *Table = FReitti->findChild<QTableWidget *>(QStringLiteral("TableOsuudet"));
    if (!Table)
        return;
    for (const double Length : MapLengths) {
        int Row = Table->rowCount() - 1;
        const QTableWidgetItem *Last = Row >= 0 ? Table->item(Row, 0) : nullptr;
        if (Row < 0 || (Last && !Last->text().trimmed().isEmpty())) {
            Table->setCurrentCell(std::max(Row, 0), 0);
            FReitti->EndLeg();
            Row = Table->rowCount() - 1;
        }
        const QString Text =
                QString::fromStdString(SignificantFigure(Length, 6, DecimalSeparator()));
        if (QTableWidgetItem *Item = Table->item(Row, 0))
            Item->setText(Text);
        else
            Table->setItem(Row, 0, new QTableWidgetItem(Text));
    }
}

void TFormMuunnos::SendArea(double MapAreaMm2)
{
    OpenTool(FAlaArkki);
    auto *Unit = FAlaArkki->findChild<TUnitComboBox *>(QStringLiteral("CBAlaKartallaYks"));
    auto *Field = FAlaArkki->findChild<TEditDouble *>(QStringLiteral("EditAlaKartalla"));
    if (!Unit || !Field)
        return;
    if (!Unit->SelectedUnit())
        Unit->setCurrentIndex(Unit->findText(QStringLiteral("mm²")));
    if (!Unit->SelectedUnit())
        return;
    // As if typed: the window reads its field's text and recomputes the nature area.
    Field->setText(QString::fromStdString(
            SignificantFigure(Unit->FromBase(MapAreaMm2), 6, DecimalSeparator())));
}

void TFormMuunnos::Kartta1Click(QObject *)
{
    ShowMapWindow();
}

void TFormMuunnos::AvaaKartta1Click(QObject *)
{
    if (TFormKartta *Window = ShowMapWindow())
        Window->AvaaClick();
}

void TFormMuunnos::OpenMap(const QString &Path)
{
    if (TFormKartta *Window = ShowMapWindow())
        Window->OpenFile(Path);
}

void TFormMuunnos::Mittakaavajana1Click(QObject *)
{
    OpenTool(FMittakaavajana);
}

void TFormMuunnos::SeparatorChanged()
{
    LoadDecimalSeparator();
    // The texts stay as they are, but each now reads with the new separator: "2,5" typed under
    // the full stop was not a number and becomes 2.5. Each value follows its text, so that no
    // field shows one number and holds another, and the nature distance follows a scale or
    // map distance that changed (the map distance a nature distance that changed alone).
    const std::array<TEditDouble *, 3> Fields = { ui->EditMittak, ui->EditKartalla,
                                                  ui->EditLuonnossa };
    std::array<double, 3> Before{};
    for (std::size_t I = 0; I < Fields.size(); ++I) {
        Before[I] = Fields[I]->Value();
        Guarded([Field = Fields[I]] { Field->ParseText(); });
    }
    const auto Changed = [&](std::size_t I) {
        return std::bit_cast<std::uint64_t>(Before[I])
                != std::bit_cast<std::uint64_t>(Fields[I]->Value());
    };
    ShowSanoin();
    GroupCommonScales({ ui->N1250001, ui->N1500001, ui->N11000001, ui->N12500001 });
    FollowScale();
    if (Changed(0) || Changed(1))
        CalcLuonnossa();
    else if (Changed(2))
        CalcKartalla();
}

void TFormMuunnos::closeEvent(QCloseEvent *Event)
{
    if (QApplication::activeModalWidget()) {
        Event->ignore();
        return;
    }
    QMainWindow::closeEvent(Event);
}

void TFormMuunnos::changeEvent(QEvent *Event)
{
    if (Event->type() == QEvent::LocaleChange)
        Guarded([this] { SeparatorChanged(); });
    QMainWindow::changeEvent(Event);
}

bool TFormMuunnos::event(QEvent *Event)
{
    // Without a window manager the keyboard goes nowhere after a box closes, unless asked for.
    if (Event->type() == QEvent::WindowUnblocked)
        activateWindow();
    return QMainWindow::event(Event);
}

void TFormMuunnos::showEvent(QShowEvent *Event)
{
    QMainWindow::showEvent(Event);
    // Without a window manager nobody else gives the new window the keyboard.
    activateWindow();
}

void TFormMuunnos::keyPressEvent(QKeyEvent *Event)
{
    // A main window has no default button: a plain Enter anywhere in it presses the hidden
    // one. It comes here as the key the field, the closed unit selector or the hidden button
    // itself left unhandled. Not a shortcut: the toolkit matches shortcuts before the key
    // press is delivered, and so before the accessibility bridge offers it to the screen
    // reader, whose own keys (Where Am I is the keypad's Enter) then never reached it.
    // Modified Enter is another key, and an open drop-down list keeps its keys.
    if (IsPlainEnter(Event)) {
        ui->ButtonSelectAll->click();
        return;
    }
    QMainWindow::keyPressEvent(Event);
}

bool TFormMuunnos::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == ui->ButtonSelectAll && Event->type() == QEvent::Paint)
        return true;
    if (Watched == ui->EditKartalla
        && (Event->type() == QEvent::Resize || Event->type() == QEvent::Move)) {
        const QRect Field = ui->EditKartalla->geometry();
        ui->ButtonSelectAll->setGeometry(
                Field.adjusted(Field.width() / 6, 2, -Field.width() / 6, -2));
    }
    const QEvent::Type Type = Event->type();
    if ((Type == QEvent::FocusOut || Type == QEvent::FocusIn)
        && static_cast<QFocusEvent *>(Event)->reason() == Qt::MenuBarFocusReason) {
        auto *Field = qobject_cast<QLineEdit *>(Watched);
        if (auto *Combo = qobject_cast<QComboBox *>(Watched))
            Field = Combo->lineEdit();
        if (Field && Type == QEvent::FocusOut) {
            // Seen before the field drops its selection; the anchor is the end away from the
            // cursor.
            const int Cursor = Field->cursorPosition();
            int Anchor = Cursor;
            if (Field->hasSelectedText())
                Anchor = Cursor == Field->selectionStart() ? Field->selectionEnd()
                                                           : Field->selectionStart();
            FKeptSelection = { Field, Field->text(), Anchor, Cursor };
        } else if (Field && Field == FKeptSelection.Field && Field->text() == FKeptSelection.Text) {
            Field->setSelection(FKeptSelection.Anchor,
                                FKeptSelection.Cursor - FKeptSelection.Anchor);
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}
