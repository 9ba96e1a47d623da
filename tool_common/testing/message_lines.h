#pragma once
// The lines of a message box's text, for the tests that check a failure's
// message line by line: its own text first, then the file and why.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tool::testing {

class ScriptedUi;

// The text split at each "\n" (an empty text has no line).
std::vector<std::string> MessageLines(std::string_view text);

// How a failure's message (code page 932) differs from its own lines
// (UTF-8), then a line naming a file or folder below folder (or folder
// itself), then the reason (UTF-8); empty when it does not.
std::string FailureMessageMismatch(std::string_view text, const std::vector<std::string>& ownLines,
                                   const std::filesystem::path& folder, std::string_view reason);

// The reason a failure's message gives for a full disk (UTF-8), as the
// stores say it (FailureReason).
std::string FullDiskReason();

// A store that a test runs on a full disk: a small file system mounted on
// disk, holding what the folder held, and filled.
struct StoreOnAFullDisk {
  const char* what;
  std::filesystem::path disk;
  std::function<void()> store;
  std::vector<std::string> ownLines;  // the message's own lines (UTF-8)
  std::filesystem::path below;        // where the file the message names lies
};

// Runs the store on its full disk, the calls of ui cleared first, and tells
// how its last message differs from its own lines, a file below `below`
// and the full disk's reason; empty when it does not.
std::string FullDiskMismatch(ScriptedUi& ui, const StoreOnAFullDisk& row);

// The own lines of the programming and journal tools' failed card write.
std::vector<std::string> CardWriteFailureLines();

}  // namespace tool::testing
