// A drop-down list of units bound to a unit list, converting to and from the base unit.
#pragma once

#include "Events.h"
#include "Units.h"

#include <QComboBox>

class TUnitComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TUnitComboBox(QWidget *Parent = nullptr);

    // Binds to List (not owned; it must outlive the binding), refills the items and selects
    // the first unit named like the current text, ignoring letter case; none when no name
    // matches, and the text is then empty. Raises no change event.
    TUnits *Units() const { return FUnits; }
    virtual void SetUnits(TUnits *List);

    // Refills the items from the bound list; needed after the list has been rebuilt.
    virtual void UpdateItems();

    // The unit of the selected item, or none.
    const TOneUnit *SelectedUnit() const;
    double Factor() const; // 0 without a selected unit
    double Offset() const; // 0 without a selected unit

    // x in the selected unit as base units, and back; both 0 without a selected unit, and
    // FromBase is 0 for a unit whose factor is 0.
    double ToBase(double X) const;
    double FromBase(double X) const;

    // Raised when the user picks an item or types, never for changes made by the program.
    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }

private:
    TUnits *FUnits = nullptr;
    TNotifyEvent FOnChange;
};
