/*
 * Checks an installation's configuration for the programming tool and collects every problem
 * rather than stopping at the first. LintInstallation builds a Linter whose Run loads the program,
 * caption, item and file tables, then checks, in order: the catalogue's fixed keys, the program
 * table, the items and files, each reachable screen's field definitions, the initial data sets,
 * the character code tables and the site setting. All checks share one DefinitionTables, so each
 * screen check reloads its field definitions and drains the loader's problem list after the load.
 * Each problem carries a file, section, key and message, which Describe joins into one line.
 */
#include "data/lint/installation_lint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "fieldkit/fieldkit.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "tool_common/ini_text.h"
#include "tool_common/leading_number.h"
#include "tool_common/text_catalogue.h"
#include "tool_common/tool_profile.h"
#include "vorlin/records/definition_tables.h"

namespace fs = std::filesystem;

namespace installation_lint {
namespace {

using vorlin::DefinitionTables;
using vorlin::FieldDef;
using vorlin::FileEntry;
using vorlin::ItemEntry;

// These are the file names that reports carry. Lookups through Get pass base names without ".ini"
// instead.
constexpr std::string_view kDispPgm = "DispPgm.ini";
constexpr std::string_view kPgmText = "PGM_Text.ini";
constexpr std::string_view kPvntsys = "Pvntsys.ini";
constexpr std::string_view kMesText = "Mes_Text.ini";
constexpr std::string_view kCode = "Code.ini";

// Every text that the programming tool takes from its catalogue by a fixed
// section and key; the numbered keys of "PGM", "Select File Dialog" and the
// catalogue files are checked against the tables.
struct CatalogueKeys {
  std::string_view section;
  std::initializer_list<std::string_view> keys;
};
// Each section and key here is looked up exactly as written. CheckCatalogueKeys reports every pair
// the catalogue lacks against Mes_Text.ini.
const CatalogueKeys kCatalogueKeys[] = {
    {"Window Title", {"Title"}},
    {"Command Button", {"OK", "Cancel", "Prev", "Next", "Apply", "ToPC", "ToECR", "ToSD"}},
    {"MENU",
     {"HelpItem", "HelpContents", "HelpAbout", "EditItem", "EditCut", "EditCopy", "EditPast",
      "EditCreate", "EditCharacter"}},
    {"SECTION", {"AppName", "MachienName"}},
    {"SelectFile",
     {"FromECR", "FromPC", "FromSD", "FromMRS", "Label1", "All-item", "No-item", "msg-NoSelect"}},
    {"Home Card", {"Title"}},
    {"Send Choise Dialog", {"msg", "title"}},
    {"Save tmpfile Dialog", {"msg", "title"}},
    {"Send Retry Dialog", {"msg", "title"}},
    {"SD Card Message", {"mes1", "mes2", "mes3", "mes4", "title"}},
    {"Print Message", {"mesPrinterDrv", "titPrinterDrv", "ErrMsg01"}},
    {"Warning Message",
     {"mes2", "mes5", "mes15", "mes16", "mes17", "mes19", "mes22", "mes23", "mes31", "mes38",
      "mes39", "mes100"}},
    {"Warning Title", {"mes2", "mes10", "mes13", "mes16", "mes21", "mes100"}},
    {"About Dialog", {"mes1", "mes2", "mes3"}},
    {"Character Pad", {"mes1", "mes2", "mes3", "mes4", "mes5", "mes6", "mes7"}},
    {"PLU Input Dialog", {"mes1"}},
    {"Communication Wait Dialog", {"mes1", "mes2", "mes3"}},
};

// CheckControl rejects any format or control kind outside these sets before its finer checks.
// kTextBoxKinds is kControlKinds without "DL".
const std::set<std::string_view> kFormats = {"B", "P", "PS", "PC", "PSC", "PD", "PSD", "X", "XE"};
const std::set<std::string_view> kControlKinds = {"DL", "TB", "eText", "TN", "TS"};
const std::set<std::string_view> kTextBoxKinds = {"TB", "eText", "TN", "TS"};

// Builds the numbered ini keys from 1-based counters, e.g. Numbered("key", 3) gives "key3".
std::string Numbered(std::string_view prefix, int n) {
  return std::string(prefix) + std::to_string(n);
}

// Falls back to the raw bytes when the text does not convert, so a report always has some text.
std::string Utf8(std::string_view cp932) {
  return platform::Cp932ToUtf8(cp932).value_or(std::string(cp932));
}

// Strips spaces only, not tabs. Empty or all-space text gives an empty view. Example: "  1A , pic
// " gives "1A , pic".
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Accepts only ASCII letters, digits, '_' and '-'. An empty name fails.
bool IsAsciiPlainName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

// Accepts exactly two characters of 0-9 or upper-case A-F, so "1a" and the catalogue code's longer
// text both fail.
bool IsRegisterFileCode(std::string_view code) {
  return code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
         });
}

