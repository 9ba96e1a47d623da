#pragma once
// A check the print tests make: every printed word stands on its page, and
// every page has the paper's size.

#include <QPageSize>
#include <filesystem>
#include <set>
#include <string>

namespace tool::testing {

// The words of every page of the printed PDF; a GoogleTest failure for each
// page of another size than paper and for each word reaching past its page.
std::set<std::string> WordsWithinPaper(const std::filesystem::path& pdf,
                                       QPageSize::PageSizeId paper);

}  // namespace tool::testing
