// A single-line edit that holds a double and keeps it in step with its text.
#pragma once

#include "core/NumberField.h"
#include "events/Events.h"

#include <QLineEdit>
#include <string>

class TEditDouble : public QLineEdit
{
    Q_OBJECT

public:
    explicit TEditDouble(QWidget *Parent = nullptr);

    // The value in force, without looking at the text.
    double Value() const { return FValue; }

    // Writes V as text unless both V and Value() are non-zero and differ by less than 1e-5
    // relative to V; this is what ends the echo between two fields that compute each other.
    // Handlers reached through the text change see the value read back from the new text;
    // once SetValue returns, Value() is exactly V. The text is shown from its first character.
    // While the user's own change of this field is being handled (BeingTyped), it does
    // nothing: a recalculation never rewrites what the user is typing.
    virtual void SetValue(double V);

    // Writes the value in force as text unless the text already reads so: a command whose
    // value the threshold held back (the field cleared, the same preset again) still shows it.
    void ShowValue();

    // True while the change the user made to the text (typing, pasting, undoing) is handled.
    bool BeingTyped() const { return FBeingTyped; }

    // Reads the text (ReadFieldText, with the process-wide decimal separator) and shows the
    // mark that follows; a text that is not a number leaves the value as it was, unless the
    // text reader (below) reads it. A number beyond the range of doubles then raises the
    // overflow error, unless SetOverflowRaises(false). The window calls it again when the
    // decimal separator changes.
    virtual double ParseText();

    // Reads a text that is not a number: its value, none, or a number of it that reads two
    // ways (TextReading.h). A field without one reads numbers only; the scale field reads
    // printed scales ("1:25 000") with one.
    using TTextReader = ::TTextReader;
    void SetTextReader(TTextReader Reader) { FTextReader = std::move(Reader); }

    // Whether the last text read gave the value (a number, or the text reader's value).
    bool TextRead() const { return FReadKind == TReadKind::Read; }
    // How the last text read went, with the value in force.
    TFieldReading Reading() const { return { FReadKind, FValue, FTwoWays }; }

    // Whether a number beyond the range of doubles typed here is the overflow error (the
    // default) or only a text that is not read, which the window's rules judge.
    void SetOverflowRaises(bool Raises) { FOverflowRaises = Raises; }

    // Shows what a window's rules hold for this field (its text, value, reading and whether
    // it could not be computed) without raising OnChange: for windows whose rules live in a
    // core that writes every field itself. The text is set only where it differs, so that a
    // field being typed in keeps its cursor.
    void ShowState(const TFieldState &State);

    // The field says so while its text is not read, and while its value is one a recalculation
    // could not write: a warning icon at its end, with the reason and the value in force as
    // its tooltip and as the field's accessible description ("Ei luettavissa; käytössä
    // 200000", "Ei laskettu"); a text that reads two ways names both readings ("Ei
    // luettavissa: 1.500 voi olla 1,5 tai 1500; käytössä 200000"). An empty field is not
    // marked for its text.
    // MarkNotComputed sets the second mark; it goes at the next change of the text and at the
    // next SetValue, which is the recalculation writing the field again (even when the
    // threshold leaves the text as it is).
    void MarkNotComputed();
    // The mark's text, empty while the field is not marked: the words of MarkOf's kind.
    QString MarkText() const;
    static QString MarkText(const TFieldMark &Mark);

    // What the field says of itself to screen readers besides its mark (its accessible
    // description): while it is marked, the mark comes first.
    void SetDescription(const QString &Description);

    // Raised after every change of the text, typed or set, once the value is up to date.
    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }

    // Wide enough for every text the number format writes, at the field's font: 22
    // characters at most ("-1.23456789012345E-308"), so that an exponent is never cut off.
    QSize sizeHint() const override;

protected:
    virtual void DoChange();
    void keyPressEvent(QKeyEvent *Event) override;

private:
    void WriteText(double V);
    void ShowMark();
    // The accessible description: Mark (if any), then FDescription.
    void Describe(const QString &Mark);

    TNotifyEvent FOnChange;
    TTextReader FTextReader;
    double FValue = 0;
    TReadKind FReadKind = TReadKind::Read;
    std::optional<TTwoReadings> FTwoWays; // of the last text read, when it reads two ways
    bool FOverflowRaises = true;
    bool FNotComputed = false;
    QAction *FMark = nullptr; // made when first shown
    QString FDescription; // the accessible description without a mark
    bool FEdited = false; // the coming change is the user's
    bool FBeingTyped = false;
};
