// The staged installation data passes the lint; each kind of broken data makes
// it fail with a problem that names the file, the section and the key.
#include "data/lint/installation_lint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/testing/register_data.h"
#include "fieldkit/fieldkit.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/testing/temp_dir.h"

namespace fs = std::filesystem;

namespace installation_lint {
namespace {

// The staged data as the programming tool meets it: decoded INI files in a
// program folder, the initial values and option headers decoded beside it.
class StagedInstallation {
 public:
  // Each instance builds its own tree in a fresh temporary folder: the decoded INI files in app,
  // then the decoded initial sets in mrs, then the option headers in opt.
  StagedInstallation() {
    register_data::InstallDecodedIniFiles(root_.MakeFolder("app"));
    Decode("DATA/Vorlin/MRS-data/*.*", root_.MakeFolder("mrs"));
    Decode("DATA/Vorlin/Opt-data/*.*", root_.MakeFolder("opt"));
  }

  // The braces are positional, so the order app, mrs, opt must match the member order of
  // InstallationFolders; later code reads these folders as initialSets and optionHeaders.
  InstallationFolders folders() const { return {root_ / "app", root_ / "mrs", root_ / "opt"}; }
  const testing_support::TempDir& root() const { return root_; }

  // Changes one key of a decoded INI file (value nullopt removes the key).
  void Set(std::string_view file, std::string_view section, std::string_view key,
           std::optional<std::string_view> utf8Value) const {
    // The decoded INI files are in code page 932, so the UTF-8 value is converted before writing.
    // value() throws if the text has no CP932 form. A nullopt stays nullopt and is passed on to
    // remove the key.
    std::optional<std::string> value;
    if (utf8Value)
      value = platform::Utf8ToCp932(*utf8Value).value();
    // A failing ASSERT here returns only from Set, not from the calling test, so the lint still
    // runs on the unchanged file.
    ASSERT_TRUE(platform::WritePrivateProfileString(section, key, value, root_ / "app" / file));
  }

 private:
  // ScrambleDec takes narrow C strings, so both the wildcard pattern and the destination are
  // converted to CP932 paths first. A nonzero result fails the assertion.
  void Decode(std::string_view pattern, const fs::path& into) const {
    const std::string source = platform::PathToCp932(register_data::SuiteDir() / pattern).value();
    ASSERT_EQ(ScrambleDec(source.c_str(), platform::PathToCp932(into).value().c_str()), 0);
  }

