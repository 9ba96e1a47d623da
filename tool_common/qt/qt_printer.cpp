#include "tool_common/qt/qt_printer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

#include "tool_common/file_name_text.h"
#include "tool_common/fixed_text.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/printer_setup_dialog.h"
#include "tool_common/qt/qt_save_file_picker.h"
#include "tool_common/qt/replacing_file_device.h"
#include "tool_common/tool_paths.h"

namespace tool {
namespace {


// A device's figures in its dots, from its paper and printable rectangles.
DeviceCaps CapsOf(const QRect& paper, const QRect& page, int dotsPerInchX, int dotsPerInchY) {
  DeviceCaps caps;
  caps.dotsPerInchX = dotsPerInchX;
  caps.dotsPerInchY = dotsPerInchY;
  caps.offsetX = page.left() - paper.left();
  caps.offsetY = page.top() - paper.top();
  caps.paperWidth = paper.width();
  caps.paperHeight = paper.height();
  caps.printableWidth = page.width();
  caps.printableHeight = page.height();
  return caps;
}

// The family a Windows font name stands for on this desktop; empty for a
// name that is no design font.
QString DesignFamily(const QString& family) {
  if (family == QStringLiteral("ＭＳ ゴシック"))
    return QStringLiteral("IPAGothic");
  if (family == QStringLiteral("ＭＳ Ｐゴシック"))
    return QStringLiteral("IPAPGothic");
  return QString();
}

// The paper sizes of the PDF printer.
const std::vector<QPageSize::PageSizeId> kPdfPapers = {
    QPageSize::A3,    QPageSize::A4,     QPageSize::A5,    QPageSize::JisB4,
    QPageSize::JisB5, QPageSize::Letter, QPageSize::Legal,
};

std::optional<QString> PdfFileName() {
  const QString file = qEnvironmentVariable(kPrintPdfVariable);
  if (file.isEmpty())
    return std::nullopt;
  return file;
}

bool IsPdfEntry(const QString& name) {
  const auto pdf = PdfFileName();
  return pdf && *pdf == name;
}

bool IsPdfFilePrinter(const QString& name) {
  return name == QString::fromUtf8(kPdfFilePrinter);
}

// A PDF printer on A4 paper.
std::unique_ptr<QPrinter> PdfPrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setPageSize(QPageSize(QPageSize::A4));
  return printer;
}

// What a printer is set to, and a choice of AvailablePrinters set on one;
// asksForFile: the printer is "PDFファイル".
PrinterSetupChoice ChoiceOf(const QPrinter& printer, bool asksForFile) {
  PrinterSetupChoice choice;
  choice.printer = asksForFile ? std::string(kPdfFilePrinter)
                   : printer.outputFormat() == QPrinter::PdfFormat
                       ? printer.outputFileName().toStdString()
                       : printer.printerName().toStdString();
  choice.paper = printer.pageLayout().pageSize().key().toStdString();
  choice.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape
                           ? PageOrientation::kLandscape
                           : PageOrientation::kPortrait;
  return choice;
}

void ApplyChoice(const PrinterSetupChoice& choice, QPrinter& printer) {
  const QString name = QString::fromStdString(choice.printer);
  if (IsPdfFilePrinter(name)) {
    printer.setOutputFormat(QPrinter::PdfFormat);
  } else if (IsPdfEntry(name)) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(name);
  } else {
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(name);
  }
  const std::vector<QPageSize> sizes = PaperSizesOf(name);
  const auto size = std::find_if(sizes.begin(), sizes.end(), [&](const QPageSize& s) {
    return s.key().toStdString() == choice.paper;
  });
  if (size != sizes.end())
    printer.setPageSize(*size);
  printer.setPageOrientation(choice.orientation == PageOrientation::kLandscape
                                 ? QPageLayout::Landscape
                                 : QPageLayout::Portrait);
}

// A file name without what no file name may hold: folder separators, the
// characters other desktops refuse, control characters, and blanks and dots
// at its ends.
QString FileNameOf(const QString& text) {
  QString name = QString::fromStdString(WithFileNameCharacters(text.toStdString()));
  while (!name.isEmpty() && (name.front() == ' ' || name.front() == '.'))
    name.remove(0, 1);
  while (!name.isEmpty() && (name.back() == ' ' || name.back() == '.'))
    name.chop(1);
  return name.isEmpty() ? QStringLiteral("print") : name;
}

// The printer turned portrait for a document that asks for it; the layout
// it had, to be given back when the document ends, or nullopt.
std::optional<QPageLayout> Orient(QPrinter& printer, const DocumentOptions& options) {
  if (!options.portrait || printer.pageLayout().orientation() == QPageLayout::Portrait)
    return std::nullopt;
  QPageLayout before = printer.pageLayout();
  printer.setPageOrientation(QPageLayout::Portrait);
  return before;
}

