/*
 * FakePrinter hands out FakePrintDocument objects, and each one writes every call into a
 * PrintedDocument record. StartDocument's documents write into a record appended to the shared
 * documents list. MeasuringDocument's documents write into a private record that is dropped along
 * with the document. Metrics are read from the printer's public fields at each call, so a test can
 * change them between calls. Set-up answers come from the shared queue, and copies share that
 * queue and the document list.
 */
#include "tool_common/testing/fake_printer.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace tool::testing {

class FakePrintDocument : public PrintDocument {
 public:
  // A document kept as documents()[index]; without an index, one that only
  // measures and is kept nowhere.
  FakePrintDocument(FakePrinter& printer, std::optional<std::size_t> index)
      : printer_(printer), index_(index) {}

  // A family listed in missingFonts is refused and the current font stays. Otherwise the new size
  // is what DeviceLineHeight and later placed texts use.
  bool SetFont(std::string_view family, double points) override {
    if (printer_.missingFonts.contains(std::string(family)))
      return false;
    Document().fontFamily = family;
    Document().fontPoints = points;
    return true;
  }
  int32_t TextHeight(std::string_view) override { return printer_.lineHeight; }
  // Width is counted in bytes, so "ab" at 90 per byte measures 180.
  int32_t TextWidth(std::string_view text) override {
    return static_cast<int32_t>(text.size()) * printer_.widthPerByte;
  }
  int32_t PageHeight() override { return printer_.pageHeight; }
  void PrintText(int32_t x, int32_t y, std::string_view text) override {
    // The record starts with one empty page, so back() exists before the first NewPage.
    Document().pages.back().push_back({x, y, std::string(text)});
  }
  // Both lists grow together, so pages[n] and drawnPages[n] describe the same page.
  void NewPage() override {
    Document().pages.emplace_back();
    Document().drawnPages.emplace_back();
  }
  bool EndDocument() override {
    Document().ended = true;
    // The record is marked ended even when the end reports a failure.
    return !WriteFailure();
  }
  platform::FileFailure WriteFailure() const override {
    // A measuring document, or a printer without fileError, reports no failure.
    if (!index_ || !printer_.fileError)
      return {};
    return {printer_.file, printer_.fileError};
  }

  DeviceCaps Device() override { return printer_.device; }
  int32_t DeviceLineHeight() override {
    // For example, 10 points at 600 dots per inch gives 10 * 600 / 72 = 83.33, which rounds to 83.
    return static_cast<int32_t>(
        std::lround(Document().fontPoints * printer_.device.dotsPerInchY / 72.0));
  }
  int32_t DeviceTextWidth(std::string_view text) override {
    // The multiplication comes before the halving, so 3 bytes at 83 give 249 / 2 = 124.
    return static_cast<int32_t>(text.size()) * DeviceLineHeight() / 2;
  }
  void DrawLine(DevicePoint from, DevicePoint to, int32_t penWidth) override {
    Document().drawnPages.back().lines.push_back({from, to, penWidth});
  }
  void DrawTextInRect(const DeviceRect& rect, HorizontalPlacement horizontal,
                      VerticalPlacement vertical, std::string_view text) override {
    // The font size in use when the text is drawn is kept with it.
    Document().drawnPages.back().texts.push_back(
        {rect, horizontal, vertical, std::string(text), Document().fontPoints});
  }
  void DrawPicture(const DeviceRect& rect, const PrintPicture& picture) override {
    // Only the picture's own size is recorded, not its pixels.
    Document().drawnPages.back().pictures.push_back({rect, picture.width, picture.height});
  }

 private:
  // The record may grow while a document is open: look it up each time.
  PrintedDocument& Document() { return index_ ? printer_.shared_->documents[*index_] : measured_; }

  FakePrinter& printer_;
  // Empty for a measuring document, whose calls go to measured_.
  std::optional<std::size_t> index_;
  PrintedDocument measured_;
};

FakePrinter::FakePrinter() : shared_(std::make_shared<Shared>()) {}

// The count rises before the script is checked, so an unscripted showing is counted too.
bool FakePrinter::ShowPrinterSetup() {
  ++shared_->setupsShown;
  if (shared_->setups.empty())
    throw std::logic_error("the printer set-up dialog was shown without a scripted answer");
  const std::optional<std::string> chosen = shared_->setups.front();
  shared_->setups.pop_front();
  // Cancel leaves deviceName as it was.
  if (!chosen)
    return false;
  deviceName = chosen;
  return true;
}

std::optional<DeviceCaps> FakePrinter::PageDevice(const DocumentOptions&) {
  if (!deviceName)
    return std::nullopt;
  return device;
}

std::unique_ptr<PrintDocument> FakePrinter::MeasuringDocument(const DocumentOptions&) {
  if (!deviceName)
    return nullptr;
  return std::make_unique<FakePrintDocument>(*this, std::nullopt);
}

// The checks run in this order: no device gives an empty start, then a cancelled file question,
// then a refusal with the file and its error. None of these adds a record.
DocumentStart FakePrinter::StartDocument(std::string_view title, const DocumentOptions& options) {
  if (!deviceName)
    return {};
  if (cancelsFileQuestion)
    return {nullptr, true, {}, {}};
  if (refusesDocuments)
    return {nullptr, false, file, {file, fileError}};
  PrintedDocument document;
  document.title = std::string(title);
  document.options = options;
  shared_->documents.push_back(std::move(document));
  // The new record's index is size() - 1, taken right after the push.
  return {
      std::make_unique<FakePrintDocument>(*this, shared_->documents.size() - 1), false, file, {}};
}

std::unique_ptr<Printer> FakePrinter::Copy() {
  // The copy constructor copies shared_ (same record and script), but the public fields are copied
  // by value and change independently afterwards.
  return std::make_unique<FakePrinter>(*this);
}

}  // namespace tool::testing
