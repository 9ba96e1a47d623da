/*
 * Runs the start window's logic. Texts reads the catalogue captions for the heading and the three
 * source labels, and PointerOverSource keeps the index of the label shown red. Fetch brings a
 * journal into the archive: Receive gets it by the chosen route, imports it, and reports any
 * failure or damage through the navigator's UI. The import files are deleted and the viewer opens
 * only after a successful receive. Close removes the decoded INI files before ending the program.
 */
#include "rollkeep/screens/open_form_logic.h"

#include <chrono>
#include <cstdio>

#include "rollkeep/core/journal_dates.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/tool_paths.h"

namespace rollkeep {

namespace {

// Catalogue keys of the source labels, in JournalSource order: register, SD card, PC.
constexpr const char* kSourceKeys[kSourceCount] = {"LblECR", "LblSD", "LblPC"};
// First index passed to GetMessage: 0 for a message's body, 1 for its title.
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
  // Any index outside 0 to kSourceCount - 1, such as 3 or -5, clears the highlight to -1 instead
  // of naming a label that does not exist.
  redSource_ = source >= 0 && source < kSourceCount ? source : -1;
}

bool OpenFormLogic::Fetch(JournalSource source) {
  // A call made while a fetch is under way returns false at once, so two receives never overlap.
  if (fetching_)
    return false;
  fetching_ = true;
  const bool fetched = Receive(source);
  // The guard is cleared whether or not Receive succeeded, so a failed fetch can be tried again.
  fetching_ = false;
  if (!fetched)
    return false;
  navigator_.session().DeleteImportFiles();
  navigator_.HandOver(MainWindow::kViewer);
  return true;
}

bool OpenFormLogic::Receive(JournalSource source) {
  RollkeepSession& session = navigator_.session();
  // Register and SD card both go on to the shared import below. The PC source returns true at
  // once, because its journal is already in the archive.
  switch (source) {
    case JournalSource::kRegister: {
      platform::FileFailure failure;
      // The read command must be written before the communicator runs. If it cannot be written,
      // the file failure is shown and no run starts.
      if (!session.WriteCommand(JournalJob::kRead, failure)) {
        session.communicator.ShowCommandFileFailure(failure);
        return false;
      }
      // A failed run returns false without showing a message here.
      if (!session.communicator.RunCommunicator())
        return false;
      break;
    }
    case JournalSource::kSdCard:
      if (!session.ReadJournalFromSdCard())
        return false;
      break;
    case JournalSource::kPc:
      return true;
  }
  if (!session.files.ImportJournal()) {
    ShowImportFailure();
    return false;
  }
  // Damage does not fail the fetch: the user is told where the damage starts, and the fetch still
  // returns true.
  if (session.files.damage())
    ShowJournalDamage(*session.files.damage());
  return true;
}

void OpenFormLogic::ShowImportFailure() {
  const RollkeepSession& session = navigator_.session();
  // The body text is followed by either the failure's lines or the failed file's path on its own
  // line. When neither is known, the bare message is shown.
  std::string text = navigator_.catalogue().GetMessage(kWarningMessage, 1);
  // The file that failed and why, so that the user can see where.
  if (session.files.failure())
    text += tool::FailureLines(session.files.failure());
  else if (!session.files.failedFile().empty())
    text += "\n" + tool::NarrowPath(session.files.failedFile());
  navigator_.ui().ShowMessage({std::move(text), navigator_.catalogue().GetMessage(kWarningTitle, 1),
                               tool::MessageButtons::kOk, tool::MessageIcon::kError});
}

void OpenFormLogic::ShowJournalDamage(const JournalDamage& damage) {
  // Without a last good date, the damage starts at the first record. With one, the text names that
  // date and time; for example, lastGoodMinutes 605 gives " 10:05".
  std::string where = "最初の記録から";
  if (damage.lastGoodDate) {
    // snprintf never writes past these 16 bytes, whatever the minute count.
    char time[16];
    std::snprintf(time, sizeof time, " %02d:%02d", damage.lastGoodMinutes / 60,
                  damage.lastGoodMinutes % 60);
    where =
        ShortDateText(std::chrono::year_month_day(*damage.lastGoodDate)) + time + " の記録の次から";
  }
  navigator_.ui().ShowMessage(
      {tool::FixedText("受信した電子ジャーナルは、" + where +
                       "壊れていました。\n壊れた記録はパソコンに保存していません。"),
       tool::FixedText(navigator_.session().profile().fixedTitle), tool::MessageButtons::kOk,
       tool::MessageIcon::kWarning});
}

void OpenFormLogic::Close() {
  navigator_.session().RemoveDecodedIniFiles();
  navigator_.End();
}

}  // namespace rollkeep
