#include "data/model/layout_headers.h"

#include <cstdint>
#include <cstdio>

namespace register_model {
namespace {

void PutByte(std::string& hex, unsigned value) {
  char pair[3];
  std::snprintf(pair, sizeof pair, "%02X", value & 0xFFu);
  hex += pair;
}

std::string FixedBytes(const FileLayout& layout, int partNumber, int partCount) {
  const bool records = layout.kind == FileKind::kRecords;
  std::string hex;
  PutByte(hex, records ? layout.code : 0);
  PutByte(hex, records ? 0 : layout.code);
  PutByte(hex, layout.maxRecords >> 8);
  PutByte(hex, layout.maxRecords);
  for (int i = 0; i < 3; ++i)
    PutByte(hex, 0);
  PutByte(hex, static_cast<unsigned>(partNumber));
  PutByte(hex, static_cast<unsigned>(partCount));
  return hex;
}

void PutWidths(std::string& hex, const FileLayout& layout) {
  for (const uint8_t width : layout.widths)
    PutByte(hex, width);
}

}  // namespace

std::string RegisterHeaderHex(const FileLayout& layout, int partNumber, int partCount) {
  std::string hex = FixedBytes(layout, partNumber, partCount);
  if (layout.kind == FileKind::kRecords)
    PutWidths(hex, layout);
  return hex;
}

std::string OptionHeaderHex(const FileLayout& layout) {
  std::string hex = FixedBytes(layout, 1, 1);
  PutWidths(hex, layout);
  return hex;
}

}  // namespace register_model
