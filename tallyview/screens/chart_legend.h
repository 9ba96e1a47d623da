#pragma once
// A sales chart's legend fitted to the room the chart has, and the check
// that every entry of it shows whole. Qt gives a legend short of room less
// than its entries need and scrolls, shortens or hides what does not fit:
// a bar chart's one entry takes a smaller font instead (FitBarLegend), a
// pie's legend moves below the pie and at the last shortens its names
// (PieLegend).

#include <QStringList>
#include <vector>

#include "tallyview/core/chart_data.h"

class QChart;
class QFont;
class QFontMetrics;
class QGraphicsItem;
class QLegend;

namespace tallyview {

// Below 6 points a legend entry or a bar's name could no longer be read.
inline constexpr int kSmallestChartTextPixels = 8;

// No chart is made taller than this for its legend: taller than any screen.
inline constexpr int kTallestChartPixels = 2048;

// The texts a chart's legend holds, one for each entry, shown or not. Qt
// keeps them among the legend's graphics items and names them nowhere: the
// fitting here finds them so, and so do the tests that read what a legend
// draws.
std::vector<const QGraphicsItem*> LegendTextItems(const QLegend& legend);

// Whether every entry of the chart's legend is drawn whole, as set, within
// the legend and the chart.
bool ShowsEveryLegendEntry(const QChart& chart);

// A bar chart's legend in the chart's font, made smaller until its one entry
// shows (or the font is the smallest).
void FitBarLegend(QChart& chart);

// A pie's legend, which names each slice (the slices of the chart's first
// series) with its figures.
class PieLegend {
 public:
  PieLegend() = default;
  explicit PieLegend(const ChartData& data);

  // Slice's legend entry, its name whole, as it is drawn (plain text; the
  // slice is given it as ChartText).
  QString Label(int slice) const;

  // Lays the legend out for the chart's size: beside the pie in the largest
  // font in which every entry shows whole (Qt gives a legend there at most
  // two fifths of the width); else below it, in as many columns as the
  // width holds; else below in the smallest font, the names shortened,
  // marked "…", the figures whole. Where even that leaves an entry out,
  // ShowsEveryLegendEntry tells.
  void Fit(QChart& chart) const;

  // The least height, from from up, at which a chart of that width shows
  // every entry with its name whole, beside the pie or below it (from where
  // no height up to kTallestChartPixels does). The chart is left at its own
  // size, its legend fitted to it.
  int LeastHeight(QChart& chart, int width, int from) const;

 private:
  // Each slice's legend entry: its name, shortened to nameWidth pixels of
  // metrics where given, and its figures, handed over as text.
  void LabelSlices(QChart& chart, const QFontMetrics* metrics = nullptr, int nameWidth = 0) const;

  QStringList names_;
  QStringList figures_;
};

}  // namespace tallyview
