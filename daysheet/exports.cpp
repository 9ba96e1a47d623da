// The C exports: the printer calls on the Qt printer object, no exception
// across the boundary.

#include <QGuiApplication>

#include "daysheet/daysheet.h"
#include "daysheet/print_calls.h"
#include "platform/guarded_call.h"
#include "tool_common/qt/qt_printer.h"

namespace {

// Printing needs the caller's application object: without one there is no
// printer to offer.
bool HasApplication() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// A text copied out to the caller's buffer; an empty one where the copy
// throws, so that the caller never reads what was there before.
template <typename Copy>
int32_t GuardedCopy(char* out, int32_t size, Copy copy) {
  return platform::GuardedCall(0, copy, [&] {
    if (out && size > 0)
      out[0] = '\0';
  });
}

}  // namespace

extern "C" {

DaysheetDC* GetDefPrinterDC(DaysheetDevMode** devModeOut, char* deviceName) {
  return platform::GuardedCall(nullptr, [&]() -> DaysheetDC* {
    if (!HasApplication())
      return nullptr;
    return daysheet::OpenDefaultPrinter(std::make_unique<tool::QtPrinter>(), devModeOut,
                                        deviceName);
  });
}

DaysheetDC* GetConfPrinterDC(DaysheetDevMode* devMode, char* deviceName) {
  return platform::GuardedCall(nullptr, [&]() -> DaysheetDC* {
    if (!HasApplication())
      return nullptr;
    return daysheet::SetUpPrinter(devMode, deviceName);
  });
}

int32_t PrintNippo(DaysheetDC* printerDc, const char* readingFolder) {
  return platform::GuardedCall(NIPPO_ERR_PRINTER, [&]() -> int32_t {
    if (!HasApplication())
      return NIPPO_ERR_PRINTER;
    return daysheet::PrintDailyReport(printerDc, readingFolder);
  });
}

int32_t GetNippoFile(DaysheetDC* printerDc, char* file, int32_t size) {
  return GuardedCopy(file, size, [&] { return daysheet::CopyReportFile(printerDc, file, size); });
}

int32_t GetNippoReason(DaysheetDC* printerDc, char* reason, int32_t size) {
  return GuardedCopy(reason, size,
                     [&] { return daysheet::CopyFailureReason(printerDc, reason, size); });
}

int32_t GetNippoPaper(DaysheetDC* printerDc, char* paper, int32_t size) {
  return GuardedCopy(paper, size,
                     [&] { return daysheet::CopyHoldingPaper(printerDc, paper, size); });
}

void DeletePrinterDC(DaysheetDC* printerDc) {
  platform::GuardedCall([&] { std::unique_ptr<DaysheetDC> owned(printerDc); });
}

void FreeDevMode(DaysheetDevMode* devMode) {
  platform::GuardedCall([&] { std::unique_ptr<DaysheetDevMode> owned(devMode); });
}

}  // extern "C"
