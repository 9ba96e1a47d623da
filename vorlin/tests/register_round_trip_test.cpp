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

}  // namespace
