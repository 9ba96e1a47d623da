// libFuzzer target: the files that pass through the communicator's staging
// and its messages: a layout header's first line, a received lone ".dat" in
// block form turned into line form and back, the joined lines of jobs 90 and
// 99, and the result message table.

#include <cstddef>
#include <cstdint>
#include <string>

#include "communicator/line_forms.h"
#include "communicator/result_messages.h"
#include "platform/testing/temp_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const testing_support::TempDir dir;
  const std::string text(reinterpret_cast<const char*>(data), size);

  communicator::ReadHeaderLine(text);
  communicator::JoinLines(text);
  communicator::ReadPieces(text, 256);
  if (const auto lines = communicator::SplitReceivedText(text))
    communicator::MergeTextForSend(*lines);
  if (const auto blocks = communicator::MergeTextForSend(text))
    communicator::SplitReceivedText(*blocks);

  const auto table = dir.Write("message.dat", text);
  for (const int code : {1, 2, 36, 151, 180, 4096})
    communicator::ReadResultMessage(table, code);
  return 0;
}
