#include "units/UnitComboBox.h"

#include "appobject/Application.h"
#include "units/UnitTables.h"

#include <QCompleter>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>
#include <memory>

namespace {

// An item's unit, shared between copies of the item's data and owned by none of the lists.
using TItemUnit = std::shared_ptr<const TOneUnit>;

} // namespace

TUnitComboBox::TUnitComboBox(QWidget *Parent) : QComboBox(Parent)
{
    // Editable through a line edit of our own: setEditable(true) would also build the
    // drop-down list's view and its container now, before the list is ever opened.
    // No completer: the default one fills in the rest of a matching name while the user
    // types, which would change the text under the user's hands. setLineEdit builds that one
    // over the list unless the line edit already has a completer, and a bare completer (no
    // model to watch) costs a third as much to make, so one stands in until it is dropped.
    auto *Edit = new QLineEdit(this);
    const std::unique_ptr<QCompleter> StandIn = std::make_unique<QCompleter>();
    Edit->setCompleter(StandIn.get());
    setLineEdit(Edit);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // Not the combo's wheel focus: a wheel turned over the window must not pick a unit.
    setFocusPolicy(Qt::StrongFocus);
    // On Enter and on losing the focus the combo would confirm its text: select the item
    // spelled exactly like it and report that as a pick, moving the selection to a later
    // duplicate that differs in case, even while the window is being closed. Typing has
    // already chosen the unit (TextEdited). A plain Enter with the list closed is then left
    // unaccepted and reaches the window; the open list is a popup and keeps it. The connection
    // is Qt's own, made in setLineEdit; tst_unitcombobox enterWithListClosedGoesToWindow fails
    // the day a Qt update makes it another way and this finds nothing to disconnect.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);

    connect(this, &QComboBox::activated, this, [this](int) { Guarded([this] { Change(); }); });
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString &) { Guarded([this] { TextEdited(); }); });
}

void TUnitComboBox::SetUnits(TUnits *List)
{
    const QString Remembered = currentText();
    FUnits = List;
    UpdateItems();
    // No change event: activated and textEdited come from the user only.
    const int Index = FindUnit(Remembered);
    setCurrentIndex(Index);
    if (Index < 0)
        setEditText(QString());
}

void TUnitComboBox::UpdateItems()
{
    clear();
    if (!FUnits)
        return;
    for (const TUnits::TEntry &Entry : FUnits->Units()) {
        // A copy, not the list's own unit: the list frees its units on every rebuild.
        QVariant Data;
        if (Entry.Unit)
            Data = QVariant::fromValue(TItemUnit(std::make_shared<const TOneUnit>(*Entry.Unit)));
        addItem(QString::fromStdString(Entry.Name), Data);
    }
    // Every unit in sight at once, without a scroll bar.
    setMaxVisibleItems(std::max(count(), 1));
    // Filling the first item makes it current; the selection is the caller's to make.
    setCurrentIndex(-1);
}

int TUnitComboBox::FindUnit(const QString &Name) const
{
    // MatchFixedString: whole text, letter case ignored; the first of duplicates wins.
    const int Index = findText(Name, Qt::MatchFixedString);
    if (Index >= 0 || !FWrittenForms)
        return Index;
    const std::string Written = FWrittenForms(Name.toStdString());
    return Written.empty() ? -1 : findText(QString::fromStdString(Written), Qt::MatchFixedString);
}

const TOneUnit *TUnitComboBox::SelectedUnit() const
{
    // An item that did not come from the bound list carries no unit.
    const QVariant Data = currentData();
    if (Data.metaType() != QMetaType::fromType<TItemUnit>())
        return nullptr;
    // The item itself holds the unit as well, so it outlives this copy of the data.
    return Data.value<TItemUnit>().get();
}

double TUnitComboBox::Factor() const
{
    const TOneUnit *Unit = SelectedUnit();
    return Unit ? Unit->Factor : 0;
}

double TUnitComboBox::Offset() const
{
    const TOneUnit *Unit = SelectedUnit();
    return Unit ? Unit->Offset : 0;
}

double TUnitComboBox::ToBase(double X) const
{
    const TOneUnit *Unit = SelectedUnit();
    return Unit ? Unit->ToBase(X) : 0;
}

double TUnitComboBox::FromBase(double X) const
{
    const TOneUnit *Unit = SelectedUnit();
    return Unit ? Unit->FromBase(X) : 0;
}

void TUnitComboBox::wheelEvent(QWheelEvent *Event)
{
    if (hasFocus())
        QComboBox::wheelEvent(Event);
    else
        Event->ignore();
}

void TUnitComboBox::TextEdited()
{
    // The unit follows the typed text, while the text stays as typed: moving the current
    // index rewrites the edit text (to the item's name, or to nothing for none), so put the
    // typed text and the cursor back. Signals are held meanwhile: to everyone outside, the
    // text never changed.
    QLineEdit *Edit = lineEdit();
    const int Index = FindUnit(Edit->text());
    if (Index != currentIndex()) {
        const QString Typed = Edit->text();
        const int Cursor = Edit->cursorPosition();
        const QSignalBlocker BlockCombo(this);
        const QSignalBlocker BlockEdit(Edit);
        setCurrentIndex(Index);
        if (Edit->text() != Typed) {
            Edit->setText(Typed);
            Edit->setCursorPosition(Cursor);
        }
    }
    Change();
}

void TUnitComboBox::Change()
{
    if (FOnChange)
        FOnChange(this);
}
