/*
 * Builds, reads and writes register data sets for tests. MakeRecord and MakeMultipartSet check
 * values and records against a model layout. A DataSet keeps its header text and each data file as
 * hexadecimal text; Records cuts a part into fixed-size records, and WriteHex and WriteCard write
 * the header and then the parts. ReadHexSet reads that form back. Installation helpers use
 * build-configured folders and parse the shipped initial-value CSV files into sets.
 */
#include "data/testing/register_data.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "data/model/initial_values.h"
#include "data/model/layout_headers.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace register_data {
namespace {

// An empty base takes the name of set.layout; otherwise the base is used as given.
std::string BaseOf(const DataSet& set, std::string_view base) {
  return base.empty() ? std::string(set.layout->name) : std::string(base);
}

// ".dat" for the first data file, ".002" ... for the further parts.
std::string PartExtension(std::size_t part) {
  if (part == 0)
    return ".dat";
  char extension[8];
  // Part 1 gives ".002" and part 9 gives ".010".
  std::snprintf(extension, sizeof extension, ".%03zu", part + 1);
  return extension;
}

void WriteOrThrow(const fs::path& path, std::string_view content) {
  if (!platform::WriteWholeFile(path, content))
    throw std::runtime_error("cannot write " + path.string());
}

std::string ReadOrThrow(const fs::path& path) {
  std::optional<std::string> content = platform::ReadWholeFile(path);
  if (!content)
    throw std::runtime_error("cannot read " + path.string());
  return *content;
}

}  // namespace

const FileLayout& Layout(std::string_view fileName) {
  const FileLayout* layout = register_model::FindFile(fileName);
  if (!layout)
    throw std::invalid_argument("no register file " + std::string(fileName));
  return *layout;
}

RecordText MakeRecord(std::string_view fileName,
                      std::initializer_list<std::pair<std::string_view, FieldValue>> fields) {
  RecordText record(Layout(fileName));
  for (const auto& [name, value] : fields) {
    std::optional<std::string> problem;
    // The variant holds a number or UTF-8 text, and text is converted to code page 932 first. The
    // first failing field throws, leaving the later fields unset.
    if (const auto* number = std::get_if<int64_t>(&value)) {
      problem = record.SetNumber(name, *number);
    } else {
      const std::optional<std::string> cp932 = platform::Utf8ToCp932(std::get<std::string>(value));
      problem = cp932 ? record.SetText(name, *cp932)
                      : std::optional<std::string>("code page 932 cannot carry the text of " +
                                                   std::string(name));
    }
    if (problem)
      throw std::invalid_argument(*problem);
  }
  return record;
}

