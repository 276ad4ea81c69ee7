/*
 * Shows the core's state and passes the user's changes to it. Each control's handler makes one
 * core call through Act, which hands ActOnCore the call and Show, the step that writes the state
 * back to the controls. Show blocks the signals of the controls it fills, so that its own writing
 * does not count as an edit. Changes in the main window arrive through Follow. The decimal
 * separator is process-wide while the core keeps its own copy, which CatchUpSeparator brings up to
 * date.
 */
#include "tools/area/FormAlaArkki.h"

#include "appobject/Application.h"
#include "controls/EditDouble.h"
#include "controls/FormPieces.h"
#include "controls/TextLine.h"
#include "controls/ToolProblemText.h"
#include "core/ReadingFigure.h"
#include "numtext/DoubleSt.h"
#include "units/UnitComboBox.h"
#include "units/UnitTables.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

// The order matters: controls are built, selectors and paper list filled, the state shown, and
// only then are the handlers connected. The core computes its starting state in its own
// constructor, so Show needs no action before it.
TFormAlaArkki::TFormAlaArkki(const TFollowed &Followed, QWidget *Parent)
    : TToolWindow(Parent), Core(Followed, DecimalSeparator()),
      FNatureUnitText(QString::fromStdString(Followed.NatureUnitText))
{
    setWindowTitle(tr("Pinta-ala ja arkki"));
    setObjectName(QStringLiteral("FormAlaArkki"));
    BuildControls();

    const TAlaArkki::TState &State = Core.State();
    // Both selectors are bound to the one area table the core owns. The texts set here are the
    // core's starting units, cm² and ha, so selectors and state agree before any handler is
    // connected.
    for (TUnitComboBox *Combo : { CBAlaKartallaYks, CBAlaLuonnossaYks }) {
        Combo->SetWrittenForms(AreaUnitForWritten);
        const std::optional<TOneUnit> &Unit =
                Combo == CBAlaKartallaYks ? State.MapUnit : State.NatureUnit;
        Combo->setEditText(Unit ? FromStd(Unit->Name) : QString());
        Combo->SetUnits(&Core.AreaUnits());
    }
    // Added in the order of PaperSizes(), because the list's index is what SetPaper takes. The
    // first item added moves the current index from -1 to 0; with currentIndexChanged not yet
    // connected, that cannot replace the core's starting paper, index 1.
    for (const TPaperSize &Paper : PaperSizes())
        CBArkki->addItem(QString::fromLatin1(Paper.Name.data(), qsizetype(Paper.Name.size())));
    // The core judges a number beyond the range of doubles, and tells of it once.
    for (TEditDouble *Field : { EditAlaKartalla, EditAlaLuonnossa, EditReunus })
        Field->SetOverflowRaises(false);
    Show();

    const auto Text = [](const TEditDouble *Field) { return Field->text().toStdString(); };
    // The handlers copy Text, since this local is gone by the time the user types.
    EditAlaKartalla->SetOnChange(
            [=, this](QObject *) { Act([&] { Core.EditMapArea(Text(EditAlaKartalla)); }); });
    EditAlaLuonnossa->SetOnChange(
            [=, this](QObject *) { Act([&] { Core.EditNatureArea(Text(EditAlaLuonnossa)); }); });
    EditReunus->SetOnChange(
            [=, this](QObject *) { Act([&] { Core.EditMargin(Text(EditReunus)); }); });
    // SelectedUnit gives null while the selector names no unit; the core then leaves both areas as
    // they stand.
    CBAlaKartallaYks->SetOnChange([this](QObject *) {
        Act([this] { Core.SetMapUnit(CBAlaKartallaYks->SelectedUnit()); });
    });
    CBAlaLuonnossaYks->SetOnChange([this](QObject *) {
        Act([this] { Core.SetNatureUnit(CBAlaLuonnossaYks->SelectedUnit()); });
    });
    connect(CBArkki, &QComboBox::currentIndexChanged, this, [this](int Index) {
        // Without a current item the index is -1, which would turn into a huge number as
        // std::size_t.
        if (Index >= 0)
            Act([this, Index] { Core.SetPaper(std::size_t(Index)); });
    });
    connect(CheckVaaka, &QCheckBox::toggled, this,
            [this](bool Checked) { Act([this, Checked] { Core.SetLandscape(Checked); }); });
    // The start could not compute (a main window at a scale whose square is beyond doubles):
    // said once, as any result that fails.
    if (const std::optional<std::string> Error = Core.TakeError())
        ReportError(FromStd(*Error));

    // With the whole text selected, the first digit typed replaces the starting 1.
    EditAlaKartalla->setFocus();
    EditAlaKartalla->selectAll();
}

