/*
 * Presents a route card to Qt's views as a flat table, one row per leg, and keeps no cell text of
 * its own: texts and warnings are asked from the card at each call. What it does hold is the row
 * count the views have been told, the headings and the spoken cell. The card changes first; Apply
 * or LegsReplaced must then follow, so that the row count and the views catch up. Edits go out
 * through the FOnEdit callback.
 */
#include "tools/routecard/RouteTableModel.h"

#include "controls/FormPieces.h"
#include "tools/routecard/RouteCard.h"

#include <QCoreApplication>

namespace {

// The window's words: one context for the card's texts, wherever they are written.
QString Tr(const char *Text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
    // translation and the source text is shown.
    return QCoreApplication::translate("TFormReitti", Text);
}

} // namespace

TRouteTableModel::TRouteTableModel(const TRouteCard &Card, QObject *Parent)
    : QAbstractTableModel(Parent), FCard(Card), FRows(int(Card.Count()))
{
    // headerData and data index the list unchecked, so it holds an entry for each column even
    // before SetHeadings.
    for (int Column = 0; Column < Columns; ++Column)
        FHeadings.append(QString());
}

void TRouteTableModel::SetHeadings(const QStringList &Headings, const QString &TimeNote)
{
    if (Headings == FHeadings && TimeNote == FTimeNote)
        return;
    FHeadings = Headings;
    FTimeNote = TimeNote;
    emit headerDataChanged(Qt::Horizontal, 0, Columns - 1);
}

void TRouteTableModel::SetSpoken(const QModelIndex &Current, TSpoken Spoken)
{
    // Nothing is told to the view: nothing it draws changes, and the screen reader asks for
    // the name when it hears of the new current cell.
    FSpokenCell = Current;
    FSpoken = Spoken;
}

void TRouteTableModel::TellRows(int First, int Last, int FirstColumn, int LastColumn)
{
    // An empty range, such as Last = First - 1 for a pure insert, ends here without a signal.
    Last = std::min(Last, FRows - 1);
    if (First > Last)
        return;
    emit dataChanged(index(First, FirstColumn), index(Last, LastColumn));
}

// Card must already hold the change. With At 2, Removed 3 and Inserted 1, row 2 is told as
// changed, rows 3 and 4 are removed and FRows drops by 2.
void TRouteTableModel::Apply(const TCardChange &Change)
{
    const int At = int(Change.At), Removed = int(Change.Removed), Inserted = int(Change.Inserted);
    const int Kept = std::min(Removed, Inserted);
    // Rows that stay rows: their typed cells (a move, an edit, a paste over legs).
    TellRows(At, At + Kept - 1, 0, Typed - 1);
    if (Removed > Kept) {
        beginRemoveRows({}, At + Kept, At + Removed - 1);
        FRows -= Removed - Kept;
        endRemoveRows();
    } else if (Inserted > Kept) {
        beginInsertRows({}, At + Kept, At + Inserted - 1);
        FRows += Inserted - Kept;
        endInsertRows();
    }
    // Comes after the row changes because ResultsFrom counts rows as they are now. It is capped
    // while still a size_t, so the cast to int fits; a value at or past the end tells nothing.
    if (Change.ResultsFrom != TCardChange::None)
        TellRows(int(std::min<std::size_t>(Change.ResultsFrom, std::size_t(FRows))), FRows - 1,
                 Typed, Columns - 1);
}

void TRouteTableModel::EverythingChanged()
{
    TellRows(0, FRows - 1, 0, Columns - 1);
}

void TRouteTableModel::LegsReplaced()
{
    beginResetModel();
    FRows = int(FCard.Count());
    endResetModel();
}

int TRouteTableModel::rowCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : FRows;
}

int TRouteTableModel::columnCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : Columns;
}

