// The journal tool's readers of outside files: a received journal
// (TEMP/EJFILE.DAT) imported into the monthly archives, and an archive
// (DATA/Rollkeep/2403.LNK) read back in a range of days and paged. The input is
// the received journal, then a NUL byte and the archive's content (none: no
// archive).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/files.h"
#include "platform/testing/fuzz_check.h"
#include "platform/testing/temp_dir.h"
#include "rollkeep/core/file_control.h"

namespace {

namespace fs = std::filesystem;

using testing_support::FuzzCheck;

std::size_t LineCount(std::string_view page) {
  std::size_t lines = 0;
  for (std::size_t at = page.find("\r\n"); at != std::string_view::npos;
       at = page.find("\r\n", at + 2))
    ++lines;
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const testing_support::TempDir folder;
  const fs::path temp = folder.MakeFolder("TEMP");
  const fs::path archives = folder.MakeFolder("DATA/Rollkeep");
  fs::remove_all(archives);
  fs::create_directories(archives);

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  platform::WriteWholeFile(temp / "EJFILE.DAT", input.substr(0, split));
  if (split != std::string_view::npos)
    platform::WriteWholeFile(archives / "2403.LNK", input.substr(split + 1));

  rollkeep::FileControl files(temp, folder / "DATA");
  files.ImportJournal();

  using namespace std::chrono;
  if (files.ExtractRange(sys_days(2024y / March / 1), sys_days(2024y / March / 31)) &&
      files.BuildPages()) {
    FuzzCheck(files.totalLines() >= 0);
    for (const std::string& page : files.pages())
      FuzzCheck(LineCount(page) <= static_cast<std::size_t>(rollkeep::kPageLines));
  }
  return 0;
}
