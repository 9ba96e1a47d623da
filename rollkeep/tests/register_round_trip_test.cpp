// The journal's way end to end: the command files the tool writes, the real
// communicator and libportwire.so reading them, and a fake register on the
// USB node that sends its journal, prints a range and clears its journal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/testing/journal_data.h"
#include "data/testing/register_on_usb.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/unwritable_folder.h"
#include "rollkeep/core/file_control.h"
#include "rollkeep/core/testing/staged_rollkeep.h"
#include "rollkeep/screens/open_form_logic.h"
#include "rollkeep/screens/rollkeep_form_logic.h"
#include "rollkeep/screens/testing/scripted_navigator.h"

namespace rollkeep {
namespace {

class RegisterRoundTrip : public ::testing::Test {
 protected:
  void Serve(const std::string& script) { register_.Serve(script); }

  // The real communicator shows its progress window: no display needed.
  testing_support::ScopedEnv platform_{"QT_QPA_PLATFORM", "offscreen"};
  testing::StagedRollkeep app_;
  testing::ScriptedNavigator navigator_{*app_.session};
  register_data::RegisterOnUsb register_{app_.path()};
};

TEST_F(RegisterRoundTrip, FetchesTheRegistersJournalIntoTheArchive) {
  const register_data::DataSet journal = register_data::ModelJournalSet();
  Serve("open\nexpect 00 '/20-00/A0/'\nsend-set " + journal.header + " " + journal.parts.at(0) +
        "\nexpect 81\n");
  OpenFormLogic start(navigator_);

  EXPECT_TRUE(start.Fetch(JournalSource::kRegister));
  EXPECT_EQ(register_->Finish(), "");
  EXPECT_TRUE(app_.ui.messages().empty());
  const std::string march = app_.Read("DATA/Rollkeep/2403.LNK");
  const std::string april = app_.Read("DATA/Rollkeep/2404.LNK");
  // The model's journal is in order: March's records, then April's, then the end record.
  EXPECT_EQ(march + april + register_model::JournalEndLine(), journal.parts.at(0));
  EXPECT_FALSE(march.empty());
  EXPECT_FALSE(april.empty());
  EXPECT_EQ(navigator_.handOvers, std::vector<MainWindow>{MainWindow::kViewer});
}

TEST_F(RegisterRoundTrip, SendsAViewedRangeToBePrintedAndClearsTheJournal) {
  const register_data::DataSet journal = register_data::ModelJournalSet();
  journal.WriteHex(app_.path() / "TEMP", register_data::kJournalBase);
  ASSERT_TRUE(app_.session->files.ImportJournal());
  RollkeepFormLogic viewer(navigator_);
  viewer.DateBoxLeft(0, "2024/03/31");
  viewer.DateBoxLeft(1, "2024/04/01");
  ASSERT_TRUE(viewer.View());
  const std::string range = app_.Read("TEMP/EJFILE.DAT");

  Serve("open\nexpect 00 '/10-13/'\nanswer 01\nreceive-set\nexpect 81\n");
  viewer.Print();
  ASSERT_EQ(register_->Finish(), "");
  const auto files = register_->files();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].header, kDescriptorText);
  EXPECT_EQ(register_data::BytesToHex(files[0].data), range);

  Serve("open\nexpect 00 '/32-01/0700/'\nanswer 01\nexpect 81\n");
  app_.ui.QueueAnswer(tool::Answer::kYes);
  viewer.Clear();
  EXPECT_EQ(register_->Finish(), "");
  ASSERT_EQ(app_.ui.messages().size(), 1u);  // the question alone
}

// As seen: the communicator's folder left to root by an earlier run, its
// result 151 still there, no register attached. The clear is not taken for
// done: no run starts, and the user learns why.
TEST_F(RegisterRoundTrip, AClearWhoseOldResultCannotBeDeletedIsToldAndNotRun) {
  app_.app.WriteRaw("Communicator/error.txt", "151\r\n");
  const testing_support::ScopedUnwritableFolder locked(app_.path() / "Communicator");
  if (!locked.unwritable())
    GTEST_SKIP() << "the folder could not be made unwritable";
  RollkeepFormLogic viewer(navigator_);

  app_.ui.QueueAnswer(tool::Answer::kYes);
  viewer.Clear();
  const std::vector<tool::MessageBox> messages = app_.ui.messages();
  ASSERT_EQ(messages.size(), 2u) << "the clear ended as if it had been done";
  EXPECT_NE(messages[1].text.find((app_.path() / "Communicator/error.txt").string()),
            std::string::npos);
  EXPECT_FALSE(app_.Has("TEMP/PORVENT.LOG")) << "a run started";
}

}  // namespace
}  // namespace rollkeep
