// The home card's logic on the staged installation: its list, the routing by
// screen string, the three ways out and Back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "data/testing/register_data.h"
#include "platform/files.h"
#include "platform/testing/card_slot.h"
#include "platform/testing/cut_swap.h"
#include "platform/testing/folder_contents.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/small_file_system.h"
#include "platform/testing/step_action.h"
#include "platform/testing/without_exchange.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/fake_communicator.h"
#include "tool_common/testing/message_lines.h"
#include "vorlin/screens/start_form_logic.h"
#include "vorlin/screens/testing/plu_records.h"
#include "vorlin/screens/testing/screen_test.h"

namespace vorlin {
namespace {

using testing::ScriptedNavigator;
using tool::Answer;
using tool::FixedText;
using tool::MessageBox;
using tool::MessageButtons;
using tool::MessageIcon;
namespace fs = std::filesystem;

constexpr int kSpace = 32;
constexpr int kDownArrow = 0x28;

class StartFormTest : public testing::LogicTest {
 protected:
  StartFormTest() { suite.OpenInitialValues({"PLU", "MesText", "RAMTAX"}); }

  MessageBox SaveQuestion() const {
    return {FixedText("設定データをパソコンに保存しますか？"), FixedText("パソコンへ保存"),
            MessageButtons::kYesNo, MessageIcon::kQuestion};
  }
};

TEST_F(StartFormTest, ListsTheScreensWhoseDataArePresent) {
  navigator.state().currentItemName = "PLU";
  const StartFormLogic logic(navigator);
  EXPECT_EQ(logic.rows(),
            (std::vector<std::string>{FixedText("ＰＬＵの設定"), FixedText("税率の設定"),
                                      FixedText("レシートヘッダーの設定"),
                                      FixedText("コマーシャルメッセージの設定")}));
  EXPECT_EQ(logic.initialRow(), 0);
  EXPECT_EQ(navigator.state().currentItemName, "StartForm");
  EXPECT_TRUE(navigator.handOvers().empty()) << "the first row is selected, nothing opens";
}

TEST_F(StartFormTest, AScreenIsListedWhenEveryFileOfItsItemIsPresent) {
  DefinitionTables& tables = suite.session->tables;
  const tool::ToolPaths& paths = suite.session->paths();
  const int plu = 1, function = 3;
  EXPECT_TRUE(ItemFilesPresent(tables, paths, plu));
  EXPECT_FALSE(ItemFilesPresent(tables, paths, function));
  // An item whose only file is kept in the catalogue is always present.
  tables.items[function].fileIndex = {6};
  ASSERT_EQ(tables.files[6].fileCode, "INIFILE");
  EXPECT_TRUE(ItemFilesPresent(tables, paths, function));
  tables.items[function].fileIndex.clear();
  EXPECT_TRUE(ItemFilesPresent(tables, paths, function));
  fs::remove(suite.path() / "DATA/Plu.dat");
  EXPECT_FALSE(ItemFilesPresent(tables, paths, plu));
}

TEST_F(StartFormTest, OpensEachScreenInTheEditorItsStringCallsFor) {
  const std::pair<int, MainWindow> rows[] = {
      {0, MainWindow::kRecordList}, {1, MainWindow::kRecordList}, {2, MainWindow::kMessageEditor}};
  const char* const screens[] = {"PLU List", "RAMTAX List", "MesText Header"};
  for (const auto& [row, window] : rows) {
    ScriptedNavigator navigator(*suite.session, *suite.flows);
    navigator.state().listPage = 3;
    suite.session->records.currentRecord = 9;
    StartFormLogic logic(navigator);
    logic.Next(row);
    EXPECT_EQ(navigator.handOvers(), std::vector<MainWindow>{window}) << row;
    const VorlinSession& session = *suite.session;
    EXPECT_EQ(session.screens.currentScreen, screens[row]);
    EXPECT_EQ(session.screens.previousScreen, "StartForm");
    EXPECT_EQ(session.screens.text(), "StartForm]StartForm");
    EXPECT_EQ(session.tables.programs[session.records.currentProgram].screen, screens[row]);
    EXPECT_EQ(session.records.currentRecord, 1);
    EXPECT_EQ(navigator.state().listPage, 0);
    EXPECT_FALSE(suite.ui.busy());
  }
  // The item's layout was read from its headers.
  EXPECT_GT(suite.session->tables.files[5].recordSize, 0);
}

TEST_F(StartFormTest, AClickOpensTheRowButArrowKeysDoNot) {
  {
    StartFormLogic logic(navigator);
    logic.KeyDown(kDownArrow, 0);
    logic.Click();  // the selection moved by the key
    EXPECT_TRUE(navigator.handOvers().empty());
    logic.MousePress(1);
    logic.Click();
    EXPECT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kRecordList});
    EXPECT_EQ(suite.session->screens.currentScreen, "RAMTAX List");
    logic.Click();  // the window has handed over
    EXPECT_EQ(navigator.handOvers().size(), 1u);
  }
  ScriptedNavigator second(*suite.session, *suite.flows);
  StartFormLogic logic(second);
  EXPECT_TRUE(logic.KeyDown(kSpace, 3));  // taken from the list
  logic.Click();
  EXPECT_EQ(second.handOvers(), std::vector<MainWindow>{MainWindow::kMessageEditor});
  EXPECT_EQ(suite.session->screens.currentScreen, "MesText Footer");
}

