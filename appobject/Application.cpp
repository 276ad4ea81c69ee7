#include "Application.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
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

QWidget *BoxOwner()
{
    if (QWidget *Modal = QApplication::activeModalWidget())
        return Modal;
    if (QWidget *Active = QApplication::activeWindow())
        return Active;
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

// Qt's own title bar on Wayland (drawn where the compositor draws none, as on GNOME) centres
// the title over the whole width and cuts it where its buttons begin on the right: the
// title needs its width plus that room on both sides. Qt 6.4 draws its buttons whatever the
// window's flags say.
int RoomForTitle(const QString &Title)
{
    constexpr int ButtonsRoom = 80;
    QFont Font = QApplication::font();
    Font.setPixelSize(14);
    return QFontMetrics(Font).horizontalAdvance(Title) + 2 * ButtonsRoom;
}

} // namespace

void AttachBox(QDialog &Box, QWidget *Owner)
{
    if (!Owner)
        Owner = BoxOwner();
    if (Owner == &Box)
        Owner = nullptr;
    if (Owner)
        Owner = Owner->window();
    Box.setParent(Owner, BoxWindowFlags(Box.windowFlags()));

    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const int Width = RoomForTitle(Box.windowTitle());
    if (auto *Message = qobject_cast<QMessageBox *>(&Box)) {
        // A message box sets its own fixed size from its layout's minimum.
        if (auto *Grid = qobject_cast<QGridLayout *>(Message->layout()))
            Grid->addItem(new QSpacerItem(Width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                          Grid->rowCount(), 0, 1, Grid->columnCount());
    } else {
        Box.setMinimumWidth(std::max(Box.minimumWidth(), Width));
    }
}

namespace {

void ShowErrorBox(const QString &Message)
{
    QMessageBox Box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(Message),
                    QMessageBox::Ok);
    Box.setWindowModality(Qt::ApplicationModal);
    AttachBox(Box);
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

    CentredBox Box(QMessageBox::NoIcon, ApplicationTitle(), Text, QMessageBox::Ok);
    Box.setEscapeButton(QMessageBox::Ok);
    Box.setWindowModality(Qt::ApplicationModal);
    AttachBox(Box, Owner);
    Box.exec();
}
