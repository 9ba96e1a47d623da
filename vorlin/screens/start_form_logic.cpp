/*
 * Implements the home card's decisions. The constructor lists each program whose item files are
 * all in the work folder. The list's press, key and click events agree through chosenRow_ and
 * clickBlocked_ on when a row opens its screen, and the buttons send, save or leave. Once
 * OpenScreen or Back hands over, left_ makes later calls do nothing.
 */
#include "vorlin/screens/start_form_logic.h"

#include "platform/files.h"
#include "vorlin/records/record_file.h"

namespace vorlin {

namespace {

constexpr int kSpaceKey = 32;

}  // namespace

// An item index out of range, or any file index out of range, counts as missing. Files with the
// catalogue file code are skipped, so an item with only such files counts as present.
bool ItemFilesPresent(const DefinitionTables& tables, const tool::ToolPaths& paths, int item) {
  if (item < 0 || item >= static_cast<int>(tables.items.size()))
    return false;
  for (const int index : tables.items[item].fileIndex) {
    if (index < 0 || index >= static_cast<int>(tables.files.size()))
      return false;
    const FileEntry& file = tables.files[index];
    if (file.fileCode == kCatalogueFileCode)
      continue;
    const auto path = DataSetFilePath(paths.dataDir, file.name, ".dat");
    // A path that cannot be built counts as a missing file.
    if (!path || !platform::IsFile(*path))
      return false;
  }
  return true;
}

// Duplicate captions resolve to the first entry, so only that program can be opened from a row.
int FindProgramByCaption(const DefinitionTables& tables, std::string_view caption) {
  for (int p = 0; p < static_cast<int>(tables.programs.size()); ++p) {
    if (tables.programs[p].caption == caption)
      return p;
  }
  return -1;
}

StartFormLogic::StartFormLogic(Navigator& navigator) : navigator_(navigator) {
  navigator_.state().currentItemName = std::string(kHomeCard);
  const VorlinSession& session = navigator_.session();
  for (const ProgramEntry& program : session.tables.programs) {
    if (program.itemIndex >= 0 &&
        ItemFilesPresent(session.tables, session.paths(), program.itemIndex)) {
      rows_.push_back(program.caption);
    }
  }
  // The form's load then calls setCurrentRow, which reaches Click with chosenRow_ still -1, so
  // OpenScreen returns without opening anything.
  clickBlocked_ = false;
}

void StartFormLogic::Activate() {
  navigator_.state().listRow = 1;
}

void StartFormLogic::MousePress(int selectedRow) {
  chosenRow_ = selectedRow;
  clickBlocked_ = false;
}

void StartFormLogic::Click() {
  if (!clickBlocked_)
    OpenScreen();
}

bool StartFormLogic::KeyDown(int key, int selectedRow) {
  if (key != kSpaceKey) {
    // An arrow key moves the selection, and the Click that follows is skipped because of this
    // flag.
    clickBlocked_ = true;
    return false;
  }
  chosenRow_ = selectedRow;
  clickBlocked_ = false;
  return true;
}

void StartFormLogic::Next(int selectedRow) {
  chosenRow_ = selectedRow;
  OpenScreen();
}

void StartFormLogic::OpenScreen() {
  // Without a chosen row there is no screen to open (an empty list).
  if (left_ || chosenRow_ < 0 || chosenRow_ >= static_cast<int>(rows_.size()))
    return;
  VorlinSession& session = navigator_.session();
  const int program = FindProgramByCaption(session.tables, rows_[chosenRow_]);
  if (program < 0 || !CanOpenScreen(navigator_, session.tables.programs[program].screen, program))
    return;
  tool::BusyPointer busy(navigator_.ui());
  ScreenStack& screens = session.screens;
  screens.currentScreen = std::string(kHomeCard);
  // The stack is rebuilt so the home card is the only screen below the one opened.
  screens.ClearScreenStack();
  screens.PushScreen(kHomeCard);
  session.records.currentProgram = program;
  screens.GoToScreen(session.tables.programs[program].screen);
  session.store.ReadFileHeaders();
  session.records.currentRecord = 1;
  navigator_.state().listPage = 0;
  left_ = true;
  navigator_.HandOver(EditorForScreen(screens.currentScreen));
}

bool StartFormLogic::AskAndSave() {
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  if (navigator_.ui().Ask(catalogue.GetMesText("Save tmpfile Dialog", "msg"),
                          catalogue.GetMesText("Save tmpfile Dialog", "title"),
                          tool::MessageButtons::kYesNo) != tool::Answer::kYes) {
    // Answering No is no failure: Back still goes on, and savedToPc_ stays false, so the next Back
    // asks again.
    return true;
  }
  if (!navigator_.flows().SaveCurrentSet())
    return false;
  savedToPc_ = true;
  return true;
}

void StartFormLogic::ToRegister() {
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  if (navigator_.ui().Ask(catalogue.GetMesText("Send Choise Dialog", "msg"),
                          catalogue.GetMesText("Send Choise Dialog", "title"),
                          tool::MessageButtons::kYesNo) == tool::Answer::kYes) {
    navigator_.flows().SendToRegister();
  }
}

void StartFormLogic::ToPc() {
  AskAndSave();
}

void StartFormLogic::ToSdCard() {
  navigator_.flows().SendToSdCard();
}

bool StartFormLogic::Back() {
  if (left_)
    return true;
  // A save that failed keeps the work files and the card, so that the user
  // can try again or save elsewhere.
  if (!savedToPc_ && !AskAndSave())
    return false;
  VorlinSession& session = navigator_.session();
  session.records.ClearRecordBuffers();
  session.DeleteWorkFiles();
  left_ = true;
  navigator_.HandOver(MainWindow::kSelectFile);
  return true;
}

}  // namespace vorlin