TEST_F(StartFormTest, NextOnAnEmptyListDoesNothing) {
  suite.session->DeleteWorkFiles();
  StartFormLogic logic(navigator);
  ASSERT_TRUE(logic.rows().empty());
  EXPECT_EQ(logic.initialRow(), -1);
  logic.Next(-1);
  logic.MousePress(-1);
  logic.Click();
  EXPECT_TRUE(navigator.handOvers().empty());
  EXPECT_EQ(suite.session->screens.currentScreen, "");
}

TEST_F(StartFormTest, BackAsksToSaveUnlessSavedAndReturnsToTheDataSourceWindow) {
  {
    StartFormLogic logic(navigator);
    suite.ui.QueueAnswer(Answer::kNo);
    logic.Back();
    EXPECT_EQ(suite.ui.messages(), std::vector<MessageBox>{SaveQuestion()});
    EXPECT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kSelectFile});
    EXPECT_FALSE(navigator.ended());
    EXPECT_FALSE(suite.app.Exists("DATA/Plu.dat"));
    EXPECT_TRUE(suite.app.Exists("DispPgm.INI"));
    EXPECT_TRUE(suite.session->records.buffers.empty());
    EXPECT_FALSE(suite.app.Exists("DATA/Vorlin/CUR-data/Plu.dat"));
  }
  suite.OpenInitialValues({"PLU"});
  suite.ui.ClearCalls();
  ScriptedNavigator second(*suite.session, *suite.flows);
  StartFormLogic logic(second);
  suite.ui.QueueAnswer(Answer::kYes);
  logic.ToPc();
  EXPECT_TRUE(logic.savedToPc());
  EXPECT_TRUE(suite.app.Exists("DATA/Vorlin/CUR-data/Plu.dat"));
  logic.CloseRequested();  // the close box: as Back
  EXPECT_EQ(suite.ui.messages(), std::vector<MessageBox>{SaveQuestion()}) << "asked once";
  EXPECT_EQ(second.handOvers(), std::vector<MainWindow>{MainWindow::kSelectFile});
}

TEST_F(StartFormTest, ASaveThatFailedIsNoSave) {
  fs::remove_all(suite.path() / "DATA/Vorlin/CUR-data");
  StartFormLogic logic(navigator);
  suite.ui.QueueAnswer(Answer::kYes);
  logic.ToPc();
  EXPECT_FALSE(logic.savedToPc());
  ASSERT_EQ(suite.ui.messages().size(), 2u);  // the question and the error
  suite.ui.QueueAnswer(Answer::kNo);
  logic.Back();
  EXPECT_EQ(suite.ui.messages().size(), 3u) << "Back asks again";
}

