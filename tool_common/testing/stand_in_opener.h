#pragma once
// A stand-in for the desktop's open verb: while it lives, PATH names only a
// folder that holds an "xdg-open" which records the URL it was given and ends
// with a chosen exit code, or holds no xdg-open at all.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"

namespace tool::testing {

class StandInOpener {
 public:
  // An xdg-open that records and ends with exitCode (3: no program for the
  // type, as xdg-open reports it), after delay.
  explicit StandInOpener(int exitCode = 0,
                         std::chrono::milliseconds delay = std::chrono::milliseconds(0));
  // No xdg-open on PATH.
  static StandInOpener None() { return StandInOpener(std::nullopt, {}); }

  // The URLs handed to the stand-in so far, in order.
  std::vector<std::string> urls() const;

 private:
  StandInOpener(std::optional<int> exitCode, std::chrono::milliseconds delay);

  testing_support::TempDir folder_;
  testing_support::ScopedEnv path_;
};

}  // namespace tool::testing
