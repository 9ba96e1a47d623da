/*
 * Reads and writes journal records as fixed-width lines. The reader parses each header line, pulls
 * in the rest of the record in bounded pieces and sorts the result into a ReadOutcome. The writer
 * gathers records in a buffer and passes it on to its output file in chunks; Finish writes the
 * remainder and commits the file.
 */
#include "rollkeep/core/journal_io.h"

#include <stdio.h>

#include <algorithm>

#include "platform/files.h"

namespace rollkeep {
namespace {

// Buffers of a size that the heap serves without mapping fresh pages.
constexpr std::size_t kFlushBytes = 1 << 15;
constexpr std::size_t kReadBufferBytes = 1 << 16;

// Never waits on a named pipe: what is no file is no journal to read
// (platform::OpenFile).
std::FILE* OpenForReading(const std::filesystem::path& file) {
  platform::FileFailure ignored;
  platform::UniqueFd fd = platform::OpenFile(file, platform::FileAccess::kRead, ignored);
  // The descriptor is released only once fdopen has succeeded; from then on the stream owns it.
  std::FILE* stream = fd ? ::fdopen(fd.get(), "rb") : nullptr;
  if (stream)
    fd.Release();
  return stream;
}

}  // namespace

JournalReader::JournalReader(const std::filesystem::path& file)
    : buffer_(std::make_unique_for_overwrite<char[]>(kReadBufferBytes)),
      file_(OpenForReading(file)) {
  if (file_)
    std::setvbuf(file_.get(), buffer_.get(), _IOFBF, kReadBufferBytes);
}

bool JournalReader::Append(std::size_t count, std::string& text) {
  // In pieces: a header that claims more lines than the file holds costs no
  // more memory than the file.
  while (count > 0) {
    const std::size_t piece = std::min(count, kReadBufferBytes);
    const std::size_t had = text.size();
    // The string grows by one piece and is then cut back to what fread delivered, so a short read
    // leaves only the bytes actually read.
    text.resize(had + piece);
    const std::size_t got = std::fread(text.data() + had, 1, piece, file_.get());
    text.resize(had + got);
    if (got != piece)
      return false;
    count -= piece;
  }
  return true;
}

ReadOutcome JournalReader::Read(JournalRecord& record) {
  if (!file_)
    return ReadOutcome::kFailed;
  char header[kLineChars];
  const std::size_t got = std::fread(header, 1, kLineChars, file_.get());
  if (got != kLineChars) {
    if (std::ferror(file_.get()))
      return ReadOutcome::kFailed;
    // Zero bytes is a clean end; part of a header is a record cut short.
    return got == 0 ? ReadOutcome::kEnd : ReadOutcome::kCutShort;
  }
  JournalRecord read;
  if (!ParseHeader(std::string_view(header, kLineChars), read))
    return ReadOutcome::kMalformed;
  if (read.IsEnd() || !read.HasText()) {
    record = std::move(read);
    return ReadOutcome::kNoText;
  }
  // The text already holds the header line, which lineCount includes. A record of 10 lines reads
  // nine more lines' worth, and only those nine are checked as hexadecimal text. The reserve is
  // capped so that a false count cannot reserve more than one buffer.
  const auto length = static_cast<std::size_t>(read.lineCount) * kLineChars;
  read.text.reserve(std::min(length, kReadBufferBytes));
  if (!Append(length - kLineChars, read.text))
    return std::ferror(file_.get()) ? ReadOutcome::kFailed : ReadOutcome::kCutShort;
  const bool whole = IsUpperHexText(std::string_view(read.text).substr(kLineChars));
  record = std::move(read);
  return whole ? ReadOutcome::kRecord : ReadOutcome::kDamagedLines;
}

ReadOutcome JournalReader::ReadWithText(JournalRecord& record) {
  for (;;) {
    // Records without text, the end record among them, are read past until some other outcome
    // comes.
    const ReadOutcome outcome = Read(record);
    if (outcome != ReadOutcome::kNoText)
      return outcome;
  }
}

JournalWriter::JournalWriter(const std::filesystem::path& file, platform::ReplaceFlush flush)
    : file_(file, flush) {
  failed_ = !file_.IsOpen();
  buffer_.reserve(2 * kFlushBytes);
}

bool JournalWriter::Write(const JournalRecord& record) {
  // Only a record whose text holds exactly lineCount lines is written; Copy takes any text
  // unchecked.
  if (!record.HasText() ||
      record.text.size() != static_cast<std::size_t>(record.lineCount) * kLineChars)
    return false;
  return Copy(record);
}

bool JournalWriter::Copy(const JournalRecord& record) {
  buffer_ += record.text;
  if (buffer_.size() >= kFlushBytes)
    return WriteBuffer();
  return !failed_;
}

bool JournalWriter::WriteBuffer() {
  // After one failed write, later buffers are dropped unwritten, and failed_ stays true through
  // Finish.
  if (!failed_ && !buffer_.empty() && !file_.Write(buffer_))
    failed_ = true;
  buffer_.clear();
  return !failed_;
}

bool JournalWriter::Finish() {
  return WriteBuffer() && file_.Commit();
}

}  // namespace rollkeep
