#include "installer/install_target.h"

#include <gtest/gtest.h>

#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"

namespace installer {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using testing_support::TempDir;

TEST(CheckTarget, JudgesEveryKindOfFolder) {
  TempDir dir;
  const fs::path medium = dir.MakeFolder("medium");
  dir.Write("medium/menu", "program");
  dir.MakeFolder("empty");
  dir.Write("used/letter.txt", "mine");
  dir.Write("earlier/.qrm910-installation", "QR-M910 PC suite\n");
  dir.Write("earlier/DATA/mine.txt", "mine");
  dir.Write("a file", "");
  fs::create_directory_symlink(medium, dir / "link to medium");

  struct Case {
    fs::path target;
    TargetVerdict verdict;
  };
  const Case cases[] = {
      {dir / "new" / "qrm910", TargetVerdict::kFresh},
      {dir / "empty", TargetVerdict::kFresh},
      {dir / "earlier", TargetVerdict::kUpdate},
      {"", TargetVerdict::kEmpty},
      {"relative/qrm910", TargetVerdict::kNotAbsolute},
      {dir / "with,comma", TargetVerdict::kBadCharacter},
      {dir / "with;semicolon", TargetVerdict::kBadCharacter},
      {dir / "line\nbreak", TargetVerdict::kBadCharacter},
      {dir / "a file", TargetVerdict::kNotAFolder},
      {medium, TargetVerdict::kOverlapsMedium},
      {medium / "inside", TargetVerdict::kOverlapsMedium},
      {dir / "link to medium" / "inside", TargetVerdict::kOverlapsMedium},
      {dir.path(), TargetVerdict::kOverlapsMedium},
      {dir / "used", TargetVerdict::kNotEmpty},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckTarget(medium, c.target), c.verdict) << c.target;
    const bool refused = c.verdict != TargetVerdict::kFresh && c.verdict != TargetVerdict::kUpdate;
    EXPECT_EQ(RefusalText(c.verdict, c.target).empty(), !refused) << c.target;
  }
  // A folder beside the medium whose name begins with the medium's is no part of it.
  EXPECT_EQ(CheckTarget(medium, dir / "medium2"), TargetVerdict::kFresh);
}

TEST(InstallTarget, TheProposedFolderFollowsTheDataHome) {
  ScopedEnv home("HOME", "/home/shop");
  {
    ScopedEnv dataHome("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(DefaultTarget(), fs::path("/home/shop/.local/share/qrm910"));
  }
  ScopedEnv dataHome("XDG_DATA_HOME", "/srv/data");
  EXPECT_EQ(DefaultTarget(), fs::path("/srv/data/qrm910"));
  EXPECT_EQ(ExpandHome("~/pos"), fs::path("/home/shop/pos"));
  EXPECT_EQ(ExpandHome("~"), fs::path("/home/shop"));
  EXPECT_EQ(ExpandHome("/opt/~x"), fs::path("/opt/~x"));
}

}  // namespace
}  // namespace installer
