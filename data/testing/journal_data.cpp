/*
 * Wraps journal entries as a data set with no model layout: the journal header text and one data
 * file of the entries in hexadecimal.
 */
#include "data/testing/journal_data.h"

#include <string>

namespace register_data {

DataSet JournalSet(std::span<const register_model::JournalEntry> entries) {
  return DataSet{nullptr,
                 std::string(register_model::kJournalHeader),
                 {register_model::JournalFileHex(entries)}};
}

DataSet ModelJournalSet() {
  return JournalSet(register_model::JournalDays());
}

}  // namespace register_data
