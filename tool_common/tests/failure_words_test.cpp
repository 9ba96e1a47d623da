#include "tool_common/store_failure.h"

#include <gtest/gtest.h>

#include "fieldkit/fieldkit.h"
#include "platform/files.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/fixed_text.h"
#include "tool_common/ini_store.h"
#include "tool_common/scrambled_store.h"

namespace tool {
namespace {

namespace fs = std::filesystem;
using platform::EntryError;

// Why a store failed, as the user reads it: a full disk as such, what an
// entry in the way is, else the system's words.
TEST(StoreFailure, SaysWhyInTheUsersWords) {
  const struct {
    std::error_code error;
    std::string reason;
  } cases[] = {
      {std::make_error_code(std::errc::no_space_on_device), "ディスクに空きがありません"},
      {{EDQUOT, std::generic_category()}, "ディスクに空きがありません"},
      {EntryError::kMountPoint, "ほかのファイルシステムがマウントされているため保存できません"},
      {EntryError::kNamedPipe, "名前付きパイプのため保存できません"},
      {EntryError::kSocket, "ソケットのため保存できません"},
      {EntryError::kDevice, "デバイスファイルのため保存できません"},
      {EntryError::kLinkBack, "上のフォルダを指すリンクのため保存できません"},
      {EntryError::kBadContent, "内容が正しくありません"},
      {std::make_error_code(std::errc::is_a_directory),
       "ファイルではなくフォルダのため保存できません"},
      {std::make_error_code(std::errc::permission_denied),
       std::make_error_code(std::errc::permission_denied).message()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error.message());
    EXPECT_EQ(FailureReason(c.error), c.reason);
  }
}

TEST(StoreFailure, AddsTheFileAndTheReasonAsTwoLinesOnlyWhenKnown) {
  EXPECT_EQ(FailureLines({}), "");
  EXPECT_EQ(FailureLines({"/data/日計.csv", std::make_error_code(std::errc::no_space_on_device)}),
            FixedText("\n/data/日計.csv\nディスクに空きがありません"));
  // A character that code page 932 cannot carry shows as "?".
  EXPECT_EQ(FailureLines({"/data/\xF0\x9F\x98\x80.csv", EntryError::kSocket}),
            "\n/data/?.csv\n" + FixedText("ソケットのため保存できません"));
}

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
