#pragma once
// A program folder's TEMP/ and DATA/Rollkeep/ with the FileControl over
// them, and the journal files the tests write and read there.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/testing/temp_dir.h"
#include "rollkeep/core/file_control.h"
#include "rollkeep/core/testing/journal_files.h"

namespace rollkeep::testing {

class JournalTest : public ::testing::Test {
 protected:
  JournalTest() {
    folder_.MakeFolder("TEMP");
    folder_.MakeFolder("DATA/Rollkeep");
  }

  void WriteJournal(std::string_view hex) const { folder_.Write("TEMP/EJFILE.DAT", hex); }
  void WriteArchive(std::string_view name, std::string_view hex) const {
    folder_.Write("DATA/Rollkeep/" + std::string(name) + ".LNK", hex);
  }
  std::string Archive(std::string_view name) const {
    return folder_.Read("DATA/Rollkeep/" + std::string(name) + ".LNK");
  }
  std::string Temp(std::string_view name) const {
    return folder_.Read("TEMP/" + std::string(name));
  }
  // The names in DATA/Rollkeep/, so that a left-over temporary file shows.
  std::vector<std::string> ArchiveFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : platform::FindEntries(folder_ / "DATA/Rollkeep/*"))
      names.push_back(entry.name);
    return names;
  }

  testing_support::TempDir folder_;
  FileControl files_{folder_ / "TEMP/", folder_ / "DATA/"};
};

}  // namespace rollkeep::testing
