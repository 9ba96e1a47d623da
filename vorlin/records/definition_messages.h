#pragma once
// What the tool tells the user about definitions it cannot use: the ones it
// leaves out, and a screen it cannot show at all. Texts are code page 932.

#include <string>
#include <string_view>
#include <vector>

#include "vorlin/records/definition_tables.h"

namespace vorlin {

// The definitions left out, one line each ("…次の項目は使用しません。").
std::string DescribeLeftOutDefinitions(const std::vector<DefinitionProblem>& problems);

// A screen that is not opened: the section that is damaged, why, and the
// field definitions left out beside it.
std::string DescribeDamagedScreen(std::string_view screen, const ScreenDefinition& read);

}  // namespace vorlin