// Creates the controls, lays them out in two grids, areas above and sheet below, and chains the
// tab order last. Areas, units and papers are not filled in here but by the constructor and Show.
void TFormAlaArkki::BuildControls()
{
    // Its name is its text, so that screen readers read the scale.
    LabelMittakaava = NewTextLabel(this, "LabelMittakaava");
    LabelMittakaava->setAccessibleDescription(tr("Mittakaava"));

    const auto NewEdit = [this](const char *Name, const QString &Spoken) {
        return NewNumberField(this, Name, Spoken);
    };
    // An unseen label says which area's unit a selector holds, as in the main window.
    const auto NewCombo = [this](const char *Name, const QString &Spoken) {
        return NewUnitSelector(this, Name, Spoken);
    };
    const auto NewResult = [this](const char *Name, const QString &Spoken) {
        auto *Result = NewResultLine(this, Name, Spoken);
        // As wide as the number fields want to be, for the longest number the format writes:
        // no result is cut off however small the window is made. The margin's field is built
        // before the results.
        Result->setMinimumWidth(EditReunus->sizeHint().width());
        return Result;
    };

    EditAlaKartalla = NewEdit("EditAlaKartalla", tr("Pinta-ala kartalla"));
    CBAlaKartallaYks = NewCombo("CBAlaKartallaYks", tr("Pinta-ala kartalla, yksikkö"));
    EditAlaLuonnossa = NewEdit("EditAlaLuonnossa", tr("Pinta-ala luonnossa"));
    CBAlaLuonnossaYks = NewCombo("CBAlaLuonnossaYks", tr("Pinta-ala luonnossa, yksikkö"));
    LabelSanoin = NewTextLabel(this, "LabelSanoin");
    LabelSanoin->setAccessibleDescription(tr("Pinta-ala sanoin"));

    CBArkki = new QComboBox(this);
    CBArkki->setObjectName(QStringLiteral("CBArkki"));
    CBArkki->setAccessibleName(tr("Arkki"));
    CheckVaaka = new QCheckBox(tr("&Vaakasuunta"), this);
    CheckVaaka->setObjectName(QStringLiteral("CheckVaaka"));
    EditReunus = NewEdit("EditReunus", tr("Reunus millimetreinä"));
    EditLeveys = NewResult("EditLeveys", tr("Arkin leveys luonnossa"));
    EditKorkeus = NewResult("EditKorkeus", tr("Arkin korkeus luonnossa"));
    EditArkkiAla = NewResult("EditArkkiAla", tr("Arkin pinta-ala luonnossa"));
    LabelLeveysYks = NewTextLabel(this, "LabelLeveysYks");
    LabelKorkeusYks = NewTextLabel(this, "LabelKorkeusYks");
    LabelArkkiAlaYks = NewTextLabel(this, "LabelArkkiAlaYks");
    LabelArkkiTila = NewTextLabel(this, "LabelArkkiTila");

    auto *Areas = new QGridLayout;
    Areas->addWidget(LabelMittakaava, 0, 0, 1, 4);
    // The pair starts at row 1 and the words go to row 3, which leaves two rows for the two areas.
    AddValuePair(Areas, 1, { tr("&Kartalla:"), EditAlaKartalla, CBAlaKartallaYks },
                 { tr("&Luonnossa:"), EditAlaLuonnossa, CBAlaLuonnossaYks });
    Areas->addWidget(LabelSanoin, 3, 0, 1, 4);

    auto *Sheet = new QGridLayout;
    const int Below = AddFormRows(Sheet, 0,
                                  { { tr("&Arkki:"), CBArkki, CheckVaaka },
                                    { tr("&Reunus (mm):"), EditReunus },
                                    { tr("L&eveys:"), EditLeveys, LabelLeveysYks },
                                    { tr("K&orkeus:"), EditKorkeus, LabelKorkeusYks },
                                    { tr("&Pinta-ala:"), EditArkkiAla, LabelArkkiAlaYks } });
    Sheet->addWidget(LabelArkkiTila, Below, 0, 1, 3);
    Sheet->setColumnStretch(2, 1);

    auto *Column = new QVBoxLayout(this);
    Column->addLayout(Areas);
    // Half a line of text, so the gap grows with the font.
    Column->addSpacing(fontMetrics().height() / 2);
    Column->addLayout(Sheet);
    // Takes up the spare height, so the grids stay together at the top of a tall window.
    Column->addStretch(1);

    // The result lines are in the chain too, so the keyboard reaches them.
    ChainTabOrder({ EditAlaKartalla, CBAlaKartallaYks, EditAlaLuonnossa, CBAlaLuonnossaYks, CBArkki,
                    CheckVaaka, EditReunus, EditLeveys, EditKorkeus, EditArkkiAla });
}

