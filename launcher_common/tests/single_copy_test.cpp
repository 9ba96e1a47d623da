/*
 * Claims the single copy twice in a row with XDG_RUNTIME_DIR pointed at a fresh temporary folder:
 * the first claim succeeds and shows nothing, and the second fails after showing the refusal
 * exactly once.
 */
#include "launcher_common/single_copy.h"

#include <gtest/gtest.h>

#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/testing/scripted_ui.h"

namespace launcher {
namespace {

using testing_support::ScopedEnv;
using testing_support::TempDir;

TEST(ClaimSingleCopy, TheSecondCopyShowsTheRefusalAndEnds) {
  TempDir dir;
  ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path().string());
  const tool::MessageBox refusal{"running", "title", tool::MessageButtons::kOk,
                                 tool::MessageIcon::kNone};
  tool::testing::ScriptedUi ui;
  // first is kept to the end of the test, so the second claim is made while the first one still
  // holds.
  const auto first = ClaimSingleCopy("Launcher", refusal, ui);
  EXPECT_TRUE(first);
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_FALSE(ClaimSingleCopy("Launcher", refusal, ui));
  EXPECT_EQ(ui.messages(), std::vector<tool::MessageBox>{refusal});
}

}  // namespace
}  // namespace launcher
