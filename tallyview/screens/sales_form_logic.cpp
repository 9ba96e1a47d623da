/*
 * Carries out the first window's flows. Construction clears the session's PC mode and deletes its
 * work files; Texts looks up the controls' captions; PointerOverSource keeps the hovered label's
 * index. ChooseSource fetches from the register or SD card and then archives via
 * ArchiveAndShowReports, or switches to PC mode and hands over to the reading chooser.
 * ArchiveAndShowReports turns the archive outcome into a message, or into the hand-over to the
 * report menu.
 */
#include "tallyview/screens/sales_form_logic.h"

#include "tallyview/core/archive_step.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"

namespace tallyview {

namespace {

// Catalogue keys in SalesSource order, so the key at s gives texts.sources[s].
constexpr const char* kSourceKeys[kSourceCount] = {"FromECR", "FromSD", "FromPC"};

}  // namespace

SalesFormLogic::SalesFormLogic(Navigator& navigator) : navigator_(navigator) {
  navigator_.session().state.fromPcMode = false;
  navigator_.session().DeleteWorkFiles();
}

SalesFormTexts SalesFormLogic::Texts() const {
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  SalesFormTexts texts;
  for (int s = 0; s < kSourceCount; ++s)
    texts.sources[s] = catalogue.Caption("Sales", kSourceKeys[s]);
  texts.heading = catalogue.Caption("Sales", "lblOpenSales");
  return texts;
}

void SalesFormLogic::PointerOverSource(int source) {
  // An index outside the sources, such as 3 or -2, becomes -1, so redSource is always -1 or a
  // valid label index.
  redSource_ = source >= 0 && source < kSourceCount ? source : -1;
}

bool SalesFormLogic::ChooseSource(SalesSource source) {
  // A second call while a flow is running is refused and reported as the window staying.
  if (busy_)
    return false;
  busy_ = true;
  bool handedOver = false;
  Acquisition& acquisition = navigator_.acquisition();
  switch (source) {
    case SalesSource::kRegister:
      // With &&, the archive runs only after a successful fetch; a failed fetch leaves handedOver
      // false.
      handedOver = acquisition.ReadSalesFromRegister() && ArchiveAndShowReports();
      break;
    case SalesSource::kSdCard:
      handedOver = acquisition.ReadSalesFromSdCard() && ArchiveAndShowReports();
      break;
    case SalesSource::kPc:
      // Set before the hand-over so the next window finds PC mode on; the constructor cleared it.
      navigator_.session().state.fromPcMode = true;
      navigator_.HandOver(SalesWindow::kReadingChooser);
      handedOver = true;
      break;
  }
  // Reset after every case, so the next click can run.
  busy_ = false;
  return handedOver;
}

bool SalesFormLogic::ArchiveAndShowReports() {
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  platform::FileFailure failure;
  // ArchiveReading fills failure; only the kFailed case reads it.
  switch (ArchiveReading(navigator_.session(), failure)) {
    case ArchiveOutcome::kStored:
      break;
    case ArchiveOutcome::kDeclined:
      // The user's own choice: no failure to warn of.
      navigator_.ui().ShowMessage({tool::FixedText("売上データは保存しませんでした。"),
                                   catalogue.GetMesText("SaveSales", "MVtitle"),
                                   tool::MessageButtons::kOk, tool::MessageIcon::kInformation});
      return false;
    case ArchiveOutcome::kFailed:
      navigator_.ui().ShowMessage(
          {catalogue.GetMesText("SaveSales", "MV-NGmsg") + tool::FailureLines(failure),
           catalogue.GetMesText("SaveSales", "MVtitle"), tool::MessageButtons::kOk,
           tool::MessageIcon::kWarning});
      return false;
  }
  // Reached only on kStored.
  navigator_.HandOver(SalesWindow::kReportMenu);
  return true;
}

}  // namespace tallyview
