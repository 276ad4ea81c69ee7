// A drop-down list of units bound to a unit list, converting to and from the base unit.
#pragma once

#include "events/Events.h"
#include "units/Units.h"

#include <QComboBox>
#include <functional>
#include <string>
#include <string_view>

class TUnitComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TUnitComboBox(QWidget *Parent = nullptr);

    // Binds to List (not owned; it must outlive the binding), refills the items and selects
    // the first unit named like the current text, ignoring letter case; none when no name
    // matches, and the text is then empty. Raises no change event. Binding again to the same
    // list after it has been rebuilt shows the new units and keeps the selection by name.
    TUnits *Units() const { return FUnits; }
    virtual void SetUnits(TUnits *List);

    // Other spellings of the units' names: where no item is named like a text, the name the
    // function gives for it (empty for none) is looked up instead, again ignoring letter case.
    // The area selectors find "cm²" from "cm2" this way (AreaUnitForWritten).
    using TWrittenForms = std::function<std::string(std::string_view)>;
    void SetWrittenForms(TWrittenForms Forms) { FWrittenForms = std::move(Forms); }

    // Refills the items from the bound list, leaving the text empty and nothing selected.
    // Each item keeps its own copy of its unit, so a rebuild of the list, which frees the
    // list's units, never leaves an item pointing at a freed one: until the selector is
    // refilled it converts with the units it shows.
    virtual void UpdateItems();

    // The unit of the selected item (the item's own copy, valid while the item exists), or
    // none.
    const TOneUnit *SelectedUnit() const;
    double Factor() const; // 0 without a selected unit
    double Offset() const; // 0 without a selected unit

    // x in the selected unit as base units, and back; both 0 without a selected unit, and
    // FromBase is 0 for a unit whose factor is 0. Intermediates are extended; a result beyond
    // the range of doubles raises EOverflow.
    double ToBase(double X) const;
    double FromBase(double X) const;

    // Raised when the user picks an item (after the text and the selection follow it) and at
    // every change the user types, never for changes made by the program. Typing selects the
    // first unit named like the text, ignoring letter case, or the unit a written form names
    // ("inches", " NM "), or none, and leaves the text as typed: "KM" selects km and still
    // reads "KM".
    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }

protected:
    // The wheel changes the unit only while the selector has the keyboard focus; otherwise it
    // scrolls whatever lies beneath, as if the selector were not there.
    void wheelEvent(QWheelEvent *Event) override;

private:
    // The index of the first item named Name, ignoring letter case, or else of the first one
    // named as the written forms spell Name; -1 for none.
    int FindUnit(const QString &Name) const;
    void TextEdited();
    void Change();

    // Each item carries a copy of its unit (TItemUnit) as its data.
    TUnits *FUnits = nullptr;
    TWrittenForms FWrittenForms;
    TNotifyEvent FOnChange;
};
