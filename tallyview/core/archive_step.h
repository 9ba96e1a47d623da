#pragma once
// The archive step: a reading fetched into TEMP/ stored as a reading folder
// DATA/Sales-Report/20YY/MM/DD/hh_mm/ named from the register's clock, with
// its report files and copies of four register files.

#include <filesystem>

#include "tallyview/core/tallyview_session.h"

namespace tallyview {

enum class ArchiveOutcome {
  kStored,    // stored and converted: the current reading
  kDeclined,  // the user chose not to overwrite the stored reading of that minute
  kFailed,
};

// ArchiveReading: kStored when the reading was stored and converted; then it
// is the current reading (ReadingPath, its date and time texts, its number
// formats and department names). kDeclined when the user declines to
// overwrite the stored reading of that minute (it stays as it was). kFailed,
// after no message of its own, when the clock is missing or names no real
// date and time, or the machine options cannot be read (nothing is made in
// these cases), a folder cannot be made, or a register file cannot be copied.
ArchiveOutcome ArchiveReading(TallyviewSession& session);

// ConvertAllReports: the five converters from the fetched data sets in
// sources into the reading folder, with the reading's number formats, then
// the copies of mtimtbl.dat, mopttbl.dat, Dept.dat and Dept.fds. False when a
// copy failed; a converter that fails only leaves its own files out.
bool ConvertAllReports(TallyviewSession& session, const std::filesystem::path& sources,
                       const std::filesystem::path& reading, const SalesNumbers& numbers);

}  // namespace tallyview
