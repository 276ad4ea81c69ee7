// The application's style with one start-up cost taken off: the menu bar's overflow button
// asks for its icon when the bar is made, and the style reads that icon from a PNG through
// Qt's image reader, which first looks through every image-format plugin installed. The button
// is shown only when the menus do not fit, so the icon is made when it is first painted or
// measured instead. Everything else is the base style's, which Qt chooses as usual (the
// user's -style or QT_STYLE_OVERRIDE, else the desktop's).
#pragma once

#include <QProxyStyle>

class TLazyIconStyle : public QProxyStyle
{
public:
    // Base null: the style Qt would choose itself.
    explicit TLazyIconStyle(QStyle *Base = nullptr);

    QIcon standardIcon(StandardPixmap Which, const QStyleOption *Option = nullptr,
                       const QWidget *Widget = nullptr) const override;
};
