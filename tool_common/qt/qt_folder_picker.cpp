#include "tool_common/qt/qt_folder_picker.h"

#include <QApplication>
#include <QFileDialog>

#include "tool_common/qt/cp932_qstring.h"

namespace tool {

std::string QtFolderPicker::PickFolder(const std::string& title, const std::string& initialFolder) {
  const QString folder =
      QFileDialog::getExistingDirectory(QApplication::activeWindow(), FromCp932(title),
                                        FromCp932(initialFolder), QFileDialog::ShowDirsOnly);
  if (folder.isEmpty())
    return {};
  // A folder whose path code page 932 cannot carry is no folder the tool can use.
  return ToCp932(QDir::cleanPath(folder)).value_or(std::string());
}

}  // namespace tool
