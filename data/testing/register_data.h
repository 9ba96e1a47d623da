#pragma once
// Register data for the tests of every tool and for the fake register: records,
// layout headers and whole data sets built from the register model, in the
// hexadecimal form the PC keeps and the binary form of the SD card, and the
// installation data as the build stages it.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "data/model/record_text.h"
#include "data/model/register_files.h"

namespace register_data {

using register_model::FileLayout;
using register_model::RecordText;

// The layout of a file of the model; throws std::invalid_argument for a name
// the model does not know.
const FileLayout& Layout(std::string_view fileName);

// A field value: a number in stored units (yen, a rate times 100), or a text
// in UTF-8.
using FieldValue = std::variant<int64_t, std::string>;

// A record of a model file with the given fields set and every other field
// blank; throws std::invalid_argument naming the field when a value does not fit.
RecordText MakeRecord(std::string_view fileName,
                      std::initializer_list<std::pair<std::string_view, FieldValue>> fields);

// Hexadecimal text and bytes.
std::vector<uint8_t> HexToBytes(std::string_view hex);
std::string BytesToHex(std::span<const uint8_t> bytes);

// A data set: its layout header and its data files (".dat", ".002", ...).
struct DataSet {
  const FileLayout* layout = nullptr;
  std::string header;              // the ".fds" text
  std::vector<std::string> parts;  // each data file as hexadecimal text

  // The records of one data file (a memory area is one record).
  std::vector<RecordText> Records(std::size_t part = 0) const;
  std::vector<uint8_t> PartBytes(std::size_t part = 0) const { return HexToBytes(parts.at(part)); }

  // Writes <base>.fds, <base>.dat, <base>.002 ... as the PC keeps them: every
  // file hexadecimal text without line ends. base defaults to the file's name.
  void WriteHex(const std::filesystem::path& folder, std::string_view base = {}) const;
  // Writes the same files as the SD card keeps them: the header as text, the
  // data files binary.
  void WriteCard(const std::filesystem::path& folder, std::string_view base = {}) const;
};

// A data set of one data file holding the records (one record for a memory area).
DataSet MakeDataSet(std::string_view fileName, std::span<const RecordText> records);
// A data set of several data files (CsrSal: one part per clerk).
DataSet MakeMultipartSet(std::string_view fileName,
                         const std::vector<std::vector<RecordText>>& parts);
// Reads <folder>/<base>.fds and its data files in the PC's form; nullopt when
// the header or the first data file is missing.
std::optional<DataSet> ReadHexSet(const FileLayout& layout, const std::filesystem::path& folder,
                                  std::string_view base = {});

// The installation data.
// data/ in the source tree.
std::filesystem::path DataSourceDir();
// The plain (decoded) forms of the staged files, as the build leaves them.
std::filesystem::path PlainDataDir();
// The staged program folder (build/suite/).
std::filesystem::path SuiteDir();

// The initial values that ship in DATA/Vorlin/MRS-data, read from their sources.
DataSet InitialSet(std::string_view fileName);
// The names of the files that have initial values.
std::vector<std::string> InitialSetNames();
// The option header that ships in DATA/Vorlin/Opt-data for a memory area.
std::string OptionHeader(std::string_view fileName);

// Puts a tool's INI files (its store below INI-data/) into a program folder as
// its start-up leaves them (decoded, code page 932), and INI-data/preset.ini
// beside them.
void InstallDecodedIniFiles(const std::filesystem::path& programFolder,
                            std::string_view store = "Vorlin");

}  // namespace register_data
