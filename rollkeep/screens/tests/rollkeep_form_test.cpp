// The viewer's logic: the date boxes and their checks, the view in pages,
// and Print, SD card and Clear with their limits and failures.
#include "rollkeep/screens/rollkeep_form_logic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "data/testing/journal_data.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/testing/entries_in_the_way.h"
#include "platform/testing/folder_contents.h"
#include "platform/testing/scoped_deadline.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "rollkeep/core/testing/journal_files.h"
#include "rollkeep/screens/testing/screen_test.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/command_file_refusal.h"

namespace rollkeep {
namespace {

using namespace std::chrono;
using register_model::JournalEntry;
using testing::Entry;
using testing::Records;
using tool::FixedText;
using tool::MessageBox;
using tool::MessageButtons;
using tool::MessageIcon;
namespace fs = std::filesystem;

// Each test gets a fresh viewer logic bound to the base fixture's navigator. The helpers below
// write month archives, type a range and view it, and build the texts a test expects.
class RollkeepFormTest : public testing::LogicTest {
 protected:
  // Writes the entries' record text directly as the month's archive. The tests name each archive
  // by year and month, as "2403" for entries of March 2024.
  void Archive(std::string_view name, std::initializer_list<JournalEntry> entries) {
    suite.app.WriteRaw("DATA/Rollkeep/" + std::string(name) + ".LNK", Records(entries));
  }
  // The range typed into the two boxes, then viewed.
  bool ViewRange(std::string_view from, std::string_view to) {
    // Box 0 is left before box 1, so a start typed after the end is put in order when box 1 is
    // left (see the test on a start after the end).
    logic.DateBoxLeft(0, from);
    logic.DateBoxLeft(1, to);
    // View returns false when nothing is shown, whether the range has no records or a file could
    // not be read or written.
    return logic.View();
  }
  std::string Temp() const { return suite.path().string() + "TEMP/"; }
  // Every command file in these tests begins with this connection line, ended by CR LF, before the
  // command line itself.
  std::string Connection() const { return "USB,N920J001," + Temp() + "PORVENT.LOG\r\n"; }
  // Print and card write both show this message when the viewed range has more rows than the
  // limit.
  MessageBox LimitMessage() const {
    return {FixedText("印字・書き込みできるのは35000行までです。\r\n"
                      "期間を短くしてから、もう一度実行してください。"),
            FixedText("ロールキープ"), MessageButtons::kOk, MessageIcon::kError};
  }
  // Counts CR LF pairs, so a last line without CR LF is not counted. The search resumes two bytes
  // past each match, so "a\r\nb\r\n" gives 2.
  static std::size_t Lines(const std::string& page) {
    std::size_t lines = 0;
    for (auto at = page.find("\r\n"); at != std::string::npos; at = page.find("\r\n", at + 2))
      ++lines;
    return lines;
  }

