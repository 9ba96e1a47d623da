#pragma once
// How a print laid out for larger paper comes out on the paper chosen: as
// laid out where it fits the printable area; else scaled down whole (or laid
// out anew to the width), as long as its text can still be read. Where it
// could not be read, nothing is printed and the user is told so. No print
// is cut at the paper's edge.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tool {

// No printed text is smaller than this: below it, figures cannot be read.
inline constexpr double kSmallestPrintPoints = 6;

// Whether a text of fontPoints can still be read at scale.
bool ReadableAt(double fontPoints, double scale);

// The scale at which a print fits, fits(scale) telling whether it does: the
// estimate (1 at most), else each step of 1 % below it, the first at which
// it fits; nullopt when the print's text of fontPoints would become
// unreadable first.
std::optional<double> FitScale(double fontPoints, double estimate,
                               const std::function<bool(double scale)>& fits);

// FitScale for a print whose width in twips at a scale widthAt tells: the
// estimate is the available width over its width as laid out (at 1).
std::optional<double> FitWidthScale(double fontPoints, int32_t available,
                                    const std::function<int32_t(double scale)>& widthAt);

// What a print refused for paper too small for it tells (code page 932):
// printed names the print ("日報"), empty for any print; holdingPaper a
// paper that holds the print ("A4", never the paper refused), where only a
// larger one helps; empty where larger paper or landscape does.
std::string PaperTooSmallMessage(std::string_view printed = {}, std::string_view holdingPaper = {});

}  // namespace tool
