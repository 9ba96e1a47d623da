/*
 * Loads the tool's definition tables through the text catalogue's INI lookup, recording each
 * definition it cannot use as a DefinitionProblem instead of failing. Items refer to files by
 * number, so files are read before items and the rejected files are known in time. Programs are
 * then linked to items by the screen's first word. For each screen, LoadFieldDefs parses the
 * key<n> entries, and LoadFieldTexts must run after it because it looks texts up by each field's
 * textKey.
 */
#include "vorlin/records/definition_tables.h"

#include <cmath>
#include <iterator>
#include <optional>

#include "tool_common/fixed_text.h"
#include "tool_common/leading_number.h"
#include "vorlin/records/csv_field.h"
#include "vorlin/records/name_checks.h"

namespace vorlin {

namespace {

using tool::FixedText;
using tool::LeadingInt16;
using tool::LeadingNumber;

std::string Numbered(std::string_view prefix, int n) {
  return std::string(prefix) + std::to_string(n);
}

// Folds case for ASCII letters only, by subtracting 32 from lower-case ones. Every other byte,
// including double-byte code page 932 text, is compared as it is.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z')
      x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z')
      y = static_cast<char>(y - 32);
    if (x != y)
      return false;
  }
  return true;
}

std::string_view FirstWord(std::string_view screen) {
  return screen.substr(0, screen.find(' '));
}

std::string OutOfRange() {
  return FixedText("数値が範囲外です");
}

// Builds a location that reads "base [section] key", dropping the key when it is empty, which is
// how a whole damaged screen is named.
DefinitionProblem Problem(std::string_view base, std::string_view section, std::string_view key,
                          std::string value, std::string reason) {
  std::string where = std::string(base) + " [" + std::string(section) + "]";
  if (!key.empty())
    where += " " + std::string(key);
  return {std::move(where), std::move(value), std::move(reason)};
}

// One "key<n>" of a screen: the list of its fields into def. Nullopt when it
// can be used, else why not.
std::optional<std::string> ParseFieldDefinition(const std::string& value, int fileSlotCount,
                                                FieldDef& def) {
  auto field = [&](int n) { return GetCsvField(n, value); };
  auto number = [&](int n) { return LeadingInt16(field(n)); };

  // If any of the five leading numbers fails to read, nothing is stored in def and the definition
  // counts as out of range.
  const auto keyFlag = number(1);
  const auto width = number(3);
  const auto fileSlot = number(4);
  const auto fieldNo = number(5);
  const auto byteOffset = number(6);
  if (!keyFlag || !width || !fileSlot || !fieldNo || !byteOffset)
    return OutOfRange();
  def.keyFlag = *keyFlag;
  def.controlKind = field(2);
  def.width = *width;
  def.fileSlot = *fileSlot;
  def.fieldNo = *fieldNo;
  def.byteOffset = *byteOffset;

  const std::string format = field(8);
  // "PD2" gives format "PD" with 2 decimals and "PSD1" gives "PSD" with 1. Any other format keeps
  // 0 decimals.
  std::optional<int16_t> decimals = 0;
  if (format.starts_with("PD")) {
    def.format = "PD";
    decimals = LeadingInt16(std::string_view(format).substr(2));
  } else if (format.starts_with("PSD")) {
    def.format = "PSD";
    decimals = LeadingInt16(std::string_view(format).substr(3));
  } else {
    def.format = format;
  }
  if (!decimals)
    return OutOfRange();
  def.decimals = *decimals;

  // For bit format B, field 7 is the bit list, not a byte length. Fields 9 onward are choice
  // values, read up to the first empty field, and each one gets an empty caption slot that
  // LoadFieldTexts fills.
  if (def.format == "B") {
    def.bitList = field(7);
    for (int n = 9; !field(n).empty(); ++n) {
      const auto choice = number(n);
      if (!choice)
        return OutOfRange();
      def.choiceValues.push_back(*choice);
      def.choiceCaptions.emplace_back();
    }
  } else {
    const auto byteLength = number(7);
    if (!byteLength)
      return OutOfRange();
    def.byteLength = *byteLength;
    def.minValue = LeadingNumber(field(9));
    def.maxValue = LeadingNumber(field(10));
  }

  // These range checks run after parsing, so a definition that reads cleanly can still be
  // rejected: slot 2 fails when the item has two slots, numbered 0 and 1.
  if (def.fileSlot < 0 || def.fileSlot >= fileSlotCount)
    return FixedText("ファイル位置が項目のファイルにありません");
  if (def.fieldNo < 0 || def.fieldNo >= kFieldBlocks)
    return FixedText("フィールド番号が0から15の範囲にありません");
  if (def.byteOffset < 0 || def.byteLength < 0)
    return FixedText("バイト位置または長さが負です");
  return std::nullopt;
}

}  // namespace

