#pragma once
// The register's electronic journal for tests: the data set EJFILE as the
// register sends it, to be written in the PC's form (WriteHex) or the SD
// card's (WriteCard) under the base name kJournalBase, or served by the fake
// register and the fake communicator.

#include <span>
#include <string_view>

#include "data/model/journal_days.h"
#include "data/testing/register_data.h"

namespace register_data {

inline constexpr std::string_view kJournalBase = "EJFILE";

// The entries as the journal data set: the layout header and one data file,
// ended by the end record.
DataSet JournalSet(std::span<const register_model::JournalEntry> entries);
// The model's journal (register_model::JournalDays()).
DataSet ModelJournalSet();

}  // namespace register_data
