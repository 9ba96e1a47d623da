#pragma once
// Charts' data for the tests of the charts and their legends.

#include "tallyview/core/chart_data.h"

namespace tallyview::testing {

// A pie of eleven slices with long names (fifteen full-width characters and
// a number) and the largest amounts (9999999.99): a legend that needs more
// room than a chart of 800 x 400 pixels gives it beside the pie in the
// chart's own font.
ChartData PieOfLongNames();

}  // namespace tallyview::testing
