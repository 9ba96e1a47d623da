// No exception crosses libdaysheet.so: every export, its work made to throw,
// returns its failure code (the library's test build).

#include <gtest/gtest.h>

#include "daysheet/daysheet.h"
#include "platform/testing/export_barrier.h"

namespace {

using testing_support::ExportCall;

TEST(DaysheetExports, NoExceptionCrossesTheBoundary) {
  DaysheetDevMode* devMode = nullptr;
  // The buffer starts as "untouched" so the test can show that a failing GetDefPrinterDC leaves
  // the caller's name as it was.
  char deviceName[DAYSHEET_DEVICE_NAME_SIZE] = "untouched";
  // Handle exports are judged by null or not: a null handle counts as 0, the failure result each
  // such entry expects.
  const auto pointerCall = [](DaysheetDC* dc) { return dc == nullptr ? 0 : 1; };
  // A text export leaves the caller's buffer empty, never as it was.
  const auto textCall = [](int32_t (*copy)(DaysheetDC*, char*, int32_t)) {
    return [copy] {
      // The buffer starts as "x", so the empty string read afterwards shows the export cleared it.
      char text[8] = "x";
      const int32_t length = copy(nullptr, text, sizeof text);
      EXPECT_STREQ(text, "");
      return length;
    };
  };
  // Each entry holds an export's name, a call to it and its expected failure result.
  const std::vector<ExportCall> calls = {
      {"GetDefPrinterDC",
       [&] {
         const int32_t result = pointerCall(GetDefPrinterDC(&devMode, deviceName));
         EXPECT_EQ(devMode, nullptr);
         EXPECT_STREQ(deviceName, "untouched");
         return result;
       },
       0},
      {"GetConfPrinterDC", [&] { return pointerCall(GetConfPrinterDC(nullptr, deviceName)); }, 0},
      {"PrintNippo", [] { return PrintNippo(nullptr, "/nonexistent"); }, NIPPO_ERR_PRINTER},
      {"GetNippoFile", textCall(GetNippoFile), 0},
      {"GetNippoReason", textCall(GetNippoReason), 0},
      {"GetNippoPaper", textCall(GetNippoPaper), 0},
      {"DeletePrinterDC",
       [] {
         // DeletePrinterDC and FreeDevMode return nothing, so their entries expect no result.
         DeletePrinterDC(nullptr);
         return 0;
       },
       std::nullopt},
      {"FreeDevMode",
       [] {
         FreeDevMode(nullptr);
         return 0;
       },
       std::nullopt},
  };
  testing_support::ExpectEveryExportCatches(calls, QRM910_VERSION_SCRIPT);
}

}  // namespace
