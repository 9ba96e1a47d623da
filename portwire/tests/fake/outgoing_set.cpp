/*
 * Cuts a data set into files and blocks from the layout header and plays them through a link's
 * callbacks. Header byte 0 decides records or bytes, bytes 9 on give a record's field widths, and
 * a byte 9 of 0 makes indexes count records; SendFiles only orders the calls and applies the block
 * budget.
 */
#include "portwire/tests/fake/outgoing_set.h"

#include <algorithm>

#include "portwire/tests/fake/hex.h"

namespace fake_register {

std::optional<OutgoingSet> CutSet(std::string_view headerHex, const std::vector<Bytes>& parts,
                                  BlockCapacity capacity) {
  const Bytes header = ParseHex(headerHex).value_or(Bytes{});
  OutgoingSet set;
  set.recordFile = !header.empty() && header[0] != 0;
  std::size_t recordSize = 1;
  if (set.recordFile) {
    recordSize = 0;
    // For header 0100006400000001010A0E, widths 0A and 0E make 24-byte records; with 496 that fits
    // 20 a block, 480 bytes, and the index stays 0.
    for (std::size_t i = 9; i < header.size(); ++i)
      recordSize += header[i];
  }
  // A first field width of 0: the records are counted from 1 across the blocks.
  const bool countsRecords = set.recordFile && (header.size() <= 9 || header[9] == 0);
  const std::size_t fits = set.recordFile ? capacity.recordFile : capacity.otherFile;
  if (recordSize == 0 || fits / recordSize == 0)
    return std::nullopt;
  const std::size_t blockBytes = fits / recordSize * recordSize;

  for (std::size_t part = 0; part < parts.size(); ++part) {
    OutgoingFile& file = set.files.emplace_back();
    file.header = header;
    // Byte 7 numbers the files from 1, only in a set of several.
    if (parts.size() > 1 && file.header.size() > 7)
      file.header[7] = static_cast<std::uint8_t>(part + 1);
    const Bytes& data = parts[part];
    std::size_t index = countsRecords ? 1 : 0;
    std::size_t offset = 0;
    // do-while: empty data still get one empty last block.
    do {
      const std::size_t size = std::min(blockBytes, data.size() - offset);
      OutgoingBlock& block = file.blocks.emplace_back();
      block.index = index;
      block.count = set.recordFile ? size / recordSize : size;
      block.last = offset + size >= data.size();
      block.data.assign(data.begin() + offset, data.begin() + offset + size);
      offset += size;
      if (!set.recordFile || countsRecords)
        index += block.count;
    } while (!file.blocks.back().last);
  }
  return set;
}

bool SendFiles(const OutgoingSet& set, int cutAfterBlocks,
               const std::function<bool(const OutgoingFile& file, std::size_t at)>& sendHeader,
               const std::function<bool(const OutgoingBlock& block)>& sendBlock) {
  int sentBlocks = 0;
  for (std::size_t at = 0; at < set.files.size(); ++at) {
    const OutgoingFile& file = set.files[at];
    // Checked after each header and each block: 0 stops after the first header, and a negative
    // budget never matches.
    if (!sendHeader(file, at) || sentBlocks == cutAfterBlocks)
      return false;
    for (const OutgoingBlock& block : file.blocks) {
      if (!sendBlock(block) || ++sentBlocks == cutAfterBlocks)
        return false;
    }
  }
  return true;
}

}  // namespace fake_register
