#include "DialogMittakaava.h"

#include "DoubleSt.h"
#include "EditDouble.h"
#include "FloatMath.h"
#include "TextLine.h"
#include "UnitComboBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

void Prefill(TUnitComboBox *Combo, TUnits *Units, const QString &Text)
{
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
    // The window's font, not the application's: the dialog belongs to it.
    setAttribute(Qt::WA_WindowPropagation);

    auto *LabelKartalla = new QLabel(tr("&Kartalla:"), this);
    auto *LabelLuonnossa = new QLabel(tr("&Luonnossa"), this);
    EditKartalla = new TEditDouble(this);
    EditKartalla->setObjectName(QStringLiteral("EditKartalla"));
    CBKartallaYks = new TUnitComboBox(this);
    CBKartallaYks->setObjectName(QStringLiteral("CBKartallaYks"));
    EditLuonnossa = new TEditDouble(this);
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
    if (!CBKartallaYks->SelectedUnit() || !CBLuonnossaYks->SelectedUnit()) {
        FProblem = TProblem::NoUnit;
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
    LabelMittakaava->setText(FProblem == TProblem::None ? QStringLiteral("1:")
                                             + QString::fromStdString(DoubleToStr(FScale))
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
    case TProblem::NoUnit:
        return tr("Tuntematon yksikkö");
    case TProblem::MapZero:
        return tr("Matka kartalla on 0");
    case TProblem::NatureZero:
        return tr("Matka luonnossa on 0");
    case TProblem::OppositeSigns:
        return tr("Matkojen etumerkit eroavat");
    case TProblem::OutOfRange:
        return tr("Mittakaava on lukualueen ulkopuolella");
    }
    return {};
}
