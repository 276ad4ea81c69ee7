#include "FormMuunnos.h"

#include "Application.h"
#include "DoubleSt.h"
#include "FloatMath.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QShortcut>

namespace {

const std::vector<std::string> ShippedUnits = {
    "mm,1", "cm,10", "dm,100", "m,1000", "km,1000000", "inch,25.4",
};

const char *const Version = MITTAKAAVA_VERSION;

} // namespace

TFormMuunnos::TFormMuunnos(QWidget *Parent) : QMainWindow(Parent)
{
    // The layout is in pixels; the system's sans at 11 pixels (8 points at 96 dpi) keeps the
    // text inside the 21-pixel fields whatever the screen's dpi. Qt's scaling does the rest.
    // Set before the controls exist, so that they inherit it instead of being told one by one.
    QFont Font = font();
    Font.setPixelSize(11);
    setFont(Font);

    // The fields read their stored texts here, before any handler is bound, so nothing is
    // recalculated while the window is built: the stored values already agree.
    setupUi(this);

    BindHandlers();
    EditKartalla->SetValue(10);
    EditMittak->SetValue(200000);
    EditLuonnossa->SetValue(2);

    // Qt names a combo box by its value on Linux; screen readers read the name of its edit,
    // where the focus lands for them.
    for (QComboBox *Combo : { CBKartallaYks, CBLuonnossaYks })
        Combo->lineEdit()->setAccessibleName(Combo->accessibleName());

    UnitsMitat.SetItems(ShippedUnits);
    CBKartallaYks->SetUnits(&UnitsMitat);
    CBLuonnossaYks->SetUnits(&UnitsMitat);

    // Outer rectangle 421 x 154 at (322, 122): the frame's place, and the inside of a
    // 4-pixel border under a 19-pixel caption.
    move(322, 122);
    resize(413, 123);

    EditKartalla->setFocus();
    EditKartalla->selectAll();
}

void TFormMuunnos::BindHandlers()
{
    EditKartalla->SetOnChange([this](QObject *Sender) { EditKartallaChange(Sender); });
    EditMittak->SetOnChange([this](QObject *Sender) { EditKartallaChange(Sender); });
    EditLuonnossa->SetOnChange([this](QObject *Sender) { EditLuonnossaChange(Sender); });
    CBKartallaYks->SetOnChange([this](QObject *Sender) { CBKartallaYksChange(Sender); });
    CBLuonnossaYks->SetOnChange([this](QObject *Sender) { CBKartallaYksChange(Sender); });

    const auto Bind = [this](QAction *Item, void (TFormMuunnos::*Handler)(QObject *)) {
        connect(Item, &QAction::triggered, this,
                [this, Item, Handler] { Guarded([&] { (this->*Handler)(Item); }); });
    };
    Bind(Exit1, &TFormMuunnos::Exit1Click);
    for (QAction *Item : { N111, N1100001, N1200001, GT1 })
        Bind(Item, &TFormMuunnos::GT1Click);
    Bind(Tietoja1, &TFormMuunnos::Tietoja1Click);

    connect(ButtonSelectAll, &QPushButton::clicked, this,
            [this] { Guarded([this] { ButtonSelectAllClick(ButtonSelectAll); }); });
    // A main window has no default button: a plain Enter anywhere in it presses the hidden
    // one. Modified Enter is another key sequence, and an open drop-down list keeps its keys.
    for (const int Key : { Qt::Key_Return, Qt::Key_Enter }) {
        auto *Enter = new QShortcut(QKeySequence(Key), this);
        connect(Enter, &QShortcut::activated, ButtonSelectAll, &QPushButton::click);
    }
}

void TFormMuunnos::CalcLuonnossa()
{
    double Base = CBKartallaYks->ToBase(EditKartalla->Value());
    Base = ToDouble(ExtMul(Base, EditMittak->Value()));
    EditLuonnossa->SetValue(CBLuonnossaYks->FromBase(Base));
}

void TFormMuunnos::CalcKartalla()
{
    // Rewriting the scale recalculates the nature distance at once, so the values are read
    // only afterwards.
    if (EditMittak->Value() == 0)
        EditMittak->SetValue(1);
    double Base = CBLuonnossaYks->ToBase(EditLuonnossa->Value());
    Base = ToDouble(ExtDiv(Base, EditMittak->Value()));
    EditKartalla->SetValue(CBKartallaYks->FromBase(Base));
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
    EditMittak->SetValue(Sender->property("Tag").toInt());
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
