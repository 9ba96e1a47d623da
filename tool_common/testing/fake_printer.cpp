#include "tool_common/testing/fake_printer.h"

#include <stdexcept>

namespace tool::testing {

class FakePrintDocument : public PrintDocument {
 public:
  FakePrintDocument(FakePrinter& printer, std::size_t index) : printer_(printer), index_(index) {}

  void SetFont(std::string_view family, double points) override {
    Document().fontFamily = family;
    Document().fontPoints = points;
  }
  int32_t TextHeight(std::string_view) override { return printer_.lineHeight; }
  int32_t TextWidth(std::string_view text) override {
    return static_cast<int32_t>(text.size()) * printer_.widthPerByte;
  }
  int32_t PageHeight() override { return printer_.pageHeight; }
  void PrintText(int32_t x, int32_t y, std::string_view text) override {
    Document().pages.back().push_back({x, y, std::string(text)});
  }
  void NewPage() override { Document().pages.emplace_back(); }
  bool EndDocument() override {
    Document().ended = true;
    return true;
  }

 private:
  // The printer's list may grow while a document is open: look it up each time.
  PrintedDocument& Document() { return printer_.documents_[index_]; }

  FakePrinter& printer_;
  std::size_t index_;
};

bool FakePrinter::ShowPrinterSetup() {
  ++setupsShown_;
  if (setups_.empty())
    throw std::logic_error("the printer set-up dialog was shown without a scripted answer");
  const std::optional<std::string> chosen = setups_.front();
  setups_.pop_front();
  if (!chosen)
    return false;
  deviceName = chosen;
  return true;
}

std::unique_ptr<PrintDocument> FakePrinter::BeginDocument(std::string_view title) {
  if (!deviceName)
    return nullptr;
  PrintedDocument document;
  document.title = std::string(title);
  documents_.push_back(std::move(document));
  return std::make_unique<FakePrintDocument>(*this, documents_.size() - 1);
}

}  // namespace tool::testing
