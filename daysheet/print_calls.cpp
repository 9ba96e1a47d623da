#include "daysheet/print_calls.h"

#include <cstring>
#include <optional>
#include <string>

#include "daysheet/report_page.h"
#include "daysheet/report_readers.h"
#include "platform/cp932.h"
#include "platform/paths.h"
#include "tool_common/fixed_text.h"

namespace daysheet {
namespace {

void CopyDeviceName(const std::string& name, char* deviceName) {
  if (!deviceName)
    return;
  const std::string_view kept = platform::CutCp932(name, DAYSHEET_DEVICE_NAME_SIZE - 1);
  std::memcpy(deviceName, kept.data(), kept.size());
  deviceName[kept.size()] = '\0';
}

}  // namespace

DaysheetDC* OpenDefaultPrinter(std::unique_ptr<tool::Printer> defaultPrinter,
                               DaysheetDevMode** devModeOut, char* deviceName) {
  if (!defaultPrinter || !devModeOut)
    return nullptr;
  const std::optional<std::string> name = defaultPrinter->DeviceName();
  if (!name)
    return nullptr;
  auto printerDc = std::make_unique<DaysheetDC>(DaysheetDC{defaultPrinter->Copy()});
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
  auto printerDc = std::make_unique<DaysheetDC>(DaysheetDC{devMode->printer->Copy()});
  CopyDeviceName(*name, deviceName);
  return printerDc.release();
}

int32_t PrintDailyReport(DaysheetDC* printerDc, const char* readingFolder) {
  if (!printerDc || !printerDc->printer || !readingFolder)
    return NIPPO_ERR_ARGUMENT;
  const auto folder = platform::PathFromCp932(readingFolder);
  if (!folder || folder->empty())
    return NIPPO_ERR_ARGUMENT;
  const DailyReport report = ReadDailyReport(*folder);

  // The page is laid out portrait; a file is named after the reading.
  tool::DocumentOptions options;
  options.portrait = true;
  if (!report.fileStamp.empty())
    options.fileName = tool::FixedText("売上日報_") + report.fileStamp;
  const tool::DocumentStart start =
      printerDc->printer->StartDocument(tool::FixedText("売上日報印字"), options);
  if (start.cancelled)
    return NIPPO_CANCELLED;
  const auto& document = start.document;
  if (!document)
    return NIPPO_ERR_PRINTER;
  const PageResult page = DrawDailyReport(*document, report);
  // The page and the document end whatever could be drawn.
  if (!document->EndDocument())
    return NIPPO_ERR_PRINTER;
  switch (page) {
    case PageResult::kDrawn:
      return NIPPO_OK;
    case PageResult::kMarginTooWide:
      return NIPPO_ERR_MARGIN;
    case PageResult::kNoFont:
      return NIPPO_ERR_FONT;
  }
  return NIPPO_ERR_PRINTER;
}

}  // namespace daysheet
