/*
 * Puts a TScaleBarSheet on screen and passes the user's actions back to it. A change of square,
 * paper, measured length, separator or followed scale goes first to Core, which works out its
 * whole state again, and then Show copies that state into the controls, so no control keeps a
 * result of its own. The drawing in the preview and the one SaveTo writes both come from Drawing,
 * so they agree. Show blocks the signals of the input controls while it fills them and ends with
 * FitWrapped, because the wrapped labels need their final texts before their heights can be
 * measured.
 */
#include "tools/scalebar/FormMittakaavajana.h"

#include "appobject/Application.h"
#include "controls/EditDouble.h"
#include "controls/FileDialogs.h"
#include "controls/FormPieces.h"
#include "controls/TextLine.h"
#include "controls/ToolProblemText.h"
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "tools/scalebar/ScaleBarFile.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

// The sheet fitted to the widget: a picture of the page, never at true size. It shrinks with
// the window; the fields beside it set the window's height.
class TSheetPreview : public QWidget
{
public:
    using QWidget::QWidget;

    void SetDrawing(TSheetDrawing Drawing)
    {
        // The widget keeps its own copy of the drawing, so a repaint caused by a resize needs
        // nothing from the core. update() only asks for a repaint; the painting happens later in
        // paintEvent.
        FDrawing = std::move(Drawing);
        update();
    }

    QSize sizeHint() const override
    {
        // Fourteen text lines high, in the 210:297 proportion of an A4 sheet. The multiplication
        // comes before the integer division: a font height of 20 gives 280 high and 58800 / 297 =
        // 197 wide, while 210 / 297 taken first would be 0.
        const int Height = fontMetrics().height() * 14;
        return { Height * 210 / 297, Height };
    }
    QSize minimumSizeHint() const override
    {
        const int Height = fontMetrics().height() * 6;
        return { Height * 210 / 297, Height };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Written as a negation so that a width that is not a number stops here as well as zero.
        // Going on would divide by the width below.
        if (!(FDrawing.PaperWidth > 0))
            return;
        QPainter Painter(this);
        const QRectF Room = QRectF(rect()).adjusted(2, 2, -2, -2);
        // The smaller of the two ratios keeps the whole page inside the room. A 210 x 297 page in
        // a room of 200 x 200 pixels gets min(0.952, 0.673), so it is drawn about 141 x 200 and
        // centred.
        const double Scale =
                std::min(Room.width() / FDrawing.PaperWidth, Room.height() / FDrawing.PaperHeight);
        const QSizeF Page(FDrawing.PaperWidth * Scale, FDrawing.PaperHeight * Scale);
        const QPointF Corner = Room.center() - QPointF(Page.width() / 2, Page.height() / 2);
        // Translation comes before scaling because Corner is in pixels; the other way round it
        // would be multiplied by Scale. After both calls PaintSheet can work in the sheet's own
        // millimetres, from the page's top left corner.
        Painter.translate(Corner);
        Painter.scale(Scale, Scale);
        PaintSheet(Painter, FDrawing);
        // Corner and Page are already in pixels, so the outline needs the plain transform; under
        // the scaled one it would be moved and enlarged a second time.
        Painter.resetTransform();
        Painter.setPen(palette().color(QPalette::WindowText));
        Painter.drawRect(QRectF(Corner, Page));
    }

private:
    TSheetDrawing FDrawing;
};

namespace {

// A line of words that is read, copied and reached with Tab: it wraps, so that it shows whole
// at any font and scale factor.
QLabel *NewReadableLine(QWidget *Parent, const char *Name)
{
    QLabel *Label = NewTextLabel(Parent, Name);
    Label->setWordWrap(true);
    Label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Label->setFocusPolicy(Qt::StrongFocus);
    return Label;
}

// Sets Text and makes Line at least wide enough to show it whole.
void ShowWhole(QLineEdit *Line, const QString &Text)
{
    // Show runs after each edit, mostly with the same words. Leaving an unchanged text alone keeps
    // the selection and cursor of someone copying from the line; a new text is shown from its
    // start.
    if (Line->text() != Text) {
        Line->setText(Text);
        Line->setCursorPosition(0);
    }
    const QMargins Margins = Line->textMargins();
    // The line edit's own inner margin (2 px a side), its frame and the cursor's room.
    const int Frame = 2 * Line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Line);
    // The text's advance plus what surrounds it: text margins, frame on both sides, 4 px of inner
    // margin and two average characters for the cursor. If this comes out too small, the end of
    // the text scrolls out of sight.
    const int Needed = Line->fontMetrics().horizontalAdvance(Text) + Margins.left()
            + Margins.right() + Frame + 4 + 2 * Line->fontMetrics().averageCharWidth();
    // The minimum is only ever raised here, so a shorter text later leaves the line as wide as the
    // longest one needed.
    if (Line->minimumWidth() < Needed)
        Line->setMinimumWidth(Needed);
}

} // namespace

