/*
 * Puts a window around a TContourSlope, which does all the arithmetic and holds the texts, units
 * and results. A change in one of the five input fields runs that field's edit on the core through
 * Act, which hands ShowState along as the way to display the outcome. New scale, units and decimal
 * separator take the same route through Follow and SeparatorChanged. ShowState copies the core's
 * state to the widgets, with ProblemText wording the reason wherever a result is absent.
 */
#include "tools/slope/FormKaltevuus.h"

#include "appobject/Application.h"
#include "controls/EditDouble.h"
#include "controls/FormPieces.h"
#include "controls/TextLine.h"
#include "controls/ToolProblemText.h"
#include "numtext/DoubleSt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// What a screen reader says of a field besides its mark: its parts that are not empty, one
// sentence each.
QString Sentences(std::initializer_list<QString> Parts)
{
    QStringList Said;
    for (const QString &Part : Parts)
        if (!Part.isEmpty())
            Said.append(Part);
    // The separator goes only between parts, and skipping empty ones keeps a missing unit from
    // leaving a leading ". ". With no parts left the result is an empty string.
    return Said.join(QStringLiteral(". "));
}

} // namespace

TFormKaltevuus::TFormKaltevuus(const TFollowed &Followed, QWidget *Parent)
    : TToolWindow(Parent), FSlope(Followed, DecimalSeparator())
{
    setWindowTitle(tr("Kaltevuus"));
    // Has to come before the handlers and ShowState below, which use the field pointers it sets.
    BuildControls();

    // Each text typed goes to the core; what the window shows of its state raises no change.
    // A number beyond the range of doubles is the core's to tell of.
    const auto Input = [this](TEditDouble *Field, auto Edit) {
        Field->SetOverflowRaises(false);
        // The handler outlives this call of Input, so it copies Field and Edit; captured by
        // reference they would dangle.
        Field->SetOnChange([this, Field, Edit](QObject *) {
            Act([&] { Edit(FSlope, Field->text().toStdString()); });
        });
    };
    Input(EditEtaisyys, [](TContourSlope &Core, const std::string &T) { Core.EditSpacing(T); });
    Input(EditKayravali, [](TContourSlope &Core, const std::string &T) { Core.EditInterval(T); });
    Input(EditMaara, [](TContourSlope &Core, const std::string &T) { Core.EditCount(T); });
    // The two measures of a slope compute each other: only the one typed is given.
    Input(EditAnnettuAsteet, [](TContourSlope &Core, const std::string &T) {
        // At 90 the core has no percent to convert to: it clears the percent field, and the
        // spacing gives SlopeTooSteep if scale, map unit and interval are in order.
        Core.EditSlope(T, TSlopeMeasure::Degrees);
    });
    Input(EditAnnettuProsentit, [](TContourSlope &Core, const std::string &T) {
        // Typing 100 here makes Percent the given measure, and the core writes the degrees from
        // atan(100 / 100), which is 45.
        Core.EditSlope(T, TSlopeMeasure::Percent);
    });

    // No edit is needed first: the core's constructor ends in Follow, which has already computed
    // the results for the starting values.
    ShowState();
    EditEtaisyys->setFocus();
    // Selected after ShowState has filled the field, so the first key typed replaces the starting
    // value.
    EditEtaisyys->selectAll();
}

