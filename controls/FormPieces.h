// Pieces every window of ours builds alike: a unit selector that screen readers name, number
// fields and results, Enter selecting the whole field, and the scale shown as "1:" with grouped
// digits.
#pragma once

#include <QString>

#include <initializer_list>
#include <optional>
#include <string>

class QComboBox;
class QKeyEvent;
class QGridLayout;
class QLabel;
class QWidget;
class TEditDouble;
class TTextLine;
class TUnitComboBox;

// Names a unit selector for screen readers. Qt names a combo box by its value on Linux; screen
// readers read the name of its edit, where the focus lands for them, and take its label from
// the label whose buddy it is: with UnseenLabel, an unseen one says which value's unit it
// holds (the main window's are in its form file).
void NameUnitSelector(QComboBox *Combo, const QString &Spoken, bool UnseenLabel = true);

// A unit selector named Name (its object name) and Spoken, as NameUnitSelector names it.
TUnitComboBox *NewUnitSelector(QWidget *Parent, const char *Name, const QString &Spoken);

// A number field named Name (its object name) and Spoken (what screen readers call it).
TEditDouble *NewNumberField(QWidget *Parent, const char *Name, const QString &Spoken);

// A result named Name and Spoken: read-only, yet in the Tab order and selectable, so that it
// can be copied, and read whole by a screen reader with its caption; framed like the number
// fields it stands beside.
TTextLine *NewResultLine(QWidget *Parent, const char *Name, const QString &Spoken);

// A plain Enter: Return or the keypad's Enter, without Shift, Ctrl or Alt. In our windows it
// selects the whole text of the field the cursor is in (SelectWholeField).
bool IsPlainEnter(const QKeyEvent *Event);

// Selects the whole text of Focus when it is a line edit (a number field or a result), so
// that typing replaces it or a copy takes it whole; a unit selector keeps its text as it is.
void SelectWholeField(QWidget *Focus);

// The scale as our windows show it (ScaleLine): "1:" and the denominator, its digits grouped
// as the window's language prints them, with the user's decimal separator.
//   25000, Finnish, ',' -> "1:25 000" (a no-break space);  24000, English -> "1:24,000"
QString ScaleText(double Scale);

// The cores' texts (UTF-8) as Qt's.
QString FromStd(const std::string &Text);

// A caption with an access letter ("&Arkki:") whose letter focuses Buddy.
QLabel *NewCaption(QWidget *Parent, const QString &Text, QWidget *Buddy);

// A line of text named Name that the window writes (a reason, a note, the scale): selectable
// with the mouse so that it can be copied.
QLabel *NewTextLabel(QWidget *Parent, const char *Name);

// The Tab order of a window: each widget after the one before it.
void ChainTabOrder(std::initializer_list<QWidget *> Order);

// The error a tool's core tells of (its TakeError), in the error box.
void ReportCoreError(const std::string &Error);

// One action passed to a tool's core, as every tool window passes it: Action, then Show (the
// core's state in the controls), then the error the core tells of, if any, in the error box.
template <typename TCore, typename TAction, typename TShow>
void ActOnCore(TCore &Core, TAction Action, TShow Show)
{
    Action();
    Show();
    if (const std::optional<std::string> Error = Core.TakeError())
        ReportCoreError(*Error);
}

// One row of a form: a caption with an access letter ("&Reunus (mm):"), the field it names,
// and what stands after the field (its unit, a second result), if anything.
struct TFormRow
{
    QString Caption;
    QWidget *Field;
    QWidget *After = nullptr;
};
// The rows into Grid from row Row on, captions in column 0, fields in 1, what follows in 2;
// returns the row after the last.
int AddFormRows(QGridLayout *Grid, int Row, std::initializer_list<TFormRow> Rows);

// Two values with their units side by side, as the main window holds the map and the nature
// distance: the captions above, each field with its unit selector below; rows Row and Row + 1.
void AddValuePair(QGridLayout *Grid, int Row, const TFormRow &Left, const TFormRow &Right);
