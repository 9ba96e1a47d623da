#pragma once
// Checks of the names and codes that the definition tables hand to file paths
// and to the communicator's command lines. Names are code page 932.

#include <optional>
#include <string>
#include <string_view>

namespace vorlin {

// Why a name cannot become part of a file path (a message in code page 932),
// or nullopt when it can. Refused: folder separators, "..", ";", ",",
// wildcards, control characters and bytes that are not code page 932. An empty
// name is allowed (an entry the definitions leave out).
std::optional<std::string> FileNameProblem(std::string_view name);

// Why a register file code cannot stand in a command line, or nullopt: a code
// holds ASCII letters and digits only (two hex digits, or "INIFILE").
std::optional<std::string> FileCodeProblem(std::string_view code);

// Why a screen string cannot go on the screen stack, whose separator is "]".
std::optional<std::string> ScreenStringProblem(std::string_view screen);

}  // namespace vorlin