std::vector<uint8_t> HexToBytes(std::string_view hex) {
  std::vector<uint8_t> bytes;
  bytes.reserve(hex.size() / 2);
  // Reads two characters per byte, uppercase or lowercase: "0A1" gives {0x0A}, and an odd trailing
  // character is ignored. A pair with no leading hex digit makes std::stoi throw.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

std::string BytesToHex(std::span<const uint8_t> bytes) {
  std::string hex;
  hex.reserve(2 * bytes.size());
  for (const uint8_t byte : bytes) {
    char pair[3];
    // Each byte becomes two uppercase digits: 10 gives "0A".
    std::snprintf(pair, sizeof pair, "%02X", byte);
    hex += pair;
  }
  return hex;
}

std::vector<RecordText> DataSet::Records(std::size_t part) const {
  const std::string& data = parts.at(part);
  // Two hex characters per byte double the record size. A trailing partial record is skipped, and
  // a size of 0 yields no records.
  const std::size_t size = 2 * static_cast<std::size_t>(layout->RecordSize());
  std::vector<RecordText> records;
  for (std::size_t at = 0; size > 0 && at + size <= data.size(); at += size) {
    std::optional<RecordText> record = RecordText::FromHex(*layout, data.substr(at, size));
    if (!record)
      throw std::invalid_argument("not a record of " + std::string(layout->name));
    records.push_back(std::move(*record));
  }
  return records;
}

void DataSet::WriteHex(const fs::path& folder, std::string_view base) const {
  const std::string name = BaseOf(*this, base);
  WriteOrThrow(folder / (name + ".fds"), header);
  for (std::size_t part = 0; part < parts.size(); ++part)
    WriteOrThrow(folder / (name + PartExtension(part)), parts[part]);
}

void DataSet::WriteCard(const fs::path& folder, std::string_view base) const {
  const std::string name = BaseOf(*this, base);
  WriteOrThrow(folder / (name + ".fds"), header);
  for (std::size_t part = 0; part < parts.size(); ++part) {
    // The card form stores the decoded bytes of each part rather than its hex text.
    const std::vector<uint8_t> bytes = PartBytes(part);
    WriteOrThrow(folder / (name + PartExtension(part)),
                 std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
}

DataSet MakeDataSet(std::string_view fileName, std::span<const RecordText> records) {
  return MakeMultipartSet(fileName, {std::vector<RecordText>(records.begin(), records.end())});
}

DataSet MakeMultipartSet(std::string_view fileName,
                         const std::vector<std::vector<RecordText>>& parts) {
  const FileLayout& layout = Layout(fileName);
  DataSet set{
      &layout, register_model::RegisterHeaderHex(layout, 1, static_cast<int>(parts.size())), {}};
  for (const std::vector<RecordText>& records : parts) {
    std::string data;
    for (const RecordText& record : records) {
      // Compares the layout by address, so records must come from the same FileLayout object that
      // Layout returns.
      if (&record.layout() != &layout)
        throw std::invalid_argument("a record of another file in " + std::string(fileName));
      data += record.hex();
    }
    set.parts.push_back(std::move(data));
  }
  return set;
}

std::optional<DataSet> ReadHexSet(const FileLayout& layout, const fs::path& folder,
                                  std::string_view base) {
  const std::string name = base.empty() ? std::string(layout.name) : std::string(base);
  std::optional<std::string> header = platform::ReadWholeFile(folder / (name + ".fds"));
  std::optional<std::string> first = platform::ReadWholeFile(folder / (name + ".dat"));
  if (!header || !first)
    return std::nullopt;
  DataSet set{&layout, std::move(*header), {std::move(*first)}};
  // Reads ".002" onward and stops at the first missing file, so a gap hides the later parts.
  for (std::size_t part = 1; part < 255; ++part) {
    std::optional<std::string> more =
        platform::ReadWholeFile(folder / (name + PartExtension(part)));
    if (!more)
      break;
    set.parts.push_back(std::move(*more));
  }
  return set;
}

fs::path DataSourceDir() {
  return QRM910_DATA_SOURCE_DIR;
}
fs::path PlainDataDir() {
  return QRM910_DATA_PLAIN_DIR;
}
fs::path SuiteDir() {
  return QRM910_SUITE_DIR;
}

DataSet InitialSet(std::string_view fileName) {
  const FileLayout& layout = Layout(fileName);
  const std::string source = "initial/" + std::string(fileName) + ".csv";
  const auto result =
      register_model::ParseInitialTable(layout, ReadOrThrow(DataSourceDir() / source), source);
  if (!result.table)
    throw std::invalid_argument(result.error);
  const register_model::DataSetText text = register_model::ToDataSetText(*result.table);
  return DataSet{&layout, text.header, {text.data}};
}

std::vector<std::string> InitialSetNames() {
  std::vector<std::string> names;
  // std::filesystem::directory_iterator throws when the folder is missing, and its order is
  // unspecified, hence the sort.
  for (const fs::directory_entry& entry : fs::directory_iterator(DataSourceDir() / "initial")) {
    if (entry.path().extension() == ".csv")
      names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string OptionHeader(std::string_view fileName) {
  return register_model::OptionHeaderHex(Layout(fileName));
}

void InstallDecodedIniFiles(const fs::path& programFolder, std::string_view store) {
  const fs::path plainStore = PlainDataDir() / "INI-data" / store;
  // Copies every INI file of the store into the program folder itself, then creates INI-data
  // before copying preset.ini into it.
  for (const platform::FoundEntry& entry : platform::FindEntries(plainStore / "*.INI")) {
    if (!platform::CopyWholeFile(plainStore / entry.name, programFolder / entry.name))
      throw std::runtime_error("cannot copy " + entry.name);
  }
  fs::create_directories(programFolder / "INI-data");
  if (!platform::CopyWholeFile(PlainDataDir() / "INI-data/preset.ini",
                               programFolder / "INI-data/preset.ini"))
    throw std::runtime_error("cannot copy preset.ini");
}

}  // namespace register_data
