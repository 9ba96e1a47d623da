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
#include "platform/replacing_folder.h"

namespace fieldkit {

// The card's folder tree below the root of its drive.
inline constexpr char kCardFolderName[] = "TALVO/QRM910";

// The card folder on the first removable drive that holds it, in list order.
// A replacement of the card folder that a stopped program left on a drive is
// first finished or undone, so that such a card is found.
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
// (see the .cpp for what each failure leaves). On the card, sets are written
// through a CardFolderBatch, which CopyDataSetToCard writes into.
bool CopyDataSetToPc(const std::filesystem::path& cardBase, const std::filesystem::path& pcBase);
// The same, failure then naming the file it failed on and saying why.
bool CopyDataSetToPc(const std::filesystem::path& cardBase, const std::filesystem::path& pcBase,
                     platform::FileFailure& failure);
bool CopyDataSetToCard(const std::filesystem::path& pcBase, const std::filesystem::path& cardBase);
// The same, failure then naming the file it failed on and saying why.
bool CopyDataSetToCard(const std::filesystem::path& pcBase, const std::filesystem::path& cardBase,
                       platform::FileFailure& failure);

// Data sets written into one folder of the card together (such as the card
// folder's "SETTEI"), so that the register finds the folder's earlier sets
// whole or the new ones whole, never a mix: they are written into a work
// folder beside it that starts from a copy of its files (those that no set
// of the batch writes stay as they were), which Commit puts in its place
// (platform::ReplacingFolder). A batch that fails or is dropped leaves the
// folder as it was, but for a card pulled while the folder is swapped. A
// replacement of the folder that a stopped program left (on a FAT card,
// only ".~<name>.qrm910-new" and ".~<name>.qrm910-old" with no folder) is
// first finished or undone, before the folder is looked for.
class CardFolderBatch {
 public:
  // folder: an existing folder; none is made.
  explicit CardFolderBatch(const std::filesystem::path& folder);
  CardFolderBatch(const CardFolderBatch&) = delete;
  CardFolderBatch& operator=(const CardFolderBatch&) = delete;

  // False when the folder is missing or its copy could not be made (a full
  // card); nothing was changed.
  bool IsOpen() const { return folder_ && folder_->IsOpen(); }
  // Copies the PC's data set pcBase into the batch as the set name; false
  // when it could not be.
  bool Put(const std::filesystem::path& pcBase, const std::filesystem::path& name);
  // True when every set put is in the folder's place (also where the
  // commit failed after that and could not take them out again); false
  // after a failed Put or commit, the folder then as it was unless left()
  // says otherwise.
  bool Commit();
  // What a batch that did not open, or failed, left in the folder's place:
  // the folder as it was, or, where putting it back failed too (a card
  // pulled between the renames), what the next card write or read finishes
  // or undoes (platform::ReplacingFolder::left; never kNewInPlace, which
  // Commit tells as written).
  platform::ReplacingFolder::Left left() const;
  // Why the batch did not open, or why the Put or the commit that failed
  // did: the file (named as it lies in the card's folder, or on the PC) and
  // the reason (a full card as no_space_on_device).
  platform::FileFailure failure() const;

 private:
  std::filesystem::path path_;
  std::optional<platform::ReplacingFolder> folder_;
  bool failed_ = false;
  platform::FileFailure putFailure_;
};

// Deletes "<base>.FDS" and "<base>.DAT" where they exist; errors are ignored.
void DeleteSetFiles(const std::filesystem::path& base);

// The whole exchange once the card folder is known (the exports' steps after
// the argument check and the card search). Each first finishes or undoes a
// replacement of the set's folder that a stopped program left; a set copied
// to the card is a batch of its own, which leaves the card as it was when it
// fails.
SdCardResult CopyFromCard(const std::filesystem::path& cardFolder,
                          const std::filesystem::path& cardName,
                          const std::filesystem::path& pcDestination);
// The same, failure then naming the file a failed copy failed on (on the
// card where it could not be read, on the PC where it could not be
// written) and saying why.
SdCardResult CopyFromCard(const std::filesystem::path& cardFolder,
                          const std::filesystem::path& cardName,
                          const std::filesystem::path& pcDestination,
                          platform::FileFailure& failure);
SdCardResult CopyToCard(const std::filesystem::path& cardFolder,
                        const std::filesystem::path& pcSource,
                        const std::filesystem::path& cardName);

}  // namespace fieldkit