// P, PC and PD are the unsigned packed formats; PS, PSC and PSD are the signed ones. CheckRange
// gives a signed field one digit fewer.
bool IsUnsigned(std::string_view format) {
  return format == "P" || format == "PC" || format == "PD";
}

bool IsSigned(std::string_view format) {
  return format == "PS" || format == "PSC" || format == "PSD";
}

// The value of a hexadecimal text, nullopt when it is not one.
std::optional<unsigned long> HexValue(std::string_view text) {
  // At most eight digits are allowed, so the value fits 32 bits. Unlike IsRegisterFileCode,
  // lower-case letters are also accepted.
  if (text.empty() || text.size() > 8)
    return std::nullopt;
  unsigned long value = 0;
  for (const char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    // Any other character, including a space or a sign, rejects the whole text.
    if (digit < 0)
      return std::nullopt;
    // Example: "A1" gives 10 × 16 + 1 = 161.
    value = value * 16 + static_cast<unsigned long>(digit);
  }
  return value;
}

// The layout that the record store reads from a header line.
struct Layout {
  int widthsFlag = 0;
  int rawFlag = 0;
  long maxRecords = 0;
  std::array<int, vorlin::kFieldBlocks> widths{};
  int recordSize = 0;
};

// Only the first line is read, as hex text with two characters per byte. Byte 0 is widthsFlag,
// byte 1 is rawFlag, characters 4 to 7 hold maxRecords, and bytes 9 onward give one width per
// block. The record size is the sum of those widths.
std::optional<Layout> ParseHeader(std::string_view hex) {
  hex = hex.substr(0, hex.find_first_of("\r\n"));
  // A byte past the end of the line counts as 0, so a short header yields zero widths rather than
  // failing. Only a byte that is present but not hex fails the parse.
  auto byte = [&](std::size_t index) -> std::optional<unsigned long> {
    if (2 * index + 2 > hex.size())
      return 0;
    return HexValue(hex.substr(2 * index, 2));
  };
  Layout layout;
  const auto widthsFlag = byte(0);
  const auto rawFlag = byte(1);
  // Lines shorter than 8 characters fail the whole parse. Example: a line starting "0000002A"
  // gives maxRecords 0x2A = 42.
  const auto maxRecords = hex.size() >= 8 ? HexValue(hex.substr(4, 4)) : std::nullopt;
  if (!widthsFlag || !rawFlag || !maxRecords)
    return std::nullopt;
  layout.widthsFlag = static_cast<int>(*widthsFlag);
  layout.rawFlag = static_cast<int>(*rawFlag);
  layout.maxRecords = static_cast<long>(*maxRecords);
  // Byte 8 (characters 16 and 17) is not read.
  for (int b = 0; b < vorlin::kFieldBlocks; ++b) {
    const auto width = byte(9 + static_cast<std::size_t>(b));
    if (!width)
      return std::nullopt;
    layout.widths[static_cast<std::size_t>(b)] = static_cast<int>(*width);
    layout.recordSize += static_cast<int>(*width);
  }
  return layout;
}

// Holds one run's state: the catalogue read from the program folder, the tables loaded through it,
// the problems found, and the data files already checked. Run moves the problems out, so they are
// returned only once.
class Linter {
 public:
  // tables_ is built from catalogue_. This works only because catalogue_ is declared before
  // tables_ and members initialise in declaration order.
  explicit Linter(const InstallationFolders& folders)
      : folders_(folders),
        catalogue_(tool::IniText(folders.programFolder, tool::kVorlinProfile.iniBufferSize),
                   tool::kVorlinProfile),
        tables_(catalogue_) {}

  // LoadTables must come first, because every later check walks the program, item and file tables
  // it fills.
  std::vector<LintProblem> Run() {
    LoadTables();
    CheckCatalogueKeys();
    CheckPrograms();
    CheckItemsAndFiles();
    for (const auto& [screen, item] : ScreensToCheck())
      CheckScreen(screen, item);
    CheckInitialValues();
    CheckCodeTables();
    CheckSiteSettings();
    return std::move(problems_);
  }

 private:
  // An empty section or key means the problem concerns the whole file; Describe then leaves those
  // parts out.
  void Report(std::string_view file, std::string_view section, std::string_view key,
              std::string message) {
    problems_.push_back(
        {std::string(file), std::string(section), std::string(key), std::move(message)});
  }

