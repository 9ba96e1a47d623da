// The date and time of a stored reading in a file name.

#include "tool_common/reading_stamp.h"

#include <gtest/gtest.h>

namespace tool {
namespace {

TEST(ReadingFolderStamp, TakesTheDateAndTimeOfAReadingFolder) {
  const std::pair<const char*, const char*> cases[] = {
      {"/x/2024/03/15/09_30", "20240315_0930"},
      {"C:\\app\\DATA\\Sales-Report\\2099\\12\\31\\23_59", "20991231_2359"},
      {"2024/03/15/09_30", "20240315_0930"},
      {"/x/2024/03/15/09_30/", "20240315_0930"},
      {"/x/2024/03/15/0930", ""},
      {"/x/24/03/15/09_30", ""},
      {"/x/2024/0a/15/09_30", ""},
      {"03/15/09_30", ""},
      {"", ""},
  };
  for (const auto& [path, stamp] : cases)
    EXPECT_EQ(ReadingFolderStamp(path), stamp) << path;
}

}  // namespace
}  // namespace tool
