#include "tallyview/screens/sales_grid_model.h"

#include "tool_common/qt/cp932_qstring.h"

namespace tallyview {

SalesGridModel::SalesGridModel(const SalesGrid& grid, QObject* parent)
    : QAbstractTableModel(parent),
      grid_(grid),
      rows_(grid.rowCount()),
      columns_(grid.columnCount()) {}

void SalesGridModel::Reset() {
  beginResetModel();
  rows_ = grid_.rowCount();
  columns_ = grid_.columnCount();
  endResetModel();
}

int SalesGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int SalesGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant SalesGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= grid_.rowCount() || index.column() >= grid_.columnCount())
    return {};
  const std::string& cell = grid_.Cell(index.row(), index.column());
  switch (role) {
    case Qt::DisplayRole:
      return tool::FromCp932(cell);
    case Qt::TextAlignmentRole: {
      const bool left = grid_.columns()[static_cast<std::size_t>(index.column())].leftAligned ||
                        !CellNumber(cell);
      return static_cast<int>((left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    default:
      return {};
  }
}

QVariant SalesGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columns_ ||
      section >= grid_.columnCount())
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
