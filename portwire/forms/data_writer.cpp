/*
 * Writes received data through a buffered OutputFile. ReceivedDataWriter::Create fixes the form
 * once from the csv flag and the header: with no field list each block's hex text is appended as
 * it comes, otherwise each whole record becomes one CSV line. TextFileWriter adds CR LF after a
 * line, and the caller's byte total counts only the text.
 */
#include "portwire/forms/data_writer.h"

namespace portwire {

std::optional<ReceivedDataWriter> ReceivedDataWriter::Create(const std::filesystem::path& path,
                                                             bool csv,
                                                             const dataset::DataSetHeader& header) {
  auto file = OutputFile::Create(path);
  if (!file)
    return std::nullopt;
  std::vector<std::uint8_t> fields;
  // A memory area's Fields() is its one byte, so its CSV lines hold one two-character field each;
  // recordChars_ is 2 x RecordSize(), e.g. 48 for widths 10 and 14.
  if (csv && header.RawFlag == 0)
    fields = header.Fields();
  return ReceivedDataWriter(std::move(*file), std::move(fields), 2 * header.RecordSize());
}

bool ReceivedDataWriter::Write(std::string_view hex, std::int32_t& byteTotal) {
  // A record size of zero also falls back to plain hex, since the record loop would never advance.
  if (fields_.empty() || recordChars_ == 0) {
    byteTotal += static_cast<std::int32_t>(hex.size());
    return file_.Write(hex);
  }
  bool written = true;
  // Only whole records are written: with recordChars_ 48, a block of 100 characters gives two
  // lines and its last 4 characters are not written.
  for (std::size_t at = 0; at + recordChars_ <= hex.size(); at += recordChars_) {
    line_.clear();
    std::size_t field = at;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (i > 0)
        line_ += ',';
      line_.append(hex.substr(field, 2 * fields_[i]));
      field += 2 * fields_[i];
    }
    byteTotal += static_cast<std::int32_t>(line_.size());
    line_ += "\r\n";
    // A failed write does not stop the loop; the remaining records are still handed to the file
    // and the result keeps the failure.
    written = file_.Write(line_) && written;
  }
  return written;
}

std::optional<TextFileWriter> TextFileWriter::Create(const std::filesystem::path& path) {
  auto file = OutputFile::Create(path);
  if (!file)
    return std::nullopt;
  return TextFileWriter(std::move(*file));
}

std::optional<TextFileWriter> CreateReadFile(PwDataFileParams& file) {
  file.byteTotal = 0;
  const auto path = CallerPath(file.path);
  // The total is zeroed even when the path is unusable or the file cannot be created.
  return path ? TextFileWriter::Create(*path) : std::nullopt;
}

bool TextFileWriter::WriteLine(std::string_view text, std::int32_t& byteTotal) {
  return Write(text, byteTotal) && file_.Write("\r\n");
}

bool TextFileWriter::Write(std::string_view text, std::int32_t& byteTotal) {
  byteTotal += static_cast<std::int32_t>(text.size());
  return file_.Write(text);
}

}  // namespace portwire
