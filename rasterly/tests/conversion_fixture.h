/*
 * Runs the library's two measuring exports on files in a per-test temporary folder and collects
 * each call's result and four outputs in one Measurement. Tests write logoconv.ini with WriteIni
 * before calling Convert or MeasureRaster. IniPath names that same file in the folder either way,
 * so the exports always receive a settings path, whether or not the file exists.
 */
#pragma once
// Calls of the library's exports on files in a temporary folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/testing/temp_dir.h"
#include "rasterly/rasterly.h"

namespace rasterly_test {

struct Measurement {
  // Every default is nonzero, so ExpectZeroOutputs fails for any output that a failing export
  // leaves unwritten.
  int32_t result = -99;
  int32_t overLimit = -1;
  float printRate = -1.0f;
  int32_t peakRow = -1;
  float peakRate = -1.0f;
};

class RasterlyTest : public ::testing::Test {
 protected:
  // logoconv.ini in the temporary folder; "" leaves it missing.
  void WriteIni(const std::string& content) {
    iniPath_ = temp_.Write("logoconv.ini", content).string();
  }
  std::string IniPath() const {
    return iniPath_.empty() ? (temp_ / "logoconv.ini").string() : iniPath_;
  }
  std::string File(const std::string& name, const std::string& content) const {
    return temp_.Write(name, content).string();
  }
  std::string PathOf(const std::string& name) const { return (temp_ / name).string(); }

  // A null datBase is passed through as it is; the picture tests show that no raster file is then
  // written.
  Measurement Convert(const std::string& picture, const char* datBase = nullptr,
                      int32_t logoType = 1) {
    Measurement m;
    m.result = PictConvert(picture.c_str(), datBase, IniPath().c_str(), logoType, &m.overLimit,
                           &m.printRate, &m.peakRow, &m.peakRate);
    return m;
  }

  Measurement MeasureRaster(const std::string& rasterFile, int32_t logoType = 1) {
    Measurement m;
    m.result = Per_Print_Duty(rasterFile.c_str(), IniPath().c_str(), logoType, &m.overLimit,
                              &m.printRate, &m.peakRow, &m.peakRate);
    return m;
  }

  testing_support::TempDir temp_;
  std::string iniPath_;
};

inline void ExpectZeroOutputs(const Measurement& m) {
  EXPECT_EQ(m.overLimit, 0);
  EXPECT_EQ(m.printRate, 0.0f);
  EXPECT_EQ(m.peakRow, 0);
  EXPECT_EQ(m.peakRate, 0.0f);
}

}  // namespace rasterly_test
