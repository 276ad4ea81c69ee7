/*
 * Puts a measuring window on top of FKartta, the object that holds the calibration, the measured
 * line and the areas. The view's clicks, the edited fields and the selectors go to FKartta through
 * Act, which then redraws the window from FKartta.State(); the controls keep no second copy of the
 * figures. OpenFile checks and opens a map, hands it to FView and stores it in FSource, which has
 * to outlive the view's use of it. ShowCalibration sets FCalibrating from the state, and that flag
 * decides whether a click adds a calibration point or a point of the line. The printing, copying
 * and sending methods read the same state and hand it on.
 */
#include "tools/map/FormKartta.h"

#include "appobject/Application.h"
#include "controls/EditDouble.h"
#include "controls/FileDialogs.h"
#include "controls/FormPieces.h"
#include "controls/TextLine.h"
#include "controls/ToolProblemText.h"
#include "core/ReadingFigure.h"
#include "numtext/DoubleSt.h"
#include "tools/map/DialogTulosta.h"
#include "tools/map/MapModule.h"
#include "tools/map/MapModuleLoader.h"
#include "tools/map/MapView.h"
#include "tools/map/PrintArea.h"
#include "tools/map/ScreenCalibration.h"
#include "units/UnitComboBox.h"
#include "units/UnitTables.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The screen's pixels per millimetre once calibrated (ScreenCalibration.h), for the program's
// run: the screen's own report is often wrong, so nothing is assumed before.
std::optional<double> ScreenPixelsPerMm;

// Lengths to four digits (a click is good to a pixel, a ruler to less), areas to three.
QString Figure(double X, int Digits)
{
    // The separator is asked for at each call, so the next redraw after a change of separator
    // writes the figures with the new one.
    return FromStd(SignificantFigure(X, Digits, DecimalSeparator()));
}

// Joins a figure and its unit's name with a space. Without a unit the result is empty, so a bare
// number is not shown as if it were a length.
QString WithUnit(double X, const std::optional<TOneUnit> &Unit, int Digits = 4)
{
    return Unit ? Figure(X, Digits) + u' ' + FromStd(Unit->Name) : QString();
}

// A figure of a file or a calibration as a person writes it: "300 dpi", "2 m/px", "2,54 m/px",
// to four digits without trailing zeros.
QString Plain(double X)
{
    QString Text = Figure(X, 4);
    const QChar Separator = QChar::fromLatin1(DecimalSeparator());
    // Zeros are taken off only after a decimal separator: the zeros of a plain "300" belong to the
    // number. A text with an exponent is left alone, since its last zero may be the exponent's, as
    // in "1e10".
    if (Text.contains(Separator) && !Text.contains(u'e')) {
        // "2,540" becomes "2,54". "2,000" loses its three zeros, the loop stops at the separator,
        // and the next test removes that too, leaving "2".
        while (Text.endsWith(u'0'))
            Text.chop(1);
        if (Text.endsWith(Separator))
            Text.chop(1);
    }
    return Text;
}

// A scale found by measuring, to four digits as a calibration tells it (a pixel in 500 is
// 0.2 %): 24 999.95 is 1:25 000, 25 448.3 is 1:25 450.
double Measured(double Scale)
{
    // Written as !(Scale > 0) so that NaN is caught as well. Zero, negative and infinite values
    // come back unchanged, because the logarithm below needs a positive finite number.
    if (!(Scale > 0) || !std::isfinite(Scale))
        return Scale;
    // Step is the value of the fourth digit. For 25 448.3 the logarithm is about 4.41, its floor
    // 4, so Step is 10 to the power 1 = 10, and 2544.83 rounds to 2545, giving 25 450.
    const double Step = std::pow(10.0, std::floor(std::log10(Scale)) - 3);
    // Below 1000 the fourth digit would be a decimal, and the scale is rounded to a whole number
    // instead: 512.4 has a Step of 0.1 and becomes 512.
    return Step >= 1 ? std::round(Scale / Step) * Step : std::round(Scale);
}

// A raster's size in whole pixels, a PDF page's in points to a tenth.
QString Whole(double X, bool Points)
{
    return Points ? FromStd(FixedFigure(X, 1, DecimalSeparator()))
                  : QString::number(static_cast<qlonglong>(std::llround(X)));
}

QString Dpi(double X)
{
    return Plain(X) + QStringLiteral(" dpi");
}

} // namespace

// BuildControls has to run before the connections, since it creates FView and the fields they
// name. ShowState comes after them and fills the controls from FKartta's first state.
TFormKartta::TFormKartta(const TFollowed &Followed, QWidget *Parent)
    : TToolWindow(Parent), FKartta(FKept, Followed, DecimalSeparator())
{
    setWindowTitle(tr("Kartta"));
    setObjectName(QStringLiteral("FormKartta"));
    BuildControls();

    // FCalibrating is read when the click arrives, not when the connection is made, so the same
    // signal serves both uses of the map as the state changes.
    connect(FView, &TMapView::PointAdded, this, [this](QPointF At) {
        const TMapPoint Point{ At.x(), At.y() };
        if (FCalibrating)
            Act([&] { FKartta.AddCalibrationPoint(Point); });
        else
            Act([&] { FKartta.AddPoint(Point); });
    });
    connect(FView, &TMapView::LastPointRemoved, this,
            [this] { Act([this] { FKartta.RemoveLastPoint(); }); });
    connect(FView, &TMapView::LineEnded, this, [this] { Act([this] { FKartta.EndLine(); }); });
    // While calibration points are being asked for, clearing cancels those points and ClearLine is
    // not called; otherwise it clears the measured line.
    connect(FView, &TMapView::LineCleared, this, [this] {
        if (FCalibrating)
            Act([this] { FKartta.CancelPoints(); });
        else
            Act([this] { FKartta.ClearLine(); });
    });
    connect(FView, &TMapView::ViewChanged, this, &TFormKartta::ShowZoom);

    // Hands over the field's text as it stands. FKartta interprets it, and ShowCalibration writes
    // the resulting field state back.
    const auto Text = [](const TEditDouble *Field) { return Field->text().toStdString(); };
    for (TEditDouble *Field : { EditTarkkuus, EditPainettu, EditPituus, EditPituusY })
        Field->SetOverflowRaises(false);
    EditTarkkuus->SetOnChange(
            [=, this](QObject *) { Act([&] { FKartta.EditResolution(Text(EditTarkkuus)); }); });
    EditPainettu->SetOnChange(
            [=, this](QObject *) { Act([&] { FKartta.EditPrintedScale(Text(EditPainettu)); }); });
    EditPituus->SetOnChange(
            [=, this](QObject *) { Act([&] { FKartta.EditLength(Text(EditPituus)); }); });
    EditPituusY->SetOnChange(
            [=, this](QObject *) { Act([&] { FKartta.EditLengthY(Text(EditPituusY)); }); });
    // The signal activated comes from the user's choice and not from setCurrentIndex, so showing
    // the state does not call SetChoice again. The index is cast straight to TCalibrationChoice,
    // which ties the enumeration's order to the order of the items.
    connect(CBKalibrointi, &QComboBox::activated, this, [this](int Index) {
        Act([this, Index] { FKartta.SetChoice(static_cast<TCalibrationChoice>(Index)); });
    });
    for (TUnitComboBox *Combo : { CBAlaKartallaYks, CBAlaLuonnossaYks }) {
        Combo->SetWrittenForms(AreaUnitForWritten);
        Combo->SetUnits(&FKartta.AreaUnits());
    }
    CBAlaKartallaYks->SetOnChange([this](QObject *) {
        Act([this] { FKartta.SetMapAreaUnit(CBAlaKartallaYks->SelectedUnit()); });
    });
    CBAlaLuonnossaYks->SetOnChange([this](QObject *) {
        Act([this] { FKartta.SetNatureAreaUnit(CBAlaLuonnossaYks->SelectedUnit()); });
    });
    ShowState();
    FView->setFocus();
}

