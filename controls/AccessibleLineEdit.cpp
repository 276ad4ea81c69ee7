#include "controls/AccessibleLineEdit.h"

#include "controls/EditDouble.h"
#include "controls/TextLine.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>

namespace {

// Set on a toolkit's line edit (a file dialog's file name) that is to be read whole too.
const char *const ReadWholeProperty = "mittakaavaReadWhole";

QAccessibleInterface *LineEditFactory(const QString &, QObject *Object)
{
    // Asked for the most derived class first, before the toolkit's own line edit answers for
    // QLineEdit; the combo boxes' plain line edits keep the toolkit's.
    if (qobject_cast<TEditDouble *>(Object) || qobject_cast<TTextLine *>(Object)
        || (qobject_cast<QLineEdit *>(Object) && Object->property(ReadWholeProperty).toBool()))
        return new TAccessibleLineEdit(static_cast<QLineEdit *>(Object));
    return nullptr;
}

} // namespace

TAccessibleLineEdit::TAccessibleLineEdit(QLineEdit *Edit)
    : QAccessibleWidget(Edit, QAccessible::EditableText)
{
}

void TAccessibleLineEdit::Install()
{
    static const bool Installed = [] {
        QAccessible::installFactory(LineEditFactory);
        return true;
    }();
    Q_UNUSED(Installed);
}

void TAccessibleLineEdit::ReadWhole(QLineEdit *Edit)
{
    Install();
    Edit->setProperty(ReadWholeProperty, true);
    // The toolkit may have made the interface already (a file dialog makes its file name's
    // while it is built): it is dropped, and the next question gets this one.
    if (QAccessibleInterface *Made = QAccessible::queryAccessibleInterface(Edit);
        Made && !dynamic_cast<TAccessibleLineEdit *>(Made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Made));
}

QLineEdit *TAccessibleLineEdit::Edit() const
{
    return static_cast<QLineEdit *>(widget());
}

void *TAccessibleLineEdit::interface_cast(QAccessible::InterfaceType Type)
{
    if (Type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (Type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(Type);
}

QString TAccessibleLineEdit::text(QAccessible::Text Which) const
{
    if (Which == QAccessible::Value)
        return Edit()->text();
    // The name: the accessible name, else the text of the label whose buddy the field is.
    return QAccessibleWidget::text(Which);
}

void TAccessibleLineEdit::setText(QAccessible::Text Which, const QString &Text)
{
    if (Which != QAccessible::Value) {
        QAccessibleWidget::setText(Which, Text);
        return;
    }
    if (!Edit()->isReadOnly())
        Edit()->setText(Text);
}

QAccessible::State TAccessibleLineEdit::state() const
{
    QAccessible::State State = QAccessibleWidget::state();
    if (Edit()->isReadOnly())
        State.readOnly = true;
    else
        State.editable = true;
    State.selectableText = true;
    return State;
}

void TAccessibleLineEdit::selection(int SelectionIndex, int *StartOffset, int *EndOffset) const
{
    *StartOffset = *EndOffset = 0;
    if (SelectionIndex != 0 || !Edit()->hasSelectedText())
        return;
    *StartOffset = Edit()->selectionStart();
    *EndOffset = Edit()->selectionEnd();
}

int TAccessibleLineEdit::selectionCount() const
{
    return Edit()->hasSelectedText() ? 1 : 0;
}

void TAccessibleLineEdit::addSelection(int StartOffset, int EndOffset)
{
    setSelection(0, StartOffset, EndOffset);
}

void TAccessibleLineEdit::removeSelection(int SelectionIndex)
{
    if (SelectionIndex == 0)
        Edit()->deselect();
}

void TAccessibleLineEdit::setSelection(int SelectionIndex, int StartOffset, int EndOffset)
{
    if (SelectionIndex == 0)
        Edit()->setSelection(StartOffset, EndOffset - StartOffset);
}

int TAccessibleLineEdit::cursorPosition() const
{
    return Edit()->cursorPosition();
}

void TAccessibleLineEdit::setCursorPosition(int Position)
{
    Edit()->setCursorPosition(Position);
}

QString TAccessibleLineEdit::text(int StartOffset, int EndOffset) const
{
    if (StartOffset > EndOffset)
        return {};
    return Edit()->text().mid(StartOffset, EndOffset - StartOffset);
}

int TAccessibleLineEdit::characterCount() const
{
    return int(Edit()->text().size());
}

QRect TAccessibleLineEdit::characterRect(int Offset) const
{
    // From the cursor's place: the distance from the cursor to the character is measured
    // with the field's font, in a single line of plain digits.
    const QString Text = Edit()->text();
    if (Offset < 0 || Offset >= Text.size())
        return {};
    const QFontMetrics Metrics(Edit()->font());
    const QRect Cursor = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int Left = Cursor.center().x() + Metrics.horizontalAdvance(Text.left(Offset))
            - Metrics.horizontalAdvance(Text.left(Edit()->cursorPosition()));
    const QRect Local(Left, Cursor.top(), Metrics.horizontalAdvance(Text.at(Offset)),
                      Cursor.height());
    return QRect(Edit()->mapToGlobal(Local.topLeft()), Local.size());
}

int TAccessibleLineEdit::offsetAtPoint(const QPoint &Point) const
{
    const QPoint Local = Edit()->mapFromGlobal(Point);
    if (!Edit()->rect().contains(Local))
        return -1;
    return Edit()->cursorPositionAt(Local);
}

void TAccessibleLineEdit::scrollToSubstring(int StartIndex, int)
{
    Edit()->setCursorPosition(StartIndex);
}

QString TAccessibleLineEdit::attributes(int Offset, int *StartOffset, int *EndOffset) const
{
    // No attributes, for the whole text at once. The toolkit's line edit answers an empty run
    // at the offset (Offset to Offset), and a screen reader that reads the text run by run
    // then stops one character short.
    const int Count = characterCount();
    if (Offset < 0 || Offset > Count) {
        *StartOffset = *EndOffset = -1;
        return {};
    }
    *StartOffset = 0;
    *EndOffset = Count;
    return {};
}

void TAccessibleLineEdit::deleteText(int StartOffset, int EndOffset)
{
    replaceText(StartOffset, EndOffset, QString());
}

void TAccessibleLineEdit::insertText(int Offset, const QString &Text)
{
    replaceText(Offset, Offset, Text);
}

void TAccessibleLineEdit::replaceText(int StartOffset, int EndOffset, const QString &Text)
{
    if (Edit()->isReadOnly() || StartOffset > EndOffset)
        return;
    // As if typed, so that the change is handled as the user's own.
    Edit()->setSelection(StartOffset, EndOffset - StartOffset);
    Edit()->insert(Text);
}