std::string DefinitionTables::Definition(std::string_view section, std::string_view key,
                                         std::string_view base) const {
  return catalogue_->ini().Get(section, key, base);
}

void DefinitionTables::Report(std::string_view base, std::string_view section, std::string_view key,
                              std::string value, std::string reason) {
  problems_.push_back(Problem(base, section, key, std::move(value), std::move(reason)));
}

// A count that fails to read or is negative is reported and treated as 0, so the table it sizes is
// empty.
int DefinitionTables::ReadCount(std::string_view base, std::string_view section,
                                std::string_view key) {
  const std::string text = Definition(section, key, base);
  const auto count = LeadingInt16(text);
  if (!count || *count < 0) {
    Report(base, section, key, text, OutOfRange());
    return 0;
  }
  return *count;
}

void DefinitionTables::LoadProgramTable() {
  // An entry stays default, with an empty key, when its sec<n> line is empty or its screen string
  // is rejected. LoadProgramCaptions skips such entries.
  programs.assign(ReadCount(kScreenDefinitions, "PGM", "num"), ProgramEntry{});
  for (int n = 1; n <= static_cast<int>(programs.size()); ++n) {
    const std::string key = Numbered("sec", n);
    std::string screen = Definition("PGM", key, kScreenDefinitions);
    if (screen.empty())
      continue;
    if (auto problem = ScreenStringProblem(screen)) {
      Report(kScreenDefinitions, "PGM", key, std::move(screen), std::move(*problem));
      continue;
    }
    programs[n - 1] = {key, std::move(screen), {}, -1};
  }
}

void DefinitionTables::LoadProgramCaptions() {
  for (ProgramEntry& entry : programs) {
    if (entry.key.empty())
      continue;
    std::string caption = catalogue_->GetMesText("PGM", entry.key);
    if (caption != tool::kNotConfigured)
      entry.caption = std::move(caption);
  }
}

std::vector<bool> DefinitionTables::LoadFileTable() {
  files.assign(ReadCount(kItemsAndFiles, "FILE", "filenum"), FileEntry{});
  // Only lines that were present but failed a check are marked. An empty line leaves a blank entry
  // that is not marked, so items may still refer to it.
  std::vector<bool> rejected(files.size(), false);
  for (int n = 1; n <= static_cast<int>(files.size()); ++n) {
    const std::string key = Numbered("file", n);
    std::string line = Definition("FILE", key, kItemsAndFiles);
    if (line.empty())
      continue;
    std::string name = GetCsvField(1, line);
    std::string code = GetCsvField(2, line);
    auto problem = FileNameProblem(name);
    // The code is checked only when the name passes, so each line reports at most one problem.
    if (!problem)
      problem = FileCodeProblem(code);
    if (problem) {
      Report(kItemsAndFiles, "FILE", key, std::move(line), std::move(*problem));
      rejected[n - 1] = true;
      continue;
    }
    files[n - 1].name = std::move(name);
    files[n - 1].fileCode = std::move(code);
  }
  return rejected;
}

