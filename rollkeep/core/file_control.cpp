#include "rollkeep/core/file_control.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>

#include "fieldkit/fieldkit.h"
#include "platform/files.h"
#include "rollkeep/core/journal_io.h"

namespace rollkeep {
namespace fs = std::filesystem;

namespace {

constexpr int kLastYear = 2099;

struct YearMonth {
  int year = 0;
  unsigned month = 0;
  friend bool operator==(const YearMonth&, const YearMonth&) = default;
};

YearMonth MonthOf(JournalDate date) {
  const std::chrono::year_month_day day{date};
  return {static_cast<int>(day.year()), static_cast<unsigned>(day.month())};
}

// One month's archive merged with the import records of that month, written
// beside the archive and put in its place only when all of it was written.
// Archive records flow through whole and in their order, so that the archive
// only ever grows; each import record joins them after the archive's records
// of its date and time, unless one of those is the same record. An archived
// record whose text lines are damaged (as earlier versions archived a journal
// copied in text mode) stays until an import brings the same record whole,
// which then takes its place. An archive with a record that cannot be read
// whole is left as it is.
class MonthMerge {
 public:
  explicit MonthMerge(const fs::path& archive) : archive_(archive), writer_(archive) {
    if (platform::IsFile(archive))
      reader_.emplace(archive);
  }

  bool Begin() {
    if (reader_ && !reader_->IsOpen())
      readFailure_ = platform::FailureAt(archive_);
    return writer_.IsOpen() && (!reader_ || (reader_->IsOpen() && Advance()));
  }

  // Why the merge failed: the archive that could not be read, or written and
  // put in place.
  platform::FileFailure failure() const {
    return writer_.failure() ? writer_.failure() : readFailure_;
  }

  bool Add(const JournalRecord& record) {
    const Moment moment{record.date, record.minutes};
    if (moment != moment_) {
      WriteMoment();
      moment_ = moment;
    }
    // The archive's records up to this moment, in their order. Those of the
    // moment are held, and with them all that follow once one of them is
    // damaged: the moment's records then wait until it is done, so that a
    // whole copy can still take the damaged one's place.
    while (pending_ && !EarlierThan(record, *pending_)) {
      if (held_.empty() && !SameMoment(*pending_, record))
        writer_.Copy(*pending_);
      else
        Hold(std::move(*pending_), pendingWhole_, true);
      if (!Advance())
        return false;
    }
    if (!heldDamaged_)
      WriteMoment(false);
    const auto [held, added] =
        heldAt_.try_emplace(std::string(record.header()), held_.empty() ? kWritten : held_.size());
    if (added && held->second == kWritten)
      writer_.Write(record);
    else if (added)
      held_.push_back({record, true, false});
    else if (held->second != kWritten && !held_[held->second].whole)
      held_[held->second] = {record, true, false};
    return true;
  }

  // The rest of the archive, then the merged month in its place.
  bool Finish() {
    WriteMoment();
    while (pending_) {
      writer_.Copy(*pending_);
      if (!Advance())
        return false;
    }
    reader_.reset();
    return writer_.Finish();
  }

 private:
  struct Held {
    JournalRecord record;
    bool whole = true;     // its text lines are all journal text
    bool archived = true;  // from the archive: passed on as it is
  };
  // In heldAt_: a header already written.
  static constexpr std::size_t kWritten = static_cast<std::size_t>(-1);

  // The next archive record becomes pending; none at the end. False when
  // the archive holds a record that cannot be read whole.
  bool Advance() {
    pending_.reset();
    JournalRecord record;
    errno = 0;
    const ReadOutcome outcome = reader_->Read(record);
    if (outcome == ReadOutcome::kRecord || outcome == ReadOutcome::kNoText ||
        outcome == ReadOutcome::kDamagedLines) {
      pending_ = std::move(record);
      pendingWhole_ = outcome != ReadOutcome::kDamagedLines;
    }
    if (outcome == ReadOutcome::kFailed)
      readFailure_ = platform::FailureAt(archive_);
    else if (outcome == ReadOutcome::kCutShort || outcome == ReadOutcome::kMalformed)
      readFailure_ = {archive_, platform::EntryError::kBadContent};
    else
      return true;
    return false;
  }