  // The base class is built before this member, so the navigator it refers to already exists.
  RollkeepFormLogic logic{navigator};
};

// The fixture's today is 2024/04/02, as both boxes show. With no view yet, the page label is "0/0"
// and the transfer buttons are off.
TEST_F(RollkeepFormTest, OpensOnTodayWithNothingShown) {
  EXPECT_EQ(logic.dateText(0), "2024/04/02");
  EXPECT_EQ(logic.dateText(1), "2024/04/02");
  EXPECT_EQ(logic.startDate(), sys_days(2024y / April / 2));
  EXPECT_EQ(logic.PageLabel(), "0/0");
  EXPECT_FALSE(logic.transfersEnabled());
  EXPECT_FALSE(logic.nextEnabled());
  const RollkeepFormTexts texts = logic.Texts();
  EXPECT_EQ(texts.heading, FixedText("表示期間の指定"));
  EXPECT_EQ(texts.rows, FixedText("行数"));
}

TEST_F(RollkeepFormTest, ADateBoxLeftWithoutAUsableDateShowsToday) {
  // Dates from 2000/01/01 to 2099/12/31 are taken, with a two-digit year read as 20xx and a
  // one-digit month padded. A date out of range, a time, a date with a time, a word or an empty
  // box all show today.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"2024/3/30", "2024/03/30"},  {"24-03-30", "2024/03/30"},
      {"2000/01/01", "2000/01/01"}, {"2099/12/31", "2099/12/31"},
      {"1999/12/31", "2024/04/02"}, {"2100/01/01", "2024/04/02"},
      {"10:30", "2024/04/02"},      {"2024/03/30 10:30", "2024/04/02"},
      {"昨日", "2024/04/02"},       {"", "2024/04/02"},
  };
  // The same box is reused for every case. "1999/12/31" follows "2099/12/31" and still shows
  // today, so the fallback is today and not the box's earlier value.
  for (const auto& [typed, shown] : cases) {
    logic.DateBoxLeft(1, typed);
    EXPECT_EQ(logic.dateText(1), shown) << typed;
  }
}

// The range is ordered (start 03/30, end 04/02), but box 0 keeps the text typed into it.
TEST_F(RollkeepFormTest, AStartAfterTheEndMakesTheRangeRunTheOtherWay) {
  logic.DateBoxLeft(0, "2024/04/02");
  logic.DateBoxLeft(1, "2024/03/30");
  EXPECT_EQ(logic.startDate(), sys_days(2024y / March / 30));
  EXPECT_EQ(logic.endDate(), sys_days(2024y / April / 2));
  EXPECT_EQ(logic.dateText(0), "2024/04/02");
}

// The calendar is opened with the box's index and its current date; for box 1 that is today. An
// empty queued answer stands for closing the calendar without a pick, so box 1 keeps its date.
TEST_F(RollkeepFormTest, TheCalendarSetsItsBoxAndItsCloseBoxKeepsIt) {
  logic.DateBoxLeft(0, "2024/03/01");
  navigator.QueueCalendar(2024y / March / 15);
  logic.PickDate(0);
  navigator.QueueCalendar(std::nullopt);
  logic.PickDate(1);
  EXPECT_EQ(navigator.calendars, (std::vector<std::pair<int, year_month_day>>{
                                     {0, 2024y / March / 1}, {1, 2024y / April / 2}}));
  EXPECT_EQ(logic.dateText(0), "2024/03/15");
  EXPECT_EQ(logic.dateText(1), "2024/04/02");
  EXPECT_EQ(logic.startDate(), sys_days(2024y / March / 15));
}

// The only record, 03/29, lies before the range. The message has no icon, and the busy state is
// cleared after the failed view.
TEST_F(RollkeepFormTest, ARangeWithoutRecordsShowsItsMessageAndNothingElse) {
  Archive("2403", {Entry(2024, 3, 29, 10, 0, 1)});
  EXPECT_FALSE(ViewRange("2024/03/30", "2024/04/02"));
  EXPECT_EQ(suite.ui.messages(),
            (std::vector<MessageBox>{{FixedText("指定した期間の電子ジャーナルはありません。"),
                                      FixedText("ロールキープ"), MessageButtons::kOk,
                                      MessageIcon::kNone}}));
  EXPECT_EQ(logic.PageLabel(), "0/0");
  EXPECT_FALSE(logic.transfersEnabled());
  EXPECT_FALSE(suite.ui.busy());
}

// The row label is 6 against the 4 text lines shown. The two extra rows are the two records'
// header lines, which the label counts but the page does not show.
TEST_F(RollkeepFormTest, AViewShowsTheTextLinesAndCountsTheHeaderLinesToo) {
  auto receipt = Entry(2024, 3, 31, 12, 15, 1, 0);
  receipt.lines = {*platform::Utf8ToCp932("みどり商店"), *platform::Utf8ToCp932("合計 ￥335")};
  Archive("2403", {receipt, Entry(2024, 3, 31, 19, 40, 2)});
  ASSERT_TRUE(ViewRange("2024/03/31", "2024/03/31"));
  EXPECT_EQ(logic.PageLabel(), "1/1");
  EXPECT_EQ(logic.rowLabel(), "6");
  EXPECT_EQ(Lines(logic.pageText()), 4u);
  EXPECT_TRUE(logic.pageText().starts_with(*platform::Utf8ToCp932("みどり商店")));
  EXPECT_TRUE(logic.transfersEnabled());
  EXPECT_FALSE(logic.prevEnabled());
  EXPECT_FALSE(logic.nextEnabled());
}

// On 03/30 alone, 1000 text lines fill exactly one page. Adding 03/31's single line gives 1001
// lines, so two pages (1000 + 1), and rows 1003 (1001 + 2 headers).
TEST_F(RollkeepFormTest, PagesHoldAThousandLines) {
  Archive("2403", {Entry(2024, 3, 30, 10, 0, 1, 1000), Entry(2024, 3, 31, 10, 0, 2, 1)});
  ASSERT_TRUE(ViewRange("2024/03/30", "2024/03/30"));
  EXPECT_EQ(logic.PageLabel(), "1/1");
  EXPECT_FALSE(logic.nextEnabled());

  ASSERT_TRUE(ViewRange("2024/03/30", "2024/03/31"));
  EXPECT_EQ(logic.PageLabel(), "1/2");
  EXPECT_EQ(logic.rowLabel(), "1003");
  EXPECT_TRUE(logic.nextEnabled());
  // Next on the last page stays at 2/2, and Prev returns to the full first page.
  logic.NextPage();
  EXPECT_EQ(logic.PageLabel(), "2/2");
  EXPECT_EQ(Lines(logic.pageText()), 1u);
  EXPECT_TRUE(logic.prevEnabled());
  EXPECT_FALSE(logic.nextEnabled());
  logic.NextPage();
  EXPECT_EQ(logic.PageLabel(), "2/2");
  logic.PrevPage();
  EXPECT_EQ(logic.PageLabel(), "1/2");
  EXPECT_EQ(Lines(logic.pageText()), 1000u);
}

// An archive that cannot be read, or a range that cannot be written, is told
// with the file's name; nothing is shown.
TEST_F(RollkeepFormTest, AViewWhoseExtractionFailsNamesTheFile) {
  // The records are hex text (the card test turns them into bytes with HexToBytes). "XY" is no hex
  // pair, so the archive cannot be read.
  std::string unreadable = Records({Entry(2024, 3, 30, 10, 0, 1)});
  unreadable.replace(44, 2, "XY");
  const std::string archive = suite.path().string() + "DATA/Rollkeep/2403.LNK";
  const std::string range = Temp() + "EJFILE.DAT";
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { suite.app.WriteRaw("DATA/Rollkeep/2403.LNK", unreadable); }, archive},
      {[&] {
         Archive("2403", {Entry(2024, 3, 30, 10, 0, 1)});
         // A folder where the extracted range is written makes the write fail, so the message
         // names that file and not the archive.
         fs::create_directory(suite.path() / "TEMP/EJFILE.DAT");
       },
       range},
  };
  // Calls are cleared each round so that only this case's messages are compared. The second case
  // rewrites the archive, so the damage from the first case does not remain.
  for (const auto& [arrange, file] : cases) {
    suite.ui.ClearCalls();
    arrange();
    EXPECT_FALSE(ViewRange("2024/03/30", "2024/03/30")) << file;
    EXPECT_EQ(
        suite.ui.messages(),
        (std::vector<MessageBox>{
            {FixedText("電子ジャーナルのファイルを読み書きできないため、表示できません。\n") + file,
             FixedText("ロールキープ"), MessageButtons::kOk, MessageIcon::kError}}))
        << file;
    EXPECT_EQ(logic.PageLabel(), "0/0");
    EXPECT_FALSE(logic.transfersEnabled());
    EXPECT_FALSE(suite.ui.busy());
  }
}