void DefinitionTables::LoadItemTable(const std::vector<bool>& rejectedFiles) {
  items.assign(ReadCount(kItemsAndFiles, "ITEM", "itemnum"), ItemEntry{});
  for (int n = 1; n <= static_cast<int>(items.size()); ++n) {
    const std::string key = Numbered("item", n);
    ItemEntry& item = items[n - 1];
    // The caption is set before any check, so even an item whose definition is rejected keeps it.
    item.caption = catalogue_->GetMesText("Select File Dialog", key);
    std::string line = Definition("ITEM", key, kItemsAndFiles);
    if (line.empty())
      continue;

    std::string name = GetCsvField(1, line);
    if (auto problem = FileNameProblem(name)) {
      Report(kItemsAndFiles, "ITEM", key, std::move(line), std::move(*problem));
      continue;
    }
    const auto allItemFlag = LeadingInt16(GetCsvField(2, line));
    const auto fileCount = LeadingInt16(GetCsvField(3, line));
    if (!allItemFlag || !fileCount || *fileCount < 0) {
      Report(kItemsAndFiles, "ITEM", key, std::move(line), OutOfRange());
      continue;
    }
    std::vector<int> fileIndex;
    bool usable = true;
    // The loop stops at the first unusable number. With fileCount 2 and numbers 1 and 9 against a
    // four-file table, index 8 fails and the item is reported.
    for (int i = 0; i < *fileCount && usable; ++i) {
      const auto number = LeadingInt16(GetCsvField(i + 4, line));
      const int index = number ? *number - 1 : -1;
      // A file the table lacks, or one left out as unusable, cannot serve the item.
      usable = index >= 0 && index < static_cast<int>(files.size()) && !rejectedFiles[index];
      fileIndex.push_back(index);
    }
    if (!usable) {
      Report(kItemsAndFiles, "ITEM", key, std::move(line),
             FixedText("ファイル番号がファイルの表にありません"));
      continue;
    }
    // Only an item whose files are all usable gets its name and file indexes. A rejected item
    // keeps an empty name.
    item.name = std::move(name);
    item.allItemFlag = *allItemFlag;
    item.fileIndex = std::move(fileIndex);
  }
}

void DefinitionTables::LoadItemFileTables() {
  // The files first, so that each item's file numbers can be checked.
  LoadItemTable(LoadFileTable());
  LinkProgramsToItems();
}

void DefinitionTables::LinkProgramsToItems() {
  // All links are cleared first, so a program that matches no selected item ends at -1 even if it
  // was linked before.
  for (ProgramEntry& entry : programs)
    entry.itemIndex = -1;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    if (items[i].selected != 1)
      continue;
    for (ProgramEntry& entry : programs) {
      // When several selected items share a name, the last one in table order wins, because later
      // matches overwrite earlier ones.
      if (FirstWord(entry.screen) == items[i].name)
        entry.itemIndex = i;
    }
  }
}

ScreenDefinition DefinitionTables::ReadFieldDefs(std::string_view screen, int fileSlotCount) const {
  ScreenDefinition read;
  auto problem = [&](std::string_view key, std::string value, std::string reason) {
    return Problem(kScreenDefinitions, screen, key, std::move(value), std::move(reason));
  };

  // Only when both size and num are missing is the whole screen absent. A missing one of the two
  // is caught by the checks that follow.
  const std::string size = Definition(screen, "size", kScreenDefinitions);
  const std::string num = Definition(screen, "num", kScreenDefinitions);
  if (size.empty() && num.empty()) {
    read.damage = Problem(kScreenDefinitions, screen, {}, {}, FixedText("画面の定義がありません"));
    return read;
  }
  // A window of no size, or of a negative one, can be neither seen nor closed.
  const std::string widthText = GetCsvField(1, size);
  const std::string heightText = GetCsvField(2, size);
  const auto width = LeadingInt16(widthText);
  const auto height = LeadingInt16(heightText);
  if (!width || !height) {
    read.damage = problem("size", size, OutOfRange());
    return read;
  }
  // A width or height of 0 or less, as in "0,300", is reported with its own reason.
  if (size.empty() || *width <= 0 || *height <= 0) {
    read.damage = problem(
        "size", size,
        FixedText(size.empty() ? "画面の大きさがありません" : "画面の幅または高さが0以下です"));
    return read;
  }
  // The sizes are scaled to twips by the factor 15 and rounded half to even: a width of 800.5
  // gives 12007.5, which is stored as 12008.
  read.formWidth = static_cast<int32_t>(tool::RoundHalfEven(LeadingNumber(widthText) * 15));
  read.formHeight = static_cast<int32_t>(tool::RoundHalfEven(LeadingNumber(heightText) * 15));

  const auto count = LeadingInt16(num);
  if (!count) {
    read.damage = problem("num", num, OutOfRange());
    return read;
  }
  // textKey counts only the non-empty key<n> lines, rejected ones included. With key1 empty and
  // key2 present, the field from key2 gets textKey 1 and takes its texts from key1 of the texts
  // file.
  int textKey = 0;
  for (int c = 1; c <= *count; ++c) {
    const std::string key = Numbered("key", c);
    std::string value = Definition(screen, key, kScreenDefinitions);
    if (value.empty())
      continue;
    ++textKey;
    FieldDef def;
    if (auto reason = ParseFieldDefinition(value, fileSlotCount, def)) {
      read.leftOut.push_back(problem(key, std::move(value), std::move(*reason)));
      continue;
    }
    def.textKey = textKey;
    read.fields.push_back(std::move(def));
  }
  // A screen whose definitions were all left out counts as damaged too, though its left-out list
  // is still returned.
  if (read.fields.empty())
    read.damage = problem("num", num, FixedText("使用できる項目がありません"));
  return read;
}

