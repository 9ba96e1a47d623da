#include "communicator/job_log.h"

#include <cstdio>
#include <mutex>
#include <optional>
#include <system_error>

#include "platform/files.h"
#include "platform/paths.h"

namespace communicator {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kLineBytes = 256;        // a log line of at most 255 characters
constexpr std::size_t kCountPieceBytes = 512;  // lines are counted in pieces of at most 511 bytes

// As fgets in pieces of at most 511 bytes counts them: a line end ends a
// piece, and so does the file's end after a part of one. Opened without
// waiting (platform::OpenFile): what is no file at the name, such as a named
// pipe, is refused at once; -1.
int CountLines(const fs::path& path) {
  platform::FileReader file(path);
  if (!file.IsOpen())
    return -1;
  char buffer[65536];
  int count = 0;
  std::size_t piece = 0;  // bytes of the piece being counted
  while (count < kOwnLogMaxLines) {
    const std::optional<std::size_t> got = file.Read(buffer);
    if (!got)
      return -1;
    for (std::size_t i = 0; i < *got && count < kOwnLogMaxLines; ++i) {
      ++piece;
      if (buffer[i] == '\n' || piece == kCountPieceBytes - 1) {
        ++count;
        piece = 0;
      }
    }
    if (*got < sizeof buffer)
      break;
  }
  if (piece > 0 && count < kOwnLogMaxLines)
    ++count;
  return count;
}

}  // namespace

std::string FormatLogLine(int result, std::string_view peer, std::string_view jobSpec,
                          const std::tm& localTime) {
  char line[kLineBytes];
  std::snprintf(line, sizeof line, "%04d-%02d-%02d,%02d:%02d,%02d,%.*s,%.*s\r\n",
                localTime.tm_year + 1900, localTime.tm_mon + 1, localTime.tm_mday,
                localTime.tm_hour, localTime.tm_min, result, static_cast<int>(peer.size()),
                peer.data(), static_cast<int>(jobSpec.size()), jobSpec.data());
  return line;
}

JobLog::JobLog(fs::path logFolder, platform::NamedMutex* lock)
    : logFolder_(std::move(logFolder)), lock_(lock) {}

int JobLog::LogJob(int result, std::string_view peer, std::string_view jobSpec) {
  const std::time_t now = std::time(nullptr);
  std::tm localTime{};
  localtime_r(&now, &localTime);
  const std::string line = FormatLogLine(result, peer, jobSpec, localTime);

  if (!lock_)
    return kLogFailed;
  std::lock_guard<platform::NamedMutex> held(*lock_);
  if (AppendOwnLog(line) != 0)
    return kLogFailed;
  if (callerLog_.empty())
    return 0;
  return AppendCallerLog(line) == 0 ? 0 : kLogFailed;
}

int JobLog::AppendOwnLog(std::string_view line) {
  const fs::path current = platform::ResolveCase(logFolder_ / "pw.log");
  if (CountLines(current) >= kOwnLogMaxLines) {
    platform::DeleteFileQuietly(logFolder_ / "old_pw.log");
    std::error_code ec;
    fs::rename(current, platform::ResolveCase(logFolder_ / "old_pw.log"), ec);
  }
  return platform::AppendToFile(current, line) ? 0 : -1;
}

int JobLog::AppendCallerLog(std::string_view line) {
  auto path = platform::PathFromCp932(callerLog_);
  if (!path)
    return -1;
  std::error_code ec;
  if (path->is_relative())
    path = fs::current_path(ec) / *path;
  if (ec)
    return -1;
  return platform::AppendToFile(*path, line) ? 0 : -1;
}

}  // namespace communicator