// Print acts on the range of the last view, whatever the boxes show since.
TEST_F(RollkeepFormTest, PrintSendsTheViewedRangeToTheRegister) {
  const auto march30 = Entry(2024, 3, 30, 10, 0, 1);
  Archive("2403", {march30, Entry(2024, 3, 31, 10, 0, 2)});
  ASSERT_TRUE(ViewRange("2024/03/30", "2024/03/30"));
  logic.DateBoxLeft(1, "2024/03/31");

  // Box 1 now shows 03/31, but the extracted file still holds only 03/30, and only that record is
  // sent. The window is disabled during the run and enabled again after it.
  logic.Print();
  const auto runs = communicator.Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].commandFile, Connection() + "/10-13/;" + Temp() + "EJFILE\r\n");
  // The layout header is compared byte for byte as written for this one-record range.
  EXPECT_EQ(suite.Read("TEMP/EJFILE.FDS"), "A000FFFF000000010100180000000000000000000000000000");
  EXPECT_EQ(suite.Read("TEMP/EJFILE.DAT"), Records({march30}));
  EXPECT_EQ(navigator.enabledChanges, (std::vector<bool>{false, true}));
  EXPECT_TRUE(suite.ui.messages().empty());
}

// Print works only from the file the view extracted. With that file gone, Print returns without a
// run or a message.
TEST_F(RollkeepFormTest, PrintWithoutTheExtractedRangeDoesNothing) {
  Archive("2403", {Entry(2024, 3, 30, 10, 0, 1)});
  ASSERT_TRUE(ViewRange("2024/03/30", "2024/03/30"));
  fs::remove(suite.path() / "TEMP/EJFILE.DAT");
  logic.Print();
  EXPECT_TRUE(communicator.Runs().empty());
  EXPECT_TRUE(suite.ui.messages().empty());
}