// The order matters: the controls are built first, the boxes are filled before their signals are
// connected, so that adding items does not reach the core, and Follow comes last because its Show
// touches all the controls.
TFormMittakaavajana::TFormMittakaavajana(const TFollowed &Followed, QWidget *Main)
    : TToolWindow(Main), Core(DecimalSeparator(), NumberLanguage(InstalledLanguage()))
{
    setWindowTitle(tr("Mittakaavajana"));
    setObjectName(QStringLiteral("FormMittakaavajana"));
    BuildControls();
    // Items are added in the order of SheetPapers, because the box's index is handed to SetPaper
    // as an index into that list and set again from PaperIndex.
    for (const TPaperSize *Paper : SheetPapers())
        CBArkki->addItem(QString::fromLatin1(Paper->Name.data(), qsizetype(Paper->Name.size())));
    // The index is cast to TRomerSquare in the handler below and back to int in Show, so the items
    // must stand in the order of the enumerators, the automatic choice first.
    CBRuutu->addItems({ tr("mittakaavan mukaan"), QStringLiteral("100 m"), QStringLiteral("1 km"),
                        QStringLiteral("10 km") });
    // The core judges the measured length, a number beyond the range of doubles included.
    EditMitattu->SetOverflowRaises(false);

    connect(CBRuutu, &QComboBox::currentIndexChanged, this, [this](int Index) {
        Core.SetSquare(TRomerSquare(std::max(Index, 0)));
        Show();
    });
    connect(CBArkki, &QComboBox::currentIndexChanged, this, [this](int Index) {
        // A combo box reports -1 when nothing is selected; without max the cast to an unsigned
        // type would turn that into a huge index.
        Core.SetPaper(std::size_t(std::max(Index, 0)));
        Show();
    });
    EditMitattu->SetOnChange([this](QObject *) {
        Core.EditMeasured(EditMitattu->text().toStdString());
        Show();
    });
    // SaveTo reports failure by throwing and TallennaClick does not catch it, so both the button
    // and the shortcut have to call it through Guarded.
    connect(ButtonTallenna, &QPushButton::clicked, this,
            [this] { Guarded([this] { TallennaClick(); }); });
    auto *Save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(Save, &QShortcut::activated, this, [this] { Guarded([this] { TallennaClick(); }); });

    Follow(Followed);
    CBRuutu->setFocus();
}

