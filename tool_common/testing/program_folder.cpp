/*
 * Sets up a tool's program folder inside a temporary directory, plus a private Windows folder
 * named through QRM910_WINDIR for the object's lifetime. Every write and read goes through the
 * TempDir, using the folder name with a trailing "/" as prefix. Texts given in UTF-8 are converted
 * by StoredText to code page 932 with CR LF line ends before they are written.
 */
#include "tool_common/testing/program_folder.h"

#include <stdexcept>

#include "fieldkit/fieldkit.h"
#include "platform/cp932.h"

namespace tool::testing {
namespace fs = std::filesystem;

std::string StoredText(std::string_view utf8) {
  std::string crlf;
  // Every "\n" gets a "\r" before it, so an input that already holds CR LF would end up with two
  // CRs.
  for (const char c : utf8) {
    if (c == '\n')
      crlf += '\r';
    crlf += c;
  }
  auto converted = platform::Utf8ToCp932(crlf);
  // A text that code page 932 cannot hold throws std::invalid_argument.
  if (!converted)
    throw std::invalid_argument("not code page 932: " + crlf);
  return *converted;
}

// The members are initialised in declaration order. root_ exists before path_ and windowsDir_ are
// made in it, and windowsDir_ exists before the environment variable names it.
ProgramFolder::ProgramFolder(const ToolProfile& profile, std::string_view folderName)
    : profile_(&profile),
      folderName_(std::string(folderName) + "/"),
      path_(root_.MakeFolder(folderName) / ""),
      windowsDir_(root_.MakeFolder("windows") / ""),
      windowsDirEnv_("QRM910_WINDIR", windowsDir_.string()) {
  // The installation's spelling, whatever the tool's ("Data/" in the logo maker).
  const ToolPaths folders = paths();
  // create_directories succeeds when a folder already exists and makes any missing parents.
  for (const fs::path& folder : {folders.communicatorDir, path_ / "DATA", path_ / "TEMP",
                                 folders.iniStoreDir, path_ / "UserData"}) {
    fs::create_directories(folder);
  }
}

fs::path ProgramFolder::WriteRaw(std::string_view relative, std::string_view bytes) const {
  return root_.Write(folderName_ + std::string(relative), bytes);
}

fs::path ProgramFolder::WriteText(std::string_view relative, std::string_view utf8) const {
  return WriteRaw(relative, StoredText(utf8));
}

fs::path ProgramFolder::WriteScrambled(std::string_view relative, std::string_view utf8) const {
  // The plain text goes outside the program folder. If scrambling throws, the plain file stays
  // behind in the temporary directory.
  const fs::path plain = root_.Write("plain.tmp", StoredText(utf8));
  const fs::path target = path_ / relative;
  fs::create_directories(target.parent_path());
  if (ScrambleEnc(plain.c_str(), target.c_str()) != 0) {
    throw std::runtime_error("no scramble key configured for " + target.string());
  }
  fs::remove(plain);
  return target;
}

fs::path ProgramFolder::WriteWinIni(std::string_view utf8) const {
  // The path matches windowsDir_, the folder named "windows" made in the constructor.
  return root_.Write("windows/win.ini", StoredText(utf8));
}

bool ProgramFolder::Exists(std::string_view relative) const {
  return root_.Exists(folderName_ + std::string(relative));
}

std::string ProgramFolder::Read(std::string_view relative) const {
  return root_.Read(folderName_ + std::string(relative));
}

}  // namespace tool::testing
