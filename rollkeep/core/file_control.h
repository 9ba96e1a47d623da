#pragma once
// FileControl: the journal tool's records on the PC. A received journal
// (TEMP/EJFILE.DAT) is loaded, sorted by date and time into TEMP/$EJFILE.DAT
// and merged into the monthly archive DATA/Rollkeep/YYMM.LNK, which only ever
// grows, holds each record once and stays ordered by date and time. Ranges of
// whole days are cut out of the archive into TEMP/EJFILE.DAT and turned into
// pages of 1000 display lines. No folder is created here.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_failure.h"
#include "rollkeep/core/journal_io.h"
#include "rollkeep/core/journal_record.h"

namespace rollkeep {

// The journal data set's layout header, written afresh before a print or a
// card write: register file A0, one 24-byte record per journal line.
inline constexpr std::string_view kDescriptorText =
    "A000FFFF000000010100180000000000000000000000000000";
inline constexpr int kPageLines = 1000;
// Print and card write refuse ranges of more lines than this.
inline constexpr int32_t kLineLimit = 35000;

// ArchiveName: "YYMM" of the archive file of a month ("0703" for March 2007).
std::string ArchiveName(int year, unsigned month);

// WriteDescriptor: the layout header text written to path; false on a file
// error, failure then naming the file and why (what stands at its name and
// is no file, a named pipe among them, is refused at once).
bool WriteDescriptor(const std::filesystem::path& path, platform::FileFailure& failure);

// Where a received journal turned out damaged: a record whose length cannot
// be read or whose text lines are not 48 upper-case hexadecimal characters
// each (nothing after it can be trusted), or one whose date is no day of
// 2000-2099 (skipped). The records before it were taken.
struct JournalDamage {
  // The last record read whole before the damage; none when the first
  // record was damaged.
  std::optional<JournalDate> lastGoodDate;
  int32_t lastGoodMinutes = 0;  // hour * 60 + minute
};

class FileControl {
 public:
  // tempDir and dataDir: the tool's TEMP/ and DATA/ folders.
  FileControl(std::filesystem::path tempDir, std::filesystem::path dataDir);

  // ImportJournal: LoadRecords, SortRecords, then the sorted records merged
  // into the archive files of their months; the loaded records are let go.
  // True when all three succeeded. A journal without records changes no
  // archive and succeeds. An import record that the month's archive already
  // holds (the same header at the same date and time) is not written again,
  // unless the archived one holds lines of no journal text: the import's
  // whole record takes its place. Each month's archive is replaced whole or
  // not at all; months finished before a failure keep their new archive.
  bool ImportJournal();

  // ExtractRange: the archived records from start to end (whole days) to
  // TEMP/EJFILE.DAT; totalLines() counts their lines, header lines included.
  // Archived records with lines of no journal text are left out. A range
  // without an archive file gives an empty file.
  bool ExtractRange(JournalDate start, JournalDate end);
  // BuildPages: TEMP/EJFILE.DAT as display text (code page 932), pages of at
  // most 1000 lines each ended by CR LF; header lines are not shown.
  bool BuildPages();
  // WithinLineLimit: the last extracted range has at most 35000 lines.
  bool WithinLineLimit() const { return totalLines_ <= kLineLimit; }

  // The damage of the last loaded journal; nullopt when it was whole.
  const std::optional<JournalDamage>& damage() const { return damage_; }
  const std::vector<std::string>& pages() const { return pages_; }
  int32_t totalLines() const { return totalLines_; }
  // The file of the last failure (for the user's message); empty when none is known.
  const std::filesystem::path& failedFile() const { return failure_.path; }
  // That file with why it failed, where that is known (an import's).
  const platform::FileFailure& failure() const { return failure_; }

  // The work files and the archive folder.
  std::filesystem::path JournalPath() const { return tempDir_ / "EJFILE.DAT"; }
  std::filesystem::path DescriptorPath() const { return tempDir_ / "EJFILE.FDS"; }
  std::filesystem::path SortedPath() const { return tempDir_ / "$EJFILE.DAT"; }
  std::filesystem::path ArchivePath(int year, unsigned month) const;

 private:
  // LoadRecords: TEMP/EJFILE.DAT into importRecords_, up to the end record.
  // False when the file is missing or cannot be read. A record whose length
  // cannot be read or that holds a line of no journal text ends the loading
  // there (nothing of it is kept), and a record whose date is no day of
  // 2000-2099 is passed over; damage() tells where.
  bool LoadRecords();
  // SortRecords: the loaded records with text ordered by date and time,
  // records of the same moment in their received order (importRecords_
  // keeps the received order), and written so to TEMP/$EJFILE.DAT. The merge
  // takes them from memory and nothing reads the file back: it stays one of
  // the tool's work files in TEMP, beside EJFILE.DAT and EJFILE.FDS, written
  // and deleted at fixed steps (the start window deletes it after an import,
  // the viewer when it closes), so that after a failed import TEMP still
  // shows, beside the received journal, what was being merged.
  bool SortRecords();
  // The sorted records into the archive files of their months.
  bool MergeIntoArchive();
  bool Fail(const std::filesystem::path& file);
  bool Fail(const platform::FileFailure& failure);

  std::filesystem::path tempDir_;
  std::filesystem::path dataDir_;
  std::vector<JournalRecord> importRecords_;
  // SortRecords' order: the places in importRecords_ of the records with text.
  std::vector<std::size_t> sortedOrder_;
  std::optional<JournalDamage> damage_;
  std::vector<std::string> pages_;
  int32_t totalLines_ = 0;
  platform::FileFailure failure_;
};

}  // namespace rollkeep
