#include "tools/findscale/DialogMittakaava.h"

#include "appobject/Application.h"
#include "controls/EditDouble.h"
#include "controls/FormPieces.h"
#include "controls/TextLine.h"
#include "controls/ToolProblemText.h"
#include "numtext/DoubleSt.h"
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
    : QDialog(Parent), FCore(Kartalla, nullptr, Luonnossa, nullptr, DecimalSeparator())
{
    setWindowTitle(tr("Laske mittakaava"));
    // Over the window it is opened from, with no minimise or maximise button.
    AttachBox(*this, Parent);
    // The window's font, not the application's: the dialog belongs to it.
    setAttribute(Qt::WA_WindowPropagation);

    EditKartalla = NewNumberField(this, "EditKartalla", QString());
    CBKartallaYks = new TUnitComboBox(this);
    CBKartallaYks->setObjectName(QStringLiteral("CBKartallaYks"));
    EditLuonnossa = NewNumberField(this, "EditLuonnossa", QString());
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
    NameUnitSelector(CBKartallaYks, tr("Kartalla, yksikkö"));
    NameUnitSelector(CBLuonnossaYks, tr("Luonnossa, yksikkö"));

    auto *Grid = new QGridLayout(this);
    AddValuePair(Grid, 0, { tr("&Kartalla:"), EditKartalla, CBKartallaYks },
                 { tr("&Luonnossa"), EditLuonnossa, CBLuonnossaYks });
    Grid->addWidget(LabelMittakaava, 2, 0, 1, 4);
    Grid->addWidget(Buttons, 3, 0, 1, 4);
    ChainTabOrder({ EditKartalla, CBKartallaYks, EditLuonnossa, CBLuonnossaYks, LabelMittakaava,
                    Buttons });

    // A number beyond the range of doubles is a reason the line gives, not an error box.
    EditKartalla->SetOverflowRaises(false);
    EditLuonnossa->SetOverflowRaises(false);
    Prefill(CBKartallaYks, Units, KartallaYks);
    Prefill(CBLuonnossaYks, Units, LuonnossaYks);
    FCore.SetMapUnit(CBKartallaYks->SelectedUnit());
    FCore.SetNatureUnit(CBLuonnossaYks->SelectedUnit());

    // Each change only recomputes the scale line: typing one distance never changes the other.
    EditKartalla->SetOnChange([this](QObject *) {
        FCore.EditMap(EditKartalla->text().toStdString());
        ShowState();
    });
    EditLuonnossa->SetOnChange([this](QObject *) {
        FCore.EditNature(EditLuonnossa->text().toStdString());
        ShowState();
    });
    CBKartallaYks->SetOnChange([this](QObject *) {
        FCore.SetMapUnit(CBKartallaYks->SelectedUnit());
        ShowState();
    });
    CBLuonnossaYks->SetOnChange([this](QObject *) {
        FCore.SetNatureUnit(CBLuonnossaYks->SelectedUnit());
        ShowState();
    });
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ShowState();

    EditKartalla->setFocus();
    EditKartalla->selectAll();
}

double TDialogMittakaava::Kartalla() const
{
    return FCore.State().Map.Value();
}

int TDialogMittakaava::KartallaYks() const
{
    return CBKartallaYks->currentIndex();
}

int TDialogMittakaava::LuonnossaYks() const
{
    return CBLuonnossaYks->currentIndex();
}

void TDialogMittakaava::ShowState()
{
    const TFindScale::TState &State = FCore.State();
    EditKartalla->ShowState(State.Map);
    EditLuonnossa->ShowState(State.Nature);
    const bool Found = State.Found();
    // The scale as the window's language prints it: "1:25 000", "1:25,000".
    LabelMittakaava->setText(Found ? ScaleText(State.Scale) : ProblemText());
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(Found);
    // A disabled OK says why it is disabled.
    Buttons->button(QDialogButtonBox::Ok)
            ->setAccessibleDescription(Found ? QString() : LabelMittakaava->text());
}

QString TDialogMittakaava::ProblemText() const
{
    const TFindScale::TState &State = FCore.State();
    if (State.Problem != TToolProblem::None)
        // The selector whose text names nothing, and that text.
        return ToolProblemText(State.Problem,
                               (State.MapUnit ? CBLuonnossaYks : CBKartallaYks)->currentText());
    switch (State.FindProblem) {
    case TFindProblem::None:
        break;
    case TFindProblem::MapZero:
        return tr("Matka kartalla on 0");
    case TFindProblem::NatureZero:
        return tr("Matka luonnossa on 0");
    case TFindProblem::OppositeSigns:
        return tr("Matkojen etumerkit eroavat");
    case TFindProblem::MapMissing:
        return tr("Matka kartalla puuttuu");
    case TFindProblem::NatureMissing:
        return tr("Matka luonnossa puuttuu");
    case TFindProblem::MapNotRead:
        return tr("Matka kartalla ei ole luku");
    case TFindProblem::NatureNotRead:
        return tr("Matka luonnossa ei ole luku");
    case TFindProblem::MapOutOfRange:
        return tr("Matka kartalla on lukualueen ulkopuolella");
    case TFindProblem::NatureOutOfRange:
        return tr("Matka luonnossa on lukualueen ulkopuolella");
    }
    return {};
}