// Runs once, from the constructor, before anything reads the control pointers. MarkMitattu is the
// exception: it stays null until Show first needs it.
void TFormMittakaavajana::BuildControls()
{
    LabelEsikatselu = NewTextLabel(this, "LabelEsikatselu");
    LabelEsikatselu->setWordWrap(true);
    Preview = new TSheetPreview(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setAccessibleName(tr("Esikatselu"));
    Preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    const auto NewCombo = [this](const char *Name, const QString &Spoken) {
        auto *Combo = new QComboBox(this);
        Combo->setObjectName(QLatin1String(Name));
        Combo->setAccessibleName(Spoken);
        return Combo;
    };

    CBRuutu = NewCombo("CBRuutu", tr("Koordinaattiruutu"));
    CBArkki = NewCombo("CBArkki", tr("Arkki"));
    EditMitattu =
            NewNumberField(this, "EditMitattu", tr("Tarkistusviiva mitattiin, millimetreinä"));
    LabelKorjaus = NewReadableLine(this, "LabelKorjaus");
    LabelKorjaus->setAccessibleDescription(tr("Korjaus"));
    EditJana1 = NewResultLine(this, "EditJana1", tr("Mittakaavajana"));
    EditJana2 = NewResultLine(this, "EditJana2", tr("Toinen mittakaavajana"));
    EditRuutu = NewResultLine(this, "EditRuutu", tr("Koordinaattiruudun jako"));
    LabelTila = NewReadableLine(this, "LabelTila");
    ButtonTallenna = new QPushButton(tr("&Tallenna..."), this);
    ButtonTallenna->setObjectName(QStringLiteral("ButtonTallenna"));
    // In a dialog a push button is an auto-default button unless told otherwise, and Enter in a
    // field could then press it and open the file dialog.
    ButtonTallenna->setAutoDefault(false);
    // These two captions are kept as members, unlike the others, because Show hides them together
    // with their result lines. Each is made after its field, whose pointer it takes.
    CaptionJana = NewCaption(this, tr("Ja&na:"), EditJana1);
    CaptionRuutu = NewCaption(this, tr("Ruudun &jako:"), EditRuutu);

    auto *Fields = new QGridLayout;
    Fields->addWidget(NewCaption(this, tr("&Ruutu:"), CBRuutu), 0, 0);
    Fields->addWidget(CBRuutu, 0, 1);
    Fields->addWidget(NewCaption(this, tr("&Arkki:"), CBArkki), 1, 0);
    Fields->addWidget(CBArkki, 1, 1);
    // The caption carries the unit: screen readers speak the caption, not the field's name.
    Fields->addWidget(NewCaption(this, tr("Tarkistusviiva &mitattiin (mm):"), EditMitattu), 2, 0);
    Fields->addWidget(EditMitattu, 2, 1);
    Fields->addWidget(LabelKorjaus, 3, 0, 1, 2);
    Fields->addWidget(CaptionJana, 4, 0);
    Fields->addWidget(EditJana1, 4, 1);
    // No caption of its own: the second bar, present only when the scale is shown in two units,
    // stands under the caption of the first.
    Fields->addWidget(EditJana2, 5, 1);
    Fields->addWidget(CaptionRuutu, 6, 0);
    Fields->addWidget(EditRuutu, 6, 1);
    Fields->addWidget(LabelTila, 7, 0, 1, 2);
    Fields->setColumnStretch(1, 1);
    // Row 8 holds nothing and takes the spare height, so the fields stay together at the top when
    // the window is made taller.
    Fields->setRowStretch(8, 1);

    auto *Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    Buttons->addWidget(ButtonTallenna);

    // The preview beside the fields: the window is as high as the fields need.
    auto *Picture = new QVBoxLayout;
    Picture->addWidget(LabelEsikatselu);
    Picture->addWidget(Preview, 1);
    auto *Right = new QVBoxLayout;
    Right->addLayout(Fields, 1);
    Right->addLayout(Buttons);
    auto *Row = new QHBoxLayout(this);
    Row->addLayout(Picture, 2);
    Row->addLayout(Right, 3);

    ChainTabOrder({ CBRuutu, CBArkki, EditMitattu, LabelKorjaus, EditJana1, EditJana2, EditRuutu,
                    LabelTila, ButtonTallenna });
}

void TFormMittakaavajana::Follow(const TFollowed &Followed)
{
    // The separator may differ from the one the core last used. It is passed on only when it
    // differs, since that makes the core read the measured length again, and it goes in before
    // Follow so that the state shown is written with one separator.
    if (Core.Separator() != DecimalSeparator())
        Core.SeparatorChanged(DecimalSeparator());
    Core.Follow(Followed);
    Show();
}

void TFormMittakaavajana::SeparatorChanged()
{
    Core.SeparatorChanged(DecimalSeparator());
    Show();
}

TSheetDrawing TFormMittakaavajana::Drawing() const
{
    return Core.Drawing(SheetWords());
}

QString TFormMittakaavajana::NoSheetText() const
{
    return SheetProblemText(Core.State());
}

// Brings all the controls into line with Core.State(). Call it after each change to the core; it
// changes nothing in the core itself, so calling it once too often does no harm.
void TFormMittakaavajana::Show()
{
    const TScaleBarSheet::TState &State = Core.State();
    // These live until the end of the function. Without them setCurrentIndex below would emit
    // currentIndexChanged, and the handlers would call the core and Show again from inside Show.
    const QSignalBlocker Quiet[] = { QSignalBlocker(CBRuutu), QSignalBlocker(CBArkki),
                                     QSignalBlocker(EditMitattu) };
    const QString Scale = State.ScaleProblem == TToolProblem::None
            ? ScaleText(State.Scale)
            : ToolProblemText(State.ScaleProblem);
    LabelEsikatselu->setText(tr("Esikatselu, mittakaava %1 (ei todellisessa koossa)").arg(Scale));
    Preview->setAccessibleDescription(LabelEsikatselu->text());
    Preview->SetDrawing(Drawing());
    CBRuutu->setCurrentIndex(int(State.Choice));
    CBArkki->setCurrentIndex(int(State.PaperIndex));

    // The measured length: the field, and what it does to the sheet, or why it is not taken.
    EditMitattu->ShowState(State.Measured);
    // The last accepted length, not what the field holds. After 98 is accepted and then "abc" is
    // typed, the refusal texts below still name 98 as the length in use.
    const QString InForce = FromStd(DoubleToStr(State.MeasuredInForce, Core.Separator()));
    QString Correction;
    switch (State.MeasuredProblem) {
    case TMeasuredProblem::None:
        // The fraction in the second text is the core's Correction: with 98 in force the next
        // sheet is drawn 100/98, about 1.02 times as large.
        Correction = State.MeasuredInForce == CheckLineMm
                ? tr("Arkki piirretään todellisessa koossa.")
                : tr("Seuraava arkki piirretään 100/%1-kertaisena, jotta tuloste on "
                     "oikean kokoinen.")
                          .arg(InForce);
        break;
    case TMeasuredProblem::NotRead:
        Correction = tr("Mitattu pituus ei ole luku; käytössä %1 mm").arg(InForce);
        break;
    case TMeasuredProblem::OtherSeparator:
        Correction = tr("Mitatun pituuden desimaalierotin on \"%1\"; käytössä %2 mm")
                             .arg(QChar::fromLatin1(Core.Separator()))
                             .arg(InForce);
        break;
    case TMeasuredProblem::NotPositive:
        Correction = tr("Mitatun pituuden pitää olla positiivinen; käytössä %1 mm").arg(InForce);
        break;
    case TMeasuredProblem::TooShort:
        Correction =
                tr("Mitattu pituus on alle %1 mm, eikä 100 mm:n viiva tulostu niin "
                   "lyhyenä; käytössä %2 mm")
                        .arg(FromStd(DoubleToStr(ShortestMeasuredMm, Core.Separator())), InForce);
        break;
    case TMeasuredProblem::TooLong:
        Correction =
                tr("Mitattu pituus on yli %1 mm, eikä 100 mm:n viiva tulostu niin "
                   "pitkänä; käytössä %2 mm")
                        .arg(FromStd(DoubleToStr(LongestMeasuredMm, Core.Separator())), InForce);
        break;
    case TMeasuredProblem::OutOfRange:
        Correction = tr("Mitattu pituus on lukualueen ulkopuolella; käytössä %1 mm").arg(InForce);
        break;
    }
    LabelKorjaus->setText(Correction);
    // A length that reads but is refused marks the field as a text not read marks it.
    const bool Refused = State.Measured.Reading.Kind == TReadKind::Read
            && State.MeasuredProblem != TMeasuredProblem::None;
    // The warning icon is added at the first refusal and afterwards only shown or hidden. Adding
    // it in each call would line up one more icon in the field every time.
    if (Refused && !MarkMitattu) {
        MarkMitattu = EditMitattu->addAction(
                QIcon::fromTheme(QStringLiteral("dialog-warning"),
                                 style()->standardIcon(QStyle::SP_MessageBoxWarning)),
                QLineEdit::TrailingPosition);
        MarkMitattu->setObjectName(QStringLiteral("Refused"));
    }
    if (MarkMitattu) {
        MarkMitattu->setVisible(Refused);
        MarkMitattu->setToolTip(Refused ? Correction : QString());
    }
    EditMitattu->SetDescription(Refused ? Correction : QString());

    // The picture in words: "0–3 km, 1 km välein; 1 km = 40 mm" and the romer's square; while
    // there is no sheet, its reason stands in their place.
    const bool Drawn = State.Drawn();
    TTextLine *const Lines[] = { EditJana1, EditJana2 };
    for (std::size_t I = 0; I < 2; ++I) {
        // Stays empty when there is no sheet or no second bar, so a hidden line does not keep the
        // words of an earlier scale.
        QString Words;
        if (Drawn && I < State.BarWords.size()) {
            const TBarWords &Bar = State.BarWords[I];
            Words = tr("0–%1 %2, %3 %2 välein; %3 %2 = %4 mm")
                            .arg(FromStd(Bar.Whole), FromStd(Bar.Unit), FromStd(Bar.Segment),
                                 FromStd(Bar.SegmentMm));
        }
        ShowWhole(Lines[I], Words);
    }
    // At 1:25 000 with the 1 km square this reads 1 km = 40 mm, with tenths of 100 m = 4 mm.
    ShowWhole(EditRuutu,
              Drawn ? tr("%1 = %2 mm, reunat kymmenesosiin: %3 = %4 mm")
                              .arg(FromStd(State.SquareSide), FromStd(State.SquareSideMm),
                                   FromStd(State.SquareTenth), FromStd(State.SquareTenthMm))
                    : QString());
    CaptionJana->setVisible(Drawn);
    EditJana1->setVisible(Drawn);
    EditJana2->setVisible(Drawn && State.BarWords.size() > 1);
    CaptionRuutu->setVisible(Drawn);
    EditRuutu->setVisible(Drawn);

    const QString Why = NoSheetText();
    LabelTila->setText(Why);
    LabelTila->setVisible(!Why.isEmpty());
    // Save stays in the Tab order; without a sheet it says why, and pressed it says so too.
    ButtonTallenna->setAccessibleDescription(Why.isEmpty() ? QString()
                                                           : tr("Ei tallennettavaa: %1").arg(Why));
    // Has to come last: the texts and the visibility set above decide how the labels wrap.
    FitWrapped();
}

void TFormMittakaavajana::FitWrapped()
{
    // A window does not grow for a label that wraps to more lines, only for its minimum size:
    // each wrapped line asks for the height its text needs at its width, and the window grows
    // to show it whole (the preview gives up its room first).
    layout()->activate();
    for (QLabel *Label : { LabelEsikatselu, LabelKorjaus, LabelTila }) {
        // An empty label asks for 0, which gives back the height that an earlier, longer message
        // had claimed.
        const int Needed = Label->text().isEmpty() ? 0 : Label->heightForWidth(Label->width());
        // Setting a minimum height can resize the window, which leads back here through
        // resizeEvent. Skipping an unchanged height lets that settle.
        if (Label->minimumHeight() != Needed)
            Label->setMinimumHeight(Needed);
    }
}

void TFormMittakaavajana::resizeEvent(QResizeEvent *Event)
{
    TToolWindow::resizeEvent(Event);
    // A new width changes where the labels wrap, so their heights are measured again once the base
    // class has dealt with the event.
    FitWrapped();
}

void TFormMittakaavajana::SaveTo(const QString &Path, const TFileCalls &Calls)
{
    // Checked here as well as in TallennaClick, because SaveTo is public and can be called without
    // the button.
    if (!Core.State().Drawn())
        throw std::runtime_error(NoSheetText().toStdString());
    // A write error becomes a runtime_error carrying text meant for the user; exceptions of other
    // types pass through unchanged.
    try {
        SaveSheet(Path, Drawing(), Calls);
    } catch (const EFileWrite &Error) {
        throw std::runtime_error(FileWriteText(Error).toStdString());
    }
}

void TFormMittakaavajana::TallennaClick()
{
    // Tested before the file dialog, so the user is not asked for a name when there is nothing to
    // save.
    if (!Core.State().Drawn()) {
        ReportError(tr("Ei tallennettavaa: %1").arg(NoSheetText()));
        return;
    }
    const QString Path = AskSaveFile(this, tr("Tallenna mittakaavajana"),
                                     FromStd(ProposedFileName(Core.State().Scale)),
                                     tr("PDF (*.pdf);;SVG (*.svg)"), QStringLiteral("pdf"));
    if (!Path.isEmpty())
        SaveTo(Path);
}
