#include "tool_common/qt/qt_save_file_picker.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>

#include "tool_common/qt/cp932_qstring.h"

namespace tool {

std::optional<std::filesystem::path> QtSaveFilePicker::PickSaveFile(
    const std::string& title, const std::filesystem::path& initialFile, const std::string& filter) {
  QFileDialog dialog(QApplication::activeWindow(), FromCp932(title));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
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
