#pragma once
// A file that cannot be read for one scope, as a file of mode 0200 is to an
// ordinary user, for the root user too: its mode is set to 0200, and where
// that does not stop this process (root), the calling thread also sets aside
// the capabilities that read past permissions (CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH) until the scope ends. Only this thread is affected;
// programs it starts as root get their capabilities back.

#include <linux/capability.h>
#include <sys/types.h>

#include <filesystem>

namespace testing_support {

class ScopedUnreadableFile {
 public:
  explicit ScopedUnreadableFile(std::filesystem::path file);
  ~ScopedUnreadableFile();
  ScopedUnreadableFile(const ScopedUnreadableFile&) = delete;
  ScopedUnreadableFile& operator=(const ScopedUnreadableFile&) = delete;

  // False when neither way could stop reads (a test then skips).
  bool unreadable() const { return unreadable_; }

 private:
  std::filesystem::path file_;
  mode_t mode_ = 0;
  bool chmodded_ = false;
  bool capabilitiesSetAside_ = false;
  __user_cap_data_struct capabilities_[_LINUX_CAPABILITY_U32S_3] = {};
  bool unreadable_ = false;
};

}  // namespace testing_support
