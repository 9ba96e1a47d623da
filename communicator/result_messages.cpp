/*
 * Reads the message for a result code from a table with one line per code. It reads lines with
 * fgets until line number code, strips the line ending, and splits the leading icon digit from the
 * text.
 */
#include "communicator/result_messages.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/paths.h"

namespace communicator {
namespace {

constexpr int kLineBytes = 256;  // lines of at most 255 bytes

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::optional<ResultMessage> ReadResultMessage(const std::filesystem::path& table, int code) {
  if (table.empty() || code < 1)
    return std::nullopt;
  std::unique_ptr<std::FILE, FileCloser> file(
      std::fopen(platform::ResolveCase(table).c_str(), "rb"));
  if (!file)
    return std::nullopt;
  char line[kLineBytes];
  // Each fgets reads at most 255 bytes, so a longer line is read in pieces and each piece counts
  // as a line.
  for (int number = 1; number <= code; ++number) {
    if (!std::fgets(line, sizeof line, file.get()))
      return std::nullopt;
  }
  std::string_view text(line, std::strlen(line));
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
    text.remove_suffix(1);
  if (text.empty() || text.front() < '1' || text.front() > '4')
    return std::nullopt;
  // For example, "4text 113" gives the information icon and the text "text 113".
  return ResultMessage{static_cast<MessageIcon>(text.front() - '0'), std::string(text.substr(1))};
}

}  // namespace communicator
