// The conversion window's rules, written down once as plain code: what each thing a person
// can do makes of the three values, the three field texts, the two unit texts and the scale in
// words. The model-based test (tests/reliability/tst_model.cpp) holds the real window to it
// after every action; docs/rules.md is the same rules as a table to check by hand.
//
// The model works on texts and doubles with the program's own number text, unit list and
// checked arithmetic, so it computes every value bit for bit as the window must. What it
// does not know is Qt: the caller tells it each change of a text as the toolkit reports one
// (every keystroke of a person's typing is its own change).
#pragma once

#include "core/NumberField.h"
#include "numtext/TextReading.h"
#include "tests/support/AreaSteps.h"
#include "tools/findscale/FindScale.h"
#include "units/Units.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TWindowRules
{
public:
    enum TField { Scale, Map, Nature };
    enum TSide { MapUnit, NatureUnit };

    struct TFieldState
    {
        std::string Text;
        double Value = 0;
        // Whether the last text read gave the value: a number, or in the scale field a
        // printed scale ("1:25 000"). A field says so while its text is not read.
        bool TextRead = true;
        // The text is nothing but blanks: not read, and not marked for it.
        bool Blank = false;
        // Not read because a number of it reads two ways ("1.500" under the decimal comma).
        std::optional<TTwoReadings> TwoWays = {};
        // A recalculation that should have written this field failed: it says so until its
        // text changes or the program writes it again.
        bool NotComputed = false;
    };
    struct TUnitState
    {
        std::string Text;
        int Index = -1; // the selected unit in the table, -1 for none
    };

    // Start-up: 1:200000, 10 mm, 2 km, the words for them; nothing is recalculated.
    TWindowRules();

    // ---- What a person can do ----
    // One change of a field's text by the user: a keystroke, a deletion, a paste.
    void Edit(TField Field, const std::string &Text);
    // One change of a unit's text by the user's typing: the unit named like it (letter case
    // ignored; the first of the table), or else the unit it is a written form of ("inches",
    // "NM"), is selected, or none.
    void EditUnit(TSide Side, const std::string &Text);
    // A unit picked from the list (or stepped to with Up and Down).
    void PickUnit(TSide Side, int Index);
    // A scale from the menu or its shortcut.
    void Preset(double Scale);
    // The unit a typed text selects, as a selector decides (-1 for none), and that unit (null
    // for none).
    int UnitFor(const std::string &Text) const { return IndexOf(Text); }
    const TOneUnit *UnitNamed(const std::string &Text) const;
    // The find-scale dialog's Enter, with the state of its rule (FindScale.h: the dialog's
    // core, fed what was typed there) and its units' texts. It applies only a scale the rule
    // found; while OK is disabled nothing changes.
    void FindScale(const TFindScale::TState &Dialog, const std::string &MapUnitText,
                   const std::string &NatureUnitText);
    // The user's decimal separator changed: texts stay as they are, only the words follow.
    void SeparatorChanged(char Separator);
    // The window of areas and sheets is opened: from then on it follows every change of the
    // scale and units the window tells of (Follow).
    void OpenAreas();
    // Its core, driven as the window drives it, once opened (null before).
    const TAreaDriver *Areas() const { return FAreas ? &*FAreas : nullptr; }
    // A person's step in it (AreaSteps.h); its error boxes come in their turn. False for a
    // step it cannot take, or before it is opened.
    bool AreaStep(const std::string &Step);

    // ---- What the window shows ----
    const TFieldState &Field(TField F) const { return FFields[F]; }
    const TUnitState &Unit(TSide S) const { return FUnits[S]; }
    // What the scale in words was last made of: the scale, the map unit (index, -1 for none)
    // and the decimal separator of that moment.
    struct TWords
    {
        double Scale = 0;
        int UnitIndex = -1;
        char Separator = '.';
    };
    const TWords &Words() const { return FWords; }
    // The error boxes raised so far, oldest first; TakeErrors empties the list.
    std::vector<std::string> TakeErrors();

    const TUnits &Table() const { return FTable; }

private:
    // One notification, as the toolkit delivers a change: an arithmetic error ends it and is
    // shown in a box, and whoever caused it carries on.
    void Notification(const std::function<void()> &Handling);

    // A field's change: its "not computed" goes, and it reads its text (ReadText).
    void Read(TField F);
    // A field reads its text; a text that is not read keeps the value. A number beyond the
    // range of doubles is the overflow error, and not read either.
    void ReadText(TField F);
    // A recalculation that writes F: when it fails, F says it was not computed.
    void Recalculating(TField F, const std::function<void()> &Compute);
    // The program writes V into F (the field's SetValue): held back while the user's own
    // change of F is handled, and when both values are non-zero and differ by less than 1e-5
    // relative to V; otherwise the text becomes V's and the value exactly V.
    void Write(TField F, double V);
    // The value in force written as text unless the text already reads so (ShowValue).
    void Show(TField F);
    void WriteText(TField F, double V);

    // The window's handlers of a field's and of a unit's change.
    void Changed(TField F);
    void UnitChanged(TSide S);
    bool BothUnits() const;
    const TOneUnit &Unit(int Index) const;
    int IndexOf(const std::string &Name) const;
    void CalcLuonnossa();
    void CalcKartalla();
    void UpdateWords();
    // The window tells its tool windows its scale and units.
    void Follow();
    TFollowed Followed() const;

    TUnits FTable;
    std::array<TFieldState, 3> FFields;
    std::array<TUnitState, 2> FUnits;
    TWords FWords;
    char FSeparator;
    int FTyping = -1; // the field whose user change is being handled
    std::vector<std::string> FErrors;
    std::optional<TAreaDriver> FAreas;
    void TakeAreaErrors();
};
