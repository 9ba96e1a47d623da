/*
 * Makes each kind of entry that is no file at a path, lists them in a fixed table with their file
 * type and the error the stores report for them, and checks afterwards whether a planted entry was
 * left as it was. A folder is planted with a known file inside, so that the check can tell it
 * still holds the user's content; the link targets give a device and a named pipe to point
 * symbolic links at.
 */
#include "platform/testing/entries_in_the_way.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/file_failure.h"

namespace testing_support {
namespace fs = std::filesystem;

namespace {

bool MakeFolder(const fs::path& at) {
  std::error_code error;
  if (!fs::create_directory(at, error))
    return false;
  // The known file lets IsStillInTheWay tell this folder from one that was emptied or made again.
  std::ofstream file(at / kFileInTheFolder, std::ios::binary);
  file << kFileInTheFolderContent;
  return static_cast<bool>(file.flush());
}

bool MakeNamedPipe(const fs::path& at) {
  return ::mkfifo(at.c_str(), 0644) == 0;
}

bool MakeSocket(const fs::path& at) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path needs room for the terminating zero, which the zeroed address supplies, so a path of
  // its full size or longer cannot be bound.
  if (at.native().size() >= sizeof address.sun_path)
    return false;
  at.native().copy(address.sun_path, at.native().size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool bound =
      fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  // Only the name bound into the folder is wanted, and the socket file stays after the descriptor
  // closes.
  if (fd >= 0)
    ::close(fd);
  return bound;
}

// A device file with the numbers of /dev/null: reads give nothing, writes
// vanish, as a program that took it for a file would never notice.
bool MakeDevice(const fs::path& at) {
  return ::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

const std::array<EntryInTheWay, 4> kEntries = {{
    {"a folder", MakeFolder, S_IFDIR, std::make_error_code(std::errc::is_a_directory)},
    {"a named pipe", MakeNamedPipe, S_IFIFO, platform::EntryError::kNamedPipe},
    {"a socket", MakeSocket, S_IFSOCK, platform::EntryError::kSocket},
    {"a device file", MakeDevice, S_IFCHR, platform::EntryError::kDevice},
}};

}  // namespace

std::span<const EntryInTheWay> EntriesInTheWay() {
  return kEntries;
}

bool IsStillInTheWay(const fs::path& at, const EntryInTheWay& kind) {
  struct stat status {};
  if (::lstat(at.c_str(), &status) != 0 || (status.st_mode & S_IFMT) != kind.type)
    return false;
  if (kind.type != S_IFDIR)
    return true;
  std::ifstream file(at / kFileInTheFolder, std::ios::binary);
  const std::string content(std::istreambuf_iterator<char>(file), {});
  return content == kFileInTheFolderContent;
}

std::vector<LinkedAway> LinksToWhatIsNoFile(const fs::path& folder) {
  const fs::path pipe = folder / "pipe";
  if (::mkfifo(pipe.c_str(), 0644) != 0)
    return {};
  return {{"/dev/null", platform::EntryError::kDevice}, {pipe, platform::EntryError::kNamedPipe}};
}

}  // namespace testing_support