  // The checks treat an empty result as an absent key.
  std::string Get(std::string_view section, std::string_view key, std::string_view base) const {
    return catalogue_.ini().Get(section, key, base);
  }

  bool CatalogueHas(std::string_view section, std::string_view key) const {
    return catalogue_.GetMesText(section, key) != tool::kNotConfigured;
  }

  // The loaders' own reports ("DispPgm [section] key") as lint problems.
  void TakeLoaderProblems() {
    // Turns a loader location such as "DispPgm [PGM] sec3" into the file "DispPgm.ini", section
    // "PGM" and key "sec3". A location without both " [" and "] " is reported whole, as the file.
    for (const vorlin::DefinitionProblem& problem : tables_.problems()) {
      const std::string& where = problem.where;
      const auto open = where.find(" [");
      const auto close = where.find("] ", open);
      if (open == std::string::npos || close == std::string::npos) {
        Report(where, {}, {}, Utf8(problem.reason));
        continue;
      }
      Report(where.substr(0, open) + ".ini", where.substr(open + 2, close - open - 2),
             where.substr(close + 2),
             "the loader refuses \"" + Utf8(problem.value) + "\": " + Utf8(problem.reason));
    }
    // Clearing keeps the next call from reporting the same problems again.
    tables_.ClearProblems();
  }

  void LoadTables() {
    tables_.LoadProgramTable();
    tables_.LoadProgramCaptions();
    tables_.LoadItemFileTables();
    TakeLoaderProblems();
    if (tables_.programs.empty())
      Report(kDispPgm, "PGM", "num", "the tool needs at least one screen");
    if (tables_.items.empty())
      Report(kPvntsys, "ITEM", "itemnum", "the tool needs at least one item");
    if (tables_.files.empty())
      Report(kPvntsys, "FILE", "filenum", "the tool needs at least one file");
  }

  void CheckCatalogueKeys() {
    for (const CatalogueKeys& entry : kCatalogueKeys) {
      for (const std::string_view key : entry.keys) {
        if (!CatalogueHas(entry.section, key))
          Report(kMesText, entry.section, key, "the tool reads this text; the catalogue lacks it");
      }
    }
  }

  // A linear search that returns the first item with the name. Unnamed entries never match.
  const ItemEntry* ItemNamed(std::string_view name) const {
    for (const ItemEntry& item : tables_.items) {
      if (!item.name.empty() && item.name == name)
        return &item;
    }
    return nullptr;
  }

  // Program n is key "secn" of [PGM]. The first word of its screen string must name an item, and
  // its caption must be present and used by no earlier program.
  void CheckPrograms() {
    std::map<std::string, std::string> captions;  // caption -> key
    for (int n = 1; n <= static_cast<int>(tables_.programs.size()); ++n) {
      const vorlin::ProgramEntry& entry = tables_.programs[static_cast<std::size_t>(n - 1)];
      const std::string key = Numbered("sec", n);
      if (entry.screen.empty()) {
        Report(kDispPgm, "PGM", key, "no screen string");
        continue;
      }
      // With no space, find returns npos and the whole string is taken.
      const std::string item = entry.screen.substr(0, entry.screen.find(' '));
      if (!ItemNamed(item))
        Report(kDispPgm, "PGM", key,
               "the first word \"" + item + "\" names no item of Pvntsys.ini");
      if (entry.caption.empty()) {
        Report(kMesText, "PGM", key, "the home card needs a caption for the screen");
      } else if (auto [it, inserted] = captions.emplace(entry.caption, key); !inserted) {
        Report(kMesText, "PGM", key,
               "the caption repeats that of " + it->second +
                   "; the home card opens the first screen of a caption");
      }
    }
  }

