/*
 * Finds the largest scale, 1 at most, at which a print fits while its text stays at least
 * kSmallestPrintPoints, and words the refusal when none exists. FitWidthScale derives the first
 * guess from the width at scale 1 and lets FitScale step down from it.
 */
#include "tool_common/print_fit.h"

#include <algorithm>

#include "tool_common/fixed_text.h"

namespace tool {
namespace {

// Each step down from the estimate, where the print's rounding still keeps
// it from fitting.
constexpr double kScaleStep = 0.99;

}  // namespace

bool ReadableAt(double fontPoints, double scale) {
  return fontPoints * scale >= kSmallestPrintPoints;
}

std::optional<double> FitScale(double fontPoints, double estimate,
                               const std::function<bool(double scale)>& fits) {
  // From an estimate of 0.8 the tries are 0.8, 0.792, 0.784 and so on; with 10-point text the loop
  // ends once the scale drops below 0.6. A non-positive estimate tries nothing.
  for (double scale = std::min(1.0, estimate); scale > 0 && ReadableAt(fontPoints, scale);
       scale *= kScaleStep) {
    if (fits(scale))
      return scale;
  }
  return std::nullopt;
}

std::optional<double> FitWidthScale(double fontPoints, int32_t available,
                                    const std::function<int32_t(double scale)>& widthAt) {
  const int32_t needed = widthAt(1);
  // A non-positive width at scale 1 starts at 1; available 9000 against 12000 needed starts at
  // 0.75.
  return FitScale(fontPoints, needed > 0 ? static_cast<double>(available) / needed : 1,
                  [&](double scale) { return widthAt(scale) <= available; });
}

std::string PaperTooSmallMessage(std::string_view printed, std::string_view holdingPaper) {
  const std::string what(printed);
  return FixedText("用紙が小さすぎるため、") + (what.empty() ? "" : what + FixedText("を")) +
         FixedText("印刷しませんでした。この用紙に合わせて縮小すると、") +
         (what.empty() ? "" : what + FixedText("の")) +
         FixedText("文字が小さすぎて読めなくなります。\nプリンタの設定で、") +
         (holdingPaper.empty()
              ? FixedText("もっと大きな用紙か、用紙の横向きを選んでください。")
              : std::string(holdingPaper) + FixedText("以上の大きさの用紙を選んでください。"));
}

}  // namespace tool
