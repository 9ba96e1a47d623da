#pragma once
// Checks of the programming tool's installation data: the definitions load
// with the tool's own loaders, every field can be shown, checked and stored as
// the editors handle it, every catalogue text the tool reads exists, and the
// initial values agree with the definitions.

#include <filesystem>
#include <string>
#include <vector>

namespace installation_lint {

struct LintProblem {
  std::string file;     // "DispPgm.ini", "MRS-data/Dept.dat" ...
  std::string section;  // empty when the problem is not in an INI section
  std::string key;      // the key, or the record ("record 3")
  std::string message;

  // "<file> [<section>] <key>: <message>"
  std::string Describe() const;
};

struct InstallationFolders {
  // A program folder holding the decoded INI files (as start-up leaves them)
  // and INI-data/preset.ini.
  std::filesystem::path programFolder;
  // The plain initial values (<name>.fds, <name>.dat) and option headers (<name>.opt).
  std::filesystem::path initialSets;
  std::filesystem::path optionHeaders;
};

std::vector<LintProblem> LintInstallation(const InstallationFolders& folders);

}  // namespace installation_lint
