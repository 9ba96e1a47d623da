#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/testing/folder_contents.h"
#include "platform/testing/permission_scopes.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// A test's temporary folder goes whole whatever modes its entries were left
// with, also for an ordinary user (the permission overrides set aside, as an
// ordinary user has none); what a link in it names stays as it was.
TEST(TempDir, IsRemovedWholeWhateverTheModesOfItsEntries) {
  const TempDir outside;
  outside.Write("kept/file", "outside");
  ASSERT_EQ(::chmod((outside / "kept").c_str(), 0555), 0);
  fs::path removed;
  {
    const ScopedWithoutPermissionOverrides asAnOrdinaryUser;
    if (!asAnOrdinaryUser.setAside())
      GTEST_SKIP() << "the permission bits cannot be made to count here";
    const TempDir dir;
    removed = dir.path();
    dir.Write("read-only/sub/file", "x");
    dir.Write("closed/file", "x");
    dir.Write("unsearchable/file", "x");
    fs::create_symlink(outside / "kept", dir / "read-only/link");
    const std::pair<const char*, mode_t> modes[] = {
        {"read-only/sub/file", 0}, {"read-only/sub", 0555},
        {"read-only", 0555},       {"closed", 0},
        {"unsearchable", 0600},    {"", 0555}};
    for (const auto& [entry, mode] : modes)
      ASSERT_EQ(::chmod((dir / entry).c_str(), mode), 0) << entry;
  }
  EXPECT_FALSE(fs::exists(removed));
  EXPECT_EQ(PermissionBits(outside / "kept"), 0555u);
  EXPECT_EQ(outside.Read("kept/file"), "outside");
}

}  // namespace
}  // namespace testing_support
