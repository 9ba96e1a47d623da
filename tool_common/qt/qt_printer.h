#pragma once
// The printer object on Qt: QPrinter and QPainter, positions in twips or in
// the printer's dots. The printer in use is the system's default printer;
// without one, "PDFファイル", Qt's own PDF output, which asks for the file
// when a document starts. When QRM910_PRINT_PDF names a file, a PDF printer
// writing that file is the default instead (tests). The set-up dialog
// (PrinterSetupDialog) chooses among these; its choice serves the rest of the
// run, and the system's default printer is left as it is. The design fonts ("ＭＳ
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
#include "tool_common/save_file_picker.h"

namespace tool {

inline constexpr char kPrintPdfVariable[] = "QRM910_PRINT_PDF";
// The printer that writes a PDF file the user names (UTF-8).
inline constexpr char kPdfFilePrinter[] = "PDFファイル";

class QtPrinter final : public Printer {
 public:
  // files: the question for the file of "PDFファイル" (Qt's dialog unless
  // given).
  explicit QtPrinter(std::shared_ptr<SaveFilePicker> files = nullptr);
  ~QtPrinter() override;

  std::optional<std::string> DeviceName() override;
  bool ShowPrinterSetup() override;
  std::optional<DeviceCaps> PageDevice(const DocumentOptions& options) override;
  std::unique_ptr<PrintDocument> MeasuringDocument(const DocumentOptions& options) override;
  DocumentStart StartDocument(std::string_view title, const DocumentOptions& options) override;
  std::unique_ptr<Printer> Copy() override;

  // The PDF file that QRM910_PRINT_PDF names, if it names one.
  static std::optional<std::filesystem::path> PdfFile();

 private:
  // The printer in use, made on first use.
  QPrinter* Current();
  // The file proposed for a document: its name without the characters a
  // file name cannot hold, and ".pdf".
  std::filesystem::path ProposedFile(std::string_view title, const DocumentOptions& options) const;

  std::unique_ptr<QPrinter> printer_;
  bool asksForFile_ = false;  // "PDFファイル"
  std::shared_ptr<SaveFilePicker> files_;
};

// The printers the set-up dialog offers: the PDF file of QRM910_PRINT_PDF
// first, when it names one, then the system's printers, then "PDFファイル".
std::vector<PrinterEntry> AvailablePrinters();
// The paper sizes a printer of that list offers.
std::vector<QPageSize> PaperSizesOf(const QString& printerName);

}  // namespace tool
