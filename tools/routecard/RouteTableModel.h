// The table of legs as a view sees it: every cell read from the route card's state when the
// view paints it, nothing copied. The window hands each edit to the card and then tells the
// model what the card says it changed (TCardChange), and the model tells the view only that: a
// leg typed into is its own cells and the running columns from it on; a change of scale or
// unit, the results.
// Nothing here measures text, so an edit costs the same at ten legs and at ten thousand.
#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QStringList>

#include <functional>

class TRouteCard;
struct TCardChange;

class TRouteTableModel : public QAbstractTableModel
{
public:
    // The columns: those typed into (TLegColumn's order), then the results.
    enum TColumn { Length, Climb, Descent, Name, Nature, NatureSoFar, Time, TimeSoFar, Columns };
    static constexpr int Typed = Name + 1;

    // Reads Card, which outlives the model.
    TRouteTableModel(const TRouteCard &Card, QObject *Parent);

    // Where an edit of a cell goes (the window, which hands it to the card); the model then
    // hears of the change by Apply.
    using TEdit = std::function<void(int Row, int Column, const QString &Text)>;
    void SetOnEdit(TEdit OnEdit) { FOnEdit = std::move(OnEdit); }

    // The headings, Columns of them, and the tooltip of the time headings. Tells the view only
    // when they differ from those it has.
    void SetHeadings(const QStringList &Headings, const QString &TimeNote);
    const QStringList &Headings() const { return FHeadings; }
    // The icon of a cell whose text is not used.
    void SetWarningIcon(const QIcon &Icon) { FWarning = Icon; }

    // What a screen reader hears of the current cell, beside what it says itself: moving
    // across columns it says the new column's heading, so the cell gives its value only;
    // moving along a column it says no heading, so the cell gives its column too; the table
    // getting the keyboard, its column and its row.
    enum class TSpoken { Value, Column, ColumnAndRow };
    void SetSpoken(const QModelIndex &Current, TSpoken Spoken);

    // ---- What changed in the card, told to the view ----
    // What one action did (the card's TCardChange): rows replaced, inserted or removed, and
    // the results from a row on. A follow of the main window is the results of every row.
    void Apply(const TCardChange &Change);
    // Every cell reads anew (the separator changed).
    void EverythingChanged();
    // The card holds other legs altogether (a file opened).
    void LegsReplaced();

    int rowCount(const QModelIndex &Parent = {}) const override;
    int columnCount(const QModelIndex &Parent = {}) const override;
    QVariant data(const QModelIndex &Index, int Role) const override;
    bool setData(const QModelIndex &Index, const QVariant &Value, int Role) override;
    Qt::ItemFlags flags(const QModelIndex &Index) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;

    // The text of a cell as shown.
    QString Text(int Row, int Column) const;
    // Why a typed cell's text is not used, or nothing.
    QString Mark(int Row, int Column) const;

private:
    void TellRows(int First, int Last, int FirstColumn, int LastColumn);

    const TRouteCard &FCard;
    TEdit FOnEdit;
    QStringList FHeadings;
    QString FTimeNote;
    QIcon FWarning;
    QPersistentModelIndex FSpokenCell;
    TSpoken FSpoken = TSpoken::Value;
    // The rows the view knows of: the card's count is read again only when it is told of a
    // change, so that the view and the model never disagree in between.
    int FRows = 0;
};