  // File n is key "filen". Entries with empty names are skipped. Every other entry needs a plain
  // name and either the catalogue code or a two-digit register code.
  void CheckItemsAndFiles() {
    for (int n = 1; n <= static_cast<int>(tables_.files.size()); ++n) {
      const FileEntry& file = tables_.files[static_cast<std::size_t>(n - 1)];
      const std::string key = Numbered("file", n);
      if (file.name.empty())
        continue;  // reported by the loader, or an empty entry
      if (!IsAsciiPlainName(file.name))
        Report(kPvntsys, "FILE", key, "the file name must be a plain ASCII name");
      if (file.fileCode == vorlin::kCatalogueFileCode) {
        CheckCatalogueFile(file);
      } else if (!IsRegisterFileCode(file.fileCode)) {
        Report(kPvntsys, "FILE", key,
               "the code must be two upper-case hexadecimal digits or INIFILE");
      }
    }
    for (int n = 1; n <= static_cast<int>(tables_.items.size()); ++n) {
      const ItemEntry& item = tables_.items[static_cast<std::size_t>(n - 1)];
      const std::string key = Numbered("item", n);
      if (item.name.empty()) {
        Report(kPvntsys, "ITEM", key, "no usable item");
        continue;
      }
      if (item.caption == tool::kNotConfigured)
        Report(kMesText, "Select File Dialog", key, "the item list needs a caption");
      if (item.fileIndex.empty()) {
        Report(kPvntsys, "ITEM", key, "an item needs at least one file");
        continue;
      }
      // The first file of an item with the catalogue code fails this check.
      const FileEntry& first = tables_.files[static_cast<std::size_t>(item.fileIndex.front())];
      if (!IsRegisterFileCode(first.fileCode))
        Report(kPvntsys, "ITEM", key,
               "the first file must be a data file: the tool tests it to see the item arrived");
    }
  }

  // A catalogue file is the Mes_Text section named after the file. Its num gives the record count,
  // and key1 to keyN must each have text. A count that LeadingInt16 cannot read skips the record
  // checks without a report.
  void CheckCatalogueFile(const FileEntry& file) {
    const std::string num = Get(file.name, "num", "Mes_Text");
    if (num.empty()) {
      Report(kMesText, file.name, "num", "the records of the catalogue file need a count");
      return;
    }
    const auto count = tool::LeadingInt16(num);
    for (int r = 1; count && r <= *count; ++r) {
      if (Get(file.name, Numbered("key", r), "Mes_Text").empty())
        Report(kMesText, file.name, Numbered("key", r), "record of the catalogue file missing");
    }
  }

  // Every screen that the tool can open: the home card's, the screens that
  // list rows open and the item screens that Create opens.
  std::vector<std::pair<std::string, const ItemEntry*>> ScreensToCheck() {
    // Screens reached from [PGM] come first. The loop below then walks the growing list, so
    // screens reached from a list are checked in turn.
    std::vector<std::pair<std::string, const ItemEntry*>> screens;
    std::set<std::string> seen;
    // Drops a screen whose first word names no item and reports a screen with no "num" in DispPgm.
    // Every other screen is added once, however many places open it.
    auto add = [&](const std::string& screen, std::string_view from, std::string_view key) {
      const ItemEntry* item = ItemNamed(screen.substr(0, screen.find(' ')));
      if (!item)
        return;  // reported with the program table
      if (Get(screen, "num", "DispPgm").empty()) {
        Report(kDispPgm, from, key, "opens the screen \"" + screen + "\", which is not defined");
        return;
      }
      if (seen.insert(screen).second)
        screens.emplace_back(screen, item);
    };
    for (int n = 1; n <= static_cast<int>(tables_.programs.size()); ++n) {
      const std::string& screen = tables_.programs[static_cast<std::size_t>(n - 1)].screen;
      if (!screen.empty())
        add(screen, "PGM", Numbered("sec", n));
    }
    // The loop uses an index rather than an iterator, because add() may reallocate screens while
    // it runs.
    for (std::size_t i = 0; i < screens.size(); ++i) {
      const std::string screen = screens[i].first;  // copy: add() grows the list
      const std::string item = screen.substr(0, screen.find(' '));
      // Only list screens open other screens. Example: "X List" with row0 "Edit" adds "X Edit",
      // and with Create/Delete enabled it also adds "X Item".
      if (!screen.ends_with(" List"))
        continue;
      const std::string row = Get(screen, "row0", "DispPgm");
      if (row.empty())
        Report(kDispPgm, screen, "row0", "a list needs the screen that opens its rows");
      else
        add(item + " " + row, screen, "row0");
      if (tables_.CreateDeleteEnabled(screen))
        add(item + " Item", screen, "Create/Delete");
    }
    return screens;
  }

  // The DispPgm key number of each entry of the field table (keys without a
  // value are skipped by the loader).
  std::vector<std::string> FieldKeys(const std::string& screen) const {
    // Entry i of the result is the key of the loader's i-th definition text. Example: num 4 with
    // key2 empty gives key1, key3 and key4.
    std::vector<std::string> keys;
    const auto count = tool::LeadingInt16(Get(screen, "num", "DispPgm"));
    for (int c = 1; count && c <= *count; ++c) {
      if (!Get(screen, Numbered("key", c), "DispPgm").empty())
        keys.push_back(Numbered("key", c));
    }
    return keys;
  }

