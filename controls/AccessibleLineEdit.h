// What screen readers get for the program's own line edits (numbers, results): what the
// toolkit's line edit gives, but with a text attribute run that covers the whole text, so
// that the text is read whole (see docs/accessibility.md).
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

class TAccessibleLineEdit : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface
{
public:
    explicit TAccessibleLineEdit(QLineEdit *Edit);

    // Makes every TEditDouble and TTextLine (and subclass) answer with this interface; the
    // constructors call it, once is enough.
    static void Install();
    // Makes Edit, a line edit of the toolkit's own (the file name in a file dialog), answer with
    // this interface too; before anything asked for its interface.
    static void ReadWhole(QLineEdit *Edit);

    void *interface_cast(QAccessible::InterfaceType Type) override;
    QString text(QAccessible::Text Which) const override;
    void setText(QAccessible::Text Which, const QString &Text) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int SelectionIndex, int *StartOffset, int *EndOffset) const override;
    int selectionCount() const override;
    void addSelection(int StartOffset, int EndOffset) override;
    void removeSelection(int SelectionIndex) override;
    void setSelection(int SelectionIndex, int StartOffset, int EndOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int Position) override;
    QString text(int StartOffset, int EndOffset) const override;
    int characterCount() const override;
    QRect characterRect(int Offset) const override;
    int offsetAtPoint(const QPoint &Point) const override;
    void scrollToSubstring(int StartIndex, int EndIndex) override;
    QString attributes(int Offset, int *StartOffset, int *EndOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int StartOffset, int EndOffset) override;
    void insertText(int Offset, const QString &Text) override;
    void replaceText(int StartOffset, int EndOffset, const QString &Text) override;

private:
    QLineEdit *Edit() const;
};
