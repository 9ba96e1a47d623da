/*
 * Keeps a card folder bind-mounted on its slot; dropping the mount pulls the card, and mounting
 * the same pair again puts it back.
 */
#include "platform/testing/card_slot.h"

#include <utility>

namespace testing_support {
namespace fs = std::filesystem;

std::unique_ptr<CardSlot> CardSlot::Mount(const fs::path& card, const fs::path& slot,
                                          std::string& whyNot) {
  auto mount = ScopedFolderMount::Mount(MountKind::kSecondMount, card, slot, whyNot);
  if (!mount)
    return nullptr;
  return std::unique_ptr<CardSlot>(new CardSlot(card, slot, std::move(mount)));
}

void CardSlot::Pull() {
  mount_.reset();
}

// A card already in keeps its mount and reports true; the reason a remount fails is dropped.
bool CardSlot::Insert() {
  if (!mount_) {
    std::string whyNot;
    mount_ = ScopedFolderMount::Mount(MountKind::kSecondMount, card_, slot_, whyNot);
  }
  return mount_ != nullptr;
}

}  // namespace testing_support