// Viewing 03/31 gives 35000 text lines plus 1 header, so 35001 rows, over the limit: both actions
// refuse before any run or window disabling. Viewing 03/30 gives 34999 + 1 = 35000, which is
// allowed, so the limit includes header rows and 35000 itself passes.
TEST_F(RollkeepFormTest, PrintAndCardWriteTakeUpTo35000Lines) {
  Archive("2403", {Entry(2024, 3, 30, 10, 0, 1, 34999), Entry(2024, 3, 31, 10, 0, 2, 35000)});
  ASSERT_TRUE(ViewRange("2024/03/31", "2024/03/31"));
  EXPECT_EQ(logic.rowLabel(), "35001");
  logic.Print();
  logic.WriteToCard();
  EXPECT_EQ(suite.ui.messages(), (std::vector<MessageBox>{LimitMessage(), LimitMessage()}));
  EXPECT_TRUE(communicator.Runs().empty());
  EXPECT_TRUE(navigator.enabledChanges.empty());

  ASSERT_TRUE(ViewRange("2024/03/30", "2024/03/30"));
  EXPECT_EQ(logic.rowLabel(), "35000");
  logic.Print();
  EXPECT_EQ(communicator.Runs().size(), 1u);
}

// A command file left from an earlier run could read or clear instead of
// printing: when the new one cannot be written, no run starts.
TEST_F(RollkeepFormTest, PrintAndClearStartNoRunWhenTheCommandFileCannotBeWritten) {
  Archive("2403", {Entry(2024, 3, 30, 10, 0, 1)});
  ASSERT_TRUE(ViewRange("2024/03/30", "2024/03/30"));
  // A folder at the command file's name makes writing it fail with "is a directory".
  fs::create_directory(suite.path() / "TEMP/COMMAND1.CMD");
  const MessageBox writeError{
      FixedText("通信用のコマンドファイルを書き込めないため、レジスタと通信できません。\n") +
          Temp() + "COMMAND1.CMD\n" +
          FixedText(tool::FailureReason(std::make_error_code(std::errc::is_a_directory))),
      FixedText("ロールキープ"), MessageButtons::kOk, MessageIcon::kError};

  logic.Print();
  // Clear first asks for confirmation, so a yes is queued. That question is the second of the
  // three messages, which is why only the first and third are compared.
  suite.ui.QueueAnswer(tool::Answer::kYes);
  logic.Clear();
  EXPECT_TRUE(communicator.Runs().empty());
  const auto messages = suite.ui.messages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0], writeError);
  EXPECT_EQ(messages[2], writeError);
  EXPECT_FALSE(suite.ui.busy());
}