// The class's own members are destroyed before the QWidget base deletes its child widgets. Without
// this call FView would still exist, holding a pointer to the file, after FSource had released it.
TFormKartta::~TFormKartta()
{
    // The view draws from the file: it lets go of it first.
    FView->SetFile(nullptr);
}

bool TFormKartta::ModuleFound()
{
    return MapModuleFound();
}

QString TFormKartta::InstallText()
{
    return tr("Karttatiedostojen lukija puuttuu: asenna paketti mittakaava-kartta");
}

// Creates the controls, lays them out and connects the buttons. The order matters in places: a
// caption needs the field it leads to, FPrintArea needs FView, and SetTabOrder needs every widget
// it lists.
void TFormKartta::BuildControls()
{
    // Makes a named button and, when a key is given, a window action that clicks it. Key is
    // optional: an empty sequence makes no action and no tooltip.
    const auto NewButton = [this](const char *Name, const QString &Text,
                                  const QKeySequence &Key = {}) {
        auto *Button = new QPushButton(Text, this);
        Button->setObjectName(QLatin1String(Name));
        // An auto-default button can be pressed by Enter from another control in a dialog; turning
        // this off keeps Enter in a field from starting a button's action.
        Button->setAutoDefault(false);
        if (!Key.isEmpty()) {
            // The key works wherever the keyboard is in the window, and the button says it.
            auto *Action = new QAction(this);
            Action->setShortcut(Key);
            // The action goes through the button's click(), which does nothing while the button is
            // disabled, so the shortcut obeys the same enabled state as the mouse.
            connect(Action, &QAction::triggered, Button, &QPushButton::click);
            addAction(Action);
            Button->setToolTip(Key.toString(QKeySequence::NativeText));
            Button->setAccessibleDescription(Key.toString(QKeySequence::NativeText));
        }
        return Button;
    };
    ButtonAvaa = NewButton("ButtonAvaa", tr("&Avaa..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    ButtonSuurenna = NewButton("ButtonSuurenna", tr("Suurenna"), QKeySequence::ZoomIn);
    ButtonPienenna = NewButton("ButtonPienenna", tr("Pienennä"), QKeySequence::ZoomOut);
    ButtonKokoKartta =
            NewButton("ButtonKokoKartta", tr("&Koko kartta"), QKeySequence(Qt::CTRL | Qt::Key_F));
    ButtonTodellinen = NewButton("ButtonTodellinen", tr("&Todellinen koko"),
                                 QKeySequence(Qt::CTRL | Qt::Key_U));
    ButtonNaytto = NewButton("ButtonNaytto", tr("Kali&broi näyttö..."));
    // Every letter of its name is another control's access letter: the key alone.
    ButtonTulosta = NewButton("ButtonTulosta", tr("Tulosta mittakaavassa..."),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    // Ctrl+= too: plus is shifted on most keyboards, and Ctrl with the key itself is typed.
    auto *ZoomInToo = new QAction(this);
    ZoomInToo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    connect(ZoomInToo, &QAction::triggered, ButtonSuurenna, &QPushButton::click);
    addAction(ZoomInToo);
    LabelZoom = NewTextLabel(this, "LabelZoom");

    FView = new TMapView(this);
    FView->setObjectName(QStringLiteral("MapView"));
    FPrintArea = new TPrintArea(FView);
    FView->setAccessibleName(tr("Kartta"));
    FView->setAccessibleDescription(
            tr("Nuolinäppäimet siirtävät hiusristikkoa, välilyönti lisää pisteen"));
    LabelTiedosto = NewTextLabel(this, "LabelTiedosto");
    LabelTila = NewTextLabel(this, "LabelTila");
    LabelTila->setWordWrap(true);

    // Handlers that do not edit FKartta themselves run under Guarded alone. Those that do, such as
    // ButtonAlue's, go through Act, which also redraws and reports FKartta's error.
    connect(ButtonAvaa, &QPushButton::clicked, this, [this] { Guarded([this] { AvaaClick(); }); });
    // The two zoom factors are reciprocal, 1.25 × 0.8 = 1, so a step in and a step out cancel.
    // Changing one calls for changing the other.
    connect(ButtonSuurenna, &QPushButton::clicked, this, [this] { FView->ZoomBy(1.25); });
    connect(ButtonPienenna, &QPushButton::clicked, this, [this] { FView->ZoomBy(0.8); });
    connect(ButtonKokoKartta, &QPushButton::clicked, this, [this] { FView->Fit(); });
    connect(ButtonTodellinen, &QPushButton::clicked, this,
            [this] { Guarded([this] { TrueSize(); }); });
    connect(ButtonNaytto, &QPushButton::clicked, this,
            [this] { Guarded([this] { CalibrateScreen(); }); });
    connect(ButtonTulosta, &QPushButton::clicked, this, [this] { Guarded([this] { Tulosta(); }); });

    // ---- Calibration ----
    CBKalibrointi = new QComboBox(this);
    CBKalibrointi->setObjectName(QStringLiteral("CBKalibrointi"));
    // The position of an item is its TCalibrationChoice value: the constructor casts the index to
    // the enumeration and ShowCalibration casts it back. New items have to keep the two orders
    // equal.
    CBKalibrointi->addItems(
            { tr("Tarkkuus ja mittakaava"), tr("Georeferointi"), tr("Kaksi pistettä") });
    CBKalibrointi->setAccessibleName(tr("Kalibrointi"));
    EditTarkkuus = NewNumberField(this, "EditTarkkuus", tr("Tarkkuus, dpi"));
    EditPainettu = NewNumberField(this, "EditPainettu", tr("Painettu mittakaava"));
    EditPituus = NewNumberField(this, "EditPituus", tr("Pisteiden välimatka luonnossa"));
    EditPituusY = NewNumberField(this, "EditPituusY", tr("Toisen pisteparin välimatka"));
    CheckAkselit = new QCheckBox(tr("Kumpikin akseli &erikseen"), this);
    CheckAkselit->setObjectName(QStringLiteral("CheckAkselit"));
    ButtonPisteet = NewButton("ButtonPisteet", tr("&Napsauta pisteet"));
    // The state of CheckAkselit is passed when the points are started. The focus then moves to the
    // map, where the arrow keys and the space bar can place the points.
    connect(ButtonPisteet, &QPushButton::clicked, this, [this] {
        Act([this] { FKartta.StartPoints(CheckAkselit->isChecked()); });
        FView->setFocus();
    });
    LabelLahde = NewTextLabel(this, "LabelLahde");
    LabelLahde->setWordWrap(true);
    LabelMittaa = NewTextLabel(this, "LabelMittaa");
    LabelPoikkeama = NewTextLabel(this, "LabelPoikkeama");
    LabelPoikkeama->setWordWrap(true);

    auto *Calibration = new QGroupBox(tr("Kalibrointi"), this);
    auto *CalGrid = new QGridLayout(Calibration);
    CalGrid->addWidget(LabelLahde, 0, 0, 1, 2);
    CalGrid->addWidget(LabelMittaa, 1, 0, 1, 2);
    CalGrid->addWidget(LabelPoikkeama, 2, 0, 1, 2);
    CalGrid->addWidget(NewCaption(this, tr("L&ähde:"), CBKalibrointi), 3, 0);
    CalGrid->addWidget(CBKalibrointi, 3, 1);
    CalGrid->addWidget(NewCaption(this, tr("Tarkkuus (&dpi):"), EditTarkkuus), 4, 0);
    CalGrid->addWidget(EditTarkkuus, 4, 1);
    CalGrid->addWidget(NewCaption(this, tr("&Painettu mittakaava:"), EditPainettu), 5, 0);
    CalGrid->addWidget(EditPainettu, 5, 1);
    CalGrid->addWidget(NewCaption(this, tr("&Välimatka:"), EditPituus), 6, 0);
    CalGrid->addWidget(EditPituus, 6, 1);
    CalGrid->addWidget(CheckAkselit, 7, 0, 1, 2);
    CalGrid->addWidget(NewCaption(this, tr("Y-väli&matka:"), EditPituusY), 8, 0);
    CalGrid->addWidget(EditPituusY, 8, 1);
    CalGrid->addWidget(ButtonPisteet, 9, 0, 1, 2);

    // ---- Measuring ----
    const auto NewResult = [this](const char *Name, const QString &Spoken) {
        return NewResultLine(this, Name, Spoken);
    };
    EditYhteensaKartalla = NewResult("EditYhteensaKartalla", tr("Yhteensä kartalla"));
    EditYhteensaLuonnossa = NewResult("EditYhteensaLuonnossa", tr("Yhteensä luonnossa"));
    EditAlaKartalla = NewResult("EditAlaKartalla", tr("Pinta-ala kartalla"));
    EditAlaLuonnossa = NewResult("EditAlaLuonnossa", tr("Pinta-ala luonnossa"));
    CBAlaKartallaYks = NewUnitSelector(this, "CBAlaKartallaYks", tr("Pinta-ala kartalla, yksikkö"));
    CBAlaLuonnossaYks =
            NewUnitSelector(this, "CBAlaLuonnossaYks", tr("Pinta-ala luonnossa, yksikkö"));
    ButtonAlue = NewButton("ButtonAlue", tr("Al&ue"));
    ButtonKopioi = NewButton("ButtonKopioi", tr("K&opioi"));
    ButtonReitille = NewButton("ButtonReitille", tr("&Reitille"));
    ButtonPintaAlaan = NewButton("ButtonPintaAlaan", tr("P&inta-alaan"));
    LabelMittausTila = NewTextLabel(this, "LabelMittausTila");
    LabelMittausTila->setWordWrap(true);
    connect(ButtonAlue, &QPushButton::clicked, this,
            [this] { Act([this] { FKartta.CloseArea(); }); });
    connect(ButtonKopioi, &QPushButton::clicked, this, [this] { Guarded([this] { Kopioi(); }); });
    connect(ButtonReitille, &QPushButton::clicked, this,
            [this] { Guarded([this] { Reitille(); }); });
    connect(ButtonPintaAlaan, &QPushButton::clicked, this,
            [this] { Guarded([this] { PintaAlaan(); }); });

    // Made without a parent because setWidget below gives it to the scroll area, which then owns
    // it.
    auto *Segments = new QWidget;
    LayoutOsuudet = new QVBoxLayout(Segments);
    LayoutOsuudet->setContentsMargins(0, 0, 0, 0);
    // The stretch stays the last item of the layout and pushes the lines to the top. ShowSegments
    // relies on it when it inserts at count() - 1.
    LayoutOsuudet->addStretch(1);
    ScrollOsuudet = new QScrollArea(this);
    ScrollOsuudet->setObjectName(QStringLiteral("ScrollOsuudet"));
    ScrollOsuudet->setWidget(Segments);
    ScrollOsuudet->setWidgetResizable(true);
    // The scroll area itself is no stop for Tab; the result lines inside it are, through
    // SetTabOrder.
    ScrollOsuudet->setFocusPolicy(Qt::NoFocus);
    ScrollOsuudet->setMinimumHeight(90);

    auto *Measure = new QGroupBox(tr("Mittaus"), this);
    auto *MeasureGrid = new QGridLayout(Measure);
    MeasureGrid->addWidget(new QLabel(tr("Osuudet:"), this), 0, 0, 1, 3);
    MeasureGrid->addWidget(ScrollOsuudet, 1, 0, 1, 3);
    MeasureGrid->addWidget(NewCaption(this, tr("&Yhteensä kartalla:"), EditYhteensaKartalla), 2, 0);
    MeasureGrid->addWidget(EditYhteensaKartalla, 2, 1, 1, 2);
    MeasureGrid->addWidget(NewCaption(this, tr("Y&hteensä luonnossa:"), EditYhteensaLuonnossa), 3,
                           0);
    MeasureGrid->addWidget(EditYhteensaLuonnossa, 3, 1, 1, 2);
    MeasureGrid->addWidget(NewCaption(this, tr("A&la kartalla:"), EditAlaKartalla), 4, 0);
    MeasureGrid->addWidget(EditAlaKartalla, 4, 1);
    MeasureGrid->addWidget(CBAlaKartallaYks, 4, 2);
    MeasureGrid->addWidget(NewCaption(this, tr("Ala luonno&ssa:"), EditAlaLuonnossa), 5, 0);
    MeasureGrid->addWidget(EditAlaLuonnossa, 5, 1);
    MeasureGrid->addWidget(CBAlaLuonnossaYks, 5, 2);
    MeasureGrid->addWidget(LabelMittausTila, 6, 0, 1, 3);
    auto *Buttons = new QGridLayout;
    Buttons->addWidget(ButtonAlue, 0, 0);
    Buttons->addWidget(ButtonKopioi, 0, 1);
    Buttons->addWidget(ButtonReitille, 1, 0);
    Buttons->addWidget(ButtonPintaAlaan, 1, 1);
    MeasureGrid->addLayout(Buttons, 7, 0, 1, 3);

    auto *Bar = new QHBoxLayout;
    for (QWidget *Button :
         { static_cast<QWidget *>(ButtonAvaa), static_cast<QWidget *>(ButtonSuurenna),
           static_cast<QWidget *>(ButtonPienenna), static_cast<QWidget *>(ButtonKokoKartta),
           static_cast<QWidget *>(ButtonTodellinen), static_cast<QWidget *>(ButtonNaytto),
           static_cast<QWidget *>(ButtonTulosta) })
        Bar->addWidget(Button);
    Bar->addWidget(LabelZoom, 1);

    auto *Side = new QVBoxLayout;
    Side->addWidget(Calibration);
    Side->addWidget(Measure, 1);

    auto *MapColumn = new QVBoxLayout;
    MapColumn->addLayout(Bar);
    MapColumn->addWidget(FView, 1);
    MapColumn->addWidget(LabelTiedosto);
    MapColumn->addWidget(LabelTila);

    // Given this as its parent, the row becomes the window's own layout, and the columns added to
    // it come under it. The map column has the stretch, so extra width goes to the map.
    auto *Row = new QHBoxLayout(this);
    Row->addLayout(MapColumn, 1);
    Row->addLayout(Side);
    resize(1100, 720);
    SetTabOrder();
}

// Builds the whole chain of the Tab key from the start, with the current segment lines between the
// calibration and the totals. It is called once when the controls are made, with no segments yet,
// and again from ShowSegments when their number changes.
void TFormKartta::SetTabOrder()
{
    QList<QWidget *> Order = { ButtonAvaa,       ButtonSuurenna, ButtonPienenna, ButtonKokoKartta,
                               ButtonTodellinen, ButtonNaytto,   ButtonTulosta,  FView,
                               CBKalibrointi,    EditTarkkuus,   EditPainettu,   EditPituus,
                               CheckAkselit,     EditPituusY,    ButtonPisteet };
    for (TTextLine *Segment : FSegments)
        Order << Segment;
    Order << EditYhteensaKartalla << EditYhteensaLuonnossa << EditAlaKartalla << CBAlaKartallaYks
          << EditAlaLuonnossa << CBAlaLuonnossaYks << ButtonAlue << ButtonKopioi << ButtonReitille
          << ButtonPintaAlaan;
    // setTabOrder links one pair at a time, so the list is walked in neighbouring pairs: first to
    // second, second to third and so on. Going out of order would break links already made.
    for (qsizetype At = 1; At < Order.size(); ++At)
        setTabOrder(Order.at(At - 1), Order.at(At));
}

void TFormKartta::Follow(const TFollowed &Followed)
{
    Act([&] { FKartta.Follow(Followed); });
}

// The common path for a change to FKartta: bring the separator up to date, do the action, redraw,
// and then report an error FKartta has kept. If the action throws, the redraw and TakeError are
// skipped and the exception goes to Guarded.
template <typename TAction>
void TFormKartta::Act(TAction Action)
{
    Guarded([&] {
        // Done before the action, so that a text the action passes on is read with the separator
        // now in use.
        if (FKartta.Separator() != DecimalSeparator())
            FKartta.SeparatorChanged(DecimalSeparator());
        Action();
        ShowState();
        // Taken after ShowState, so the window already shows the resulting state when the error is
        // reported.
        if (const std::optional<std::string> Error = FKartta.TakeError())
            ReportError(FromStd(*Error));
    });
}

void TFormKartta::AvaaClick()
{
    const QString Path =
            AskOpenFile(this, tr("Avaa kartta"),
                        tr("Kartat (*.png *.jpg *.jpeg *.tif *.tiff *.pdf);;Kaikki tiedostot (*)"));
    if (!Path.isEmpty())
        OpenFile(Path);
}

// Turns a reader's refusal into a sentence for the user. Problem is a TMapOpenProblem passed as an
// int; None gives an empty text, and Pages is used only for a page out of range.
QString TFormKartta::OpenProblemText(int Problem, int Pages, const QString &Name) const
{
    switch (static_cast<TMapOpenProblem>(Problem)) {
    case TMapOpenProblem::None:
        break;
    case TMapOpenProblem::Unreadable:
        return tr("Tiedostoa %1 ei voi lukea: sitä ei ole tai siihen ei ole lukuoikeutta")
                .arg(Name);
    case TMapOpenProblem::Locked:
        return tr("PDF-tiedosto %1 on suojattu salasanalla: sitä ei voi avata").arg(Name);
    case TMapOpenProblem::UnknownFormat:
        return tr("Tiedoston %1 muotoa ei lueta: kartta voi olla PNG, JPEG, TIFF tai PDF")
                .arg(Name);
    case TMapOpenProblem::PageOutOfRange:
        return tr("Tiedostossa %1 ei ole sitä sivua: sivuja on %2").arg(Name).arg(Pages);
    case TMapOpenProblem::TooLarge:
        return tr("Kartta %1 on liian suuri näytettäväksi: siinä on yli %2 miljoonaa "
                  "pikseliä eikä pienennettyjä kuvia")
                .arg(Name)
                .arg(static_cast<qulonglong>(MaxImagePixels / 1000000));
    case TMapOpenProblem::Damaged:
        return tr("Tiedosto %1 on vioittunut tai vajaa: sitä ei voi lukea").arg(Name);
    }
    return {};
}

// Opens a map and returns whether it became the current one. Page 0 asks for the page when the
// document has several; a positive Page is opened without asking. A refusal or a cancelled choice
// returns false before FView, FSource and FKartta are touched, so the previous map stays in use.
bool TFormKartta::OpenFile(const QString &Path, int Page)
{
    const QString Name = QFileInfo(Path).fileName();
    // Leaves the reason in the status label as well as reporting it, so it can still be read after
    // the report is closed. It returns false so that a failing step can end with one return.
    const auto Refuse = [this](const QString &Why) {
        LabelTila->setText(Why);
        ReportError(Why);
        return false;
    };
    // The module that reads maps is loaded here, at the time of opening, and without its reader
    // the user gets the text that tells what to install.
    const TMapModuleLoad &Module = LoadMapModule();
    if (!Module.Reader)
        return Refuse(InstallText());
    // Only a regular file is read: opening a named pipe for reading would wait for a writer
    // forever, and a folder or a device is no map.
    const QFileInfo Found(Path);
    if (!Found.isFile() || !Found.isReadable())
        return Refuse(OpenProblemText(int(TMapOpenProblem::Unreadable), 0, Name));
    // The header first, read by us: a map of ten billion pixels is refused before any reader
    // takes it on, and the resolution is what the file states, never a reader's default.
    const TImageInfo Header = ReadImageInfoAt(QFile::encodeName(Path).toStdString());
    // Truncated and corrupt headers share one message. A map that is too large gets its own text
    // here, because the header gives its width and height; the reader's refusal for size can state
    // just the limit.
    switch (Header.Problem) {
    case TImageProblem::None:
        break;
    case TImageProblem::NotOpened:
        return Refuse(OpenProblemText(int(TMapOpenProblem::Unreadable), 0, Name));
    case TImageProblem::NotRecognised:
        return Refuse(OpenProblemText(int(TMapOpenProblem::UnknownFormat), 0, Name));
    case TImageProblem::Truncated:
    case TImageProblem::Corrupt:
        return Refuse(OpenProblemText(int(TMapOpenProblem::Damaged), 0, Name));
    case TImageProblem::TooLarge:
        return Refuse(tr("Kartta %1 on liian suuri: %2 × %3 pikseliä, enintään %4 miljoonaa")
                              .arg(Name)
                              .arg(static_cast<qulonglong>(Header.Width))
                              .arg(static_cast<qulonglong>(Header.Height))
                              .arg(static_cast<qulonglong>(MaxImagePixels / 1000000)));
    }
    // The first page is opened even when the user will be asked, because the number of pages is
    // known only from the opened document.
    TMapOpened Opened = Module.Reader->Open(Path, Page > 0 ? Page : 1);
    if (Opened.Problem == TMapOpenProblem::None && Page == 0 && Opened.Pages > 1) {
        // A document of several pages: which one is the map.
        bool Chosen = false;
        QInputDialog Chooser(this);
        Chooser.setWindowTitle(tr("Sivu"));
        Chooser.setLabelText(
                tr("Tiedostossa %1 on %2 sivua. Avattava &sivu:").arg(Name).arg(Opened.Pages));
        Chooser.setInputMode(QInputDialog::IntInput);
        Chooser.setIntRange(1, Opened.Pages);
        Chooser.setIntValue(1);
        // The program's own words: Qt's Swedish file has none for the button.
        Chooser.setCancelButtonText(tr("Peru"));
        AttachBox(Chooser);
        Chosen = Chooser.exec() == QDialog::Accepted;
        // Called before the answer is looked at, so the keyboard returns to the map after a cancel
        // too.
        GiveKeyboardBack(this, FView);
        if (!Chosen)
            return false;
        // Page 1 is already open from above and is kept; another choice opens the file again and
        // replaces it. That second opening can fail as well, so the check below comes after both.
        if (Chooser.intValue() != 1)
            Opened = Module.Reader->Open(Path, Chooser.intValue());
    }
    if (Opened.Problem != TMapOpenProblem::None || !Opened.File)
        return Refuse(OpenProblemText(int(Opened.Problem), Opened.Pages, Name));

    // Info refers to data of the opened file object. Moving the pointer to FSource later does not
    // move that object, so the reference still holds when the description is built.
    const TMapInfo &Info = Opened.File->Info();
    const TMapFile File = MapFileOf(Path, Info);

    // The new file replaces the old only now that it opened.
    FView->SetFile(Opened.File.get());
    FPrintArea->Clear();
    // This assignment lets go of the previous file. FView was given the new one first, so it does
    // not hold a pointer to a file already released.
    FSource = std::move(Opened.File);
    FPath = Path;
    // Ends a calibration begun on the previous map. ShowCalibration sets the flag again from the
    // state during the Act below.
    FCalibrating = false;
    QString Described = Name;
    if (Info.Vector)
        Described += tr(", sivu %1/%2").arg(Info.Page).arg(Info.Pages);
    Described +=
            tr(", %1 × %2 %3")
                    .arg(Whole(Info.Size.width(), Info.Vector),
                         Whole(Info.Size.height(), Info.Vector), Info.Vector ? tr("pt") : tr("px"));
    LabelTiedosto->setText(Described);
    LabelTila->clear();
    setWindowTitle(tr("Kartta – %1").arg(Name));
    // FSource and FView must already be set here: Act redraws at once, and ShowZoom shows nothing
    // without FSource.
    Act([&] { FKartta.Open(File); });
    FView->setFocus();
    return true;
}

// Gives the reason a calibration failed, or an empty text for None. SourceText shows it in place
// of a source when there is none.
QString TFormKartta::CalibrationProblemText(TCalibrationProblem Problem) const
{
    switch (Problem) {
    case TCalibrationProblem::None:
        break;
    case TCalibrationProblem::NoResolution:
        return tr("Tiedosto ei kerro tarkkuuttaan: anna tarkkuus tai kalibroi georeferoinnilla "
                  "tai kahdella pisteellä");
    case TCalibrationProblem::ResolutionNotPositive:
        return tr("Tarkkuus ei ole positiivinen");
    case TCalibrationProblem::NoArea:
        return tr("Georeferoinnin pikseleillä ei ole pinta-alaa");
    case TCalibrationProblem::LatitudeOutOfRange:
        return tr("Kartan keskikohta on yli 85° napaa kohti: sitä ei voi mitata");
    case TCalibrationProblem::PointsSame:
        return tr("Pisteet ovat samat");
    case TCalibrationProblem::LengthNotPositive:
        return tr("Välimatka ei ole positiivinen");
    case TCalibrationProblem::PairsParallel:
        return tr("Pisteparit ovat lähes samansuuntaiset: akseleita ei voi erottaa");
    case TCalibrationProblem::NoSolution:
        return tr("Pisteparien välimatkat eivät sovi mihinkään akselien venymään");
    case TCalibrationProblem::NoGeoreference:
        return tr("Tiedostossa ei ole georeferointia: ei GeoTIFF-tietoja eikä "
                  "koordinaattitiedostoa sen vieressä");
    }
    return {};
}

// Says in one line where the calibration comes from, with the figures that belong to that source:
// a scale for a resolution or a page, metres per pixel for a georeference or clicked points.
QString TFormKartta::SourceText(const TKartta::TState &State) const
{
    const TCalibration &Cal = State.Calibration;
    const auto PerPixel = [](double Metres) { return Plain(Metres) + QStringLiteral(" m/px"); };
    switch (Cal.Source) {
    case TCalibrationSource::None:
        return CalibrationProblemText(Cal.Problem);
    case TCalibrationSource::Resolution: {
        const QString Scale = Cal.Scale ? ScaleText(*Cal.Scale) : QString();
        const QString Res = Cal.Resolution ? Dpi(Cal.Resolution->X) : QString();
        // An empty resolution field means that the file's own resolution is in use; a typed text
        // means the user's. The sentence differs, though the figures are shown in the same way.
        return State.ResolutionField.Text.empty()
                ? tr("%1 tiedoston tarkkuudella %2").arg(Scale, Res)
                : tr("%1 annetulla tarkkuudella %2").arg(Scale, Res);
    }
    case TCalibrationSource::Page:
        return tr("%1 PDF-sivun koosta").arg(Cal.Scale ? ScaleText(*Cal.Scale) : QString());
    case TCalibrationSource::Georeference: {
        QString Text = tr("Georeferointi: %1 × %2")
                               .arg(PerPixel(Cal.Nature.AlongX()), PerPixel(Cal.Nature.AlongY()));
        // Both branches have a latitude, so the factor has to be tested first: a factor other than
        // 1 marks a corrected Web Mercator map, and a latitude with a factor of 1 marks a map in
        // degrees.
        if (Cal.MercatorFactor != 1 && Cal.Latitude)
            Text += tr("; Web Mercator, korjattu leveysasteella %1° (kerroin %2)")
                            .arg(FromStd(FixedFigure(*Cal.Latitude, 2, DecimalSeparator())),
                                 FromStd(FixedFigure(Cal.MercatorFactor, 3, DecimalSeparator())));
        else if (Cal.Latitude)
            Text += tr("; asteina, mitattu leveysasteella %1°")
                            .arg(FromStd(FixedFigure(*Cal.Latitude, 2, DecimalSeparator())));
        return Text;
    }
    case TCalibrationSource::TwoPoints:
        return tr("Kaksi pistettä: %1").arg(PerPixel(Cal.Nature.AlongX()));
    case TCalibrationSource::TwoPairs:
        return tr("Kaksi pisteparia: X %1, Y %2")
                .arg(PerPixel(Cal.Nature.AlongX()), PerPixel(Cal.Nature.AlongY()));
    }
    return {};
}

// ShowCalibration has to come first: it sets FCalibrating, which ShowLine uses to choose the
// points it draws.
void TFormKartta::ShowState()
{
    ShowCalibration();
    ShowLine();
    ShowZoom();
}

void TFormKartta::ShowCalibration()
{
    const TKartta::TState &State = FKartta.State();
    // The blockers last to the end of the method, so writing the state into these controls sends
    // no signals that could be taken for the user's edits.
    const QSignalBlocker Quiet[] = { QSignalBlocker(EditTarkkuus), QSignalBlocker(EditPainettu),
                                     QSignalBlocker(EditPituus), QSignalBlocker(EditPituusY),
                                     QSignalBlocker(CBKalibrointi) };
    CBKalibrointi->setCurrentIndex(int(State.Choice));
    EditTarkkuus->ShowState(State.ResolutionField);
    EditPainettu->ShowState(State.PrintedScaleField);
    EditPituus->ShowState(State.LengthField);
    EditPituusY->ShowState(State.LengthYField);
    // The second distance can be edited when the box asks for both axes or when the state already
    // has them.
    EditPituusY->setEnabled(CheckAkselit->isChecked() || State.BothAxes);
    if (!State.HasFile) {
        LabelLahde->setText(tr("Ei karttaa: avaa kartta (Ctrl+O)"));
        LabelMittaa->clear();
        LabelPoikkeama->clear();
        return;
    }
    // The flag follows the state and is not switched by the button, so it falls back by itself
    // once the last wanted point is given or the points are cancelled.
    FCalibrating = State.CalibrationPointsWanted > 0;
    // The number shown is that of the point being waited for: with none given of two it reads 1/2,
    // and after the first click 2/2.
    if (FCalibrating)
        LabelLahde->setText(tr("Napsauta kalibroinnin piste %1/%2 (Esc peruu)")
                                    .arg(State.CalibrationPoints.size() + 1)
                                    .arg(State.CalibrationPointsWanted));
    else
        LabelLahde->setText(SourceText(State));
    LabelMittaa->setText(
            State.MeasureScale
                    ? tr("Mittaa mittakaavassa %1").arg(ScaleText(Measured(*State.MeasureScale)))
                    : QString());
    // A difference under 0.05 in size would round to zero at one decimal, and a small negative one
    // could then read "-0,0". It is replaced by a plain 0.0: -0.03 shows as 0,0 and -0.06 as -0,1.
    LabelPoikkeama->setText(
            State.DifferencePercent
                    ? tr("Kalibrointi poikkeaa painetusta mittakaavasta %1 %")
                              .arg(FromStd(FixedFigure(std::abs(*State.DifferencePercent) < 0.05
                                                               ? 0.0
                                                               : *State.DifferencePercent,
                                                       1, DecimalSeparator())))
                    : QString());
}

// Keeps one result line for each segment of the measured line, adding and removing at the end so
// that existing lines and their numbers stay as they are. The texts are then filled in for the
// lines that remain.
void TFormKartta::ShowSegments(const TKartta::TState &State)
{
    const qsizetype Wanted =
            qsizetype(std::max(State.MapLengths.size(), State.NatureLengths.size()));
    // A line without lengths still gets its rows: four points with no calibration make 4 - 1 = 3
    // empty lines. The test for more than one point keeps zero points from giving a count of -1.
    const qsizetype Shown = std::max<qsizetype>(
            Wanted, State.Points.size() > 1 ? qsizetype(State.Points.size()) - 1 : 0);
    bool Changed = false;
    while (FSegments.size() > Shown) {
        // Deleting a widget also takes it out of its layout and its parent, so nothing else has to
        // be undone here.
        delete FSegments.takeLast();
        Changed = true;
    }
    while (FSegments.size() < Shown) {
        const qsizetype Number = FSegments.size() + 1;
        const QString Name = QStringLiteral("EditOsuus%1").arg(Number);
        // The bytes from toLatin1() live until the end of this statement, which is long enough for
        // the call but not for keeping the pointer.
        TTextLine *Line =
                NewResultLine(this, Name.toLatin1().constData(), tr("Osuus %1").arg(Number));
        // The last item of the layout is the stretch, so count() - 1 puts the new line just before
        // it and after the earlier segments.
        LayoutOsuudet->insertWidget(LayoutOsuudet->count() - 1, Line);
        // A layout shows a widget added to a shown window only later, from the event loop:
        // the next Tab must already reach it.
        Line->setVisible(true);
        FSegments << Line;
        Changed = true;
    }
    // The lengths on the map and in nature are tested separately, since either list may be shorter
    // or empty. A row then shows both figures, one of them or nothing.
    for (qsizetype I = 0; I < FSegments.size(); ++I) {
        QStringList Parts;
        if (std::size_t(I) < State.MapLengths.size())
            Parts << WithUnit(State.MapLengths[std::size_t(I)], State.MapUnit);
        if (std::size_t(I) < State.NatureLengths.size())
            Parts << WithUnit(State.NatureLengths[std::size_t(I)], State.NatureUnit);
        const QString Text = Parts.join(QStringLiteral(" – "));
        // An unchanged line is left alone, so its cursor is not moved by a redraw. A changed one
        // is shown from its beginning, where the first digits are.
        if (FSegments[I]->text() != Text) {
            FSegments[I]->setText(Text);
            FSegments[I]->setCursorPosition(0);
        }
    }
    // Rebuilding the chain is needed only when lines were added or removed; new texts do not
    // affect it.
    if (Changed)
        SetTabOrder();
}

// Fills the results, the status text and the buttons from the state and gives the view its line to
// draw. The results come from the measured line even while the view shows calibration points
// instead.
void TFormKartta::ShowLine()
{
    const TKartta::TState &State = FKartta.State();
    QVector<QPointF> Points;
    for (const TMapPoint &Point : FCalibrating ? State.CalibrationPoints : State.Points)
        Points << QPointF(Point.X, Point.Y);
    ShowSegments(State);

    // Writes one result field. Why, the reason for an empty result, goes to the accessible
    // description on each call, so an old reason does not stay once the figure is there.
    const auto Show = [](TTextLine *Result, const QString &Text, const QString &Why) {
        if (Result->text() != Text) {
            Result->setText(Text);
            Result->setCursorPosition(0);
        }
        Result->setAccessibleDescription(Why);
    };
    // A missing calibration is told before any problem with the figure itself, since without it
    // there is no length to judge.
    const QString MapWhy = State.NotCalibrated
            ? tr("Ei kalibroitu")
            : ToolProblemText(State.MapProblem,
                              FromStd(State.MapUnit ? State.MapUnit->Name : std::string()));
    const QString NatureWhy = State.NotCalibrated
            ? tr("Ei kalibroitu")
            : ToolProblemText(State.NatureProblem,
                              FromStd(State.NatureUnit ? State.NatureUnit->Name : std::string()));
    // A length needs at least two points. With one point there may be no problem to report, yet
    // the total must stay empty rather than show a zero.
    const bool MapShown = State.MapProblem == TToolProblem::None && !State.NotCalibrated
            && State.Points.size() > 1;
    const bool NatureShown = State.NatureProblem == TToolProblem::None && !State.NotCalibrated
            && State.Points.size() > 1;
    Show(EditYhteensaKartalla, MapShown ? WithUnit(State.MapTotal, State.MapUnit) : QString(),
         MapWhy);
    Show(EditYhteensaLuonnossa,
         NatureShown ? WithUnit(State.NatureTotal, State.NatureUnit) : QString(), NatureWhy);

    QString AreaWhy;
    // The reasons are given only for a line closed as an area. On an open line AreaWhy stays
    // empty, so the status below can tell about the lengths.
    if (State.Closed) {
        switch (State.AreaProblem) {
        case TAreaProblem::None:
            break;
        case TAreaProblem::TooFewPoints:
            AreaWhy = tr("Alueeseen tarvitaan vähintään kolme pistettä");
            break;
        case TAreaProblem::CrossesItself:
            AreaWhy = tr("Viiva leikkaa itsensä: se ei rajaa aluetta");
            break;
        case TAreaProblem::NoArea:
            AreaWhy = tr("Pisteet ovat yhdellä suoralla: ei pinta-alaa");
            break;
        }
    }
    // The condition common to both areas. Each field then checks its own problem, so one area can
    // be shown while the other is empty.
    const bool Area =
            State.Closed && State.AreaProblem == TAreaProblem::None && !State.NotCalibrated;
    // The figure is written without a unit, because the selector beside the field shows it.
    Show(EditAlaKartalla,
         Area && State.MapAreaProblem == TToolProblem::None ? Figure(State.MapArea, 4) : QString(),
         AreaWhy);
    Show(EditAlaLuonnossa,
         Area && State.NatureAreaProblem == TToolProblem::None ? Figure(State.NatureArea, 4)
                                                               : QString(),
         AreaWhy);
    {
        // Signals are blocked because this is the state being shown, not a choice of unit. The
        // text is set only when it differs, which leaves a selector that already agrees
        // undisturbed.
        const QSignalBlocker A(CBAlaKartallaYks), B(CBAlaLuonnossaYks);
        if (State.MapAreaUnit
            && CBAlaKartallaYks->currentText() != FromStd(State.MapAreaUnit->Name))
            CBAlaKartallaYks->setEditText(FromStd(State.MapAreaUnit->Name));
        if (State.NatureAreaUnit
            && CBAlaLuonnossaYks->currentText() != FromStd(State.NatureAreaUnit->Name))
            CBAlaLuonnossaYks->setEditText(FromStd(State.NatureAreaUnit->Name));
    }
    // One line has room for one reason, in this order: what is wrong with the area, then the
    // missing calibration, then the problem with the map length, which is empty when all is well.
    LabelMittausTila->setText(!AreaWhy.isEmpty()            ? AreaWhy
                                      : State.NotCalibrated ? tr("Ei kalibroitu: pituudet "
                                                                 "näkyvät, kun kartta on "
                                                                 "kalibroitu")
                                                            : MapWhy);
    // Each button is enabled only when it has something to act on: the route needs a shown map
    // length, the area a shown map area. Copying needs just one point, as coordinates exist
    // without a calibration.
    ButtonReitille->setEnabled(MapShown);
    ButtonPintaAlaan->setEnabled(Area && State.MapAreaProblem == TToolProblem::None);
    ButtonKopioi->setEnabled(!State.Points.empty());
    // Three points are the least that can enclose an area, and a line already closed cannot be
    // closed again.
    ButtonAlue->setEnabled(State.Points.size() >= 3 && !State.Closed);

    QString Label;
    // During calibration the points drawn are not those of the measured line, so the totals are
    // not written beside them.
    if (!FCalibrating && State.Points.size() > 1) {
        QStringList Parts;
        if (MapShown)
            Parts << WithUnit(State.MapTotal, State.MapUnit);
        if (NatureShown)
            Parts << WithUnit(State.NatureTotal, State.NatureUnit);
        Label = Parts.join(QStringLiteral(" – "));
    }
    // Calibration points are drawn open even if the measured line has been closed as an area.
    FView->SetLine(Points, State.Closed && !FCalibrating, Label);
    FView->SetHasLine(!Points.isEmpty());
}

// Shows the zoom, connected to the view's ViewChanged and called from ShowState and
// CalibrateScreen. Without a file the label is empty.
void TFormKartta::ShowZoom()
{
    if (!FSource) {
        LabelZoom->clear();
        return;
    }
    // The zoom as a share of the file's own pixels (a PDF's points at 72 dpi), and on a
    // calibrated screen as the map's share of its printed size.
    QString Text = tr("Zoomaus %1 %").arg(Figure(FView->Zoom() * 100, 3));
    const TKartta::TState &State = FKartta.State();
    if (ScreenPixelsPerMm && State.File.Resolution && State.File.Resolution->X > 0) {
        // Screen pixels per map pixel at the printed size. With a screen of 4 px/mm and a file of
        // 254 dpi this is 4 × 25.4 / 254 = 0.4, so a zoom of 0.2 is 50 % of the printed size.
        const double PrintedPx = *ScreenPixelsPerMm * 25.4 / State.File.Resolution->X;
        Text += tr(", painokoosta %1 %").arg(Figure(FView->Zoom() / PrintedPx * 100, 3));
    }
    LabelZoom->setText(Text);
}

// Zooms the map to its printed size on the screen, from the size of a map pixel in millimetres and
// the screen's pixels per millimetre. It returns without changing the zoom when either is unknown.
void TFormKartta::TrueSize()
{
    if (!FSource)
        return;
    // The screen is calibrated on the first need. If the user cancels, the value is still missing
    // and the zoom is left as it was.
    if (!ScreenPixelsPerMm) {
        CalibrateScreen();
        if (!ScreenPixelsPerMm)
            return;
    }
    // The printed size of a pixel: the file's resolution (or the typed one); a map measured
    // only in nature has its printed size at the scale it measures at.
    const TKartta::TState &State = FKartta.State();
    // The first source that has a value wins. A resolution of 300 dpi gives 25.4 / 300 = 0.085 mm
    // per pixel. From nature, 2.5 m per pixel at 1:25 000 gives 2.5 × 1000 / 25 000 = 0.1 mm.
    std::optional<double> MmPerPixel;
    if (State.Calibration.Resolution && State.Calibration.Resolution->X > 0)
        MmPerPixel = 25.4 / State.Calibration.Resolution->X;
    else if (State.File.Resolution && State.File.Resolution->X > 0)
        MmPerPixel = 25.4 / State.File.Resolution->X;
    else if (State.MeasureScale && State.Calibration.Source != TCalibrationSource::None)
        MmPerPixel = State.Calibration.Nature.AlongX() * 1000 / *State.MeasureScale;
    if (!MmPerPixel) {
        LabelTila->setText(tr("Kartan painokokoa ei tiedetä: anna tarkkuus tai kalibroi"));
        return;
    }
    // Millimetres per map pixel times screen pixels per millimetre gives screen pixels per map
    // pixel, which is the zoom: 0.1 mm at 4 px/mm is 0.4.
    FView->SetZoom(*MmPerPixel * *ScreenPixelsPerMm);
    LabelTila->clear();
}

// An empty answer keeps the earlier calibration. The zoom label is redrawn because its share of
// the printed size depends on this value.
void TFormKartta::CalibrateScreen()
{
    if (const std::optional<double> Found = AskScreenCalibration(this, ScreenPixelsPerMm))
        ScreenPixelsPerMm = *Found;
    ShowZoom();
}

// Supplies the translated headings and unit names; FKartta.CopiedText puts them together with the
// points and figures, and the result goes to the clipboard.
void TFormKartta::Kopioi()
{
    const TKartta::TState &State = FKartta.State();
    const auto Name = [](const std::optional<TOneUnit> &Unit) {
        return Unit ? Unit->Name : std::string();
    };
    TCopyWords Words;
    Words.Point = tr("Piste").toStdString();
    // The coordinates are in the file's own units, points for a PDF page and pixels for a raster,
    // and the headings say which.
    Words.X = tr("X (%1)").arg(State.File.Page ? tr("pt") : tr("px")).toStdString();
    Words.Y = tr("Y (%1)").arg(State.File.Page ? tr("pt") : tr("px")).toStdString();
    Words.Map = tr("Kartalla (%1)").arg(FromStd(Name(State.MapUnit))).toStdString();
    Words.Nature = tr("Luonnossa (%1)").arg(FromStd(Name(State.NatureUnit))).toStdString();
    Words.Total = tr("Yhteensä").toStdString();
    Words.Area = tr("Alue").toStdString();
    QApplication::clipboard()->setText(FromStd(FKartta.CopiedText(Words)));
}

// Sends the lengths on the map together with the name of their unit, as the receiver cannot tell
// the unit from the numbers. With no lengths nothing is sent.
void TFormKartta::Reitille()
{
    const TLegs Legs = FKartta.Legs();
    if (!Legs.MapLengths.empty())
        emit LegsSent(Legs.MapLengths, FromStd(Legs.Unit));
}

// Sends MapAreaMm2 and not the MapArea shown in the field, so the value does not depend on the
// unit chosen in the selector. An open line or one with an area problem sends nothing.
void TFormKartta::PintaAlaan()
{
    const TKartta::TState &State = FKartta.State();
    if (State.Closed && State.AreaProblem == TAreaProblem::None)
        emit AreaSent(State.MapAreaMm2);
}

// Gathers the file, its calibration and the possible areas for the print dialog and runs it. The
// state is read once, before the dialog opens, and the dialog works from that.
void TFormKartta::Tulosta()
{
    const TKartta::TState &State = FKartta.State();
    if (!FSource || !State.HasFile) {
        ReportError(tr("Ei karttaa: avaa kartta (Ctrl+O)"));
        return;
    }
    const TCalibration &Cal = State.Calibration;
    TPrintMap Map;
    // A plain pointer: FSource keeps the file, and the dialog is gone before this method returns.
    Map.Source = FSource.get();
    Map.FileName = QFileInfo(FPath).fileName();
    // Without a calibration the metres per pixel stay at the structure's initial 0.
    if (Cal.Source != TCalibrationSource::None) {
        Map.MetresPerPixelX = Cal.Nature.AlongX();
        Map.MetresPerPixelY = Cal.Nature.AlongY();
    }
    Map.CalibratedScale = DefaultPrintScale(Cal);
    Map.Vector = State.File.Page;
    // A map in degrees has a latitude too, but its factor is 1; the latitude is passed on only
    // where a Mercator correction is in use.
    if (Cal.MercatorFactor != 1)
        Map.MercatorLatitude = Cal.Latitude;
    Map.Whole = { 0, 0, State.File.Width, State.File.Height };
    Map.Dragged = FPrintArea->Area();
    // The corners of the widget are converted to map coordinates, so the area in view follows the
    // current zoom and position.
    const QPointF A = FView->ToMap(QPointF(0, 0));
    const QPointF B = FView->ToMap(QPointF(FView->width(), FView->height()));
    Map.View = { A.x(), A.y(), B.x(), B.y() };
    if (State.Points.size() >= 2) {
        // Starts from the first point and grows to take in the rest, whatever the order they were
        // clicked in: (120, 80) and (40, 200) give 40, 80 to 120, 200. With more than two points
        // the box holds them all.
        TMapRect Box{ State.Points[0].X, State.Points[0].Y, State.Points[0].X, State.Points[0].Y };
        for (const TMapPoint &P : State.Points) {
            Box.X0 = std::min(Box.X0, P.X);
            Box.Y0 = std::min(Box.Y0, P.Y);
            Box.X1 = std::max(Box.X1, P.X);
            Box.Y1 = std::max(Box.Y1, P.Y);
        }
        Map.Line = Box;
    }
    TDialogTulosta Dialog(Map, this);
    AttachBox(Dialog);
    Dialog.exec();
    GiveKeyboardBack(this, FView);
}

// FKartta gets the new separator before the fields parse their texts again, so both read a number
// in the same way. Act then redraws the results with it.
void TFormKartta::SeparatorChanged()
{
    Act([this] {
        FKartta.SeparatorChanged(DecimalSeparator());
        // Each field is parsed in a Guarded call of its own, so the four texts are dealt with
        // separately.
        for (TEditDouble *Field : { EditTarkkuus, EditPainettu, EditPituus, EditPituusY })
            Guarded([Field] { Field->ParseText(); });
    });
}

// A change of language rewrites the texts that depend on the state, since ShowState makes them
// anew with tr(). The event goes on to the base class in either case.
void TFormKartta::changeEvent(QEvent *Event)
{
    if (Event->type() == QEvent::LanguageChange)
        ShowState();
    TToolWindow::changeEvent(Event);
}
