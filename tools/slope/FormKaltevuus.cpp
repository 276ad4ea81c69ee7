#include "tools/slope/FormKaltevuus.h"

#include "appobject/Application.h"
#include "controls/EditDouble.h"
#include "controls/FormPieces.h"
#include "controls/TextLine.h"
#include "core/ReadingFigure.h"
#include "language/Language.h"
#include "numtext/DoubleSt.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Results are read against a limit or looked for with a ruler: degrees and percent to a tenth,
// lengths to three digits (a ruler tells no more), with their units.
QString Degrees(double X)
{
    return FromStd(FixedFigure(X, 1, DecimalSeparator())) + u'°';
}

QString Percent(double X)
{
    return FromStd(FixedFigure(X, 1, DecimalSeparator())) + QStringLiteral(" %");
}

QString Length(double X, const TOneUnit &Unit)
{
    return FromStd(SignificantFigure(X, 3, DecimalSeparator())) + u' ' + FromStd(Unit.Name);
}

// Writes a value the window computes into a field the user may also type in; it keeps the
// field's fifteen digits, and shows the value even where the threshold held it back.
void WriteField(TEditDouble *Field, const std::optional<double> &Value)
{
    if (!Value) {
        Field->clear();
        return;
    }
    Field->SetValue(*Value);
    Field->ShowValue();
}

} // namespace

TFormKaltevuus::TFormKaltevuus(const TFollowed &Followed, QWidget *Parent)
    : TToolWindow(Parent), FSlope(Followed)
{
    setWindowTitle(tr("Kaltevuus"));
    BuildControls();

    // The start values are written before any handler is bound.
    const TSlopeInputs &Start = FSlope.Inputs();
    EditEtaisyys->SetValue(Start.Spacing);
    EditKayravali->SetValue(Start.Interval);
    EditMaara->SetValue(Start.Count);
    EditAnnettuAsteet->SetValue(Start.Slope);

    // A text that is not read changes nothing: the field marks itself and its value stays.
    const auto Input = [this](TEditDouble *Field, void (TContourSlope::*Set)(double)) {
        Field->SetOnChange([this, Field, Set](QObject *) {
            if (!Field->TextRead())
                return;
            (FSlope.*Set)(Field->Value());
            ShowState();
        });
    };
    Input(EditEtaisyys, &TContourSlope::SetSpacing);
    Input(EditKayravali, &TContourSlope::SetInterval);
    Input(EditMaara, &TContourSlope::SetCount);
    // The two measures of a slope compute each other: only the one typed is given, and what
    // the window writes into the other recomputes nothing.
    const auto Measure = [this](TEditDouble *Field, TSlopeMeasure In) {
        Field->SetOnChange([this, Field, In](QObject *) {
            if (!Field->BeingTyped() || !Field->TextRead())
                return;
            FSlope.SetSlope(Field->Value(), In);
            ShowState();
        });
    };
    Measure(EditAnnettuAsteet, TSlopeMeasure::Degrees);
    Measure(EditAnnettuProsentit, TSlopeMeasure::Percent);

    ShowState();
    EditEtaisyys->setFocus();
    EditEtaisyys->selectAll();
}

