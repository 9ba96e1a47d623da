#include "rollkeep/screens/open_form_logic.h"

#include "tool_common/tool_paths.h"

namespace rollkeep {

namespace {

constexpr const char* kSourceKeys[kSourceCount] = {"LblECR", "LblSD", "LblPC"};
constexpr int kWarningMessage = 0;
constexpr int kWarningTitle = 1;

}  // namespace

OpenFormTexts OpenFormLogic::Texts() const {
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  OpenFormTexts texts;
  texts.heading = catalogue.Caption("Open", "Label1");
  for (int s = 0; s < kSourceCount; ++s)
    texts.sources[s] = catalogue.Caption("Open", kSourceKeys[s]);
  return texts;
}

void OpenFormLogic::PointerOverSource(int source) {
  redSource_ = source >= 0 && source < kSourceCount ? source : -1;
}

bool OpenFormLogic::Fetch(JournalSource source) {
  if (fetching_)
    return false;
  fetching_ = true;
  const bool fetched = Receive(source);
  fetching_ = false;
  if (!fetched)
    return false;
  navigator_.session().DeleteImportFiles();
  navigator_.HandOver(MainWindow::kViewer);
  return true;
}

bool OpenFormLogic::Receive(JournalSource source) {
  RollkeepSession& session = navigator_.session();
  switch (source) {
    case JournalSource::kRegister:
      if (!session.WriteCommand(JournalJob::kRead) || !session.communicator.RunCommunicator())
        return false;
      break;
    case JournalSource::kSdCard:
      if (!session.ReadJournalFromSdCard())
        return false;
      break;
    case JournalSource::kPc:
      return true;
  }
  if (session.files.ImportJournal())
    return true;
  ShowImportFailure();
  return false;
}

void OpenFormLogic::ShowImportFailure() {
  const RollkeepSession& session = navigator_.session();
  std::string text = navigator_.catalogue().GetMessage(kWarningMessage, 1);
  // The file that failed, so that the user can see where.
  if (!session.files.failedFile().empty())
    text += "\n" + tool::NarrowPath(session.files.failedFile());
  navigator_.ui().ShowMessage({std::move(text), navigator_.catalogue().GetMessage(kWarningTitle, 1),
                               tool::MessageButtons::kOk, tool::MessageIcon::kError});
}

void OpenFormLogic::Close() {
  navigator_.session().RemoveDecodedIniFiles();
  navigator_.End();
}

}  // namespace rollkeep
