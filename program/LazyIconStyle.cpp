#include "program/LazyIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <optional>

namespace {

// Stands for one of a style's standard icons and makes it on first use; an empty icon once
// the style is gone.
class TLazyIconEngine : public QIconEngine
{
public:
    TLazyIconEngine(QStyle *Style, QStyle::StandardPixmap Which) : Style(Style), Which(Which) { }

    void paint(QPainter *Painter, const QRect &Rect, QIcon::Mode Mode, QIcon::State State) override
    {
        Icon().paint(Painter, Rect, Qt::AlignCenter, Mode, State);
    }
    QPixmap pixmap(const QSize &Size, QIcon::Mode Mode, QIcon::State State) override
    {
        return Icon().pixmap(Size, Mode, State);
    }
    QPixmap scaledPixmap(const QSize &Size, QIcon::Mode Mode, QIcon::State State,
                         qreal Scale) override
    {
        // Size is already in device pixels here.
        return Icon().pixmap(Size / Scale, Scale, Mode, State);
    }
    QSize actualSize(const QSize &Size, QIcon::Mode Mode, QIcon::State State) override
    {
        return Icon().actualSize(Size, Mode, State);
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override
    {
        return Icon().availableSizes(Mode, State);
    }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("TLazyIconEngine"); }
    QIconEngine *clone() const override { return new TLazyIconEngine(*this); }

private:
    const QIcon &Icon()
    {
        if (!Made)
            Made = Style ? Style->standardIcon(Which) : QIcon();
        return *Made;
    }

    QPointer<QStyle> Style;
    QStyle::StandardPixmap Which;
    std::optional<QIcon> Made;
};

} // namespace

TLazyIconStyle::TLazyIconStyle(QStyle *Base) : QProxyStyle(Base)
{
    // QStyle::name() cannot be set from outside Qt; the object name tells the base's.
    setObjectName(baseStyle()->objectName());
}

QIcon TLazyIconStyle::standardIcon(StandardPixmap Which, const QStyleOption *Option,
                                   const QWidget *Widget) const
{
    if (Which == SP_ToolBarHorizontalExtensionButton || Which == SP_ToolBarVerticalExtensionButton)
        return QIcon(new TLazyIconEngine(baseStyle(), Which));
    return QProxyStyle::standardIcon(Which, Option, Widget);
}