void TFormKaltevuus::BuildControls()
{
    LabelMittakaava = new QLabel(this);
    LabelMittakaava->setObjectName(QStringLiteral("LabelMittakaava"));
    LabelMittakaava->setAccessibleDescription(tr("Mittakaava"));
    LabelMittakaava->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const auto NewEdit = [this](const char *Name, const QString &Spoken) {
        return NewNumberField(this, Name, Spoken);
    };
    const auto NewResult = [this](const char *Name, const QString &Spoken) {
        return NewResultLine(this, Name, Spoken);
    };
    const auto NewLabel = [this](const QString &Text, QWidget *Buddy) {
        auto *Label = new QLabel(Text, this);
        Label->setBuddy(Buddy);
        return Label;
    };
    const auto NewLine = [this](const char *Name) {
        auto *Label = new QLabel(this);
        Label->setObjectName(QLatin1String(Name));
        Label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return Label;
    };

    EditEtaisyys = NewEdit("EditEtaisyys", tr("Käyrien etäisyys kartalla"));
    LabelEtaisyysYks = NewLine("LabelEtaisyysYks");
    EditKayravali = NewEdit("EditKayravali", tr("Käyräväli"));
    LabelKayravaliYks = NewLine("LabelKayravaliYks");
    EditMaara = NewEdit("EditMaara", tr("Välien määrä"));
    EditAsteet = NewResult("EditAsteet", tr("Kaltevuus asteina"));
    EditProsentit = NewResult("EditProsentit", tr("Kaltevuus prosentteina"));
    EditMatka = NewResult("EditMatka", tr("Matka luonnossa vaakasuoraan"));
    LabelKaltevuusTila = NewLine("LabelKaltevuusTila");
    EditAnnettuAsteet = NewEdit("EditAnnettuAsteet", tr("Annettu kaltevuus asteina"));
    EditAnnettuProsentit = NewEdit("EditAnnettuProsentit", tr("Annettu kaltevuus prosentteina"));
    EditVali = NewResult("EditVali", tr("Yhden käyrävälin etäisyys kartalla"));
    LabelValiTila = NewLine("LabelValiTila");

    auto *Spacing = new QGridLayout;
    Spacing->addWidget(LabelMittakaava, 0, 0, 1, 3);
    Spacing->addWidget(NewLabel(tr("Käyrien &etäisyys:"), EditEtaisyys), 1, 0);
    Spacing->addWidget(EditEtaisyys, 1, 1);
    Spacing->addWidget(LabelEtaisyysYks, 1, 2);
    Spacing->addWidget(NewLabel(tr("Käyrä&väli:"), EditKayravali), 2, 0);
    Spacing->addWidget(EditKayravali, 2, 1);
    Spacing->addWidget(LabelKayravaliYks, 2, 2);
    Spacing->addWidget(NewLabel(tr("Välien &määrä:"), EditMaara), 3, 0);
    Spacing->addWidget(EditMaara, 3, 1);
    Spacing->addWidget(NewLabel(tr("&Kaltevuus:"), EditAsteet), 4, 0);
    Spacing->addWidget(EditAsteet, 4, 1);
    Spacing->addWidget(EditProsentit, 4, 2);
    Spacing->addWidget(NewLabel(tr("Matka &luonnossa:"), EditMatka), 5, 0);
    Spacing->addWidget(EditMatka, 5, 1);
    Spacing->addWidget(LabelKaltevuusTila, 6, 0, 1, 3);
    Spacing->setColumnStretch(2, 1);

    auto *Lookup = new QGroupBox(tr("Etsittävä käyrien etäisyys"), this);
    auto *Slope = new QGridLayout(Lookup);
    Slope->addWidget(NewLabel(tr("&Asteina:"), EditAnnettuAsteet), 0, 0);
    Slope->addWidget(EditAnnettuAsteet, 0, 1);
    Slope->addWidget(new QLabel(QStringLiteral("°"), Lookup), 0, 2);
    Slope->addWidget(NewLabel(tr("&Prosentteina:"), EditAnnettuProsentit), 1, 0);
    Slope->addWidget(EditAnnettuProsentit, 1, 1);
    Slope->addWidget(new QLabel(QStringLiteral("%"), Lookup), 1, 2);
    Slope->addWidget(NewLabel(tr("&Yhden välin etäisyys:"), EditVali), 2, 0);
    Slope->addWidget(EditVali, 2, 1);
    Slope->addWidget(LabelValiTila, 3, 0, 1, 3);
    Slope->setColumnStretch(2, 1);

    auto *Column = new QVBoxLayout(this);
    Column->addLayout(Spacing);
    Column->addWidget(Lookup);
    Column->addStretch(1);

    const QList<QWidget *> Order = { EditEtaisyys,      EditKayravali,        EditMaara,
                                     EditAsteet,        EditProsentit,        EditMatka,
                                     EditAnnettuAsteet, EditAnnettuProsentit, EditVali };
    for (qsizetype At = 1; At < Order.size(); ++At)
        setTabOrder(Order.at(At - 1), Order.at(At));
}

void TFormKaltevuus::Follow(const TFollowed &Followed)
{
    FSlope.Follow(Followed);
    ShowState();
}

