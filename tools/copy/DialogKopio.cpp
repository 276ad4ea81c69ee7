#include "tools/copy/DialogKopio.h"

#include "appobject/Application.h"
#include "controls/EditDouble.h"
#include "controls/FormPieces.h"
#include "controls/TextLine.h"
#include "core/Followed.h"
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "numtext/PrintedScale.h"
#include "units/UnitTables.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TDialogKopio::TDialogKopio(double Scale, QWidget *Parent) : QDialog(Parent), FCopy(Scale, 100)
{
    setWindowTitle(tr("Suurennettu kopio"));
    // Over the window it is opened from, with no minimise or maximise button.
    AttachBox(*this, Parent);
    // The window's font, not the application's: the dialog belongs to it.
    setAttribute(Qt::WA_WindowPropagation);

    const auto NewEdit = [this](const char *Name, const QString &Spoken) {
        auto *Edit = NewNumberField(this, Name, Spoken);
        // A number beyond the range of doubles is a reason the line gives, not an error.
        Edit->SetOverflowRaises(false);
        return Edit;
    };
    EditAlkuperainen = NewEdit("EditAlkuperainen", tr("Alkuperäinen mittakaava 1:"));
    EditProsentti = NewEdit("EditProsentti", tr("Kopioprosentti"));
    EditKopio = NewEdit("EditKopio", tr("Kopion mittakaava 1:"));
    // Scales are read as the window's scale field reads them: "1:15 000" too.
    for (TEditDouble *Field : { EditAlkuperainen, EditKopio })
        Field->SetTextReader([](const std::string &Text) {
            return ReadScaleText(Text, DecimalSeparator(), LengthWords());
        });
    // The copy's scale or the reason: a read-only text, so that screen readers reach it with
    // Tab and read it; a label's change is never heard.
    LabelMittakaava = new TTextLine(this);
    LabelMittakaava->setObjectName(QStringLiteral("LabelMittakaava"));
    LabelMittakaava->setAccessibleName(tr("Kopion mittakaava"));
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Qt's own Swedish leaves Cancel in English.
    Buttons->button(QDialogButtonBox::Cancel)->setText(tr("Peru"));

    const auto NewLabel = [this](const QString &Text, QWidget *Buddy) {
        auto *Label = new QLabel(Text, this);
        Label->setBuddy(Buddy);
        return Label;
    };
    auto *Grid = new QGridLayout(this);
    Grid->addWidget(NewLabel(tr("&Alkuperäinen mittakaava 1:"), EditAlkuperainen), 0, 0);
    Grid->addWidget(EditAlkuperainen, 0, 1);
    Grid->addWidget(NewLabel(tr("Kopio&prosentti:"), EditProsentti), 1, 0);
    Grid->addWidget(EditProsentti, 1, 1);
    Grid->addWidget(new QLabel(QStringLiteral("%"), this), 1, 2);
    Grid->addWidget(NewLabel(tr("&Kopion mittakaava 1:"), EditKopio), 2, 0);
    Grid->addWidget(EditKopio, 2, 1);
    Grid->addWidget(LabelMittakaava, 3, 0, 1, 3);
    Grid->addWidget(Buttons, 4, 0, 1, 3);
    Grid->setColumnStretch(1, 1);
    setTabOrder(EditAlkuperainen, EditProsentti);
    setTabOrder(EditProsentti, EditKopio);
    setTabOrder(EditKopio, LabelMittakaava);
    setTabOrder(LabelMittakaava, Buttons);

    // Written before any handler is bound; the copy's scale is shown below.
    EditAlkuperainen->SetValue(Scale);
    EditProsentti->SetValue(100);

    // The original's change recomputes the field that follows. Of the percentage and the
    // copy's scale, the one typed is given and the other follows it; what the dialog writes
    // into one recomputes nothing.
    EditAlkuperainen->SetOnChange([this](QObject *) {
        FCopy.SetOriginal(EditAlkuperainen->Reading());
        ShowState();
    });
    EditProsentti->SetOnChange([this](QObject *) {
        if (!EditProsentti->BeingTyped())
            return;
        FCopy.SetPercent(EditProsentti->Reading());
        ShowState();
    });
    EditKopio->SetOnChange([this](QObject *) {
        if (!EditKopio->BeingTyped())
            return;
        FCopy.SetCopyScale(EditKopio->Reading());
        ShowState();
    });
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ShowState();

    EditProsentti->setFocus();
    EditProsentti->selectAll();
}

void TDialogKopio::ShowState()
{
    const bool Found = FCopy.Problem() == TCopyProblem::None;
    // The field that follows shows the result, or nothing while there is none; the one given
    // keeps what the user typed.
    TEditDouble *Follows =
            FCopy.Given() == TEnlargedCopy::TGiven::Percent ? EditKopio : EditProsentti;
    if (Found) {
        Follows->SetValue(Follows == EditKopio ? FCopy.CopyScale() : FCopy.Percent());
        // Shown even where the threshold held it back, after a line without a result.
        Follows->ShowValue();
    } else {
        Follows->clear();
    }
    // The scale as the window's language prints it: "1:10 000", "1:10,000".
    LabelMittakaava->setText(
            Found ? QString::fromStdString(ScaleLine(
                    FCopy.CopyScale(), NumberLanguage(InstalledLanguage()), DecimalSeparator()))
                  : ProblemText());
    LabelMittakaava->setCursorPosition(0);
    QPushButton *Ok = Buttons->button(QDialogButtonBox::Ok);
    Ok->setEnabled(Found);
    // A disabled OK says why it is disabled.
    Ok->setAccessibleDescription(Found ? QString() : LabelMittakaava->text());
}

QString TDialogKopio::ProblemText() const
{
    switch (FCopy.Problem()) {
    case TCopyProblem::None:
        break;
    case TCopyProblem::OriginalMissing:
        return tr("Alkuperäinen mittakaava puuttuu");
    case TCopyProblem::OriginalNotRead:
        return tr("Alkuperäinen mittakaava ei ole luettavissa");
    case TCopyProblem::OriginalOutOfRange:
        return tr("Alkuperäinen mittakaava on lukualueen ulkopuolella");
    case TCopyProblem::OriginalNotPositive:
        return tr("Alkuperäinen mittakaava ei ole positiivinen");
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
    case TCopyProblem::OutOfRange:
        return tr("Tulos on lukualueen ulkopuolella");
    }
    return {};
}
