#pragma once
// The connection line of a command file: which link it names and how its
// comma-separated fields split into the link's own fields and the caller's
// log path.
//
//   "RS..."  serial:  terminal, port, rate code, duplex [, log path]
//   "NWK..." TCP/IP:  PC address, register address [, log path]
//   "USB..." USB:     device [, log path]
//   a full stop before the first comma: TCP/IP fields from the line's start;
//   otherwise serial fields from the line's start.
// The prefix letters are matched with case and whatever follows them up to
// the first comma is ignored.

#include <optional>
#include <string>
#include <string_view>

#include "communicator/register_link.h"

namespace communicator {

// The widest connection line: its fixed field's width.
inline constexpr std::size_t kMaxConnectionLineBytes = 99;

struct ConnectionFields {
  LinkMode mode = LinkMode::kNone;
  std::string linkText;  // the link's fields, without the log path
  std::string logPath;   // the caller's log; empty for none
};

// The link that the line names; nullopt for an empty line or one without a comma.
std::optional<LinkMode> LineModeOf(std::string_view line);

// The line split into its parts; nullopt as for LineModeOf.
std::optional<ConnectionFields> SplitConnectionLine(std::string_view line);

// The index-th comma-separated field of text (from 0); empty when there are fewer.
std::string GetField(std::string_view text, int index);

}  // namespace communicator
