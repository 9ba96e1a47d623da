#pragma once
// The tool's INI store: scrambled INI files below INI-data/ that the tool
// decodes into its program folder at start, with the communicator's two
// conversion tables, and deletes again when it ends.

#include <filesystem>
#include <optional>
#include <string>

#include "tool_common/tool_paths.h"
#include "tool_common/tool_profile.h"

namespace tool {

// DecodeIniFiles: unscrambles the store into the program folder and the two
// conversion tables beside their scrambled forms. Failures are not reported: a
// missing store leaves the lookups without values.
void DecodeIniFiles(const ToolPaths& paths, const ToolProfile& profile);

// Why the store cannot be decoded, as a message for the user (code page 932),
// or nullopt when it can: the scrambler's key setting (QRM910_SCRAMBLE_KEY,
// else [Scrambler] KeyText in fieldkit.cfg beside the library) is missing or
// unusable. Nothing is decoded or written.
std::optional<std::string> ScrambleKeyProblem(const ToolPaths& paths);

// The key settings file the library reads: fieldkit.cfg beside it.
std::filesystem::path ScrambleKeySettingsFile();

// RemoveDecodedIniFiles: deletes every *.INI of the program folder (whether the
// store supplied it or not) and the two decoded conversion tables; errors are
// ignored.
void RemoveDecodedIniFiles(const ToolPaths& paths, const ToolProfile& profile);

}  // namespace tool
