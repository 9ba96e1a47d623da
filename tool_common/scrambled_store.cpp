/*
 * Scrambles a file into stored data using the key derived from the scramble-key settings file, and
 * reports a missing or unusable key setting as bad content of that settings file.
 */
#include "tool_common/scrambled_store.h"

#include "fieldkit/scrambler.h"
#include "tool_common/ini_store.h"

namespace tool {

bool ScrambleIntoStore(const std::filesystem::path& source, const std::filesystem::path& output,
                       platform::FileFailure& failure) {
  const std::filesystem::path settings = ScrambleKeySettingsFile();
  const auto keyText = fieldkit::ConfiguredKeyText(settings);
  // Without a key, ScrambleFile is never called, so the output is not touched by this call.
  if (!keyText) {
    failure = {settings, platform::EntryError::kBadContent};
    return false;
  }
  return fieldkit::ScrambleFile(source, output, fieldkit::DeriveKey(*keyText),
                                fieldkit::ScrambleDirection::kEncode,
                                platform::ReplaceFlush::kOverAFile, failure);
}

}  // namespace tool
