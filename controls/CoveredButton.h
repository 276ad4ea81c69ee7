// A push button that lies under another control and is never seen. It takes the focus and
// clicks like any button, and screen readers say its name when it gets the focus; but it
// tells them it is not showing, so that a reading of what is on the screen (Orca's flat
// review) leaves it out.
#pragma once

#include <QPushButton>

class TCoveredButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TCoveredButton(QWidget *Parent = nullptr);
};