  // The option header <name>.opt is tried first, then the initial set's <name>.fds. The first file
  // that can be read decides, even when its header does not parse.
  std::optional<Layout> FileLayout(const FileEntry& file) const {
    for (const fs::path& header : {folders_.optionHeaders / (file.name + ".opt"),
                                   folders_.initialSets / (file.name + ".fds")}) {
      if (const std::optional<std::string> text = platform::ReadWholeFile(header))
        return ParseHeader(*text);
    }
    return std::nullopt;
  }

  void CheckScreen(const std::string& screen, const ItemEntry* item) {
    const bool list = screen.ends_with(" List");
    const bool messages = screen.starts_with("MesText ");
    // Loading replaces tables_.fieldDefs for this screen. A failed load reports the loader's
    // problems and skips the rest of the checks.
    if (!tables_.LoadFieldDefs(screen, item->fileCount())) {
      TakeLoaderProblems();
      return;
    }
    TakeLoaderProblems();
    tables_.LoadFieldTexts(screen);
    if (Get(screen, "title", "PGM_Text").empty())
      Report(kPgmText, screen, "title", "the screen needs a title");

    const std::vector<std::string> keys = FieldKeys(screen);
    std::map<std::string, std::string> labels;  // label -> key
    for (std::size_t k = 0; k < tables_.fieldDefs.size(); ++k) {
      const FieldDef& field = tables_.fieldDefs[k];
      // The loader leaves out a definition it cannot use; the others keep their keys.
      if (field.textKey < 1 || static_cast<std::size_t>(field.textKey) > keys.size())
        continue;
      // key is the definition's real DispPgm key, used for DispPgm reports. textKey is used for
      // PGM_Text reports. Example: textKey 2 with keys key1, key3 gives key "key3" and textKey
      // "key2".
      const std::string& key = keys[static_cast<std::size_t>(field.textKey) - 1];
      const std::string textKey = Numbered("key", field.textKey);
      CheckKeyFlag(screen, key, field, k, list, messages);
      CheckControl(screen, key, field, list);
      if (field.format == "B")
        CheckChoices(screen, key, textKey, field);
      else
        CheckRange(screen, key, field);
      CheckPlacement(screen, key, field, *item);
      // Only the first failing label rule is reported for a field.
      if (field.label.empty()) {
        Report(kPgmText, screen, textKey, "the field needs a label");
      } else if (field.label.find(',') != std::string::npos) {
        Report(kPgmText, screen, textKey, "a label must not hold \",\" (the list joins labels)");
      } else if (auto [it, inserted] = labels.emplace(field.label, textKey); !inserted) {
        Report(kPgmText, screen, textKey,
               "the label repeats that of " + it->second + "; the editors find fields by label");
      }
    }
    // List screens, and screens not starting with "MesText ", need a key field, but only when they
    // have any fields at all.
    if ((list || !messages) && tables_.FindKeyField() < 0 && !tables_.fieldDefs.empty())
      Report(kDispPgm, screen, keys.empty() ? "num" : keys.front(), "the screen needs a key field");
  }

  // The flag must be 0 or 1, and a key field must be definition 0. Except on message screens that
  // are not lists, the key field must also be format P with a smallest value of at least 1.
  void CheckKeyFlag(const std::string& screen, const std::string& key, const FieldDef& field,
                    std::size_t index, bool list, bool messages) {
    if (field.keyFlag != 0 && field.keyFlag != 1) {
      Report(kDispPgm, screen, key, "the key flag is 0 or 1");
      return;
    }
    if (field.keyFlag == 0)
      return;
    if (index != 0) {
      Report(kDispPgm, screen, key, "the key field must be field 0");
      return;
    }
    if (messages && !list)
      return;
    if (field.format != "P")
      Report(kDispPgm, screen, key, "the key field must be packed (P): codes are stored as P");
    if (field.minValue < 1)
      Report(kDispPgm, screen, key, "the key field's smallest value must be at least 1");
  }

  void CheckControl(const std::string& screen, const std::string& key, const FieldDef& field,
                    bool list) {
    if (!kFormats.contains(field.format)) {
      Report(kDispPgm, screen, key, "unknown format \"" + field.format + "\"");
      return;
    }
    if (!kControlKinds.contains(field.controlKind)) {
      Report(kDispPgm, screen, key, "unknown control kind \"" + field.controlKind + "\"");
      return;
    }
    // List screens skip the control rules below; only the known format and kind are required.
    if (list)
      return;  // a list shows every field as text
    if (field.controlKind == "TS" && field.keyFlag == 0)
      Report(kDispPgm, screen, key, "TS is the key box; other fields take TB, TN or DL");
    if (field.controlKind == "DL" && field.format != "B" && field.keyFlag == 0)
      Report(kDispPgm, screen, key, "a drop-down list that is not the key needs format B");
    if (kTextBoxKinds.contains(field.controlKind) && (field.format == "B" || field.format == "XE"))
      Report(kDispPgm, screen, key,
             "a text box of format " + field.format +
                 " fails the number check on every exit; use DL for B and show XE in a list");
  }