// A save asked for on the way out that fails keeps the card and the work
// files holding the edits, so that the user can try again; No still leaves.
TEST_F(StartFormTest, AFailedSaveOnTheWayOutKeepsTheCardAndTheWorkFiles) {
  const fs::path work = suite.path() / "DATA/Plu.dat";
  ASSERT_TRUE(platform::WriteWholeFile(work, "edited"));
  fs::remove_all(suite.path() / "DATA/Vorlin/CUR-data");  // a save that fails, also for root
  StartFormLogic logic(navigator);
  for (const bool closeBox : {false, true}) {
    suite.ui.ClearCalls();
    suite.ui.QueueAnswer(Answer::kYes);
    EXPECT_FALSE(closeBox ? logic.CloseRequested() : logic.Back()) << closeBox;
    const auto shown = suite.ui.messages();
    ASSERT_EQ(shown.size(), 2u) << closeBox;
    EXPECT_EQ(shown[0], SaveQuestion());
    EXPECT_EQ(shown[1].icon, MessageIcon::kError);
    EXPECT_TRUE(navigator.handOvers().empty()) << closeBox;
    EXPECT_EQ(platform::ReadWholeFile(work), "edited") << closeBox;
    EXPECT_FALSE(logic.left());
  }
  suite.ui.QueueAnswer(Answer::kNo);
  EXPECT_TRUE(logic.Back());
  EXPECT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kSelectFile});
  EXPECT_FALSE(platform::IsFile(work));
}

// A screen whose definitions cannot be read is not opened: the message names
// the damaged definition and the card stays as it was.
TEST_F(StartFormTest, AScreenWhoseDefinitionsCannotBeReadIsNotOpened) {
  const std::string headline = FixedText(
      "画面の定義（DispPgm [PLU List]）が見つからないか壊れているため、この画面を開けません。"
      "インストールを確認してください。\n");
  struct Case {
    std::optional<std::string_view> key;
    std::optional<std::string_view> value;
    std::string detail;
  };
  const Case cases[] = {
      {"size", "99999,-5", FixedText("DispPgm [PLU List] size: 数値が範囲外です (99999,-5)")},
      {"size", "800,-5",
       FixedText("DispPgm [PLU List] size: 画面の幅または高さが0以下です (800,-5)")},
      {std::nullopt, std::nullopt, FixedText("DispPgm [PLU List]: 画面の定義がありません")},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(suite.SetDefinition("PLU List", c.key, c.value));
    suite.ui.ClearCalls();
    StartFormLogic logic(navigator);
    logic.Next(0);
    EXPECT_EQ(suite.ui.messages(),
              (std::vector<MessageBox>{{headline + c.detail, FixedText("ヴォルリン"),
                                        MessageButtons::kOk, MessageIcon::kError}}));
    EXPECT_TRUE(navigator.handOvers().empty());
    EXPECT_FALSE(logic.left());
    EXPECT_EQ(suite.session->screens.currentScreen, "");
    EXPECT_EQ(suite.session->records.currentProgram, -1);
    EXPECT_FALSE(suite.ui.busy());
  }
  // The other screens still open.
  StartFormLogic logic(navigator);
  logic.Next(1);
  EXPECT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kRecordList});
  EXPECT_EQ(suite.session->screens.currentScreen, "RAMTAX List");
}

// A field definition the tool cannot use is left out alone, and the user is
// told as at start-up; the screen opens with the other fields.
TEST_F(StartFormTest, AScreenOpensWithoutAFieldDefinitionItCannotUseAndSaysSo) {
  ASSERT_TRUE(suite.SetDefinition("PLU List", "key2", "0,TB,130,0,4,-1,16,X"));
  StartFormLogic logic(navigator);
  logic.Next(0);
  EXPECT_EQ(suite.ui.messages(),
            (std::vector<MessageBox>{
                {FixedText("定義ファイルに使用できない項目があります。次の項目は使用しません。\n"
                           "DispPgm [PLU List] key2: バイト位置または長さが負です "
                           "(0,TB,130,0,4,-1,16,X)"),
                 FixedText("ヴォルリン"), MessageButtons::kOk, MessageIcon::kWarning}}));
  EXPECT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kRecordList});

  // The list's load: every other field with its own label, told once.
  LoadOpenScreen(navigator);
  std::vector<std::string> labels;
  for (const FieldDef& def : suite.session->tables.fieldDefs)
    labels.push_back(def.label);
  EXPECT_EQ(labels,
            (std::vector<std::string>{FixedText("コード"), FixedText("部門"), FixedText("単価"),
                                      FixedText("価格設定"), FixedText("販売方法")}));
  EXPECT_TRUE(suite.session->tables.problems().empty());
  EXPECT_EQ(suite.ui.messages().size(), 1u);
}

