/*
 * Drives the scrambling library around the tool's INI data. DecodeIniFiles unscrambles the store
 * and the communicator's two tables at start, and RemoveDecodedIniFiles deletes the results at the
 * end. ScrambleKeyProblem first probes the library's key, so a start can stop with a message
 * before anything is decoded.
 */
#include "tool_common/ini_store.h"

#include <dlfcn.h>

#include <string>

#include "fieldkit/fieldkit.h"
#include "platform/files.h"
#include "tool_common/fixed_text.h"
#include "tool_common/work_files.h"

namespace tool {
namespace fs = std::filesystem;

namespace {

void Unscramble(const fs::path& source, const fs::path& destination) {
  // Empty texts (a path code page 932 cannot carry) make the library refuse.
  const std::string from = NarrowPath(source);
  const std::string to = NarrowPath(destination);
  ScrambleDec(from.c_str(), to.c_str());
}

}  // namespace

void DecodeIniFiles(const ToolPaths& paths, const ToolProfile& profile) {
  Unscramble(paths.iniStoreDir / std::string(profile.iniStorePattern),
             WithoutTrailingSeparator(paths.appDir));
  // Each table's scrambled form has a leading underscore and decodes beside itself under the plain
  // name, for example "_T" to "T".
  Unscramble(paths.communicatorDir / ("_" + std::string(profile.filterTableName)),
             paths.communicatorDir / std::string(profile.filterTableName));
  Unscramble(paths.communicatorDir / ("_" + std::string(profile.ramTableName)),
             paths.communicatorDir / std::string(profile.ramTableName));
}

std::optional<std::string> ScrambleKeyProblem(const ToolPaths& paths) {
  // The library refuses (-1) only empty names and a missing key. The store's
  // folder is no file, so the probe decodes and writes nothing.
  const std::string store = NarrowPath(WithoutTrailingSeparator(paths.iniStoreDir));
  // A store path that code page 932 cannot carry gives an empty text, so the probe is skipped and
  // no key problem is reported.
  if (store.empty() || ScrambleDec(store.c_str(), store.c_str()) != -1)
    return std::nullopt;
  return FixedText(
             "INIファイルを復号する鍵の設定が見つからないか正しくないため、起動できません。\n"
             "環境変数 QRM910_SCRAMBLE_KEY に、それがないときは次のファイルのセクション "
             "[Scrambler] のキー KeyText に、1～7文字の鍵を設定してください。\n") +
         NarrowPath(ScrambleKeySettingsFile());
}

fs::path ScrambleKeySettingsFile() {
  Dl_info info{};
  // dladdr finds the shared object that defines ScrambleDec; when it fails or gives no file name,
  // a bare relative "fieldkit.cfg" is returned.
  if (dladdr(reinterpret_cast<const void*>(&ScrambleDec), &info) == 0 || !info.dli_fname)
    return "fieldkit.cfg";
  return (fs::path(info.dli_fname).parent_path() / "fieldkit.cfg").lexically_normal();
}

void RemoveDecodedIniFiles(const ToolPaths& paths, const ToolProfile& profile) {
  DeleteMatchingFiles(paths.iniDir, "*.INI");
  platform::DeleteFileQuietly(paths.communicatorDir / std::string(profile.filterTableName));
  platform::DeleteFileQuietly(paths.communicatorDir / std::string(profile.ramTableName));
}

}  // namespace tool
