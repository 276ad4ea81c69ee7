#include "controls/FileDialogs.h"

#include "appobject/Application.h"
#include "controls/AccessibleComboBox.h"
#include "controls/AccessibleLineEdit.h"

#include <QFileDialog>
#include <QLineEdit>

namespace {

QString Ask(QWidget *Owner, const QString &Title, const QString &Proposed, const QString &Filter,
            const QString &DefaultSuffix, bool Save)
{
    const TKeyboardReturn Back(Owner);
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
    // The file name is read whole (Qt's line edit is read one character short,
    // "mittakaava-1-25000.pd"), the file type's drop-down with its value.
    TAccessibleComboBox::Install();
    for (QLineEdit *Name : Dialog.findChildren<QLineEdit *>())
        TAccessibleLineEdit::ReadWhole(Name);
    AttachBox(Dialog, Owner);
    const bool Accepted = Dialog.exec() == QDialog::Accepted && !Dialog.selectedFiles().isEmpty();
    return Accepted ? Dialog.selectedFiles().constFirst() : QString();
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
