#pragma once
// The logic of the printer set-up dialog that the tools show in place of the
// Windows "print setup" dialog: a printer from a list, a paper size that
// printer offers and the orientation; OK takes the choice, Cancel none. It
// prints nothing and asks nothing. Texts are as the window shows them (UTF-8).

#include <string>
#include <vector>

namespace tool {

struct PaperSize {
  std::string key;      // how the printer names it ("A4")
  std::string caption;  // how the list shows it
};

struct PrinterEntry {
  std::string name;
  std::string type;
  std::string location;
  std::vector<PaperSize> papers;
  std::string defaultPaper;  // a key of papers
};

enum class PageOrientation { kPortrait, kLandscape };

struct PrinterSetupChoice {
  std::string printer;  // a name of the list
  std::string paper;    // a key of that printer's papers
  PageOrientation orientation = PageOrientation::kPortrait;

  friend bool operator==(const PrinterSetupChoice&, const PrinterSetupChoice&) = default;
};

class PrinterSetupLogic {
 public:
  // The list of printers and the choice in use, shown as current where the
  // list has it: an unknown printer shows the first one, an unknown paper
  // the printer's default paper.
  PrinterSetupLogic(std::vector<PrinterEntry> printers, const PrinterSetupChoice& current);

  const std::vector<PrinterEntry>& printers() const { return printers_; }
  // -1 when the list is empty.
  int printer() const { return printer_; }
  // The papers of the current printer; -1 when it has none.
  const std::vector<PaperSize>& papers() const;
  int paper() const { return paper_; }
  PageOrientation orientation() const { return orientation_; }

  // Another printer keeps the paper when that printer has it, else takes
  // the printer's default paper.
  void ChoosePrinter(int index);
  void ChoosePaper(int index);
  void ChooseOrientation(PageOrientation orientation) { orientation_ = orientation; }

  // OK needs a printer.
  bool CanAccept() const { return printer_ >= 0; }
  // The choice that OK takes.
  PrinterSetupChoice Choice() const;

 private:
  void ShowPaper(const std::string& key);

  std::vector<PrinterEntry> printers_;
  int printer_ = -1;
  int paper_ = -1;
  PageOrientation orientation_ = PageOrientation::kPortrait;
};

}  // namespace tool
