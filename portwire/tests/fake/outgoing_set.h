#pragma once
// A data set the fake register sends (send-set, send-cut), cut into its files
// and their blocks as the PC cuts the sets it sends; each link frames and
// paces them in its own way.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "portwire/tests/fake/script.h"

namespace fake_register {

struct OutgoingBlock {
  std::size_t index = 0;  // the record index of the block's prefix
  std::size_t count = 0;  // records (other files: bytes) in the block
  bool last = false;      // the file's last block
  Bytes data;
};

struct OutgoingFile {
  Bytes header;  // the layout header, its byte 7 numbering the file in a set of several
  std::vector<OutgoingBlock> blocks;  // at least one: a file without data sends an empty block
};

struct OutgoingSet {
  bool recordFile = false;  // the header's first byte is not 0: the data are records
  std::vector<OutgoingFile> files;
};

// The data bytes a link's block holds at the most; a block holds whole records.
struct BlockCapacity {
  std::size_t recordFile = 0;
  std::size_t otherFile = 0;
};

// The set of a send-set step (header hex text, one part per file) in blocks;
// nullopt when not one record fits a block.
std::optional<OutgoingSet> CutSet(std::string_view headerHex, const std::vector<Bytes>& parts,
                                  BlockCapacity capacity);

// Plays the set in order: sendHeader for each file, sendBlock for each of its
// blocks; stops where one of them returns false, or after cutAfterBlocks
// blocks (send-cut; 0: right after the first header; negative: never).
// True when the whole set was sent.
bool SendFiles(const OutgoingSet& set, int cutAfterBlocks,
               const std::function<bool(const OutgoingFile& file, std::size_t at)>& sendHeader,
               const std::function<bool(const OutgoingBlock& block)>& sendBlock);

}  // namespace fake_register
