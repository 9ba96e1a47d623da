// The staged program folder: every folder, and every file in the form the
// tools read it, agreeing with the UTF-8 sources and the register model.
#include <gtest/gtest.h>

#include <string>

#include "data/testing/register_data.h"
#include "fieldkit/fieldkit.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/testing/temp_dir.h"

namespace fs = std::filesystem;

namespace register_data {
namespace {

// A UTF-8 source with LF line ends in the form the suite stores text.
std::string StoredForm(const fs::path& source) {
  const std::string utf8 = platform::ReadWholeFile(source).value();
  std::string crlf;
  for (const char c : utf8) {
    // A CR goes before each LF, so "a\nb" becomes "a\r\nb".
    if (c == '\n')
      crlf += '\r';
    crlf += c;
  }
  return platform::Utf8ToCp932(crlf).value();
}

// Decodes the scrambled files matching pattern into a fresh folder.
void Decode(const fs::path& pattern, const fs::path& into) {
  const std::string source = platform::PathToCp932(pattern).value();
  const std::string destination = platform::PathToCp932(into).value();
  // A failing ASSERT returns only from Decode, so the calling test goes on and its later checks
  // report the missing files.
  ASSERT_EQ(ScrambleDec(source.c_str(), destination.c_str()), 0);
}

TEST(StagedSuite, HoldsEveryFolderTheToolsExpect) {
  for (const char* folder :
       {"Communicator", "Communicator/Log", "DATA", "DATA/Vorlin", "DATA/Vorlin/CUR-data",
        "DATA/Vorlin/MRS-data", "DATA/Vorlin/Opt-data", "DATA/Sales-Report", "DATA/Rollkeep",
        "DATA/crestpad", "TEMP", "INI-data", "INI-data/Vorlin", "UserData"})
    EXPECT_TRUE(platform::IsFolder(SuiteDir() / folder)) << folder;
}

// The parameter is the tool's folder name and the number of INI sources it must have.
class IniStore : public ::testing::TestWithParam<std::pair<const char*, std::size_t>> {};

TEST_P(IniStore, DecodesToTheSourcesInCodePage932) {
  const std::string tool = GetParam().first;
  const fs::path store = SuiteDir() / "INI-data" / tool;
  const testing_support::TempDir decoded;
  Decode(store / "*.INI", decoded.path());
  std::size_t sources = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(DataSourceDir() / "ini" / tool)) {
    ++sources;
    // Each source name becomes the stored name: its stem with an upper-case .INI extension.
    const std::string name = entry.path().stem().string() + ".INI";
    SCOPED_TRACE(name);
    EXPECT_TRUE(platform::IsFile(store / name));
    EXPECT_EQ(decoded.Read(name), StoredForm(entry.path()));
    // Scrambled, not plain.
    EXPECT_NE(platform::ReadWholeFile(store / name), StoredForm(entry.path()));
  }
  EXPECT_EQ(sources, GetParam().second);
  // The store holds nothing besides the files made from the sources.
  EXPECT_EQ(platform::FindEntries(store / "*").size(), sources);
}

INSTANTIATE_TEST_SUITE_P(Tools, IniStore,
                         ::testing::Values(std::pair<const char*, std::size_t>{"Vorlin", 5},
                                           std::pair<const char*, std::size_t>{"crestpad", 2},
                                           std::pair<const char*, std::size_t>{"Rollkeep", 1},

                                           std::pair<const char*, std::size_t>{"tallyview", 2}));

// The tools delete every *.INI of the program folder when they end: nothing
// the installation needs may sit there under such a name.
TEST(StagedSuite, ProgramFolderHoldsNoIniFileTheToolsWouldDelete) {
  // Each *.INI found in the program folder adds its own failure, named after the file.
  for (const platform::FoundEntry& entry : platform::FindEntries(SuiteDir() / "*.INI"))
    ADD_FAILURE() << entry.name;
}

TEST(StagedSuite, SiteSettingsAndConversionTables) {
  EXPECT_EQ(platform::ReadWholeFile(SuiteDir() / "INI-data/preset.ini"),
            StoredForm(DataSourceDir() / "ini/preset.ini"));
  const testing_support::TempDir decoded;
  for (const std::string table : {"CNVFILTB", "CNVRAMTB"}) {
    // Each table is decoded from its underscore-named file to a plain name in the temporary
    // folder.
    Decode(SuiteDir() / "Communicator" / ("_" + table + ".INI"), decoded / (table + ".INI"));
    EXPECT_EQ(decoded.Read(table + ".INI"),
              StoredForm(DataSourceDir() / "communicator" / (table + ".ini")));
  }
  // The tables describe the register files of the model.
  for (const FileLayout& file : register_model::RegisterFiles()) {
    // Block files are listed in CNVRAMTB as name and record size. All other files are listed in
    // CNVFILTB with their record count as well, each under its code text as key.
    const bool block = file.kind == register_model::FileKind::kBlock;
    const std::string table = block ? "CNVRAMTB" : "CNVFILTB";
    std::string expected = std::string(file.name) + "," + std::to_string(file.RecordSize());
    if (!block)
      expected += "," + std::to_string(file.maxRecords);
    EXPECT_EQ(platform::GetPrivateProfileString(table, file.CodeText(), "", 256,
                                                decoded / (table + ".INI")),
              expected);
  }
}

TEST(StagedSuite, InitialValuesAndOptionHeaders) {
  const testing_support::TempDir sets;
  // MRS-data holds a .fds header and a .dat file for every initial set, while Opt-data holds a
  // .opt only for block files.
  Decode(SuiteDir() / "DATA/Vorlin/MRS-data/*.*", sets.path());
  const testing_support::TempDir options;
  Decode(SuiteDir() / "DATA/Vorlin/Opt-data/*.*", options.path());
  const std::vector<std::string> names = InitialSetNames();
  EXPECT_EQ(names,
            (std::vector<std::string>{"Clerk", "Dept", "FuncText", "Message", "Plu", "Tax"}));
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const DataSet expected = InitialSet(name);
    EXPECT_EQ(sets.Read(name + ".fds"), expected.header);
    EXPECT_EQ(sets.Read(name + ".dat"), expected.parts.at(0));
    const bool block = expected.layout->kind == register_model::FileKind::kBlock;
    EXPECT_EQ(options.Exists(name + ".opt"), block);
    if (block) {
      EXPECT_EQ(options.Read(name + ".opt"), OptionHeader(name));
    }
  }
  // Exactly two files per initial set, and nothing else.
  EXPECT_EQ(platform::FindEntries(sets / "*.*").size(), 2 * names.size());
}

TEST(StagedSuite, HelpFile) {
  // The help page is shipped unchanged from its source.
  EXPECT_EQ(platform::ReadWholeFile(SuiteDir() / "QR_M910Manual1.html"),
            platform::ReadWholeFile(DataSourceDir() / "help/QR_M910Manual1.html"));
}

}  // namespace
}  // namespace register_data
