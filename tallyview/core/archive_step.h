#pragma once
// The archive step: a reading fetched into TEMP/ stored as a reading folder
// DATA/Sales-Report/20YY/MM/DD/hh_mm/ named from the register's clock, with
// its report files and copies of four register files.

#include <filesystem>

#include "tallyview/core/tallyview_session.h"

namespace tallyview {

// ArchiveReading: true when the reading was stored and converted; then it is
// the current reading (ReadingPath, its date and time texts, its number
// formats and department names). False, after no message of its own, when the
// clock or the machine options cannot be read (nothing is made), a folder
// cannot be made, the user declines to overwrite the stored reading of that
// minute (it stays as it was), or a register file cannot be copied.
bool ArchiveReading(TallyviewSession& session);

// ConvertAllReports: the five converters from the fetched data sets in
// sources into the reading folder, with the reading's number formats, then
// the copies of mtimtbl.dat, mopttbl.dat, Dept.dat and Dept.fds. False when a
// copy failed; a converter that fails only leaves its own files out.
bool ConvertAllReports(TallyviewSession& session, const std::filesystem::path& sources,
                       const std::filesystem::path& reading, const SalesNumbers& numbers);

}  // namespace tallyview
