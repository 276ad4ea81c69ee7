#include "tools/scalebar/FormMittakaavajana.h"

#include "appobject/Application.h"
#include "controls/EditDouble.h"
#include "controls/FormPieces.h"
#include "controls/TextLine.h"
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "tools/scalebar/ScaleBarFile.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

// The sheet fitted to the widget: a picture of the page, never at true size.
class TSheetPreview : public QWidget
{
public:
    using QWidget::QWidget;

    void SetDrawing(TSheetDrawing Drawing)
    {
        FDrawing = std::move(Drawing);
        update();
    }

    QSize sizeHint() const override
    {
        const int Height = fontMetrics().height() * 18;
        return { Height * 210 / 297, Height };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!(FDrawing.PaperWidth > 0))
            return;
        QPainter Painter(this);
        const QRectF Room = QRectF(rect()).adjusted(2, 2, -2, -2);
        const double Scale =
                std::min(Room.width() / FDrawing.PaperWidth, Room.height() / FDrawing.PaperHeight);
        const QSizeF Page(FDrawing.PaperWidth * Scale, FDrawing.PaperHeight * Scale);
        const QPointF Corner = Room.center() - QPointF(Page.width() / 2, Page.height() / 2);
        Painter.translate(Corner);
        Painter.scale(Scale, Scale);
        PaintSheet(Painter, FDrawing);
        Painter.resetTransform();
        Painter.setPen(palette().color(QPalette::WindowText));
        Painter.drawRect(QRectF(Corner, Page));
    }

private:
    TSheetDrawing FDrawing;
};

namespace {

} // namespace

TFormMittakaavajana::TFormMittakaavajana(const TFollowed &Followed, QWidget *Main)
    : TToolWindow(Main)
{
    setWindowTitle(tr("Mittakaavajana"));
    BuildControls();
    EditMitattu->SetValue(CheckLineMm);
    CBArkki->addItem(QStringLiteral("A4"));
    CBArkki->addItem(QStringLiteral("Letter"));
    CBRuutu->addItems({ tr("mittakaavan mukaan"), QStringLiteral("100 m"), QStringLiteral("1 km"),
                        QStringLiteral("10 km") });

    connect(CBRuutu, &QComboBox::currentIndexChanged, this, [this](int Index) {
        FSheet.SetSquare(TRomerSquare(std::max(Index, 0)));
        Show();
    });
    connect(CBArkki, &QComboBox::currentIndexChanged, this, [this](int Index) {
        FSheet.SetPaper(Index == 1 ? TSheetPaper::Letter : TSheetPaper::A4);
        Show();
    });
    EditMitattu->SetOnChange([this](QObject *) {
        FSheet.SetMeasured(EditMitattu->Value());
        Show();
    });
    connect(ButtonTallenna, &QPushButton::clicked, this,
            [this] { Guarded([this] { TallennaClick(); }); });
    auto *Save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(Save, &QShortcut::activated, this, [this] {
        if (ButtonTallenna->isEnabled())
            Guarded([this] { TallennaClick(); });
    });

    Follow(Followed);
    CBRuutu->setFocus();
}