void TFormKaltevuus::BuildControls()
{
    LabelMittakaava = NewTextLabel(this, "LabelMittakaava");
    LabelMittakaava->setAccessibleDescription(tr("Mittakaava"));

    EditEtaisyys = NewNumberField(this, "EditEtaisyys", tr("Käyrien etäisyys kartalla"));
    LabelEtaisyysYks = NewTextLabel(this, "LabelEtaisyysYks");
    EditKayravali = NewNumberField(this, "EditKayravali", tr("Käyräväli"));
    LabelKayravaliYks = NewTextLabel(this, "LabelKayravaliYks");
    EditMaara = NewNumberField(this, "EditMaara", tr("Välien määrä"));
    EditAsteet = NewResultLine(this, "EditAsteet", tr("Kaltevuus asteina"));
    EditProsentit = NewResultLine(this, "EditProsentit", tr("Kaltevuus prosentteina"));
    EditMatka = NewResultLine(this, "EditMatka", tr("Matka luonnossa vaakasuoraan"));
    LabelKaltevuusTila = NewTextLabel(this, "LabelKaltevuusTila");
    EditAnnettuAsteet = NewNumberField(this, "EditAnnettuAsteet", tr("Annettu kaltevuus asteina"));
    EditAnnettuProsentit =
            NewNumberField(this, "EditAnnettuProsentit", tr("Annettu kaltevuus prosentteina"));
    EditVali = NewResultLine(this, "EditVali", tr("Yhden käyrävälin etäisyys kartalla"));
    LabelValiTila = NewTextLabel(this, "LabelValiTila");

    // Made without a parent; it gets its owner when it is added to Column at the end.
    auto *Spacing = new QGridLayout;
    Spacing->addWidget(LabelMittakaava, 0, 0, 1, 3);
    // Rows start at 1 because the scale label takes row 0, and the returned row is where the
    // status label goes.
    const int Below = AddFormRows(Spacing, 1,
                                  { { tr("Käyrien &etäisyys:"), EditEtaisyys, LabelEtaisyysYks },
                                    { tr("Käyrä&väli:"), EditKayravali, LabelKayravaliYks },
                                    { tr("Välien &määrä:"), EditMaara },
                                    { tr("&Kaltevuus:"), EditAsteet, EditProsentit },
                                    { tr("Matka &luonnossa:"), EditMatka } });
    Spacing->addWidget(LabelKaltevuusTila, Below, 0, 1, 3);
    Spacing->setColumnStretch(2, 1);

    auto *Lookup = new QGroupBox(tr("Etsittävä käyrien etäisyys"), this);
    auto *Slope = new QGridLayout(Lookup);
    Slope->addWidget(NewCaption(Lookup, tr("&Asteina:"), EditAnnettuAsteet), 0, 0);
    // The field was created with the window as parent; Qt makes it a child of Lookup when it joins
    // this group box's layout.
    Slope->addWidget(EditAnnettuAsteet, 0, 1);
    Slope->addWidget(new QLabel(QStringLiteral("°"), Lookup), 0, 2);
    Slope->addWidget(NewCaption(Lookup, tr("&Prosentteina:"), EditAnnettuProsentit), 1, 0);
    Slope->addWidget(EditAnnettuProsentit, 1, 1);
    Slope->addWidget(new QLabel(QStringLiteral("%"), Lookup), 1, 2);
    Slope->addWidget(NewCaption(Lookup, tr("&Yhden välin etäisyys:"), EditVali), 2, 0);
    Slope->addWidget(EditVali, 2, 1);
    Slope->addWidget(LabelValiTila, 3, 0, 1, 3);
    Slope->setColumnStretch(2, 1);

    auto *Column = new QVBoxLayout(this);
    Column->addLayout(Spacing);
    Column->addWidget(Lookup);
    // Takes the spare height, so the rows stay together at the top when the window grows.
    Column->addStretch(1);

    // Result lines are in the chain too, so the keyboard reaches a result or the reason it is
    // empty. A new field needs its place here as well as in a layout.
    ChainTabOrder({ EditEtaisyys, EditKayravali, EditMaara, EditAsteet, EditProsentit, EditMatka,
                    EditAnnettuAsteet, EditAnnettuProsentit, EditVali });
}

void TFormKaltevuus::Follow(const TFollowed &Followed)
{
    Act([&] {
        // The process-wide separator, loaded by whichever window heard of a change first,
        // reaches the core before the main window's values do.
        if (FSlope.Separator() != DecimalSeparator())
            FSlope.SeparatorChanged(DecimalSeparator());
        // This recomputes, writing the converted slope and the result texts with the core's
        // separator, so the new one must be in place by now.
        FSlope.Follow(Followed);
    });
}

void TFormKaltevuus::SeparatorChanged()
{
    // Passed on without comparing: if Follow has already delivered the separator, the texts are
    // just read once more with the same one.
    Act([this] { FSlope.SeparatorChanged(DecimalSeparator()); });
}

// The template's body is in this source file, which suffices while its callers are here too; a
// call from another source file would have no definition to instantiate.
template <typename TAction>
void TFormKaltevuus::Act(TAction Action)
{
    ActOnCore(FSlope, Action, [this] { ShowState(); });
}

