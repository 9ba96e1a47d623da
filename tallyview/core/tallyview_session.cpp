/*
 * Runs the sales tool's start-up and its end. Start passes the launch check through BeginToolStart
 * and builds the session under a busy pointer. It then decodes the INI files, loads the export
 * folder and deletes old work files, telling the user afterwards if the folder could not be
 * stored. The export folder is kept under "Sales Report"/CSVOutDirPath in preset.ini and falls
 * back to the program folder's UserData. CleanUpOnUnload works with BeginFormSwitch, so only an
 * unload that was not announced as a switch removes the work files and the decoded INI files.
 */
#include "tallyview/core/tallyview_session.h"

#include "platform/profile.h"
#include "tool_common/fixed_text.h"
#include "tool_common/help_file.h"
#include "tool_common/ini_store.h"
#include "tool_common/launch.h"
#include "tool_common/work_files.h"

namespace tallyview {

namespace {

constexpr std::string_view kSalesSection = "Sales Report";
constexpr std::string_view kExportFolderKey = "CSVOutDirPath";
// The value is read into a buffer of this many characters.
constexpr std::size_t kExportFolderBuffer = 1000;

}  // namespace

// catalogue_ reads paths_ after the move. This works because paths_ is declared, and so
// initialised, before catalogue_.
TallyviewSession::TallyviewSession(tool::ToolPaths paths, tool::UiServices& ui)
    : paths_(std::move(paths)),
      ui_(ui),
      catalogue_(tool::IniText(paths_.iniDir, tool::kTallyviewProfile.iniBufferSize),
                 tool::kTallyviewProfile) {}

std::unique_ptr<TallyviewSession> TallyviewSession::Start(std::span<const std::string> arguments,
                                                          tool::UiServices& ui,
                                                          const std::filesystem::path& appDir) {
  auto paths = tool::BeginToolStart(arguments, tool::kTallyviewProfile, ui, appDir);
  if (!paths)
    return nullptr;
  std::unique_ptr<TallyviewSession> session;
  bool stored = true;
  {
    // The pointer is back before a message box shows.
    const tool::BusyPointer busy(ui);
    session = std::make_unique<TallyviewSession>(std::move(*paths), ui);
    stored = session->DecodeSalesIniFiles();
    // The daily report mode is cleared at every start, whatever the decoding returned.
    session->state.dailyReportMode = false;
  }
  if (!stored)
    session->ShowCsvOutDirNotStored();
  return session;
}

bool TallyviewSession::DecodeSalesIniFiles() {
  tool::DecodeIniFiles(paths_, profile());
  const bool stored = LoadCsvOutDir();
  DeleteWorkFiles();
  return stored;
}

bool TallyviewSession::LoadCsvOutDir() {
  std::string value = platform::GetPrivateProfileString(kSalesSection, kExportFolderKey, "",
                                                        kExportFolderBuffer, presetFile());
  // Cuts the value at the first NUL. When there is none, find gives npos and min keeps the whole
  // size.
  value.resize(std::min(value.size(), value.find('\0')));
  if (!value.empty()) {
    state.csvOutDir = std::move(value);
    return true;
  }
  // An empty value stores the default UserData folder, and the result tells whether that write
  // succeeded.
  return StoreCsvOutDir(tool::NarrowPath(paths_.appDir / "UserData"));
}

bool TallyviewSession::StoreCsvOutDir(const std::string& folder) {
  state.csvOutDir = folder;
  return platform::WritePrivateProfileString(kSalesSection, kExportFolderKey, folder, presetFile());
}

void TallyviewSession::ShowCsvOutDirNotStored() const {
  ui_.ShowMessage({tool::FixedText("設定ファイルに保存先のフォルダを書き込めませんでした。\n") +
                       tool::NarrowPath(presetFile()),
                   tool::FixedText(profile().fixedTitle), tool::MessageButtons::kOk,
                   tool::MessageIcon::kError});
}

void TallyviewSession::DeleteWorkFiles() const {
  tool::DeleteWorkFiles(paths_, profile());
}

void TallyviewSession::RemoveSalesIniFiles() const {
  DeleteWorkFiles();
  tool::RemoveDecodedIniFiles(paths_, profile());
}

bool TallyviewSession::CleanUpOnUnload() {
  // The first unload after BeginFormSwitch only re-arms the flag and returns false. The next
  // unload without a switch removes the files and returns true.
  if (!endOnUnload_) {
    endOnUnload_ = true;
    return false;
  }
  RemoveSalesIniFiles();
  return true;
}

void TallyviewSession::ShowHelpFile() {
  tool::ShowHelpFile(ui_, paths_, profile());
}

std::filesystem::path TallyviewSession::salesArchiveDir() const {
  // The empty last component gives the path a trailing separator.
  return paths_.dataDir / "Sales-Report" / "";
}

std::filesystem::path TallyviewSession::presetFile() const {
  return paths_.appDir / "INI-data" / "preset.ini";
}

}  // namespace tallyview