TEST_F(StartFormTest, SendsToTheRegisterOnYesAndToTheCardWithoutAsking) {
  tool::testing::FakeCommunicator communicator(suite.app);
  StartFormLogic logic(navigator);
  suite.ui.QueueAnswer(Answer::kNo);
  logic.ToRegister();
  EXPECT_TRUE(communicator.Runs().empty());
  suite.ui.QueueAnswer(Answer::kYes);
  logic.ToRegister();
  ASSERT_EQ(communicator.Runs().size(), 1u);
  EXPECT_NE(communicator.Runs()[0].commandFile->find("/10-00/;"), std::string::npos);
  EXPECT_EQ(
      suite.ui.messages()[1],
      (MessageBox{FixedText("設定データをレジスタへ送信します。よろしいですか？"),
                  FixedText("レジスタへ送信"), MessageButtons::kYesNo, MessageIcon::kQuestion}));

  const fs::path card = suite.app.root().MakeFolder("card");
  fs::create_directories(card / "TALVO/QRM910/SETTEI");
  const testing_support::ScopedEnv drives("QRM910_DRIVES", card.string());
  suite.ui.ClearCalls();
  logic.ToSdCard();
  EXPECT_TRUE(platform::IsFile(card / "TALVO/QRM910/SETTEI/Plu.fds"));
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(suite.ui.messages()[0].text, FixedText("ＳＤカードへの書き込みが終了しました。"));
  EXPECT_TRUE(navigator.handOvers().empty()) << "the home card stays";
}

// SDカードへ onto a card without room for the new set, as a card nearly full
// does: the card's earlier set stays exactly as it was, with the files of
// the card's folder that the tool does not write, nothing of the write is
// left beside it, and the message says so. With room, the new set takes the
// earlier one's place whole and the other files stay.
TEST_F(StartFormTest, ToTheCardOnAFullCardLeavesTheCardsEarlierSetAsItWas) {
  const fs::path card = suite.app.root().MakeFolder("card");
  std::string whyNot;
  const auto disk = testing_support::SmallFileSystem::Mount(card, 1024 * 1024, whyNot);
  if (!disk)
    GTEST_SKIP() << whyNot;
  const fs::path cardFolder = card / "TALVO/QRM910";
  const fs::path settei = cardFolder / "SETTEI";
  fs::create_directories(settei);
  const testing_support::ScopedEnv drives("QRM910_DRIVES", card.string());
  StartFormLogic logic(navigator);
  const std::uint64_t freeBefore = disk->FreeBytes();
  logic.ToSdCard();
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  ASSERT_EQ(suite.ui.messages()[0].text, FixedText("ＳＤカードへの書き込みが終了しました。"));
  const std::uint64_t setSize = freeBefore - disk->FreeBytes();
  ASSERT_TRUE(platform::WriteWholeFile(settei / "Clerk.DAT", "the register's clerks"));
  const auto earlier = testing_support::FolderContents(settei);

  // The register now holds many more PLUs.
  testing::PluSet(testing::CodeRange(1, 400)).WriteHex(suite.path() / "DATA");
  constexpr std::uint64_t kPage = 4096;
  ASSERT_GT(fs::file_size(suite.path() / "DATA/Plu.dat") / 2, 4 * kPage);
  // The card's message, that the card's data is as it was, the file that
  // did not fit (for want of room for the copy, any of the folder's) and why.
  struct Case {
    std::uint64_t room;
    std::string named;  // empty: any file of the card's folder
  };
  for (const Case& c : {Case{kPage, {}}, Case{setSize + 3 * kPage, "Plu.DAT"}}) {
    SCOPED_TRACE(c.room);
    ASSERT_TRUE(disk->FillLeaving(c.room));
    suite.ui.ClearCalls();
    logic.ToSdCard();
    const auto shown = suite.ui.messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, FixedText("ＳＤカード"));
    EXPECT_EQ(shown[0].icon, MessageIcon::kError);
    EXPECT_EQ(
        tool::testing::FailureMessageMismatch(shown[0].text, tool::testing::CardWriteFailureLines(),
                                              settei, tool::testing::FullDiskReason()),
        "");
    const std::vector<std::string> lines = tool::testing::MessageLines(shown[0].text);
    if (!c.named.empty() && lines.size() == 4) {
      EXPECT_EQ(fs::path(lines[2]).filename(), c.named);
    }
    EXPECT_EQ(testing_support::FolderContents(settei), earlier);
    EXPECT_EQ(testing_support::EntryNames(cardFolder), std::vector<std::string>{"SETTEI"});
    disk->Unfill();
  }

  suite.ui.ClearCalls();
  logic.ToSdCard();
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(suite.ui.messages()[0].text, FixedText("ＳＤカードへの書き込みが終了しました。"));
  const auto written = testing_support::FolderContents(settei);
  EXPECT_EQ(written.at("Clerk.DAT"), "the register's clerks");
  EXPECT_EQ(written.at("Plu.DAT").size(), fs::file_size(suite.path() / "DATA/Plu.dat") / 2);
  EXPECT_EQ(written.size(), earlier.size());
  EXPECT_EQ(testing_support::EntryNames(cardFolder), std::vector<std::string>{"SETTEI"});
}

