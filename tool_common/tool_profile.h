#pragma once
// What sets one tool's copy of the shared procedures apart from another's. Every
// tool (vorlin, tallyview, rollkeep, crestpad) has one ToolProfile; the shared
// code reads its differences from there.

#include <cstddef>
#include <span>
#include <string_view>

namespace tool {

enum class WorkFolder { kData, kTemp };

// Files deleted as left-overs of a run: a wildcard pattern in one work folder.
struct WorkFilePattern {
  WorkFolder folder;
  std::string_view pattern;
};

struct ToolProfile {
  std::string_view programName;  // the executable, also the store folder's owner
  // Title of the launch refusal and of the tool's own fixed messages (UTF-8).
  std::string_view fixedTitle;

  // Text catalogue and INI lookup.
  std::string_view catalogueBase;   // "Mes_Text" or "mes_text"
  std::size_t iniBufferSize;        // the lookup's buffer; values keep one byte less
  std::string_view windowTitleKey;  // key of "Window Title" for window captions; empty: none
  // Caption set when the catalogue has no title; empty: the window keeps its own.
  std::string_view windowTitleFallback;
  std::string_view messageTitleKey;  // key of "Window Title" titling the communicator's messages

  // Folders below the program folder, spelled as the tool spells them.
  std::string_view dataFolder;
  std::string_view tempFolder;
  std::string_view iniStoreFolder;   // below "INI-data/"
  std::string_view iniStorePattern;  // the scrambled files of the store
  std::string_view filterTableName;  // decoded conversion tables in the communicator's folder
  std::string_view ramTableName;

  std::string_view commandFileName;  // in the temp folder
  // The help viewer starts in the program folder, else in the file-system root.
  bool helpStartsInProgramFolder;

  std::span<const WorkFilePattern> workFiles;
};

extern const ToolProfile kVorlinProfile;
extern const ToolProfile kTallyviewProfile;
extern const ToolProfile kRollkeepProfile;
extern const ToolProfile kCrestpadProfile;

}  // namespace tool