QString TRouteTableModel::Text(int Row, int Column) const
{
    // Checked against the card and not FRows: after a removal the card is already shorter while
    // the view may still ask for an old row.
    if (Row < 0 || std::size_t(Row) >= FCard.Count() || Column < 0 || Column >= Columns)
        return {};
    // The card's column 0 is the leg number, which the table shows as its vertical header; table
    // column 0 is therefore Length.
    return FromStd(FCard.CellText(std::size_t(Row), TCardColumn(Column + 1)));
}

QString TRouteTableModel::Mark(int Row, int Column) const
{
    // Only the three number columns have a reading, and the bound also keeps the index into
    // Readings valid.
    if (Row < 0 || std::size_t(Row) >= FCard.Count() || Column < 0 || Column >= Name)
        return {};
    const TLegState Leg = FCard.Leg(std::size_t(Row));
    const TCellReading Readings[] = { Leg.Length, Leg.Climb, Leg.Descent };
    switch (Readings[Column]) {
    case TCellReading::NotRead:
        return Tr(QT_TRANSLATE_NOOP("TFormReitti",
                                    "Ei luettavissa; osuus jätetty pois yhteissummista"));
    case TCellReading::Negative:
        return Tr(QT_TRANSLATE_NOOP("TFormReitti",
                                    "Negatiivinen; osuus jätetty pois yhteissummista"));
    case TCellReading::Empty:
    case TCellReading::Read:
        break;
    }
    return {};
}

QVariant TRouteTableModel::data(const QModelIndex &Index, int Role) const
{
    if (!Index.isValid())
        return {};
    const int Row = Index.row(), Column = Index.column();
    switch (Role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Text(Row, Column);
    case Qt::AccessibleTextRole: {
        // With an empty answer Qt's accessibility falls back on the display text.
        if (Index != FSpokenCell || FSpoken == TSpoken::Value)
            return {};
        const QString Value = Text(Row, Column), Heading = FHeadings.at(Column);
        if (FSpoken == TSpoken::Column)
            return Value.isEmpty()
                    ? Heading
                    : Tr(QT_TRANSLATE_NOOP("TFormReitti", "%1, %2")).arg(Value, Heading);
        // Value is filled in last, so a typed name containing "%1" is spoken as typed and not
        // taken for a place marker.
        return Value.isEmpty()
                ? Tr(QT_TRANSLATE_NOOP("TFormReitti", "%1, osuus %2")).arg(Heading).arg(Row + 1)
                : Tr(QT_TRANSLATE_NOOP("TFormReitti", "%1, osuus %2: %3"))
                          .arg(Heading)
                          .arg(Row + 1)
                          .arg(Value);
    }
    case Qt::TextAlignmentRole:
        return Column == Name ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                              : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::DecorationRole:
        return Mark(Row, Column).isEmpty() ? QVariant() : QVariant(FWarning);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        const QString Why = Mark(Row, Column);
        return Why.isEmpty() ? QVariant() : QVariant(Why);
    }
    default:
        return {};
    }
}

bool TRouteTableModel::setData(const QModelIndex &Index, const QVariant &Value, int Role)
{
    if (!Index.isValid() || Role != Qt::EditRole || Index.column() >= Typed || !FOnEdit)
        return false;
    // No dataChanged is emitted here; that is left to Apply. True means the text was handed over,
    // even if it reads as no number.
    FOnEdit(Index.row(), Index.column(), Value.toString());
    return true;
}

Qt::ItemFlags TRouteTableModel::flags(const QModelIndex &Index) const
{
    if (!Index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags Shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return Index.column() < Typed ? Shown | Qt::ItemIsEditable : Shown;
}

QVariant TRouteTableModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation == Qt::Vertical) {
        if (Role == Qt::DisplayRole)
            return Section + 1;
        return {};
    }
    if (Section < 0 || Section >= Columns)
        return {};
    switch (Role) {
    case Qt::DisplayRole:
        return FHeadings.at(Section);
    case Qt::ToolTipRole:
        return Section == Time || Section == TimeSoFar ? QVariant(FTimeNote) : QVariant();
    default:
        return {};
    }
}
