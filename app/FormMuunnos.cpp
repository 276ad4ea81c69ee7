#include "FormMuunnos.h"

#include "AccessibleMenuItem.h"
#include "Application.h"
#include "DialogMittakaava.h"
#include "DoubleSt.h"
#include "FloatMath.h"
#include "ScaleWords.h"
#include "UnitTables.h"
#include "ui_FormMuunnos.h"

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>

namespace {

const char *const Version = MITTAKAAVA_VERSION;

} // namespace

TFormMuunnos::TFormMuunnos(QWidget *Parent)
    : QMainWindow(Parent), ui(std::make_unique<Ui::FormMuunnos>())
{
    // The fields read their stored texts (the start-up values) here, before any handler is
    // bound, so nothing is recalculated while the window is built: the stored values agree.
    // The window keeps the font the desktop gives the application.
    ui->setupUi(this);
    BindHandlers();
    // Screen readers hear the menu items' shortcuts.
    TAccessibleMenuItem::Install();

    // Qt names a combo box by its value on Linux; screen readers read the name of its edit,
    // where the focus lands for them.
    for (QComboBox *Combo : { ui->CBKartallaYks, ui->CBLuonnossaYks })
        Combo->lineEdit()->setAccessibleName(Combo->accessibleName());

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
    // The keystroke chain. Two handlers serve two sources each: EditKartallaChange the map
    // distance and the scale, CBKartallaYksChange both unit selectors; both recompute the
    // nature distance (CalcLuonnossa). EditLuonnossaChange recomputes the map distance
    // (CalcKartalla). A result is written with SetValue, whose setText raises that field's
    // change at once, so the opposite handler runs inside the first one and computes the
    // first field back. The re-entry is on purpose and ends there: the value computed back
    // is within the field's 1e-5 threshold of the one in force, or gives the same text, and
    // the field then writes nothing and raises nothing.
    //   "20" typed in the map field -> CalcLuonnossa writes "4" (km) into the nature field
    //   -> its change runs CalcKartalla -> 20 mm again -> the map field holds it back.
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
    Bind(ui->Tietoja1, &TFormMuunnos::Tietoja1Click);

    connect(ui->ButtonSelectAll, &QPushButton::clicked, this,
            [this] { Guarded([this] { ButtonSelectAllClick(ui->ButtonSelectAll); }); });
    // A plain Enter anywhere in the window presses the hidden button: keyPressEvent.
}

bool TFormMuunnos::CanRecalculate() const
{
    return !FHolding && ui->CBKartallaYks->SelectedUnit() && ui->CBLuonnossaYks->SelectedUnit();
}

void TFormMuunnos::CalcLuonnossa()
{
    if (!CanRecalculate())
        return;
    double Base = ui->CBKartallaYks->ToBase(ui->EditKartalla->Value());
    Base = ToDouble(ExtMul(Base, ui->EditMittak->Value()));
    ui->EditLuonnossa->SetValue(ui->CBLuonnossaYks->FromBase(Base));
}

void TFormMuunnos::CalcKartalla()
{
    if (!CanRecalculate())
        return;
    // Rewriting the scale recalculates the nature distance at once, so the values are read
    // only afterwards.
    if (ui->EditMittak->Value() == 0) {
        // A 0 the user is typing into the scale field stays; the map distance keeps its value.
        if (ui->EditMittak->BeingTyped())
            return;
        ui->EditMittak->SetValue(1);
    }
    double Base = ui->CBLuonnossaYks->ToBase(ui->EditLuonnossa->Value());
    Base = ToDouble(ExtDiv(Base, ui->EditMittak->Value()));
    ui->EditKartalla->SetValue(ui->CBKartallaYks->FromBase(Base));
}

void TFormMuunnos::EditKartallaChange(QObject *Sender)
{
    // First, so that a recalculation that fails leaves the line right.
    if (Sender == ui->EditMittak)
        ShowSanoin();
    CalcLuonnossa();
}

void TFormMuunnos::EditLuonnossaChange(QObject *)
{
    CalcKartalla();
}

void TFormMuunnos::CBKartallaYksChange(QObject *Sender)
{
    if (Sender == ui->CBKartallaYks)
        ShowSanoin();
    CalcLuonnossa();
    // The user's command: its result is seen even where the threshold held it back. Without
    // a unit on both sides there is no result, and the field keeps its text.
    if (CanRecalculate())
        ui->EditLuonnossa->ShowValue();
}

void TFormMuunnos::ShowSanoin()
{
    ui->LabelSanoin->setText(QString::fromStdString(
            ScaleInWords(ui->EditMittak->Value(), ui->CBKartallaYks->SelectedUnit(), UnitsMitat)));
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
    const auto Describe = [&Sanoin](QWidget *Field, const QString &Others) {
        const QString Description =
                Sanoin.isEmpty() ? Others : Others + QStringLiteral(". ") + Sanoin;
        if (Field->accessibleDescription() != Description)
            Field->setAccessibleDescription(Description);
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
}

void TFormMuunnos::Tietoja1Click(QObject *)
{
    ShowMessage(tr("Mittakaava %1\n\nKartan mittakaavan muunnin: etäisyys kartalla ja luonnossa "
                   "annetussa mittakaavassa.")
                        .arg(QLatin1String(Version)));
}

void TFormMuunnos::Laskemittakaava1Click(QObject *)
{
    TDialogMittakaava Dialog(&UnitsMitat, ui->EditKartalla->Value(),
                             ui->CBKartallaYks->currentText(), ui->EditLuonnossa->Value(),
                             ui->CBLuonnossaYks->currentText(), this);
    if (Dialog.exec() != QDialog::Accepted)
        return;
    {
        // Selecting by index raises no change event, and the map distance is written while
        // recalculation is held: the old scale has nothing to say about the new distance.
        const QScopedValueRollback Hold(FHolding, true);
        ui->CBKartallaYks->setCurrentIndex(Dialog.KartallaYks());
        ui->CBLuonnossaYks->setCurrentIndex(Dialog.LuonnossaYks());
        ui->EditKartalla->SetValue(Dialog.Kartalla());
    }
    ShowSanoin();
    ui->EditMittak->SetValue(Dialog.Scale());
    // The scale writes nothing when it is within the threshold of the one in force, while
    // the units or the map distance may still have changed.
    CalcLuonnossa();
}

void TFormMuunnos::changeEvent(QEvent *Event)
{
    if (Event->type() == QEvent::LocaleChange) {
        LoadDecimalSeparator();
        ShowSanoin();
    }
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
    const Qt::KeyboardModifiers Modifiers = Event->modifiers() & ~Qt::KeypadModifier;
    if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter)
        && Modifiers == Qt::NoModifier) {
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