void TFormMittakaavajana::BuildControls()
{
    LabelEsikatselu = new QLabel(this);
    LabelEsikatselu->setObjectName(QStringLiteral("LabelEsikatselu"));
    LabelEsikatselu->setTextInteractionFlags(Qt::TextSelectableByMouse);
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
    const auto NewResult = [this](const char *Name, const QString &Spoken) {
        // The picture in words.
        auto *Result = NewResultLine(this, Name, Spoken);
        // Wide enough for the words of a bar in feet and of the square.
        Result->setMinimumWidth(Result->fontMetrics().averageCharWidth() * 58);
        return Result;
    };
    const auto NewLabel = [this](const QString &Text, QWidget *Buddy) {
        auto *Label = new QLabel(Text, this);
        Label->setBuddy(Buddy);
        return Label;
    };

    CBRuutu = NewCombo("CBRuutu", tr("Koordinaattiruutu"));
    CBArkki = NewCombo("CBArkki", tr("Arkki"));
    EditMitattu = new TEditDouble(this);
    EditMitattu->setObjectName(QStringLiteral("EditMitattu"));
    EditMitattu->setAccessibleName(tr("Tarkistusviiva mitattiin, millimetreinä"));
    LabelKorjaus = new QLabel(this);
    LabelKorjaus->setObjectName(QStringLiteral("LabelKorjaus"));
    LabelKorjaus->setWordWrap(true);
    EditJana1 = NewResult("EditJana1", tr("Mittakaavajana"));
    EditJana2 = NewResult("EditJana2", tr("Toinen mittakaavajana"));
    EditRuutu = NewResult("EditRuutu", tr("Koordinaattiruudun jako"));
    LabelTila = new QLabel(this);
    LabelTila->setObjectName(QStringLiteral("LabelTila"));
    LabelTila->setWordWrap(true);
    LabelTila->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ButtonTallenna = new QPushButton(tr("&Tallenna..."), this);
    ButtonTallenna->setObjectName(QStringLiteral("ButtonTallenna"));
    ButtonTallenna->setAutoDefault(false);

    auto *Fields = new QGridLayout;
    Fields->addWidget(NewLabel(tr("&Ruutu:"), CBRuutu), 0, 0);
    Fields->addWidget(CBRuutu, 0, 1);
    Fields->addWidget(NewLabel(tr("&Arkki:"), CBArkki), 1, 0);
    Fields->addWidget(CBArkki, 1, 1);
    Fields->addWidget(NewLabel(tr("Tarkistusviiva &mitattiin:"), EditMitattu), 2, 0);
    Fields->addWidget(EditMitattu, 2, 1);
    Fields->addWidget(new QLabel(QStringLiteral("mm"), this), 2, 2);
    Fields->addWidget(LabelKorjaus, 3, 0, 1, 3);
    Fields->addWidget(NewLabel(tr("Ja&na:"), EditJana1), 4, 0);
    Fields->addWidget(EditJana1, 4, 1, 1, 2);
    Fields->addWidget(EditJana2, 5, 1, 1, 2);
    Fields->addWidget(NewLabel(tr("Ruudun &jako:"), EditRuutu), 6, 0);
    Fields->addWidget(EditRuutu, 6, 1, 1, 2);
    Fields->addWidget(LabelTila, 7, 0, 1, 3);
    Fields->setColumnStretch(1, 1);

    auto *Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    Buttons->addWidget(ButtonTallenna);

    auto *Column = new QVBoxLayout(this);
    Column->addWidget(LabelEsikatselu);
    Column->addWidget(Preview, 1);
    Column->addLayout(Fields);
    Column->addLayout(Buttons);

    const QList<QWidget *> Order = { CBRuutu,   CBArkki,   EditMitattu,   EditJana1,
                                     EditJana2, EditRuutu, ButtonTallenna };
    for (qsizetype At = 1; At < Order.size(); ++At)
        setTabOrder(Order.at(At - 1), Order.at(At));
}

void TFormMittakaavajana::Follow(const TFollowed &Followed)
{
    FSheet.SetSystem(Followed.NatureUnit ? SystemOf(*Followed.NatureUnit) : std::nullopt);
    FSheet.SetScale(Followed.Scale);
    Show();
}

TSheetDrawing TFormMittakaavajana::Drawing() const
{
    return FSheet.Drawing(SheetWords(), NumberLanguage(InstalledLanguage()), DecimalSeparator());
}

