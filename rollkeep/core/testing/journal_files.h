#pragma once
// Journal records for tests, written in the journal file's form: entries at
// a date and time with numbered text lines, and the archive and work files
// of a program folder.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/journal_days.h"

namespace rollkeep::testing {

using register_model::JournalEntry;

// An entry of kind "01" with textLines text lines "<number>-1", "<number>-2"...
JournalEntry Entry(int year, int month, int day, int hour, int minute, int number,
                   int textLines = 2);

// The entries as journal file text, without the end record (as the tool writes it).
std::string Records(std::span<const JournalEntry> entries);
std::string Records(std::initializer_list<JournalEntry> entries);

// A sequence of entries for the benchmark and the large cases: count
// records of linesEach text lines, a minute apart from start on.
std::vector<JournalEntry> EntriesEveryMinute(int year, int month, int day, int count, int linesEach,
                                             int firstNumber = 1);

}  // namespace rollkeep::testing
