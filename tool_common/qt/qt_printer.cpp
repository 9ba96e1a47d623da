#include "tool_common/qt/qt_printer.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <cmath>

#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/tool_paths.h"

namespace tool {
namespace {

constexpr double kTwipsPerInch = 1440.0;

// A print font: the Windows families the tools name map to the IPA fonts; the
// size is in points of the printer's own resolution.
QFont PrintFont(const QString& family, double points) {
  const bool fixedPitch = family == QStringLiteral("ＭＳ ゴシック");
  QFont font(fixedPitch                                    ? QStringLiteral("IPAGothic")
             : family == QStringLiteral("ＭＳ Ｐゴシック") ? QStringLiteral("IPAPGothic")
                                                           : family);
  font.setStyleHint(fixedPitch ? QFont::Monospace : QFont::SansSerif);
  font.setPointSizeF(points);
  return font;
}

class QtPrintDocument final : public PrintDocument {
 public:
  QtPrintDocument(QPrinter& printer, std::string_view title) : printer_(printer) {
    printer_.setDocName(FromCp932(title));
    painter_.begin(&printer_);
  }
  ~QtPrintDocument() override {
    if (painter_.isActive())
      painter_.end();
  }

  bool started() const { return painter_.isActive(); }

  void SetFont(std::string_view family, double points) override {
    painter_.setFont(PrintFont(FromCp932(family), points));
  }

  int32_t TextHeight(std::string_view) override {
    return Twips(Metrics().height(), printer_.logicalDpiY());
  }

  int32_t TextWidth(std::string_view text) override {
    return Twips(Metrics().horizontalAdvance(FromCp932(text)), printer_.logicalDpiX());
  }

  int32_t PageHeight() override { return Twips(printer_.height(), printer_.logicalDpiY()); }

  void PrintText(int32_t x, int32_t y, std::string_view text) override {
    const QPointF at(Pixels(x, printer_.logicalDpiX()),
                     Pixels(y, printer_.logicalDpiY()) + Metrics().ascent());
    painter_.drawText(at, FromCp932(text));
  }

  void NewPage() override { printer_.newPage(); }

  bool EndDocument() override { return painter_.end(); }

 private:
  QFontMetricsF Metrics() const { return QFontMetricsF(painter_.font(), &printer_); }
  static int32_t Twips(double pixels, int dpi) {
    return static_cast<int32_t>(std::lround(pixels * kTwipsPerInch / dpi));
  }
  static double Pixels(int32_t twips, int dpi) { return twips * dpi / kTwipsPerInch; }

  QPrinter& printer_;
  QPainter painter_;
};

}  // namespace

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() = default;

std::optional<std::filesystem::path> QtPrinter::PdfFile() {
  const QString file = qEnvironmentVariable(kPrintPdfVariable);
  if (file.isEmpty())
    return std::nullopt;
  return std::filesystem::path(file.toStdString());
}

QPrinter* QtPrinter::Current() {
  if (printer_)
    return printer_.get();
  if (const auto pdf = PdfFile()) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(QString::fromStdString(pdf->string()));
    return printer_.get();
  }
  const QPrinterInfo system = QPrinterInfo::defaultPrinter();
  if (system.isNull())
    return nullptr;
  printer_ = std::make_unique<QPrinter>(system, QPrinter::HighResolution);
  return printer_.get();
}

std::optional<std::string> QtPrinter::DeviceName() {
  QPrinter* printer = Current();
  if (!printer)
    return std::nullopt;
  if (printer->outputFormat() == QPrinter::PdfFormat)
    return NarrowPath(printer->outputFileName().toStdString());
  return ToCp932(printer->printerName()).value_or(std::string());
}

bool QtPrinter::ShowPrinterSetup() {
  QPrinter* printer = Current();
  if (!printer) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer = printer_.get();
  }
  QPrintDialog dialog(printer, QApplication::activeWindow());
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<PrintDocument> QtPrinter::BeginDocument(std::string_view title) {
  QPrinter* printer = Current();
  if (!printer)
    return nullptr;
  auto document = std::make_unique<QtPrintDocument>(*printer, title);
  if (!document->started())
    return nullptr;
  return document;
}

}  // namespace tool
