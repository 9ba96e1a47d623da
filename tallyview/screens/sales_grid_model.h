#pragma once
// The viewer's grid as a Qt table model over the logic's SalesGrid: the view
// asks for the cells it paints, so that opening a report of any size builds
// nothing per cell. A sort or a filter changes the grid's rows; Reset then
// tells the view.

#include <QAbstractTableModel>

#include "tallyview/core/sales_grid.h"

namespace tallyview {

class SalesGridModel : public QAbstractTableModel {
 public:
  // The grid outlives the model.
  explicit SalesGridModel(const SalesGrid& grid, QObject* parent = nullptr);

  // The grid's columns and rows changed: the view shows them afresh.
  void Reset();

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
  // The sizes the view was last told, so that a change of the grid before
  // Reset never shows it a row it does not know of.
  int rows_ = 0;
  int columns_ = 0;
};

}  // namespace tallyview
