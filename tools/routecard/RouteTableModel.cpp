#include "tools/routecard/RouteTableModel.h"

#include "controls/FormPieces.h"
#include "tools/routecard/RouteCard.h"

#include <QCoreApplication>

namespace {

// The window's words: one context for the card's texts, wherever they are written.
QString Tr(const char *Text)
{
    return QCoreApplication::translate("TFormReitti", Text);
}

} // namespace

TRouteTableModel::TRouteTableModel(const TRouteCard &Card, QObject *Parent)
    : QAbstractTableModel(Parent), FCard(Card), FRows(int(Card.Count()))
{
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
    Last = std::min(Last, FRows - 1);
    if (First > Last)
        return;
    emit dataChanged(index(First, FirstColumn), index(Last, LastColumn));
}

void TRouteTableModel::LegEdited(int Row)
{
    TellRows(Row, Row, 0, Typed - 1);
    TellRows(Row, FRows - 1, Typed, Columns - 1);
}

void TRouteTableModel::ResultsChanged()
{
    TellRows(0, FRows - 1, Typed, Columns - 1);
}

void TRouteTableModel::EverythingChanged()
{
    TellRows(0, FRows - 1, 0, Columns - 1);
}

void TRouteTableModel::LegsInserted(int At, int Count)
{
    beginInsertRows({}, At, At + Count - 1);
    FRows += Count;
    endInsertRows();
    // The legs after them have new running totals.
    TellRows(At + Count, FRows - 1, Typed, Columns - 1);
}

void TRouteTableModel::LegsRemoved(int At, int Count)
{
    beginRemoveRows({}, At, At + Count - 1);
    FRows -= Count;
    endRemoveRows();
    // Removing the only leg leaves a blank one in its place.
    if (FRows < int(FCard.Count()))
        LegsInserted(FRows, int(FCard.Count()) - FRows);
    TellRows(At, FRows - 1, Typed, Columns - 1);
}

void TRouteTableModel::LegMoved(int From, int To)
{
    if (From == To)
        return;
    // Qt names the place before which the row goes, in the rows as they were.
    beginMoveRows({}, From, From, {}, To > From ? To + 1 : To);
    endMoveRows();
    TellRows(std::min(From, To), FRows - 1, Typed, Columns - 1);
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
    if (Row < 0 || std::size_t(Row) >= FCard.Count() || Column < 0 || Column >= Columns)
        return {};
    if (Column < Typed)
        return FromStd(FCard.Text(std::size_t(Row), TLegColumn(Column)));
    const TLegState &Leg = FCard.Legs()[std::size_t(Row)];
    if (!Leg.Computed)
        return {};
    switch (Column) {
    case Nature:
        return FromStd(FCard.Number(Leg.Nature));
    case NatureSoFar:
        return FromStd(FCard.Number(Leg.NatureSoFar));
    case Time:
        return FromStd(DurationText(Leg.Hours, FCard.Separator()));
    default:
        return FromStd(DurationText(Leg.HoursSoFar, FCard.Separator()));
    }
}

QString TRouteTableModel::Mark(int Row, int Column) const
{
    if (Row < 0 || std::size_t(Row) >= FCard.Count() || Column < 0 || Column >= Name)
        return {};
    const TLegState &Leg = FCard.Legs()[std::size_t(Row)];
    const TCellReading Readings[] = { Leg.Length, Leg.Climb, Leg.Descent };
    switch (Readings[Column]) {
    case TCellReading::NotRead:
        return Tr("Ei luettavissa; osuus jätetty pois yhteissummista");
    case TCellReading::Negative:
        return Tr("Negatiivinen; osuus jätetty pois yhteissummista");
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
        if (Index != FSpokenCell || FSpoken == TSpoken::Value)
            return {};
        const QString Value = Text(Row, Column), Heading = FHeadings.at(Column);
        if (FSpoken == TSpoken::Column)
            return Value.isEmpty() ? Heading : Tr("%1, %2").arg(Value, Heading);
        return Value.isEmpty() ? Tr("%1, osuus %2").arg(Heading).arg(Row + 1)
                               : Tr("%1, osuus %2: %3").arg(Heading).arg(Row + 1).arg(Value);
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
