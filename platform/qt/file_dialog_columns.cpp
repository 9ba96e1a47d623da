#include "platform/qt/file_dialog_columns.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace platform {

namespace {

// The filter's name on the application, by which a second call finds it.
constexpr char kFilterName[] = "FileDialogColumnsInJapanese";

// The columns of QFileSystemModel that it writes in the desktop's locale.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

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
    QModelIndex entry = index;
    const QAbstractItemModel* model = index.model();
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model)) {
      entry = proxy->mapToSource(entry);
      model = proxy->sourceModel();
    }
    const auto* files = qobject_cast<const QFileSystemModel*>(model);
    if (!files || !entry.isValid())
      return;
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    if (entry.column() == kSizeColumn)
      option->text = japanese.formattedDataSize(files->size(entry));
    else if (entry.column() == kDateColumn)
      option->text = japanese.toString(files->lastModified(entry), QLocale::ShortFormat);
  }
};

// The model under a view's proxies.
const QAbstractItemModel* SourceModel(const QAbstractItemModel* model) {
  while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model))
    model = proxy->sourceModel();
  return model;
}

// Gives the detail view of every file dialog the delegate as it is shown.
class FileDialogColumns final : public QObject {
 public:
  explicit FileDialogColumns(QObject* parent) : QObject(parent) {
    setObjectName(QLatin1String(kFilterName));
  }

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
    }
    return false;
  }
};

}  // namespace

void WriteFileDialogColumnsInJapanese() {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application ||
      application->findChild<QObject*>(QLatin1String(kFilterName), Qt::FindDirectChildrenOnly)) {
    return;
  }
  application->installEventFilter(new FileDialogColumns(application));
}

}  // namespace platform
