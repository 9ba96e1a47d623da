#pragma once
// The printer object on Qt: QPrinter and QPainter, positions in twips. The
// printer in use is the system's default printer, or, when QRM910_PRINT_PDF
// names a file, a PDF printer writing that file (tests, and machines without
// a printer). The set-up dialog's choice serves the rest of the run; the
// system's default printer is left as it is.

#include <QPrinter>
#include <filesystem>
#include <memory>
#include <optional>

#include "tool_common/printer.h"

namespace tool {

inline constexpr char kPrintPdfVariable[] = "QRM910_PRINT_PDF";

class QtPrinter final : public Printer {
 public:
  QtPrinter();
  ~QtPrinter() override;

  std::optional<std::string> DeviceName() override;
  bool ShowPrinterSetup() override;
  std::unique_ptr<PrintDocument> BeginDocument(std::string_view title) override;

  // The PDF file that QRM910_PRINT_PDF names, if it names one.
  static std::optional<std::filesystem::path> PdfFile();

 private:
  // The printer in use, made on first use; null when there is none.
  QPrinter* Current();

  std::unique_ptr<QPrinter> printer_;
};

}  // namespace tool