void TFormMittakaavajana::Show()
{
    const TNumberLanguage Language = NumberLanguage(InstalledLanguage());
    const char Separator = DecimalSeparator();
    const QString Scale = FromStd(ScaleLine(FSheet.Scale(), Language, Separator));
    LabelEsikatselu->setText(tr("Esikatselu, mittakaava %1 (ei todellisessa koossa)").arg(Scale));
    Preview->setAccessibleDescription(LabelEsikatselu->text());
    const bool Shown = FSheet.Problem() == TSheetProblem::None;
    Preview->SetDrawing(Drawing());

    // The bars in words: "0–3 km, 1 km välein; 1 km = 40 mm".
    TTextLine *const Lines[] = { EditJana1, EditJana2 };
    const std::vector<TScaleBar> &Bars = FSheet.Bars();
    for (std::size_t I = 0; I < 2; ++I) {
        QString Words;
        if (Shown && I < Bars.size()) {
            const TScaleBar &Bar = Bars[I];
            Words = tr("0–%1 %2, %3 %2 välein; %3 %2 = %4 mm")
                            .arg(FromStd(BarNumber(3 * Bar.Segment, Language, Separator)),
                                 FromStd(std::string(BarUnitName(Bar.Unit))),
                                 FromStd(BarNumber(Bar.Segment, Language, Separator)),
                                 FromStd(MmText(Bar.SegmentMm, Separator)));
        }
        Lines[I]->setText(Words);
        Lines[I]->setCursorPosition(0);
    }
    EditJana2->setVisible(Bars.size() > 1);

    // The romer's square in words: "1 km = 40 mm, reunat kymmenesosiin: 100 m = 4 mm".
    QString Romer;
    if (Shown) {
        const double Metres = SquareMetres(FSheet.Square(), FSheet.Scale());
        const auto Length = [&](double InMetres) {
            return InMetres >= 1000
                    ? FromStd(BarNumber(InMetres / 1000, Language, Separator)) + " km"
                    : FromStd(BarNumber(InMetres, Language, Separator)) + " m";
        };
        Romer = tr("%1 = %2 mm, reunat kymmenesosiin: %3 = %4 mm")
                        .arg(Length(Metres), FromStd(MmText(FSheet.SquareMm(), Separator)),
                             Length(Metres / 10),
                             FromStd(MmText(FSheet.SquareMm() / 10, Separator)));
    }
    EditRuutu->setText(Romer);
    EditRuutu->setCursorPosition(0);

    const double Measured = EditMitattu->Value();
    QString Correction;
    if (!(Measured > 0))
        Correction = tr("Mitatun pituuden pitää olla positiivinen; käytössä %1 mm")
                             .arg(FromStd(DoubleToStr(FSheet.Measured(), Separator)));
    else if (FSheet.Measured() == CheckLineMm)
        Correction = tr("Arkki piirretään todellisessa koossa.");
    else
        Correction = tr("Seuraava arkki piirretään 100/%1-kertaisena, jotta tuloste on "
                        "oikean kokoinen.")
                             .arg(FromStd(DoubleToStr(FSheet.Measured(), Separator)));
    LabelKorjaus->setText(Correction);

    QString Why;
    switch (FSheet.Problem()) {
    case TSheetProblem::None:
        break;
    case TSheetProblem::ScaleNotPositive:
        Why = tr("Mittakaavan pitää olla positiivinen");
        break;
    case TSheetProblem::OutOfRange:
        Why = tr("Jana on lukualueen ulkopuolella");
        break;
    case TSheetProblem::DoesNotFit:
        Why = tr("Arkki ei mahdu paperille: valitse pienempi ruutu tai suurempi paperi");
        break;
    }
    LabelTila->setText(Why);
    LabelTila->setVisible(!Why.isEmpty());
    ButtonTallenna->setEnabled(Shown);
}

void TFormMittakaavajana::SaveTo(const QString &Path)
{
    if (FSheet.Problem() != TSheetProblem::None)
        throw std::runtime_error(LabelTila->text().toStdString());
    SaveSheet(Path, Drawing());
}

void TFormMittakaavajana::TallennaClick()
{
    const QString Path = QFileDialog::getSaveFileName(this, tr("Tallenna mittakaavajana"),
                                                      FromStd(ProposedFileName(FSheet.Scale())),
                                                      tr("PDF (*.pdf);;SVG (*.svg)"));
    if (!Path.isEmpty())
        SaveTo(Path);
}

void TFormMittakaavajana::changeEvent(QEvent *Event)
{
    // The main window loads the separator too; whichever hears of the change first does.
    if (Event->type() == QEvent::LocaleChange) {
        LoadDecimalSeparator();
        Guarded([this] { EditMitattu->ParseText(); });
        FSheet.SetMeasured(EditMitattu->Value());
        Show();
    }
    TToolWindow::changeEvent(Event);
}
