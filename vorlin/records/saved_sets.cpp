#include "vorlin/records/saved_sets.h"

#include <stdlib.h>

#include <charconv>
#include <set>
#include <vector>

#include "fieldkit/fieldkit.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tool_common/fixed_text.h"
#include "tool_common/tool_profile.h"
#include "vorlin/records/selected_files.h"

namespace vorlin {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kFailuresShown = 10;

// A private folder for the scrambled copies before they replace the saved ones.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "qrm910-save-XXXXXX").string();
    if (!ec && mkdtemp(pattern.data()))
      path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty())
      fs::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string Extension(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(fileName.substr(dot + 1));
}

std::string Stem(std::string_view fileName) {
  return std::string(fileName.substr(0, fileName.rfind('.')));
}

// The files of the data set's parts in folder, by part number.
std::vector<std::pair<int, std::string>> PartFiles(const fs::path& folder, std::string_view name) {
  std::vector<std::pair<int, std::string>> parts;
  for (const platform::FoundEntry& entry :
       platform::FindEntries(folder / (std::string(name) + ".*"))) {
    if (entry.isFolder || !platform::EqualsIgnoringAsciiCase(Stem(entry.name), name))
      continue;
    if (const auto number = PartNumber(Extension(entry.name)))
      parts.emplace_back(*number, entry.name);
  }
  return parts;
}

void Decode(const fs::path& source, const std::string& destination) {
  const std::string narrow = tool::NarrowPath(source);
  if (!narrow.empty())
    ScrambleDec(narrow.c_str(), destination.c_str());
}

}  // namespace

std::optional<int> PartNumber(std::string_view extension) {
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
  return paths_.dataDir / fs::path(std::string(relative)) / "";
}

void SavedSets::DecodeDataSet(const fs::path& setFolder) const {
  // Decoding into a folder that is missing would write every file over one
  // file of the folder's name.
  if (!platform::IsFolder(paths_.dataDir))
    return;
  const std::string destination = tool::NarrowPath(tool::WithoutTrailingSeparator(paths_.dataDir));
  for (const FileEntry* file : SelectedFiles(tables_, CatalogueFiles::kIncluded)) {
    const fs::path setBase = setFolder / platform::PathFromCp932(file->name).value_or(fs::path());
    Decode(fs::path(setBase) += ".dat", destination);
    Decode(fs::path(setBase) += ".fds", destination);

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
  if (!platform::IsFolder(setFolder)) {
    return FixedText("パソコンに保存できませんでした。保存先のフォルダがありません。\n") +
           tool::NarrowPath(setFolder);
  }
  const ScratchFolder scratch;
  const std::string scratchFolder = tool::NarrowPath(scratch.path());
  std::vector<std::string> failed;
  std::set<std::string> savedSets;  // names whose ".dat" was saved
  for (const platform::FoundEntry& entry : platform::FindEntries(paths_.dataDir / "*.*")) {
    if (entry.isFolder || !IsDataSetFile(entry.name))
      continue;
    // Scrambled into the scratch folder first, then moved over the saved
    // file in one step, so a failure leaves the old copy whole and is seen.
    const std::string source = tool::NarrowPath(paths_.dataDir / entry.name);
    std::optional<std::string> scrambled;
    if (!scratchFolder.empty() && !source.empty() &&
        ScrambleEnc(source.c_str(), scratchFolder.c_str()) == 0) {
      scrambled = platform::ReadWholeFile(scratch.path() / entry.name);
    }
    if (!scrambled || !platform::ReplaceFileAtomically(setFolder / entry.name, *scrambled)) {
      failed.push_back(tool::NarrowPath(setFolder / entry.name));
      continue;
    }
    if (platform::EqualsIgnoringAsciiCase(Extension(entry.name), "dat"))
      savedSets.insert(Stem(entry.name));
  }
  // Parts of an older, longer copy of a saved data set would mix with it.
  for (const std::string& name : savedSets) {
    std::set<int> current;
    for (const auto& [number, file] : PartFiles(paths_.dataDir, name))
      current.insert(number);
    for (const auto& [number, file] : PartFiles(setFolder, name)) {
      if (!current.contains(number))
        platform::DeleteFileQuietly(setFolder / file);
    }
  }
  if (failed.empty())
    return std::nullopt;
  std::string text = FixedText("パソコンに保存できなかったファイルがあります。");
  for (std::size_t i = 0; i < failed.size() && i < kFailuresShown; ++i)
    text += "\n" + failed[i];
  if (failed.size() > kFailuresShown)
    text += "\n" + FixedText("ほか ") + std::to_string(failed.size() - kFailuresShown) +
            FixedText(" 件");
  return text;
}

bool SavedSets::SaveCurrentSet() {
  std::optional<std::string> problem;
  {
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
