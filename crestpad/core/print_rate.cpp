/*
 * Measures a picture's print rate through the raster library's PictConvert and turns the results
 * into pass or fail checks, shown texts and warning messages. Measure is the only call into the
 * library. ConvertLogo measures with a base path, then checks the result code, the limits and the
 * written raster's size. CheckPrintRate and PrintRateText measure without a base. Limits and
 * raster sizes come from settings-file sections named by a prefix plus the type's number, and
 * every message goes through the ui services held by reference.
 */
#include "crestpad/core/print_rate.h"

#include <cstdio>
#include <system_error>

#include "platform/file_failure.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "rasterly/rasterly.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/tool_paths.h"

namespace crestpad {
namespace fs = std::filesystem;

namespace {

using tool::FixedText;

// The peak rate is added in parentheses only when it is at least this many percent.
constexpr float kPeakShownFrom = 18.0f;

// "PerLimit" and the store-name type give "PerLimit1"; "IMAGE LOGO" and the receipt type give
// "IMAGE LOGO2".
std::string Section(std::string_view prefix, LogoType type) {
  return std::string(prefix) + std::to_string(LogoNumber(type));
}

// "##0.00": at least one integer digit, two decimals.
std::string TwoDecimals(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

// The decimal text of a 32-bit float, at most seven significant digits,
// never in exponent form.
std::string FloatText(float rate) {
  char text[64];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(rate));
  if (std::string_view(text).find_first_of("eE") != std::string_view::npos)
    std::snprintf(text, sizeof text, "%.9f", static_cast<double>(rate));
  return text;
}

}  // namespace

// Rounds half up on the decimal text, not on the binary value: 35.1235f prints as "35.1235", the
// fraction padded to "1235" keeps "123", and its fourth digit '5' rounds it to "35.124". A
// decimals value of 0 or less keeps no fraction, so 2.5 gives "3". A negative rate is rounded by
// its magnitude, and the sign is put back afterwards.
std::string FormatRatePercent(float rate, int16_t decimals) {
  const std::size_t kept = decimals > 0 ? static_cast<std::size_t>(decimals) : 0;
  std::string text = FloatText(rate);
  const bool negative = !text.empty() && text.front() == '-';
  if (negative)
    text.erase(0, 1);
  const std::size_t point = text.find('.');
  std::string digits = text.substr(0, point);  // the integer part
  std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
  fraction.resize(kept + 1, '0');
  // The digit just after the kept ones decides. Padding with '0' makes sure it exists even when
  // the text has no point.
  const bool roundUp = fraction[kept] >= '5';
  digits += fraction.substr(0, kept);
  if (roundUp) {
    std::size_t at = digits.size();
    // The carry runs through trailing nines: 9.9996 with 3 decimals turns "9999" into "0000", and
    // a leading '1' is added, giving "10.000".
    while (at > 0 && digits[at - 1] == '9')
      digits[--at] = '0';
    if (at == 0)
      digits.insert(digits.begin(), '1');
    else
      ++digits[at - 1];
  }
  std::string result = negative ? "-" : "";
  result += digits.substr(0, digits.size() - kept);
  if (kept > 0)
    result += "." + digits.substr(digits.size() - kept);
  return result;
}

PrintRateChecks::PrintRateChecks(fs::path settingsFile, tool::UiServices& ui)
    : settingsFile_(std::move(settingsFile)), ui_(ui) {}

// An empty base reaches the library as null. CheckPrintRate and PrintRateText rely on this to
// measure without asking for a raster. A nonzero overLimit counts as an overall excess.
Measurement PrintRateChecks::Measure(const fs::path& picture, const fs::path& base,
                                     LogoType type) const {
  const std::string picturePath = tool::NarrowPath(picture);
  const std::string basePath = tool::NarrowPath(base);
  const std::string settings = tool::NarrowPath(settingsFile_);
  Measurement measured;
  int32_t overLimit = 0;
  measured.result = PictConvert(picturePath.c_str(), base.empty() ? nullptr : basePath.c_str(),
                                settings.c_str(), LogoNumber(type), &overLimit, &measured.printRate,
                                &measured.peakRow, &measured.peakRate);
  measured.overLimit = overLimit != 0;
  return measured;
}

bool PrintRateChecks::ConvertLogo(const fs::path& picture, const fs::path& base,
                                  LogoType type) const {
  const Measurement measured = Measure(picture, base, type);
  switch (measured.result) {
    case PICT_OK:
      break;
    case PICT_ERR_FORMAT:
      ShowSendError(FixedText("データが画像データではありません。"));
      return false;
    case PICT_ERR_READ:
      // The library says the same when the picture reads well but its raster
      // cannot be written.
      if (Measure(picture, {}, type).result == PICT_OK)
        ShowRasterNotWritten(base);
      else
        ShowSendError(FixedText("画像データの読込みに失敗しました。"));
      return false;
    case PICT_ERR_NOT_MONO:
      ShowSendError(FixedText("画像データがモノクロではありません。"));
      return false;
    case PICT_ERR_SIZE:
      ShowSendError(FixedText("画像サイズが正しくありません。"));
      return false;
    default:
      ShowSendError(FixedText("画像データを変換できませんでした。(") +
                    std::to_string(measured.result) + ")");
      return false;
  }
  // A nonzero peak row counts as a partial excess. Together with overLimit, it decides which of
  // the three messages is shown.
  const bool peak = measured.peakRow != 0;
  if (measured.overLimit || peak) {
    const RateExcess kind = measured.overLimit && peak ? RateExcess::kBoth
                            : measured.overLimit       ? RateExcess::kOverall
                                                       : RateExcess::kPeak;
    ShowPrintRateError(kind, measured.printRate, OverallLimit(type));
    return false;
  }
  // A raster that is missing or short would reach the register as a broken logo.
  if (!RasterIsWhole(base, type)) {
    ShowRasterNotWritten(base);
    return false;
  }
  return true;
}

bool PrintRateChecks::RasterIsWhole(const fs::path& base, LogoType type) const {
  fs::path raster = base;
  raster += ".dat";
  std::error_code error;
  const std::uintmax_t size = fs::file_size(platform::ResolveCase(raster), error);
  return !error && size == RasterTextLength(type);
}

bool PrintRateChecks::CheckPrintRate(const fs::path& picture, LogoType type) const {
  const Measurement measured = Measure(picture, {}, type);
  // Passes only when the library reads the picture and neither the overall limit nor a peak row is
  // reported.
  return measured.result == PICT_OK && !measured.overLimit && measured.peakRow == 0;
}

std::string PrintRateChecks::PrintRateText(const fs::path& picture, LogoType type) const {
  const Measurement measured = Measure(picture, {}, type);
  if (measured.result != PICT_OK)
    return {};
  std::string text = TwoDecimals(measured.printRate) + "%";
  // Gives, for example, "35.12%(21.40%)" when the peak is 21.4; with a peak of 17.9 it gives only
  // "35.12%".
  if (measured.peakRate >= kPeakShownFrom)
    text += "(" + TwoDecimals(measured.peakRate) + "%)";
  return text;
}

void PrintRateChecks::ShowPrintRateError(RateExcess kind, float rate, int16_t limit) const {
  // The overall rate is shown with three decimals through FormatRatePercent. The lines within the
  // message are separated by a bare "\r".
  const std::string overall = FixedText("全体の印字率オーバー!!    [印字率 : ") +
                              FormatRatePercent(rate, 3) + FixedText("%]\r   全体の制限印字率 [") +
                              std::to_string(limit) + FixedText("%] を超えています\r") +
                              FixedText("   黒い部分を減らしてください");
  const std::string peak = FixedText("部分的な印字率オーバー!!\r") +
                           FixedText("   黒が集中している部分を減らしてください");
  std::string text;
  switch (kind) {
    case RateExcess::kBoth:
      text = overall + "\r" + peak;
      break;
    case RateExcess::kOverall:
      text = overall;
      break;
    case RateExcess::kPeak:
      text = peak;
      break;
    // Any other kind shows nothing.
    default:
      return;
  }
  ui_.ShowMessage({std::move(text), FixedText("印字率エラー"), tool::MessageButtons::kOk,
                   tool::MessageIcon::kWarning});
}

int16_t PrintRateChecks::OverallLimit(LogoType type) const {
  // When the type's section has no "limit" key, the limit is 30.
  return static_cast<int16_t>(
      platform::GetPrivateProfileInt(Section("PerLimit", type), "limit", 30, settingsFile_));
}

std::uintmax_t PrintRateChecks::RasterTextLength(LogoType type) const {
  // 16-bit values, as the library keeps them.
  const std::string section = Section("IMAGE LOGO", type);
  const auto width = static_cast<uint16_t>(
      platform::GetPrivateProfileInt(section, "TOTALWIDTH", 288, settingsFile_));
  const auto height = static_cast<uint16_t>(
      platform::GetPrivateProfileInt(section, "TOTALHEIGHT", 130, settingsFile_));
  // With the defaults 288 by 130, the row has (287 / 8) + 1 = 36 bytes, and the file must be 2 ×
  // 36 × 130 = 9360 bytes.
  const auto rowBytes = static_cast<uint16_t>(static_cast<uint16_t>(width - 1) / 8 + 1);
  return std::uintmax_t{2} * rowBytes * height;
}

void PrintRateChecks::ShowRasterNotWritten(const fs::path& base) const {
  fs::path raster = base;
  raster += ".dat";
  // When something that is not a file stands at the raster's name, the message names it and says
  // what it is; otherwise it asks the user to check that the Temp folder can be written.
  if (const auto taken = platform::NotAFileAt(platform::ResolveCase(raster))) {
    ShowSendError(FixedText("送信するロゴデータを作成できませんでした。") +
                  tool::FailureLines(*taken));
    return;
  }
  ShowSendError(
      FixedText("送信するロゴデータを作成できませんでした。\r\n"
                "Tempフォルダに書き込めるか確認してください。"));
}

void PrintRateChecks::ShowSendError(std::string text) const {
  ui_.ShowMessage({std::move(text), FixedText("送信エラー"), tool::MessageButtons::kOk,
                   tool::MessageIcon::kWarning});
}

}  // namespace crestpad
