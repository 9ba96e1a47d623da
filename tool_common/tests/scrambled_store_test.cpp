#include "tool_common/scrambled_store.h"

#include <gtest/gtest.h>

#include "fieldkit/fieldkit.h"
#include "platform/files.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/ini_store.h"

namespace tool {
namespace {

namespace fs = std::filesystem;

// The saved set is scrambled with the key the library reads (its own
// settings file, with no key in the environment), as its export scrambles;
// a write that fails names the file and says why.
TEST(ScrambledStore, ScramblesAsTheLibraryDoesAndSaysWhyAWriteFailed) {
  const testing_support::ScopedEnv noKey("QRM910_SCRAMBLE_KEY", std::nullopt);
  ASSERT_EQ(ScrambleKeySettingsFile(), fs::path(FIELDKIT_SETTINGS_FILE).lexically_normal());
  testing_support::TempDir dir;
  const fs::path source = dir.Write("Dept.dat", "0A0B0C");
  dir.MakeFolder("set");
  platform::FileFailure failure;
  ASSERT_TRUE(ScrambleIntoStore(source, dir / "set/Dept.dat", failure));
  dir.MakeFolder("export");
  ASSERT_EQ(ScrambleEnc(source.c_str(), (dir / "export").c_str()), 0);
  EXPECT_EQ(dir.Read("set/Dept.dat"), dir.Read("export/Dept.dat"));
  EXPECT_FALSE(failure);

  dir.MakeFolder("set/Plu.dat");
  EXPECT_FALSE(ScrambleIntoStore(source, dir / "set/Plu.dat", failure));
  EXPECT_EQ(failure.path, dir / "set/Plu.dat");
  EXPECT_EQ(failure.error, std::errc::is_a_directory);
  EXPECT_FALSE(ScrambleIntoStore(dir / "none.dat", dir / "set/None.dat", failure));
  EXPECT_EQ(failure.path, dir / "none.dat");
  EXPECT_EQ(failure.error, std::errc::no_such_file_or_directory);
}

}  // namespace
}  // namespace tool