void TFormKaltevuus::ShowState()
{
    LabelMittakaava->setText(FromStd(
            ScaleLine(FSlope.Scale(), NumberLanguage(InstalledLanguage()), DecimalSeparator())));
    const QString MapUnit = FSlope.MapUnit() ? FromStd(FSlope.MapUnit()->Name) : QString();
    const QString IntervalUnit = FromStd(FSlope.IntervalUnit().Name);
    LabelEtaisyysYks->setText(MapUnit);
    LabelKayravaliYks->setText(IntervalUnit);
    // Screen readers hear the unit with the number.
    EditEtaisyys->SetDescription(MapUnit);
    EditKayravali->SetDescription(IntervalUnit);

    // An empty result says why it is empty to whoever reaches it, as the line below does.
    const auto ShowResult = [](TTextLine *Result, const QString &Text, const QString &Why) {
        Result->setText(Text);
        Result->setCursorPosition(0);
        Result->setAccessibleDescription(Why);
    };

    const TSlopeFound &Found = FSlope.Slope();
    const bool Sloped = Found.Problem == TSlopeProblem::None;
    const QString SlopeWhy = ProblemText(Found.Problem);
    ShowResult(EditAsteet, Sloped ? Degrees(Found.Degrees) : QString(), SlopeWhy);
    ShowResult(EditProsentit, Sloped ? Percent(Found.Percent) : QString(), SlopeWhy);
    ShowResult(EditMatka, Sloped ? Length(Found.Ground, *FSlope.NatureUnit()) : QString(),
               SlopeWhy);
    LabelKaltevuusTila->setText(SlopeWhy);

    const TSpacingFound &Spacing = FSlope.Spacing();
    // The measure the user gave stays as typed; the other shows it converted.
    if (FSlope.Inputs().SlopeIn == TSlopeMeasure::Degrees)
        WriteField(EditAnnettuProsentit, Spacing.Percent);
    else
        WriteField(EditAnnettuAsteet, Spacing.Degrees);
    const bool Spaced = Spacing.Problem == TSlopeProblem::None;
    const QString SpacingWhy = ProblemText(Spacing.Problem);
    ShowResult(EditVali, Spaced ? Length(Spacing.Spacing, *FSlope.MapUnit()) : QString(),
               SpacingWhy);
    LabelValiTila->setText(SpacingWhy);
}

QString TFormKaltevuus::ProblemText(TSlopeProblem Problem) const
{
    switch (Problem) {
    case TSlopeProblem::None:
        break;
    case TSlopeProblem::ScaleNotPositive:
        return tr("Mittakaava ei ole positiivinen");
    case TSlopeProblem::NoUnit:
        return tr("Tuntematon yksikkö");
    case TSlopeProblem::SpacingNotPositive:
        return tr("Ei kaltevuutta: käyrien etäisyys on 0 tai negatiivinen");
    case TSlopeProblem::IntervalNotPositive:
        return tr("Käyräväli ei ole positiivinen");
    case TSlopeProblem::CountNotPositive:
        return tr("Välien määrä ei ole positiivinen");
    case TSlopeProblem::SlopeNotPositive:
        return tr("Ei käyriä: kaltevuus on 0 tai negatiivinen");
    case TSlopeProblem::SlopeTooSteep:
        return tr("Kaltevuus on 90° tai jyrkempi");
    case TSlopeProblem::OutOfRange:
        return tr("Tulos on lukualueen ulkopuolella");
    }
    return {};
}

void TFormKaltevuus::changeEvent(QEvent *Event)
{
    // The main window loads the separator too; whichever hears of the change first does. Each
    // field reads its text again with the new separator, and the rules take what it reads.
    if (Event->type() == QEvent::LocaleChange) {
        LoadDecimalSeparator();
        for (TEditDouble *Field :
             { EditEtaisyys, EditKayravali, EditMaara, EditAnnettuAsteet, EditAnnettuProsentit })
            Guarded([Field] { Field->ParseText(); });
        FSlope.SetSpacing(EditEtaisyys->Value());
        FSlope.SetInterval(EditKayravali->Value());
        FSlope.SetCount(EditMaara->Value());
        const TSlopeMeasure In = FSlope.Inputs().SlopeIn;
        FSlope.SetSlope(In == TSlopeMeasure::Degrees ? EditAnnettuAsteet->Value()
                                                     : EditAnnettuProsentit->Value(),
                        In);
        ShowState();
    }
    TToolWindow::changeEvent(Event);
}
