// The programming tool's transfers through the real communicator and the
// communication library, against a fake register on the USB node: the command
// files the tool writes, the communicator's reading of them, and the data sets
// handed back must agree end to end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/testing/register_data.h"
#include "data/testing/register_on_usb.h"
#include "platform/files.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/unwritable_folder.h"
#include "vorlin/screens/testing/staged_suite.h"

namespace {

using testing_support::ScopedEnv;

class RegisterRoundTrip : public ::testing::Test {
 protected:
  void SelectOnly(std::string_view itemName) {
    for (vorlin::ItemEntry& item : app_.session->tables.items)
      item.selected = item.name == itemName ? 1 : 0;
  }

  void Serve(const std::string& script) { register_.Serve(script); }

  std::string Data(std::string_view name) const {
    return platform::ReadWholeFile(app_.path() / "DATA" / name).value_or("<missing>");
  }

  ScopedEnv platform_{"QT_QPA_PLATFORM", "offscreen"};
  vorlin::testing::StagedSuite app_;
  register_data::RegisterOnUsb register_{app_.path()};
};

TEST_F(RegisterRoundTrip, OpensTheTaxRatesFromTheRegister) {
  const register_data::DataSet tax = register_data::InitialSet("Tax");
  Serve("open\nexpect 00 '/20-00/31/'\nsend-set " + tax.header + " " + tax.parts.at(0) +
        "\nexpect 81\n");
  SelectOnly("RAMTAX");

  EXPECT_TRUE(app_.flows->OpenFromRegister());
  EXPECT_EQ(register_->Finish(), "");
  EXPECT_TRUE(app_.ui.messages().empty());
  EXPECT_EQ(Data("Tax.fds"), tax.header);
  EXPECT_EQ(Data("Tax.dat"), tax.parts.at(0));
}

TEST_F(RegisterRoundTrip, SendsTheTaxRatesToTheRegister) {
  app_.OpenInitialValues({"RAMTAX"});
  const register_data::DataSet tax = register_data::InitialSet("Tax");
  Serve("open\nexpect 00 '/10-00/'\nanswer 01\nreceive-set\nexpect 81\n");

  EXPECT_TRUE(app_.flows->SendToRegister());
  ASSERT_EQ(register_->Finish(), "");
  EXPECT_TRUE(app_.ui.messages().empty());
  const auto files = register_->files();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].header, tax.header);
  EXPECT_EQ(register_data::BytesToHex(files[0].data), tax.parts.at(0));
}

TEST_F(RegisterRoundTrip, AFailedFetchLeavesNoDataAndShowsTheMessage) {
  Serve("open\nexpect 00 '/20-00/31/'\nanswer 82\n");
  SelectOnly("RAMTAX");

  EXPECT_FALSE(app_.flows->OpenFromRegister());
  register_->Finish();
  ASSERT_EQ(app_.ui.messages().size(), 1u);
  EXPECT_FALSE(platform::IsFile(app_.path() / "DATA/Tax.dat"));
  EXPECT_FALSE(platform::IsFile(app_.path() / "DATA/Tax.fds"));
}

// As seen: the communicator's folder left to root by an earlier run, its
// result 151 still there, no register attached. The send is not taken for
// done: no run starts, the user learns why and may try again.
TEST_F(RegisterRoundTrip, ASendWhoseOldResultCannotBeDeletedIsToldAndNotRun) {
  app_.OpenInitialValues({"RAMTAX"});
  app_.app.WriteRaw("Communicator/error.txt", "151\r\n");
  const testing_support::ScopedUnwritableFolder locked(app_.path() / "Communicator");
  if (!locked.unwritable())
    GTEST_SKIP() << "the folder could not be made unwritable";

  app_.ui.QueueAnswer(tool::Answer::kOk);
  app_.ui.QueueAnswer(tool::Answer::kNo);  // the question whether to send again
  EXPECT_FALSE(app_.flows->SendToRegister());
  const std::vector<tool::MessageBox> messages = app_.ui.messages();
  ASSERT_EQ(messages.size(), 2u) << "the send ended as if it had been done";
  EXPECT_NE(messages[0].text.find((app_.path() / "Communicator/error.txt").string()),
            std::string::npos);
  EXPECT_EQ(messages[1].buttons, tool::MessageButtons::kYesNo);
  EXPECT_FALSE(platform::IsFile(app_.path() / "TEMP/PORVENT.LOG")) << "a run started";
}

}  // namespace