  // The bit list must hold distinct characters '0' to '7'. The choice values must be 0, 1, 2 and
  // so on, and there can be no more choices than the bits can encode. Each choice caption is keyed
  // as "*keyN_j" in PGM_Text.
  void CheckChoices(const std::string& screen, const std::string& key, const std::string& textKey,
                    const FieldDef& field) {
    std::set<char> bits;
    for (const char bit : field.bitList) {
      if (bit < '0' || bit > '7' || !bits.insert(bit).second) {
        Report(kDispPgm, screen, key, "the bit list holds distinct bit numbers 0 to 7");
        return;
      }
    }
    if (bits.empty())
      Report(kDispPgm, screen, key, "a field of format B needs a bit list");
    if (field.choiceValues.empty())
      Report(kDispPgm, screen, key, "a field of format B needs its choice values");
    for (std::size_t j = 0; j < field.choiceValues.size(); ++j) {
      if (field.choiceValues[j] != static_cast<int>(j)) {
        Report(kDispPgm, screen, key,
               "the choice values must be 0, 1, 2 ... in order: the stored value is the list "
               "position");
        break;
      }
    }
    // Example: bit list "01" gives 2 bits, so at most 4 choices.
    if (!bits.empty() && field.choiceValues.size() > (std::size_t{1} << bits.size()))
      Report(kDispPgm, screen, key, "more choices than the bits can hold");
    for (std::size_t j = 0; j < field.choiceCaptions.size(); ++j) {
      if (field.choiceCaptions[j].empty())
        Report(kPgmText, screen, "*" + textKey + "_" + std::to_string(j + 1),
               "the choice needs a caption");
    }
  }

  void CheckRange(const std::string& screen, const std::string& key, const FieldDef& field) {
    if (field.byteLength < 1) {
      Report(kDispPgm, screen, key, "the field needs a byte length");
      return;
    }
    // Text formats have no numeric limits to check.
    if (field.format == "X" || field.format == "XE")
      return;
    if (field.minValue > field.maxValue)
      Report(kDispPgm, screen, key, "the smallest value is above the largest");
    if (field.minValue != std::floor(field.minValue) ||
        field.maxValue != std::floor(field.maxValue))
      Report(kDispPgm, screen, key, "limits are whole numbers in stored units");
    if (IsUnsigned(field.format) && field.minValue < 0)
      Report(kDispPgm, screen, key, "an unsigned field cannot hold a negative smallest value");
    // Packed data holds two digits per byte, and a signed format gives one digit to the sign.
    // Example: PS with 3 bytes gives 5 digits, so the largest is 99999. P with 5 bytes gives 10
    // digits, which is capped at 2147483647.
    const int digits = IsSigned(field.format) ? 2 * field.byteLength - 1 : 2 * field.byteLength;
    const double largest = std::min(std::pow(10.0, digits) - 1, 2147483647.0);
    if (field.maxValue > largest || field.minValue < -largest) {
      Report(kDispPgm, screen, key,
             "the limits do not fit " + std::to_string(field.byteLength) + " bytes of " +
                 field.format);
    }
    // Only the decimal formats PD and PSD are checked against the digit count.
    if ((field.format == "PD" || field.format == "PSD") && field.decimals > digits)
      Report(kDispPgm, screen, key, "more decimals than digits");
  }

  void CheckPlacement(const std::string& screen, const std::string& key, const FieldDef& field,
                      const ItemEntry& item) {
    // fileSlot picks which of the item's files holds the field.
    if (field.fileSlot < 0 || field.fileSlot >= item.fileCount())
      return;  // refused by the loader
    const FileEntry& file = tables_.files[static_cast<std::size_t>(item.fileIndex[field.fileSlot])];
    if (file.fileCode == vorlin::kCatalogueFileCode) {
      if (field.format != "XE")
        Report(kDispPgm, screen, key, "a field of a catalogue file must be of format XE");
      return;
    }
    if (field.format == "XE") {
      Report(kDispPgm, screen, key, "format XE reads the catalogue: its file must be an INIFILE");
      return;
    }
    const std::optional<Layout> layout = FileLayout(file);
    if (!layout)
      return;  // reported with the initial values
    const int width = layout->widths[static_cast<std::size_t>(field.fieldNo)];
    // A B field counts as one byte. Example: byteOffset 3 with length 2 in a block 4 bytes wide
    // reaches byte 5, so it is reported.
    const int length = field.format == "B" ? 1 : field.byteLength;
    if (field.byteOffset + length > width) {
      Report(kDispPgm, screen, key,
             "the field runs past block " + std::to_string(field.fieldNo) + " of " + file.name +
                 " (" + std::to_string(width) + " bytes)");
    }
  }

