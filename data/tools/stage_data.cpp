// Build step: turns the installation data of data/ (UTF-8 sources) into the
// program folder's files: code page 932 with CR LF, scrambled where the suite
// keeps them scrambled, data sets in their hexadecimal form, and every folder
// the tools expect to exist beforehand.
//
//   stage_data <data source folder> <work folder> <program folder>
//
// The work folder receives the plain forms (what the tools decode), which the
// tests compare with the staged files. Any problem ends the step with a
// message naming the source and exit code 1.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/initial_values.h"
#include "data/model/layout_headers.h"
#include "data/model/logo_files.h"
#include "data/model/register_files.h"
#include "fieldkit/fieldkit.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace fs = std::filesystem;
using register_model::FileKind;

namespace {

// The folders that exist in an installation before any tool runs.
constexpr std::string_view kFolders[] = {
    "Communicator",
    "Communicator/Log",
    "DATA",
    "DATA/Vorlin",
    "DATA/Vorlin/CUR-data",
    "DATA/Vorlin/MRS-data",
    "DATA/Vorlin/Opt-data",
    "DATA/Sales-Report",
    "DATA/Rollkeep",
    "DATA/crestpad",
    "DATA/crestpad/logo",
    "DATA/crestpad/bill",
    "DATA/crestpad/Material",
    "TEMP",
    "INI-data",
    "INI-data/Vorlin",
    "UserData",
};

constexpr std::string_view kHelpSource = "help/QR_M910Manual1.html";
// The tools open the manual under this name with the desktop's open verb.
constexpr std::string_view kHelpFile = "QR_M910Manual1.html";

struct Failure {
  std::string message;
};

[[noreturn]] void Fail(std::string message) {
  throw Failure{std::move(message)};
}

std::string ReadSource(const fs::path& path) {
  std::optional<std::string> content = platform::ReadWholeFile(path);
  if (!content)
    Fail(path.string() + ": cannot be read");
  return *content;
}

void Write(const fs::path& path, std::string_view content) {
  if (!platform::WriteWholeFile(path, content))
    Fail(path.string() + ": cannot be written");
}

// A UTF-8 text with LF (or CR LF) line ends as the suite stores text.
std::string StoredText(const fs::path& source, std::string_view utf8) {
  if (utf8.starts_with("\xEF\xBB\xBF"))
    Fail(source.string() + ": remove the byte order mark");
  std::string stored;
  int lineNumber = 0;
  while (!utf8.empty()) {
    ++lineNumber;
    const auto end = utf8.find('\n');
    std::string_view line = utf8.substr(0, end);
    const bool lastWithoutEnd = end == std::string_view::npos;
    utf8 = lastWithoutEnd ? std::string_view{} : utf8.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    const std::optional<std::string> cp932 = platform::Utf8ToCp932(line);
    if (!cp932) {
      Fail(source.string() + " line " + std::to_string(lineNumber) +
           ": holds a character that code page 932 cannot carry");
    }
    stored += *cp932;
    stored += "\r\n";
  }
  return stored;
}

std::string Narrow(const fs::path& path) {
  std::optional<std::string> narrow = platform::PathToCp932(path);
  if (!narrow)
    Fail(path.string() + ": the path cannot be passed to the register data library");
  return *narrow;
}

// Scrambles every file of a plain folder matching pattern into destination (a
// folder: the same names there; else that file), and checks that each arrived.
void Scramble(const fs::path& plainFolder, std::string_view pattern, const fs::path& destination) {
  const std::string source = Narrow(plainFolder / pattern);
  if (ScrambleEnc(source.c_str(), Narrow(destination).c_str()) != 0)
    Fail("scrambling " + source + " failed: is the scrambler's key configured (fieldkit.cfg)?");
  for (const platform::FoundEntry& entry : platform::FindEntries(plainFolder / pattern)) {
    const fs::path output = fs::is_directory(destination) ? destination / entry.name : destination;
    if (!fs::is_regular_file(output))
      Fail(output.string() + ": was not written");
  }
}

std::vector<fs::path> SourcesIn(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> sources;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension)
      sources.push_back(entry.path());
  }
  std::sort(sources.begin(), sources.end());
  return sources;
}

void MakeFolders(const fs::path& suite) {
  for (const std::string_view folder : kFolders)
    fs::create_directories(suite / folder);
}

// INI-data/<tool>: each tool's INI store (every folder of ini/), scrambled.
void StageIniStores(const fs::path& sources, const fs::path& plain, const fs::path& suite) {
  for (const fs::directory_entry& tool : fs::directory_iterator(sources / "ini")) {
    if (!tool.is_directory())
      continue;
    const std::string name = tool.path().filename().string();
    const fs::path plainStore = plain / "INI-data" / name;
    fs::create_directories(plainStore);
    fs::create_directories(suite / "INI-data" / name);
    for (const fs::path& source : SourcesIn(tool.path(), ".ini"))
      Write(plainStore / (source.stem().string() + ".INI"), StoredText(source, ReadSource(source)));
    Scramble(plainStore, "*.INI", suite / "INI-data" / name);
  }
}

