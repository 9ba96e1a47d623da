#pragma once
// DeptNames: the department names of a reading as quoted CSV texts, element
// k for department record k (department number k + 1). The PLU report names
// each PLU's department from it, and the PLU filter offers it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tallyview {

// LoadDeptNames: names := one lone double quote, then element k := the name of
// record k of <folder>Dept.dat. The number of department records, or nullopt
// when the data file cannot be read (names then holds its first element).
std::optional<std::size_t> LoadDeptNames(std::vector<std::string>& names,
                                         const std::filesystem::path& folder);

}  // namespace tallyview