  // checkedFiles_ ensures each data file is checked once, even when several items share it. The
  // first item that uses a file is the one whose screens check that file's keys.
  void CheckInitialValues() {
    for (const ItemEntry& item : tables_.items) {
      for (std::size_t slot = 0; slot < item.fileIndex.size(); ++slot) {
        const FileEntry& file = tables_.files[static_cast<std::size_t>(item.fileIndex[slot])];
        if (file.name.empty() || file.fileCode == vorlin::kCatalogueFileCode)
          continue;
        if (checkedFiles_.insert(file.name).second)
          CheckInitialSet(item, file);
      }
    }
  }

  // Needs both <name>.fds and <name>.dat in the initial sets. The header's own code must match the
  // file code. The layout, taken from .opt first, decides whether the data is a raw block or a set
  // of records.
  void CheckInitialSet(const ItemEntry& item, const FileEntry& file) {
    const std::string fds = "MRS-data/" + file.name + ".fds";
    const std::string dat = "MRS-data/" + file.name + ".dat";
    const std::optional<std::string> header =
        platform::ReadWholeFile(folders_.initialSets / (file.name + ".fds"));
    const std::optional<std::string> data =
        platform::ReadWholeFile(folders_.initialSets / (file.name + ".dat"));
    if (!header || !data) {
      Report(fds, {}, {}, "the initial values lack the data set of " + file.name);
      return;
    }
    const std::optional<Layout> own = ParseHeader(*header);
    const std::optional<Layout> layout = FileLayout(file);
    if (!own || !layout) {
      Report(fds, {}, {}, "the header cannot be read");
      return;
    }
    const auto code = HexValue(file.fileCode);
    // A non-zero widthsFlag names the file; otherwise rawFlag does. Example: a header starting
    // "001A" gives 0x1A, which matches code "1A".
    const int headerCode = own->widthsFlag != 0 ? own->widthsFlag : own->rawFlag;
    if (IsRegisterFileCode(file.fileCode) && code && headerCode != static_cast<int>(*code)) {
      Report(fds, {}, {}, "the header names another register file than code " + file.fileCode);
    }
    if (layout->rawFlag != 0) {
      // The data is hex text, so recordSize 12 needs 24 characters.
      if (static_cast<int>(data->size()) != 2 * layout->recordSize)
        Report(dat, {}, {}, "the block does not match the widths of its option header");
      return;
    }
    if (layout->recordSize == 0) {
      Report(fds, {}, {}, "a record file needs field widths");
      return;
    }
    // Example: recordSize 10 and 65 characters give 3 records, with the leftover reported.
    const std::size_t recordChars = 2 * static_cast<std::size_t>(layout->recordSize);
    const std::size_t records = data->size() / recordChars;
    if (data->size() % recordChars != 0)
      Report(dat, {}, {}, "the data file does not hold whole records");
    if (static_cast<long>(records) > layout->maxRecords)
      Report(dat, {}, {}, "more records than MaxRecords");
    CheckKeys(item, file, *layout, *data, records, dat);
    // Slot 0 is this data file itself. Each later catalogue file must list as many records as this
    // file holds.
    for (std::size_t slot = 1; slot < item.fileIndex.size(); ++slot) {
      const FileEntry& other = tables_.files[static_cast<std::size_t>(item.fileIndex[slot])];
      if (other.fileCode != vorlin::kCatalogueFileCode)
        continue;
      const auto count = tool::LeadingInt16(Get(other.name, "num", "Mes_Text"));
      if (count && static_cast<std::size_t>(*count) != records) {
        Report(kMesText, other.name, "num",
               "the catalogue file holds " + std::to_string(*count) + " records, " + file.name +
                   " " + std::to_string(records));
      }
    }
  }

