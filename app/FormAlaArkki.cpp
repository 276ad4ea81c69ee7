#include "FormAlaArkki.h"

#include "Application.h"
#include "AreaScale.h"
#include "DoubleSt.h"
#include "EditDouble.h"
#include "Language.h"
#include "PrintedScale.h"
#include "Sheets.h"
#include "TextLine.h"
#include "UnitComboBox.h"
#include "UnitTables.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// QString::fromStdString reads the bytes as UTF-8, so a unit name such as "cm²" keeps its raised
// two.
QString FromStd(const std::string &Text)
{
    return QString::fromStdString(Text);
}

} // namespace

TFormAlaArkki::TFormAlaArkki(const TFollowed &Followed, QWidget *Parent)
    : TToolWindow(Parent), FScale(Followed.Scale), FNatureUnit(Followed.NatureUnit),
      FNatureUnitText(QString::fromStdString(Followed.NatureUnitText))
{
    setWindowTitle(tr("Pinta-ala ja arkki"));
    BuildControls();

    // The start values are written before any handler is bound: the nature area is computed
    // once, below.
    EditAlaKartalla->SetValue(1);
    EditReunus->SetValue(0);
    UnitsAlat.SetItems(AreaUnitLines());
    for (TUnitComboBox *Combo : { CBAlaKartallaYks, CBAlaLuonnossaYks }) {
        Combo->SetWrittenForms(AreaUnitForWritten);
        Combo->setEditText(Combo == CBAlaKartallaYks ? QStringLiteral("cm²")
                                                     : QStringLiteral("ha"));
        Combo->SetUnits(&UnitsAlat);
    }
    for (const TPaperSize &Paper : PaperSizes())
        CBArkki->addItem(QString::fromLatin1(Paper.Name.data(), qsizetype(Paper.Name.size())));
    CBArkki->setCurrentIndex(1); // A4

    // Typing one area recomputes the other; what the program writes into an area recomputes
    // nothing, so no echo comes back to the field the user is typing in.
    EditAlaKartalla->SetOnChange([this](QObject *) {
        if (EditAlaKartalla->BeingTyped())
            CalcAlaLuonnossa();
    });
    EditAlaLuonnossa->SetOnChange([this](QObject *) {
        if (EditAlaLuonnossa->BeingTyped())
            CalcAlaKartalla();
    });
    CBAlaKartallaYks->SetOnChange([this](QObject *Sender) { AreaUnitChange(Sender); });
    CBAlaLuonnossaYks->SetOnChange([this](QObject *Sender) { AreaUnitChange(Sender); });
    EditReunus->SetOnChange([this](QObject *) { ShowArkki(); });
    connect(CBArkki, &QComboBox::currentIndexChanged, this, [this] { ShowArkki(); });
    connect(CheckVaaka, &QCheckBox::toggled, this, [this] { ShowArkki(); });

    ShowMittakaava();
    ShowSanoin();
    ShowArkki();
    Guarded([this] { CalcAlaLuonnossa(); });

    EditAlaKartalla->setFocus();
    EditAlaKartalla->selectAll();
}

