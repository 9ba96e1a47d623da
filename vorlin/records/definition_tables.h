#pragma once
// The programming tool's definition tables: the programmable screens (DispPgm
// [PGM]), the items and register files (Pvntsys) and the field definitions of
// the screen being edited (DispPgm and PGM_Text, one section per screen).
// Texts are code page 932.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tool_common/text_catalogue.h"

namespace vorlin {

inline constexpr std::string_view kScreenDefinitions = "DispPgm";
inline constexpr std::string_view kScreenTexts = "PGM_Text";
inline constexpr std::string_view kItemsAndFiles = "Pvntsys";
inline constexpr std::string_view kCatalogueFileCode = "INIFILE";
inline constexpr int kFieldBlocks = 16;

struct ProgramEntry {
  std::string key;      // "sec<n>"; empty when the definitions give no screen
  std::string screen;   // the screen string
  std::string caption;  // home-card caption; empty when the catalogue has none
  int itemIndex = -1;   // the selected item owning the screen, -1 for none
};

struct ItemEntry {
  std::string name;
  std::string caption;  // the catalogue text, the word NULL when it has none
  int allItemFlag = 0;
  std::vector<int> fileIndex;  // indices into the file table; the position is the file slot
  int selected = 0;            // 1 while the item is part of the current data

  int fileCount() const { return static_cast<int>(fileIndex.size()); }
};

struct FileEntry {
  std::string name;      // base name of the file's data set
  std::string fileCode;  // register file code, or "INIFILE"
  // The data set's layout, filled by the record store from its header.
  int widthsFlag = 0;
  int rawFlag = 0;
  int32_t maxRecords = 0;
  int partCount = 0;
  std::array<int, kFieldBlocks> fieldWidths{};
  int recordSize = 0;
};

struct FieldDef {
  std::string label;
  int keyFlag = 0;
  std::string controlKind;
  int width = 0;          // pixels
  int controlIndex = -1;  // set by the editors
  int fileSlot = 0;       // position in the item's file list
  int fieldNo = 0;        // field block, 0 to 15
  int byteOffset = 0;     // within the block
  int byteLength = 0;     // 0 for format "B"
  std::string bitList;    // format "B" only
  std::string format;
  int decimals = 0;
  double minValue = 0;  // stored units
  double maxValue = 0;
  std::vector<int> choiceValues;            // format "B" only
  std::vector<std::string> choiceCaptions;  // one per choice value
  // The number of its texts in PGM_Text ("key<n>", "*key<n>_<j>"): its place
  // among the keys that have a value, a definition left out counted too.
  int textKey = 0;
};

// A definition that was left out because the tool cannot use it.
struct DefinitionProblem {
  std::string where;   // file, section and key
  std::string value;   // as read
  std::string reason;  // in words
};

// The field definitions of one screen as read from DispPgm.
struct ScreenDefinition {
  std::vector<FieldDef> fields;
  int32_t formWidth = 0;  // twips
  int32_t formHeight = 0;
  // Why no window can show the screen (no field, no size it can take);
  // nullopt when one can.
  std::optional<DefinitionProblem> damage;
  // The field definitions left out, each with why; the others still serve.
  std::vector<DefinitionProblem> leftOut;
};

class DefinitionTables {
 public:
  explicit DefinitionTables(const tool::TextCatalogue& catalogue) : catalogue_(&catalogue) {}

  // LoadProgramTable: [PGM] of DispPgm, one entry per "sec<n>".
  void LoadProgramTable();
  // LoadProgramCaptions: each entry's caption from catalogue section "PGM".
  void LoadProgramCaptions();
  // LoadItemFileTables: [ITEM] and [FILE] of Pvntsys, then LinkProgramsToItems.
  // An entry whose name, code or file numbers cannot be used is reported in
  // problems() and left empty (no name, no files).
  void LoadItemFileTables();
  // Links every program entry to the last selected item named by the first
  // word of its screen string.
  void LinkProgramsToItems();

  // The field definitions of a screen string for an item of fileSlotCount
  // files, read without changing the tables. A field definition the tool
  // cannot use (a number out of range, a file slot or field number outside
  // its table, a negative byte position or length) is left out; the screen is
  // damaged when its section gives no field or no size a window can take.
  ScreenDefinition ReadFieldDefs(std::string_view screen, int fileSlotCount) const;
  // LoadFieldDefs: ReadFieldDefs into the field table and the form size; what
  // was left out or damaged goes to problems(). False for a damaged screen.
  bool LoadFieldDefs(std::string_view screen, int fileSlotCount);
  // LoadFieldTexts: the screen's title, the fields' labels and choice captions.
  void LoadFieldTexts(std::string_view screen);

  bool CreateDeleteEnabled(std::string_view screen) const;
  bool ListSearchEnabled(std::string_view screen) const;
  // The first key field, -1 when there is none.
  int FindKeyField() const;
  // The first field whose label is text, -1 when there is none.
  int FindFieldByLabel(std::string_view text) const;

  std::vector<ProgramEntry> programs;
  std::vector<ItemEntry> items;
  std::vector<FileEntry> files;
  std::vector<FieldDef> fieldDefs;
  int32_t screenFormWidth = 0;  // twips, 0 when the screen gives no size
  int32_t screenFormHeight = 0;
  std::string screenTitle;

  const std::vector<DefinitionProblem>& problems() const { return problems_; }
  void ClearProblems() { problems_.clear(); }

 private:
  std::string Definition(std::string_view section, std::string_view key,
                         std::string_view base) const;
  void Report(std::string_view base, std::string_view section, std::string_view key,
              std::string value, std::string reason);
  int ReadCount(std::string_view base, std::string_view section, std::string_view key);
  // Returns which file entries were left out as unusable.
  std::vector<bool> LoadFileTable();
  void LoadItemTable(const std::vector<bool>& rejectedFiles);

  const tool::TextCatalogue* catalogue_;
  std::vector<DefinitionProblem> problems_;
};

// The record buffers of the current item and the record count of the file
// counted last, with the program entry and the record number they belong to.
struct RecordState {
  int currentProgram = -1;           // the ProgramTable entry of the open screen
  int32_t currentRecord = 1;         // the record shown, from 1; the same in every file slot
  std::vector<std::string> buffers;  // one HexRecordText per file slot
  // Per file slot: the buffer holds what its data file holds (or is to hold),
  // so saving it cannot replace the file with something that never came from it.
  std::vector<bool> loaded;
  int32_t count = 0;

  void ClearRecordBuffers() {
    buffers.clear();
    loaded.clear();
  }
  void ResetRecordCount() { count = 0; }
  void RaiseRecordCount(int32_t n) {
    if (n > count)
      count = n;
  }
  int32_t GetRecordCount() const { return count; }
  bool IsLoaded(int slot) const {
    return slot >= 0 && slot < static_cast<int>(loaded.size()) && loaded[slot];
  }
};

}  // namespace vorlin
