/*
 * Classifies a connection line and cuts it into the link's fields and an optional log path. Choose
 * skips leading spaces and requires a comma. It picks the link from the prefix letters or, without
 * them, from a full stop before the first comma. LineModeOf and SplitConnectionLine both go
 * through Choose. SplitConnectionLine then counts the link's fixed number of commas to find where
 * the log path begins.
 */
#include "communicator/connection_line.h"

namespace communicator {
namespace {

bool IsLineSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

struct Chosen {
  LinkMode mode;
  std::string_view fields;
};

std::optional<Chosen> Choose(std::string_view line) {
  while (!line.empty() && IsLineSpace(line.front()))
    line.remove_prefix(1);
  const std::size_t comma = line.find(',');
  if (line.empty() || comma == std::string_view::npos)
    return std::nullopt;
  const std::string_view afterComma = line.substr(comma + 1);
  // The prefixes are matched before the full-stop test, so "NWK" lines are TCP/IP whatever
  // follows; "rs,..." in lower case falls to the rules for lines without a prefix.
  if (line.starts_with("RS"))
    return Chosen{LinkMode::kSerial, afterComma};
  if (line.starts_with("NWK"))
    return Chosen{LinkMode::kTcp, afterComma};
  if (line.starts_with("USB"))
    return Chosen{LinkMode::kUsb, afterComma};
  if (line.substr(0, comma).find('.') != std::string_view::npos)
    return Chosen{LinkMode::kTcp, line};
  return Chosen{LinkMode::kSerial, line};
}

// The log path comes after the link's own fields: four for serial, two for TCP/IP, one for USB.
int LogFieldIndex(LinkMode mode) {
  switch (mode) {
    case LinkMode::kSerial:
      return 4;
    case LinkMode::kTcp:
      return 2;
    default:
      return 1;
  }
}

}  // namespace

std::optional<LinkMode> LineModeOf(std::string_view line) {
  const auto chosen = Choose(line);
  if (!chosen)
    return std::nullopt;
  return chosen->mode;
}

std::string GetField(std::string_view text, int index) {
  for (int i = 0; i < index; ++i) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
      return {};
    text.remove_prefix(comma + 1);
  }
  // With no further comma, substr with npos takes the rest of the text.
  return std::string(text.substr(0, text.find(',')));
}

std::optional<ConnectionFields> SplitConnectionLine(std::string_view line) {
  const auto chosen = Choose(line);
  if (!chosen)
    return std::nullopt;
  ConnectionFields fields;
  fields.mode = chosen->mode;
  // The link fields end at the comma before the log path's field.
  const int logIndex = LogFieldIndex(chosen->mode);
  std::size_t comma = std::string_view::npos;
  std::size_t from = 0;
  // Example: for the serial fields "12,1,0,0,/tmp/x.log", the fourth comma is at index 8, so
  // linkText is "12,1,0,0" and logPath is "/tmp/x.log".
  for (int i = 0; i < logIndex; ++i) {
    comma = chosen->fields.find(',', from);
    if (comma == std::string_view::npos)
      break;
    from = comma + 1;
  }
  // With fewer commas than the link's fields need, the whole text is link fields and there is no
  // log path; text after a further comma following the log path is dropped.
  if (comma == std::string_view::npos) {
    fields.linkText = chosen->fields;
  } else {
    fields.linkText = chosen->fields.substr(0, comma);
    fields.logPath = GetField(chosen->fields, logIndex);
  }
  return fields;
}

}  // namespace communicator
