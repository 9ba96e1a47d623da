/*
 * Holds the four tool profiles the shared code reads its per-tool differences from, each built
 * with designated initializers. The work-file pattern arrays sit in an unnamed namespace and reach
 * the profiles through spans, so they need the static storage they have. The profiles differ in
 * how folder and table names are spelled, the INI buffer size, the title keys and where help
 * starts.
 */
#include "tool_common/tool_profile.h"

namespace tool {
namespace {

// vorlin's left-overs: three patterns in the data folder, then two in the temp folder.
// DeleteWorkFiles walks them in this order.
constexpr WorkFilePattern kVorlinWorkFiles[] = {
    {WorkFolder::kData, "*.dat"}, {WorkFolder::kData, "*.fds"}, {WorkFolder::kData, "*.opt"},
    {WorkFolder::kTemp, "*.dat"}, {WorkFolder::kTemp, "*.fds"},
};

// tallyview clears shortcut and backup patterns in the data folder rather than its data files. In
// the temp folder, CsrSal.* covers any extension of that base name.
constexpr WorkFilePattern kTallyviewWorkFiles[] = {
    {WorkFolder::kData, "*.lnk"}, {WorkFolder::kData, "*.bck"},    {WorkFolder::kTemp, "*.dat"},
    {WorkFolder::kTemp, "*.fds"}, {WorkFolder::kTemp, "CsrSal.*"},
};

}  // namespace

const ToolProfile kVorlinProfile = {
    .programName = "vorlin",
    .fixedTitle = "ヴォルリン",
    .catalogueBase = "Mes_Text",
    .iniBufferSize = 1100,
    .windowTitleKey = "Title",
    .windowTitleFallback = "Vorlin",
    .messageTitleKey = "Title",
    .dataFolder = "DATA",
    .tempFolder = "TEMP",
    .iniStoreFolder = "Vorlin",
    .iniStorePattern = "*.INI",
    .filterTableName = "CNVFILTB.INI",
    .ramTableName = "CNVRAMTB.INI",
    .commandFileName = "COMMAND1.CMD",
    .helpStartsInProgramFolder = false,
    .workFiles = kVorlinWorkFiles,
};

// The window caption comes from the SalesTitle key, yet the fallback stays "Vorlin". The store
// pattern "*" takes every name in the store folder.
const ToolProfile kTallyviewProfile = {
    .programName = "tallyview",
    .fixedTitle = "タリービュー",
    .catalogueBase = "Mes_Text",
    .iniBufferSize = 1024,
    .windowTitleKey = "SalesTitle",
    .windowTitleFallback = "Vorlin",
    .messageTitleKey = "Title",
    .dataFolder = "DATA",
    .tempFolder = "TEMP",
    .iniStoreFolder = "tallyview",
    .iniStorePattern = "*",
    .filterTableName = "cnvfiltb.ini",
    .ramTableName = "cnvramtb.ini",
    .commandFileName = "COMMAND1.cmd",
    .helpStartsInProgramFolder = false,
    .workFiles = kTallyviewWorkFiles,
};

// An empty workFiles span means DeleteWorkFiles deletes nothing for rollkeep. Its empty fallback
// lets the window keep its own caption when the catalogue has no title.
const ToolProfile kRollkeepProfile = {
    .programName = "rollkeep",
    .fixedTitle = "ロールキープ",
    .catalogueBase = "mes_text",
    .iniBufferSize = 1024,
    .windowTitleKey = "RollkeepTitle",
    .windowTitleFallback = "",
    .messageTitleKey = "RollkeepTitle",
    .dataFolder = "DATA",
    .tempFolder = "TEMP",
    .iniStoreFolder = "Rollkeep",
    .iniStorePattern = "*.INI",
    .filterTableName = "CNVFILTB.INI",
    .ramTableName = "CNVRAMTB.INI",
    .commandFileName = "COMMAND1.CMD",
    .helpStartsInProgramFolder = false,
    .workFiles = {},
};

// The only profile whose work folders are spelled in mixed case ("Data", "Temp"), with no window
// title key and with help started in the program folder.
const ToolProfile kCrestpadProfile = {
    .programName = "crestpad",
    .fixedTitle = "クレストパッド",
    .catalogueBase = "mes_text",
    .iniBufferSize = 1024,
    .windowTitleKey = "",
    .windowTitleFallback = "",
    .messageTitleKey = "Title",
    .dataFolder = "Data",
    .tempFolder = "Temp",
    .iniStoreFolder = "crestpad",
    .iniStorePattern = "*.INI",
    .filterTableName = "CNVFILTB.INI",
    .ramTableName = "CNVRAMTB.INI",
    .commandFileName = "COMMAND1.CMD",
    .helpStartsInProgramFolder = true,
    .workFiles = {},
};

}  // namespace tool