// INI-data/preset.ini: the site settings, plain.
void StageSiteSettings(const fs::path& sources, const fs::path& plain, const fs::path& suite) {
  const fs::path source = sources / "ini/preset.ini";
  const std::string stored = StoredText(source, ReadSource(source));
  fs::create_directories(plain / "INI-data");
  Write(plain / "INI-data/preset.ini", stored);
  Write(suite / "INI-data/preset.ini", stored);
}

// Communicator/_CNVFILTB.INI and _CNVRAMTB.INI, scrambled.
void StageConversionTables(const fs::path& sources, const fs::path& plain, const fs::path& suite) {
  const fs::path plainFolder = plain / "Communicator";
  fs::create_directories(plainFolder);
  for (const std::string_view table : {"CNVFILTB", "CNVRAMTB"}) {
    const fs::path source = sources / "communicator" / (std::string(table) + ".ini");
    const std::string name = std::string(table) + ".INI";
    Write(plainFolder / name, StoredText(source, ReadSource(source)));
    Scramble(plainFolder, name, suite / "Communicator" / ("_" + name));
  }
}

// DATA/Vorlin/MRS-data (initial values) and DATA/Vorlin/Opt-data (option
// headers of the memory areas), scrambled.
void StageInitialValues(const fs::path& sources, const fs::path& plain, const fs::path& suite) {
  const fs::path plainSets = plain / "MRS-data";
  const fs::path plainOptions = plain / "Opt-data";
  fs::create_directories(plainSets);
  fs::create_directories(plainOptions);
  std::size_t options = 0;
  for (const fs::path& source : SourcesIn(sources / "initial", ".csv")) {
    const std::string name = source.stem().string();
    const register_model::FileLayout* layout = register_model::FindFile(name);
    if (!layout || layout->use != register_model::FileUse::kProgrammed)
      Fail(source.string() + ": no programmed register file is named " + name);
    const auto result =
        register_model::ParseInitialTable(*layout, ReadSource(source), "initial/" + name + ".csv");
    if (!result.table)
      Fail(result.error);
    const register_model::DataSetText set = register_model::ToDataSetText(*result.table);
    Write(plainSets / (name + ".fds"), set.header);
    Write(plainSets / (name + ".dat"), set.data);
    if (layout->kind == FileKind::kBlock) {
      Write(plainOptions / (name + ".opt"), register_model::OptionHeaderHex(*layout));
      ++options;
    }
  }
  Scramble(plainSets, "*.*", suite / "DATA/Vorlin/MRS-data");
  if (options > 0)
    Scramble(plainOptions, "*.opt", suite / "DATA/Vorlin/Opt-data");
}

// DATA/crestpad/mlgitbl.FDS and billtbl.FDS: the logo files' headers, which
// the logo maker sends unchanged with each logo, scrambled.
void StageLogoHeaders(const fs::path& plain, const fs::path& suite) {
  const fs::path plainFolder = plain / "crestpad";
  fs::create_directories(plainFolder);
  for (const register_model::FileLayout& logo : register_model::LogoFiles())
    Write(plainFolder / (std::string(logo.name) + ".FDS"), register_model::RegisterHeaderHex(logo));
  Scramble(plainFolder, "*.FDS", suite / "DATA/crestpad");
}

void StageHelp(const fs::path& sources, const fs::path& suite) {
  Write(suite / kHelpFile, ReadSource(sources / kHelpSource));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: stage_data <data source folder> <work folder> <program folder>\n");
    return 2;
  }
  const fs::path sources = argv[1];
  const fs::path plain = argv[2];
  const fs::path suite = argv[3];
  try {
    fs::remove_all(plain);  // stale plain files would be scrambled too
    fs::create_directories(plain);
    MakeFolders(suite);
    StageIniStores(sources, plain, suite);
    StageSiteSettings(sources, plain, suite);
    StageConversionTables(sources, plain, suite);
    StageInitialValues(sources, plain, suite);
    StageLogoHeaders(plain, suite);
    StageHelp(sources, suite);
    Write(plain / "staged.stamp", "");
  } catch (const Failure& failure) {
    std::fprintf(stderr, "stage_data: %s\n", failure.message.c_str());
    return 1;
  } catch (const fs::filesystem_error& error) {
    std::fprintf(stderr, "stage_data: %s\n", error.what());
    return 1;
  }
  return 0;
}
