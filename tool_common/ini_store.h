#pragma once
// The tool's INI store: scrambled INI files below INI-data/ that the tool
// decodes into its program folder at start, with the communicator's two
// conversion tables, and deletes again when it ends.

#include "tool_common/tool_paths.h"
#include "tool_common/tool_profile.h"

namespace tool {

// DecodeIniFiles: unscrambles the store into the program folder and the two
// conversion tables beside their scrambled forms. Failures are not reported: a
// missing store leaves the lookups without values.
void DecodeIniFiles(const ToolPaths& paths, const ToolProfile& profile);

// RemoveDecodedIniFiles: deletes every *.INI of the program folder (whether the
// store supplied it or not) and the two decoded conversion tables; errors are
// ignored.
void RemoveDecodedIniFiles(const ToolPaths& paths, const ToolProfile& profile);

}  // namespace tool