void TFormAlaArkki::BuildControls()
{
    LabelMittakaava = new QLabel(this);
    LabelMittakaava->setObjectName(QStringLiteral("LabelMittakaava"));
    // Its name is its text, so that screen readers read the scale.
    LabelMittakaava->setAccessibleDescription(tr("Mittakaava"));
    LabelMittakaava->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const auto NewEdit = [this](const char *Name, const QString &Spoken) {
        auto *Edit = new TEditDouble(this);
        Edit->setObjectName(QLatin1String(Name));
        Edit->setAccessibleName(Spoken);
        return Edit;
    };
    const auto NewCombo = [this](const char *Name, const QString &Spoken) {
        auto *Combo = new TUnitComboBox(this);
        Combo->setObjectName(QLatin1String(Name));
        // Qt names a combo box by its value on Linux; screen readers read the name of its
        // edit, where the focus lands for them, and take its label from the label whose buddy
        // it is: an unseen one says which area's unit it holds, as in the main window.
        Combo->setAccessibleName(Spoken);
        Combo->lineEdit()->setAccessibleName(Spoken);
        auto *Caption = new QLabel(Spoken, this);
        Caption->setBuddy(Combo);
        Caption->setVisible(false);
        return Combo;
    };
    const auto NewResult = [this](const char *Name, const QString &Spoken) {
        // Read-only, yet in the Tab order and selectable, so that it can be copied; a screen
        // reader reads its number whole, as the number fields'. Framed like the fields it
        // stands beside.
        auto *Result = new TTextLine(this);
        Result->setObjectName(QLatin1String(Name));
        Result->setAccessibleName(Spoken);
        Result->setFrame(true);
        Result->setPalette(palette());
        Result->setFocusPolicy(Qt::StrongFocus);
        // As wide as the number fields want to be, for the longest number the format writes:
        // no result is cut off however small the window is made. The margin's field is built
        // before the results.
        Result->setMinimumWidth(EditReunus->sizeHint().width());
        return Result;
    };
    const auto NewLabel = [this](const QString &Text, QWidget *Buddy) {
        auto *Label = new QLabel(Text, this);
        Label->setBuddy(Buddy);
        return Label;
    };
    const auto NewUnitLabel = [this](const char *Name) {
        auto *Label = new QLabel(this);
        Label->setObjectName(QLatin1String(Name));
        return Label;
    };

    EditAlaKartalla = NewEdit("EditAlaKartalla", tr("Pinta-ala kartalla"));
    CBAlaKartallaYks = NewCombo("CBAlaKartallaYks", tr("Pinta-ala kartalla, yksikkö"));
    EditAlaLuonnossa = NewEdit("EditAlaLuonnossa", tr("Pinta-ala luonnossa"));
    CBAlaLuonnossaYks = NewCombo("CBAlaLuonnossaYks", tr("Pinta-ala luonnossa, yksikkö"));
    LabelSanoin = new QLabel(this);
    LabelSanoin->setObjectName(QStringLiteral("LabelSanoin"));
    LabelSanoin->setAccessibleDescription(tr("Pinta-ala sanoin"));
    LabelSanoin->setTextInteractionFlags(Qt::TextSelectableByMouse);

    CBArkki = new QComboBox(this);
    CBArkki->setObjectName(QStringLiteral("CBArkki"));
    CBArkki->setAccessibleName(tr("Arkki"));
    CheckVaaka = new QCheckBox(tr("&Vaakasuunta"), this);
    CheckVaaka->setObjectName(QStringLiteral("CheckVaaka"));
    EditReunus = NewEdit("EditReunus", tr("Reunus millimetreinä"));
    EditLeveys = NewResult("EditLeveys", tr("Arkin leveys luonnossa"));
    EditKorkeus = NewResult("EditKorkeus", tr("Arkin korkeus luonnossa"));
    EditArkkiAla = NewResult("EditArkkiAla", tr("Arkin pinta-ala luonnossa"));
    LabelLeveysYks = NewUnitLabel("LabelLeveysYks");
    LabelKorkeusYks = NewUnitLabel("LabelKorkeusYks");
    LabelArkkiAlaYks = NewUnitLabel("LabelArkkiAlaYks");
    LabelArkkiTila = new QLabel(this);
    LabelArkkiTila->setObjectName(QStringLiteral("LabelArkkiTila"));
    LabelArkkiTila->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *Areas = new QGridLayout;
    Areas->addWidget(LabelMittakaava, 0, 0, 1, 4);
    Areas->addWidget(NewLabel(tr("&Kartalla:"), EditAlaKartalla), 1, 0, 1, 2);
    Areas->addWidget(NewLabel(tr("&Luonnossa:"), EditAlaLuonnossa), 1, 2, 1, 2);
    Areas->addWidget(EditAlaKartalla, 2, 0);
    Areas->addWidget(CBAlaKartallaYks, 2, 1);
    Areas->addWidget(EditAlaLuonnossa, 2, 2);
    Areas->addWidget(CBAlaLuonnossaYks, 2, 3);
    Areas->addWidget(LabelSanoin, 3, 0, 1, 4);

    auto *Sheet = new QGridLayout;
    Sheet->addWidget(NewLabel(tr("&Arkki:"), CBArkki), 0, 0);
    Sheet->addWidget(CBArkki, 0, 1);
    Sheet->addWidget(CheckVaaka, 0, 2);
    Sheet->addWidget(NewLabel(tr("&Reunus (mm):"), EditReunus), 1, 0);
    Sheet->addWidget(EditReunus, 1, 1);
    Sheet->addWidget(NewLabel(tr("L&eveys:"), EditLeveys), 2, 0);
    Sheet->addWidget(EditLeveys, 2, 1);
    Sheet->addWidget(LabelLeveysYks, 2, 2);
    Sheet->addWidget(NewLabel(tr("K&orkeus:"), EditKorkeus), 3, 0);
    Sheet->addWidget(EditKorkeus, 3, 1);
    Sheet->addWidget(LabelKorkeusYks, 3, 2);
    Sheet->addWidget(NewLabel(tr("&Pinta-ala:"), EditArkkiAla), 4, 0);
    Sheet->addWidget(EditArkkiAla, 4, 1);
    Sheet->addWidget(LabelArkkiAlaYks, 4, 2);
    Sheet->addWidget(LabelArkkiTila, 5, 0, 1, 3);
    Sheet->setColumnStretch(2, 1);

    auto *Column = new QVBoxLayout(this);
    Column->addLayout(Areas);
    Column->addSpacing(fontMetrics().height() / 2);
    Column->addLayout(Sheet);
    Column->addStretch(1);

    const QList<QWidget *> Order = { EditAlaKartalla,   CBAlaKartallaYks, EditAlaLuonnossa,
                                     CBAlaLuonnossaYks, CBArkki,          CheckVaaka,
                                     EditReunus,        EditLeveys,       EditKorkeus,
                                     EditArkkiAla };
    for (qsizetype At = 1; At < Order.size(); ++At)
        setTabOrder(Order.at(At - 1), Order.at(At));
}

