/*
 * Turns a data file into blocks of whole records' hex text, read through InputFile. ReadBlock
 * calls ReadHexRecord or ReadCsvRecord once per record, and each leaves out unchanged when it
 * cannot complete a record.
 */
#include "portwire/forms/record_reader.h"

namespace portwire {

std::optional<RecordReader> RecordReader::Open(const std::filesystem::path& path, bool csv,
                                               std::size_t recordSize) {
  auto file = InputFile::Open(path);
  if (!file)
    return std::nullopt;
  return RecordReader(std::move(*file), csv, 2 * recordSize);
}

bool RecordReader::ReadHexRecord(std::string& out) {
  // Only CR and LF left after the last record end the file; CR and LF anywhere else are read as
  // record characters.
  if (file_.OnlyLineEndsRemain())
    return false;
  const std::size_t start = out.size();
  if (file_.Read(out, recordChars_) == recordChars_)
    return true;
  // A partial record is removed again, so the block holds only whole records.
  out.resize(start);
  return false;
}

bool RecordReader::ReadCsvRecord(std::string& out) {
  const std::size_t start = out.size();
  // ",", CR and LF are dropped, so a record is just the next recordChars_ other characters. Field
  // widths and line boundaries are not checked.
  while (out.size() - start < recordChars_) {
    const int c = file_.Get();
    if (c < 0) {
      out.resize(start);
      return false;
    }
    if (c != ',' && c != '\r' && c != '\n')
      out += static_cast<char>(c);
  }
  return true;
}

bool RecordReader::ReadBlock(std::size_t maxRecords, RecordBlock& block) {
  block.hex.clear();
  block.records = 0;
  while (block.records < maxRecords) {
    const bool got = csv_ ? ReadCsvRecord(block.hex) : ReadHexRecord(block.hex);
    if (!got)
      break;
    ++block.records;
  }
  // A full block is also the last when only line ends follow, so a file of exactly maxRecords
  // records gives no extra empty block.
  block.last = block.records < maxRecords || file_.OnlyLineEndsRemain();
  // Short or incomplete data still returns true; only a read error gives false.
  return !file_.failed();
}

}  // namespace portwire
