/*
 * Converts code-page-932 paths to file-system paths and back, and finds entries as a file system
 * without letter case would. ResolveCase tries the path as given, then only its last name, then
 * every component, each through FindNameIgnoringCase. FindEntries resolves the folder the same
 * way, then either resolves the one named entry or filters a listing with WildcardMatch and sorts
 * it with NameLess.
 */
#include "platform/paths.h"

#include <algorithm>
#include <system_error>

#include "platform/cp932.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

char FoldAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

bool HasWildcard(std::string_view name) {
  return name.find_first_of("*?") != std::string_view::npos;
}

// The entry of folder whose name equals name without regard to case, first in name order.
std::optional<std::string> FindNameIgnoringCase(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  std::optional<std::string> best;
  // An empty folder means the current one. A listing error ends the loop and returns whatever was
  // found up to that point.
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::string candidate = it->path().filename().string();
    // Where several entries differ only in case, the NameLess order makes every call pick the same
    // one: for "Readme" and "README", the folded names and lengths are equal, so byte order picks
    // "README".
    if (EqualsIgnoringAsciiCase(candidate, name) && (!best || NameLess(candidate, *best)))
      best = std::move(candidate);
  }
  return best;
}

}  // namespace

std::optional<fs::path> PathFromCp932(std::string_view cp932Path) {
  std::string slashed;
  slashed.reserve(cp932Path.size());
  for (std::size_t i = 0; i < cp932Path.size(); ++i) {
    const char c = cp932Path[i];
    // The lead byte and its trail byte are copied together, so a trail byte equal to '\' is not
    // turned into '/'. A lead byte in the last position falls through to the single-byte branch.
    if (IsCp932LeadByte(static_cast<unsigned char>(c)) && i + 1 < cp932Path.size()) {
      slashed.push_back(c);
      slashed.push_back(cp932Path[++i]);
    } else {
      slashed.push_back(c == '\\' ? '/' : c);
    }
  }
  auto utf8 = Cp932ToUtf8(slashed);
  if (!utf8)
    return std::nullopt;
  return fs::path(*utf8);
}

std::optional<std::string> PathToCp932(const fs::path& path) {
  return Utf8ToCp932(path.generic_string());
}

fs::path ResolveCase(const fs::path& path) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link counts as existing and comes back
  // unchanged without any folder being listed.
  if (path.empty() || fs::exists(fs::symlink_status(path, ec)))
    return path;
  // Mostly only the last name differs in case (a file named by a program
  // that ignores case): its folder, found as given, is not walked again.
  const fs::path leaf = path.filename();
  // "." and ".." are left out because no listing holds them. When no entry of the folder matches,
  // the path comes back as given.
  if (!leaf.empty() && leaf != "." && leaf != ".." && path.has_parent_path() &&
      fs::is_directory(fs::status(path.parent_path(), ec))) {
    const auto found = FindNameIgnoringCase(path.parent_path(), leaf.string());
    return found ? path.parent_path() / *found : path;
  }
  // Once a component is missing, stillResolving stays false and the rest is appended as given.
  // With "/data/logs" on disk, "/data/Logs/new/x.txt" gives "/data/logs/new/x.txt".
  fs::path resolved = path.root_path();
  bool stillResolving = true;
  for (const fs::path& part : path.relative_path()) {
    const std::string name = part.string();
    if (!stillResolving || name == "." || name == ".." || name.empty()) {
      resolved /= part;
      continue;
    }
    const fs::path exact = resolved / part;
    if (fs::exists(fs::symlink_status(exact, ec))) {
      resolved = exact;
      continue;
    }
    if (auto found = FindNameIgnoringCase(resolved, name)) {
      resolved /= *found;
    } else {
      resolved /= part;
      stillResolving = false;
    }
  }
  // Keep a trailing separator ("folder/") as given.
  if (!path.empty() && !path.has_filename() && resolved.has_filename())
    resolved /= "";
  return resolved;
}

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*" || pattern == "*")
    return true;
  // Iterative glob with single-star backtracking.
  std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || FoldAscii(pattern[p]) == FoldAscii(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      // The last star takes one more name character and matching resumes just after it. For "a*c"
      // against "abxc", the star grows over "b" and then "x" until the 'c' matches.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*')
    ++p;
  // "name.*" also matches "name" (Windows treats a missing extension as empty).
  if (p + 2 == pattern.size() && pattern[p] == '.' && pattern[p + 1] == '*')
    return true;
  return p == pattern.size();
}

// Folded bytes compare unsigned, so non-ASCII bytes sort after ASCII. A proper prefix sorts first
// ("ab" before "abc"). Names that are equal once folded fall back to raw byte order.
bool NameLess(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char fa = FoldAscii(a[i]);
    const char fb = FoldAscii(b[i]);
    if (fa != fb)
      return static_cast<unsigned char>(fa) < static_cast<unsigned char>(fb);
  }
  if (a.size() != b.size())
    return a.size() < b.size();
  return a < b;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i]))
      return false;
  }
  return true;
}

std::vector<FoundEntry> FindEntries(const fs::path& pattern) {
  std::vector<FoundEntry> found;
  const std::string leaf = pattern.filename().string();
  if (leaf.empty())
    return found;
  const fs::path folder = ResolveCase(pattern.parent_path());
  std::error_code ec;
  if (!HasWildcard(leaf)) {
    const fs::path entry = ResolveCase(folder / leaf);
    const auto status = fs::status(entry, ec);
    if (!ec && fs::exists(status))
      found.push_back({entry.filename().string(), fs::is_directory(status)});
    return found;
  }
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!WildcardMatch(leaf, name))
      continue;
    std::error_code statusError;
    const bool isFolder = it->is_directory(statusError);
    found.push_back({std::move(name), isFolder});
  }
  std::sort(found.begin(), found.end(),
            [](const FoundEntry& a, const FoundEntry& b) { return NameLess(a.name, b.name); });
  return found;
}

}  // namespace platform
