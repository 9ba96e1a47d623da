#pragma once
// The print-rate checks: every logo is measured against the printer's density
// limits (logoconv.ini) by the raster library before it is saved or sent.
// ConvertLogo turns a picture into the logo's raster file before a send and
// explains every refusal; CheckPrintRate answers silently whether a picture
// is within the limits (the editor's save); PrintRateText gives the rate for
// the editor's display.

#include <cstdint>
#include <filesystem>
#include <string>

#include "crestpad/core/logo_type.h"
#include "tool_common/ui_services.h"

namespace crestpad {

// What the raster library said of a picture.
struct Measurement {
  int32_t result = 0;  // PictResult: 0 converted and measured
  bool overLimit = false;
  float printRate = 0;  // overall print rate in percent
  int32_t peakRow = 0;  // 1-based raster row of the first peak, 0 for none
  float peakRate = 0;   // that peak window's rate in percent
};

// The kinds of ShowPrintRateError.
enum class RateExcess { kBoth = 0, kOverall = 1, kPeak = 2 };

class PrintRateChecks {
 public:
  // settingsFile: logoconv.ini, handed to the library and read here for the
  // overall limit and the raster's size. The services outlive the checks.
  PrintRateChecks(std::filesystem::path settingsFile, tool::UiServices& ui);

  // Converts the picture and writes its raster to base + ".dat". True only
  // when the picture is within both limits and its raster file is whole;
  // otherwise the reason has been shown. A raster written for a picture over
  // the limits stays; the caller deletes it.
  bool ConvertLogo(const std::filesystem::path& picture, const std::filesystem::path& base,
                   LogoType type) const;
  // True only when the picture converts and is within both limits; writes
  // and shows nothing.
  bool CheckPrintRate(const std::filesystem::path& picture, LogoType type) const;
  // The overall rate as "35.12%", followed by the peak rate in parentheses
  // when it reaches 18 ("35.12%(104.25%)"); empty when the picture cannot be
  // measured. Writes and shows nothing.
  std::string PrintRateText(const std::filesystem::path& picture, LogoType type) const;

  // The density message of the kind, titled "印字率エラー".
  void ShowPrintRateError(RateExcess kind, float rate, int16_t limit) const;

  // The library's measurement; base empty: no raster is written.
  Measurement Measure(const std::filesystem::path& picture, const std::filesystem::path& base,
                      LogoType type) const;
  // "limit" of "PerLimit<n>" (default 30), kept to 16 bits.
  int16_t OverallLimit(LogoType type) const;
  // The characters of a whole raster file: two per byte of the settings'
  // raster (rows of TOTALWIDTH dots, TOTALHEIGHT of them).
  std::uintmax_t RasterTextLength(LogoType type) const;
  // Whether base + ".dat" exists and holds a whole raster.
  bool RasterIsWhole(const std::filesystem::path& base, LogoType type) const;

 private:
  // "送信エラー" boxes.
  void ShowSendError(std::string text) const;
  // The raster base + ".dat" is not there whole: where what stands at its
  // name is no file (a named pipe), the message names it and says what it is.
  void ShowRasterNotWritten(const std::filesystem::path& base) const;

  std::filesystem::path settingsFile_;
  tool::UiServices& ui_;
};

// The rate with exactly decimals decimals, cut from the rate's usual text
// (seven significant digits) and rounded up from the next decimal when that is
// 5 or more: 35.12346 gives 35.123, 29.9996 gives 30.000.
std::string FormatRatePercent(float rate, int16_t decimals);

}  // namespace crestpad
