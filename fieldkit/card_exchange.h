#pragma once
// Copying data sets between the PC and the register's SD card. A data set is
// the files of one base path: "<base>.FDS" (its layout header, the same text
// on both sides), "<base>.DAT" and the parts "<base>.002", "<base>.003" and
// on. On the PC the data files are hex text, on the card binary. Names are
// found without regard to case.

#include <filesystem>
#include <optional>
#include <vector>

#include "fieldkit/fieldkit.h"
#include "platform/drives.h"

namespace fieldkit {

// The card's folder tree below the root of its drive.
inline constexpr char kCardFolderName[] = "TALVO/QRM910";

// The card folder on the first removable drive that holds it, in list order.
std::optional<std::filesystem::path> FindCardFolder(const std::vector<platform::Drive>& drives);

// The card folder on a drive the user picked: the drive with "/TALVO/QRM910"
// behind it, unchecked.
std::filesystem::path CardFolderOnDrive(const std::filesystem::path& drive);

// The base path to copy to: destination itself, or, when it is an existing
// folder, the last name of sourceName inside it. Nullopt when destination is
// a folder and sourceName has no folder part to take a name from.
std::optional<std::filesystem::path> ResolveDestination(const std::filesystem::path& sourceName,
                                                        const std::filesystem::path& destination);

// Copy a data set from the card to the PC (binary to hex text) and from the
// PC to the card (hex text to binary). The header and every consecutive part
// that the source holds are copied; parts of an older, longer set numbered
// beyond the last one copied are deleted at the destination. False on failure
// (see the .cpp for what each failure leaves).
bool CopyDataSetToPc(const std::filesystem::path& cardBase, const std::filesystem::path& pcBase);
bool CopyDataSetToCard(const std::filesystem::path& pcBase, const std::filesystem::path& cardBase);

// Deletes "<base>.FDS" and "<base>.DAT" where they exist; errors are ignored.
void DeleteSetFiles(const std::filesystem::path& base);

// The whole exchange once the card folder is known (the exports' steps after
// the argument check and the card search).
SdCardResult CopyFromCard(const std::filesystem::path& cardFolder,
                          const std::filesystem::path& cardName,
                          const std::filesystem::path& pcDestination);
SdCardResult CopyToCard(const std::filesystem::path& cardFolder,
                        const std::filesystem::path& pcSource,
                        const std::filesystem::path& cardName);

}  // namespace fieldkit
