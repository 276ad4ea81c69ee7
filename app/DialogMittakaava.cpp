#include "DialogMittakaava.h"

#include "Application.h"
#include "DoubleSt.h"
#include "EditDouble.h"
#include "FloatMath.h"
#include "Language.h"
#include "PrintedScale.h"
#include "TextLine.h"
#include "UnitComboBox.h"
#include "UnitTables.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

// A distance field in which a number beyond the range of doubles is a reason the line gives,
// not an error: the text is then not read, and the value stays.
class TDistanceEdit : public TEditDouble
{
public:
    using TEditDouble::TEditDouble;

    // The last text read was a number beyond the range of doubles.
    bool BeyondRange() const { return FBeyondRange; }

    double ParseText() override
    {
        FBeyondRange = false;
        try {
            return TEditDouble::ParseText();
        } catch (const EOverflow &) {
            FBeyondRange = true;
            return Value();
        }
    }

private:
    bool FBeyondRange = false;
};

// Why the distance in Field gives no distance, or None.
TDialogMittakaava::TProblem DistanceProblem(const TEditDouble *Field,
                                            TDialogMittakaava::TProblem Missing,
                                            TDialogMittakaava::TProblem NotRead,
                                            TDialogMittakaava::TProblem OutOfRange)
{
    if (static_cast<const TDistanceEdit *>(Field)->BeyondRange() || !std::isfinite(Field->Value()))
        return OutOfRange;
    if (Field->text().trimmed().isEmpty())
        return Missing;
    if (!Field->TextRead())
        return NotRead;
    return TDialogMittakaava::TProblem::None;
}

void Prefill(TUnitComboBox *Combo, TUnits *Units, const QString &Text)
{
    Combo->SetWrittenForms(LengthUnitForWritten);
    Combo->setEditText(Text);
    Combo->SetUnits(Units);
    // Binding empties a text that names no unit; the person should still see what it was.
    if (Combo->currentIndex() < 0)
        Combo->setEditText(Text);
}

} // namespace

TDialogMittakaava::TDialogMittakaava(TUnits *Units, double Kartalla, const QString &KartallaYks,
                                     double Luonnossa, const QString &LuonnossaYks, QWidget *Parent)
    : QDialog(Parent)
{
    setWindowTitle(tr("Laske mittakaava"));
    // Over the window it is opened from, with no minimise or maximise button.
    AttachBox(*this, Parent);
    // The window's font, not the application's: the dialog belongs to it.
    setAttribute(Qt::WA_WindowPropagation);

    auto *LabelKartalla = new QLabel(tr("&Kartalla:"), this);
    auto *LabelLuonnossa = new QLabel(tr("&Luonnossa"), this);
    EditKartalla = new TDistanceEdit(this);
    EditKartalla->setObjectName(QStringLiteral("EditKartalla"));
    CBKartallaYks = new TUnitComboBox(this);
    CBKartallaYks->setObjectName(QStringLiteral("CBKartallaYks"));
    EditLuonnossa = new TDistanceEdit(this);
    EditLuonnossa->setObjectName(QStringLiteral("EditLuonnossa"));
    CBLuonnossaYks = new TUnitComboBox(this);
    CBLuonnossaYks->setObjectName(QStringLiteral("CBLuonnossaYks"));
    // The scale or the reason: a read-only text, so that screen readers reach it with Tab
    // and read it; a label's change is never heard.
    LabelMittakaava = new TTextLine(this);
    LabelMittakaava->setObjectName(QStringLiteral("LabelMittakaava"));
    LabelMittakaava->setAccessibleName(tr("Mittakaava"));
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Qt's own Swedish leaves Cancel in English.
    Buttons->button(QDialogButtonBox::Cancel)->setText(tr("Peru"));

    LabelKartalla->setBuddy(EditKartalla);
    LabelLuonnossa->setBuddy(EditLuonnossa);
    CBKartallaYks->setAccessibleName(tr("Kartalla, yksikkö"));
    CBLuonnossaYks->setAccessibleName(tr("Luonnossa, yksikkö"));
    for (QComboBox *Combo : { CBKartallaYks, CBLuonnossaYks }) {
        Combo->lineEdit()->setAccessibleName(Combo->accessibleName());
        // Qt names a combo box by its value on Linux; screen readers take the rest from the
        // label whose buddy it is, as in the window. Never shown.
        auto *UnitLabel = new QLabel(Combo->accessibleName(), this);
        UnitLabel->setBuddy(Combo);
        UnitLabel->hide();
    }

    auto *Grid = new QGridLayout(this);
    Grid->addWidget(LabelKartalla, 0, 0, 1, 2);
    Grid->addWidget(LabelLuonnossa, 0, 2, 1, 2);
    Grid->addWidget(EditKartalla, 1, 0);
    Grid->addWidget(CBKartallaYks, 1, 1);
    Grid->addWidget(EditLuonnossa, 1, 2);
    Grid->addWidget(CBLuonnossaYks, 1, 3);
    Grid->addWidget(LabelMittakaava, 2, 0, 1, 4);
    Grid->addWidget(Buttons, 3, 0, 1, 4);
    setTabOrder(EditKartalla, CBKartallaYks);
    setTabOrder(CBKartallaYks, EditLuonnossa);
    setTabOrder(EditLuonnossa, CBLuonnossaYks);
    setTabOrder(CBLuonnossaYks, LabelMittakaava);
    setTabOrder(LabelMittakaava, Buttons);

    EditKartalla->SetValue(Kartalla);
    EditLuonnossa->SetValue(Luonnossa);
    Prefill(CBKartallaYks, Units, KartallaYks);
    Prefill(CBLuonnossaYks, Units, LuonnossaYks);

    // Each change only recomputes the scale line: typing one distance never changes the other.
    const auto Changed = [this](QObject *) { Recalculate(); };
    EditKartalla->SetOnChange(Changed);
    EditLuonnossa->SetOnChange(Changed);
    CBKartallaYks->SetOnChange(Changed);
    CBLuonnossaYks->SetOnChange(Changed);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Recalculate();

    EditKartalla->setFocus();
    EditKartalla->selectAll();
}