// The PDF output of a document: Qt's PDF writer painting into a file that
// is put in place only when every byte of it was written.
struct PdfOutput {
  explicit PdfOutput(const std::filesystem::path& target) : file(target), writer(&file) {}

  ReplacingFileDevice file;
  QPdfWriter writer;
};

class QtPrintDocument final : public PrintDocument {
 public:
  // A document that prints, or one that only measures and prints nothing
  // (MeasuringDocument). restore: the page layout the printer gets back
  // once the document ends. pdf: where a PDF printer's document paints, on
  // the printer's paper and resolution; null for a printer, on which it
  // paints itself, and for a document that measures.
  enum class Use { kPrint, kMeasure };
  QtPrintDocument(QPrinter& printer, std::string_view title, std::optional<QPageLayout> restore,
                  Use use, std::unique_ptr<PdfOutput> pdf = nullptr)
      : printer_(printer),
        restore_(std::move(restore)),
        pdf_(std::move(pdf)),
        device_(pdf_ ? static_cast<QPagedPaintDevice&>(pdf_->writer) : printer) {
    if (use == Use::kMeasure)
      return;
    if (pdf_) {
      pdf_->writer.setTitle(FromCp932(title));
      pdf_->writer.setResolution(printer_.resolution());
      pdf_->writer.setPageLayout(printer_.pageLayout());
      if (pdf_->file.isOpen())
        painter_.begin(&pdf_->writer);
      return;
    }
    printer_.setDocName(FromCp932(title));
    painter_.begin(&printer_);
  }
  ~QtPrintDocument() override { End(); }

  bool started() const { return painter_.isActive(); }

  bool SetFont(std::string_view family, double points) override {
    const QString named = FromCp932(family);
    const QString design = DesignFamily(named);
    const QString installed = design.isEmpty() ? named : design;
    // Qt knows a family by its other names (in a Japanese locale the IPA
    // fonts are listed as "IPAゴシック") only once its font list is loaded:
    // load it before the first look-up.
    QFontDatabase::families();
    if (!QFontDatabase::hasFamily(installed))
      return false;
    designFont_ = !design.isEmpty();
    QFont font(installed);
    font.setStyleHint(installed == QStringLiteral("IPAGothic") ? QFont::Monospace
                                                               : QFont::SansSerif);
    // As Windows sizes a font: the character height in whole dots.
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(points * device_.logicalDpiY() / 72.0))));
    font_ = font;
    if (painter_.isActive())
      painter_.setFont(font_);
    return true;
  }

  int32_t TextHeight(std::string_view) override {
    return Twips(CellHeight(), device_.logicalDpiY());
  }

  int32_t TextWidth(std::string_view text) override {
    return Twips(Metrics().horizontalAdvance(FromCp932(text)), device_.logicalDpiX());
  }

  int32_t PageHeight() override { return Twips(device_.height(), device_.logicalDpiY()); }

  void PrintText(int32_t x, int32_t y, std::string_view text) override {
    if (!painter_.isActive())
      return;
    const QPointF at(Pixels(x, device_.logicalDpiX()),
                     Pixels(y, device_.logicalDpiY()) + Metrics().ascent());
    painter_.drawText(at, FromCp932(text));
  }

  void NewPage() override {
    if (painter_.isActive())
      device_.newPage();
  }

  bool EndDocument() override { return End(); }

  platform::FileFailure WriteFailure() const override {
    return pdf_ ? pdf_->file.failure() : platform::FileFailure();
  }

  DeviceCaps Device() override {
    if (pdf_) {
      const QPageLayout layout = pdf_->writer.pageLayout();
      const int dotsPerInch = pdf_->writer.resolution();
      return CapsOf(layout.fullRectPixels(dotsPerInch), layout.paintRectPixels(dotsPerInch),
                    dotsPerInch, dotsPerInch);
    }
    return CapsOf(printer_.paperRect(QPrinter::DevicePixel).toRect(),
                  printer_.pageRect(QPrinter::DevicePixel).toRect(), printer_.logicalDpiX(),
                  printer_.logicalDpiY());
  }

  int32_t DeviceLineHeight() override { return CellHeight(); }

  int32_t DeviceTextWidth(std::string_view text) override {
    return QFontMetrics(font_, &device_).horizontalAdvance(FromCp932(text));
  }

  void DrawLine(DevicePoint from, DevicePoint to, int32_t penWidth) override {
    if (!painter_.isActive())
      return;
    painter_.setPen(QPen(QBrush(Qt::black), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
  }

  void DrawTextInRect(const DeviceRect& rect, HorizontalPlacement horizontal,
                      VerticalPlacement vertical, std::string_view text) override {
    const QRect box(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    if (box.isEmpty() || text.empty() || !painter_.isActive())
      return;
    const Qt::Alignment flags =
        (horizontal == HorizontalPlacement::kLeft     ? Qt::AlignLeft
         : horizontal == HorizontalPlacement::kCentre ? Qt::AlignHCenter
                                                      : Qt::AlignRight) |
        (vertical == VerticalPlacement::kTop ? Qt::AlignTop : Qt::AlignVCenter);
    painter_.save();
    painter_.setPen(Qt::black);
    painter_.setClipRect(box);
    painter_.drawText(box, static_cast<int>(flags) | Qt::TextSingleLine, FromCp932(text));
    painter_.restore();
  }

  void DrawPicture(const DeviceRect& rect, const PrintPicture& picture) override {
    const auto expected = static_cast<std::size_t>(std::max(0, picture.width)) *
                          static_cast<std::size_t>(std::max(0, picture.height));
    if (expected == 0 || picture.pixels.size() != expected || !painter_.isActive())
      return;
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                       picture.height, picture.width * 4, QImage::Format_ARGB32);
    painter_.drawImage(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                       image);
  }

 private:
  QFontMetricsF Metrics() const { return QFontMetricsF(font_, &device_); }
  // The character cell's height in dots. The design fonts measure as the
  // fonts they stand for, whose cell is exactly as high as their characters
  // (the IPA fonts' cell is 8 % higher): so the layouts made for them keep
  // their rows.
  int32_t CellHeight() const {
    if (designFont_)
      return font_.pixelSize();
    return QFontMetrics(font_, &device_).height();
  }
  static int32_t Twips(double pixels, int dpi) {
    return static_cast<int32_t>(std::lround(pixels * kTwipsPerInch / dpi));
  }
  static double Pixels(int32_t twips, int dpi) { return twips * dpi / kTwipsPerInch; }

  // Ends the painting once; a PDF file is put in place only when the painter
  // ended and every byte was written, else what was written is removed.
  bool End() {
    if (ended_)
      return *ended_;
    const bool painting = painter_.isActive();
    bool ended = !painting || painter_.end();
    if (pdf_) {
      if (painting && ended)
        ended = pdf_->file.Commit();
      else
        pdf_->file.Discard();
      ended = ended && painting;
    }
    if (restore_)
      printer_.setPageLayout(*std::exchange(restore_, std::nullopt));
    ended_ = ended;
    return ended;
  }

  QPrinter& printer_;
  std::optional<QPageLayout> restore_;
  const std::unique_ptr<PdfOutput> pdf_;
  // What the document paints on: the PDF writer, else the printer.
  QPagedPaintDevice& device_;
  QPainter painter_;
  std::optional<bool> ended_;
  // The font in use; the painter's while it prints.
  QFont font_;
  bool designFont_ = false;
};

}  // namespace

