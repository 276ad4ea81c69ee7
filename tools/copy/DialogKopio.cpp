#include "tools/copy/DialogKopio.h"

#include "appobject/Application.h"
#include "controls/EditDouble.h"
#include "controls/FormPieces.h"
#include "controls/TextLine.h"
#include "controls/ToolProblemText.h"
#include "numtext/DoubleSt.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TDialogKopio::TDialogKopio(double Scale, QWidget *Parent)
    : QDialog(Parent), FCopy(Scale, DecimalSeparator())
{
    setWindowTitle(tr("Suurennettu kopio"));
    // Over the window it is opened from, with no minimise or maximise button.
    AttachBox(*this, Parent);
    // The window's font, not the application's: the dialog belongs to it.
    setAttribute(Qt::WA_WindowPropagation);

    EditAlkuperainen = NewNumberField(this, "EditAlkuperainen", tr("Alkuperäinen mittakaava 1:"));
    EditProsentti = NewNumberField(this, "EditProsentti", tr("Kopioprosentti"));
    EditKopio = NewNumberField(this, "EditKopio", tr("Kopion mittakaava 1:"));
    // The copy's scale or the reason: a read-only text, so that screen readers reach it with
    // Tab and read it; a label's change is never heard.
    LabelMittakaava = new TTextLine(this);
    LabelMittakaava->setObjectName(QStringLiteral("LabelMittakaava"));
    LabelMittakaava->setAccessibleName(tr("Kopion mittakaava"));
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Qt's own Swedish leaves Cancel in English.
    Buttons->button(QDialogButtonBox::Cancel)->setText(tr("Peru"));

    auto *Grid = new QGridLayout(this);
    Grid->addWidget(NewCaption(this, tr("&Alkuperäinen mittakaava 1:"), EditAlkuperainen), 0, 0);
    Grid->addWidget(EditAlkuperainen, 0, 1);
    Grid->addWidget(NewCaption(this, tr("Kopio&prosentti:"), EditProsentti), 1, 0);
    Grid->addWidget(EditProsentti, 1, 1);
    Grid->addWidget(new QLabel(QStringLiteral("%"), this), 1, 2);
    Grid->addWidget(NewCaption(this, tr("&Kopion mittakaava 1:"), EditKopio), 2, 0);
    Grid->addWidget(EditKopio, 2, 1);
    Grid->addWidget(LabelMittakaava, 3, 0, 1, 3);
    Grid->addWidget(Buttons, 4, 0, 1, 3);
    Grid->setColumnStretch(1, 1);
    ChainTabOrder({ EditAlkuperainen, EditProsentti, EditKopio, LabelMittakaava, Buttons });

    // Each text typed goes to the core; what the dialog shows of the core's state raises no
    // change. A number beyond the range of doubles is a reason the line gives, not an error.
    const auto Input = [this](TEditDouble *Field,
                              void (TEnlargedCopy::*Edit)(const std::string &)) {
        Field->SetOverflowRaises(false);
        Field->SetOnChange([this, Field, Edit](QObject *) {
            (FCopy.*Edit)(Field->text().toStdString());
            ShowState();
        });
    };
    Input(EditAlkuperainen, &TEnlargedCopy::EditOriginal);
    Input(EditProsentti, &TEnlargedCopy::EditPercent);
    Input(EditKopio, &TEnlargedCopy::EditCopyScale);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ShowState();

    EditProsentti->setFocus();
    EditProsentti->selectAll();
}

void TDialogKopio::ShowState()
{
    const TEnlargedCopy::TState &State = FCopy.State();
    EditAlkuperainen->ShowState(State.Original);
    EditProsentti->ShowState(State.Percent);
    EditKopio->ShowState(State.CopyScale);
    const bool Found = State.Found();
    const QString Line = Found ? ScaleText(State.Scale) : ProblemText();
    LabelMittakaava->setText(Line);
    LabelMittakaava->setCursorPosition(0);
    QPushButton *Ok = Buttons->button(QDialogButtonBox::Ok);
    Ok->setEnabled(Found);
    // A disabled OK says why it is disabled.
    Ok->setAccessibleDescription(Found ? QString() : Line);

    // Each field tells a screen reader what the dialog shows for the others, after every
    // change (Where Am I reads it, and so does Tab into the field): the result, or the reason
    // there is none.
    const QString Percent = FromStd(State.Percent.Text);
    EditAlkuperainen->SetDescription(
            Found ? tr("Kopioprosentti %1 %, kopion mittakaava %2").arg(Percent, Line) : Line);
    EditProsentti->SetDescription(Found ? tr("Kopion mittakaava %1").arg(Line) : Line);
    EditKopio->SetDescription(Found ? tr("Kopioprosentti %1 %").arg(Percent) : Line);
}

QString TDialogKopio::ProblemText() const
{
    const TEnlargedCopy::TState &State = FCopy.State();
    if (State.Problem != TToolProblem::None)
        return ToolProblemText(State.Problem);
    switch (State.CopyProblem) {
    case TCopyProblem::None:
        break;
    case TCopyProblem::OriginalMissing:
        return tr("Alkuperäinen mittakaava puuttuu");
    case TCopyProblem::OriginalNotRead:
        return tr("Alkuperäinen mittakaava ei ole luettavissa");
    case TCopyProblem::OriginalOutOfRange:
        return tr("Alkuperäinen mittakaava on lukualueen ulkopuolella");
    case TCopyProblem::PercentMissing:
        return tr("Kopioprosentti puuttuu");
    case TCopyProblem::PercentNotRead:
        return tr("Kopioprosentti ei ole luku");
    case TCopyProblem::PercentOutOfRange:
        return tr("Kopioprosentti on lukualueen ulkopuolella");
    case TCopyProblem::PercentNotPositive:
        return tr("Kopioprosentti ei ole positiivinen");
    case TCopyProblem::CopyMissing:
        return tr("Kopion mittakaava puuttuu");
    case TCopyProblem::CopyNotRead:
        return tr("Kopion mittakaava ei ole luettavissa");
    case TCopyProblem::CopyOutOfRange:
        return tr("Kopion mittakaava on lukualueen ulkopuolella");
    case TCopyProblem::CopyNotPositive:
        return tr("Kopion mittakaava ei ole positiivinen");
    }
    return {};
}