void TFormAlaArkki::Follow(const TFollowed &Followed)
{
    // Kept outside the core, which compares only the scale and the unit found. If the main
    // window's text goes from one unknown word to another, the core sees no change, yet Show must
    // quote the new word.
    FNatureUnitText = QString::fromStdString(Followed.NatureUnitText);
    Act([&] {
        // Must come first. In the other order the core would write its results with the old
        // separator and then read those same texts by the new one.
        CatchUpSeparator();
        Core.Follow(Followed);
    });
}

template <typename TAction>
void TFormAlaArkki::Act(TAction Action)
{
    ActOnCore(Core, Action, [this] { Show(); });
}

// Takes an area in mm², the table's base unit, and enters it as if typed, in the unit selected:
// 1234.5678 with cm² selected gives 12.3457.
void TFormAlaArkki::TakeMapArea(double Mm2)
{
    // Without a unit the area cannot be converted, so mm² is picked. If the selector still names
    // nothing after that, the method returns and the area field keeps its text.
    if (!CBAlaKartallaYks->SelectedUnit())
        CBAlaKartallaYks->setCurrentIndex(CBAlaKartallaYks->findText(QStringLiteral("mm²")));
    if (!CBAlaKartallaYks->SelectedUnit())
        return;
    // Six digits, as a ruler or a planimeter gives an area; the field's change computes the
    // nature area.
    EditAlaKartalla->setText(
            FromStd(SignificantFigure(CBAlaKartallaYks->FromBase(Mm2), 6, DecimalSeparator())));
}

// Compares first, because SeparatorChanged reads three fields anew and may recompute an area. It
// does not refresh the controls itself: Follow and SeparatorChanged call it inside Act.
void TFormAlaArkki::CatchUpSeparator()
{
    if (Core.Separator() != DecimalSeparator())
        Core.SeparatorChanged(DecimalSeparator());
}

