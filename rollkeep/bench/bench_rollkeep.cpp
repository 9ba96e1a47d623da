// The import of a received journal into the archive at three sizes: 10,000,
// 100,000 and 1,000,000 journal lines received, loaded, sorted and merged
// into an archive of as many lines. Records of ten lines fall on every other
// minute from 2024-01-01 on, the archive's on the even minutes and the
// received ones on the odd, so that every archive record meets an import
// record and the larger sizes span several months. Goals: the time per line
// grows at most 1.3x per tenfold size, and 1M + 1M lines take under 0.5 s.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/testing/temp_dir.h"
#include "rollkeep/core/file_control.h"
#include "rollkeep/core/testing/journal_files.h"

namespace {

using rollkeep::testing::JournalEntry;

constexpr int kLinesPerRecord = 10;  // the header and nine text lines

// The records of one side, grouped by the archive file of their month.
std::map<std::string, std::string> RecordsByMonth(int records, int firstMinute, int firstNumber) {
  using namespace std::chrono;
  const sys_days first = 2024y / January / 1;
  std::map<std::string, std::vector<JournalEntry>> months;
  for (int i = 0; i < records; ++i) {
    const int minute = firstMinute + 2 * i;
    const year_month_day day{first + days(minute / 1440)};
    const int year = static_cast<int>(day.year());
    const auto month = static_cast<unsigned>(day.month());
    months[rollkeep::ArchiveName(year, month)].push_back(rollkeep::testing::Entry(
        year, static_cast<int>(month), static_cast<int>(unsigned(day.day())), minute / 60 % 24,
        minute % 60, firstNumber + i, kLinesPerRecord - 1));
  }
  std::map<std::string, std::string> files;
  for (const auto& [name, entries] : months)
    files[name] = rollkeep::testing::Records(entries);
  return files;
}

void BM_ImportJournalIntoArchive(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const int records = lines / kLinesPerRecord;
  namespace fs = std::filesystem;
  const testing_support::TempDir folder;
  folder.MakeFolder("TEMP");
  folder.MakeFolder("DATA/Rollkeep");
  // The files as they are before each import, copied into place outside the timing.
  std::vector<std::pair<fs::path, fs::path>> fixture;
  std::size_t bytes = 0;
  std::vector<std::string> months;
  for (const auto& [name, text] : RecordsByMonth(records, 0, 1)) {
    fixture.emplace_back(folder.Write("fixture/" + name + ".LNK", text),
                         folder / "DATA/Rollkeep" / (name + ".LNK"));
    months.push_back(name);
    bytes += text.size();
  }
  std::string journal;
  for (const auto& [name, text] : RecordsByMonth(records, 1, records + 1))
    journal += text;
  fixture.emplace_back(folder.Write("fixture/EJFILE.DAT", journal), folder / "TEMP/EJFILE.DAT");
  bytes += journal.size();

  rollkeep::FileControl files(folder / "TEMP/", folder / "DATA/");
  for (auto _ : state) {
    state.PauseTiming();
    // As the tool leaves them after an import: the sorted import deleted.
    fs::remove(files.SortedPath());
    for (const auto& [from, to] : fixture)
      fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    // On the disk before the timing starts: the import's syncs would write them too.
    ::sync();
    state.ResumeTiming();
    if (!files.ImportJournal())
      state.SkipWithError("the import failed");
  }
  std::size_t merged = 0;
  for (const std::string& name : months)
    merged += fs::file_size(folder / "DATA/Rollkeep" / (name + ".LNK"));
  if (merged != bytes)
    state.SkipWithError("the merged archive is not the sum of both");
  state.counters["months"] = static_cast<double>(months.size());
  // Both sides' lines per second; equal figures at every size mean a linear import.
  state.counters["lines"] = benchmark::Counter(
      2.0 * lines * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ImportJournalIntoArchive)
    ->ArgName("lines")
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
