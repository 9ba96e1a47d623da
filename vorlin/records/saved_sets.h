#pragma once
// The data sets kept scrambled on the PC: the set the user saved ("To PC"),
// the shipped initial values and the shipped option headers, each a folder
// below DataDir. Restoring decodes the selected items' data sets into DataDir
// over what it holds; saving encodes every data set of DataDir.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tool_common/tool_paths.h"
#include "tool_common/ui_services.h"
#include "vorlin/records/definition_tables.h"

namespace vorlin {

inline constexpr std::string_view kCurrentSetFolder = "Vorlin/CUR-data";
inline constexpr std::string_view kInitialSetFolder = "Vorlin/MRS-data";
inline constexpr std::string_view kOptionSetFolder = "Vorlin/Opt-data";

// The part number of a data file's extension: 2 to 255 for "002" to "255",
// else nullopt (the first data file is the ".dat").
std::optional<int> PartNumber(std::string_view extension);

// Whether a saved set keeps the file: a data set's ".dat", ".fds" or part.
bool IsDataSetFile(std::string_view fileName);

// The paths, the tables and the services outlive the sets.
class SavedSets {
 public:
  SavedSets(const tool::ToolPaths& paths, const DefinitionTables& tables, tool::UiServices& ui);

  // DecodeDataSet: the ".dat", ".fds" and parts of every file of every
  // selected item, from setFolder into DataDir, once a replacement of the
  // folder that a stopped program left is finished or undone. A file the set
  // lacks is skipped; where the set holds a data set, parts of an older one
  // in DataDir that the set lacks are deleted, so that the two never mix.
  void DecodeDataSet(const std::filesystem::path& setFolder) const;
  // DecodeOptionSet: the ".opt" of every such file.
  void DecodeOptionSet(const std::filesystem::path& setFolder) const;
  // EncodeDataSet: every data set file of DataDir (not the ".opt") into
  // setFolder, each replacing a file of its name there; the folder's other
  // files stay. The folder is replaced whole: nullopt when every file was
  // saved (the new set whole in the folder's place, also where the commit
  // failed after it was put there and could not take it out again), else
  // what went wrong (a message, code page 932: its first line, then the file
  // and why where they are known), which says whether the folder is as it
  // was or left between its two sets.
  std::optional<std::string> EncodeDataSet(const std::filesystem::path& setFolder) const;

  // SaveCurrentSet: EncodeDataSet into the user's set; false after a message
  // when the folder is missing or the set could not be saved.
  bool SaveCurrentSet();
  // The three restores: true in every case; a missing file decodes to nothing.
  bool RestoreCurrentSet();
  bool RestoreInitialSet();
  bool RestoreOptionFiles();

  std::filesystem::path SetFolder(std::string_view relative) const;

 private:
  const tool::ToolPaths& paths_;
  const DefinitionTables& tables_;
  tool::UiServices& ui_;
};

}  // namespace vorlin
