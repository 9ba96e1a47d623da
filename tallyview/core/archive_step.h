#pragma once
// The archive step: a reading fetched into TEMP/ stored as a reading folder
// DATA/Sales-Report/20YY/MM/DD/hh_mm/ named from the register's clock, with
// its report files and copies of four register files.

#include <filesystem>

#include "platform/file_failure.h"
#include "tallyview/core/tallyview_session.h"

namespace tallyview {

enum class ArchiveOutcome {
  kStored,    // stored and converted: the current reading
  kDeclined,  // the user chose not to overwrite the stored reading of that minute
  kFailed,
};

// ArchiveReading: kStored when the reading was stored and converted; then it is
// the current reading (ReadingPath, its date and time texts, its number formats
// and department names). kDeclined when the user declines to overwrite the
// stored reading of that minute (it stays as it was). kFailed, after no message
// of its own, when the clock is missing or names no real date and time, or the
// machine options cannot be read (nothing is made in these cases), a folder
// cannot be made or flushed into its parent, a register file cannot be copied
// or a report file cannot be written. The reading folder is replaced whole: a
// failure, or the program stopped at any moment, leaves the stored reading as
// it was (none, and no folder made for it, on a first fetch), but for a
// failure after the new reading was put in place that could not take it out
// again either: the new reading whole is then kStored, and where neither is
// whole in its place (a disk pulled), the next listing or store finishes or
// undoes the replacement. An overwrite keeps the files of the stored reading
// that the step does not write.
ArchiveOutcome ArchiveReading(TallyviewSession& session);
// The same, failure then naming the file of a kFailed and saying why: the
// fetched clock or options that could not be read or hold no usable record,
// the folder that could not be made, the file of the reading that could not
// be copied, written or replaced (named as it lies in the reading folder),
// what is in the reading folder's way (a mount point, a socket).
ArchiveOutcome ArchiveReading(TallyviewSession& session, platform::FileFailure& failure);

// ConvertAllReports: the five converters from the fetched data sets in
// sources into the folder reading, with the reading's number formats, then
// the copies of mtimtbl.dat, mopttbl.dat, Dept.dat and Dept.fds. False when a
// copy failed or a report file could not be written or removed (failure then
// naming the first such file and saying why); a converter
// whose data sets are missing or cannot be read only leaves its own files
// out. The folder is one that no reader sees before it is complete (the work
// folder of the reading's replacement).
bool ConvertAllReports(TallyviewSession& session, const std::filesystem::path& sources,
                       const std::filesystem::path& reading, const SalesNumbers& numbers,
                       platform::FileFailure& failure);

}  // namespace tallyview
