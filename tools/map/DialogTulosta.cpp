/*
 * Lets the person choose area, scale, paper and margins of error for printing a map to scale, and
 * saves the print as a PDF. Choices and typed texts go to FCore, which judges them; ShowState then
 * brings the fields, the summary and the save button in line with its state. The signals are
 * connected after the first filling, so the constructor calls ChooseArea itself. TallennaClick
 * asks for a path and SaveTo builds the job from that same state, reporting failure by an
 * exception.
 */
#include "tools/map/DialogTulosta.h"

#include "appobject/Application.h"
#include "controls/EditDouble.h"
#include "controls/FileDialogs.h"
#include "controls/FormPieces.h"
#include "controls/ToolProblemText.h"
#include "numtext/DoubleSt.h"
#include "numtext/PrintedScale.h"
#include "tools/map/MapModule.h"
#include "tools/map/MapPrint.h"
#include "units/UnitTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

TDialogTulosta::TDialogTulosta(const TPrintMap &Map, QWidget *Parent)
    : QDialog(Parent), FMap(Map), FCore(DecimalSeparator())
{
    setObjectName(QStringLiteral("DialogTulosta"));
    setWindowTitle(tr("Tulosta mittakaavassa"));
    // The core gets the map's numbers before ChooseArea gives it an area and the first state is
    // shown.
    FCore.SetMap(Map.MetresPerPixelX, Map.MetresPerPixelY, Map.CalibratedScale, Map.Vector,
                 Map.MercatorLatitude);

    CBAlue = new QComboBox(this);
    CBAlue->setObjectName(QStringLiteral("CBAlue"));
    // The areas offered, and the one at start: the rectangle dragged, when there is one.
    CBAlue->addItem(tr("Näkymä"));
    CBAlue->addItem(tr("Koko kartta"));
    // These two entries carry their kind as data because their position varies: with no dragged
    // rectangle the line's area stands at index 2 but is still kind 3. The two entries above have
    // no data, and their index is their kind.
    if (Map.Dragged)
        CBAlue->addItem(tr("Rajattu alue (Vaihto+veto kartalla)"), 2);
    if (Map.Line)
        CBAlue->addItem(tr("Viivan pisteiden rajaama alue"), 3);
    EditMittakaava = NewNumberField(this, "EditMittakaava", tr("Mittakaava"));
    // The calibrated scale is shown as a hint only; the field itself stays empty.
    if (Map.CalibratedScale)
        EditMittakaava->setPlaceholderText(ScaleText(*Map.CalibratedScale));
    CBPaperi = new QComboBox(this);
    CBPaperi->setObjectName(QStringLiteral("CBPaperi"));
    // The selected index goes to SetPaper unchanged, so the entries must keep the order of
    // PrintPapers().
    for (const TPaperSize *Paper : PrintPapers())
        CBPaperi->addItem(QString::fromUtf8(Paper->Name.data(), qsizetype(Paper->Name.size())));
    CheckVaaka = new QCheckBox(tr("&Vaakasuunta"), this);
    CheckVaaka->setObjectName(QStringLiteral("CheckVaaka"));
    EditLimitys = NewNumberField(this, "EditLimitys", tr("Limitys, mm"));
    EditMitattu = NewNumberField(this, "EditMitattu", tr("Tarkistusviiva mitattiin, mm"));
    // The core judges every text: a number beyond the range of doubles is a scale out of
    // range, a printed scale is read as the scale field reads it.
    for (TEditDouble *Field : { EditMittakaava, EditLimitys, EditMitattu })
        Field->SetOverflowRaises(false);
    EditMittakaava->SetTextReader([](const std::string &Text) {
        return ReadScaleText(Text, DecimalSeparator(), LengthWords());
    });
    LabelSivut = NewTextLabel(this, "LabelSivut");
    LabelSivut->setWordWrap(true);
    ButtonTallenna = new QPushButton(tr("&Tallenna PDF..."), this);
    ButtonTallenna->setObjectName(QStringLiteral("ButtonTallenna"));
    // Enter in a field saves.
    ButtonTallenna->setDefault(true);
    auto *ButtonSulje = new QPushButton(tr("Sulje"), this);
    ButtonSulje->setObjectName(QStringLiteral("ButtonSulje"));
    // Push buttons in a dialog are auto-default, and one with the focus would take Enter over.
    // With this off, Enter still means save while the close button has the focus.
    ButtonSulje->setAutoDefault(false);

    auto *Form = new QFormLayout;
    Form->addRow(NewCaption(this, tr("&Alue:"), CBAlue), CBAlue);
    Form->addRow(NewCaption(this, tr("&Mittakaava:"), EditMittakaava), EditMittakaava);
    Form->addRow(NewCaption(this, tr("&Paperi:"), CBPaperi), CBPaperi);
    Form->addRow(QString(), CheckVaaka);
    Form->addRow(NewCaption(this, tr("&Limitys (mm):"), EditLimitys), EditLimitys);
    Form->addRow(NewCaption(this, tr("Tarkistusviiva mitattii&n (mm):"), EditMitattu), EditMitattu);
    auto *Buttons = new QDialogButtonBox(this);
    Buttons->addButton(ButtonTallenna, QDialogButtonBox::AcceptRole);
    Buttons->addButton(ButtonSulje, QDialogButtonBox::RejectRole);
    auto *Column = new QVBoxLayout(this);
    Column->addLayout(Form);
    Column->addWidget(LabelSivut);
    Column->addWidget(Buttons);
    ChainTabOrder({ CBAlue, EditMittakaava, CBPaperi, CheckVaaka, EditLimitys, EditMitattu,
                    LabelSivut, ButtonTallenna, ButtonSulje });

    // The core's own starting texts fill these fields, so the window and the core agree before
    // anything is typed.
    EditLimitys->setText(QString::fromStdString(FCore.State().OverlapField.Text));
    EditMitattu->setText(QString::fromStdString(FCore.State().MeasuredField.Text));
    // The dragged area, when offered, is the third entry and so has index 2. Nothing is connected
    // yet, so this does not call ChooseArea; the next statement does.
    if (Map.Dragged)
        CBAlue->setCurrentIndex(2);
    ChooseArea(CBAlue->currentIndex());

    connect(CBAlue, &QComboBox::currentIndexChanged, this,
            [this](int Index) { Guarded([&] { ChooseArea(Index); }); });
    // textEdited is sent for the person's typing and not for setText, so a text written by the
    // program does not come back as an edit.
    connect(EditMittakaava, &QLineEdit::textEdited, this, [this](const QString &Text) {
        Guarded([&] {
            FCore.EditScale(Text.toStdString());
            ShowState();
        });
    });
    connect(EditLimitys, &QLineEdit::textEdited, this, [this](const QString &Text) {
        Guarded([&] {
            FCore.EditOverlap(Text.toStdString());
            ShowState();
        });
    });
    connect(EditMitattu, &QLineEdit::textEdited, this, [this](const QString &Text) {
        Guarded([&] {
            FCore.EditMeasured(Text.toStdString());
            ShowState();
        });
    });
    connect(CBPaperi, &QComboBox::currentIndexChanged, this, [this](int Index) {
        Guarded([&] {
            FCore.SetPaper(std::size_t(Index));
            ShowState();
        });
    });
    connect(CheckVaaka, &QCheckBox::toggled, this, [this](bool On) {
        Guarded([&] {
            FCore.SetLandscape(On);
            ShowState();
        });
    });
    // Connected to the click and not to the button box's accepted signal: the dialog closes when
    // TallennaClick calls accept() after saving, so a cancelled or failed save leaves it open.
    connect(ButtonTallenna, &QPushButton::clicked, this,
            [this] { Guarded([this] { TallennaClick(); }); });
    connect(ButtonSulje, &QPushButton::clicked, this, &QDialog::reject);
    EditMittakaava->setFocus();
}

