#pragma once
// A Printer for tests: keeps what is printed, page by page (texts at twip
// positions, and the lines and placed texts of device-unit drawing), measures
// texts with fixed metrics and answers the set-up dialog from a script.
// Copies print into the same record and share the script.

#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "tool_common/printer.h"

namespace tool::testing {

struct PrintedText {
  int32_t x = 0;
  int32_t y = 0;
  std::string text;

  friend bool operator==(const PrintedText&, const PrintedText&) = default;
  friend std::ostream& operator<<(std::ostream& out, const PrintedText& printed) {
    return out << "(" << printed.x << ", " << printed.y << ") \"" << printed.text << "\"";
  }
};

struct DrawnLine {
  DevicePoint from;
  DevicePoint to;
  int32_t penWidth = 0;

  friend bool operator==(const DrawnLine&, const DrawnLine&) = default;
  friend std::ostream& operator<<(std::ostream& out, const DrawnLine& line) {
    return out << line.from << "-" << line.to << " pen " << line.penWidth;
  }
};

struct PlacedText {
  DeviceRect rect;
  HorizontalPlacement horizontal = HorizontalPlacement::kLeft;
  VerticalPlacement vertical = VerticalPlacement::kTop;
  std::string text;
  double fontPoints = 0;  // the size of the font in use
};

struct DrawnPicture {
  DeviceRect rect;
  int32_t width = 0;  // the picture's own size, in pixels
  int32_t height = 0;
};

// The device-unit drawing of one page.
struct DrawnPage {
  std::vector<DrawnLine> lines;
  std::vector<PlacedText> texts;
  std::vector<DrawnPicture> pictures;
};

struct PrintedDocument {
  std::string title;
  DocumentOptions options;
  std::string fontFamily;
  double fontPoints = 0;
  std::vector<std::vector<PrintedText>> pages{{}};  // PrintText, in twips
  std::vector<DrawnPage> drawnPages{{}};            // in dots, one per page as well
  bool ended = false;
};

class FakePrinter : public Printer {
 public:
  FakePrinter();

  // The set-up dialog's next answer: the device then chosen, or nullopt for
  // Cancel. A showing without a scripted answer throws std::logic_error.
  void QueueSetup(std::optional<std::string> chosenDevice) {
    shared_->setups.push_back(chosenDevice);
  }

  std::optional<std::string> DeviceName() override { return deviceName; }
  bool ShowPrinterSetup() override;
  std::optional<DeviceCaps> PageDevice(const DocumentOptions&) override;
  std::unique_ptr<PrintDocument> MeasuringDocument(const DocumentOptions& options) override;
  DocumentStart StartDocument(std::string_view title, const DocumentOptions& options) override;
  std::unique_ptr<Printer> Copy() override;

  const std::vector<PrintedDocument>& documents() const { return shared_->documents; }
  int setupsShown() const { return shared_->setupsShown; }

  // The printer in use; nullopt: none is installed.
  std::optional<std::string> deviceName = std::string("Fake Printer");
  int32_t lineHeight = 180;   // TextHeight of any text
  int32_t widthPerByte = 90;  // TextWidth per byte of code page 932
  int32_t pageHeight = 15000;
  // Device units: 600 dots per inch on A4 paper with a margin of 100 dots
  // all round. A font's line height is its size in dots (points x dots per
  // inch / 72, rounded); a text is half of that wide per byte.
  DeviceCaps device{600, 600, 100, 100, 4961, 7016, 4761, 6816};
  // Families (code page 932) that SetFont refuses; true: StartDocument fails.
  std::set<std::string> missingFonts;
  bool refusesDocuments = false;
  // The file each document is printed into, like a PDF printer's (a
  // refused document is one whose file cannot be written); empty: a printer.
  std::filesystem::path file;
  // Why the file cannot be written: a refused document's start tells it;
  // without refusesDocuments, each document's end fails with it.
  std::error_code fileError;
  // The user cancels the question for the file of each document.
  bool cancelsFileQuestion = false;

 private:
  friend class FakePrintDocument;
  struct Shared {
    std::vector<PrintedDocument> documents;
    std::deque<std::optional<std::string>> setups;
    int setupsShown = 0;
  };
  std::shared_ptr<Shared> shared_;
};

}  // namespace tool::testing
