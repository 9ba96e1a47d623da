/*
 * Builds journal entries for tests and turns them into journal file text, from single entries with
 * numbered lines up to long runs of entries one minute apart.
 */
#include "rollkeep/core/testing/journal_files.h"

namespace rollkeep::testing {

JournalEntry Entry(int year, int month, int day, int hour, int minute, int number, int textLines) {
  JournalEntry entry{"01", year, month, day, hour, minute, number, {}};
  // With number 7 and textLines 2 the lines are "7-1" and "7-2"; textLines 0 gives a record with a
  // header only.
  for (int line = 1; line <= textLines; ++line)
    entry.lines.push_back(std::to_string(number) + "-" + std::to_string(line));
  return entry;
}

std::string Records(std::span<const JournalEntry> entries) {
  return register_model::JournalFileHex(entries, false);
}

std::string Records(std::initializer_list<JournalEntry> entries) {
  return Records(std::span<const JournalEntry>(entries.begin(), entries.size()));
}

std::vector<JournalEntry> EntriesEveryMinute(int year, int month, int day, int count, int linesEach,
                                             int firstNumber) {
  std::vector<JournalEntry> entries;
  entries.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // The minute of the day wraps every 1440 entries and the day moves on by one: i = 1500 gives
    // day + 1 at 01:00, with number firstNumber + 1500.
    const int minutes = i % (24 * 60);
    entries.push_back(Entry(year, month, day + i / (24 * 60), minutes / 60, minutes % 60,
                            firstNumber + i, linesEach));
  }
  return entries;
}

}  // namespace rollkeep::testing
