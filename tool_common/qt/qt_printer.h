#pragma once
// The printer object on Qt: QPrinter and QPainter, positions in twips or in
// the printer's dots. The printer in use is the system's default printer, or,
// when QRM910_PRINT_PDF names a file, a PDF printer writing that file (tests,
// and machines without a printer). The set-up dialog (PrinterSetupDialog)
// chooses among these; its choice serves the rest of the run, and the
// system's default printer is left as it is. The design fonts ("ＭＳ
// ゴシック", "ＭＳ Ｐゴシック") print in the IPA fonts but measure as the
// fonts they stand for: a line as high as the characters.

#include <QPageSize>
#include <QPrinter>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "tool_common/printer.h"
#include "tool_common/printer_setup.h"

namespace tool {

inline constexpr char kPrintPdfVariable[] = "QRM910_PRINT_PDF";

class QtPrinter final : public Printer {
 public:
  QtPrinter();
  ~QtPrinter() override;

  std::optional<std::string> DeviceName() override;
  bool ShowPrinterSetup() override;
  std::unique_ptr<PrintDocument> BeginDocument(std::string_view title) override;
  std::unique_ptr<Printer> Copy() override;

  // The PDF file that QRM910_PRINT_PDF names, if it names one.
  static std::optional<std::filesystem::path> PdfFile();

 private:
  // The printer in use, made on first use; null when there is none.
  QPrinter* Current();

  std::unique_ptr<QPrinter> printer_;
};

// The printers the set-up dialog offers: the PDF file of QRM910_PRINT_PDF
// first, when it names one, then the system's printers.
std::vector<PrinterEntry> AvailablePrinters();
// The paper sizes a printer of that list offers.
std::vector<QPageSize> PaperSizesOf(const QString& printerName);
// What a printer is set to, and a choice of AvailablePrinters set on one.
PrinterSetupChoice ChoiceOf(const QPrinter& printer);
void ApplyChoice(const PrinterSetupChoice& choice, QPrinter& printer);

}  // namespace tool
