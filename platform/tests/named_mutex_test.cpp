/*
 * Tests where NamedMutex::Open puts its lock file, which names it refuses, and how two openings of
 * one name lock each other out. Each test that needs a runtime folder points XDG_RUNTIME_DIR at a
 * fresh TempDir through ScopedEnv, so lock files land in a folder the test owns and goes away with
 * it. The global test is the only one that writes under /tmp, so it removes its own lock file.
 */
#include "platform/named_mutex.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

using testing_support::ScopedEnv;
using testing_support::TempDir;

TEST(NamedMutex, LivesInTheUsersRuntimeFolder) {
  TempDir dir;
  ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path().string());
  const auto mutex = NamedMutex::Open("PorvntLogMutex");
  ASSERT_TRUE(mutex);
  // A plain name becomes a file of that name in a qrm910 folder made inside the runtime folder.
  EXPECT_EQ(mutex->lockFile(), dir / "qrm910" / "PorvntLogMutex");
  struct stat info {};
  ASSERT_EQ(::stat((dir / "qrm910").c_str(), &info), 0);
  // Only the owner may read, write or enter the folder: its permission bits are exactly 0700.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // A "Local\\" prefix is dropped, so it opens the same lock file as the bare name.
  EXPECT_EQ(NamedMutex::Open("Local\\PorvntLogMutex")->lockFile(), mutex->lockFile());
}

TEST(NamedMutex, GlobalNamesShareOneFolderForEveryUser) {
  const auto mutex = NamedMutex::Open("Global\\qrm910-test-global");
  ASSERT_TRUE(mutex);
  // A "Global\\" name ignores XDG_RUNTIME_DIR and goes under a fixed /tmp folder.
  EXPECT_EQ(mutex->lockFile(), std::filesystem::path("/tmp/qrm910-global/qrm910-test-global"));
  // No TempDir removes /tmp entries, so the test deletes the file itself.
  std::filesystem::remove(mutex->lockFile());
}

TEST(NamedMutex, RefusesNamesThatWouldLeaveItsFolder) {
  TempDir dir;
  ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path().string());
  // Each of these is empty, holds a slash or backslash, is "..", or has nothing or a slash after
  // the Global prefix.
  for (const char* name : {"", "a/b", "a\\b", "..", "Global\\", "Global\\x/y"})
    EXPECT_FALSE(NamedMutex::Open(name)) << name;
}

TEST(NamedMutex, TwoOpeningsOfOneNameExcludeEachOther) {
  // Two openings hold separate lock-file descriptions, as two processes would.
  TempDir dir;
  ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path().string());
  const auto first = NamedMutex::Open("Shared");
  const auto second = NamedMutex::Open("Shared");
  ASSERT_TRUE(first && second);
  {
    NamedMutexLock hold(*first);
    // The second opening cannot take the lock while the first holds it.
    EXPECT_FALSE(second->try_lock());
    EXPECT_FALSE(first->try_lock());  // the in-process mutex is held too
  }
  // Once hold leaves its scope the lock is free again, and the unlock leaves nothing held when the
  // test ends.
  ASSERT_TRUE(second->try_lock());
  second->unlock();
}

TEST(NamedMutex, RefusesALinkInPlaceOfTheLockFile) {
  TempDir dir;
  ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path().string());
  ASSERT_TRUE(NamedMutex::Open("First"));  // makes the folder
  // The link points at a path that does not exist, and Open fails rather than follow it.
  std::filesystem::create_symlink(dir / "elsewhere", dir / "qrm910" / "Linked");
  EXPECT_FALSE(NamedMutex::Open("Linked"));
}

}  // namespace
}  // namespace platform