void TFormAlaArkki::SetScale(double Scale, const TOneUnit *NatureUnit,
                             const QString &NatureUnitText)
{
    FScale = Scale;
    FNatureUnitText = NatureUnitText;
    if (NatureUnit)
        FNatureUnit = *NatureUnit;
    else
        FNatureUnit.reset();
    // First, so that a recalculation that fails leaves the lines right.
    ShowMittakaava();
    ShowSanoin();
    ShowArkki();
    Guarded([this] { CalcAlaLuonnossa(); });
}

void TFormAlaArkki::Follow(const TFollowed &Followed)
{
    SetScale(Followed.Scale, Followed.NatureUnit ? &*Followed.NatureUnit : nullptr,
             QString::fromStdString(Followed.NatureUnitText));
}

bool TFormAlaArkki::CanRecalculate() const
{
    return CBAlaKartallaYks->SelectedUnit() && CBAlaLuonnossaYks->SelectedUnit();
}

void TFormAlaArkki::CalcAlaLuonnossa()
{
    if (!CanRecalculate())
        return;
    const double Base = NatureAreaAt(CBAlaKartallaYks->ToBase(EditAlaKartalla->Value()), FScale);
    EditAlaLuonnossa->SetValue(CBAlaLuonnossaYks->FromBase(Base));
}

