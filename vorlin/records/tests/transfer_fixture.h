/*
 * Sets up, for each transfer test, a program folder holding the message catalogue and the three
 * set folders, plus a session whose definition tables hold four files, four items and three
 * programs. The session is built over the folder's paths and the scripted UI, so every message box
 * a flow shows is recorded in ui_ for comparison with Box(). The helpers select items before a
 * flow runs and read back afterwards what it left in DataDir. Members are built in declaration
 * order, so key_ is set before the folder and the session exist.
 */
#pragma once
// A programming tool's session over a temporary program folder, with items
// and files that exercise the transfers: "Dept" shares the file PLU with the
// item "PLU", "Msg" has only a catalogue file, and a card drive folder for the
// SD-card exchange.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "fieldkit/fieldkit.h"
#include "platform/testing/scoped_env.h"
#include "tool_common/fixed_text.h"
#include "tool_common/process_wait.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/testing/scripted_drive_chooser.h"
#include "tool_common/testing/scripted_ui.h"
#include "vorlin/records/vorlin_session.h"

namespace vorlin::testing {

// Written to Mes_Text.ini by the constructor; the texts and titles that the tests build with Box()
// must match these entries.
inline constexpr char kTransferCatalogue[] =
    "[Window Title]\nTitle=ヴォルリン\n"
    "[Communication Wait Dialog]\nmes1=起動できません：\nmes2=USBを開けません\n"
    "mes3=通信に失敗しました\n"
    "[Send Retry Dialog]\nmsg=もう一度送信しますか？\ntitle=再送信\n"
    "[SD Card Message]\nmes1=カードがありません\nmes2=カードエラー\nmes3=書き込みました\n"
    "mes4=読み込みました\ntitle=ＳＤカード\n";

class TransferTest : public ::testing::Test {
 protected:
  TransferTest() : session_(app_.paths(), ui_) {
    app_.WriteText("Mes_Text.ini", kTransferCatalogue);
    // Creating the set folders up front gives each save a CUR-data to replace; the tests that
    // remove it are checking the failure path.
    for (const char* folder :
         {"DATA/Vorlin/CUR-data", "DATA/Vorlin/MRS-data", "DATA/Vorlin/Opt-data"}) {
      app_.root().MakeFolder("app/" + std::string(folder));
    }
    DefinitionTables& tables = session_.tables;
    // Files are referred to by position: PLU 0, Dept 1, Msg 2, Tax 3; the items' fileIndex lists
    // below use these positions, so Dept's {1, 0} covers Dept's file and then PLU's.
    for (const auto& [name, code] : {std::pair{"PLU", "12"}, std::pair{"Dept", "13"},
                                     std::pair{"Msg", "INIFILE"}, std::pair{"Tax", "34"}}) {
      FileEntry& file = tables.files.emplace_back();
      file.name = name;
      file.fileCode = code;
    }
    const std::pair<const char*, std::vector<int>> items[] = {
        {"PLU", {0}}, {"Dept", {1, 0}}, {"Msg", {2}}, {"Tax", {3}}};
    for (const auto& [name, files] : items) {
      ItemEntry& item = tables.items.emplace_back();
      item.name = name;
      item.fileIndex = files;
    }
    // The key is taken after emplace_back, so the programs get "sec1", "sec2" and "sec3"; the flow
    // tests check each one's itemIndex.
    for (const char* screen : {"PLU", "Dept List", "Tax"}) {
      ProgramEntry& program = tables.programs.emplace_back();
      program.key = "sec" + std::to_string(tables.programs.size());
      program.screen = screen;
    }
  }

  // Every item is reset first, so only the listed names end up selected; a name that matches no
  // item is ignored.
  void Select(std::initializer_list<const char*> names) {
    for (ItemEntry& item : session_.tables.items) {
      item.selected = 0;
      for (const char* name : names) {
        if (item.name == name)
          item.selected = 1;
      }
    }
  }

  // Names come back in table order, not in the order they were given: Select({"Tax", "PLU"}) gives
  // {"PLU", "Tax"}.
  std::vector<std::string> SelectedItems() const {
    std::vector<std::string> names;
    for (const ItemEntry& item : session_.tables.items) {
      if (item.selected == 1)
        names.push_back(item.name);
    }
    return names;
  }

  // The plain content of a scrambled file of the program folder.
  std::string Unscrambled(std::string_view relative) const {
    // The decoded copy goes under the root, outside the program folder, so it never shows up in
    // DataFiles or in a set tree; it is removed first so a copy left by an earlier call cannot be
    // read back.
    const std::filesystem::path plain = app_.root() / "unscrambled.tmp";
    std::filesystem::remove(plain);
    ScrambleDec((app_.path() / relative).c_str(), plain.c_str());
    return app_.root().Read("unscrambled.tmp");
  }

  // Every file (not folder) directly in DataDir, by name.
  std::vector<std::string> DataFiles() const {
    std::vector<std::string> names;
    // Not recursive, so the Vorlin folder and its sets are skipped; sorting makes the result
    // comparable with a literal vector.
    for (const auto& entry : std::filesystem::directory_iterator(app_.path() / "DATA")) {
      if (entry.is_regular_file())
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  tool::MessageBox Box(std::string_view utf8Text, std::string_view utf8Title,
                       tool::MessageIcon icon = tool::MessageIcon::kError,
                       tool::MessageButtons buttons = tool::MessageButtons::kOk) const {
    // MessageBox takes buttons before icon, the reverse of this helper's parameter order.
    return {tool::FixedText(utf8Text), tool::FixedText(utf8Title), buttons, icon};
  }

  testing_support::ScopedEnv key_{"QRM910_SCRAMBLE_KEY", "t3stKey"};
  tool::testing::ProgramFolder app_;
  tool::testing::ScriptedUi ui_;
  tool::testing::ScriptedDriveChooser chooser_;
  tool::SleepingWaiter waiter_;
  VorlinSession session_;
};

}  // namespace vorlin::testing
