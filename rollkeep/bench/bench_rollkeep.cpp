// The import of a month's journal into the archive: 100,000 journal lines
// received, loaded, sorted and merged into a month's archive of 100,000
// lines; the two interleave minute by minute, so that every archive record
// meets an import record. Goal: under one second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/testing/temp_dir.h"
#include "rollkeep/core/file_control.h"
#include "rollkeep/core/testing/journal_files.h"

namespace {

using rollkeep::testing::JournalEntry;

constexpr int kLinesPerRecord = 10;  // the header and nine text lines
constexpr int kRecords = 100000 / kLinesPerRecord;

// Records on every other minute of March 2024, from the given minute on.
std::string MonthOfRecords(int firstMinute, int firstNumber) {
  std::vector<JournalEntry> entries;
  entries.reserve(kRecords);
  for (int i = 0; i < kRecords; ++i) {
    const int minute = firstMinute + 2 * i;
    entries.push_back(rollkeep::testing::Entry(2024, 3, 1 + minute / 1440, minute / 60 % 24,
                                               minute % 60, firstNumber + i, kLinesPerRecord - 1));
  }
  return rollkeep::testing::Records(entries);
}

void BM_ImportMonthIntoArchive(benchmark::State& state) {
  const testing_support::TempDir folder;
  folder.MakeFolder("TEMP");
  folder.MakeFolder("DATA/Rollkeep");
  const std::string archive = MonthOfRecords(0, 1);
  const std::string journal = MonthOfRecords(1, 5000);
  rollkeep::FileControl files(folder / "TEMP/", folder / "DATA/");
  for (auto _ : state) {
    state.PauseTiming();
    folder.Write("DATA/Rollkeep/2403.LNK", archive);
    folder.Write("TEMP/EJFILE.DAT", journal);
    state.ResumeTiming();
    if (!files.ImportJournal())
      state.SkipWithError("the import failed");
  }
  if (folder.Read("DATA/Rollkeep/2403.LNK").size() != archive.size() + journal.size())
    state.SkipWithError("the merged archive is not the sum of both");
  state.counters["lines"] =
      benchmark::Counter(2.0 * kRecords * kLinesPerRecord * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ImportMonthIntoArchive)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
