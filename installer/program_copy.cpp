/*
 * Copies an installation medium's tree into a program folder, leaving out the medium's own root
 * files and keeping user-owned files that already exist there. CopyProgramFolder walks the medium
 * recursively. It creates each directory, hands each regular file to ReplaceFile and skips links
 * and special files. ReplaceFile writes a sibling ".setup-new" file, gives it the source's
 * permission bits, then renames it over the target. IsUsersOwn and IsMediumOnly compare paths
 * ignoring ASCII letter case. The first failure stops the walk and returns a message naming the
 * path; success returns an empty string.
 */
#include "installer/program_copy.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>

#include "platform/files.h"
#include "tool_common/failure_words.h"

namespace installer {

namespace fs = std::filesystem;

namespace {

// Compares byte by byte, folding only ASCII A–Z to lower case, so multibyte UTF-8 names match only
// exactly and strings of different length never match: "Data" matches "DATA", "DATA2" does not.
bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// Whether relative is prefix or lies below it, letter case aside.
bool StartsWith(const fs::path& relative, std::string_view prefix) {
  // Walks both paths element by element rather than as strings, so "DATA" matches "data/x.dat" but
  // not "DATA2/x". When relative runs out first, as "Communicator" against "Communicator/Log", the
  // answer is false.
  auto part = relative.begin();
  for (const auto& wanted : fs::path(prefix)) {
    if (part == relative.end() || !SameLetters(part->string(), wanted.string()))
      return false;
    ++part;
  }
  return true;
}

// Builds the message as the action, the path in corner brackets, then the reason text for ec.
std::string Failure(std::string_view what, const fs::path& path, const std::error_code& ec) {
  return std::string(what) + "「" + path.string() + "」：" + tool::WriteFailureReason(ec);
}

// Replaces target with a copy of source, with its permission bits: a running
// program keeps its old file, and nobody sees a half-written one. (The
// standard library's copy turns a full disk into an I/O error.)
std::string ReplaceFile(const fs::path& source, const fs::path& target) {
  // The new file sits in the target's own folder, so the rename stays on one file system and swaps
  // the name in a single step.
  const fs::path fresh = target.string() + ".setup-new";
  std::error_code ec;
  // Permissions are set only after a successful copy; any failure is carried in ec to the cleanup
  // below.
  if (platform::CopyWholeFile(source, fresh, ec)) {
    // The replace option sets exactly the source's bits, so an executable stays executable after
    // the swap.
    const fs::perms bits = fs::status(source, ec).permissions();
    if (!ec)
      fs::permissions(fresh, bits, fs::perm_options::replace, ec);
  }
  if (!ec)
    fs::rename(fresh, target, ec);
  // Any failure removes the partial new file. Its own removal error is ignored so that the
  // reported reason stays the first one.
  if (ec) {
    std::error_code ignored;
    fs::remove(fresh, ignored);
    return Failure("ファイルをコピーできません", target, ec);
  }
  return {};
}

}  // namespace

// Entries are prefixes, so a whole folder such as "DATA" is covered, while "INI-data/preset.ini"
// covers just that file. Example: "data/x.dat" matches "DATA" regardless of case.
bool IsUsersOwn(const fs::path& relative) {
  static constexpr std::array<std::string_view, 7> kUsersOwn = {"DATA",
                                                                "UserData",
                                                                "TEMP",
                                                                "Communicator/Log",
                                                                "Communicator/TMP",
                                                                "INI-data/preset.ini",
                                                                "Communicator/porvent.ini"};
  return std::ranges::any_of(kUsersOwn,
                             [&](std::string_view own) { return StartsWith(relative, own); });
}

// Compares the whole relative path, so only exact root names match: "Setup" is true, "setup/x" is
// false. The caller applies it only at depth 0.
bool IsMediumOnly(const fs::path& relative) {
  static constexpr std::array<std::string_view, 3> kMediumOnly = {"setup", "setupdeck",
                                                                  "install.html"};
  return std::ranges::any_of(
      kMediumOnly, [&](std::string_view own) { return SameLetters(relative.string(), own); });
}

std::string CopyProgramFolder(const fs::path& medium, const fs::path& target) {
  std::error_code ec;
  // The error_code overload reports an unreadable medium as a message instead of throwing.
  fs::recursive_directory_iterator it(medium, ec);
  if (ec)
    return Failure("インストール元を読めません", medium, ec);
  // increment(ec) is used instead of ++ so that read errors become messages. The check at the top
  // of the body sees the error of the previous step.
  for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
    if (ec)
      return Failure("インストール元を読めません", medium, ec);
    const fs::path relative = it->path().lexically_relative(medium);
    // Depth 0 is the medium's root. Disabling pending recursion keeps a directory with one of
    // these names from being entered after it is skipped.
    if (it.depth() == 0 && IsMediumOnly(relative)) {
      it.disable_recursion_pending();
      continue;
    }
    const fs::path destination = target / relative;
    // symlink_status does not follow links, so a link, even one to a folder, matches neither
    // branch and is skipped.
    const fs::file_status status = it->symlink_status(ec);
    if (fs::is_directory(status)) {
      // create_directories also succeeds when the folder exists, so an update reuses existing
      // folders.
      fs::create_directories(destination, ec);
      if (ec)
        return Failure("フォルダを作れません", destination, ec);
    } else if (fs::is_regular_file(status)) {
      // A user-owned file is kept only when something already exists at the destination, a
      // dangling link included. On a fresh install the shipped default is copied.
      if (IsUsersOwn(relative) && fs::exists(fs::symlink_status(destination, ec)))
        continue;
      // The first failing file stops the walk; files replaced before it stay replaced.
      if (std::string failure = ReplaceFile(it->path(), destination); !failure.empty())
        return failure;
    }
    // Links and special files are no part of a program folder.
  }
  return {};
}

}  // namespace installer
