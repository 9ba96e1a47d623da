#pragma once
// A Printer for tests: keeps what is printed, page by page, measures texts
// with fixed metrics and answers the set-up dialog from a script.

#include <deque>
#include <optional>
#include <ostream>
#include <string>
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

struct PrintedDocument {
  std::string title;
  std::string fontFamily;
  double fontPoints = 0;
  std::vector<std::vector<PrintedText>> pages{{}};
  bool ended = false;
};

class FakePrinter : public Printer {
 public:
  // The set-up dialog's next answer: the device then chosen, or nullopt for
  // Cancel. A showing without a scripted answer throws std::logic_error.
  void QueueSetup(std::optional<std::string> chosenDevice) { setups_.push_back(chosenDevice); }

  std::optional<std::string> DeviceName() override { return deviceName; }
  bool ShowPrinterSetup() override;
  std::unique_ptr<PrintDocument> BeginDocument(std::string_view title) override;

  const std::vector<PrintedDocument>& documents() const { return documents_; }
  int setupsShown() const { return setupsShown_; }

  // The printer in use; nullopt: none is installed.
  std::optional<std::string> deviceName = std::string("Fake Printer");
  int32_t lineHeight = 180;   // TextHeight of any text
  int32_t widthPerByte = 90;  // TextWidth per byte of code page 932
  int32_t pageHeight = 15000;

 private:
  friend class FakePrintDocument;
  std::vector<PrintedDocument> documents_;
  std::deque<std::optional<std::string>> setups_;
  int setupsShown_ = 0;
};

}  // namespace tool::testing