// A named pipe (or a socket, a device file, a folder) at the command file's
// name is refused at once, told with the file and why, and no run starts.
TEST_F(RollkeepFormTest, PrintAndClearRefuseAtOnceWhatIsNoFileAtTheCommandFilesName) {
  Archive("2403", {Entry(2024, 3, 30, 10, 0, 1)});
  ASSERT_TRUE(ViewRange("2024/03/30", "2024/03/30"));
  const fs::path commandFile = suite.path() / "TEMP/COMMAND1.CMD";
  // The helper returns a text for each expectation it found unmet. An empty list means Print, and
  // below Clear, refused every kind of entry as expected.
  EXPECT_EQ(tool::testing::CommandFileRefusalMismatches(suite.ui, communicator, commandFile,
                                                        "ロールキープ", [&] { logic.Print(); }),
            std::vector<std::string>{});
  EXPECT_EQ(tool::testing::CommandFileRefusalMismatches(suite.ui, communicator, commandFile,
                                                        "ロールキープ",
                                                        [&] {
                                                          suite.ui.QueueAnswer(tool::Answer::kYes);
                                                          logic.Clear();
                                                        }),
            std::vector<std::string>{});
  EXPECT_FALSE(suite.ui.busy());
}

// The journal's layout header that a print or card write needs: what stands
// at its name and is no file is refused at once and told with the file and
// why; nothing is sent and the entry stays as it was.
TEST_F(RollkeepFormTest, PrintAndCardWriteRefuseAtOnceWhatIsNoFileAtTheHeadersName) {
  const testing_support::TempDir card;
  // The card's drives are found through this variable, here pointing at a temporary folder that
  // holds the journal folder.
  const testing_support::ScopedEnv drives("QRM910_DRIVES", card.path().string());
  card.MakeFolder("TALVO/QRM910/JOURNAL");
  Archive("2403", {Entry(2024, 3, 30, 10, 0, 1)});
  ASSERT_TRUE(ViewRange("2024/03/30", "2024/03/30"));
  const fs::path header = suite.path() / "TEMP/EJFILE.FDS";
  const std::string own =
      FixedText("電子ジャーナルを送るためのファイルを書き込めないため、中止しました。");
  for (const testing_support::EntryInTheWay& kind : testing_support::EntriesInTheWay()) {
    SCOPED_TRACE(kind.name);
    fs::remove_all(header);
    if (!kind.make(header))
      continue;  // a device file, where only root makes one
    const MessageBox refused{
        own + "\n" + header.string() + "\n" + FixedText(tool::FailureReason(kind.error)),
        FixedText("ロールキープ"), MessageButtons::kOk, MessageIcon::kError};
    suite.ui.ClearCalls();
    {
      // The deadline fails the test rather than letting it hang if opening something like a named
      // pipe were to block.
      const testing_support::ScopedDeadline deadline(std::string(kind.name) + " at EJFILE.FDS");
      logic.Print();
      logic.WriteToCard();
    }
    // The same refusal is shown once for Print and once for card write, and the entry is left in
    // place.
    EXPECT_EQ(suite.ui.messages(), (std::vector<MessageBox>{refused, refused}));
    EXPECT_TRUE(testing_support::IsStillInTheWay(header, kind));
  }
  EXPECT_TRUE(communicator.Runs().empty());
  // Nothing was written to the card for any kind of entry.
  EXPECT_EQ(testing_support::EntryNames(card / "TALVO/QRM910/JOURNAL"), std::vector<std::string>{});
  EXPECT_FALSE(suite.ui.busy());
}

