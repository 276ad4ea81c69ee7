#include "controls/AccessibleComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <memory>

namespace {

QAccessibleInterface *ComboBoxFactory(const QString &ClassName, QObject *Object)
{
    // Asked for each class of the object from the most derived on: answered for QComboBox
    // itself, so that a class of ours with its own interface answers first.
    if (ClassName != QLatin1String("QComboBox"))
        return nullptr;
    auto *Combo = qobject_cast<QComboBox *>(Object);
    if (!Combo || Combo->isEditable())
        return nullptr;
    return new TAccessibleComboBox(Combo);
}

} // namespace

TAccessibleComboBox::TAccessibleComboBox(QComboBox *Combo)
    : QAccessibleWidget(Combo, QAccessible::ComboBox)
{
    // The interface lives as long as the combo box: the change of the chosen item is told as
    // the new item's text coming in. Told as the old text going and the new one coming (a text
    // update), Orca said "Selection deleted." before the new item.
    auto Before = std::make_shared<QString>(Combo->currentText());
    QObject::connect(Combo, &QComboBox::currentIndexChanged, Combo, [Combo, Before] {
        const QString Now = Combo->currentText();
        if (Now == *Before)
            return;
        *Before = Now;
        QAccessibleTextInsertEvent Changed(Combo, 0, Now);
        QAccessible::updateAccessibility(&Changed);
    });
}

void TAccessibleComboBox::Install()
{
    static const bool Installed = [] {
        QAccessible::installFactory(ComboBoxFactory);
        return true;
    }();
    Q_UNUSED(Installed);
}

QComboBox *TAccessibleComboBox::Combo() const
{
    return static_cast<QComboBox *>(widget());
}

QString TAccessibleComboBox::Shown() const
{
    return Combo()->currentText();
}

void *TAccessibleComboBox::interface_cast(QAccessible::InterfaceType Type)
{
    if (Type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(Type);
}

QString TAccessibleComboBox::text(QAccessible::Text Which) const
{
    if (Which == QAccessible::Value)
        return Shown();
    // The name: the accessible name, else the text of the label whose buddy it is.
    return QAccessibleWidget::text(Which);
}

QAccessible::State TAccessibleComboBox::state() const
{
    QAccessible::State State = QAccessibleWidget::state();
    State.expandable = true;
    State.expanded = Combo()->view() && Combo()->view()->isVisible();
    State.collapsed = !State.expanded;
    State.hasPopup = true;
    return State;
}

void TAccessibleComboBox::selection(int SelectionIndex, int *StartOffset, int *EndOffset) const
{
    *StartOffset = 0;
    *EndOffset = SelectionIndex == 0 ? characterCount() : 0;
}

QString TAccessibleComboBox::text(int StartOffset, int EndOffset) const
{
    if (StartOffset > EndOffset)
        return {};
    return Shown().mid(StartOffset, EndOffset - StartOffset);
}

int TAccessibleComboBox::characterCount() const
{
    return int(Shown().size());
}

QRect TAccessibleComboBox::characterRect(int Offset) const
{
    if (Offset < 0 || Offset >= characterCount())
        return {};
    // The text is drawn from the left of the box, after its frame; near enough for a reader's
    // magnifier to follow.
    const QFontMetrics Metrics(Combo()->font());
    const QRect Box = Combo()->rect();
    const int Left = 4 + Metrics.horizontalAdvance(Shown().left(Offset));
    const QRect Local(Left, Box.top(), Metrics.horizontalAdvance(Shown().at(Offset)), Box.height());
    return QRect(Combo()->mapToGlobal(Local.topLeft()), Local.size());
}

int TAccessibleComboBox::offsetAtPoint(const QPoint &Point) const
{
    for (int Offset = 0; Offset < characterCount(); ++Offset)
        if (characterRect(Offset).contains(Point))
            return Offset;
    return -1;
}

QString TAccessibleComboBox::attributes(int Offset, int *StartOffset, int *EndOffset) const
{
    *StartOffset = 0;
    *EndOffset = characterCount();
    if (Offset < 0 || Offset > characterCount())
        *StartOffset = *EndOffset = -1;
    return {};
}
