#include "UnitComboBox.h"

#include "Application.h"
#include "FloatMath.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

TUnitComboBox::TUnitComboBox(QWidget *Parent) : QComboBox(Parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    // The default completer fills in the rest of a matching name while the user types, which
    // would change the text under the user's hands.
    setCompleter(nullptr);

    connect(this, &QComboBox::activated, this, [this](int) { Guarded([this] { Change(); }); });
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString &) { Guarded([this] { TextEdited(); }); });
}

void TUnitComboBox::SetUnits(TUnits *List)
{
    const QString Remembered = currentText();
    FUnits = List;
    UpdateItems();
    // Program changes raise no event: activated is the user's alone, and the edit text is
    // only set here, never edited.
    const int Index = FindUnit(Remembered);
    setCurrentIndex(Index);
    if (Index < 0)
        setEditText(QString());
}

void TUnitComboBox::UpdateItems()
{
    clear();
    FItemUnits.clear();
    if (!FUnits)
        return;
    for (const TUnits::TEntry &Entry : FUnits->Units()) {
        FItemUnits.push_back(Entry.Unit.get());
        addItem(QString::fromStdString(Entry.Name));
    }
    // Filling the first item makes it current; the selection is the caller's to make.
    setCurrentIndex(-1);
}

int TUnitComboBox::FindUnit(const QString &Name) const
{
    // Not findText: it compares with Unicode case folding, while unit names compare plainly
    // letter by letter, and it says nothing of which duplicate comes first.
    for (int Index = 0; Index < count(); ++Index)
        if (itemText(Index).compare(Name, Qt::CaseInsensitive) == 0)
            return Index;
    return -1;
}

const TOneUnit *TUnitComboBox::SelectedUnit() const
{
    const int Index = currentIndex();
    if (Index < 0 || static_cast<std::size_t>(Index) >= FItemUnits.size())
        return nullptr;
    return FItemUnits[static_cast<std::size_t>(Index)];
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
    // The product stays extended until the offset is added: one rounding, not two.
    return ToDouble(ExtAdd(ExtMul(Factor(), X), Offset()));
}

double TUnitComboBox::FromBase(double X) const
{
    const double F = Factor();
    if (F == 0)
        return 0;
    return ToDouble(ExtDiv(ExtSub(X, Offset()), F));
}

void TUnitComboBox::keyPressEvent(QKeyEvent *Event)
{
    // A plain Enter belongs to the window (its default action). Left to the combo, the edit
    // would take it as confirming the text and could pick a differently cased duplicate.
    // The open list is a popup with its own keyboard grab and never gets here.
    const bool Plain = Event->modifiers() == Qt::NoModifier
            || Event->modifiers() == Qt::KeypadModifier;
    if (Plain && (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter)) {
        Event->ignore();
        return;
    }
    QComboBox::keyPressEvent(Event);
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
