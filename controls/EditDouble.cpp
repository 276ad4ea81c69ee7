#include "EditDouble.h"

#include "AccessibleLineEdit.h"
#include "Application.h"
#include "DoubleSt.h"
#include "FloatMath.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Strict: a relative change of exactly this much is applied.
constexpr long double RelativeChangeThreshold = 1e-5L;

bool IsLineBreak(QChar C)
{
    return C == u'\n' || C == u'\r' || C == u'\v' || C == u'\f' || C == QChar(0x85)
            || C == QChar::LineSeparator || C == QChar::ParagraphSeparator;
}

// A pasted or dropped text keeps its first line, without control characters; shown, a line
// break looks like a blank, so "12\n" would read as 12 while the value stayed. Typed keys
// never bring such characters, so the field's own text before the insertion has none.
class TSingleLine : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &Input, int &Cursor) const override
    {
        // The insertion ends at the cursor: from its first line break up to the cursor is the
        // rest of what was inserted, and what follows the cursor was in the field before.
        qsizetype Break = 0;
        while (Break < Input.size() && !IsLineBreak(Input.at(Break)))
            ++Break;
        const qsizetype Resume = std::max<qsizetype>(Cursor, Break);
        if (Break == Input.size() && !HasControl(Input))
            return Acceptable;

        QString Kept;
        int NewCursor = 0;
        for (qsizetype At = 0; At < Input.size(); ++At) {
            if ((At >= Break && At < Resume) || IsControl(Input.at(At)))
                continue;
            if (At < std::min<qsizetype>(Cursor, Break))
                ++NewCursor;
            Kept.append(Input.at(At));
        }
        Input = Kept;
        Cursor = NewCursor;
        return Acceptable;
    }

private:
    static bool IsControl(QChar C)
    {
        return C.category() == QChar::Other_Control || IsLineBreak(C);
    }
    static bool HasControl(const QString &S)
    {
        return std::any_of(S.begin(), S.end(), [](QChar C) { return IsControl(C); });
    }
};

} // namespace

TEditDouble::TEditDouble(QWidget *Parent) : QLineEdit(Parent)
{
    TAccessibleLineEdit::Install();
    setValidator(new TSingleLine(this));
    // The user's changes are announced twice: textEdited, then textChanged as for every change.
    connect(this, &QLineEdit::textEdited, this, [this] { FEdited = true; });
    // One text change is one notification: an error ends its handling only, and whoever
    // changed the text carries on. It comes for typing and for SetValue's own setText alike
    // (not for the same text set again): a field the window recalculates tells the window,
    // which recalculates the other way inside the first handler (FormMuunnos.cpp,
    // BindHandlers). SetValue's threshold ends that echo, and no echo reaches the field
    // while the user's own change of it is handled (BeingTyped).
    connect(this, &QLineEdit::textChanged, this, [this] {
        const QScopedValueRollback Typing(FBeingTyped, std::exchange(FEdited, false));
        Guarded([this] { DoChange(); });
    });
}

double TEditDouble::ParseText()
{
    FValue = StrToDouble(text().toStdString(), FValue);
    return FValue;
}

void TEditDouble::DoChange()
{
    FValue = ParseText();
    if (FOnChange)
        FOnChange(this);
}

void TEditDouble::SetValue(double V)
{
    if (FBeingTyped)
        return;
    if (V != 0 && FValue != 0) {
        // An infinite V cannot give a relative change: that is the invalid-operation error.
        const long double Change = std::fabs(ExtDiv(ExtSub(V, FValue), V));
        if (Change < RelativeChangeThreshold)
            return;
    }
    WriteText(V);
}

void TEditDouble::ShowValue()
{
    if (text().toStdString() != DoubleToStr(FValue))
        WriteText(FValue);
}

void TEditDouble::WriteText(double V)
{
    // Re-enters through DoChange and the window's handler before it returns; the handler sees
    // the value read back from the text, and the exact V is stored afterwards.
    setText(QString::fromStdString(DoubleToStr(V)));
    // A long number scrolled to its end would hide its sign and leading digits.
    setCursorPosition(0);
    FValue = V;
}

void TEditDouble::keyPressEvent(QKeyEvent *Event)
{
    // The keypad's decimal key sends "." or "," as the keyboard layout has it; in a number it
    // means the user's decimal separator.
    const QString Text = Event->text();
    if (Event->modifiers() == Qt::KeypadModifier && (Text == u"." || Text == u",")) {
        const QString Separator(QChar::fromLatin1(DecimalSeparator()));
        if (Text != Separator) {
            QKeyEvent Typed(Event->type(), Event->key(), Event->modifiers(), Separator,
                            Event->isAutoRepeat(), quint16(Event->count()));
            QLineEdit::keyPressEvent(&Typed);
            Event->setAccepted(Typed.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(Event);
}
