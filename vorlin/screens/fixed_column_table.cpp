/*
 * Keeps a grid's first column in place while the other columns scroll sideways, by laying a second
 * QTableView over the grid's left edge. That view shares the grid's model and selection model and
 * hides every column but 0. The constructor sets the overlay up and wires signals so that inserted
 * rows and columns, resized sections and vertical scrolling are mirrored on it. FollowGrid copies
 * the width, header sizes, row sizes and position onto the overlay, and updateGeometries runs it
 * after each layout pass of the grid. scrollTo corrects sideways scrolling so that a target cell
 * is not left beneath the overlay.
 */
#include "vorlin/screens/fixed_column_table.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

namespace vorlin {

namespace {

// The cells of the fixed column in the colour of a button face, as the grid's
// fixed cells are drawn.
class FixedCellDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Unselected fixed cells get the palette's button colour before the base delegate draws the text
  // on top; selected cells skip the fill, so they keep the selection highlight.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem cell(option);
    if (!(cell.state & QStyle::State_Selected))
      painter->fillRect(cell.rect, cell.palette.button());
    QStyledItemDelegate::paint(painter, cell, index);
  }
};

}  // namespace

FixedColumnTable::FixedColumnTable(QWidget* parent)
    : QTableWidget(parent), fixed_(new QTableView(this)) {
  // Sharing both the model and the selection model means a row selected in either view is selected
  // in both, and no copy of the cells is kept.
  fixed_->setModel(model());
  fixed_->setSelectionModel(selectionModel());
  // The keyboard stays with the grid; the overlay only takes mouse presses, which the connection
  // below turns into focus on the grid.
  fixed_->setFocusPolicy(Qt::NoFocus);
  fixed_->setFrameStyle(QFrame::NoFrame);
  fixed_->verticalHeader()->hide();
  fixed_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  fixed_->horizontalHeader()->setSectionsClickable(false);
  // No scroll bars of its own: the overlay's vertical position is driven by the grid's scroll bar
  // through the connections below.
  fixed_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fixed_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fixed_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  fixed_->setSelectionBehavior(QAbstractItemView::SelectRows);
  fixed_->setSelectionMode(QAbstractItemView::SingleSelection);
  fixed_->setWordWrap(false);
  fixed_->setItemDelegate(new FixedCellDelegate(fixed_));
  // Tab and Shift+Tab move on to the window's other controls; the arrow keys
  // move between the cells.
  setTabKeyNavigation(false);
  // Sideways by pixels, so that a column slides under the fixed one.
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // The grid's viewport goes below the overlay, so cells scrolling under column 0 are painted
  // beneath it rather than over it.
  viewport()->stackUnder(fixed_);

  // New columns must be hidden in the overlay, and a changed column 0 width must be copied, so
  // each of these events runs FollowGrid again.
  connect(model(), &QAbstractItemModel::columnsInserted, this, [this] { FollowGrid(); });
  connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { FollowGrid(); });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { FollowGrid(); });
  // Row heights are copied one row at a time, so the overlay's rows stay level with the grid's.
  connect(verticalHeader(), &QHeaderView::sectionResized, this,
          [this](int row, int, int height) { fixed_->setRowHeight(row, height); });
  // The two scroll bars set each other; setting a slider to the value it already has emits no
  // valueChanged, so the pair does not loop.
  connect(verticalScrollBar(), &QAbstractSlider::valueChanged, fixed_->verticalScrollBar(),
          &QAbstractSlider::setValue);
  connect(fixed_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
          &QAbstractSlider::setValue);
  // The fixed column's cells are the grid's: a press focuses the grid, and
  // clicks are the grid's clicks.
  connect(fixed_, &QTableView::pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
  // Clicks on the overlay are re-emitted as the grid's own cellClicked and cellDoubleClicked, with
  // the model's row and column.
  connect(fixed_, &QTableView::clicked, this,
          [this](const QModelIndex& index) { emit cellClicked(index.row(), index.column()); });
  connect(fixed_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    emit cellDoubleClicked(index.row(), index.column());
  });
  FollowGrid();
}

// Qt calls this when the grid lays out its headers and scroll bars, so FollowGrid runs after the
// grid's final sizes are known.
void FixedColumnTable::updateGeometries() {
  QTableWidget::updateGeometries();
  FollowGrid();
}

void FixedColumnTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QScrollBar* across = horizontalScrollBar();
  const int before = across->value();
  QTableWidget::scrollTo(index, hint);
  // Column 0, or an invalid index with column -1, is always visible in the overlay, so the
  // sideways position from before the scroll is restored.
  if (index.column() <= 0) {
    across->setValue(before);
    return;
  }
  // covered is how far the cell's left edge lies under the overlay: with column 0 80 px wide and
  // the cell's left at 30, covered is 50 and the bar moves back 50 px.
  const int covered = columnWidth(0) - visualRect(index).left();
  if (covered > 0)
    across->setValue(across->value() - covered);
}

void FixedColumnTable::FollowGrid() {
  // The model's column count is read on each call, so columns inserted later are hidden too.
  for (int c = 1; c < model()->columnCount(); ++c)
    fixed_->setColumnHidden(c, true);
  // With no columns, the width is 0 and the overlay is hidden further down.
  const int width = columnCount() > 0 ? columnWidth(0) : 0;
  if (columnCount() > 0)
    fixed_->setColumnWidth(0, width);
  QHeaderView* captions = fixed_->horizontalHeader();
  // Matching the header's alignment and height keeps the overlay's caption level with the grid's.
  captions->setDefaultAlignment(horizontalHeader()->defaultAlignment());
  captions->setFixedHeight(horizontalHeader()->height());
  QHeaderView* rows = fixed_->verticalHeader();
  rows->setMinimumSectionSize(verticalHeader()->minimumSectionSize());
  rows->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
  // The overlay starts after the frame and after the vertical header when that header is shown, so
  // it covers column 0 exactly.
  const int left = frameWidth() + (verticalHeader()->isHidden() ? 0 : verticalHeader()->width());
  fixed_->setGeometry(left, frameWidth(), width,
                      viewport()->height() + horizontalHeader()->height());
  fixed_->setVisible(columnCount() > 0);
  // The scroll range may have changed with the rows, so the overlay's position is set again from
  // the grid's.
  fixed_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

}  // namespace vorlin
