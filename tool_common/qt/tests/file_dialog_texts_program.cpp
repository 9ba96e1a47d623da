// A tool program that shows the folder picker and the save-as dialog on a
// folder and writes every text they show, one line each: the dialog ("folder"
// or "save"), a tab and the text. The texts are those of the visible labels,
// buttons, boxes and tool tips, the detail view's captions and its cells as
// they are drawn. Each dialog is then cancelled.
//
//   file_dialog_texts <folder> <result file>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QTreeView>
#include <fstream>
#include <set>
#include <thread>

#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/qt_folder_picker.h"
#include "tool_common/qt/qt_save_file_picker.h"
#include "tool_common/qt/tool_application.h"

namespace {

// Keeps the text of every cell a view draws, marked " (cut)" where the cell
// lacks the room for it and the style shortens it.
class CellRecorder final : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_ItemViewItem) {
      if (const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
        // The room the style writes the text in, less its margins.
        const int margin = pixelMetric(PM_FocusFrameHMargin, nullptr, widget) + 1;
        const int room = subElementRect(SE_ItemViewItemText, cell, widget).width() - 2 * margin;
        const bool whole = cell->fontMetrics.horizontalAdvance(cell->text) <= room;
        cells.insert(whole ? cell->text : cell->text + QStringLiteral(" (cut)"));
      }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
  mutable std::set<QString> cells;
};

// Waits, keeping the loop running, until every entry of the detail view
// shows its kind (the model learns them on its own thread).
void WaitForEntries(QTreeView& view) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 10000) {
    QCoreApplication::processEvents();
    const QAbstractItemModel& model = *view.model();
    const QModelIndex root = view.rootIndex();
    bool whole = model.rowCount(root) > 0;
    for (int row = 0; whole && row < model.rowCount(root); ++row)
      whole = !model.index(row, 2, root).data().toString().isEmpty();
    if (whole)
      return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::set<QString> ShownTexts(QFileDialog& dialog) {
  std::set<QString> texts{dialog.windowTitle()};
  for (QWidget* widget : dialog.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&dialog))
      continue;
    texts.insert(widget->toolTip());
    if (const auto* label = qobject_cast<QLabel*>(widget))
      texts.insert(label->text());
    else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
      texts.insert(button->text());
    else if (const auto* box = qobject_cast<QLineEdit*>(widget))
      texts.insert(box->placeholderText());
    if (const auto* box = qobject_cast<QComboBox*>(widget)) {
      for (int i = 0; i < box->count(); ++i)
        texts.insert(box->itemText(i));
    }
  }
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view)
    return texts;
  WaitForEntries(*view);
  for (int section = 0; section < view->header()->count(); ++section) {
    if (!view->header()->isSectionHidden(section))
      texts.insert(view->model()->headerData(section, Qt::Horizontal).toString());
  }
  CellRecorder recorder;
  view->setStyle(&recorder);
  view->viewport()->grab();
  view->setStyle(nullptr);
  texts.insert(recorder.cells.begin(), recorder.cells.end());
  return texts;
}

// On the next modal dialog: its texts written as the dialog's, then cancelled.
void RecordNextDialog(std::ofstream& out, const char* name) {
  QTimer::singleShot(0, [&out, name] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      out << name << "\t(no file dialog)\n";
      return;
    }
    dialog->setViewMode(QFileDialog::Detail);
    for (const QString& text : ShownTexts(*dialog)) {
      if (!text.isEmpty())
        out << name << '\t' << text.toStdString() << '\n';
    }
    dialog->reject();
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3)
    return 2;
  tool::ToolApplication application(argc, argv);
  const std::string folder = argv[1];
  std::ofstream out(argv[2]);

  RecordNextDialog(out, "folder");
  tool::QtFolderPicker().PickFolder(tool::ToCp932(QStringLiteral("フォルダの選択")).value(),
                                    folder);
  RecordNextDialog(out, "save");
  tool::QtSaveFilePicker().PickSaveFile(
      tool::ToCp932(QStringLiteral("名前を付けて保存")).value(),
      std::filesystem::path(folder) / "new.bmp",
      tool::ToCp932(QStringLiteral("ビットマップファイル (*.bmp)")).value());
  return out ? 0 : 1;
}
