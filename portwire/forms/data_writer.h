#pragma once
// Writes what the register sends into the PC's files: the data blocks of a
// data set (hexadecimal text, or one CSV line a record) and the lines of a
// received text file. Every character written counts in the caller's byte
// total, "," separators included and line ends not.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "portwire/forms/data_set_header.h"
#include "portwire/forms/file_io.h"
#include "portwire/portwire.h"

namespace portwire {

class ReceivedDataWriter {
 public:
  // CSV lines only when csv is set and the header's RawFlag is zero; otherwise
  // the blocks are appended as they come.
  static std::optional<ReceivedDataWriter> Create(const std::filesystem::path& path, bool csv,
                                                  const dataset::DataSetHeader& header);

  // Writes one block's hex text; in the CSV form only its whole records. False
  // on a short write.
  bool Write(std::string_view hex, std::int32_t& byteTotal);
  bool Close() { return file_.Close(); }

 private:
  ReceivedDataWriter(OutputFile file, std::vector<std::uint8_t> fields, std::size_t recordChars)
      : file_(std::move(file)), fields_(std::move(fields)), recordChars_(recordChars) {}

  OutputFile file_;
  std::vector<std::uint8_t> fields_;  // empty: append as hex text
  std::size_t recordChars_;
  std::string line_;
};

class TextFileWriter {
 public:
  static std::optional<TextFileWriter> Create(const std::filesystem::path& path);

  // Writes text and CR LF; only text counts.
  bool WriteLine(std::string_view text, std::int32_t& byteTotal);
  // Writes text without a line end.
  bool Write(std::string_view text, std::int32_t& byteTotal);
  bool Close() { return file_.Close(); }

 private:
  explicit TextFileWriter(OutputFile file) : file_(std::move(file)) {}
  OutputFile file_;
};

// The file of a single-file read: its byte total zeroed first, then the file
// created (emptied) at the caller's path; nullopt when it cannot be.
std::optional<TextFileWriter> CreateReadFile(PwDataFileParams& file);

}  // namespace portwire
