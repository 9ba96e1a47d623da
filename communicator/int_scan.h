#pragma once
// Reading integers the way the command file's formats ("%d-%d", "%d,%d,%d,%d",
// "%d.%d.%d.%d") read them: white space and a sign before each number, the
// separator right after it, text after the last number ignored. Numbers beyond
// the int range saturate instead of overflowing.

#include <optional>
#include <string_view>
#include <vector>

namespace communicator {

// Reads count numbers separated by separator from the start of text; nullopt
// when fewer than count can be read.
std::optional<std::vector<int>> ScanInts(std::string_view text, char separator, int count);

}  // namespace communicator
