#pragma once
// The paper to name where the report was refused as too small for the one
// chosen: the smallest standard size on which it would print readably, so
// that the user is never sent back to the paper just refused.

#include <optional>
#include <string>

#include "daysheet/daily_report.h"
#include "tool_common/printer.h"

namespace daysheet {

// Of the standard sizes, portrait, the smallest first ("A5", "JIS B5",
// "A4", "JIS B4", "A3", named as the set-up dialog names them), the first on
// which the report stands readably (every text whole at 6 points or more),
// measured on the document's printer at its resolution with the unprintable
// margins of its paper; nullopt when none holds it: a text too long for its
// cell even where the page is not scaled down. The document only measures:
// nothing is drawn on it.
std::optional<std::string> HoldingPaper(tool::PrintDocument& measure, const DailyReport& report);

}  // namespace daysheet
