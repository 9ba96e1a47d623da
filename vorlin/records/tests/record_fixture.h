#pragma once
// A programming tool session over a program folder in a temporary directory,
// with one program entry whose item has the files a test names, and helpers
// to write their layout headers and data files.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tool_common/testing/program_folder.h"
#include "tool_common/testing/scripted_ui.h"
#include "vorlin/records/vorlin_session.h"

namespace vorlin::testing {

// A layout header line: the flags, MaxRecords, part 1 of 1 and the widths.
inline std::string HeaderHex(int widthsFlag, int rawFlag, int maxRecords,
                             const std::vector<int>& widths) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  auto byte = [](int value) { return std::string{kHex[(value >> 4) & 15], kHex[value & 15]}; };
  std::string hex = byte(widthsFlag) + byte(rawFlag) + byte(maxRecords >> 8) + byte(maxRecords);
  hex += "000000" + byte(1) + byte(1);
  for (const int width : widths)
    hex += byte(width);
  return hex;
}

class RecordFixture {
 public:
  RecordFixture() { session.records.currentProgram = 0; }

  // The current item: one program entry ("<item> Item") whose selected item
  // has these files, each a name and a file code.
  void SetItem(const std::vector<std::pair<std::string, std::string>>& files,
               std::string item = "Item") {
    DefinitionTables& tables = session.tables;
    tables.files.clear();
    ItemEntry entry;
    entry.name = item;
    entry.selected = 1;
    for (const auto& [name, code] : files) {
      entry.fileIndex.push_back(static_cast<int>(tables.files.size()));
      tables.files.push_back({name, code});
    }
    tables.items = {entry};
    tables.programs = {{"sec1", item + " Item", {}, -1}};
    tables.LinkProgramsToItems();
    session.screens.currentScreen = item + " Item";
  }

  // A field definition appended to the table; returns its index.
  int AddField(std::string format, int slot, int fieldNo, int offset, int length,
               std::string kind = "TB", int keyFlag = 0) {
    FieldDef def;
    def.keyFlag = keyFlag;
    def.controlKind = std::move(kind);
    def.fileSlot = slot;
    def.fieldNo = fieldNo;
    def.byteOffset = offset;
    if (format.starts_with("PSD") || format.starts_with("PD")) {
      const std::size_t digits = format.find_first_of("0123456789");
      def.decimals = digits == std::string::npos ? 0 : std::stoi(format.substr(digits));
      format = format.substr(0, digits);
    }
    def.format = std::move(format);
    if (def.format == "B")
      def.bitList = std::to_string(length);
    else
      def.byteLength = length;
    def.minValue = -1e12;
    def.maxValue = 1e12;
    session.tables.fieldDefs.push_back(std::move(def));
    return static_cast<int>(session.tables.fieldDefs.size()) - 1;
  }

  void WriteData(std::string_view name, std::string_view text, std::string_view ext = ".dat") {
    app.WriteRaw("DATA/" + std::string(name) + std::string(ext), text);
  }
  std::string ReadData(std::string_view name, std::string_view ext = ".dat") const {
    return app.Read("DATA/" + std::string(name) + std::string(ext));
  }
  bool DataExists(std::string_view name, std::string_view ext = ".dat") const {
    return app.Exists("DATA/" + std::string(name) + std::string(ext));
  }
  // The layout header (".fds") of a data set.
  void WriteHeader(std::string_view name, const std::string& hex) { WriteData(name, hex, ".fds"); }

  // Text as the suite stores it (code page 932) from UTF-8.
  static std::string Cp932(std::string_view utf8) { return tool::testing::StoredText(utf8); }

  tool::testing::ProgramFolder app;
  tool::testing::ScriptedUi ui;
  VorlinSession session{app.paths(), ui};
};

}  // namespace vorlin::testing
