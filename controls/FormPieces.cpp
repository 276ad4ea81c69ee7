/*
 * Makes form widgets and lays them out in grids. The New functions return a child of the given
 * parent, which owns it, so callers delete nothing; the row functions place fields the caller has
 * already made, each with a caption that has the field as its buddy. The rest are small helpers
 * for keys, selection, Tab order and the cores' texts.
 */
#include "controls/FormPieces.h"

#include "appobject/Application.h"
#include "controls/EditDouble.h"
#include "controls/TextLine.h"
#include "core/Followed.h"
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "units/UnitComboBox.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

void NameUnitSelector(QComboBox *Combo, const QString &Spoken, bool UnseenLabel)
{
    Combo->setAccessibleName(Spoken);
    // Only an editable combo box has a line edit; for any other this is null.
    if (QLineEdit *Edit = Combo->lineEdit())
        Edit->setAccessibleName(Spoken);
    // The combo's parent owns the hidden label, and each such call adds another, so a selector is
    // named once.
    if (UnseenLabel && Combo->parentWidget()) {
        auto *Caption = new QLabel(Spoken, Combo->parentWidget());
        Caption->setBuddy(Combo);
        Caption->setVisible(false);
    }
}

TUnitComboBox *NewUnitSelector(QWidget *Parent, const char *Name, const QString &Spoken)
{
    auto *Combo = new TUnitComboBox(Parent);
    Combo->setObjectName(QLatin1String(Name));
    NameUnitSelector(Combo, Spoken);
    return Combo;
}

TEditDouble *NewNumberField(QWidget *Parent, const char *Name, const QString &Spoken)
{
    auto *Edit = new TEditDouble(Parent);
    Edit->setObjectName(QLatin1String(Name));
    Edit->setAccessibleName(Spoken);
    return Edit;
}

TTextLine *NewResultLine(QWidget *Parent, const char *Name, const QString &Spoken)
{
    auto *Result = new TTextLine(Parent);
    Result->setObjectName(QLatin1String(Name));
    Result->setAccessibleName(Spoken);
    // These three calls undo what TTextLine's constructor sets: no frame, the window's colour as
    // base, focus by Tab only. Parent must not be null, as its palette is read.
    Result->setFrame(true);
    Result->setPalette(Parent->palette());
    Result->setFocusPolicy(Qt::StrongFocus);
    return Result;
}

bool IsPlainEnter(const QKeyEvent *Event)
{
    // The keypad's Enter carries KeypadModifier, so that bit is masked out first; Shift+Enter
    // keeps its Shift bit and fails.
    return (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter)
            && (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void SelectWholeField(QWidget *Focus)
{
    // The cast gives null for a null Focus too, so focusWidget() can be passed unchecked.
    if (auto *Field = qobject_cast<QLineEdit *>(Focus))
        Field->selectAll();
}

QString ScaleText(double Scale)
{
    return QString::fromStdString(
            ScaleLine(Scale, NumberLanguage(InstalledLanguage()), DecimalSeparator()));
}

QString FromStd(const std::string &Text)
{
    return QString::fromStdString(Text);
}

QLabel *NewCaption(QWidget *Parent, const QString &Text, QWidget *Buddy)
{
    auto *Label = new QLabel(Text, Parent);
    Label->setBuddy(Buddy);
    return Label;
}

QLabel *NewTextLabel(QWidget *Parent, const char *Name)
{
    auto *Label = new QLabel(Parent);
    Label->setObjectName(QLatin1String(Name));
    Label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return Label;
}

void ChainTabOrder(std::initializer_list<QWidget *> Order)
{
    QWidget *Before = nullptr;
    for (QWidget *Widget : Order) {
        if (Before)
            QWidget::setTabOrder(Before, Widget);
        Before = Widget;
    }
}

void ReportCoreError(const std::string &Error)
{
    ReportError(FromStd(Error));
}

int AddFormRows(QGridLayout *Grid, int Row, std::initializer_list<TFormRow> Rows)
{
    for (const TFormRow &Each : Rows) {
        // Field must be set: its parent becomes the caption's parent.
        Grid->addWidget(NewCaption(Each.Field->parentWidget(), Each.Caption, Each.Field), Row, 0);
        Grid->addWidget(Each.Field, Row, 1);
        if (Each.After)
            Grid->addWidget(Each.After, Row, 2);
        ++Row;
    }
    return Row;
}

void AddValuePair(QGridLayout *Grid, int Row, const TFormRow &Left, const TFormRow &Right)
{
    int Column = 0;
    for (const TFormRow *Each : { &Left, &Right }) {
        // The caption spans its field and unit: Left fills columns 0 and 1, Right 2 and 3.
        Grid->addWidget(NewCaption(Each->Field->parentWidget(), Each->Caption, Each->Field), Row,
                        Column, 1, 2);
        Grid->addWidget(Each->Field, Row + 1, Column);
        Grid->addWidget(Each->After, Row + 1, Column + 1);
        Column += 2;
    }
}
