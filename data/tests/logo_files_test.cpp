// The two logo files of the register model and their headers as the
// installation ships them.
#include <gtest/gtest.h>

#include <string>

#include "data/model/layout_headers.h"
#include "data/model/logo_files.h"
#include "data/testing/register_data.h"
#include "fieldkit/fieldkit.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/testing/temp_dir.h"

namespace register_model {
namespace {

// Logo types 1 and 2 each map to a layout that FindFile also returns by name. Every logo record is
// 36 bytes, and only the row count and the header differ between them.
TEST(LogoFiles, EachLogoIsARecordFileOfRasterRows) {
  struct Expected {
    int logoType;
    std::string_view name;
    int rows;
    std::string_view header;
  };
  const Expected logos[] = {
      {1, "mlgitbl", 130, "C1000082000000010124000000000000000000000000000000"},
      {2, "billtbl", 180, "C20000B4000000010124000000000000000000000000000000"},
  };
  for (const Expected& logo : logos) {
    SCOPED_TRACE(std::string(logo.name));
    const FileLayout* file = LogoFile(logo.logoType);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->name, logo.name);
    EXPECT_EQ(FindFile(logo.name), file);
    EXPECT_EQ(file->RecordSize(), 36);
    EXPECT_EQ(file->maxRecords, logo.rows);
    EXPECT_EQ(RegisterHeaderHex(*file), logo.header);
    // No register file may share the logo's code.
    for (const FileLayout& other : RegisterFiles())
      EXPECT_NE(other.code, file->code) << other.name;
  }
  // Only types 1 and 2 are logos: types 0 and 3, just outside that range, give nullptr.
  EXPECT_EQ(LogoFile(0), nullptr);
  EXPECT_EQ(LogoFile(3), nullptr);
  EXPECT_NE(LogoFile(1)->code, LogoFile(2)->code);
}

TEST(LogoFiles, ShipScrambledInTheLogoMakersStoreFolder) {
  const testing_support::TempDir decoded;
  const std::string source =
      platform::PathToCp932(register_data::SuiteDir() / "DATA/crestpad/*.FDS").value();
  const std::string destination = platform::PathToCp932(decoded.path()).value();
  // Every scrambled .FDS file of the logo maker's store is decoded at once into the temporary
  // folder.
  ASSERT_EQ(ScrambleDec(source.c_str(), destination.c_str()), 0);
  for (const FileLayout& logo : LogoFiles()) {
    SCOPED_TRACE(std::string(logo.name));
    // The decoded file must hold exactly the header hex, while the shipped bytes must not contain
    // it in readable form.
    EXPECT_EQ(decoded.Read(std::string(logo.name) + ".FDS"), RegisterHeaderHex(logo));
    // Scrambled: the plain header is not readable in the shipped file.
    const auto shipped = platform::ReadWholeFile(register_data::SuiteDir() / "DATA/crestpad" /
                                                 (std::string(logo.name) + ".FDS"));
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->find(RegisterHeaderHex(logo)), std::string::npos);
  }
}

}  // namespace
}  // namespace register_model
