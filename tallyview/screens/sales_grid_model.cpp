/*
 * Gives a Qt view the logic's SalesGrid as a flat table, reading each cell when asked. ReplaceRows
 * runs the logic's reload inside a model reset. ReorderRows runs its sort inside a layout change
 * and moves the persistent indexes to the rows' new places, using the order the sort returns. data
 * turns code page 932 cells into QString and aligns them.
 */
#include "tallyview/screens/sales_grid_model.h"

#include "tool_common/qt/cp932_qstring.h"

namespace tallyview {

SalesGridModel::SalesGridModel(const SalesGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {}

void SalesGridModel::ReplaceRows(const std::function<void()>& reload) {
  beginResetModel();
  reload();
  endResetModel();
}

void SalesGridModel::ReorderRows(const std::function<std::vector<std::size_t>()>& sort) {
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // Collected before the sort runs, while the indexes still name the former rows.
  const QModelIndexList kept = persistentIndexList();
  // order[place] is the former row now at place. For order {2, 0, 1}, now becomes {1, 2, 0}, so an
  // index on former row 0 moves to row 1.
  const std::vector<std::size_t> order = sort();
  // With an empty order, the persistent indexes keep their row numbers.
  if (!order.empty()) {
    // Where each former row stands now.
    std::vector<int> now(order.size());
    for (std::size_t place = 0; place < order.size(); ++place)
      now[order[place]] = static_cast<int>(place);
    QModelIndexList moved;
    moved.reserve(kept.size());
    for (const QModelIndex& index : kept)
      moved.push_back(this->index(now[static_cast<std::size_t>(index.row())], index.column()));
    changePersistentIndexList(kept, moved);
  }
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int SalesGridModel::rowCount(const QModelIndex& parent) const {
  // A valid parent has no children, which keeps the table flat.
  return parent.isValid() ? 0 : grid_.rowCount();
}

int SalesGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.columnCount();
}

QVariant SalesGridModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid))
    return {};
  // Only these two roles make the row's cells.
  switch (role) {
    case Qt::DisplayRole:
      return tool::FromCp932(grid_.Cell(index.row(), index.column()));
    case Qt::TextAlignmentRole: {
      // Left for a column marked left-aligned, or for a cell CellNumber does not read as a number,
      // so a text in a numeric column still goes left.
      const bool left = grid_.columns()[static_cast<std::size_t>(index.column())].leftAligned ||
                        !CellNumber(grid_.Cell(index.row(), index.column()));
      return static_cast<int>((left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    default:
      return {};
  }
}

QVariant SalesGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers and out-of-range sections get an empty QVariant, which leaves the view's
  // default.
  if (orientation != Qt::Horizontal || section < 0 || section >= grid_.columnCount())
    return {};
  switch (role) {
    case Qt::DisplayRole:
      return tool::FromCp932(grid_.columns()[static_cast<std::size_t>(section)].caption);
    case Qt::TextAlignmentRole:
      return static_cast<int>(Qt::AlignCenter);
    default:
      return {};
  }
}

}  // namespace tallyview
