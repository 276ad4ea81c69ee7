#include "controls/EditDouble.h"

#include "appobject/Application.h"
#include "controls/AccessibleLineEdit.h"
#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"

#include <QAction>
#include <QIcon>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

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
    const TFieldReading Read =
            ReadFieldText(text().toStdString(), FValue, DecimalSeparator(), FTextReader);
    FReadKind = Read.Kind;
    FTwoWays = Read.TwoWays;
    FValue = Read.Value;
    // Marked before the error: a number beyond the range of doubles is not read either.
    ShowMark();
    if (Read.Kind == TReadKind::BeyondRange && FOverflowRaises)
        throw EOverflow();
    return FValue;
}

void TEditDouble::DoChange()
{
    FNotComputed = false;
    FValue = ParseText();
    if (FOnChange)
        FOnChange(this);
}

void TEditDouble::ShowState(const TFieldState &State)
{
    const QSignalBlocker Quiet(this);
    const QString Text = QString::fromStdString(State.Text);
    if (text() != Text) {
        setText(Text);
        setCursorPosition(0);
    }
    FValue = State.Value();
    FReadKind = State.Reading.Kind;
    FTwoWays = State.Reading.TwoWays;
    FNotComputed = State.NotComputed;
    ShowMark();
}

void TEditDouble::MarkNotComputed()
{
    FNotComputed = true;
    ShowMark();
}

QString TEditDouble::MarkText() const
{
    return MarkText(MarkOf(Reading(), FNotComputed, DecimalSeparator()));
}

QString TEditDouble::MarkText(const TFieldMark &Mark)
{
    switch (Mark.Kind) {
    case TMarkKind::None:
        break;
    case TMarkKind::NotRead:
        return tr("Ei luettavissa; käytössä %1").arg(QString::fromStdString(Mark.InForce));
    case TMarkKind::NotComputed:
        return tr("Ei laskettu");
    case TMarkKind::TwoWays:
        return tr("Ei luettavissa: %1 voi olla %2 tai %3; käytössä %4")
                .arg(QString::fromStdString(Mark.Number), QString::fromStdString(Mark.AsDecimals),
                     QString::fromStdString(Mark.AsGroups), QString::fromStdString(Mark.InForce));
    }
    return {};
}

void TEditDouble::SetDescription(const QString &Description)
{
    FDescription = Description;
    Describe(MarkText());
}

void TEditDouble::Describe(const QString &Mark)
{
    const QString Description = Mark.isEmpty() ? FDescription
            : FDescription.isEmpty()           ? Mark
                                               : Mark + QStringLiteral(". ") + FDescription;
    if (accessibleDescription() != Description)
        setAccessibleDescription(Description);
}

void TEditDouble::ShowMark()
{
    const QString Text = MarkText();
    if (Text.isEmpty()) {
        if (FMark && FMark->isVisible()) {
            FMark->setVisible(false);
            Describe(Text);
        }
        return;
    }
    if (!FMark) {
        // Made on first need: most sessions never show one, and the icon costs a theme lookup.
        FMark = addAction(QIcon::fromTheme(QStringLiteral("dialog-warning"),
                                           style()->standardIcon(QStyle::SP_MessageBoxWarning)),
                          QLineEdit::TrailingPosition);
        FMark->setObjectName(QStringLiteral("Mark"));
    }
    FMark->setText(Text);
    FMark->setToolTip(Text);
    FMark->setVisible(true);
    Describe(Text);
}

void TEditDouble::SetValue(double V)
{
    if (FBeingTyped)
        return;
    if (FNotComputed) {
        FNotComputed = false;
        ShowMark();
    }
    // An infinite V cannot give a relative change: that is the invalid-operation error.
    if (WithinThreshold(FValue, V))
        return;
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
    // A text that does not read back ("INF", the largest double's 15 digits) was marked with
    // the value read before; the value in force is V now.
    if (!TextRead())
        ShowMark();
}

QSize TEditDouble::sizeHint() const
{
    // QLineEdit asks for 17 "x" of text; the longest number is 18 digits with a sign, a
    // decimal separator, an "E" and the exponent's sign, each taken at its widest. Summed in
    // fractions of pixels and rounded up once, so that rounding each character cannot fall
    // short of the text as drawn.
    const QFontMetricsF Metrics(font());
    qreal Digit = 0;
    for (char16_t C = u'0'; C <= u'9'; ++C)
        Digit = std::max(Digit, Metrics.horizontalAdvance(QChar(C)));
    const qreal Longest = 18 * Digit + 2 * Metrics.horizontalAdvance(u'-')
            + std::max(Metrics.horizontalAdvance(u'.'), Metrics.horizontalAdvance(u','))
            + Metrics.horizontalAdvance(u'E');
    QSize Hint = QLineEdit::sizeHint();
    const int Missing = int(std::ceil(Longest)) + 1 - 17 * fontMetrics().horizontalAdvance(u'x');
    Hint.rwidth() += std::max(0, Missing);
    return Hint;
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
