/*
 * Keeps the set-up dialog's state as indexes into the printer list and the current printer's
 * papers, -1 meaning none. The constructor and ChoosePrinter re-pick the paper through ShowPaper
 * whenever the printer changes, so Choice can turn both indexes back into a name and a paper key.
 */
#include "tool_common/printer_setup.h"

#include <algorithm>

namespace tool {
namespace {

int IndexOf(const std::vector<PaperSize>& papers, const std::string& key) {
  const auto found = std::find_if(papers.begin(), papers.end(),
                                  [&](const PaperSize& paper) { return paper.key == key; });
  return found == papers.end() ? -1 : static_cast<int>(found - papers.begin());
}

}  // namespace

PrinterSetupLogic::PrinterSetupLogic(std::vector<PrinterEntry> printers,
                                     const PrinterSetupChoice& current)
    : printers_(std::move(printers)), orientation_(current.orientation) {
  if (printers_.empty())
    return;
  const auto found = std::find_if(printers_.begin(), printers_.end(),
                                  [&](const PrinterEntry& p) { return p.name == current.printer; });
  // An unknown printer name falls back to index 0, so a non-empty list always has a current
  // printer.
  printer_ = found == printers_.end() ? 0 : static_cast<int>(found - printers_.begin());
  ShowPaper(current.paper);
}

const std::vector<PaperSize>& PrinterSetupLogic::papers() const {
  static const std::vector<PaperSize> kNone;
  // With no current printer, an empty static list stands in so callers can still iterate and take
  // its size.
  return printer_ < 0 ? kNone : printers_[static_cast<std::size_t>(printer_)].papers;
}

void PrinterSetupLogic::ChoosePrinter(int index) {
  if (index < 0 || index >= static_cast<int>(printers_.size()) || index == printer_)
    return;
  // The key is read before printer_ changes, because papers() afterwards returns the new printer's
  // list.
  const std::string kept =
      paper_ < 0 ? std::string() : papers()[static_cast<std::size_t>(paper_)].key;
  printer_ = index;
  ShowPaper(kept);
}

void PrinterSetupLogic::ChoosePaper(int index) {
  if (index >= 0 && index < static_cast<int>(papers().size()))
    paper_ = index;
}

PrinterSetupChoice PrinterSetupLogic::Choice() const {
  PrinterSetupChoice choice;
  choice.orientation = orientation_;
  if (printer_ >= 0)
    choice.printer = printers_[static_cast<std::size_t>(printer_)].name;
  if (paper_ >= 0)
    choice.paper = papers()[static_cast<std::size_t>(paper_)].key;
  return choice;
}

// Tries the requested key, then the printer's defaultPaper, then the first paper; a printer
// without papers leaves paper_ at -1.
void PrinterSetupLogic::ShowPaper(const std::string& key) {
  const std::vector<PaperSize>& list = papers();
  paper_ = IndexOf(list, key);
  if (paper_ < 0)
    paper_ = IndexOf(list, printers_[static_cast<std::size_t>(printer_)].defaultPaper);
  if (paper_ < 0 && !list.empty())
    paper_ = 0;
}

}  // namespace tool
