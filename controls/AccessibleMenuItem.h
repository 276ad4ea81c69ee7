// What screen readers get for a menu item with a shortcut: what the toolkit's menu item gives,
// with the shortcut passed as the item's accelerator (see docs/accessibility.md).
#pragma once

#include <QAccessible>
#include <QPointer>

class QAction;
class QMenu;

class TAccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TAccessibleMenuItem(QMenu *Menu, QAction *Action);

    // Makes every item with a shortcut in a drop-down menu answer with this interface; once
    // is enough.
    static void Install();

    bool isValid() const override;
    QObject *object() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int Index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *Child) const override;
    QAccessibleInterface *childAt(int X, int Y) const override;
    QString text(QAccessible::Text Which) const override;
    void setText(QAccessible::Text Which, const QString &Text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType Type) override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString &Name) override;
    QStringList keyBindingsForAction(const QString &Name) const override;

private:
    QPointer<QMenu> FMenu;
    QPointer<QAction> FAction;
};
