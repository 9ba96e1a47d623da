/*
 * Builds a data set's layout header from a FileLayout and renders it as hex text through
 * dataset::DataSetHeader. FixedBytes fills the bytes both headers share; each public function then
 * decides whether the widths follow.
 */
#include "data/model/layout_headers.h"

#include "portwire/forms/data_set_header.h"

namespace register_model {
namespace {

// The file code goes into WidthsFlag for a record file and into RawFlag for a memory area, and the
// other flag stays 0. For example, Dept (0x01) gets WidthsFlag 01 and RawFlag 00.
dataset::DataSetHeader FixedBytes(const FileLayout& layout, int partNumber, int partCount) {
  const bool records = layout.kind == FileKind::kRecords;
  dataset::DataSetHeader header;
  header.WidthsFlag = static_cast<uint8_t>(records ? layout.code : 0);
  header.RawFlag = static_cast<uint8_t>(records ? 0 : layout.code);
  header.MaxRecords = static_cast<uint16_t>(layout.maxRecords);
  header.PartNumber = static_cast<uint8_t>(partNumber);
  header.PartCount = static_cast<uint8_t>(partCount);
  return header;
}

}  // namespace

std::string RegisterHeaderHex(const FileLayout& layout, int partNumber, int partCount) {
  dataset::DataSetHeader header = FixedBytes(layout, partNumber, partCount);
  if (layout.kind == FileKind::kRecords)
    header.FieldWidths.assign(layout.widths.begin(), layout.widths.end());
  return header.ToHex();
}

// Unlike RegisterHeaderHex, this always appends the widths, even for a memory area, and always as
// part 1 of 1.
std::string OptionHeaderHex(const FileLayout& layout) {
  dataset::DataSetHeader header = FixedBytes(layout, 1, 1);
  header.FieldWidths.assign(layout.widths.begin(), layout.widths.end());
  return header.ToHex();
}

}  // namespace register_model
