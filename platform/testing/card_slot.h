#pragma once
// An SD card in its slot for one scope: a folder that holds the card's
// content, and stays when the card is out, mounted a second time on the slot
// (the drive's mount path), from Mount on. Pull() takes the card out as a user pulling it
// does: every path below the slot then leads nowhere, also for a program in
// the middle of a write, whose open folders stay open. Insert() puts it back.
// Mounting needs the right to mount (root); tests skip where it is missing.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/testing/folder_mount.h"

namespace testing_support {

class CardSlot {
 public:
  // The card (made when missing) in the slot (made when missing); null when
  // it cannot be mounted, whyNot then saying why.
  static std::unique_ptr<CardSlot> Mount(const std::filesystem::path& card,
                                         const std::filesystem::path& slot, std::string& whyNot);
  CardSlot(const CardSlot&) = delete;
  CardSlot& operator=(const CardSlot&) = delete;

  void Pull();
  // False when the card could not be put back.
  bool Insert();

 private:
  CardSlot(std::filesystem::path card, std::filesystem::path slot,
           std::unique_ptr<ScopedFolderMount> mount)
      : card_(std::move(card)), slot_(std::move(slot)), mount_(std::move(mount)) {}

  std::filesystem::path card_;
  std::filesystem::path slot_;
  std::unique_ptr<ScopedFolderMount> mount_;  // null while the card is out
};

}  // namespace testing_support
