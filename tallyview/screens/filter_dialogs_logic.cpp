/*
 * Turns the filter dialogs' texts into the session's PLU filter. ReadWholeNumber parses the range
 * bounds, RangeDialogLogic checks them and stores them, and DeptDialogLogic lists the reading's
 * department names and stores the one selected. Each sets chosen_ only after writing pluFilter, so
 * chosen() read after the dialog tells whether the filter changed.
 */
#include "tallyview/screens/filter_dialogs_logic.h"

#include <limits>

#include "platform/ascii_text.h"
#include "tallyview/core/csv_fields.h"
#include "tallyview/core/sales_grid.h"
#include "tool_common/leading_number.h"

namespace tallyview {

namespace {

// The text of a name that LoadDeptNames leaves when the reading has no
// department record: one double quote.
constexpr std::string_view kNoDepartment = "\"";

}  // namespace

std::optional<int32_t> ReadWholeNumber(std::string_view text) {
  // Only plain decimals: no exponent (a cell number reads no hexadecimal).
  if (text.find_first_of("eE") != std::string_view::npos)
    return std::nullopt;
  const std::optional<double> number = CellNumber(text);
  if (!number)
    return std::nullopt;
  // Rounding comes before the range test: "2.5" gives 2, "3.5" gives 4, and 2147483647.4 rounds
  // back into range.
  const double rounded = tool::RoundHalfEven(*number);
  if (rounded < std::numeric_limits<int32_t>::min() ||
      rounded > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  // The cast is defined only because the test above kept the rounded value within int32_t.
  return static_cast<int32_t>(rounded);
}

std::string RangeDialogLogic::Title() const {
  return session_.catalogue().GetMesText("ViewSales", "PLURangeSelTitle");
}

RangeDialogLogic::Outcome RangeDialogLogic::Accept() {
  const std::optional<int32_t> minimum = ReadWholeNumber(minimum_);
  const std::optional<int32_t> maximum = ReadWholeNumber(maximum_);
  if (!minimum || !maximum)
    return Outcome::kClose;
  // Equal bounds are accepted; only a maximum strictly below the minimum, such as 10 to 5, is
  // refused.
  if (*maximum < *minimum) {
    const tool::TextCatalogue& catalogue = session_.catalogue();
    session_.ui().ShowMessage({catalogue.GetMesText("ViewSales", "ErrMsg01"),
                               catalogue.GetMesText("Window Title", "Title"),
                               tool::MessageButtons::kOk, tool::MessageIcon::kError});
    // Staying leaves the texts and the filter untouched so the user can correct them.
    return Outcome::kStay;
  }
  session_.state.pluFilter.min = *minimum;
  session_.state.pluFilter.max = *maximum;
  chosen_ = true;
  return Outcome::kClose;
}

DeptDialogLogic::DeptDialogLogic(TallyviewSession& session) : session_(session) {
  for (const std::string& name : session_.state.deptNames) {
    // The one-quote entry stands for a reading without department records, so such a reading lists
    // no names.
    if (name != kNoDepartment)
      names_.push_back(UnquoteCsvField(name));
  }
  // The value -1 means nothing is selected, and Accept then stores nothing.
  selected_ = names_.empty() ? -1 : 0;
}

void DeptDialogLogic::Select(int index) {
  // Out-of-range indices are ignored, so selected_ is always -1 or a valid index into names_.
  if (index >= 0 && index < static_cast<int>(names_.size()))
    selected_ = index;
}

void DeptDialogLogic::Accept() {
  if (selected_ < 0)
    return;
  session_.state.pluFilter.dept = names_[selected_];
  chosen_ = true;
}

}  // namespace tallyview
