/*
 * Answers accessibility queries for actions that sit in a drop-down menu, have a shortcut and open
 * no submenu. Install registers a factory with QAccessible; the factory picks those actions and
 * builds an interface that holds the menu and the action. Text, state and geometry are read from
 * these two objects at each call, so nothing goes stale here. Once either object is destroyed,
 * they come back empty or invalid.
 */
#include "controls/AccessibleMenuItem.h"

#include <QAction>
#include <QMenu>
#include <QStyle>

namespace {

QAccessibleInterface *MenuItemFactory(const QString &, QObject *Object)
{
    // A drop-down menu asks for each item's interface before it makes the toolkit's own.
    auto *Action = qobject_cast<QAction *>(Object);
    // Null declines the object, so submenu openers and items without a shortcut keep the toolkit's
    // interface.
    if (!Action || Action->menu() || Action->shortcut().isEmpty())
        return nullptr;
    // An action can sit in a tool bar as well as in menus: the first menu found becomes the parent
    // and gives the geometry, and an action in no menu is declined.
    for (QObject *Owner : Action->associatedObjects())
        if (auto *Menu = qobject_cast<QMenu *>(Owner))
            return new TAccessibleMenuItem(Menu, Action);
    return nullptr;
}

// A caption without its access letter's mark: "Laske &mittakaava..." is read
// "Laske mittakaava...", and "&&" stands for "&".
QString WithoutMark(const QString &Caption)
{
    QString Plain;
    for (qsizetype At = 0; At < Caption.size(); ++At) {
        // Steps onto the character after the mark, which is then kept whatever it is: "A && B"
        // gives "A & B". A single "&" at the very end is dropped.
        if (Caption.at(At) == u'&' && At + 1 < Caption.size())
            ++At;
        else if (Caption.at(At) == u'&')
            continue;
        Plain.append(Caption.at(At));
    }
    return Plain;
}

} // namespace

TAccessibleMenuItem::TAccessibleMenuItem(QMenu *Menu, QAction *Action)
    : FMenu(Menu), FAction(Action)
{
}

void TAccessibleMenuItem::Install()
{
    static const bool Installed = [] {
        QAccessible::installFactory(MenuItemFactory);
        return true;
    }();
    Q_UNUSED(Installed);
}

bool TAccessibleMenuItem::isValid() const
{
    // Both are QPointers, null once their object is destroyed, so an interface that outlives its
    // menu or action can still be asked.
    return FMenu && FAction;
}

QObject *TAccessibleMenuItem::object() const
{
    return FAction;
}

QAccessibleInterface *TAccessibleMenuItem::parent() const
{
    return QAccessible::queryAccessibleInterface(FMenu.data());
}

QAccessibleInterface *TAccessibleMenuItem::child(int) const
{
    return nullptr;
}

int TAccessibleMenuItem::childCount() const
{
    return 0;
}

int TAccessibleMenuItem::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *TAccessibleMenuItem::childAt(int, int) const
{
    return nullptr;
}

QString TAccessibleMenuItem::text(QAccessible::Text Which) const
{
    if (!isValid())
        return {};
    switch (Which) {
    case QAccessible::Name:
        return WithoutMark(FAction->text());
    case QAccessible::Accelerator:
        return FAction->shortcut().toString(QKeySequence::NativeText);
    case QAccessible::Description:
        // A tool tip that only repeats the name gives no description.
        return FAction->toolTip() == WithoutMark(FAction->text()) ? QString() : FAction->toolTip();
    default:
        return {};
    }
}

void TAccessibleMenuItem::setText(QAccessible::Text, const QString &) { }

QRect TAccessibleMenuItem::rect() const
{
    if (!isValid())
        return {};
    // actionGeometry is relative to the menu, while accessibility rectangles are in screen
    // coordinates.
    const QRect Local = FMenu->actionGeometry(FAction);
    return QRect(FMenu->mapToGlobal(Local.topLeft()), Local.size());
}

QAccessible::Role TAccessibleMenuItem::role() const
{
    return QAccessible::MenuItem;
}

QAccessible::State TAccessibleMenuItem::state() const
{
    QAccessible::State State;
    if (!isValid()) {
        State.invalid = true;
        return State;
    }
    if (!FMenu->isVisible() || !FAction->isVisible())
        State.invisible = true;
    if (FMenu->activeAction() == FAction)
        State.focused = true;
    if (FMenu->style()->styleHint(QStyle::SH_Menu_MouseTracking))
        State.hotTracked = true;
    if (!FAction->isEnabled())
        State.disabled = true;
    State.checkable = FAction->isCheckable();
    State.checked = FAction->isChecked();
    return State;
}

void *TAccessibleMenuItem::interface_cast(QAccessible::InterfaceType Type)
{
    if (Type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList TAccessibleMenuItem::actionNames() const
{
    if (!isValid() || !FAction->isEnabled())
        return {};
    return { pressAction() };
}

void TAccessibleMenuItem::doAction(const QString &Name)
{
    // Checked again, since the item may have been disabled or destroyed after its actions were
    // listed.
    if (isValid() && FAction->isEnabled() && Name == pressAction())
        FAction->trigger();
}

QStringList TAccessibleMenuItem::keyBindingsForAction(const QString &) const
{
    // The bridge joins these with ";". Screen readers read an item's key binding in the form
    // "<access letter>;<keys from the menu bar>;<shortcut>", and the toolkit's item gives the
    // shortcut alone, which Orca took for the second and never spoke.
    if (!isValid() || FAction->shortcut().isEmpty())
        return {};
    // The two empty entries hold the places of the access letter and the menu bar keys: Ctrl+M is
    // joined as ";;Ctrl+M".
    return { QString(), QString(), FAction->shortcut().toString(QKeySequence::NativeText) };
}
