#include "rollkeep/core/journal_io.h"

#include "platform/paths.h"

namespace rollkeep {
namespace {

constexpr std::size_t kFlushBytes = 1 << 18;

}  // namespace

JournalReader::JournalReader(const std::filesystem::path& file)
    : file_(std::fopen(platform::ResolveCase(file).c_str(), "rbe")) {}

bool JournalReader::ReadLine(std::string& line) {
  line.resize(kLineChars);
  return std::fread(line.data(), 1, kLineChars, file_.get()) == kLineChars;
}

ReadOutcome JournalReader::Read(JournalRecord& record) {
  if (!file_)
    return ReadOutcome::kFailed;
  std::string header;
  if (!ReadLine(header))
    return std::ferror(file_.get()) ? ReadOutcome::kFailed : ReadOutcome::kEnd;
  JournalRecord read;
  if (!ParseHeader(header, read))
    return ReadOutcome::kMalformed;
  if (read.IsEnd() || !read.HasText()) {
    record = std::move(read);
    return ReadOutcome::kNoText;
  }
  read.lines.resize(static_cast<std::size_t>(read.lineCount - 1));
  for (std::string& line : read.lines) {
    if (!ReadLine(line))
      return std::ferror(file_.get()) ? ReadOutcome::kFailed : ReadOutcome::kEnd;
  }
  record = std::move(read);
  return ReadOutcome::kRecord;
}

ReadOutcome JournalReader::ReadWithText(JournalRecord& record) {
  for (;;) {
    const ReadOutcome outcome = Read(record);
    if (outcome != ReadOutcome::kNoText)
      return outcome;
  }
}

JournalWriter::JournalWriter(const std::filesystem::path& file) : file_(file) {
  failed_ = !file_.IsOpen();
}

bool JournalWriter::Write(const JournalRecord& record) {
  if (!record.HasText() || record.lines.size() != static_cast<std::size_t>(record.lineCount - 1))
    return false;
  buffer_ += record.header;
  for (const std::string& line : record.lines)
    buffer_ += line;
  if (buffer_.size() >= kFlushBytes)
    return Flush();
  return !failed_;
}

bool JournalWriter::Flush() {
  if (!failed_ && !buffer_.empty() && !file_.Write(buffer_))
    failed_ = true;
  buffer_.clear();
  return !failed_;
}

bool JournalWriter::Finish() {
  return Flush() && file_.Commit();
}

}  // namespace rollkeep
