/*
 * Tests CommunicatorRun against a fake communicator in a temporary program folder. The tests cover
 * the arguments and command file the communicator starts with, how result codes become success or
 * an error box, and removal of old result files in any letter case. They also cover refusal to
 * start when an old result cannot be removed or its name is taken, and the command-file helpers.
 * ToolRun builds the services one run needs in member declaration order, and the fixture writes a
 * command file before each test.
 */
#include "tool_common/communicator_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "platform/testing/entries_in_the_way.h"
#include "platform/testing/folder_contents.h"
#include "platform/testing/unwritable_folder.h"
#include "tool_common/command_file.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/fake_communicator.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/testing/scripted_ui.h"

namespace tool {
namespace {

using testing::FakeCommunicator;
using testing::ProgramFolder;
using testing::ScriptedUi;
using testing::UiCall;

// Title serves the default tool and RollkeepTitle the kRollkeepProfile tool, as
// TitlesItsMessagesWithTheToolsTitleKey checks; mes1 to mes3 are the texts the result tests
// expect.
constexpr char kCatalogue[] =
    "[Communication Wait Dialog]\nmes1=通信ソフトを起動できません：\nmes2=USBを開けません\n"
    "mes3=通信に失敗しました\n"
    "[Window Title]\nTitle=ヴォルリン\nRollkeepTitle=ロールキープ\n";

TextCatalogue CatalogueIn(const ProgramFolder& app, const ToolProfile& profile) {
  app.WriteText("Mes_Text.ini", kCatalogue);
  // The catalogue is read from disk, so the ini file must be written before TextCatalogue is
  // built.
  return TextCatalogue(IniText(app.path(), profile.iniBufferSize), profile);
}

// A program folder of one tool with the fake communicator, and one run's
// services.
struct ToolRun {
  // Members initialise in declaration order: app exists before paths, catalogue and fake use it,
  // and ui and waiter are built before run is given them.
  explicit ToolRun(const ToolProfile& profile)
      : app(profile),
        paths(app.paths()),
        catalogue(CatalogueIn(app, profile)),
        fake(app),
        run(paths, catalogue, ui, waiter) {}

  ProgramFolder app;
  ToolPaths paths;
  TextCatalogue catalogue;
  FakeCommunicator fake;
  ScriptedUi ui;
  SleepingWaiter waiter;
  CommunicatorRun run;
};

// One tool's run with its command file written.
class CommunicatorRunTest : public ::testing::Test, protected ToolRun {
 protected:
  explicit CommunicatorRunTest(const ToolProfile& profile = kVorlinProfile) : ToolRun(profile) {
    // Written with LF line ends; the first test expects the communicator to see CRLF, so the run
    // hands the lines on rewritten.
    app.WriteText("TEMP/" + std::string(profile.commandFileName), "USB,N920J001,x\n/10-00/;x\n");
  }

