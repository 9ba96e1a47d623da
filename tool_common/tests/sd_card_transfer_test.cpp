#include "tool_common/sd_card_transfer.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/files.h"
#include "platform/testing/card_slot.h"
#include "platform/testing/entries_in_the_way.h"
#include "platform/testing/folder_contents.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/step_action.h"
#include "platform/testing/without_exchange.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/message_lines.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/testing/scripted_drive_chooser.h"
#include "tool_common/testing/scripted_ui.h"

namespace tool {
namespace {

namespace fs = std::filesystem;
using testing::MessageLines;
using testing::ProgramFolder;
using testing::ScriptedDriveChooser;
using testing::ScriptedUi;
using testing_support::FolderContents;
using testing_support::FolderTree;

constexpr char kCardCatalogue[] =
    "[SD Card Message]\nmes1=ＳＤカードが見つかりません。\n"
    "mes2=ＳＤカードの読み書きに失敗しました。ＳＤカードを確認してください。\n"
    "mes3=書き込みました\nmes4=読み込みました\ntitle=ＳＤカード\n";
constexpr std::string_view kCardFailed =
    "ＳＤカードの読み書きに失敗しました。ＳＤカードを確認してください。";

TEST(SdCardTransfer, AllowsTheDriveChoiceOnlyForTheNumberOne) {
  struct Case {
    const char* preset;   // preset.ini, nullptr for none
    const char* preset1;  // preset1.ini, nullptr for none
    bool enabled;
  };
  const Case cases[] = {
      {"SelectDrive=1", nullptr, true},
      {"SelectDrive= 1 ; by hand", nullptr, true},
      {"SelectDrive=01", nullptr, true},
      {"SelectDrive=2", nullptr, false},
      {"SelectDrive=0", nullptr, false},
      {"SelectDrive=1.5", nullptr, false},
      {"SelectDrive=yes", nullptr, false},
      {"SelectDrive=", nullptr, false},
      {nullptr, nullptr, false},
      {"Other=1", "SelectDrive=1", true},
      {"SelectDrive=NULL", "SelectDrive=1", true},
      {"SelectDrive=2", "SelectDrive=1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.preset ? c.preset : "-") + " / " + (c.preset1 ? c.preset1 : "-"));
    ProgramFolder app;
    if (c.preset)
      app.WriteText("INI-data/preset.ini", "[SD Card Control Config]\n" + std::string(c.preset));
    if (c.preset1)
      app.WriteText("INI-data/preset1.ini", "[SD Card Control Config]\n" + std::string(c.preset1));
    const TextCatalogue catalogue(IniText(app.path(), 1100), kVorlinProfile);
    ScriptedUi ui;
    ScriptedDriveChooser chooser;
    SdCardTransfer card(catalogue, ui, chooser);
    card.ReadSelectDriveOption();
    EXPECT_EQ(card.selectDriveEnabled(), c.enabled);
  }
}

TEST(SdCardTransfer, ShowsTheCardMessagesUnderTheCardTitle) {
  ProgramFolder app;
  app.WriteText("Mes_Text.ini",
                "[SD Card Message]\nmes1=カードがありません\nmes3=書き込みました\n"
                "mes4=読み込みました\ntitle=ＳＤカード\n");
  const TextCatalogue catalogue(IniText(app.path(), 1100), kVorlinProfile);
  ScriptedUi ui;
  ScriptedDriveChooser chooser;
  SdCardTransfer card(catalogue, ui, chooser);
  card.ShowSdCardError(0);
  card.ShowSdCardError(2);
  card.ShowSdCardError(1);  // "mes2" is missing from the catalogue
  card.ShowSdCardError(3);
  card.ShowAllWritten();
  card.ShowAllRead();
  const std::string title = FixedText("ＳＤカード");
  const std::vector<MessageBox> expected = {
      {FixedText("カードがありません"), title, MessageButtons::kOk, MessageIcon::kError},
      {"NULL", title, MessageButtons::kOk, MessageIcon::kError},
      {"NULL", title, MessageButtons::kOk, MessageIcon::kError},
      {FixedText("書き込みました"), title, MessageButtons::kOk, MessageIcon::kNone},
      {FixedText("読み込みました"), title, MessageButtons::kOk, MessageIcon::kNone},
  };
  EXPECT_EQ(ui.messages(), expected);
}

// A card pulled at any step of a write and put in again, on a card that can
// exchange two folders and on one that cannot (FAT, exFAT): the message says
// the card's data is as it was only when its folder is there with its old
// content; otherwise that the data is not whole, and that the next card read
// or write finishes it, asking for the card again; and that next read or
// write does finish it.
TEST(SdCardTransfer, ACardPulledDuringAWriteIsToldAsItWasOnlyWhenItIs) {
  const FolderTree old = {
      {"Dept.FDS", "0102"}, {"Dept.DAT", "\x0A\xFF"}, {"Clerk.DAT", "the register's clerks"}};
  const FolderTree written = {
      {"Dept.FDS", "0102"}, {"Dept.DAT", "\x0B\x0C"}, {"Clerk.DAT", "the register's clerks"}};
  const std::vector<std::string> unfinishedLines = {
      std::string(kCardFailed), "ＳＤカードのデータは書き込みの途中のため、そろっていません。",
      "ＳＤカードを差し込み直してください。"
      "次のＳＤカードの読み書きで、途中の書き込みを終えるか元に戻します。"};
  for (const bool fat : {false, true}) {
    SCOPED_TRACE(fat ? "a card that cannot exchange two folders" : "a card that can");
    bool sawAsItWas = false;
    bool sawUnfinished = false;
    for (int step = 1; step < 100; ++step) {
      SCOPED_TRACE(step);
      ProgramFolder app;
      app.WriteText("Mes_Text.ini", kCardCatalogue);
      app.WriteRaw("DATA/Dept.fds", "0102");
      app.WriteRaw("DATA/Dept.dat", "0B0C");
      const fs::path medium = app.root() / "card";
      const fs::path settei = medium / "TALVO/QRM910/SETTEI";
      ASSERT_TRUE(testing_support::WriteFolderContents(settei, old));
      std::string whyNot;
      const auto slot = testing_support::CardSlot::Mount(medium, app.root() / "slot", whyNot);
      if (!slot)
        GTEST_SKIP() << whyNot;
      const testing_support::ScopedEnv drives("QRM910_DRIVES", (app.root() / "slot").string());
      const TextCatalogue catalogue(IniText(app.path(), 1100), kVorlinProfile);
      ScriptedUi ui;
      ScriptedDriveChooser chooser;
      SdCardTransfer card(catalogue, ui, chooser);
      const CardDataSet sets[] = {{app.path() / "DATA/Dept", "Dept"}};
      int steps = 0;
      bool done = false;
      const auto write = [&] {
        const testing_support::ScopedStepAction pull([&](std::string_view) {
          if (++steps == step)
            slot->Pull();
        });
        card.BeginBatch();
        done = card.PutSdFiles("SETTEI", sets);
      };
      if (fat) {
        if (!testing_support::RunWithoutExchange(write))
          GTEST_SKIP() << "the exchange of two folders cannot be refused here";
      } else {
        write();
      }

      // What the card holds, out of its slot, and what the user was told.
      const FolderTree onCard = FolderContents(settei);
      if (done) {
        EXPECT_EQ(onCard, written);
        EXPECT_TRUE(ui.messages().empty());
      } else {
        ASSERT_EQ(ui.messages().size(), 1u);
        const std::string text = ui.messages()[0].text;
        const bool asItWas = onCard == old;
        sawAsItWas = sawAsItWas || asItWas;
        sawUnfinished = sawUnfinished || !asItWas;
        const std::vector<std::string> own =
            asItWas ? testing::CardWriteFailureLines() : unfinishedLines;
        ASSERT_GE(MessageLines(text).size(), own.size()) << text;
        for (std::size_t n = 0; n < own.size(); ++n)
          EXPECT_EQ(MessageLines(text)[n], FixedText(own[n])) << text;
        // Then the file the write failed on, and why.
        EXPECT_EQ(MessageLines(text).size(), own.size() + 2) << text;
      }

      // The card in again: the next read, or write, finishes what was cut.
      ASSERT_TRUE(slot->Insert());
      ui.ClearCalls();
      card.BeginBatch();
      if (step % 2 == 1) {
        ASSERT_TRUE(card.GetSdFile("SETTEI/Dept", app.path() / "DATA/Dept"));
        const FolderTree found = FolderContents(settei);
        EXPECT_TRUE(found == old || found == written) << "a folder that is not whole";
        EXPECT_EQ(app.Read("DATA/Dept.dat"), found.at("Dept.DAT") == "\x0A\xFF" ? "0AFF" : "0B0C");
      } else {
        ASSERT_TRUE(card.PutSdFiles("SETTEI", sets));
        EXPECT_EQ(FolderContents(settei), written);
      }
      EXPECT_EQ(testing_support::EntryNames(medium / "TALVO/QRM910"),
                std::vector<std::string>{"SETTEI"});
      if (steps < step)
        break;  // the card stayed in to the end
    }
    EXPECT_TRUE(sawAsItWas);
    EXPECT_TRUE(sawUnfinished);
  }
}

// A card read that fails names the file below the card's own message, and
// says why: the card's file missing, or something else in its place; the
// PC's file that cannot be written as a store says it. For each tool's read.
TEST(SdCardTransfer, AFailedReadNamesTheFileAndWhy) {
  struct Tool {
    const ToolProfile* profile;
    std::string_view cardName;  // the set the tool reads
  };
  const Tool tools[] = {{&kVorlinProfile, "SETTEI/Dept"},
                        {&kTallyviewProfile, "URIAGE/Dept"},
                        {&kRollkeepProfile, "JOURNAL/EJFILE"}};
  struct Case {
    std::string what;
    // What is in the way; null: nothing is.
    const testing_support::EntryInTheWay* entry;
    bool onCard;  // in the place of the card's .DAT, else of the PC's
    std::string reason;
  };
  std::vector<Case> cases = {
      {"the card's .DAT missing", nullptr, true,
       FailureReason(std::make_error_code(std::errc::no_such_file_or_directory), FileUse::kRead)}};
  for (const testing_support::EntryInTheWay& entry : testing_support::EntriesInTheWay()) {
    cases.push_back({std::string(entry.name) + " on the card", &entry, true,
                     FailureReason(entry.error, FileUse::kRead)});
    cases.push_back({std::string(entry.name) + " on the PC", &entry, false,
                     FailureReason(entry.error, FileUse::kWritten)});
  }
  for (const Tool& tool : tools) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(tool.profile->programName) + ": " + c.what);
      ProgramFolder app(*tool.profile);
      app.WriteText("Mes_Text.ini", kCardCatalogue);
      const fs::path card = app.root() / "card";
      const fs::path cardBase = card / "TALVO/QRM910" / std::string(tool.cardName);
      const fs::path pcBase = app.paths().tempDir / cardBase.filename();
      const std::string cardFile = "card/TALVO/QRM910/" + std::string(tool.cardName);
      app.root().Write(cardFile + ".FDS", "0102");
      if (c.entry && !c.onCard)
        app.root().Write(cardFile + ".DAT", "\x0A");
      const fs::path inTheWay = fs::path(c.onCard ? cardBase : pcBase) += ".DAT";
      if (c.entry && !c.entry->make(inTheWay))
        continue;  // a device file, where only root makes one
      const testing_support::ScopedEnv drives("QRM910_DRIVES", card.string());
      const TextCatalogue catalogue(IniText(app.path(), 1100), *tool.profile);
      ScriptedUi ui;
      ScriptedDriveChooser chooser;
      SdCardTransfer transfer(catalogue, ui, chooser);
      transfer.BeginBatch();
      EXPECT_FALSE(transfer.GetSdFile(tool.cardName, pcBase));
      ASSERT_EQ(ui.messages().size(), 1u);
      EXPECT_EQ(MessageLines(ui.messages()[0].text),
                (std::vector<std::string>{FixedText(kCardFailed), inTheWay.string(),
                                          FixedText(c.reason)}));
      if (c.entry) {
        EXPECT_TRUE(testing_support::IsStillInTheWay(inTheWay, *c.entry));
      }
    }
  }
}

}  // namespace
}  // namespace tool
