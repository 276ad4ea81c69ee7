#include "Application.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QScreen>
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

void ShowErrorBox(const QString &Message)
{
    QMessageBox Box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(Message),
                    QMessageBox::Ok);
    Box.setWindowModality(Qt::ApplicationModal);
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

void ShowMessage(const QString &Text)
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
    Box.exec();
}