// Turns the entry's index into a kind (0 view, 1 whole map, 2 dragged, 3 line) and gives the core
// that rectangle. A kind whose rectangle is absent falls back to the view.
void TDialogTulosta::ChooseArea(int Index)
{
    const TMapRect &W = FMap.Whole;
    const int Kind = Index < 2 ? Index : CBAlue->itemData(Index).toInt();
    const TMapRect Chosen = Kind == 1   ? W
            : Kind == 2 && FMap.Dragged ? *FMap.Dragged
            : Kind == 3 && FMap.Line    ? *FMap.Line
                                        : FMap.View;
    FCore.SetArea(NormalisedArea(Chosen.X0, Chosen.Y0, Chosen.X1, Chosen.Y1, W.X1, W.Y1));
    ShowState();
}

// Must follow each change made to FCore, or the window would show the state before it.
void TDialogTulosta::ShowState()
{
    const TMapPrintSettings::TState &S = FCore.State();
    EditMittakaava->ShowState(S.ScaleField);
    EditLimitys->ShowState(S.OverlapField);
    EditMitattu->ShowState(S.MeasuredField);
    QString Text = PrintSummaryText(S.Layout);
    // Without a printable state there is no scale to name, and the summary stands alone.
    if (S.Printable())
        Text = tr("Mittakaavassa %1: %2").arg(ScaleText(S.Scale), Text);
    LabelSivut->setText(Text);
    LabelSivut->setAccessibleName(Text);
    ButtonTallenna->setEnabled(S.Printable());
}

