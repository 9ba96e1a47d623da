#include "tallyview/core/tallyview_session.h"

#include "platform/profile.h"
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
  const tool::BusyPointer busy(ui);
  auto session = std::make_unique<TallyviewSession>(std::move(*paths), ui);
  session->DecodeSalesIniFiles();
  session->state.dailyReportMode = false;
  return session;
}

void TallyviewSession::DecodeSalesIniFiles() {
  tool::DecodeIniFiles(paths_, profile());
  LoadCsvOutDir();
  DeleteWorkFiles();
}

void TallyviewSession::LoadCsvOutDir() {
  std::string value = platform::GetPrivateProfileString(kSalesSection, kExportFolderKey, "",
                                                        kExportFolderBuffer, presetFile());
  value.resize(std::min(value.size(), value.find('\0')));
  if (!value.empty()) {
    state.csvOutDir = std::move(value);
    return;
  }
  state.csvOutDir = tool::NarrowPath(paths_.appDir / "UserData");
  platform::WritePrivateProfileString(kSalesSection, kExportFolderKey, state.csvOutDir,
                                      presetFile());
}

bool TallyviewSession::StoreCsvOutDir(const std::string& folder) {
  state.csvOutDir = folder;
  return platform::WritePrivateProfileString(kSalesSection, kExportFolderKey, folder, presetFile());
}

void TallyviewSession::DeleteWorkFiles() const {
  tool::DeleteWorkFiles(paths_, profile());
}

void TallyviewSession::RemoveSalesIniFiles() const {
  DeleteWorkFiles();
  tool::RemoveDecodedIniFiles(paths_, profile());
}

bool TallyviewSession::CleanUpOnUnload() {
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
  return paths_.dataDir / "Sales-Report" / "";
}

std::filesystem::path TallyviewSession::presetFile() const {
  return paths_.appDir / "INI-data" / "preset.ini";
}

}  // namespace tallyview
