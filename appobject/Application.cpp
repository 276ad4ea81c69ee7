#include "appobject/Application.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <stdexcept>

QString ApplicationTitleFor(const QString &ProgramPath)
{
    // Both separators: the rule names the directory, whichever way it is written.
    QString Name = ProgramPath;
    const qsizetype Slash = std::max(Name.lastIndexOf(u'/'), Name.lastIndexOf(u'\\'));
    Name = Name.mid(Slash + 1);
    const qsizetype Dot = Name.indexOf(u'.');
    if (Dot >= 0)
        Name.truncate(Dot);
    return Name.left(1) + Name.mid(1).toLower();
}

QString ApplicationTitle()
{
    return ApplicationTitleFor(QCoreApplication::applicationFilePath());
}

QString ErrorBoxText(const QString &Message)
{
    if (Message.isEmpty() || Message.back() <= u'.')
        return Message;
    return Message + u'.';
}

namespace {

// The window the last box gave the keyboard back to. Under a window manager the activation
// comes a moment later: an error right after a file dialog (a file that would not open) is
// still that window's, not the main window's.
QPointer<QWidget> &KeyboardGivenBackTo()
{
    static QPointer<QWidget> Window;
    return Window;
}

} // namespace

QWidget *BoxOwner()
{
    if (QWidget *Modal = QApplication::activeModalWidget())
        return Modal;
    if (QWidget *Active = QApplication::activeWindow())
        return Active;
    if (QWidget *Back = KeyboardGivenBackTo(); Back && Back->isVisible())
        return Back;
    // Without a window manager no window may be active yet.
    for (QWidget *Window : QApplication::topLevelWidgets())
        if (Window->isVisible() && Window->windowType() == Qt::Window)
            return Window;
    return nullptr;
}

Qt::WindowFlags BoxWindowFlags(Qt::WindowFlags Kept)
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | (Kept & Qt::MSWindowsFixedSizeDialogHint);
}