// SDカードへ onto a card that cannot exchange two folders (FAT, exFAT),
// pulled between the two renames of the write: the earlier folder cannot be
// put back, and the card holds only the two work folders of the swap
// (SwapFoldersOf). The message does not say the card's data is as it
// was: it says that it is not whole, that the next card read or write
// finishes it, and asks for the card again; the next SDカードへ, the card
// back, does finish it and writes.
TEST_F(StartFormTest, ACardPulledBetweenTheRenamesOfAWriteIsNotToldAsUnchanged) {
  const fs::path medium = suite.app.root() / "card";
  const fs::path cardFolder = medium / "TALVO/QRM910";
  ASSERT_TRUE(testing_support::WriteFolderContents(
      cardFolder / "SETTEI", {{"Plu.FDS", "the earlier header"}, {"Clerk.DAT", "the clerks"}}));
  std::string whyNot;
  const auto slot = testing_support::CardSlot::Mount(medium, suite.app.root() / "slot", whyNot);
  if (!slot)
    GTEST_SKIP() << whyNot;
  const testing_support::ScopedEnv drives("QRM910_DRIVES", (suite.app.root() / "slot").string());
  StartFormLogic logic(navigator);
  const bool ran = testing_support::RunWithoutExchange([&] {
    const testing_support::ScopedStepAction pull([&](std::string_view step) {
      if (step == "old set aside")
        slot->Pull();
    });
    logic.ToSdCard();
  });
  if (!ran)
    GTEST_SKIP() << "the exchange of two folders cannot be refused here";
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(suite.ui.messages()[0].icon, MessageIcon::kError);
  const std::vector<std::string> lines = tool::testing::MessageLines(suite.ui.messages()[0].text);
  ASSERT_EQ(lines.size(), 5u) << suite.ui.messages()[0].text;
  EXPECT_EQ(lines[0],
            FixedText("ＳＤカードの読み書きに失敗しました。ＳＤカードを確認してください。"));
  EXPECT_EQ(lines[1], FixedText("ＳＤカードのデータは書き込みの途中のため、そろっていません。"));
  EXPECT_EQ(lines[2], FixedText("ＳＤカードを差し込み直してください。次のＳＤカードの読み書きで、"
                                "途中の書き込みを終えるか元に戻します。"));
  EXPECT_EQ(lines[3], (suite.app.root() / "slot/TALVO/QRM910/SETTEI").string());
  const testing_support::SwapFolders swap = testing_support::SwapFoldersOf(cardFolder / "SETTEI");
  EXPECT_EQ(testing_support::EntryNames(cardFolder),
            (std::vector<std::string>{swap.fresh.filename(), swap.old.filename()}));

  ASSERT_TRUE(slot->Insert());
  suite.ui.ClearCalls();
  logic.ToSdCard();
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(suite.ui.messages()[0].text, FixedText("ＳＤカードへの書き込みが終了しました。"));
  EXPECT_EQ(testing_support::EntryNames(cardFolder), std::vector<std::string>{"SETTEI"});
  const auto written = testing_support::FolderContents(cardFolder / "SETTEI");
  EXPECT_EQ(written.at("Clerk.DAT"), "the clerks");
  EXPECT_EQ(written.at("Plu.FDS"), *platform::ReadWholeFile(suite.path() / "DATA/Plu.fds"));
}

