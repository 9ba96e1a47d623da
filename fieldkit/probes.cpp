/*
 * Both probes look a path up through platform::FindEntries and judge only its first match: 0 when
 * that entry's kind is the one asked for, -1 when it is the other kind or nothing matches.
 */
#include "fieldkit/probes.h"

#include "platform/paths.h"

namespace fieldkit {
namespace {

enum class Kind { kFile, kFolder };

int Probe(const std::filesystem::path& path, Kind kind) {
  const auto found = platform::FindEntries(path);
  if (found.empty())
    return -1;
  return found.front().isFolder == (kind == Kind::kFolder) ? 0 : -1;
}

}  // namespace

int ProbeFile(const std::filesystem::path& path) {
  return Probe(path, Kind::kFile);
}

int ProbeFolder(const std::filesystem::path& path) {
  return Probe(path, Kind::kFolder);
}

}  // namespace fieldkit