namespace {

// Where the compositor draws no title bars (weston, GNOME), Qt draws its own on Wayland, and
// Qt 6.4 draws minimise and maximise there on every window, whatever its flags say. The window
// a box is opened from shows whether it does: Qt's title bar is part of the window's frame.
bool QtDrawsTitleBars(const QWidget *Owner)
{
    if (!Owner || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    const QWindow *Window = Owner->windowHandle();
    return Window && Window->frameMargins().top() > 0;
}

// The title row of a box that has no title bar: the box's title and a close button; a drag on
// it moves the box. It lies over the top of the box, whose layout leaves it that room.
class TBoxTitle : public QWidget
{
public:
    explicit TBoxTitle(QDialog &Box) : QWidget(&Box), Box(Box)
    {
        setObjectName(QStringLiteral("BoxTitle"));
        Caption = new QLabel(Box.windowTitle(), this);
        Caption->setObjectName(QStringLiteral("BoxCaption"));
        QFont Bold = Caption->font();
        Bold.setBold(true);
        Caption->setFont(Bold);
        Caption->setAlignment(Qt::AlignCenter);
        auto *Close = new QToolButton(this);
        Close->setObjectName(QStringLiteral("BoxClose"));
        Close->setAutoRaise(true);
        Close->setFocusPolicy(Qt::NoFocus);
        Close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
        // Qt's own word, in the language of Qt's texts.
        Close->setAccessibleName(QCoreApplication::translate("QPlatformTheme", "Close"));
        auto *Row = new QHBoxLayout(this);
        Row->setContentsMargins(6, 3, 3, 3);
        // As wide as the button on the left too, so that the title stays centred.
        Row->addSpacing(Close->sizeHint().width());
        Row->addWidget(Caption, 1);
        Row->addWidget(Close);
        connect(Close, &QToolButton::clicked, &Box, &QWidget::close);
        Box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Watched != &Box)
            return false;
        switch (Event->type()) {
        case QEvent::Polish:
            MakeRoom();
            break;
        case QEvent::Resize:
            setGeometry(0, 0, Box.width(), sizeHint().height());
            raise();
            break;
        case QEvent::WindowTitleChange:
            Caption->setText(Box.windowTitle());
            break;
        case QEvent::Paint: {
            // Nothing else draws the box's edge.
            QPainter Painter(&Box);
            Painter.setPen(Box.palette().color(QPalette::Dark));
            Painter.drawRect(Box.rect().adjusted(0, 0, -1, -1));
            break;
        }
        default:
            break;
        }
        return false;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter Painter(this);
        Painter.fillRect(rect(), palette().color(QPalette::Window).darker(110));
        Painter.setPen(palette().color(QPalette::Dark));
        Painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void mousePressEvent(QMouseEvent *Event) override
    {
        if (Event->button() == Qt::LeftButton && Box.windowHandle())
            Box.windowHandle()->startSystemMove();
    }

private:
    // Once the box's layout is there, before it is first laid out: room above it for the row,
    // and the width of the whole row.
    void MakeRoom()
    {
        QLayout *Layout = Box.layout();
        if (!Layout || Made)
            return;
        Made = true;
        QMargins Margins = Layout->contentsMargins();
        Margins.setTop(Margins.top() + sizeHint().height());
        Layout->setContentsMargins(Margins);
        const int Width = sizeHint().width();
        if (auto *Grid = qobject_cast<QGridLayout *>(Layout);
            Grid && qobject_cast<QMessageBox *>(&Box))
            // A message box sets its own fixed size from its layout's minimum.
            Grid->addItem(new QSpacerItem(Width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                          Grid->rowCount(), 0, 1, Grid->columnCount());
        else
            Box.setMinimumWidth(std::max(Box.minimumWidth(), Width));
    }

    QDialog &Box;
    QLabel *Caption;
    bool Made = false;
};

} // namespace

void AddBoxTitle(QDialog &Box)
{
    // Alone: beside a title hint Qt drops it.
    Box.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    new TBoxTitle(Box);
}

void AttachBox(QDialog &Box, QWidget *Owner)
{
    if (!Owner)
        Owner = BoxOwner();
    if (Owner == &Box)
        Owner = nullptr;
    if (Owner)
        Owner = Owner->window();
    Box.setParent(Owner, BoxWindowFlags(Box.windowFlags()));
    if (QtDrawsTitleBars(Owner))
        AddBoxTitle(Box);
}

void GiveKeyboardBack(QWidget *Owner, QWidget *Focus)
{
    if (!Owner)
        return;
    QWidget *Window = Owner->window();
    if (!Window->isVisible())
        return;
    Window->activateWindow();
    if (Focus && Focus->window() == Window)
        Focus->setFocus(Qt::OtherFocusReason);
}

namespace {

TKeyboardReturn *Innermost = nullptr;

} // namespace

TKeyboardReturn::TKeyboardReturn(QWidget *Owner) : FOuter(Innermost)
{
    if (!Owner)
        Owner = BoxOwner();
    if (Owner) {
        FWindow = Owner->window();
        FFocus = FWindow->focusWidget();
    }
    Innermost = this;
}

TKeyboardReturn::~TKeyboardReturn()
{
    Innermost = FOuter;
    KeyboardGivenBackTo() = FWindow;
    GiveKeyboardBack(FWindow, FFocus);
}

QWidget *TKeyboardReturn::KeyboardGoesTo()
{
    return Innermost ? Innermost->FWindow.data() : nullptr;
}

namespace {

void ShowErrorBox(const QString &Message)
{
    // The owner is the window the error happened in (the active one), kept before the box
    // becomes the active window.
    QWidget *Owner = BoxOwner();
    const TKeyboardReturn Back(Owner);
    QMessageBox Box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(Message),
                    QMessageBox::Ok);
    Box.setWindowModality(Qt::ApplicationModal);
    AttachBox(Box, Owner);
    Box.exec();
}

TErrorReporter &Reporter()
{
    static TErrorReporter Current = ShowErrorBox;
    return Current;
}

} // namespace

TErrorReporter SetErrorReporter(TErrorReporter NewReporter)
{
    return std::exchange(Reporter(), std::move(NewReporter));
}

void ReportError(const QString &Message)
{
    if (Reporter())
        Reporter()(Message);
}

void ReportCurrentException() noexcept
{
    // Reporting must not throw in turn: it runs where Qt's dispatch would be crossed.
    try {
        try {
            throw;
        } catch (const std::exception &E) {
            ReportError(QString::fromUtf8(E.what()));
        } catch (...) {
            ReportError(QStringLiteral("Unknown error"));
        }
    } catch (...) {
    }
}

void ShowMessage(const QString &Text, QWidget *Owner)
{
    // Centred once shown, when the box has its final size.
    class CentredBox : public QMessageBox
    {
    public:
        using QMessageBox::QMessageBox;

    protected:
        void showEvent(QShowEvent *Event) override
        {
            QMessageBox::showEvent(Event);
            if (const QScreen *Screen = screen()) {
                QRect Frame = frameGeometry();
                Frame.moveCenter(Screen->availableGeometry().center());
                move(Frame.topLeft());
            }
        }
    };

    if (!Owner)
        Owner = BoxOwner();
    const TKeyboardReturn Back(Owner);
    CentredBox Box(QMessageBox::NoIcon, ApplicationTitle(), Text, QMessageBox::Ok);
    Box.setEscapeButton(QMessageBox::Ok);
    Box.setWindowModality(Qt::ApplicationModal);
    AttachBox(Box, Owner);
    Box.exec();
}
