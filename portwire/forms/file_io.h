#pragma once
// Buffered sequential files for the data sets the library moves. Paths come
// from callers as narrow code-page-932 text ("\" or "/" separators) and are
// found without regard to letter case.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/unique_fd.h"

namespace portwire {

// The file-system path of a caller's path text; nullopt for null or text that
// is not valid code page 932.
std::optional<std::filesystem::path> CallerPath(const char* cp932Path);
std::optional<std::filesystem::path> CallerPath(std::string_view cp932Path);

// Both open without waiting: a named pipe, a socket, a device file or a
// folder in a file's place is refused at once (platform::OpenFile).
class InputFile {
 public:
  static std::optional<InputFile> Open(const std::filesystem::path& path);

  // The next byte, or -1 at the end of the file or after a read error.
  int Get();
  // Up to count bytes appended to out; fewer only at the end or on an error.
  std::size_t Read(std::string& out, std::size_t count);
  // True when nothing but CR and LF bytes is left before the end of the file;
  // reads ahead without consuming anything.
  bool OnlyLineEndsRemain();
  bool AtEnd();
  bool failed() const { return failed_; }

 private:
  explicit InputFile(platform::UniqueFd fd);
  // Makes at least one more unread byte available; false at the end or on an error.
  bool Fill();

  platform::UniqueFd fd_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // first unread byte
  std::size_t end_ = 0;    // one past the last buffered byte
  bool eof_ = false;
  bool failed_ = false;
};

class OutputFile {
 public:
  // Creates or empties the file.
  static std::optional<OutputFile> Create(const std::filesystem::path& path);

  // False once any write has failed.
  bool Write(std::string_view bytes);
  // Writes what is buffered and closes; false when anything failed.
  bool Close();

  OutputFile(OutputFile&&) = default;
  OutputFile& operator=(OutputFile&&) = default;
  ~OutputFile() { Close(); }

 private:
  explicit OutputFile(platform::UniqueFd fd);
  bool Flush();

  platform::UniqueFd fd_;
  std::string buffer_;
  bool failed_ = false;
};

}  // namespace portwire
