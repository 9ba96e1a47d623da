#pragma once
// Reads a text file line by line for sending: a line ends at CR, LF or CR LF;
// a longer line than the limit is cut there and its rest read as the next line.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "portwire/forms/file_io.h"

namespace portwire {

class TextLineReader {
 public:
  static std::optional<TextLineReader> Open(const std::filesystem::path& path);

  // The next line without its line end, or nullopt at the end of the file (or
  // on a read error: see failed()). A line of exactly limit characters keeps
  // its own line end.
  std::optional<std::string> Next(std::size_t limit);
  // True when the end of the file follows the line just read.
  bool AtEnd() { return pending_ < 0 && file_.AtEnd(); }
  bool failed() const { return file_.failed(); }

 private:
  explicit TextLineReader(InputFile file) : file_(std::move(file)) {}
  void SkipLineEnd(int first);

  InputFile file_;
  int pending_ = -1;  // a byte read ahead and not yet used
};

}  // namespace portwire
