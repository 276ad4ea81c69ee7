#include "controls/FileDialogs.h"

#include "appobject/Application.h"

#include <QFileDialog>
#include <QPointer>

namespace {

QString Ask(QWidget *Owner, const QString &Title, const QString &Proposed, const QString &Filter,
            const QString &DefaultSuffix, bool Save)
{
    QPointer<QWidget> Focus = Owner ? Owner->window()->focusWidget() : nullptr;
    QFileDialog Dialog(Owner, Title);
    // Qt's own dialog, so that it is a box of this window like every other.
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    Dialog.setAcceptMode(Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    Dialog.setFileMode(Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    Dialog.setNameFilter(Filter);
    if (!DefaultSuffix.isEmpty())
        Dialog.setDefaultSuffix(DefaultSuffix);
    if (!Proposed.isEmpty())
        Dialog.selectFile(Proposed);
    AttachBox(Dialog, Owner);
    const bool Accepted = Dialog.exec() == QDialog::Accepted && !Dialog.selectedFiles().isEmpty();
    const QString Path = Accepted ? Dialog.selectedFiles().constFirst() : QString();
    GiveKeyboardBack(Owner, Focus);
    return Path;
}

} // namespace

QString AskSaveFile(QWidget *Owner, const QString &Title, const QString &Proposed,
                    const QString &Filter, const QString &DefaultSuffix)
{
    return Ask(Owner, Title, Proposed, Filter, DefaultSuffix, true);
}

QString AskOpenFile(QWidget *Owner, const QString &Title, const QString &Filter)
{
    return Ask(Owner, Title, {}, Filter, {}, false);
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
