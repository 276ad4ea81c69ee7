#include "FormMuunnos.h"

#include "Application.h"
#include "DoubleSt.h"
#include "FloatMath.h"
#include "ui_FormMuunnos.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QShortcut>

namespace {

// The unit table: the one place the units and their factors are written. The selectors'
// start-up units are named in FormMuunnos.ui.
const std::vector<std::string> ShippedUnits = {
    "mm,1", "cm,10", "dm,100", "m,1000", "km,1000000", "inch,25.4",
};

const char *const Version = MITTAKAAVA_VERSION;

} // namespace

TFormMuunnos::TFormMuunnos(QWidget *Parent)
    : QMainWindow(Parent), ui(std::make_unique<Ui::FormMuunnos>())
{
    // The layout is in pixels; the system's sans at 11 pixels (8 points at 96 dpi) keeps the
    // text inside the 21-pixel fields whatever the screen's dpi. Qt's scaling does the rest.
    // Set before the controls exist, so that they inherit it instead of being told one by one.
    QFont Font = font();
    Font.setPixelSize(11);
    setFont(Font);

    // The fields read their stored texts (the start-up values) here, before any handler is
    // bound, so nothing is recalculated while the window is built: the stored values agree.
    ui->setupUi(this);
    BindHandlers();

    // Qt names a combo box by its value on Linux; screen readers read the name of its edit,
    // where the focus lands for them.
    for (QComboBox *Combo : { ui->CBKartallaYks, ui->CBLuonnossaYks })
        Combo->lineEdit()->setAccessibleName(Combo->accessibleName());

    // Binding replaces the selectors' (empty) item lists and selects the unit their stored
    // text names; it raises no change event.
    UnitsMitat.SetItems(ShippedUnits);
    ui->CBKartallaYks->SetUnits(&UnitsMitat);
    ui->CBLuonnossaYks->SetUnits(&UnitsMitat);

    // Outer rectangle 421 x 154 at (322, 122): the frame's place, and the inside of a
    // 4-pixel border under a 19-pixel caption.
    move(322, 122);
    resize(413, 123);

    ui->EditKartalla->setFocus();
    ui->EditKartalla->selectAll();
}

TFormMuunnos::~TFormMuunnos() = default;

void TFormMuunnos::BindHandlers()
{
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
    for (QAction *Item : { ui->N111, ui->N1100001, ui->N1200001, ui->GT1 })
        Bind(Item, &TFormMuunnos::GT1Click);
    Bind(ui->Tietoja1, &TFormMuunnos::Tietoja1Click);

    connect(ui->ButtonSelectAll, &QPushButton::clicked, this,
            [this] { Guarded([this] { ButtonSelectAllClick(ui->ButtonSelectAll); }); });
    // A main window has no default button: a plain Enter anywhere in it presses the hidden
    // one. Modified Enter is another key sequence, and an open drop-down list keeps its keys.
    for (const int Key : { Qt::Key_Return, Qt::Key_Enter }) {
        auto *Enter = new QShortcut(QKeySequence(Key), this);
        connect(Enter, &QShortcut::activated, ui->ButtonSelectAll, &QPushButton::click);
    }
}

void TFormMuunnos::CalcLuonnossa()
{
    double Base = ui->CBKartallaYks->ToBase(ui->EditKartalla->Value());
    Base = ToDouble(ExtMul(Base, ui->EditMittak->Value()));
    ui->EditLuonnossa->SetValue(ui->CBLuonnossaYks->FromBase(Base));
}

void TFormMuunnos::CalcKartalla()
{
    // Rewriting the scale recalculates the nature distance at once, so the values are read
    // only afterwards.
    if (ui->EditMittak->Value() == 0)
        ui->EditMittak->SetValue(1);
    double Base = ui->CBLuonnossaYks->ToBase(ui->EditLuonnossa->Value());
    Base = ToDouble(ExtDiv(Base, ui->EditMittak->Value()));
    ui->EditKartalla->SetValue(ui->CBKartallaYks->FromBase(Base));
}

void TFormMuunnos::EditKartallaChange(QObject *)
{
    CalcLuonnossa();
}

void TFormMuunnos::EditLuonnossaChange(QObject *)
{
    CalcKartalla();
}

void TFormMuunnos::CBKartallaYksChange(QObject *)
{
    CalcLuonnossa();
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
}

void TFormMuunnos::Tietoja1Click(QObject *)
{
    ShowMessage(QStringLiteral("Mittakaava %1\n\nKartan mittakaavan muunnin: etäisyys kartalla "
                               "ja luonnossa annetussa mittakaavassa.")
                        .arg(QLatin1String(Version)));
}

void TFormMuunnos::changeEvent(QEvent *Event)
{
    if (Event->type() == QEvent::LocaleChange)
        LoadDecimalSeparator();
    QMainWindow::changeEvent(Event);
}
