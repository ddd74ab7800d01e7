/*
 * Answers a Qt view's questions about one list by asking the session each time, so no row or cell
 * is held here. Changes travel the other way: beginChange goes before the change in the core's
 * rows and endChange after it, with the same kind and count, because Qt needs its begin and end
 * calls in matching pairs. cellsChanged and cutMarkChanged announce repaints that leave the number
 * of rows alone.
 */
#include "CoreListModel.h"

#include "ListRows.h"
#include "QtText.h"

#include <QApplication>

namespace quillon {

CoreListModel::CoreListModel(const SessionView& core, ListId list, QObject* parent)
    : QAbstractTableModel(parent)
    , core_(core)
    , list_(list)
{
}

int CoreListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : core_.viewRowCount(list_);
}

int CoreListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(listColumns(list_).size());
}

QVariant CoreListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const std::u16string cell = core_.viewCellText(list_, index.row(), index.column());
        const QString text
            = listColumns(list_)[static_cast<std::size_t>(index.column())].translated ? trText(cell) : toQString(cell);
        // In a right-to-left window a cell still reads left to right from its start
        // ("10714/V/22000", not "V/22000/10714"): a left-to-right mark opens it.
        if (QGuiApplication::layoutDirection() == Qt::RightToLeft && !text.isEmpty())
            return QString(QChar(0x200E)) + text;
        return text;
    }
    case Qt::TextAlignmentRole:
        // Columns are centred, except the first, which the list always aligns left.
        return QVariant::fromValue(index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    case kCutRole:
        // isCut takes the position that viewPosition gives for the row, not the row on screen.
        return core_.isCut(list_, core_.viewPosition(list_, index.row()));
    default:
        return {};
    }
}

QVariant CoreListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    const auto columns = listColumns(list_);
    if (section < 0 || section >= static_cast<int>(columns.size()))
        return {};
    if (role == Qt::DisplayRole)
        return trText(columns[static_cast<std::size_t>(section)].title, "Lists");
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

Qt::ItemFlags CoreListModel::flags(const QModelIndex& index) const
{
    // An invalid index is the empty area outside the rows; taking drops there lets a drag end
    // below the last row.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

void CoreListModel::beginChange(RowsChange kind, int first, int count)
{
    switch (kind) {
    case RowsChange::Reset:
        beginResetModel();
        break;
    case RowsChange::Insert:
        // Qt counts the last row in: first 5 and count 3 announce rows 5 to 7. A count of 0 would
        // put the last row before the first, so nothing is announced, and endChange makes the same
        // test to keep the pair matched.
        if (count > 0)
            beginInsertRows({}, first, first + count - 1);
        break;
    case RowsChange::Remove:
        if (count > 0)
            beginRemoveRows({}, first, first + count - 1);
        break;
    }
}

void CoreListModel::endChange(RowsChange kind, int /*first*/, int count)
{
    switch (kind) {
    case RowsChange::Reset:
        endResetModel();
        break;
    case RowsChange::Insert:
        if (count > 0)
            endInsertRows();
        break;
    case RowsChange::Remove:
        if (count > 0)
            endRemoveRows();
        break;
    }
}

void CoreListModel::cellsChanged(int firstRow, int lastRow)
{
    const int rows = rowCount();
    if (rows == 0 || firstRow > lastRow)
        return;
    firstRow = std::max(firstRow, 0);
    // With 10 rows, a notice for rows -2 to 50 is cut to 0 to 9.
    lastRow = std::min(lastRow, rows - 1);
    emit dataChanged(index(firstRow, 0), index(lastRow, columnCount() - 1), { Qt::DisplayRole });
}

void CoreListModel::cutMarkChanged()
{
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, columnCount() - 1), { kCutRole });
}

} // namespace quillon
