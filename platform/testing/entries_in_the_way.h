#pragma once
// The kinds of entry that may stand at the name a file is written to, or
// removed from, and are no file: a folder (holding a file of its own), a
// named pipe, a socket, a device file (root only). For tables of cases.

#include <sys/types.h>

#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

namespace testing_support {

struct EntryInTheWay {
  std::string_view name;  // "a folder", "a named pipe", ...
  // Makes the entry at the path (its folder must exist); false where it
  // cannot be made here.
  bool (*make)(const std::filesystem::path& at);
  mode_t type;  // S_IFDIR, S_IFIFO, S_IFSOCK or S_IFCHR
  // What the stores say it is (platform::EntryError, or is_a_directory).
  std::error_code error;
};

std::span<const EntryInTheWay> EntriesInTheWay();

// The name of the file a folder made by EntriesInTheWay holds, and its content.
inline constexpr std::string_view kFileInTheFolder = "mine.txt";
inline constexpr std::string_view kFileInTheFolderContent = "the user's";

// Whether the entry at the path is still of the kind made (not followed if a
// link), and a folder still holds its file.
bool IsStillInTheWay(const std::filesystem::path& at, const EntryInTheWay& kind);

// Where a symbolic link the user made at a file's name may lead that is no
// file: the device /dev/null, and a named pipe made in folder (which must
// exist). For tables of cases; empty where the pipe cannot be made.
struct LinkedAway {
  std::filesystem::path leadsTo;
  std::error_code error;  // what the stores say the entry is
};
std::vector<LinkedAway> LinksToWhatIsNoFile(const std::filesystem::path& folder);

}  // namespace testing_support