void TFormKaltevuus::ShowState()
{
    const TContourSlope::TState &State = FSlope.State();
    LabelMittakaava->setText(State.ScaleProblem == TToolProblem::None
                                     ? ScaleText(State.Scale)
                                     : ToolProblemText(State.ScaleProblem));
    // The map unit may be absent and then shows as empty, whereas the interval unit has a value
    // from the start.
    const QString MapUnit = State.MapUnit ? FromStd(State.MapUnit->Name) : QString();
    const QString IntervalUnit = FromStd(State.IntervalUnit.Name);
    LabelEtaisyysYks->setText(MapUnit);
    LabelKayravaliYks->setText(IntervalUnit);

    EditEtaisyys->ShowState(State.Spacing);
    EditKayravali->ShowState(State.Interval);
    EditMaara->ShowState(State.Count);
    // Both measures are shown whichever was typed, since the core has already rewritten or cleared
    // the other one.
    EditAnnettuAsteet->ShowState(State.Degrees);
    EditAnnettuProsentit->ShowState(State.Percent);

    // An empty result says why it is empty to whoever reaches it, as the line below does.
    const auto ShowResult = [](TTextLine *Result, const std::string &Text, const QString &Why) {
        Result->setText(FromStd(Text));
        // setText leaves the cursor at the end, which in a narrow field would scroll the leading
        // digits out of sight.
        Result->setCursorPosition(0);
        // Why is empty when there is a result, so this also removes the reason left from an
        // earlier failure.
        Result->setAccessibleDescription(Why);
    };
    const TSlopeFound &Found = State.Slope;
    const QString SlopeWhy = ProblemText(Found.Why);
    ShowResult(EditAsteet, Found.DegreesText, SlopeWhy);
    ShowResult(EditProsentit, Found.PercentText, SlopeWhy);
    ShowResult(EditMatka, Found.GroundText, SlopeWhy);
    LabelKaltevuusTila->setText(SlopeWhy);
    const TSpacingFound &Spacing = State.LineSpacing;
    // Separate from the slope's reason: a count of 0 empties the three slope results, yet the
    // spacing still shows because FindSpacing does not use the count.
    const QString SpacingWhy = ProblemText(Spacing.Why);
    ShowResult(EditVali, Spacing.SpacingText, SpacingWhy);
    LabelValiTila->setText(SpacingWhy);

    // Each field tells a screen reader its unit and the results it gives, after every change
    // (Where Am I reads it, and so does Tab into the field), as the main window's fields do.
    const QString SlopeHeard = Found.Why.None()
            ? tr("Kaltevuus %1, %2, matka luonnossa %3")
                      .arg(FromStd(Found.DegreesText), FromStd(Found.PercentText),
                           FromStd(Found.GroundText))
            : SlopeWhy;
    const QString SpacingHeard = Spacing.Why.None()
            ? tr("Yhden käyrävälin etäisyys kartalla %1").arg(FromStd(Spacing.SpacingText))
            : SpacingWhy;
    EditEtaisyys->SetDescription(Sentences({ MapUnit, SlopeHeard }));
    // The interval enters both calculations, so this field tells both results; the others tell
    // only the one they affect.
    EditKayravali->SetDescription(Sentences({ IntervalUnit, SlopeHeard, SpacingHeard }));
    EditMaara->SetDescription(SlopeHeard);
    EditAnnettuAsteet->SetDescription(SpacingHeard);
    EditAnnettuProsentit->SetDescription(SpacingHeard);
}

QString TFormKaltevuus::ProblemText(const TSlopeWhy &Why) const
{
    // A shared problem goes first; Own is consulted only when there is none.
    if (Why.Shared != TToolProblem::None)
        return ToolProblemText(Why.Shared);
    // No default case, so a compiler that checks enum switches can point out a new TSlopeProblem
    // without a text.
    switch (Why.Own) {
    case TSlopeProblem::None:
        break;
    case TSlopeProblem::SpacingNotPositive:
        return tr("Ei kaltevuutta: käyrien etäisyys on 0 tai negatiivinen");
    case TSlopeProblem::IntervalNotPositive:
        return tr("Käyräväli ei ole positiivinen");
    case TSlopeProblem::CountNotPositive:
        return tr("Välien määrä ei ole positiivinen");
    case TSlopeProblem::SlopeNotPositive:
        // FindSpacing tests the sign before the steepness, so -95° ends here and not under
        // SlopeTooSteep.
        return tr("Ei käyriä: kaltevuus on 0 tai negatiivinen");
    case TSlopeProblem::SlopeTooSteep:
        // Arises only from a slope given in degrees, as one given in percent always has its
        // Percent set.
        return tr("Kaltevuus on 90° tai jyrkempi");
    }
    // Reached when nothing is wrong; the empty text blanks the status lines.
    return {};
}