  // The keys stand in ascending order inside the key field's range.
  void CheckKeys(const ItemEntry& item, const FileEntry& file, const Layout& layout,
                 const std::string& data, std::size_t records, const std::string& dat) {
    // Uses the first program screen of this item whose definitions load and whose key field lies
    // in this file. It returns after checking that one screen.
    for (const vorlin::ProgramEntry& entry : tables_.programs) {
      const std::string name = entry.screen.substr(0, entry.screen.find(' '));
      if (name != item.name || !tables_.LoadFieldDefs(entry.screen, item.fileCount()))
        continue;
      // Problems from this load are dropped; the load only serves to find the key field.
      tables_.ClearProblems();
      const int keyIndex = tables_.FindKeyField();
      if (keyIndex < 0)
        continue;
      const FieldDef& key = tables_.fieldDefs[static_cast<std::size_t>(keyIndex)];
      if (tables_.files[static_cast<std::size_t>(item.fileIndex[key.fileSlot])].name != file.name)
        continue;
      // The key's position inside a record is its byteOffset plus the widths of the earlier
      // blocks. Example: offset 1 in block 2 with blocks 0 and 1 of widths 4 and 6 gives position
      // 11.
      int position = key.byteOffset;
      for (int b = 0; b < key.fieldNo; ++b)
        position += layout.widths[static_cast<std::size_t>(b)];
      // Starting from 0 means keys must be at least 1 and strictly rising, so equal keys are
      // reported.
      long previous = 0;
      const std::size_t recordChars = 2 * static_cast<std::size_t>(layout.recordSize);
      for (std::size_t r = 0; r < records; ++r) {
        const std::string record = data.substr(r * recordChars, recordChars);
        const long value = GetPackData(record.c_str(), position, key.byteLength);
        const std::string where = "record " + std::to_string(r + 1);
        if (value <= previous)
          Report(dat, {}, where, "the keys must rise from record to record");
        if (value < key.minValue || value > key.maxValue)
          Report(dat, {}, where, "the key lies outside the range of " + entry.screen);
        previous = value;
      }
      return;
    }
  }

  void CheckCodeTables() {
    // In "XCHG CODE" each code must be at most 0xFF. In "XCHG CODE2" each code must lie from 0x100
    // to 0xFFFF. Each value Cn reads as "code, picture", e.g. "1A2B, pic".
    for (const std::string_view section : {"XCHG CODE", "XCHG CODE2"}) {
      const bool doubleByte = section == "XCHG CODE2";
      const std::string num = Get(section, "num", "Code");
      const auto count = tool::LeadingInt16(num);
      if (!count || *count < 1) {
        Report(kCode, section, "num", "the character pad needs at least one character");
        continue;
      }
      for (int n = 1; n <= *count; ++n) {
        const std::string key = Numbered("C", n);
        const std::string value = Get(section, key, "Code");
        const auto comma = value.find(',');
        // Without a comma the whole value is read as the code and the picture is empty, so that
        // case is reported below.
        const auto code = HexValue(Trim(std::string_view(value).substr(0, comma)));
        const std::string_view picture = comma == std::string::npos
                                             ? std::string_view{}
                                             : Trim(std::string_view(value).substr(comma + 1));
        if (!code || (doubleByte ? *code <= 0xFF || *code > 0xFFFF : *code > 0xFF))
          Report(kCode, section, key,
                 doubleByte ? "needs a double-byte register code" : "needs a single-byte code");
        if (picture.empty())
          Report(kCode, section, key, "needs the name of its picture");
      }
    }
    // Both special codes must parse as hex. An empty value fails too.
    for (const std::string_view key : {"4BYTE", "NULL"}) {
      if (!HexValue(Get("SP CODE", key, "Code")))
        Report(kCode, "SP CODE", key, "needs a hexadecimal code");
    }
  }

  void CheckSiteSettings() {
    const std::string value = Get("SD Card Control Config", "SelectDrive", "INI-data/preset");
    if (value.empty())
      Report("preset.ini", "SD Card Control Config", "SelectDrive", "the site setting is missing");
  }

  const InstallationFolders& folders_;
  tool::TextCatalogue catalogue_;
  DefinitionTables tables_;
  std::set<std::string> checkedFiles_;
  std::vector<LintProblem> problems_;
};

}  // namespace

// Example: "DispPgm.ini [PGM] sec3: no screen string".
std::string LintProblem::Describe() const {
  std::string text = file;
  if (!section.empty())
    text += " [" + section + "]";
  if (!key.empty())
    text += " " + key;
  return text + ": " + message;
}

// The Linter keeps a reference to folders, which only needs to live for this call.
std::vector<LintProblem> LintInstallation(const InstallationFolders& folders) {
  return Linter(folders).Run();
}

}  // namespace installation_lint
