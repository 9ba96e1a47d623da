/*
 * Builds a sample pie of eleven long-named slices, each 9999999.99 with two decimals, for the
 * legend layout tests.
 */
#include "tallyview/core/testing/chart_samples.h"

#include <string>

#include "tool_common/fixed_text.h"

namespace tallyview::testing {

ChartData PieOfLongNames() {
  ChartData data;
  data.valueCaption = tool::FixedText("金額");
  for (int i = 1; i <= 11; ++i) {
    data.labels.push_back(tool::FixedText("特選北海道産濃厚牛乳仕立品質第") + std::to_string(i));
    data.values.push_back(9999999.99);
  }
  data.decimals = 2;
  return data;
}

}  // namespace tallyview::testing
