// A line of text the program writes and the user reads, copies and reaches with Tab; screen
// readers read it as a read-only text, whole (see AccessibleLineEdit.h).
#pragma once

#include <QLineEdit>

class TTextLine : public QLineEdit
{
    Q_OBJECT

public:
    explicit TTextLine(QWidget *Parent = nullptr);
};
