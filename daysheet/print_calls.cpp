#include "daysheet/print_calls.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "daysheet/holding_paper.h"
#include "daysheet/report_page.h"
#include "daysheet/report_readers.h"
#include "platform/cp932.h"
#include "platform/paths.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/reading_stamp.h"
#include "tool_common/tool_paths.h"

namespace daysheet {
namespace {

// A text into a caller's buffer of size bytes, NUL-ended, cut without
// splitting a double-byte character.
void CopyText(const std::string& text, char* buffer, std::size_t size) {
  if (!buffer || size == 0)
    return;
  const std::string_view kept = platform::CutCp932(text, size - 1);
  std::memcpy(buffer, kept.data(), kept.size());
  buffer[kept.size()] = '\0';
}

void CopyDeviceName(const std::string& name, char* deviceName) {
  CopyText(name, deviceName, DAYSHEET_DEVICE_NAME_SIZE);
}

// A text into a caller's buffer of size bytes (CopyText); its whole length.
int32_t CopyOut(const std::string& text, char* buffer, int32_t size) {
  CopyText(text, buffer, static_cast<std::size_t>(std::max(0, size)));
  return static_cast<int32_t>(
      std::min<std::size_t>(text.size(), std::numeric_limits<int32_t>::max()));
}

// The PDF file could not be written: noted with why, named as it lies on
// disk where the failure names it (and where its link leads).
int32_t Unwritten(DaysheetDC& printerDc, const platform::FileFailure& failure) {
  printerDc.failure = failure;
  if (!failure.path.empty())
    printerDc.file = tool::FailedFileText(failure);
  return NIPPO_ERR_FILE;
}

// Whether the report can be printed readably on the paper a document would
// get, every text whole; a printer that cannot tell is tried. Where it
// cannot, the paper that would hold it is kept for the caller.
bool PaperHoldsTheReport(DaysheetDC& printerDc, const tool::DocumentOptions& options,
                         const DailyReport& report) {
  const std::unique_ptr<tool::PrintDocument> measure =
      printerDc.printer->MeasuringDocument(options);
  // Margins too wide and a missing font are found and told when the page is
  // drawn.
  if (!measure || CheckDailyReport(*measure, report) != PageResult::kPaperTooSmall)
    return true;
  printerDc.paper = HoldingPaper(*measure, report).value_or(std::string());
  return false;
}

}  // namespace

DaysheetDC* OpenDefaultPrinter(std::unique_ptr<tool::Printer> defaultPrinter,
                               DaysheetDevMode** devModeOut, char* deviceName) {
  if (!defaultPrinter || !devModeOut)
    return nullptr;
  const std::optional<std::string> name = defaultPrinter->DeviceName();
  if (!name)
    return nullptr;
  auto printerDc = std::make_unique<DaysheetDC>(DaysheetDC{defaultPrinter->Copy(), {}, {}, {}});
  auto devMode = std::make_unique<DaysheetDevMode>(DaysheetDevMode{std::move(defaultPrinter)});
  CopyDeviceName(*name, deviceName);
  *devModeOut = devMode.release();
  return printerDc.release();
}

DaysheetDC* SetUpPrinter(DaysheetDevMode* devMode, char* deviceName) {
  if (!devMode || !devMode->printer || !devMode->printer->ShowPrinterSetup())
    return nullptr;
  const std::optional<std::string> name = devMode->printer->DeviceName();
  if (!name)
    return nullptr;
  auto printerDc = std::make_unique<DaysheetDC>(DaysheetDC{devMode->printer->Copy(), {}, {}, {}});
  CopyDeviceName(*name, deviceName);
  return printerDc.release();
}

int32_t PrintDailyReport(DaysheetDC* printerDc, const char* readingFolder) {
  if (!printerDc || !printerDc->printer || !readingFolder)
    return NIPPO_ERR_ARGUMENT;
  printerDc->file.clear();
  printerDc->failure = {};
  printerDc->paper.clear();
  const auto folder = platform::PathFromCp932(readingFolder);
  if (!folder || folder->empty())
    return NIPPO_ERR_ARGUMENT;
  const DailyReport report = ReadDailyReport(*folder);
  // A report file missing is damage to the reading: no page of placeholders
  // that would pass for a day without sales.
  if (!report.unreadableFile.empty()) {
    printerDc->file = tool::NarrowPath(report.unreadableFile);
    return NIPPO_ERR_FILE;
  }

  // The page is laid out portrait; a file is named after the reading's date
  // and time, which its folder tells where the clock record cannot.
  tool::DocumentOptions options;
  options.portrait = true;
  const std::string stamp =
      report.fileStamp.empty() ? tool::ReadingFolderStamp(readingFolder) : report.fileStamp;
  if (!stamp.empty())
    options.fileName = tool::FixedText("売上日報_") + stamp;
  // Paper too small is told before the file is asked for or anything printed.
  if (!PaperHoldsTheReport(*printerDc, options, report))
    return NIPPO_ERR_PAPER;
  const tool::DocumentStart start =
      printerDc->printer->StartDocument(tool::FixedText("売上日報印字"), options);
  if (start.cancelled)
    return NIPPO_CANCELLED;
  printerDc->file = tool::NarrowPath(start.file);
  const bool toFile = !start.file.empty();
  const auto& document = start.document;
  if (!document)
    return toFile ? Unwritten(*printerDc, start.failure) : NIPPO_ERR_PRINTER;
  const PageResult page = DrawDailyReport(*document, report);
  if (page == PageResult::kPaperTooSmall)
    printerDc->paper = HoldingPaper(*document, report).value_or(std::string());
  // The page and the document end whatever could be drawn; a PDF file that
  // could not be written whole is not there.
  if (!document->EndDocument())
    return toFile ? Unwritten(*printerDc, document->WriteFailure()) : NIPPO_ERR_PRINTER;
  switch (page) {
    case PageResult::kDrawn:
      return NIPPO_OK;
    case PageResult::kMarginTooWide:
      return NIPPO_ERR_MARGIN;
    case PageResult::kNoFont:
      return NIPPO_ERR_FONT;
    case PageResult::kPaperTooSmall:
      return NIPPO_ERR_PAPER;
  }
  return NIPPO_ERR_PRINTER;
}

int32_t CopyReportFile(const DaysheetDC* printerDc, char* file, int32_t size) {
  if (!printerDc)
    return 0;
  return CopyOut(printerDc->file, file, size);
}

int32_t CopyFailureReason(const DaysheetDC* printerDc, char* reason, int32_t size) {
  if (!printerDc)
    return 0;
  const platform::FileFailure& failure = printerDc->failure;
  return CopyOut(failure ? tool::FixedText(tool::FailureReason(failure.error)) : std::string(),
                 reason, size);
}

int32_t CopyHoldingPaper(const DaysheetDC* printerDc, char* paper, int32_t size) {
  return printerDc ? CopyOut(printerDc->paper, paper, size) : 0;
}

}  // namespace daysheet
