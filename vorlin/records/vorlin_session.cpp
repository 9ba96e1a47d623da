/*
 * Starts and ends one VorlinSession. Start checks the launch through BeginToolStart, then builds
 * the session, decodes the INI files, and reads the currency scale and the pad code tables. It
 * then deletes old work files and loads the definition tables; if that load fails, the work files
 * and the decoded INI files are removed again before Start returns null. The endOnUnload_ flag
 * ties BeginFormSwitch to CleanUpOnUnload: a switch makes exactly one unload a no-op.
 */
#include "vorlin/records/vorlin_session.h"

#include "tool_common/currency.h"
#include "tool_common/fixed_text.h"
#include "tool_common/help_file.h"
#include "tool_common/ini_store.h"
#include "tool_common/launch.h"
#include "tool_common/work_files.h"
#include "vorlin/records/definition_messages.h"

namespace vorlin {

namespace {

using tool::FixedText;

}  // namespace

// catalogue_ is built from paths_, and the members after it are built from catalogue_ and from
// each other, so the declaration order in the class must stay as it is.
VorlinSession::VorlinSession(tool::ToolPaths paths, tool::UiServices& ui)
    : paths_(std::move(paths)),
      ui_(ui),
      catalogue_(tool::IniText(paths_.iniDir, tool::kVorlinProfile.iniBufferSize),
                 tool::kVorlinProfile),
      tables(catalogue_),
      codec(tables, records, screens, catalogue_, currency),
      checks(tables, currency),
      store(paths_.dataDir, tables, records, codec, catalogue_, ui_),
      keys(store, codec, tables, records, catalogue_, currency) {}

std::unique_ptr<VorlinSession> VorlinSession::Start(std::span<const std::string> arguments,
                                                    tool::UiServices& ui,
                                                    const std::filesystem::path& appDir) {
  // Null is a refusal whose message has already been shown; nothing has been decoded or deleted at
  // that point.
  auto paths = tool::BeginToolStart(arguments, tool::kVorlinProfile, ui, appDir);
  if (!paths)
    return nullptr;
  auto session = std::make_unique<VorlinSession>(std::move(*paths), ui);
  // Decoding must come first, because the currency scale and the code tables are read through the
  // catalogue's INI text.
  tool::DecodeIniFiles(session->paths_, session->profile());
  session->currencyScale_ = tool::ReadCurrencyScale(session->catalogue_.ini());
  session->currency = tool::CurrencyFormat(tool::CurrencyStyle::System(), session->currencyScale_);
  session->padCodes = LoadCodeTables(session->catalogue_.ini());
  // Leftover work files are deleted before the tables load, so a failed load and a good start both
  // leave no old work files.
  session->DeleteWorkFiles();
  if (!session->LoadTables()) {
    session->DeleteWorkFiles();
    session->RemoveDecodedIniFiles();
    return nullptr;
  }
  // Set here so that the first window's unload ends the run.
  session->endOnUnload_ = true;
  return session;
}

bool VorlinSession::LoadTables() {
  tables.LoadProgramTable();
  tables.LoadProgramCaptions();
  tables.LoadItemFileTables();
  // If any one of the three tables is empty, the start fails.
  if (tables.programs.empty() || tables.items.empty() || tables.files.empty()) {
    ui_.ShowMessage({FixedText("プログラムの定義（DispPgm、Pvntsys）が見つからないか空のため、"
                               "起動できません。インストールを確認してください。\n") +
                         tool::NarrowPath(paths_.iniStoreDir),
                     FixedText(profile().fixedTitle), tool::MessageButtons::kOk,
                     tool::MessageIcon::kError});
    return false;
  }
  // ClearProblems empties the list after the warning, so left-out definitions are reported once.
  if (!tables.problems().empty()) {
    ui_.ShowMessage({DescribeLeftOutDefinitions(tables.problems()), FixedText(profile().fixedTitle),
                     tool::MessageButtons::kOk, tool::MessageIcon::kWarning});
    tables.ClearProblems();
  }
  return true;
}

bool VorlinSession::CheckScreenDefinitions(std::string_view screen, int fileSlotCount) {
  const ScreenDefinition read = tables.ReadFieldDefs(screen, fileSlotCount);
  // A damaged definition blocks the screen, while left-out field definitions only produce a
  // warning and the screen still opens.
  if (read.damage) {
    ui_.ShowMessage({DescribeDamagedScreen(screen, read), FixedText(profile().fixedTitle),
                     tool::MessageButtons::kOk, tool::MessageIcon::kError});
    return false;
  }
  if (!read.leftOut.empty()) {
    ui_.ShowMessage({DescribeLeftOutDefinitions(read.leftOut), FixedText(profile().fixedTitle),
                     tool::MessageButtons::kOk, tool::MessageIcon::kWarning});
  }
  return true;
}

bool VorlinSession::CleanUpOnUnload() {
  // Consumes the pending switch and sets the flag again, so the next unload deletes the files.
  if (!endOnUnload_) {
    endOnUnload_ = true;
    return false;
  }
  DeleteWorkFiles();
  RemoveDecodedIniFiles();
  return true;
}

void VorlinSession::DeleteWorkFiles() const {
  tool::DeleteWorkFiles(paths_, profile());
}

void VorlinSession::RemoveDecodedIniFiles() const {
  tool::RemoveDecodedIniFiles(paths_, profile());
}

SaveChoice VorlinSession::AskSaveChanges() {
  switch (ui_.Ask(catalogue_.GetMessage(0, 2), catalogue_.GetMessage(1, 2),
                  tool::MessageButtons::kYesNoCancel)) {
    case tool::Answer::kYes:
      return SaveChoice::kYes;
    case tool::Answer::kNo:
      return SaveChoice::kNo;
    // Any other answer, including a box closed without a button, counts as Cancel.
    default:
      return SaveChoice::kCancel;
  }
}

void VorlinSession::ShowHelpFile() {
  tool::ShowHelpFile(ui_, paths_, profile());
}

}  // namespace vorlin
