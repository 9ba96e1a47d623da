// A tool program that has Qt's own message boxes of the suite's file and
// folder dialogs come up for names holding tags, and writes what each box
// shows: the open dialog's "file not found" for a typed name (as the logo
// maker opens a picture), the folder picker's "folder not found" for a typed
// name, and the save-as dialog's question before it deletes a listed file
// (the Delete key), answered no. Each box's text, as its label shows it,
// goes to a file of the result folder named after the box; the dialogs are
// then cancelled.
//
//   file_dialog_boxes <folder> <result folder>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/qt_folder_picker.h"
#include "tool_common/qt/qt_save_file_picker.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/qt/testing/message_box_answer.h"
#include "tool_common/qt/tool_application.h"

namespace {

namespace fs = std::filesystem;

// Answers every message box once it shows, no (a question) or OK, having
// written what its label shows to the result folder's file that Expect
// named last.
class BoxAnswerer final : public QObject {
 public:
  explicit BoxAnswerer(fs::path results) : results_(std::move(results)) {}

  // The name of the file the next box is written to.
  void Expect(const char* name) { next_ = name; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show) {
      // Once shown and laid out, from the box's own loop.
      QTimer::singleShot(0, box, [this, box] { Answer(*box); });
    }
    return false;
  }

 private:
  void Answer(QMessageBox& box) {
    std::ofstream(results_ / next_) << tool::testing::ReadBox(box).text.toStdString();
    QAbstractButton* answer = box.button(QMessageBox::No);
    if (!answer)
      answer = box.button(QMessageBox::Ok);
    if (answer)
      answer->click();
  }

  const fs::path results_;
  std::string next_ = "unexpected";
};

// On the next modal file dialog: provoke brings up a box on it; the dialog
// is then cancelled.
void OnNextDialog(std::function<void(QFileDialog&)> provoke) {
  QTimer::singleShot(0, [provoke = std::move(provoke)] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      provoke(*dialog);
      dialog->reject();
    }
  });
}

// A name typed into the dialog's name box, then Return pressed there.
void TypeAndAccept(QFileDialog& dialog, const QString& name) {
  auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!edit || !tool::testing::MakeActive(dialog))
    return;
  edit->setText(name);
  edit->setFocus();
  tool::testing::TypeKey(Qt::Key_Return);
}

// The file's entry in the dialog's view, once the model has listed it (on
// its own thread); invalid when it never comes.
QModelIndex ListedEntry(QFileDialog& dialog, QAbstractItemView& view, const QString& file) {
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (!model)
    return {};
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 10000) {
    QCoreApplication::processEvents();
    const QModelIndex entry = model->index(file);
    if (entry.isValid() && entry.parent() == view.rootIndex())
      return entry;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return {};
}

// The file picked in the dialog's view, and the Delete key pressed there.
void DeleteByKey(QFileDialog& dialog, const QString& file) {
  auto* view = dialog.findChild<QAbstractItemView*>(dialog.viewMode() == QFileDialog::Detail
                                                        ? QStringLiteral("treeView")
                                                        : QStringLiteral("listView"));
  if (!view || !tool::testing::MakeActive(dialog))
    return;
  const QModelIndex entry = ListedEntry(dialog, *view, file);
  if (!entry.isValid())
    return;
  view->setFocus();
  view->setCurrentIndex(entry);
  tool::testing::TypeKey(Qt::Key_Delete);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3)
    return 2;
  tool::ToolApplication application(argc, argv);
  const QString folder = QString::fromStdString(argv[1]);
  BoxAnswerer answerer(argv[2]);
  application.application().installEventFilter(&answerer);

  answerer.Expect("file_not_found");
  OnNextDialog([](QFileDialog& dialog) { TypeAndAccept(dialog, QStringLiteral("<S>abc.bmp")); });
  // As the logo maker asks for a picture.
  QFileDialog::getOpenFileName(
      nullptr, QString(), folder + QStringLiteral("/*.bmp"),
      QStringLiteral("ビットマップファイル (*.bmp);;すべてのファイル (*.*)"));

  answerer.Expect("folder_not_found");
  OnNextDialog([](QFileDialog& dialog) { TypeAndAccept(dialog, QStringLiteral("<S>missing")); });
  tool::QtFolderPicker().PickFolder(tool::ToCp932(QStringLiteral("フォルダの選択")).value(),
                                    argv[1]);

  answerer.Expect("delete");
  OnNextDialog([folder](QFileDialog& dialog) {
    DeleteByKey(dialog, folder + QStringLiteral("/<B>logo.bmp"));
  });
  tool::QtSaveFilePicker().PickSaveFile(
      tool::ToCp932(QStringLiteral("名前を付けて保存")).value(), fs::path(argv[1]) / "new.bmp",
      tool::ToCp932(QStringLiteral("ビットマップファイル (*.bmp)")).value());
  return 0;
}
