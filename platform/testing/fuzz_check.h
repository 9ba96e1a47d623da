#pragma once
// What the libFuzzer targets share beyond the sanitizers: the check that
// stops a run as a finding, and the cutting of an input into the parts
// (files, fields) that a target feeds its code.

#include <cstddef>
#include <string_view>
#include <vector>

namespace testing_support {

// Stops the run as a finding when a target's promise does not hold.
inline void FuzzCheck(bool holds) {
  if (!holds)
    __builtin_trap();
}

struct FuzzInputParts {
  std::vector<std::string_view> parts;  // each up to its separator
  std::string_view rest;                // what follows the last part's separator
};

// At most maxParts parts of input, each up to the next separator; the parts
// end after the first one that no separator follows.
inline FuzzInputParts SplitFuzzInput(std::string_view input, char separator, std::size_t maxParts) {
  FuzzInputParts split;
  split.rest = input;
  bool more = input.data() != nullptr;
  while (more && split.parts.size() < maxParts) {
    const std::size_t end = split.rest.find(separator);
    split.parts.push_back(split.rest.substr(0, end));
    more = end != std::string_view::npos;
    split.rest = more ? split.rest.substr(end + 1) : std::string_view();
  }
  return split;
}

}  // namespace testing_support