QtPrinter::QtPrinter(std::shared_ptr<SaveFilePicker> files)
    : files_(files ? std::move(files) : std::make_shared<QtSaveFilePicker>()) {}
QtPrinter::~QtPrinter() = default;

std::optional<std::filesystem::path> QtPrinter::PdfFile() {
  const auto file = PdfFileName();
  if (!file)
    return std::nullopt;
  return std::filesystem::path(file->toStdString());
}

QPrinter* QtPrinter::Current() {
  if (printer_)
    return printer_.get();
  if (const auto pdf = PdfFileName()) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(*pdf);
    return printer_.get();
  }
  const QPrinterInfo system = QPrinterInfo::defaultPrinter();
  if (system.isNull()) {
    printer_ = PdfPrinter();
    asksForFile_ = true;
    return printer_.get();
  }
  printer_ = std::make_unique<QPrinter>(system, QPrinter::HighResolution);
  return printer_.get();
}

std::optional<std::string> QtPrinter::DeviceName() {
  QPrinter* printer = Current();
  if (asksForFile_)
    return tool::FixedText(kPdfFilePrinter);
  if (printer->outputFormat() == QPrinter::PdfFormat)
    return NarrowPath(printer->outputFileName().toStdString());
  return ToCp932(printer->printerName()).value_or(std::string());
}

bool QtPrinter::ShowPrinterSetup() {
  QPrinter* printer = Current();
  const auto choice =
      ChoosePrinterSetup(ChoiceOf(*printer, asksForFile_), QApplication::activeWindow());
  if (!choice)
    return false;
  ApplyChoice(*choice, *printer);
  asksForFile_ = IsPdfFilePrinter(QString::fromStdString(choice->printer));
  return true;
}