  testing_support::TempDir root_;
};

// Joins every problem's description with a newline, for use as a failure message; no problems give
// an empty string.
std::string Describe(const std::vector<LintProblem>& problems) {
  std::string text;
  for (const LintProblem& problem : problems)
    text += problem.Describe() + "\n";
  return text;
}

TEST(InstallationLint, TheStagedDataPasses) {
  const StagedInstallation installation;
  const std::vector<LintProblem> problems = LintInstallation(installation.folders());
  EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST(InstallationLint, BrokenDefinitionsAreReportedByFileSectionAndKey) {
  struct Breakage {
    std::string_view file, section, key;
    std::optional<std::string_view> value;
    std::string_view expectedFile;  // where the problem is reported
    std::string_view expectedWords;
  };
  // Each entry rewrites one key, or removes it when the value is nullopt. The problem it should
  // raise is reported under the lower-case .ini name, while the file is written under its .INI
  // name.
  const Breakage breakages[] = {
      {"DispPgm.INI", "Department Item", "key4", "0,TN,100,0,2,0,4,PC,0,9999999999", "DispPgm.ini",
       "do not fit 4 bytes"},
      {"DispPgm.INI", "Department Item", "key3", "0,TN,60,0,1,2,1,P,-1,9", "DispPgm.ini",
       "negative"},
      {"DispPgm.INI", "Department Item", "key1", "1,TS,80,0,0,0,1,P,0,99", "DispPgm.ini",
       "at least 1"},
      {"DispPgm.INI", "PLU Item", "key1", "1,TS,80,0,0,0,2,PS,1,9999", "DispPgm.ini",
       "must be packed"},
      {"DispPgm.INI", "PLU Item", "key3", "1,TN,60,0,1,0,1,P,1,99", "DispPgm.ini",
       "must be field 0"},
      {"DispPgm.INI", "Department List", "key6", "0,DL,60,0,1,4,1,B,0,2", "DispPgm.ini", "0, 1, 2"},
      {"DispPgm.INI", "Clerk Item", "key3", "0,TB,120,0,1,0,0,B,0,1", "DispPgm.ini",
       "number check"},
      {"DispPgm.INI", "Clerk Item", "key2", "0,TB,120,0,4,4,12,X", "DispPgm.ini",
       "runs past block 4"},
      {"DispPgm.INI", "Clerk Item", "key2", "0,TB,120,5,4,0,12,X", "DispPgm.ini", "loader"},
      {"DispPgm.INI", "Clerk List", "row0", "Person", "DispPgm.ini", "not defined"},
      {"PGM_Text.INI", "Clerk Item", "key2", "担当者,名前", "PGM_Text.ini", "\",\""},
      {"PGM_Text.INI", "RAMTAX Rate", "key3", "税率（％）", "PGM_Text.ini", "repeats"},
      {"PGM_Text.INI", "PLU Item", "*key5_2", std::nullopt, "PGM_Text.ini", "caption"},
      {"Pvntsys.INI", "ITEM", "item4", "Function,1,2,7,3", "Pvntsys.ini", "first file"},
      {"Pvntsys.INI", "FILE", "file1", "../Dept,01", "Pvntsys.ini", "loader"},
      {"Pvntsys.INI", "FILE", "file2", "Plu,1", "Pvntsys.ini", "hexadecimal"},
      {"Mes_Text.INI", "Warning Message", "mes31", std::nullopt, "Mes_Text.ini", "lacks"},
      {"Mes_Text.INI", "PGM", "sec2", std::nullopt, "Mes_Text.ini", "caption"},
      {"Mes_Text.INI", "FuncName", "key7", std::nullopt, "Mes_Text.ini", "missing"},
      {"Code.INI", "XCHG CODE2", "C3", "7E,SP126.BMP", "Code.ini", "double-byte"},
  };
  for (const Breakage& breakage : breakages) {
    SCOPED_TRACE(std::string(breakage.file) + " [" + std::string(breakage.section) + "] " +
                 std::string(breakage.key));
    // A fresh installation is built for every breakage, so each lint run sees only that one broken
    // key.
    const StagedInstallation installation;
    installation.Set(breakage.file, breakage.section, breakage.key, breakage.value);
    const std::vector<LintProblem> problems = LintInstallation(installation.folders());
    // A single problem must match the file, section, key and expected words all at once. Any other
    // problems in the list are allowed.
    const bool named = std::any_of(problems.begin(), problems.end(), [&](const LintProblem& p) {
      return p.file == breakage.expectedFile && p.section == breakage.section &&
             p.key == breakage.key &&
             p.Describe().find(breakage.expectedWords) != std::string::npos;
    });
    EXPECT_TRUE(named) << Describe(problems);
  }
}

TEST(InstallationLint, BrokenInitialValuesAreReportedByFileAndRecord) {
  const StagedInstallation installation;
  // Swap the first two departments: the keys no longer rise.
  const fs::path dat = installation.folders().initialSets / "Dept.dat";
  std::string data = platform::ReadWholeFile(dat).value();
  // The .dat file holds records as hex text, two characters per byte, so a record takes twice its
  // size. For example, a 10-byte record spans 20 characters, and the next line rebuilds the text
  // as chars 20–39, then 0–19, then the rest from 40.
  const std::size_t record =
      2 * static_cast<std::size_t>(register_data::Layout("Dept").RecordSize());
  data = data.substr(record, record) + data.substr(0, record) + data.substr(2 * record);
  ASSERT_TRUE(platform::WriteWholeFile(dat, data));
  // And lose the option header of the message lines.
  platform::DeleteFileQuietly(installation.folders().optionHeaders / "Message.opt");

  const std::vector<LintProblem> problems = LintInstallation(installation.folders());
  const std::string described = Describe(problems);
  // The records are numbered from 1, so record 2 is the one whose key now falls below the key
  // before it.
  EXPECT_NE(described.find("MRS-data/Dept.dat record 2: the keys must rise"), std::string::npos)
      << described;
  // The missing Message.opt is reported against the MesText Header definition in DispPgm.ini, not
  // against the deleted file.
  EXPECT_NE(described.find("DispPgm.ini [MesText Header] key2: the field runs past block 1"),
            std::string::npos)
      << described;
}

}  // namespace
}  // namespace installation_lint