// SDカードへ onto a card whose earlier write was cut between the two renames
// of its swap (a FAT card cannot exchange two folders): the card folder
// holds only the swap's two work folders. The write
// finishes the cut one first and goes on: SETTEI holds the new sets and the
// cut write's other files, and nothing of either swap is left.
TEST_F(StartFormTest, ToTheCardFinishesAnEarlierWriteCutBetweenItsRenamesAndGoesOn) {
  const fs::path card = suite.app.root().MakeFolder("card");
  const fs::path cardFolder = card / "TALVO/QRM910";
  ASSERT_TRUE(testing_support::WriteSwapCutBetweenRenames(
      cardFolder / "SETTEI",
      {{"Plu.FDS", "the cut write's header"}, {"Clerk.DAT", "the cut write's clerks"}},
      {{"Plu.FDS", "the earlier header"}, {"Old.DAT", "the earlier write's"}}));
  const testing_support::ScopedEnv drives("QRM910_DRIVES", card.string());
  StartFormLogic logic(navigator);
  logic.ToSdCard();
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(suite.ui.messages()[0].text, FixedText("ＳＤカードへの書き込みが終了しました。"));
  EXPECT_EQ(testing_support::EntryNames(cardFolder), std::vector<std::string>{"SETTEI"});
  const auto written = testing_support::FolderContents(cardFolder / "SETTEI");
  EXPECT_EQ(written.at("Clerk.DAT"), "the cut write's clerks");
  EXPECT_FALSE(written.contains("Old.DAT"));
  EXPECT_EQ(written.at("Plu.FDS"), *platform::ReadWholeFile(suite.path() / "DATA/Plu.fds"));
  EXPECT_EQ(written.at("Plu.DAT").size(), fs::file_size(suite.path() / "DATA/Plu.dat") / 2);
}

// Each store of the programming tool on a full disk (a small file system of
// its own, filled): its own message first, then the file it failed on and
// that the disk is full.
TEST_F(StartFormTest, EveryStoreOnAFullDiskNamesTheFileAndSaysTheDiskIsFull) {
  const fs::path sets = suite.path() / "DATA/Vorlin";
  const fs::path card = suite.app.root().MakeFolder("card");
  const testing_support::ScopedEnv drives("QRM910_DRIVES", card.string());
  StartFormLogic logic(navigator);
  const tool::testing::StoreOnAFullDisk rows[] = {
      {"パソコンへ",
       sets,
       [&] {
         suite.ui.QueueAnswer(Answer::kYes);
         logic.ToPc();
       },
       {"パソコンに保存できませんでした。前に保存した設定データは元のままです。"},
       sets / "CUR-data"},
      {"ＳＤカードへ", card, [&] { logic.ToSdCard(); }, tool::testing::CardWriteFailureLines(),
       card / "TALVO/QRM910/SETTEI"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    std::string whyNot;
    const auto disk = testing_support::SmallFileSystem::MountHolding(row.disk, 1024 * 1024, whyNot);
    if (!disk)
      GTEST_SKIP() << whyNot;
    fs::create_directories(row.below);
    const auto before = testing_support::FolderContents(row.below);
    ASSERT_TRUE(disk->FillLeaving(0));
    EXPECT_EQ(tool::testing::FullDiskMismatch(suite.ui, row), "");
    ASSERT_FALSE(suite.ui.messages().empty());
    EXPECT_EQ(suite.ui.messages().back().icon, MessageIcon::kError);
    EXPECT_EQ(testing_support::FolderContents(row.below), before);
  }
}

TEST_F(StartFormTest, HelpAndAbout) {
  StartFormLogic logic(navigator);
  logic.Activate();
  EXPECT_EQ(navigator.state().listRow, 1);
  logic.About();
  EXPECT_EQ(navigator.aboutBoxes(), 1);
  suite.ui.ClearCalls();
  logic.Help();
  ASSERT_EQ(suite.ui.calls().size(), 1u);
  EXPECT_EQ(suite.ui.calls()[0].file, suite.path() / "QR_M910Manual1.html");
}

}  // namespace
}  // namespace vorlin
