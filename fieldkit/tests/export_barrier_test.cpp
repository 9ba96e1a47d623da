// No exception crosses libfieldkit.so: every export, its inner layer made to
// throw, returns its failure code (the library's test build).

#include <gtest/gtest.h>

#include "fieldkit/fieldkit.h"
#include "platform/testing/export_barrier.h"
#include "platform/testing/scoped_env.h"

namespace {

using testing_support::ExportCall;

// A conversion whose output, half written, must come back empty.
int32_t Converted(int32_t (*convert)(const char*, char*, int32_t), const char* in) {
  char out[32] = "stale";
  const int32_t result = convert(in, out, 0);
  EXPECT_STREQ(out, "");
  return result;
}

TEST(FieldkitExports, NoExceptionCrossesTheBoundary) {
  const testing_support::ScopedEnv key("QRM910_SCRAMBLE_KEY", "+=(q3?Z");
  char record[] = "A5123456780D4142";
  char text[16] = "stale";
  // Where they can, the arguments give normal results other than the failure codes.
  const std::vector<ExportCall> calls = {
      {"ScrambleEnc", [] { return ScrambleEnc("/nonexistent/*.INI", "/tmp"); }, -1},
      {"ScrambleDec", [] { return ScrambleDec("/nonexistent/*.INI", "/tmp"); }, -1},
      {"XchgStrPCtoECR", [] { return Converted(XchgStrPCtoECR, "AB"); }, -1},
      {"XchgStrECRtoPC", [] { return Converted(XchgStrECRtoPC, "4142"); }, -1},
      {"GetBinData", [&] { return GetBinData(record, 0, "75"); }, 0},
      {"GetPackData", [&] { return GetPackData(record, 1, 4); }, 0},
      {"GetPSignData", [&] { return GetPSignData(record, 4, 2); }, 0},
      {"GetTextData",
       [&] {
         const int32_t result = GetTextData(record, 6, 2, text);
         EXPECT_STREQ(text, "");
         return result;
       },
       -1},
      {"SetBinData", [&] { return SetBinData(record, 0, "0", 1); }, -1},
      {"SetPackData", [&] { return SetPackData(record, 1, 2, 12); }, -1},
      {"SetPSignData", [&] { return SetPSignData(record, 1, 2, -1); }, -1},
      {"SetTextData", [&] { return SetTextData(record, 6, 2, "20"); }, -1},
      {"GetFileFromSDCard", [] { return GetFileFromSDCard("", ""); }, SDCARD_COPY_FAILED},
      {"GetFileFromSDCardSelDrv", [] { return GetFileFromSDCardSelDrv("", "", ""); },
       SDCARD_COPY_FAILED},
      {"SetFileToSDCard", [] { return SetFileToSDCard("", ""); }, SDCARD_COPY_FAILED},
      {"SetFileToSDCardSelDrv", [] { return SetFileToSDCardSelDrv("", "", ""); },
       SDCARD_COPY_FAILED},
  };
  testing_support::ExpectEveryExportCatches(calls, QRM910_VERSION_SCRIPT);
  EXPECT_STREQ(record, "A5123456780D4142");  // no writer got as far as the record
}

}  // namespace
