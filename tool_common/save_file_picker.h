#pragma once
// The desktop's "save as" question, through which the user names a file to
// write (a document printed to a PDF file). Windows get a Qt dialog; tests a
// scripted one, so that no test waits on a modal window. Texts are code page
// 932.

#include <filesystem>
#include <optional>
#include <string>

namespace tool {

class SaveFilePicker {
 public:
  virtual ~SaveFilePicker() = default;
  // Shows the question under the title, proposing initialFile (its folder
  // and name), for files of the filter ("PDFファイル (*.pdf)"). The file
  // chosen; nullopt when the user cancelled.
  virtual std::optional<std::filesystem::path> PickSaveFile(
      const std::string& title, const std::filesystem::path& initialFile,
      const std::string& filter) = 0;
};

}  // namespace tool