// Repeats the check TallennaClick makes, so a direct call keeps the same rule. A problem is thrown
// as a runtime_error whose text is meant for the person; exceptions other than EFileWrite from the
// writing pass through unchanged.
void TDialogTulosta::SaveTo(const QString &Path)
{
    const TMapPrintSettings::TState &S = FCore.State();
    if (!S.Printable())
        throw std::runtime_error(PrintProblemText(S.Layout).toStdString());
    // The settings can be printable without a source, because FCore is given the map's numbers and
    // not its Source.
    if (!FMap.Source)
        throw std::runtime_error(tr("Ei karttaa tulostettavaksi").toStdString());
    TPrintJob Job;
    Job.Layout = S.Layout;
    Job.Scale = S.Scale;
    Job.MercatorLatitude = S.MercatorLatitude;
    Job.MeasuredMm = S.MeasuredField.Value();
    Job.Title = FMap.FileName;
    try {
        SaveMapPrint(Path, Job, RegionReaderOf(*FMap.Source), VectorPainterOf(*FMap.Source));
    } catch (const EFileWrite &Error) {
        throw std::runtime_error(FileWriteText(Error).toStdString());
    }
}

void TDialogTulosta::TallennaClick()
{
    const TMapPrintSettings::TState &S = FCore.State();
    if (!S.Printable()) {
        ReportError(PrintProblemText(S.Layout));
        return;
    }
    // completeBaseName drops the last extension only: "a.b.tif" at 25000 proposes
    // "a.b-1-25000.pdf". arg() applies to the suffix alone, so a "%1" in the map's name is left as
    // it is.
    const QString Proposed = QFileInfo(FMap.FileName).completeBaseName()
            + QStringLiteral("-1-%1.pdf").arg(QString::fromStdString(DoubleToStr(S.Scale)));
    const QString Path = AskSaveFile(this, tr("Tulosta mittakaavassa"), Proposed,
                                     tr("PDF-tiedostot (*.pdf)"), QStringLiteral("pdf"));
    // An empty path means that no file was chosen; the dialog stays open with its settings.
    if (Path.isEmpty())
        return;
    // Throws when saving fails, so accept() is not reached and the settings can be tried again.
    SaveTo(Path);
    accept();
}
