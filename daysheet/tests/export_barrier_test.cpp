// No exception crosses libdaysheet.so: every export, its work made to throw,
// returns its failure code (the library's test build).

#include <gtest/gtest.h>

#include "daysheet/daysheet.h"
#include "platform/testing/export_barrier.h"

namespace {

using testing_support::ExportCall;

TEST(DaysheetExports, NoExceptionCrossesTheBoundary) {
  DaysheetDevMode* devMode = nullptr;
  char deviceName[DAYSHEET_DEVICE_NAME_SIZE] = "untouched";
  const auto pointerCall = [](DaysheetDC* dc) { return dc == nullptr ? 0 : 1; };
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
      {"GetNippoFile",
       [] {
         char file[8] = "x";
         const int32_t length = GetNippoFile(nullptr, file, sizeof file);
         EXPECT_STREQ(file, "");
         return length;
       },
       0},
      {"GetNippoReason",
       [] {
         char reason[8] = "x";
         const int32_t length = GetNippoReason(nullptr, reason, sizeof reason);
         EXPECT_STREQ(reason, "");
         return length;
       },
       0},
      {"GetNippoPaper",
       [] {
         char paper[8] = "x";
         const int32_t length = GetNippoPaper(nullptr, paper, sizeof paper);
         EXPECT_STREQ(paper, "");
         return length;
       },
       0},
      {"DeletePrinterDC",
       [] {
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
