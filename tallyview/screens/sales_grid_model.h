#pragma once
// The viewer's grid as a Qt table model over the logic's SalesGrid: the view
// asks for the cells it paints, so that opening a report of any size builds
// nothing per cell. The logic changes the grid's rows within the model (its
// GridView): a reload within a reset, a sort within a layout change that
// keeps the view's indexes (the current cell, the selection) on their rows.

#include <QAbstractTableModel>

#include "tallyview/core/sales_grid.h"
#include "tallyview/screens/viewer_logic.h"

namespace tallyview {

class SalesGridModel : public QAbstractTableModel, public GridView {
 public:
  // The grid outlives the model.
  explicit SalesGridModel(const SalesGrid& grid, QObject* parent = nullptr);

  void ReplaceRows(const std::function<void()>& reload) override;
  void ReorderRows(const std::function<std::vector<std::size_t>()>& sort) override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // The cell's text; its alignment: left in a left-aligned column and for a
  // text, right for a number, centred vertically.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // The column's caption, centred.
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  const SalesGrid& grid_;
};

}  // namespace tallyview
