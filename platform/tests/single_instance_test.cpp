/*
 * Checks that SingleInstance::Claim holds a named lock for as long as the object it returns lives.
 * With XDG_RUNTIME_DIR pointed at a fresh temporary folder, a second claim of the same name is
 * refused, another name is granted, and the name is free again once the first holder is reset. A
 * name built by InstanceMutexName carries the "Global\\" prefix and leaves its file in
 * NamedMutexFolder(true), and a name that cannot be made into a lock is refused.
 */
#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

using testing_support::ScopedEnv;
using testing_support::TempDir;

TEST(SingleInstance, ASecondCopyIsRefusedUntilTheFirstEnds) {
  TempDir dir;
  ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path().string());
  auto first = SingleInstance::Claim("Copy");
  ASSERT_TRUE(first);
  // A second claim opens its own lock-file description, as another process would.
  EXPECT_FALSE(SingleInstance::Claim("Copy"));
  EXPECT_TRUE(SingleInstance::Claim("OtherProgram"));
  first.reset();
  EXPECT_TRUE(SingleInstance::Claim("Copy"));
}

TEST(SingleInstance, ProgramMutexesAreSharedByEveryUser) {
  // The process id keeps parallel runs of this test from claiming the same shared name.
  const std::string base = "qrm910-test-instance-" + std::to_string(::getpid());
  const std::string name = InstanceMutexName(base);
  EXPECT_EQ(name, "Global\\" + base);
  {
    const auto held = SingleInstance::Claim(name);
    ASSERT_TRUE(held);
    EXPECT_TRUE(std::filesystem::exists(NamedMutexFolder(true) / base));
    EXPECT_FALSE(SingleInstance::Claim(name));
  }
  // The lock file is removed here, after the holder has gone at the end of the block.
  std::filesystem::remove(NamedMutexFolder(true) / base);
}

TEST(SingleInstance, ANameThatCannotBeMadeCountsAsTaken) {
  // The slash means the name cannot stand as a single file name, and the test expects that to read
  // as already taken.
  EXPECT_FALSE(SingleInstance::Claim("a/b"));
}

}  // namespace
}  // namespace platform
