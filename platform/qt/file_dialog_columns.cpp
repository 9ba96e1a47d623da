#include "platform/qt/file_dialog_columns.h"

#include <QAbstractProxyModel>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <memory>

#include "platform/qt/application_filter.h"

namespace platform {

namespace {

// The columns of QFileSystemModel that it writes in the desktop's locale.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// The model under a view's proxies.
const QAbstractItemModel* SourceModel(const QAbstractItemModel* model) {
  while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model))
    model = proxy->sourceModel();
  return model;
}

// An index of a view's model as the model under its proxies has it; one
// without a model where it is no index.
QModelIndex SourceIndex(QModelIndex index) {
  while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model()))
    index = proxy->mapToSource(index);
  return index;
}

// Draws a size or date cell of a file system model as the Japanese locale
// writes it; the model's own text (empty for a folder's size) says whether
// the cell shows anything.
class JapaneseColumnDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->text.isEmpty())
      return;
    const QModelIndex entry = SourceIndex(index);
    const auto* files = qobject_cast<const QFileSystemModel*>(entry.model());
    if (!files)
      return;
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    if (entry.column() == kSizeColumn)
      option->text = japanese.formattedDataSize(files->size(entry));
    else if (entry.column() == kDateColumn)
      option->text = japanese.toString(files->lastModified(entry), QLocale::ShortFormat);
  }
};

// Widens the size, type and date columns of a detail view where a text they
// show would be cut (a Japanese date is longer than the column Qt gives it),
// taking the room from the name column while it keeps a third of the view.
void FitColumns(QTreeView& view) {
  QHeaderView& header = *view.header();
  if (header.count() <= kDateColumn)
    return;
  // The width of a column's shown cells, public on the item view.
  const QAbstractItemView& cells = view;
  int missing = 0;
  for (const int column : {kSizeColumn, kTypeColumn, kDateColumn}) {
    const int needed = std::max(cells.sizeHintForColumn(column), header.sectionSizeHint(column));
    const int lacking = needed - header.sectionSize(column);
    if (lacking <= 0)
      continue;
    missing += lacking;
    // The last column takes what the others leave.
    if (!header.stretchLastSection() || header.visualIndex(column) != header.count() - 1)
      header.resizeSection(column, needed);
  }
  const int name = header.sectionSize(0);
  if (missing > 0)
    header.resizeSection(0, std::max(name - missing, std::min(name, view.viewport()->width() / 3)));
}

// Gives the detail view of every file dialog the delegate as it is shown.
class FileDialogColumns final : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show)
      return false;
    auto* dialog = qobject_cast<QFileDialog*>(watched);
    if (!dialog)
      return false;
    for (QTreeView* view : dialog->findChildren<QTreeView*>()) {
      if (!qobject_cast<const QFileSystemModel*>(SourceModel(view->model())) ||
          dynamic_cast<JapaneseColumnDelegate*>(view->itemDelegateForColumn(kDateColumn))) {
        continue;
      }
      auto* delegate = new JapaneseColumnDelegate(view);
      view->setItemDelegateForColumn(kSizeColumn, delegate);
      view->setItemDelegateForColumn(kDateColumn, delegate);
      // The columns fit again whenever entries or their details come in,
      // once the view has laid them out.
      auto* fit = new QTimer(view);
      fit->setSingleShot(true);
      connect(fit, &QTimer::timeout, view, [view] { FitColumns(*view); });
      const auto refit = [fit] { fit->start(0); };
      connect(view->model(), &QAbstractItemModel::rowsInserted, fit, refit);
      connect(view->model(), &QAbstractItemModel::dataChanged, fit, refit);
      connect(view->model(), &QAbstractItemModel::layoutChanged, fit, refit);
      refit();
    }
    return false;
  }
};

}  // namespace

void WriteFileDialogColumnsInJapanese() {
  InstallApplicationFilterOnce("FileDialogColumnsInJapanese",
                               [] { return std::make_unique<FileDialogColumns>(); });
}

}  // namespace platform
