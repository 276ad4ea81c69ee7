/*
 * Gives each TCoveredButton an accessible interface that reports it as invisible and offscreen,
 * yet still lets it be named and pressed, through a factory that the first such button registers.
 */
#include "controls/CoveredButton.h"

#include <QAccessibleWidget>

namespace {

class TAccessibleCoveredButton : public QAccessibleWidget
{
public:
    explicit TAccessibleCoveredButton(QPushButton *Button)
        : QAccessibleWidget(Button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text Which) const override
    {
        // Only the accessible name: the caption is never on screen.
        if (Which == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(Which);
    }

    QAccessible::State state() const override
    {
        // Starts from the widget's own state, so that focus and the like are still reported.
        QAccessible::State State = QAccessibleWidget::state();
        State.invisible = true;
        State.offscreen = true;
        return State;
    }

    QStringList actionNames() const override
    {
        // QAccessibleWidget offers no press of its own, so it is put before the inherited actions.
        return QStringList{ pressAction() } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &Name) override
    {
        // The cast holds because the constructor takes only a QPushButton; click() does nothing
        // while the button is disabled.
        if (Name == pressAction())
            static_cast<QPushButton *>(widget())->click();
        else
            QAccessibleWidget::doAction(Name);
    }
};

QAccessibleInterface *CoveredButtonFactory(const QString &, QObject *Object)
{
    if (auto *Button = qobject_cast<TCoveredButton *>(Object))
        return new TAccessibleCoveredButton(Button);
    return nullptr;
}

} // namespace

TCoveredButton::TCoveredButton(QWidget *Parent) : QPushButton(Parent)
{
    static const bool Installed = [] {
        QAccessible::installFactory(CoveredButtonFactory);
        return true;
    }();
    Q_UNUSED(Installed);
}
