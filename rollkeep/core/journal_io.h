#pragma once
// Reading and writing journal records in the journal file's encoding: the
// lines one after another, 48 characters each, no line ends. Files are read
// and written as raw bytes.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/files.h"
#include "rollkeep/core/journal_record.h"

namespace rollkeep {

enum class ReadOutcome {
  kRecord,        // a record with text lines
  kNoText,        // the end record, or a record with a line count of 1: its header is filled
  kDamagedLines,  // read whole by its line count, but a text line is not 48 upper-case
                  // hexadecimal characters (line ends of a text-mode copy, NUL bytes)
  kEnd,           // the end of the file, after the last whole record
  kCutShort,      // a header or text line ran past the end of the file; never used
  kMalformed,     // a header whose line count cannot be read
  kFailed,        // the file could not be read
};

// The end of the records that a reader of a journal or a range takes: a
// record cut short by the end of the file is never used. (A merge refuses an
// archive that holds one instead.)
inline bool EndsTheRecords(ReadOutcome outcome) {
  return outcome == ReadOutcome::kEnd || outcome == ReadOutcome::kCutShort;
}

class JournalReader {
 public:
  // Opens the file (its name found without regard to letter case).
  explicit JournalReader(const std::filesystem::path& file);
  bool IsOpen() const { return file_ != nullptr; }

  // ReadRecord: the next record into record. On kEnd, kCutShort, kMalformed
  // and kFailed the record is not to be used; on kDamagedLines it holds the
  // record's bytes as they are, for a merge to pass on unchanged.
  ReadOutcome Read(JournalRecord& record);
  // The next record with text lines: records without text are passed over,
  // so the outcome is never kNoText.
  ReadOutcome ReadWithText(JournalRecord& record);

 private:
  // Appends the next count bytes of the file to text; false when fewer
  // remained or on an error (text then holds what there was).
  bool Append(std::size_t count, std::string& text);

  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  // The stream's buffer, declared first so that it outlives the stream.
  std::unique_ptr<char[]> buffer_;
  std::unique_ptr<std::FILE, Closer> file_;
};

// Writes a journal file that replaces the file at its path only when Finish
// succeeds: until then, and after any failure, the old file stays whole.
// Archives are flushed to the device before they replace the old file; work
// files need not be.
class JournalWriter {
 public:
  explicit JournalWriter(const std::filesystem::path& file,
                         platform::ReplaceFlush flush = platform::ReplaceFlush::kAlways);
  bool IsOpen() const { return file_.IsOpen(); }

  // WriteRecord: appends the header and the text lines of a record with text;
  // false, writing nothing, for one without. A failed write is false and
  // makes Finish fail.
  bool Write(const JournalRecord& record);
  // Appends a record as it was read, with or without text: what an archive
  // holds passes through a merge whole.
  bool Copy(const JournalRecord& record);
  // The whole file put in place; false when any write failed.
  bool Finish();
  // Why the file could not be opened, written or put in place.
  const platform::FileFailure& failure() const { return file_.failure(); }

 private:
  bool WriteBuffer();

  platform::ReplacingFileWriter file_;
  std::string buffer_;
  bool failed_ = false;
};

}  // namespace rollkeep
