// The journal tool's readers of outside files: a received journal
// (TEMP/EJFILE.DAT) imported into the monthly archives, and an archive
// (DATA/Rollkeep/2403.LNK) read back in a range of days and paged. The input is
// the received journal, then a NUL byte and the archive's content (none: no
// archive). An archive only ever grows: an import keeps every line it held,
// in its order (a record's lines that are no journal text may give way to a
// whole copy of the record), or leaves it as it was.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/testing/fuzz_check.h"
#include "platform/testing/temp_dir.h"
#include "rollkeep/core/file_control.h"

namespace {

namespace fs = std::filesystem;

using testing_support::FuzzCheck;

std::size_t LineCount(std::string_view page) {
  std::size_t lines = 0;
  for (std::size_t at = page.find("\r\n"); at != std::string_view::npos;
       at = page.find("\r\n", at + 2))
    ++lines;
  return lines;
}

// The lines of an archive that an import keeps: all of them, but for the text
// lines of a record that are no journal text, which a whole copy of the
// record may take the place of. Read up to the first record that cannot be
// read whole (an import then leaves the archive as it was).
std::string KeptLines(const fs::path& archive) {
  rollkeep::JournalReader reader(archive);
  std::string kept;
  rollkeep::JournalRecord record;
  for (;;) {
    const rollkeep::ReadOutcome outcome = reader.Read(record);
    if (outcome == rollkeep::ReadOutcome::kRecord || outcome == rollkeep::ReadOutcome::kNoText)
      kept += record.text;
    else if (outcome == rollkeep::ReadOutcome::kDamagedLines)
      kept += record.header();
    else
      return kept;
  }
}

// Whether every 48-character line of before is a line of after, in the same
// order (after may hold more lines between them).
bool KeepsEveryLine(std::string_view before, std::string_view after) {
  constexpr std::size_t kLine = rollkeep::kLineChars;
  if (before.size() % kLine != 0 || after.size() % kLine != 0)
    return false;
  std::size_t at = 0;
  for (std::size_t line = 0; line < before.size(); line += kLine) {
    while (at < after.size() && after.substr(at, kLine) != before.substr(line, kLine))
      at += kLine;
    if (at == after.size())
      return false;
    at += kLine;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const testing_support::TempDir folder;
  const fs::path temp = folder.MakeFolder("TEMP");
  const fs::path archives = folder.MakeFolder("DATA/Rollkeep");
  fs::remove_all(archives);
  fs::create_directories(archives);

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  platform::WriteWholeFile(temp / "EJFILE.DAT", input.substr(0, split));
  if (split != std::string_view::npos)
    platform::WriteWholeFile(archives / "2403.LNK", input.substr(split + 1));

  rollkeep::FileControl files(temp, folder / "DATA");
  const auto before = platform::ReadWholeFile(archives / "2403.LNK");
  const std::string kept = before ? KeptLines(archives / "2403.LNK") : std::string();
  files.ImportJournal();
  if (before) {
    const auto after = platform::ReadWholeFile(archives / "2403.LNK");
    FuzzCheck(after.has_value());
    FuzzCheck(after->size() >= before->size());
    FuzzCheck(*after == *before || KeepsEveryLine(kept, *after));
  }

  using namespace std::chrono;
  if (files.ExtractRange(sys_days(2024y / March / 1), sys_days(2024y / March / 31)) &&
      files.BuildPages()) {
    FuzzCheck(files.totalLines() >= 0);
    for (const std::string& page : files.pages())
      FuzzCheck(LineCount(page) <= static_cast<std::size_t>(rollkeep::kPageLines));
  }
  return 0;
}
