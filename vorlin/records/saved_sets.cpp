/*
 * Moves register data sets between DataDir and the scrambled set folders below it. Restores take
 * the selected items' files through SelectedFiles and decode each one from a set folder into
 * DataDir, first deleting part files in DataDir that the set lacks. Saving scrambles every data
 * set file of DataDir into a ReplacingFolder work copy, removes stale parts there and commits the
 * copy. DecodeDataSet and EncodeDataSet both call RecoverSetFolder first, so a replacement that a
 * stopped run left half done is settled before any file is read.
 */
#include "vorlin/records/saved_sets.h"

#include <charconv>
#include <set>
#include <utility>
#include <vector>

#include "fieldkit/fieldkit.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/replacement_work.h"
#include "platform/replacing_folder.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/scrambled_store.h"
#include "tool_common/tool_profile.h"
#include "vorlin/records/selected_files.h"

namespace vorlin {
namespace fs = std::filesystem;

namespace {

// Finishes or undoes a replacement of the set folder that a stopped program
// left, so that the set is met whole.
void RecoverSetFolder(const fs::path& setFolder) {
  // Recovery runs in the set folder's parent, where the replacement is built beside the set. The
  // trailing separator is dropped first, so parent_path gives that parent and not the set folder
  // itself.
  platform::RecoverInterruptedReplacements(
      platform::ResolveCase(tool::WithoutTrailingSeparator(setFolder).parent_path()));
}

std::string Extension(std::string_view fileName) {
  // Gives the text after the last dot, or empty when there is no dot: "PLU.003" gives "003" and
  // "PLU" gives "".
  const std::size_t dot = fileName.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(fileName.substr(dot + 1));
}

std::string Stem(std::string_view fileName) {
  // With no dot, rfind gives npos and substr keeps the whole name.
  return std::string(fileName.substr(0, fileName.rfind('.')));
}

// The files of the data set's parts in folder, by part number.
std::vector<std::pair<int, std::string>> PartFiles(const fs::path& folder, std::string_view name) {
  std::vector<std::pair<int, std::string>> parts;
  for (const platform::FoundEntry& entry :
       platform::FindEntries(folder / (std::string(name) + ".*"))) {
    // A name such as "PLU.X.003" has the stem "PLU.X" and is skipped. Only an exact stem, ignoring
    // ASCII case, with a part-number extension is kept, so "PLU.dat" and "PLU.fds" never appear.
    if (entry.isFolder || platform::IsReplacementWorkName(entry.name) ||
        !platform::EqualsIgnoringAsciiCase(Stem(entry.name), name))
      continue;
    if (const auto number = PartNumber(Extension(entry.name)))
      parts.emplace_back(*number, entry.name);
  }
  return parts;
}

void Decode(const fs::path& source, const std::string& destination) {
  // A source path with no narrow form gives an empty string and is skipped. ScrambleDec gets the
  // narrow source and the destination folder.
  const std::string narrow = tool::NarrowPath(source);
  if (!narrow.empty())
    ScrambleDec(narrow.c_str(), destination.c_str());
}

}  // namespace

std::optional<int> PartNumber(std::string_view extension) {
  // The extension must be exactly three characters, all read as one decimal number from 2 to 255.
  // "007" gives 7; "001" and "256" fail; "-05" parses to -5 and fails the range check.
  if (extension.size() != 3)
    return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(extension.begin(), extension.end(), number);
  if (error != std::errc() || end != extension.end() || number < 2 || number > 255)
    return std::nullopt;
  return number;
}

bool IsDataSetFile(std::string_view fileName) {
  const std::string extension = Extension(fileName);
  return platform::EqualsIgnoringAsciiCase(extension, "dat") ||
         platform::EqualsIgnoringAsciiCase(extension, "fds") || PartNumber(extension).has_value();
}

SavedSets::SavedSets(const tool::ToolPaths& paths, const DefinitionTables& tables,
                     tool::UiServices& ui)
    : paths_(paths), tables_(tables), ui_(ui) {}

fs::path SavedSets::SetFolder(std::string_view relative) const {
  // Appending an empty element leaves a trailing separator, giving <dataDir>/Vorlin/CUR-data/.
  return paths_.dataDir / fs::path(std::string(relative)) / "";
}

void SavedSets::DecodeDataSet(const fs::path& setFolder) const {
  // Decoding into a folder that is missing would write every file over one
  // file of the folder's name.
  if (!platform::IsFolder(paths_.dataDir))
    return;
  RecoverSetFolder(setFolder);
  const std::string destination = tool::NarrowPath(tool::WithoutTrailingSeparator(paths_.dataDir));
  for (const FileEntry* file : SelectedFiles(tables_, CatalogueFiles::kIncluded)) {
    const fs::path setBase = setFolder / platform::PathFromCp932(file->name).value_or(fs::path());
    Decode(fs::path(setBase) += ".dat", destination);
    Decode(fs::path(setBase) += ".fds", destination);

    // Pruning runs only when the set holds the ".dat", so a set without this data set leaves
    // DataDir's parts alone. For example, if DataDir has PLU.002 and PLU.003 and the set has
    // PLU.dat and PLU.002, then PLU.003 is deleted and PLU.002 is decoded over the old one.
    const auto setParts = PartFiles(setFolder, file->name);
    if (platform::IsFile(fs::path(setBase) += ".dat")) {
      std::set<int> kept;
      for (const auto& [number, name] : setParts)
        kept.insert(number);
      for (const auto& [number, name] : PartFiles(paths_.dataDir, file->name)) {
        if (!kept.contains(number))
          platform::DeleteFileQuietly(paths_.dataDir / name);
      }
    }
    for (const auto& [number, name] : setParts)
      Decode(setFolder / name, destination);
  }
}

void SavedSets::DecodeOptionSet(const fs::path& setFolder) const {
  if (!platform::IsFolder(paths_.dataDir))
    return;
  const std::string destination = tool::NarrowPath(tool::WithoutTrailingSeparator(paths_.dataDir));
  for (const FileEntry* file : SelectedFiles(tables_, CatalogueFiles::kIncluded)) {
    Decode(setFolder / platform::PathFromCp932(file->name + ".opt").value_or(fs::path()),
           destination);
  }
}

std::optional<std::string> SavedSets::EncodeDataSet(const fs::path& setFolder) const {
  using tool::FixedText;
  RecoverSetFolder(setFolder);
  if (!platform::IsFolder(setFolder)) {
    return FixedText("パソコンに保存できませんでした。保存先のフォルダがありません。\n") +
           tool::NarrowPath(setFolder);
  }
  const auto notSaved = [](const platform::FileFailure& failure) {
    return FixedText("パソコンに保存できませんでした。前に保存した設定データは元のままです。") +
           tool::FailureLines(failure);
  };
  // A set folder that could not be put back after its swap failed.
  const auto unfinished = [](const platform::FileFailure& failure) {
    return FixedText(
               "パソコンに保存できませんでした。前に保存した設定データは入れ替えの途中の"
               "ため、そろっていません。\n次にパソコンの設定データを読み込むか保存するときに、"
               "途中の保存を終えるか元に戻します。") +
           tool::FailureLines(failure);
  };
  // The new set is the old one with every data set of DataDir written over
  // it, built beside the set and put in its place whole, or not at all.
  const fs::path target = tool::WithoutTrailingSeparator(setFolder);
  platform::ReplacingFolder folder(target);
  if (!folder.IsOpen())
    return notSaved(folder.failure());
  // What failed in the new set, named as it lies in the saved set.
  const auto notSavedInSet = [&](const platform::FileFailure& failure) {
    // A failure inside the work copy is reported under TargetPathOf, the path the file has in the
    // saved set.
    return notSaved({folder.TargetPathOf(failure.path), failure.error});
  };
  std::set<std::string> savedSets;  // names whose ".dat" was saved
  for (const platform::FoundEntry& entry : platform::FindEntries(paths_.dataDir / "*.*")) {
    // Only ".dat", ".fds" and part files go into the set. ".opt" and other files of DataDir are
    // not saved, and replacement work entries are skipped.
    if (entry.isFolder || platform::IsReplacementWorkName(entry.name) || !IsDataSetFile(entry.name))
      continue;
    platform::FileFailure failure;
    // The first file that cannot be stored ends the save before Commit, with the not-saved message
    // naming that file.
    if (!tool::ScrambleIntoStore(paths_.dataDir / entry.name, folder.work() / entry.name, failure))
      return notSavedInSet(failure);
    // Only stems whose ".dat" was written take part in pruning. A data set present in DataDir only
    // as ".fds" or parts keeps whatever parts the old set had.
    if (platform::EqualsIgnoringAsciiCase(Extension(entry.name), "dat"))
      savedSets.insert(Stem(entry.name));
  }
  // Parts of an older, longer copy of a saved data set would mix with it.
  for (const std::string& name : savedSets) {
    std::set<int> current;
    for (const auto& [number, file] : PartFiles(paths_.dataDir, name))
      current.insert(number);
    // For example, if DataDir holds PLU.dat and PLU.002 and the old set holds PLU.002 and PLU.003,
    // then PLU.003 is removed from the work copy. A failed remove ends the save.
    for (const auto& [number, file] : PartFiles(folder.work(), name)) {
      if (current.contains(number))
        continue;
      std::error_code error;
      fs::remove(folder.work() / file, error);
      if (error)
        return notSavedInSet({folder.work() / file, error});
    }
  }
  if (folder.Commit())
    return std::nullopt;
  // A failed Commit is judged by where it left the folder. kAsItWas gives notSaved, and
  // kNewInPlace counts as saved. kUnfinished, or any other value, reaches the unfinished message.
  switch (folder.left()) {
    case platform::ReplacingFolder::Left::kAsItWas:
      return notSaved(folder.failure());
    case platform::ReplacingFolder::Left::kNewInPlace:
      return std::nullopt;  // the new set whole in its place: saved
    case platform::ReplacingFolder::Left::kUnfinished:
      break;
  }
  return unfinished(folder.failure());
}

bool SavedSets::SaveCurrentSet() {
  std::optional<std::string> problem;
  {
    // The BusyPointer is destroyed at the end of this block, before ShowMessage is called.
    tool::BusyPointer busy(ui_);
    problem = EncodeDataSet(SetFolder(kCurrentSetFolder));
  }
  if (!problem)
    return true;
  ui_.ShowMessage({std::move(*problem), tool::FixedText(tool::kVorlinProfile.fixedTitle),
                   tool::MessageButtons::kOk, tool::MessageIcon::kError});
  return false;
}

bool SavedSets::RestoreCurrentSet() {
  tool::BusyPointer busy(ui_);
  // The restores do not check what was decoded and always return true. DecodeDataSet itself
  // returns early when DataDir is not a folder.
  DecodeDataSet(SetFolder(kCurrentSetFolder));
  return true;
}

bool SavedSets::RestoreInitialSet() {
  tool::BusyPointer busy(ui_);
  DecodeDataSet(SetFolder(kInitialSetFolder));
  return true;
}

bool SavedSets::RestoreOptionFiles() {
  tool::BusyPointer busy(ui_);
  DecodeOptionSet(SetFolder(kOptionSetFolder));
  return true;
}

}  // namespace vorlin
