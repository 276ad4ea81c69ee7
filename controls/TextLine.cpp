#include "controls/TextLine.h"

#include "controls/AccessibleLineEdit.h"

TTextLine::TTextLine(QWidget *Parent) : QLineEdit(Parent)
{
    TAccessibleLineEdit::Install();
    setReadOnly(true);
    // Looks like the text it is, not like a field to type in.
    setFrame(false);
    QPalette Colours = palette();
    Colours.setBrush(QPalette::Base, Colours.brush(QPalette::Window));
    setPalette(Colours);
    setFocusPolicy(Qt::TabFocus);
}
