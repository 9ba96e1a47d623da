/*
 * Tests DriveChoice, the model behind the drive-choice window. It checks the ordering with
 * removable drives first, the current entry, and what OK and Cancel leave as the selected drive.
 * It also checks that OfThisMachine takes its drives from an environment variable.
 */
#include "tool_common/drive_choice.h"

#include <gtest/gtest.h>

#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"

namespace tool {
namespace {

TEST(DriveChoice, ListsRemovableDrivesFirstAndTakesTheCurrentOneOnOk) {
  // Trailing slashes are dropped from entries, and each group keeps its given order.
  DriveChoice choice(
      {{"/", false}, {"/media/card", true}, {"/home", false}, {"/run/media/u/stick/", true}});
  EXPECT_EQ(choice.entries(),
            (std::vector<std::string>{"/media/card", "/run/media/u/stick", "/", "/home"}));
  EXPECT_EQ(choice.current(), 0);
  EXPECT_EQ(choice.selectedDrive(), "");

  choice.SetCurrent(1);
  choice.SetCurrent(7);  // not in the list: the current drive stays
  choice.Accept();
  EXPECT_EQ(choice.selectedDrive(), "/run/media/u/stick");
  choice.Cancel();
  EXPECT_EQ(choice.selectedDrive(), "");
}

TEST(DriveChoice, OkWithoutAnyDriveChoosesNone) {
  DriveChoice choice({});
  EXPECT_TRUE(choice.entries().empty());
  // An empty list has no current entry, so OK selects nothing.
  EXPECT_EQ(choice.current(), -1);
  choice.Accept();
  EXPECT_EQ(choice.selectedDrive(), "");
}

TEST(DriveChoice, OfThisMachineListsTheTestDrives) {
  testing_support::TempDir root;
  const auto first = root.MakeFolder("sd1");
  const auto second = root.MakeFolder("sd2");
  // QRM910_DRIVES lists folders separated by colons, and they are taken in that order.
  testing_support::ScopedEnv drives("QRM910_DRIVES", first.string() + ":" + second.string());
  const DriveChoice choice = DriveChoice::OfThisMachine();
  EXPECT_EQ(choice.entries(), (std::vector<std::string>{first.string(), second.string()}));
}

}  // namespace
}  // namespace tool