double TDialogMittakaava::Kartalla() const
{
    return EditKartalla->Value();
}

int TDialogMittakaava::KartallaYks() const
{
    return CBKartallaYks->currentIndex();
}

int TDialogMittakaava::LuonnossaYks() const
{
    return CBLuonnossaYks->currentIndex();
}

void TDialogMittakaava::Recalculate()
{
    FScale = 0;
    using enum TProblem;
    const TProblem MapProblem =
            DistanceProblem(EditKartalla, MapMissing, MapNotRead, MapOutOfRange);
    const TProblem NatureProblem =
            DistanceProblem(EditLuonnossa, NatureMissing, NatureNotRead, NatureOutOfRange);
    if (!CBKartallaYks->SelectedUnit() || !CBLuonnossaYks->SelectedUnit()) {
        FProblem = TProblem::NoUnit;
    } else if (MapProblem != None) {
        FProblem = MapProblem;
    } else if (NatureProblem != None) {
        FProblem = NatureProblem;
    } else {
        // A scale beyond the range of doubles, or one that comes out 0 or infinite from
        // finite distances, cannot be written into the window.
        try {
            const double Map = CBKartallaYks->ToBase(EditKartalla->Value());
            const double Nature = CBLuonnossaYks->ToBase(EditLuonnossa->Value());
            if (Map == 0)
                FProblem = TProblem::MapZero;
            else if (Nature == 0)
                FProblem = TProblem::NatureZero;
            else if (std::signbit(Map) != std::signbit(Nature))
                FProblem = TProblem::OppositeSigns;
            else {
                FScale = ToDouble(ExtDiv(Nature, Map));
                FProblem = FScale == 0 || !std::isfinite(FScale) ? TProblem::OutOfRange
                                                                 : TProblem::None;
            }
        } catch (const EMathError &) {
            FProblem = TProblem::OutOfRange;
        }
    }
    if (FProblem != TProblem::None)
        FScale = 0;
    // The scale as the window's language prints it: "1:25 000", "1:25,000".
    LabelMittakaava->setText(
            FProblem == TProblem::None ? QStringLiteral("1:")
                            + QString::fromStdString(GroupDigits(
                                    DoubleToStr(FScale), NumberLanguage(InstalledLanguage()),
                                    DecimalSeparator()))
                                       : ProblemText());
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(FProblem == TProblem::None);
    // A disabled OK says why it is disabled.
    Buttons->button(QDialogButtonBox::Ok)
            ->setAccessibleDescription(FProblem == TProblem::None ? QString()
                                                                  : LabelMittakaava->text());
}

QString TDialogMittakaava::ProblemText() const
{
    switch (FProblem) {
    case TProblem::None:
        break;
    case TProblem::NoUnit: {
        // The selector whose text names nothing, and that text.
        const QString Text =
                (CBKartallaYks->SelectedUnit() ? CBLuonnossaYks : CBKartallaYks)->currentText();
        return Text.trimmed().isEmpty() ? tr("Tuntematon yksikkö")
                                        : tr("Tuntematon yksikkö: %1").arg(Text.trimmed());
    }
    case TProblem::MapZero:
        return tr("Matka kartalla on 0");
    case TProblem::NatureZero:
        return tr("Matka luonnossa on 0");
    case TProblem::OppositeSigns:
        return tr("Matkojen etumerkit eroavat");
    case TProblem::OutOfRange:
        return tr("Mittakaava on lukualueen ulkopuolella");
    case TProblem::MapMissing:
        return tr("Matka kartalla puuttuu");
    case TProblem::NatureMissing:
        return tr("Matka luonnossa puuttuu");
    case TProblem::MapNotRead:
        return tr("Matka kartalla ei ole luku");
    case TProblem::NatureNotRead:
        return tr("Matka luonnossa ei ole luku");
    case TProblem::MapOutOfRange:
        return tr("Matka kartalla on lukualueen ulkopuolella");
    case TProblem::NatureOutOfRange:
        return tr("Matka luonnossa on lukualueen ulkopuolella");
    }
    return {};
}
