/*
 * Runs a modal dialog that works out how many pixels the screen shows per millimetre, and returns
 * none when it is cancelled. The spin box sets the width of a drawn card outline through a signal,
 * and on OK that width is divided by the card's 85.60 mm. A screen width typed in millimetres, if
 * usable, replaces that result. Nothing is stored here; the result goes to the caller alone.
 */
#include "tools/map/ScreenCalibration.h"

#include "appobject/Application.h"
#include "controls/EditDouble.h"
#include "controls/FileDialogs.h"
#include "controls/FormPieces.h"
#include "numtext/DoubleSt.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

#include <cmath>

namespace {

// The card drawn at the width the spin box gives, in device-independent pixels.
class TCardRectangle : public QWidget
{
public:
    explicit TCardRectangle(QWidget *Parent) : QWidget(Parent) { setMinimumSize(520, 340); }
    void SetWidth(int Pixels)
    {
        FWidth = Pixels;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter Painter(this);
        // The height follows the width in the card's proportions: 320 px wide gives 320 * 53.98 /
        // 85.60, about 201.8 px.
        const double Height = FWidth * CardHeightMm / CardWidthMm;
        Painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        Painter.setBrush(palette().color(QPalette::Base));
        Painter.drawRoundedRect(QRectF(10.5, 10.5, FWidth, Height), 8, 8);
    }

private:
    int FWidth = 320;
};

} // namespace

std::optional<double> AskScreenCalibration(QWidget *Owner, std::optional<double> Current)
{
    // Taken before the dialog opens, since exec moves the focus. The QPointer turns null if that
    // widget is destroyed meanwhile, so no dangling pointer is handed on after exec.
    QPointer<QWidget> Focus = Owner ? Owner->window()->focusWidget() : nullptr;
    QDialog Dialog(Owner);
    Dialog.setWindowTitle(QDialog::tr("Kalibroi näyttö"));
    auto *Grid = new QGridLayout(&Dialog);
    auto *Help = new QLabel(QDialog::tr("Pidä 85,60 mm leveää korttia (pankki- tai henkilökortti) "
                                        "näyttöä vasten ja säädä suorakaide yhtä leveäksi, tai "
                                        "anna näytön kuva-alan leveys millimetreinä."),
                            &Dialog);
    Help->setWordWrap(true);
    auto *Card = new TCardRectangle(&Dialog);
    auto *Width = new QSpinBox(&Dialog);
    Width->setObjectName(QStringLiteral("SpinLeveys"));
    Width->setRange(100, 1000);
    Width->setSuffix(QStringLiteral(" px"));
    Width->setAccessibleName(QDialog::tr("Suorakaiteen leveys"));
    const QScreen *Screen = Owner ? Owner->screen() : nullptr;
    // At start: the calibration so far, else what the screen reports of itself.
    double PerMm = Current.value_or(Screen ? Screen->physicalDotsPerInchX() / 25.4 : 96 / 25.4);
    // Written as a negated comparison so that NaN is caught along with zero and negative values.
    if (!(PerMm > 0) || !std::isfinite(PerMm))
        PerMm = 96 / 25.4;
    // At 96 dpi this is 3.78 * 85.60, rounded to 324. The spin box holds the value within its
    // range of 100 to 1000.
    Width->setValue(static_cast<int>(std::lround(PerMm * CardWidthMm)));
    // Read back from the spin box, which may have clamped the value, and passed on by hand because
    // the signal is connected only afterwards.
    Card->SetWidth(Width->value());
    QObject::connect(Width, &QSpinBox::valueChanged, Card, &TCardRectangle::SetWidth);
    auto *ScreenMm = NewNumberField(&Dialog, "EditNayttoLeveys", QDialog::tr("Näytön leveys, mm"));
    auto *Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &Dialog);
    // The program's own words: Qt's Swedish file has none for the button.
    Buttons->button(QDialogButtonBox::Cancel)->setText(QDialog::tr("Peru"));
    QObject::connect(Buttons, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
    QObject::connect(Buttons, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
    Grid->addWidget(Help, 0, 0, 1, 2);
    Grid->addWidget(Card, 1, 0, 1, 2);
    Grid->addWidget(NewCaption(&Dialog, QDialog::tr("Suorakaiteen &leveys:"), Width), 2, 0);
    Grid->addWidget(Width, 2, 1);
    Grid->addWidget(
            NewCaption(&Dialog, QDialog::tr("tai näytön &kuva-alan leveys (mm):"), ScreenMm), 3, 0);
    Grid->addWidget(ScreenMm, 3, 1);
    Grid->addWidget(Buttons, 4, 0, 1, 2);
    AttachBox(Dialog, Owner);
    Width->setFocus();
    const bool Accepted = Dialog.exec() == QDialog::Accepted;
    GiveKeyboardBack(Owner, Focus);
    if (!Accepted)
        return std::nullopt;
    // A screen width typed wins: it measures over the whole screen, the card over a part.
    if (!ScreenMm->text().trimmed().isEmpty() && ScreenMm->TextRead() && ScreenMm->Value() > 0
        && Screen)
        return Screen->geometry().width() / ScreenMm->Value();
    // Also the result when the typed width is empty, unread or not positive, or no screen is
    // known: 324 px gives about 3.785 px per mm.
    return Width->value() / CardWidthMm;
}
