#pragma once
// A tool's program folder in a temporary directory, for tests: the folders of
// an installation (Communicator/, DATA/, TEMP/, INI-data/<tool>/, UserData/)
// and its own Windows folder for win.ini.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/tool_paths.h"
#include "tool_common/tool_profile.h"

namespace tool::testing {

// A UTF-8 text with "\n" line ends as the suite stores text: code page 932, CR LF.
std::string StoredText(std::string_view utf8);

class ProgramFolder {
 public:
  explicit ProgramFolder(const ToolProfile& profile = kVorlinProfile,
                         std::string_view folderName = "app");

  // The program folder, with a trailing separator.
  const std::filesystem::path& path() const { return path_; }
  ToolPaths paths() const { return InitPaths(*profile_, path_); }
  const testing_support::TempDir& root() const { return root_; }

  // Writes a file below the program folder: raw bytes, or a text given in
  // UTF-8 and stored as the suite stores text.
  std::filesystem::path WriteRaw(std::string_view relative, std::string_view bytes) const;
  std::filesystem::path WriteText(std::string_view relative, std::string_view utf8) const;
  // A text given in UTF-8, stored as the suite stores text and then scrambled
  // with the configured key (as the INI store and the conversion tables ship).
  std::filesystem::path WriteScrambled(std::string_view relative, std::string_view utf8) const;
  // win.ini of the Windows folder that QRM910_WINDIR names during the test.
  std::filesystem::path WriteWinIni(std::string_view utf8) const;

  bool Exists(std::string_view relative) const;
  std::string Read(std::string_view relative) const;

 private:
  testing_support::TempDir root_;
  const ToolProfile* profile_;
  std::string folderName_;
  std::filesystem::path path_;
  std::filesystem::path windowsDir_;
  testing_support::ScopedEnv windowsDirEnv_;
};

}  // namespace tool::testing
