#pragma once
// The record list's grid: a table whose first column is fixed, so that the
// key column stays in place while the other columns scroll sideways. The
// fixed column is a second view of the same cells and the same selection,
// laid over the grid's left edge.

#include <QTableWidget>

class QTableView;

namespace vorlin {

class FixedColumnTable : public QTableWidget {
 public:
  explicit FixedColumnTable(QWidget* parent);

  // The view that shows the first column in place.
  QTableView* fixedColumn() const { return fixed_; }

 protected:
  void updateGeometries() override;

 public:
  // A cell of another column is brought into view beside the fixed column,
  // not under it; the fixed column is always in view.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 private:
  // Place, size, rows and header of the fixed column follow the grid's.
  void FollowGrid();

  QTableView* fixed_;
};

}  // namespace vorlin