std::filesystem::path QtPrinter::ProposedFile(std::string_view title,
                                              const DocumentOptions& options) const {
  std::filesystem::path folder = options.folder;
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    folder =
        QFile::encodeName(QDir(documents).exists() ? documents : QDir::homePath()).toStdString();
  }
  const QString name =
      options.fileName.empty()
          ? FromCp932(title) + "_" + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
          : FromCp932(options.fileName);
  return folder / QFile::encodeName(FileNameOf(name) + ".pdf").toStdString();
}

std::optional<DeviceCaps> QtPrinter::PageDevice(const DocumentOptions& options) {
  QPrinter* printer = Current();
  QPageLayout layout = printer->pageLayout();
  if (options.portrait)
    layout.setOrientation(QPageLayout::Portrait);
  const int dotsPerInch = printer->resolution();
  return CapsOf(layout.fullRectPixels(dotsPerInch), layout.paintRectPixels(dotsPerInch),
                dotsPerInch, dotsPerInch);
}

std::unique_ptr<PrintDocument> QtPrinter::MeasuringDocument(const DocumentOptions& options) {
  QPrinter* printer = Current();
  return std::make_unique<QtPrintDocument>(*printer, std::string_view(), Orient(*printer, options),
                                           QtPrintDocument::Use::kMeasure);
}

DocumentStart QtPrinter::StartDocument(std::string_view title, const DocumentOptions& options) {
  QPrinter* printer = Current();
  if (asksForFile_) {
    const std::optional<std::filesystem::path> file =
        files_->PickSaveFile(tool::FixedText("PDFファイルに印刷"), ProposedFile(title, options),
                             tool::FixedText("PDFファイル (*.pdf)"));
    if (!file)
      return {nullptr, true, {}, {}};
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QFile::decodeName(file->c_str()));
  }
  std::optional<QPageLayout> restore = Orient(*printer, options);
  // A PDF file is written beside its name and put in place when whole; one
  // that cannot be opened is told as such, by its name and why.
  const std::filesystem::path file =
      printer->outputFormat() == QPrinter::PdfFormat
          ? std::filesystem::path(QFile::encodeName(printer->outputFileName()).toStdString())
          : std::filesystem::path();
  std::unique_ptr<PdfOutput> pdf = file.empty() ? nullptr : std::make_unique<PdfOutput>(file);
  const platform::FileFailure unopened = pdf ? pdf->file.failure() : platform::FileFailure();
  auto document = std::make_unique<QtPrintDocument>(*printer, title, std::move(restore),
                                                    QtPrintDocument::Use::kPrint, std::move(pdf));
  if (!document->started())
    return {nullptr, false, file, unopened};
  return {std::move(document), false, file, {}};
}

std::unique_ptr<Printer> QtPrinter::Copy() {
  auto copy = std::make_unique<QtPrinter>(files_);
  copy->asksForFile_ = asksForFile_;
  QPrinter* printer = Current();
  copy->printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (printer->outputFormat() == QPrinter::PdfFormat) {
    copy->printer_->setOutputFormat(QPrinter::PdfFormat);
    if (!asksForFile_)
      copy->printer_->setOutputFileName(printer->outputFileName());
  } else {
    copy->printer_->setPrinterName(printer->printerName());
  }
  copy->printer_->setPageLayout(printer->pageLayout());
  return copy;
}

std::vector<QPageSize> PaperSizesOf(const QString& printerName) {
  std::vector<QPageSize> sizes;
  if (IsPdfEntry(printerName) || IsPdfFilePrinter(printerName)) {
    for (const QPageSize::PageSizeId id : kPdfPapers)
      sizes.emplace_back(id);
    return sizes;
  }
  const QList<QPageSize> supported = QPrinterInfo::printerInfo(printerName).supportedPageSizes();
  sizes.assign(supported.begin(), supported.end());
  return sizes;
}

std::vector<PrinterEntry> AvailablePrinters() {
  std::vector<PrinterEntry> entries;
  const auto describe = [&entries](const QString& name, const QString& type,
                                   const QString& location, const QPageSize& defaultPaper) {
    PrinterEntry entry{name.toStdString(),
                       type.toStdString(),
                       location.toStdString(),
                       {},
                       defaultPaper.key().toStdString()};
    for (const QPageSize& size : PaperSizesOf(name))
      entry.papers.push_back({size.key().toStdString(), size.name().toStdString()});
    entries.push_back(std::move(entry));
  };
  if (const auto pdf = PdfFileName()) {
    describe(*pdf, QCoreApplication::translate("QPrintDialog", "Print to File (PDF)"), QString(),
             QPageSize(QPageSize::A4));
  }
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
    describe(info.printerName(), info.makeAndModel(), info.location(), info.defaultPageSize());
  describe(QString::fromUtf8(kPdfFilePrinter),
           QCoreApplication::translate("QPrintDialog", "Print to File (PDF)"), QString(),
           QPageSize(QPageSize::A4));
  return entries;
}

}  // namespace tool
