#include "tools/findscale/DialogMittakaava.h"

#include "appobject/Application.h"
#include "controls/EditDouble.h"
#include "controls/FormPieces.h"
#include "controls/TextLine.h"
#include "units/UnitComboBox.h"
#include "units/UnitTables.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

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
    NameUnitSelector(CBKartallaYks, tr("Kartalla, yksikkö"));
    NameUnitSelector(CBLuonnossaYks, tr("Luonnossa, yksikkö"));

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

    // A number beyond the range of doubles is a reason the line gives, not an error box.
    EditKartalla->SetOverflowRaises(false);
    EditLuonnossa->SetOverflowRaises(false);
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
    FFound = FindScale(EditKartalla->Reading(), CBKartallaYks->SelectedUnit(),
                       EditLuonnossa->Reading(), CBLuonnossaYks->SelectedUnit());
    const bool Found = FFound.Problem == TProblem::None;
    // The scale as the window's language prints it: "1:25 000", "1:25,000".
    LabelMittakaava->setText(Found ? ScaleText(FFound.Scale) : ProblemText());
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(Found);
    // A disabled OK says why it is disabled.
    Buttons->button(QDialogButtonBox::Ok)
            ->setAccessibleDescription(Found ? QString() : LabelMittakaava->text());
}

QString TDialogMittakaava::ProblemText() const
{
    switch (FFound.Problem) {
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
