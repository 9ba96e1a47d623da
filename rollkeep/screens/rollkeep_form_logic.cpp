/*
 * Holds the viewer's state and runs its actions. The state covers two date texts normalised into
 * an ordered range, the pages of the last View, and the enabling of paging and transfers. View
 * extracts the range from the session's files and builds the pages; paging only moves currentPage_
 * over those pages. Print and WriteToCard work on what View last extracted, gated by
 * transfersEnabled_ and the line limit. Clear writes a clear command for the communicator once the
 * user answers yes.
 */
#include "rollkeep/screens/rollkeep_form_logic.h"

#include "platform/files.h"
#include "rollkeep/core/journal_dates.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/tool_paths.h"

namespace rollkeep {

namespace {

constexpr int kWarningMessage = 0;
constexpr int kWarningTitle = 1;
// Second index of the title message shared by this window's warnings.
constexpr int kViewerTitle = 201;

}  // namespace

RollkeepFormLogic::RollkeepFormLogic(Navigator& navigator) : navigator_(navigator) {
  // Both boxes start on today's date, so the first range starts and ends today.
  const std::string today = ShortDateText(navigator_.session().today());
  dateTexts_ = {today, today};
  UpdateDateRange();
  ResetView();
}

RollkeepFormTexts RollkeepFormLogic::Texts() const {
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  return {catalogue.Caption("Rollkeep", "Label1"), catalogue.Caption("Rollkeep", "Label2"),
          catalogue.Caption("Rollkeep", "Label3"), catalogue.Caption("Rollkeep", "Label5")};
}

std::chrono::year_month_day RollkeepFormLogic::BoxDate(int index) const {
  const auto today = navigator_.session().today();
  // A box text that does not parse gives today's date.
  return ParseDateText(dateTexts_.at(index), today).value_or(today);
}

void RollkeepFormLogic::DateBoxLeft(int index, std::string_view typed) {
  const auto today = navigator_.session().today();
  auto date = ParseDateText(typed, today);
  // Input that cannot be parsed, or falls outside the date limits, becomes today's date; for
  // example, a year of 2100 is replaced by today.
  if (!date || !WithinDateLimits(*date))
    date = today;
  dateTexts_.at(index) = ShortDateText(*date);
  // The range is recomputed after every change to a box, so startDate_ never lies after endDate_.
  UpdateDateRange();
}

void RollkeepFormLogic::PickDate(int index) {
  // The calendar opens on the box's current date. A nullopt answer leaves the box and the range
  // unchanged.
  if (const auto picked = navigator_.PickDate(index, BoxDate(index))) {
    dateTexts_.at(index) = ShortDateText(*picked);
    UpdateDateRange();
  }
}

void RollkeepFormLogic::UpdateDateRange() {
  const JournalDate first{BoxDate(0)};
  const JournalDate second{BoxDate(1)};
  // The boxes may be in either order. With 2024-05-01 in box 0 and 2024-04-01 in box 1, the range
  // runs from April 1 to May 1.
  startDate_ = std::min(first, second);
  endDate_ = std::max(first, second);
}

void RollkeepFormLogic::ResetView() {
  // Page 0 of 0 means nothing is shown, and both prevEnabled and nextEnabled read false.
  currentPage_ = 0;
  pageCount_ = 0;
  rowLabel_.clear();
  pageText_.clear();
  transfersEnabled_ = false;
}

std::string RollkeepFormLogic::PageLabel() const {
  // For example, "2/5" on the second of five pages, or "0/0" when nothing is shown.
  return std::to_string(currentPage_) + "/" + std::to_string(pageCount_);
}

bool RollkeepFormLogic::View() {
  RollkeepSession& session = navigator_.session();
  FileControl& files = session.files;
  bool extracted = false;
  {
    // The busy pointer lives only in this block, so it is gone before either message below
    // appears.
    tool::BusyPointer busy(navigator_.ui());
    // The view is reset first, so a failed View shows nothing and disables the transfers; Print
    // and SD card never act on an earlier range.
    ResetView();
    // Pages are built only when the extraction succeeded.
    extracted = files.ExtractRange(startDate_, endDate_) && files.BuildPages();
    // An empty first page means no record fell in the range. That case gets the catalogue message
    // below, not the file error.
    if (extracted && !files.pages().front().empty()) {
      currentPage_ = 1;
      pageCount_ = static_cast<int>(files.pages().size());
      rowLabel_ = std::to_string(files.totalLines());
      transfersEnabled_ = true;
      ShowPage();
      return true;
    }
  }
  if (!extracted) {
    navigator_.ui().ShowMessage(
        {tool::FixedText("電子ジャーナルのファイルを読み書きできないため、表示できません。\n") +
             tool::NarrowPath(files.failedFile()),
         tool::FixedText(session.profile().fixedTitle), tool::MessageButtons::kOk,
         tool::MessageIcon::kError});
    return false;
  }
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  navigator_.ui().ShowMessage({catalogue.GetMessage(kWarningMessage, 4),
                               catalogue.GetMessage(kWarningTitle, kViewerTitle),
                               tool::MessageButtons::kOk, tool::MessageIcon::kNone});
  return false;
}

void RollkeepFormLogic::ShowPage() {
  const auto& pages = navigator_.session().files.pages();
  // Any page number out of range, including 0, gives an empty text.
  pageText_ = currentPage_ >= 1 && currentPage_ <= static_cast<int>(pages.size())
                  ? pages[static_cast<std::size_t>(currentPage_ - 1)]
                  : std::string();
}

void RollkeepFormLogic::NextPage() {
  // The same test as the button's enabling, so a direct call cannot move past the last page.
  if (!nextEnabled())
    return;
  tool::BusyPointer busy(navigator_.ui());
  ++currentPage_;
  ShowPage();
}

void RollkeepFormLogic::PrevPage() {
  // Page 1 is the lowest; from there PrevPage does nothing.
  if (!prevEnabled())
    return;
  tool::BusyPointer busy(navigator_.ui());
  --currentPage_;
  ShowPage();
}

bool RollkeepFormLogic::CheckLineLimit() {
  // Within the limit, this returns true and shows nothing.
  if (navigator_.session().files.WithinLineLimit())
    return true;
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  navigator_.ui().ShowMessage({catalogue.GetMessage(kWarningMessage, 209) + "\r\n" +
                                   catalogue.GetMessage(kWarningMessage, 210),
                               catalogue.GetMessage(kWarningTitle, kViewerTitle),
                               tool::MessageButtons::kOk, tool::MessageIcon::kError});
  return false;
}

void RollkeepFormLogic::Print() {
  if (!transfersEnabled_ || !CheckLineLimit())
    return;
  RollkeepSession& session = navigator_.session();
  platform::FileFailure descriptorFailure;
  platform::FileFailure commandFailure;
  bool described = false;
  bool written = false;
  {
    tool::BusyPointer busy(navigator_.ui());
    // Without the journal file, nothing is written and no message is shown.
    if (!platform::IsFile(session.files.JournalPath()))
      return;
    described = WriteDescriptor(session.files.DescriptorPath(), descriptorFailure);
    // The command is written only after the descriptor, so a print command never goes out without
    // its descriptor.
    written = described && session.WriteCommand(JournalJob::kPrint, commandFailure);
  }
  if (!described) {
    ShowDescriptorFailure(descriptorFailure);
    return;
  }
  // Created after the descriptor check, so a descriptor failure is shown without it. The command
  // failure message and the communicator run both happen while it lives.
  const DisabledWindow disabled(navigator_);
  // A run on an older command file could do another job: none starts.
  if (!written) {
    session.communicator.ShowCommandFileFailure(commandFailure);
    return;
  }
  session.communicator.RunCommunicator();
}

void RollkeepFormLogic::WriteToCard() {
  if (!transfersEnabled_ || !CheckLineLimit())
    return;
  RollkeepSession& session = navigator_.session();
  // Unlike in Print, it is created before the descriptor write, so a descriptor failure is also
  // shown while it lives.
  const DisabledWindow disabled(navigator_);
  platform::FileFailure failure;
  if (!WriteDescriptor(session.files.DescriptorPath(), failure)) {
    ShowDescriptorFailure(failure);
    return;
  }
  session.WriteJournalToSdCard();
}

void RollkeepFormLogic::Clear() {
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  // Only an explicit Yes goes on; any other answer leaves everything untouched.
  if (navigator_.ui().Ask(catalogue.GetMessage(kWarningMessage, 208),
                          catalogue.GetMessage(kWarningTitle, kViewerTitle),
                          tool::MessageButtons::kYesNo) != tool::Answer::kYes)
    return;
  RollkeepSession& session = navigator_.session();
  platform::FileFailure failure;
  bool written = false;
  {
    tool::BusyPointer busy(navigator_.ui());
    written = session.WriteCommand(JournalJob::kClear, failure);
  }
  // An older command file could print or read instead: no run starts.
  if (!written) {
    session.communicator.ShowCommandFileFailure(failure);
    return;
  }
  session.communicator.RunCommunicator();
}

void RollkeepFormLogic::ShowDescriptorFailure(const platform::FileFailure& failure) {
  navigator_.ui().ShowMessage(
      {tool::FixedText("電子ジャーナルを送るためのファイルを書き込めないため、中止しました。") +
           tool::FailureLines(failure),
       navigator_.catalogue().GetMessage(kWarningTitle, kViewerTitle), tool::MessageButtons::kOk,
       tool::MessageIcon::kError});
}

void RollkeepFormLogic::Unload() {
  // The work files are deleted before the hand-over back to the start window.
  navigator_.session().DeleteViewerWorkFiles();
  navigator_.HandOver(MainWindow::kStart);
}

}  // namespace rollkeep