TEST_F(RollkeepFormTest, ClearAsksAndOnYesClearsTheRegistersJournalOnly) {
  Archive("2403", {Entry(2024, 3, 30, 10, 0, 1)});
  const std::string archive = suite.Read("DATA/Rollkeep/2403.LNK");
  // A no answer sends nothing to the register.
  suite.ui.QueueAnswer(tool::Answer::kNo);
  logic.Clear();
  EXPECT_TRUE(communicator.Runs().empty());

  suite.ui.QueueAnswer(tool::Answer::kYes);
  logic.Clear();
  const auto runs = communicator.Runs();
  ASSERT_EQ(runs.size(), 1u);
  // On yes, one run sends the clear command. The PC archive stays byte for byte the same, and
  // Clear does not disable the window.
  EXPECT_EQ(runs[0].commandFile, Connection() + "/32-01/0700/\r\n");
  EXPECT_EQ(
      suite.ui.messages().at(0),
      (MessageBox{FixedText("レジスタの電子ジャーナルを消去します。よろしいですか？"
                            "（パソコンに保存した分は消えません）"),
                  FixedText("ロールキープ"), MessageButtons::kYesNo, MessageIcon::kQuestion}));
  EXPECT_EQ(suite.Read("DATA/Rollkeep/2403.LNK"), archive);
  EXPECT_TRUE(navigator.enabledChanges.empty());
}

TEST_F(RollkeepFormTest, TheCardButtonWritesTheViewedRangeToTheCard) {
  const testing_support::TempDir card;
  const testing_support::ScopedEnv drives("QRM910_DRIVES", card.path().string());
  card.MakeFolder("TALVO/QRM910/JOURNAL");
  const auto march30 = Entry(2024, 3, 30, 10, 0, 1);
  Archive("2403", {march30});
  ASSERT_TRUE(ViewRange("2024/03/30", "2024/03/30"));

  logic.WriteToCard();
  // The card's data file holds the bytes the hex records stand for, and its header matches the one
  // built for the same single entry.
  const register_data::DataSet written = register_data::JournalSet(std::vector{march30});
  const auto bytes = register_data::HexToBytes(Records({march30}));
  EXPECT_EQ(card.Read("TALVO/QRM910/JOURNAL/EJFILE.DAT"), std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(card.Read("TALVO/QRM910/JOURNAL/EJFILE.FDS"), written.header);
  EXPECT_EQ(suite.ui.messages().back().text, FixedText("ＳＤカードへの書き込みが終了しました。"));
  EXPECT_EQ(navigator.enabledChanges, (std::vector<bool>{false, true}));
}

// Unload removes the three work files in TEMP, including a leftover $EJFILE.DAT. It keeps
// mes_text.ini and the archive, and hands back to the start window.
TEST_F(RollkeepFormTest, UnloadingDeletesTheWorkFilesAndReturnsToTheStartWindow) {
  Archive("2403", {Entry(2024, 3, 30, 10, 0, 1)});
  ASSERT_TRUE(ViewRange("2024/03/30", "2024/03/30"));
  suite.app.WriteRaw("TEMP/EJFILE.FDS", "x");
  suite.app.WriteRaw("TEMP/$EJFILE.DAT", "x");
  logic.Unload();
  EXPECT_FALSE(suite.Has("TEMP/EJFILE.DAT"));
  EXPECT_FALSE(suite.Has("TEMP/EJFILE.FDS"));
  EXPECT_FALSE(suite.Has("TEMP/$EJFILE.DAT"));
  EXPECT_TRUE(suite.Has("mes_text.ini"));
  EXPECT_TRUE(suite.Has("DATA/Rollkeep/2403.LNK"));
  EXPECT_EQ(navigator.handOvers, std::vector<MainWindow>{MainWindow::kStart});
}

}  // namespace
}  // namespace rollkeep
