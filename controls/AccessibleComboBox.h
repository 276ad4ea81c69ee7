// What screen readers get for every drop-down of the program that is not editable ("Ruutu",
// "Arkki", "Sääntö"): its name (its accessible name, else its label), its role, and its value,
// the chosen item, as the text Orca reads for a combo box's value, with a text change told
// when another item is chosen. Qt 6.4 gives such a combo box its current text as its name and
// no text at all, and its bridge has no selection interface to offer the chosen item by: Orca
// said "Ruutu: combo box." and nothing more, and a change in silence (docs/accessibility.md).
//
// Installed by every tool window (TToolWindow) and the main window; nothing to call for a
// window's own combo boxes. Editable combo boxes (the unit selectors) keep Qt's interface,
// whose line edit is the value.
#pragma once

#include <QAccessibleWidget>

class QComboBox;

class TAccessibleComboBox : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TAccessibleComboBox(QComboBox *Combo);

    // Makes every non-editable QComboBox answer with this interface; once is enough.
    static void Install();

    void *interface_cast(QAccessible::InterfaceType Type) override;
    QString text(QAccessible::Text Which) const override;
    QAccessible::State state() const override;
    // The chosen item is the value: the list it is chosen from opens as a window of its own.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    // QAccessibleTextInterface: the chosen item's text, read only, and selected whole, as the
    // chosen item is shown: Orca speaks a text that comes in as the selection (a change told
    // with the text that replaces the old one), and says nothing of any other inserted text
    // where no key typed it ("Not speaking inserted string due to lack of cause").
    void selection(int SelectionIndex, int *StartOffset, int *EndOffset) const override;
    int selectionCount() const override { return characterCount() > 0 ? 1 : 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int StartOffset, int EndOffset) const override;
    int characterCount() const override;
    QRect characterRect(int Offset) const override;
    int offsetAtPoint(const QPoint &Point) const override;
    void scrollToSubstring(int, int) override { }
    // One run without attributes over the whole text, so that it is read whole (as
    // TAccessibleLineEdit does, for the same reason).
    QString attributes(int Offset, int *StartOffset, int *EndOffset) const override;

private:
    QComboBox *Combo() const;
    QString Shown() const;
};
