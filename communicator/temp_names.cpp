/*
 * Reserves a temporary base name for a job. TempNamePrefix cuts the job's base name to at most 20
 * bytes of code page 932. ReserveTempBase converts that prefix to UTF-8 and tries each folder in
 * order. ReserveIn counts up from 0 until a name is free both as a file and as the stem of any
 * existing file, then creates it exclusively.
 */
#include "communicator/temp_names.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <set>
#include <system_error>

#include "platform/cp932.h"
#include "platform/paths.h"

namespace communicator {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kPrefixBytes = 20;
constexpr int kMaxNumber = 1000000;

std::string FoldAscii(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c + 32);
  }
  return folded;
}

// The folded names of the folder, and of each name the part before its first
// full stop, so that "<name>" and "<name>.*" can be looked up.
std::set<std::string> TakenStems(const fs::path& folder) {
  std::set<std::string> taken;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = FoldAscii(it->path().filename().string());
    taken.insert(name);
    // For "a.b.c", the stems "a" and "a.b" are added beside "a.b.c".
    for (std::size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1))
      taken.insert(name.substr(0, dot));
  }
  return taken;
}

std::optional<TempBase> ReserveIn(const fs::path& folder, const std::string& prefixUtf8) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec))
    return std::nullopt;
  const auto folderCp932 = platform::PathToCp932(folder);
  if (!folderCp932)
    return std::nullopt;
  const std::set<std::string> taken = TakenStems(folder);
  for (int number = 0; number < kMaxNumber; ++number) {
    // With the prefix "N920J001", the names tried are "N920J0010", "N920J0011" and so on.
    const std::string name = prefixUtf8 + std::to_string(number);
    if (taken.contains(FoldAscii(name)))
      continue;
    const fs::path path = folder / name;
    // O_EXCL makes creation fail if the name appeared after the folder was listed; that number is
    // then skipped.
    const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
      if (errno == EEXIST)
        continue;
      return std::nullopt;  // not a folder we may write in
    }
    ::close(fd);
    const auto cp932 = platform::PathToCp932(path);
    // A path with no code page 932 form cannot be handed to the library, so the file just created
    // is removed again.
    if (!cp932) {
      ::unlink(path.c_str());
      return std::nullopt;
    }
    return TempBase{path, *cp932};
  }
  return std::nullopt;
}

}  // namespace

std::vector<fs::path> TemporaryFolders(const fs::path& communicatorDir) {
  std::vector<fs::path> folders;
  const char* tmp = std::getenv("TMP");
  std::error_code ec;
  if (tmp && *tmp && fs::is_directory(tmp, ec))
    folders.emplace_back(tmp);
  folders.push_back(platform::ResolveCase(communicatorDir / "TMP"));
  return folders;
}

std::string TempNamePrefix(std::string_view fileBaseCp932) {
  std::size_t nameStart = 0;
  for (std::size_t i = 0; i < fileBaseCp932.size(); ++i) {
    const auto byte = static_cast<unsigned char>(fileBaseCp932[i]);
    if (platform::IsCp932LeadByte(byte)) {
      // A lead byte skips its trail byte, so a trail byte equal to '\\' is not taken as a
      // separator.
      ++i;
      continue;
    }
    if (byte == '\\' || byte == '/')
      nameStart = i + 1;
  }
  return std::string(platform::CutCp932(fileBaseCp932.substr(nameStart), kPrefixBytes));
}

std::optional<TempBase> ReserveTempBase(std::string_view fileBaseCp932,
                                        const std::vector<fs::path>& folders) {
  const auto prefix = platform::Cp932ToUtf8(TempNamePrefix(fileBaseCp932));
  if (!prefix)
    return std::nullopt;
  for (const fs::path& folder : folders) {
    if (auto reserved = ReserveIn(folder, *prefix))
      return reserved;
  }
  return std::nullopt;
}

}  // namespace communicator