  // Only the first of equal headers is met by the import; an archive holding
  // a record twice keeps both.
  void Hold(JournalRecord record, bool whole, bool archived) {
    heldAt_.try_emplace(std::string(record.header()), held_.size());
    heldDamaged_ = heldDamaged_ || !whole;
    held_.push_back({std::move(record), whole, archived});
  }

  // Writes the records held. Their headers stay known until the moment is
  // done (endOfMoment), so that the import does not write them again.
  void WriteMoment(bool endOfMoment = true) {
    for (const Held& held : held_) {
      if (held.archived)
        writer_.Copy(held.record);
      else
        writer_.Write(held.record);
      if (!endOfMoment)
        heldAt_.find(std::string(held.record.header()))->second = kWritten;
    }
    held_.clear();
    heldDamaged_ = false;
    if (endOfMoment)
      heldAt_.clear();
  }

  fs::path archive_;
  std::optional<JournalReader> reader_;
  JournalWriter writer_;
  platform::FileFailure readFailure_;
  std::optional<JournalRecord> pending_;
  bool pendingWhole_ = true;
  // The date and time of the last import record, and the records held at it
  // with the places of their headers.
  using Moment = std::pair<JournalDate, int32_t>;
  std::optional<Moment> moment_;
  std::vector<Held> held_;
  bool heldDamaged_ = false;
  std::unordered_map<std::string, std::size_t> heldAt_;
};

}  // namespace

std::string ArchiveName(int year, unsigned month) {
  const int yy = year - 2000;
  std::string name = yy < 10 ? "0" + std::to_string(yy) : std::to_string(yy);
  name += month < 10 ? "0" + std::to_string(month) : std::to_string(month);
  return name;
}

bool WriteDescriptor(const fs::path& path, platform::FileFailure& failure) {
  platform::DeleteFileQuietly(path);
  return platform::WriteWholeFile(path, kDescriptorText, failure);
}

FileControl::FileControl(fs::path tempDir, fs::path dataDir)
    : tempDir_(std::move(tempDir)), dataDir_(std::move(dataDir)) {}

fs::path FileControl::ArchivePath(int year, unsigned month) const {
  return dataDir_ / "Rollkeep" / (ArchiveName(year, month) + ".LNK");
}

bool FileControl::Fail(const fs::path& file) {
  failure_ = {file, {}};
  return false;
}

bool FileControl::Fail(const platform::FileFailure& failure) {
  failure_ = failure;
  return false;
}

bool FileControl::ImportJournal() {
  failure_ = {};
  if (!LoadRecords())
    return false;
  const bool merged = SortRecords() && MergeIntoArchive();
  importRecords_.clear();
  importRecords_.shrink_to_fit();
  sortedOrder_.clear();
  sortedOrder_.shrink_to_fit();
  return merged;
}

bool FileControl::LoadRecords() {
  importRecords_.clear();
  damage_.reset();
  const fs::path file = JournalPath();
  if (!platform::IsFile(file))
    return Fail({file, std::make_error_code(std::errc::no_such_file_or_directory)});
  JournalReader reader(file);
  JournalRecord record;
  JournalDamage lastGood;
  // Only the first damage is told: where the journal stopped being whole.
  const auto damaged = [&] {
    if (!damage_)
      damage_ = lastGood;
  };
  for (;;) {
    errno = 0;
    switch (reader.Read(record)) {
      case ReadOutcome::kRecord:
        if (!record.validDate) {
          damaged();
          break;
        }
        lastGood = {record.date, record.minutes};
        importRecords_.push_back(std::move(record));
        break;
      case ReadOutcome::kNoText:
        if (record.IsEnd())
          return true;
        // Kept here; no write takes a record without text.
        importRecords_.push_back(std::move(record));
        break;
      case ReadOutcome::kEnd:
        return true;
      // The register sends whole records of journal text: one cut short,
      // or with a line that is no journal text, is damage too.
      case ReadOutcome::kCutShort:
      case ReadOutcome::kMalformed:
      case ReadOutcome::kDamagedLines:
        damaged();
        return true;
      case ReadOutcome::kFailed:
        return Fail(platform::FailureAt(file));
    }
  }
}

bool FileControl::SortRecords() {
  const fs::path file = SortedPath();
  platform::DeleteFileQuietly(file);
  // The records with text ordered by their places, not moved: by date and
  // time, and in their received order within one moment.
  sortedOrder_.clear();
  for (std::size_t i = 0; i < importRecords_.size(); ++i) {
    if (importRecords_[i].HasText())
      sortedOrder_.push_back(i);
  }
  std::sort(sortedOrder_.begin(), sortedOrder_.end(), [&](std::size_t a, std::size_t b) {
    const JournalRecord& first = importRecords_[a];
    const JournalRecord& second = importRecords_[b];
    return EarlierThan(first, second) || (SameMoment(first, second) && a < b);
  });
  JournalWriter writer(file, platform::ReplaceFlush::kNever);
  for (const std::size_t i : sortedOrder_)
    writer.Write(importRecords_[i]);
  return writer.Finish() || Fail(writer.failure());
}

bool FileControl::MergeIntoArchive() {
  std::optional<YearMonth> openMonth;
  std::optional<MonthMerge> merge;
  for (const std::size_t i : sortedOrder_) {
    const JournalRecord& record = importRecords_[i];
    const YearMonth month = MonthOf(record.date);
    if (month != openMonth) {
      if (merge && !merge->Finish())
        return Fail(merge->failure());
      openMonth = month;
      merge.emplace(ArchivePath(month.year, month.month));
      if (!merge->Begin())
        return Fail(merge->failure());
    }
    if (!merge->Add(record))
      return Fail(merge->failure());
  }
  if (merge && !merge->Finish())
    return Fail(merge->failure());
  return true;
}

bool FileControl::ExtractRange(JournalDate start, JournalDate end) {
  failure_ = {};
  totalLines_ = 0;
  const fs::path file = JournalPath();
  platform::DeleteFileQuietly(file);
  if (end < start)
    std::swap(start, end);
  JournalWriter writer(file, platform::ReplaceFlush::kNever);
  if (!writer.IsOpen())
    return Fail(file);
  const YearMonth last = MonthOf(end);
  for (YearMonth month = MonthOf(start); month.year <= kLastYear;) {
    const fs::path archive = ArchivePath(month.year, month.month);
    if (platform::IsFile(archive)) {
      JournalReader reader(archive);
      JournalRecord record;
      for (ReadOutcome outcome = reader.ReadWithText(record); !EndsTheRecords(outcome);
           outcome = reader.ReadWithText(record)) {
        if (outcome != ReadOutcome::kRecord && outcome != ReadOutcome::kDamagedLines)
          return Fail(archive);
        if (end < record.date)
          break;
        // A record with lines that are no journal text stays in the archive
        // (a whole copy of it may still come) but is shown, printed and
        // written to the card nowhere.
        if (outcome == ReadOutcome::kRecord && !(record.date < start)) {
          writer.Write(record);
          totalLines_ += record.lineCount;
        }
      }
    }
    if (month == last)
      break;
    month =
        month.month == 12 ? YearMonth{month.year + 1, 1} : YearMonth{month.year, month.month + 1};
  }
  return writer.Finish() || Fail(file);
}

bool FileControl::BuildPages() {
  pages_.assign(1, std::string());
  const fs::path file = JournalPath();
  JournalReader reader(file);
  if (!reader.IsOpen())
    return Fail(file);
  int counter = 0;
  std::array<char, kLineChars + 1> line{};
  std::array<char, 1000> text{};
  JournalRecord record;
  for (ReadOutcome outcome = reader.ReadWithText(record); !EndsTheRecords(outcome);
       outcome = reader.ReadWithText(record)) {
    if (outcome == ReadOutcome::kDamagedLines)
      continue;
    if (outcome != ReadOutcome::kRecord)
      return Fail(file);
    for (std::size_t i = 0; i < record.TextLines(); ++i) {
      if (counter == kPageLines) {
        pages_.emplace_back();
        counter = 0;
      }
      record.Line(i).copy(line.data(), kLineChars);
      XchgStrECRtoPC(line.data(), text.data(), 1);
      pages_.back().append(text.data(), strnlen(text.data(), text.size()));
      pages_.back() += "\r\n";
      ++counter;
    }
  }
  return true;
}

}  // namespace rollkeep
