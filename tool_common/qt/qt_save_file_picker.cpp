#include "tool_common/qt/qt_save_file_picker.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/qt_ui_services.h"

namespace tool {
namespace {

bool AskInMessageBox(QWidget& dialog, const QString& text, const QString& title) {
  return ShowMessageBox(&dialog, text, title, MessageButtons::kYesNo, MessageIcon::kWarning,
                        Answer::kNo) == Answer::kYes;
}

// Qt's dialog, asking the picker's question where Qt would ask its own.
class SaveDialog final : public QFileDialog {
 public:
  SaveDialog(QWidget* parent, const QString& title, const ReplaceQuestion& askReplace)
      : QFileDialog(parent, title), askReplace_(askReplace) {
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // The question comes between the choice and the dialog's close, which
    // only Qt's own dialog lets us reach.
    setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog);
  }

 protected:
  void accept() override {
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
      // A folder is opened by the dialog itself; a file is replaced only on yes.
      const QFileInfo file(files.first());
      if (file.exists() && !file.isDir() &&
          !askReplace_(*this,
                       QCoreApplication::translate("QFileDialog",
                                                   "%1 already exists.\nDo you want to replace it?")
                           .arg(file.fileName()),
                       windowTitle()))
        return;
    }
    QFileDialog::accept();
  }

 private:
  const ReplaceQuestion& askReplace_;
};

}  // namespace

QtSaveFilePicker::QtSaveFilePicker(ReplaceQuestion askReplace)
    : askReplace_(askReplace ? std::move(askReplace) : ReplaceQuestion(AskInMessageBox)) {}

std::optional<std::filesystem::path> QtSaveFilePicker::PickSaveFile(
    const std::string& title, const std::filesystem::path& initialFile, const std::string& filter) {
  SaveDialog dialog(QApplication::activeWindow(), FromCp932(title), askReplace_);
  dialog.setNameFilter(FromCp932(filter));
  // "(*.pdf)": the extension a name typed without one gets.
  const QRegularExpressionMatch extension =
      QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(FromCp932(filter));
  if (extension.hasMatch())
    dialog.setDefaultSuffix(extension.captured(1));
  dialog.setDirectory(QFile::decodeName(initialFile.parent_path().c_str()));
  dialog.selectFile(QFile::decodeName(initialFile.filename().c_str()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return std::filesystem::path(QFile::encodeName(dialog.selectedFiles().first()).toStdString());
}

}  // namespace tool