bool DefinitionTables::LoadFieldDefs(std::string_view screen, int fileSlotCount) {
  ScreenDefinition read = ReadFieldDefs(screen, fileSlotCount);
  // The size and fields are stored even for a damaged screen. Its left-out problems join the list
  // ahead of the damage.
  screenFormWidth = read.formWidth;
  screenFormHeight = read.formHeight;
  fieldDefs = std::move(read.fields);
  problems_.insert(problems_.end(), std::make_move_iterator(read.leftOut.begin()),
                   std::make_move_iterator(read.leftOut.end()));
  if (!read.damage)
    return true;
  problems_.push_back(std::move(*read.damage));
  return false;
}

void DefinitionTables::LoadFieldTexts(std::string_view screen) {
  // Must follow LoadFieldDefs. Labels come from key<textKey>, and choice captions from
  // *key<textKey>_<j> of the texts file, with j counting from 1 for each choice value.
  screenTitle = Definition(screen, "title", kScreenTexts);
  for (FieldDef& def : fieldDefs) {
    def.label = Definition(screen, Numbered("key", def.textKey), kScreenTexts);
    if (def.format != "B")
      continue;
    def.choiceCaptions.resize(def.choiceValues.size());
    for (int j = 1; j <= static_cast<int>(def.choiceValues.size()); ++j) {
      def.choiceCaptions[j - 1] =
          Definition(screen, Numbered("*key", def.textKey) + "_" + std::to_string(j), kScreenTexts);
    }
  }
}

bool DefinitionTables::CreateDeleteEnabled(std::string_view screen) const {
  // Only the text ON, in any letter case, turns the feature on. A missing key gives an empty value
  // and leaves it off.
  return EqualsIgnoringCase(Definition(screen, "Create/Delete", kScreenDefinitions), "ON");
}

bool DefinitionTables::ListSearchEnabled(std::string_view screen) const {
  return EqualsIgnoringCase(Definition(screen, "ListSearch", kScreenDefinitions), "ON");
}

// Unlike FirstKeyField, which accepts any non-zero KeyFlag, this looks for a KeyFlag of exactly 1.
int DefinitionTables::FindKeyField() const {
  for (int i = 0; i < static_cast<int>(fieldDefs.size()); ++i) {
    if (fieldDefs[i].keyFlag == 1)
      return i;
  }
  return -1;
}

// Finds the first field whose label equals text byte for byte, or -1 when none does.
int DefinitionTables::FindFieldByLabel(std::string_view text) const {
  for (int i = 0; i < static_cast<int>(fieldDefs.size()); ++i) {
    if (fieldDefs[i].label == text)
      return i;
  }
  return -1;
}

}  // namespace vorlin
