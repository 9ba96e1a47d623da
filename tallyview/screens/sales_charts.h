#pragma once
// chSales(0) and chSales(1): the viewer's two charts on Qt Charts, bars of a
// page or top-ten pies, filled at once from what the viewer's logic stages
// (no events run in the middle, so no click can rebuild a chart being
// filled). A double-click on a series recolours it with a colour the user
// picks. Tab stops at a chart (ringed by the focus), and the keys that
// scroll go on to the area round it.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tallyview/core/chart_data.h"
#include "tallyview/core/report_printing.h"
#include "tallyview/screens/chart_legend.h"

class QChart;
class QChartView;

namespace tallyview {

// The colour dialog: a colour, or nullopt when the user cancelled.
using ColourChooser = std::function<std::optional<QColor>(const QColor& current)>;

class SalesChart : public QWidget {
 public:
  SalesChart(ColourChooser chooser, QWidget* parent);

  // Two-dimensional bars, one per row, each named under its bar.
  void ShowBars(const ChartData& data);
  // One pie, a slice per row.
  void ShowPie(const ChartData& data);

  QChartView* view() const { return view_; }
  // The chart as a picture, with its size in twips, for the printer.
  ChartPicture Picture() const;
  // The chart as shown (its colours too), laid out anew for a room on the
  // paper of size pixels of 15 twips, as on the screen, so that its texts
  // print at their size; nullopt where they could not all be read there.
  std::optional<ChartPicture> PictureFor(const QSize& size) const;
  // The copy of the chart that PictureFor draws, laid out for the room.
  std::unique_ptr<SalesChart> LaidOutFor(const QSize& size) const;
  // The least height, from from up, at which the chart, of that width,
  // shows each entry of a pie's legend with its name whole (from for bars,
  // and where no height does).
  int LeastHeight(int width, int from);
  // The least width, from from up, at which the chart, of that height,
  // names each bar whole beside the next: from where it names them all at
  // the size it has and that was not asked before for what it shows (and
  // for pies, and where no width up to four times from does).
  int LeastWidth(int from, int height);
  // Whether every text shows whole: each bar's name under its bar, beside
  // the next, and each entry of the legend.
  bool ShowsEveryText() const;
  // The names under the bars, as shown, left to right.
  std::vector<std::string> BarNames() const;
  // Recolours series (the bar set, or the slice of a pie) as a double-click
  // does; false when the user cancelled.
  bool Recolour(int series);
  // The fill colour of a series.
  QColor SeriesColour(int series) const;
  int seriesCount() const;
  // Whether every entry of the legend is drawn whole, as set, within the
  // legend and the chart; and the legend's font size.
  bool LegendShowsEveryEntry() const;
  int legendPixelSize() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Shows the chart in place of the one before.
  void Install(QChart* chart);
  void FitLegend();
  // The bars' names and value numbers, each fitted to the room the other
  // leaves.
  void FitAxes();
  void FitValueNumbers();
  void FitBarNames();
  // Whether the value axis shows the number of every tick.
  bool ValueNumbersShown() const;
  // How the names under the bars stand: each whole, one passing the chart's
  // edge below (too long), or one left out or over the next (crowded).
  enum class NameFit { kWhole, kTooLong, kCrowded };
  NameFit FitOfNames() const;
  bool BarsNamed() const;

  ColourChooser chooser_;
  QChartView* view_;
  // What the chart shows, for a copy laid out for paper.
  ChartData data_;
  bool pie_ = false;
  // A pie's legend: its slices' names and figures.
  PieLegend pieLegend_;
  // The last LeastHeight asked for, and its answer.
  struct {
    int width = -1;
    int from = -1;
    int least = 0;
  } leastHeight_;
  // The last LeastWidth asked for, and its answer.
  struct {
    int from = -1;
    int height = -1;
    int least = 0;
  } leastWidth_;
};

}  // namespace tallyview
