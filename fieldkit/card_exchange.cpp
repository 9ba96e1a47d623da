#include "fieldkit/card_exchange.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

#include "fieldkit/converted_copy.h"
#include "fieldkit/probes.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace fieldkit {
namespace fs = std::filesystem;

namespace {

// Joins as text, so that a name with a leading separator stays below the folder.
fs::path Join(const fs::path& folder, const fs::path& name) {
  return fs::path(folder.native() + "/" + name.native());
}

// Appends an extension to a base path (whose name may itself hold dots).
fs::path WithExtension(const fs::path& base, std::string_view extension) {
  return fs::path(base.native() + std::string(extension));
}

std::string PartExtension(int number) {
  char text[16];
  std::snprintf(text, sizeof text, ".%03d", number);
  return text;
}

// The number of a part file "<leaf>.<nnn>" as the copy names it, else 0.
int PartNumberOf(std::string_view name, std::string_view leaf) {
  if (name.size() < leaf.size() + 4 ||
      !platform::EqualsIgnoringAsciiCase(name.substr(0, leaf.size()), leaf) ||
      name[leaf.size()] != '.')
    return 0;
  const std::string_view digits = name.substr(leaf.size() + 1);
  if (digits.size() > 9)
    return 0;
  int number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9')
      return 0;
    number = number * 10 + (c - '0');
  }
  return PartExtension(number) == name.substr(leaf.size()) ? number : 0;
}

// Deletes the parts of base numbered beyond last, left by an older, longer
// set, so that a later read cannot take them for parts of this one.
bool DeletePartsAfter(const fs::path& base, int last, platform::FileFailure& failure) {
  const fs::path folder = base.parent_path();
  const std::string leaf = base.filename().string();
  const fs::path resolvedFolder = platform::ResolveCase(folder);
  for (const platform::FoundEntry& entry : platform::FindEntries(folder / "*")) {
    if (entry.isFolder || PartNumberOf(entry.name, leaf) <= last)
      continue;
    std::error_code ec;
    fs::remove(resolvedFolder / entry.name, ec);
    if (ec) {
      failure = {resolvedFolder / entry.name, ec};
      return false;
    }
  }
  return true;
}

// Finishes or undoes, in folder (found without regard to case), the
// replacement of a folder that a stopped program's card write left between
// its two renames, so that the folder is there, whole, before it is looked
// for.
void RecoverIn(const fs::path& folder) {
  platform::RecoverInterruptedReplacements(platform::ResolveCase(folder));
}

bool FailAndDeleteSetFiles(const fs::path& destination) {
  DeleteSetFiles(destination);
  return false;
}

// The copy in either direction. A failing copy deletes the destination's
// header and first data file (parts already written stay), failure naming
// the file it failed on. The source .DAT is looked for before anything is
// written, so that a missing one leaves the destination's old set whole
// rather than a new header beside old data.
bool CopyDataSet(const fs::path& source, const fs::path& destination, Conversion conversion,
                 platform::FileFailure& failure) {
  const fs::path sourceData = WithExtension(source, ".DAT");
  if (ProbeFile(sourceData) != 0) {
    failure = platform::ReadFailureAt(platform::ResolveCase(sourceData));
    return false;
  }
  if (!CopyFileConverted(WithExtension(source, ".FDS"), WithExtension(destination, ".FDS"),
                         Conversion::kNone, failure))
    return FailAndDeleteSetFiles(destination);
  if (!CopyFileConverted(sourceData, WithExtension(destination, ".DAT"), conversion, failure))
    return FailAndDeleteSetFiles(destination);
  int last = 1;
  for (int number = 2;; ++number) {
    const std::string extension = PartExtension(number);
    const fs::path part = WithExtension(source, extension);
    if (ProbeFile(part) != 0)
      break;
    if (!CopyFileConverted(part, WithExtension(destination, extension), conversion, failure))
      return FailAndDeleteSetFiles(destination);
    last = number;
  }
  if (!DeletePartsAfter(destination, last, failure))
    return FailAndDeleteSetFiles(destination);
  return true;
}

}  // namespace

std::optional<fs::path> FindCardFolder(const std::vector<platform::Drive>& drives) {
  for (const platform::Drive& drive : drives) {
    if (!drive.removable)
      continue;
    fs::path folder = CardFolderOnDrive(drive.mountPath);
    RecoverIn(folder.parent_path());
    if (ProbeFolder(folder) == 0)
      return folder;
  }
  return std::nullopt;
}