void TFormAlaArkki::CalcAlaKartalla()
{
    // The scale is the main window's and not this window's to replace.
    if (!CanRecalculate() || FScale == 0)
        return;
    const double Base = MapAreaAt(CBAlaLuonnossaYks->ToBase(EditAlaLuonnossa->Value()), FScale);
    EditAlaKartalla->SetValue(CBAlaKartallaYks->FromBase(Base));
}

void TFormAlaArkki::AreaUnitChange(QObject *Sender)
{
    if (Sender == CBAlaKartallaYks)
        ShowSanoin();
    else
        ShowArkki();
    CalcAlaLuonnossa();
    // The user's command: its result is seen even where the threshold held it back.
    if (CanRecalculate())
        EditAlaLuonnossa->ShowValue();
}

void TFormAlaArkki::ShowMittakaava()
{
    // Grouped as the window's language prints a scale, as the find-scale result is: "1:20 000".
    LabelMittakaava->setText(
            QStringLiteral("1:")
            + FromStd(GroupDigits(DoubleToStr(FScale), NumberLanguage(InstalledLanguage()),
                                  DecimalSeparator())));
}

void TFormAlaArkki::ShowSanoin()
{
    LabelSanoin->setText(FromStd(AreaInWords(FScale, CBAlaKartallaYks->SelectedUnit(), UnitsAlat)));
}

void TFormAlaArkki::ShowArkki()
{
    const TOneUnit *Length = FNatureUnit ? &*FNatureUnit : nullptr;
    const TOneUnit *Area = CBAlaLuonnossaYks->SelectedUnit();
    const int Paper = std::max(CBArkki->currentIndex(), 0);
    const TSheetCover Cover =
            SheetCover(PaperSizes().at(std::size_t(Paper)), CheckVaaka->isChecked(),
                       EditReunus->Value(), FScale, Length, Area);

    using enum TSheetCover::TProblem;
    const bool Shown = Cover.Problem == None;
    EditLeveys->setText(Shown ? FromStd(DoubleToStr(Cover.Width)) : QString());
    EditKorkeus->setText(Shown ? FromStd(DoubleToStr(Cover.Height)) : QString());
    EditArkkiAla->setText(Shown ? FromStd(DoubleToStr(Cover.Area)) : QString());
    for (QLineEdit *Result : { EditLeveys, EditKorkeus, EditArkkiAla })
        Result->setCursorPosition(0);
    const QString LengthName = Length ? FromStd(Length->Name) : QString();
    const QString AreaName = Area ? FromStd(Area->Name) : QString();
    LabelLeveysYks->setText(LengthName);
    LabelKorkeusYks->setText(LengthName);
    LabelArkkiAlaYks->setText(AreaName);
    // Screen readers hear the unit with the number.
    EditLeveys->setAccessibleDescription(LengthName);
    EditKorkeus->setAccessibleDescription(LengthName);
    EditArkkiAla->setAccessibleDescription(AreaName);

    QString Why;
    switch (Cover.Problem) {
    case None:
        break;
    case NoUnit: {
        // The text that named nothing: the nature area's unit, or the main window's.
        const QString Text = (Area ? FNatureUnitText : CBAlaLuonnossaYks->currentText()).trimmed();
        Why = Text.isEmpty() ? tr("Tuntematon yksikkö") : tr("Tuntematon yksikkö: %1").arg(Text);
        break;
    }
    case NegativeMargin:
        Why = tr("Reunus on negatiivinen");
        break;
    case NothingPrintable:
        Why = tr("Reunukset eivät jätä arkille tulostettavaa aluetta");
        break;
    case OutOfRange:
        Why = tr("Koko on lukualueen ulkopuolella");
        break;
    }
    LabelArkkiTila->setText(Why);
}

void TFormAlaArkki::changeEvent(QEvent *Event)
{
    // The main window loads the separator too; whichever hears of the change first does.
    if (Event->type() == QEvent::LocaleChange) {
        LoadDecimalSeparator();
        ShowMittakaava();
        ShowSanoin();
        ShowArkki();
    }
    TToolWindow::changeEvent(Event);
}