  // Error boxes have OK alone and the error icon; the title defaults to the default catalogue's
  // Title text.
  MessageBox Error(std::string_view utf8Text, std::string_view utf8Title = "ヴォルリン") const {
    return {FixedText(utf8Text), FixedText(utf8Title), MessageButtons::kOk, MessageIcon::kError};
  }
};

TEST_F(CommunicatorRunTest, StartsTheCommunicatorOnTheCommandFileAndWaitsForIt) {
  // A stale 151 would read as success if it survived, so the run must delete it before starting;
  // resultFileExisted checks that.
  app.WriteRaw("Communicator/error.txt", "151\r\n");  // an earlier run's result
  // The delay keeps the communicator running for a while, so the hourglass spans a real wait.
  fake.SetDelay(std::chrono::milliseconds(100));

  EXPECT_TRUE(run.RunCommunicator());

  const auto runs = fake.Runs();
  ASSERT_EQ(runs.size(), 1u);
  // The communicator gets /p and the command file's full path, here with the default profile's
  // upper-case .CMD name.
  EXPECT_EQ(runs[0].arguments,
            (std::vector<std::string>{"/p", (app.path() / "TEMP/COMMAND1.CMD").string()}));
  EXPECT_EQ(runs[0].commandFile, "USB,N920J001,x\r\n/10-00/;x\r\n");
  EXPECT_FALSE(runs[0].resultFileExisted) << "the old result was not deleted";
  EXPECT_TRUE(ui.messages().empty());
  // The hourglass shows for the run and is gone before anything else happens.
  ASSERT_EQ(ui.calls().size(), 2u);
  EXPECT_TRUE(ui.calls()[0].busy);
  EXPECT_FALSE(ui.calls()[1].busy);
}

TEST_F(CommunicatorRunTest, TellsTheResultsApart) {
  struct Case {
    std::optional<int> result;
    bool succeeded;
    const char* message;  // nullptr: no message
  };
  // Traced from the catalogue: 151 alone is success, 113 fails without a box, 85 shows mes2, and
  // 180, 12 or no result file at all show mes3.
  const Case cases[] = {
      {151, true, nullptr},
      {113, false, nullptr},
      {85, false, "USBを開けません"},
      {180, false, "通信に失敗しました"},
      {12, false, "通信に失敗しました"},
      {std::nullopt, false, "通信に失敗しました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result ? std::to_string(*c.result) : "no result file");
    // Calls are cleared for each case, so messages() holds only this run's boxes.
    ui.ClearCalls();
    fake.SetResults({c.result});
    EXPECT_EQ(run.RunCommunicator(), c.succeeded);
    std::vector<MessageBox> expected;
    if (c.message)
      expected.push_back(Error(c.message));
    EXPECT_EQ(ui.messages(), expected);
    // Every outcome, failures included, must end the hourglass.
    EXPECT_FALSE(ui.busy());
  }
}

TEST_F(CommunicatorRunTest, AMissingProgramIsNamedAfterTheMessage) {
  // With the program removed the start fails, and the expected box is mes1 followed by the narrow
  // form of the program's path.
  fake.Remove();
  app.WriteRaw("Communicator/error.txt", "151\r\n");
  EXPECT_FALSE(run.RunCommunicator());
  MessageBox expected = Error("通信ソフトを起動できません：");
  expected.text += NarrowPath(app.path() / "Communicator/communicator");
  EXPECT_EQ(ui.messages(), std::vector<MessageBox>{expected});
  // The old result is deleted even though the start then fails.
  EXPECT_FALSE(app.Exists("Communicator/error.txt"));
  EXPECT_FALSE(ui.busy());
}

TEST_F(CommunicatorRunTest, ASecondRunCannotStartWhileOneIsUnderWay) {
  // A window handler that runs during the wait and asks for another run.
  struct ReentrantWaiter : ProcessWaiter {
    CommunicatorRun* run = nullptr;
    bool nestedResult = true;
    void WaitUntilEnded(platform::ChildProcess& process) override {
      // The nested call comes from inside the outer run's wait, the case the run must refuse.
      nestedResult = run->RunCommunicator();
      // The real wait follows the nested attempt, so the outer run still ends normally.
      process.Wait();
    }
  } reentrant;
  CommunicatorRun outer(paths, catalogue, ui, reentrant);
  reentrant.run = &outer;
  EXPECT_TRUE(outer.RunCommunicator());
  // The nested call returns false and starts no second communicator, while the outer run succeeds.
  EXPECT_FALSE(reentrant.nestedResult);
  EXPECT_EQ(fake.Runs().size(), 1u);
}

// Letter case does not tell result files apart (the communicator finds any
// of them): every case variant of an earlier run's result goes before a run.
TEST_F(CommunicatorRunTest, RemovesEveryCaseVariantOfTheOldResultBeforeARun) {
  // Each set is written into one case-sensitive folder; the second has no lower-case name, so the
  // single error.txt afterwards is this run's new result.
  const std::vector<std::string> cases[] = {{"error.txt", "ERROR.TXT"},
                                            {"ERROR.TXT", "Error.Txt", "error.TXT"}};
  std::size_t runCount = 0;
  for (const std::vector<std::string>& names : cases) {
    SCOPED_TRACE(names.front());
    for (const std::string& name : names)
      app.WriteRaw("Communicator/" + name, "113\r\n");
    // A name that only begins like the result must survive, so matching is on the whole name.
    app.WriteRaw("Communicator/error.txt.bak", "the user's");
    ui.ClearCalls();
    EXPECT_TRUE(run.RunCommunicator());
    EXPECT_TRUE(ui.messages().empty());
    const auto runs = fake.Runs();
    // Runs accumulate across cases on one fake, hence the running count.
    ASSERT_EQ(runs.size(), ++runCount);
    EXPECT_FALSE(runs.back().resultFileExisted) << "an old result was left";
    const auto entries = testing_support::EntryNames(app.path() / "Communicator");
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "error.txt"), 1);
    for (const std::string& name : names) {
      if (name != "error.txt") {
        EXPECT_EQ(std::count(entries.begin(), entries.end(), name), 0) << name;
      }
    }
    EXPECT_EQ(app.Read("Communicator/error.txt.bak"), "the user's");
  }
}

// As a run left it in a folder the user cannot write (one made by root):
// a run that did not happen would pass for a success. The message names the
// file as it is on disk.
TEST(CommunicatorRunResultFile, AnOldResultThatCannotBeDeletedStartsNoRunInEveryTool) {
  for (const ToolProfile* profile :
       {&kVorlinProfile, &kTallyviewProfile, &kRollkeepProfile, &kCrestpadProfile}) {
    // Both a lower- and an upper-case name must block the run, in each of the four profiles.
    for (const std::string name : {"error.txt", "ERROR.TXT"}) {
      SCOPED_TRACE(std::string(profile->programName) + " " + name);
      ToolRun toolRun(*profile);
      // The structured binding names every ToolRun member in declaration order, so the body reads
      // like the fixture.
      auto& [app, paths, catalogue, fake, ui, waiter, run] = toolRun;
      app.WriteRaw("Communicator/" + name, "151\r\n");
      // The lock lasts until the end of the iteration. GTEST_SKIP returns from the test, so a
      // folder that cannot be locked skips all remaining profiles too.
      const testing_support::ScopedUnwritableFolder locked(app.path() / "Communicator");
      if (!locked.unwritable())
        GTEST_SKIP() << "the folder could not be made unwritable";

      EXPECT_FALSE(run.RunCommunicator());
      EXPECT_TRUE(fake.Runs().empty());
      // The old result is left as it was, and the box names it with its own letter case under the
      // tool's fixed title.
      EXPECT_EQ(app.Read("Communicator/" + name), "151\r\n");
      const MessageBox told{
          FixedText("前回の通信結果のファイルを削除できないため、通信を開始できません。\n") +
              (app.path() / "Communicator" / name).string() +
              FixedText("\nこのファイルのフォルダに書き込めるか確認してください。"),
          FixedText(profile->fixedTitle), MessageButtons::kOk, MessageIcon::kError};
      EXPECT_EQ(ui.messages(), std::vector<MessageBox>{told});
      EXPECT_FALSE(ui.busy());
    }
  }
}

// The result's name taken by something that is no file, in any letter case:
// the communicator could not write its result there, and a run that
// succeeded at the register would be told as failed. No run starts; the
// message names the entry and what it is, which stays as it was (a folder
// with its files), while a file of the name beside it goes.
TEST(CommunicatorRunResultFile, AResultNameTakenByWhatIsNoFileStartsNoRunInEveryTool) {
  for (const ToolProfile* profile :
       {&kVorlinProfile, &kTallyviewProfile, &kRollkeepProfile, &kCrestpadProfile}) {
    // Each kind of entry that is no regular file is made under the result's name in turn.
    for (const testing_support::EntryInTheWay& entry : testing_support::EntriesInTheWay()) {
      for (const std::string name : {"error.txt", "ERROR.TXT"}) {
        SCOPED_TRACE(std::string(profile->programName) + ": " + std::string(entry.name) + " " +
                     name);
        ToolRun toolRun(*profile);
        auto& [app, paths, catalogue, fake, ui, waiter, run] = toolRun;
        const std::filesystem::path taken = app.path() / "Communicator" / name;
        if (!entry.make(taken))
          continue;  // a device file, where only root makes one
        // An ordinary old result in the other letter case sits beside the blocker; it must still
        // be removed although no run starts.
        const std::string oldResult = name == "error.txt" ? "Error.Txt" : "error.txt";
        app.WriteRaw("Communicator/" + oldResult, "151\r\n");

        EXPECT_FALSE(run.RunCommunicator());
        EXPECT_TRUE(fake.Runs().empty());
        const MessageBox told{
            FixedText("通信結果のファイルの名前がファイルでないものに使われているため、"
                      "通信を開始できません。\n") +
                taken.string() + "\n" +
                FixedText(WhatTheEntryIs(entry.error).value_or("?") +
                          "名前を変えるか、別のフォルダに移してください。"),
            FixedText(profile->fixedTitle), MessageButtons::kOk, MessageIcon::kError};
        EXPECT_EQ(ui.messages(), std::vector<MessageBox>{told});
        EXPECT_FALSE(ui.busy());
        // The blocker itself is left untouched.
        EXPECT_TRUE(testing_support::IsStillInTheWay(taken, entry));
        const auto entries = testing_support::EntryNames(app.path() / "Communicator");
        EXPECT_EQ(std::count(entries.begin(), entries.end(), oldResult), 0);
      }
    }
  }
}

class JournalCommunicatorRunTest : public CommunicatorRunTest {
 protected:
  // The Rollkeep profile, whose box titles come from RollkeepTitle.
  JournalCommunicatorRunTest() : CommunicatorRunTest(kRollkeepProfile) {}
};

TEST_F(JournalCommunicatorRunTest, TitlesItsMessagesWithTheToolsTitleKey) {
  // 85 gives mes2, titled from this tool's own key.
  fake.SetResults({85});
  EXPECT_FALSE(run.RunCommunicator());
  EXPECT_EQ(ui.messages(), std::vector<MessageBox>{Error("USBを開けません", "ロールキープ")});
}

class SalesCommunicatorRunTest : public CommunicatorRunTest {
 protected:
  SalesCommunicatorRunTest() : CommunicatorRunTest(kTallyviewProfile) {}
};

TEST_F(SalesCommunicatorRunTest, NamesTheCommandFileAsTheToolSpellsIt) {
  EXPECT_TRUE(run.RunCommunicator());
  const auto runs = fake.Runs();
  ASSERT_EQ(runs.size(), 1u);
  // kTallyviewProfile spells its command file with a lower-case .cmd; on a case-sensitive disk the
  // passed path and the deleted one must match that spelling.
  EXPECT_EQ(runs[0].arguments.at(1), (app.path() / "TEMP/COMMAND1.cmd").string());
  run.DeleteCommandFile();
  EXPECT_FALSE(app.Exists("TEMP/COMMAND1.cmd"));
}

TEST(ReadResultCode, TakesOneDecimalNumberThatFits16Bits) {
  ProgramFolder app;
  // Surrounding spaces, a CRLF and a sign are accepted; empty text, letters, trailing garbage, a
  // second number and 99999 (above 32767) give nullopt.
  const std::pair<const char*, std::optional<int16_t>> cases[] = {
      {"151\r\n", 151},      {"151", 151},          {" 113 \n", 113},       {"-1\r\n", -1},
      {"", std::nullopt},    {"abc", std::nullopt}, {"151x", std::nullopt}, {"99999", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const auto& [text, code] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadResultCode(app.WriteRaw("error.txt", text)), code);
  }
  // A missing file reads as no result.
  EXPECT_EQ(ReadResultCode(app.path() / "missing.txt"), std::nullopt);
}

TEST(CommandFile, WritesTheLinesWithCrLf) {
  ProgramFolder app;
  // The connection line names the transfer log under TEMP by its full path.
  const auto connection = ConnectionLine(app.paths());
  ASSERT_TRUE(connection);
  EXPECT_EQ(*connection, "USB,N920J001," + (app.path() / "TEMP/PORVENT.LOG").string());

  const std::array<std::string, 2> lines = {*connection, "/32-01/0700/"};
  platform::FileFailure failure;
  EXPECT_TRUE(WriteCommandFile(app.path() / "TEMP/COMMAND1.CMD", lines, failure));
  EXPECT_EQ(app.Read("TEMP/COMMAND1.CMD"), *connection + "\r\n/32-01/0700/\r\n");

  // A line holding a CRLF would split into two command lines, so writing refuses it without any
  // disk failure.
  const std::array<std::string, 1> broken = {"/10-00/;a\r\nRS,1"};
  EXPECT_FALSE(WriteCommandFile(app.path() / "TEMP/COMMAND1.CMD", broken, failure));
  EXPECT_FALSE(failure) << "nothing on disk failed";
  // A missing folder fails on disk, and failure carries that path and ENOENT.
  EXPECT_FALSE(WriteCommandFile(app.path() / "NoFolder/COMMAND1.CMD", lines, failure));
  EXPECT_EQ(failure.path, app.path() / "NoFolder/COMMAND1.CMD");
  EXPECT_EQ(failure.error, std::errc::no_such_file_or_directory);
}

// A command file that could not be written is told with the file and why,
// or with the file alone where nothing on disk failed (a line that would
// break in two).
TEST(CommandFile, AFailureIsToldWithTheFileAndWhy) {
  ToolRun tool(kRollkeepProfile);
  const ProgramFolder& app = tool.app;
  const ScriptedUi& ui = tool.ui;
  const CommunicatorRun& run = tool.run;
  const std::string own =
      FixedText("通信用のコマンドファイルを書き込めないため、レジスタと通信できません。\n");
  // The first failure gives a third line with the reason; a default failure still names the run's
  // own command file but gives no reason line.
  run.ShowCommandFileFailure({app.path() / "TEMP/COMMAND1.CMD", platform::EntryError::kNamedPipe});
  run.ShowCommandFileFailure({});
  EXPECT_EQ(ui.messages(),
            (std::vector<MessageBox>{
                {own + (app.path() / "TEMP/COMMAND1.CMD").string() + "\n" +
                     FixedText("名前付きパイプのため保存できません"),
                 FixedText("ロールキープ"), MessageButtons::kOk, MessageIcon::kError},
                {own + (app.path() / "TEMP/COMMAND1.CMD").string(), FixedText("ロールキープ"),
                 MessageButtons::kOk, MessageIcon::kError}}));
}

}  // namespace
}  // namespace tool
