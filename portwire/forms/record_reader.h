#pragma once
// Reads the records of a data file to send, a block at a time, in either PC
// form: hexadecimal text (records back to back) or CSV (fields separated by
// ",", one record a line).

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "portwire/forms/file_io.h"

namespace portwire {

struct RecordBlock {
  std::string hex;          // the records' hex text, 2 x record size characters each
  std::size_t records = 0;  // whole records in the block
  bool last = false;        // no record follows
};

class RecordReader {
 public:
  static std::optional<RecordReader> Open(const std::filesystem::path& path, bool csv,
                                          std::size_t recordSize);

  // Reads up to maxRecords whole records. The block is the last when it holds
  // fewer, or when only line ends remain after it. An incomplete record at the
  // end of the file is dropped; line ends at the end of a hexadecimal file are
  // no record. False on a read error.
  bool ReadBlock(std::size_t maxRecords, RecordBlock& block);

 private:
  RecordReader(InputFile file, bool csv, std::size_t recordChars)
      : file_(std::move(file)), csv_(csv), recordChars_(recordChars) {}
  bool ReadHexRecord(std::string& out);
  bool ReadCsvRecord(std::string& out);

  InputFile file_;
  bool csv_;
  std::size_t recordChars_;
};

}  // namespace portwire
