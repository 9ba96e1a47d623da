#pragma once
// Work run as on a FAT or exFAT card, whose file system cannot exchange two
// entries: on a thread of its own on which renameat2 with RENAME_EXCHANGE
// fails with EINVAL (a seccomp filter, which stays with that thread alone),
// so that the replacements take the way they take on such a card.

#include <functional>

namespace testing_support {

// Runs work on that thread and waits for it; false, work not run, where the
// filter cannot be set (a test then skips).
bool RunWithoutExchange(const std::function<void()>& work);

}  // namespace testing_support
