#pragma once
// Hands a received data set over to the job line's paths all at once: every
// file is first written to a side name beside its target, and only when all
// of them were written are they renamed into place, in the order added (the
// layout header last); files of the old set that the new one does not have
// are removed after that. A failure before the renames leaves the old set as
// it was.

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace communicator {

class Handover {
 public:
  // Writes content to a side name of target; false when that failed.
  bool Add(const std::filesystem::path& target, std::string_view content);
  // A file of the old set to remove once the new one is in place.
  void Remove(const std::filesystem::path& target);
  // Renames every added file into place, then removes; false when a rename failed.
  bool Commit();

 private:
  std::vector<std::unique_ptr<platform::ReplacingFileWriter>> writers_;
  std::vector<std::filesystem::path> removals_;
};

}  // namespace communicator