fs::path CardFolderOnDrive(const fs::path& drive) {
  return Join(drive, kCardFolderName);
}

std::optional<fs::path> ResolveDestination(const fs::path& sourceName,
                                           const fs::path& destination) {
  if (ProbeFolder(destination) != 0)
    return destination;
  const std::string& name = sourceName.native();
  const std::size_t separator = name.rfind('/');
  if (separator == std::string::npos)
    return std::nullopt;
  return Join(destination, name.substr(separator + 1));
}

bool CopyDataSetToPc(const fs::path& cardBase, const fs::path& pcBase) {
  platform::FileFailure ignored;
  return CopyDataSetToPc(cardBase, pcBase, ignored);
}

bool CopyDataSetToPc(const fs::path& cardBase, const fs::path& pcBase,
                     platform::FileFailure& failure) {
  return CopyDataSet(cardBase, pcBase, Conversion::kBinaryToHex, failure);
}

bool CopyDataSetToCard(const fs::path& pcBase, const fs::path& cardBase) {
  platform::FileFailure ignored;
  return CopyDataSetToCard(pcBase, cardBase, ignored);
}

bool CopyDataSetToCard(const fs::path& pcBase, const fs::path& cardBase,
                       platform::FileFailure& failure) {
  return CopyDataSet(pcBase, cardBase, Conversion::kHexToBinary, failure);
}

void DeleteSetFiles(const fs::path& base) {
  for (const std::string_view extension : {".FDS", ".DAT"}) {
    const fs::path file = WithExtension(base, extension);
    // Only a file: an entry in the way that failed the copy stays.
    if (ProbeFile(file) == 0 && platform::IsFile(file))
      platform::DeleteFileQuietly(file);
  }
}

CardFolderBatch::CardFolderBatch(const fs::path& folder) : path_(folder) {
  RecoverIn(folder.parent_path());
  if (ProbeFolder(folder) == 0)
    folder_.emplace(folder);
}

bool CardFolderBatch::Put(const fs::path& pcBase, const fs::path& name) {
  if (failed_ || !IsOpen()) {
    failed_ = true;
    return false;
  }
  platform::FileFailure failure;
  failed_ = !CopyDataSetToCard(pcBase, folder_->work() / name, failure);
  if (failed_)
    putFailure_ = {folder_->TargetPathOf(failure.path), failure.error};
  return !failed_;
}

bool CardFolderBatch::Commit() {
  return IsOpen() && !failed_ &&
         (folder_->Commit() || folder_->left() == platform::ReplacingFolder::Left::kNewInPlace);
}

platform::ReplacingFolder::Left CardFolderBatch::left() const {
  return folder_ ? folder_->left() : platform::ReplacingFolder::Left::kAsItWas;
}

platform::FileFailure CardFolderBatch::failure() const {
  if (putFailure_)
    return putFailure_;
  if (!folder_)
    return {path_, std::make_error_code(std::errc::no_such_file_or_directory)};
  return folder_->failure();
}

SdCardResult CopyFromCard(const fs::path& cardFolder, const fs::path& cardName,
                          const fs::path& pcDestination) {
  platform::FileFailure ignored;
  return CopyFromCard(cardFolder, cardName, pcDestination, ignored);
}

SdCardResult CopyFromCard(const fs::path& cardFolder, const fs::path& cardName,
                          const fs::path& pcDestination, platform::FileFailure& failure) {
  const auto destination = ResolveDestination(cardName, pcDestination);
  if (!destination)
    return SDCARD_BAD_ARGUMENT;
  const fs::path source = Join(cardFolder, cardName);
  RecoverIn(source.parent_path().parent_path());
  return CopyDataSetToPc(source, *destination, failure) ? SDCARD_OK : SDCARD_COPY_FAILED;
}

SdCardResult CopyToCard(const fs::path& cardFolder, const fs::path& pcSource,
                        const fs::path& cardName) {
  const auto destination = ResolveDestination(pcSource, Join(cardFolder, cardName));
  if (!destination)
    return SDCARD_BAD_ARGUMENT;
  CardFolderBatch batch(destination->parent_path());
  return batch.Put(pcSource, destination->filename()) && batch.Commit() ? SDCARD_OK
                                                                        : SDCARD_COPY_FAILED;
}

}  // namespace fieldkit
