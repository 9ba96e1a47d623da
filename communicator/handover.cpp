/*
 * Collects ReplacingFileWriter objects as data is added and keeps them until Commit. Commit
 * renames them into place in the order added, then deletes the queued removals.
 */
#include "communicator/handover.h"

namespace communicator {

bool Handover::Add(const std::filesystem::path& target, std::string_view content) {
  auto writer = std::make_unique<platform::ReplacingFileWriter>(target);
  if (!writer->IsOpen() || !writer->Write(content))
    return false;
  writers_.push_back(std::move(writer));
  return true;
}

void Handover::Remove(const std::filesystem::path& target) {
  removals_.push_back(target);
}

bool Handover::Commit() {
  for (const auto& writer : writers_) {
    // On a failed rename the earlier files are already in place, and neither the later writers nor
    // the removals are run.
    if (!writer->Commit())
      return false;
  }
  writers_.clear();
  // Removals run only after every rename has succeeded, and their outcome is not checked.
  for (const auto& target : removals_)
    platform::DeleteFileQuietly(target);
  removals_.clear();
  return true;
}

}  // namespace communicator
