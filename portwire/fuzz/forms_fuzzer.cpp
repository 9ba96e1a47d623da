// libFuzzer target: the data set's layout header and the PC's file forms as
// the communication library reads and writes them: a header in its text,
// byte and CSV forms, a data file read record by record for sending, received
// blocks written as hex text or CSV lines, a text file read line by line, and
// the names of a set's parts. Besides the sanitizers: the header's forms
// convert into each other unchanged, blocks hold whole records, and every
// reader comes to an end.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/testing/fuzz_check.h"
#include "platform/testing/temp_dir.h"
#include "portwire/forms/data_set_header.h"
#include "portwire/forms/data_writer.h"
#include "portwire/forms/header_file.h"
#include "portwire/forms/record_reader.h"
#include "portwire/forms/text_lines.h"

namespace {

using testing_support::FuzzCheck;

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void HeaderForms(const std::string& text) {
  using dataset::DataSetHeader;
  const DataSetHeader fromHex = DataSetHeader::FromHex(text);
  FuzzCheck(DataSetHeader::FromHex(fromHex.ToHex()) == fromHex);
  const DataSetHeader fromBytes = DataSetHeader::FromBytes(Bytes(text));
  FuzzCheck(DataSetHeader::FromHex(fromBytes.ToHex()) == fromBytes);
  std::size_t fieldBytes = 0;
  for (const std::uint8_t width : fromHex.Fields())
    fieldBytes += width;
  FuzzCheck(fieldBytes == fromHex.RecordSize());  // a CSV line is one record
  const std::string hex = fromHex.ToHex();
  FuzzCheck(dataset::HeaderCsvToHex(dataset::HeaderHexToCsv(hex)) == hex);
  dataset::HeaderCsvToHex(text);
}

void DataFiles(FuzzedDataProvider& input, const testing_support::TempDir& dir) {
  const bool csv = input.ConsumeBool();
  const auto recordSize = input.ConsumeIntegralInRange<std::size_t>(1, 40);
  const auto maxRecords = input.ConsumeIntegralInRange<std::size_t>(1, 50);
  const auto header = dataset::DataSetHeader::FromHex(input.ConsumeRandomLengthString(200));
  const std::string content = input.ConsumeRemainingBytesAsString();
  const auto file = dir.Write("data.dat", content);

  auto reader = portwire::RecordReader::Open(file, csv, recordSize);
  FuzzCheck(reader.has_value());
  portwire::RecordBlock block;
  std::size_t blocks = 0;
  do {
    FuzzCheck(reader->ReadBlock(maxRecords, block));
    FuzzCheck(block.records <= maxRecords && block.hex.size() == 2 * recordSize * block.records);
    FuzzCheck(++blocks <= content.size() + 1);
  } while (!block.last);

  auto lines = portwire::TextLineReader::Open(file);
  FuzzCheck(lines.has_value());
  std::size_t count = 0;
  while (const auto line = lines->Next(1 + recordSize)) {
    FuzzCheck(line->size() <= 1 + recordSize);
    FuzzCheck(++count <= content.size());
  }

  std::int32_t total = 0;
  auto writer = portwire::ReceivedDataWriter::Create(dir / "received.dat", csv, header);
  FuzzCheck(writer.has_value());
  FuzzCheck(writer->Write(content, total) && writer->Write(content, total) && writer->Close());
  FuzzCheck(total >= 0 && static_cast<std::size_t>(total) <= dir.Read("received.dat").size());

  for (const int csvFormat : {0, 1}) {
    const std::string path = file.string();
    const PwHeaderFileParams params{csvFormat, path.c_str(), 0};
    std::string hex;
    if (portwire::ReadHeaderFile(params, 1000, hex) == PW_OK)
      portwire::WriteHeaderFile({csvFormat, (dir / "header.fds").c_str(), 0}, hex);
  }
  for (const int part : {0, 1, 2, 12, 255, 999})
    dataset::PartPath(content, part);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const testing_support::TempDir dir;
  HeaderForms(std::string(reinterpret_cast<const char*>(data), size));
  FuzzedDataProvider input(data, size);
  DataFiles(input, dir);
  return 0;
}