void TFormAlaArkki::Show()
{
    using TProblem = TSheetCover::TProblem;
    const TAlaArkki::TState &State = Core.State();
    // These last until the end of the method. Without them setCurrentIndex and setChecked below
    // would call SetPaper and SetLandscape, and so lead back here.
    const QSignalBlocker Quiet[] = {
        QSignalBlocker(EditAlaKartalla),   QSignalBlocker(EditAlaLuonnossa),
        QSignalBlocker(EditReunus),        QSignalBlocker(CBAlaKartallaYks),
        QSignalBlocker(CBAlaLuonnossaYks), QSignalBlocker(CBArkki),
        QSignalBlocker(CheckVaaka)
    };

    // Grouped as the window's language prints a scale, as the find-scale result is:
    // "1:20 000". A scale no map is at (0, negative, infinite) is said so instead.
    LabelMittakaava->setText(State.ScaleProblem == TToolProblem::None
                                     ? ScaleText(State.Scale)
                                     : ToolProblemText(State.ScaleProblem));

    EditAlaKartalla->ShowState(State.MapArea);
    EditAlaLuonnossa->ShowState(State.NatureArea);
    EditReunus->ShowState(State.Margin);
    using enum TAlaArkki::TWordsProblem;
    switch (State.WordsProblem) {
    case None:
        // Without a map unit the problem is None as well and Words is empty, so the label goes
        // blank.
        LabelSanoin->setText(FromStd(State.Words));
        break;
    case ScaleNotPositive:
        // The scale label already states this problem, so it is not repeated here.
        LabelSanoin->clear();
        break;
    case OutOfRange:
        LabelSanoin->setText(tr("Pinta-ala on lukualueen ulkopuolella"));
        break;
    }

    CBArkki->setCurrentIndex(int(State.Paper));
    CheckVaaka->setChecked(State.Landscape);
    const std::pair<QLineEdit *, const std::string *> Results[] = { { EditLeveys, &State.Width },
                                                                    { EditKorkeus, &State.Height },
                                                                    { EditArkkiAla, &State.Area } };
    for (const auto &[Result, Text] : Results) {
        // Setting a text drops the selection and moves the cursor, so an unchanged result is left
        // alone and the user can go on copying from it. A new one is shown from its first digit.
        if (Result->text() != FromStd(*Text)) {
            Result->setText(FromStd(*Text));
            Result->setCursorPosition(0);
        }
    }
    // A missing unit gives an empty name, which clears the label and the description of the unit
    // shown before.
    const QString LengthName = State.LengthUnit ? FromStd(State.LengthUnit->Name) : QString();
    const QString AreaName = State.NatureUnit ? FromStd(State.NatureUnit->Name) : QString();
    LabelLeveysYks->setText(LengthName);
    LabelKorkeusYks->setText(LengthName);
    LabelArkkiAlaYks->setText(AreaName);
    // Screen readers hear the unit with the number.
    EditLeveys->setAccessibleDescription(LengthName);
    EditKorkeus->setAccessibleDescription(LengthName);
    EditArkkiAla->setAccessibleDescription(AreaName);

    QString Why;
    switch (State.SheetProblem) {
    case TProblem::None:
        break;
    // The sheet needs both units. If the nature area has one, the main window's length unit is the
    // missing one; if both are missing, this window's own selector is quoted.
    case TProblem::NoUnit: {
        // The text that named nothing: the nature area's unit, or the main window's.
        const QString Text =
                (State.NatureUnit ? FNatureUnitText : CBAlaLuonnossaYks->currentText()).trimmed();
        Why = ToolProblemText(TToolProblem::NoUnit, Text);
        break;
    }
    case TProblem::ScaleNotPositive:
        Why = ToolProblemText(TToolProblem::ScaleNotPositive);
        break;
    case TProblem::NegativeMargin:
        Why = tr("Reunus on negatiivinen");
        break;
    case TProblem::NothingPrintable:
        Why = tr("Reunukset eivät jätä arkille tulostettavaa aluetta");
        break;
    case TProblem::OutOfRange:
        Why = tr("Koko on lukualueen ulkopuolella");
        break;
    }
    // Set whatever the outcome: with no problem Why is empty, which removes an earlier message.
    LabelArkkiTila->setText(Why);
}

// Follow may already have brought the new separator into the core. CatchUpSeparator then finds
// nothing to do, so the two calls can come in either order.
void TFormAlaArkki::SeparatorChanged()
{
    Act([this] { CatchUpSeparator(); });
}
