#include "tallyview/screens/chart_legend.h"

#include <algorithm>
#include <cmath>

#include <QChart>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>

#include "tallyview/screens/chart_text.h"
#include "tool_common/qt/cp932_qstring.h"

namespace tallyview {

namespace {

// The legend beside the pie, as Qt lays it out, in that font.
void PlaceLegendBeside(QChart& chart, const QFont& font) {
  QLegend* legend = chart.legend();
  legend->setFont(font);
  if (!legend->isAttachedToChart())
    legend->attachToChart();
  legend->setAlignment(Qt::AlignRight);
  chart.setPlotArea(QRectF());  // laid out by the chart again
  chart.layout()->activate();
}

// The legend below the pie, in as many columns as the chart's width holds,
// in that font.
void PlaceLegendBelow(QChart& chart, const QFont& font) {
  QLegend* legend = chart.legend();
  legend->setFont(font);
  // Detached, a legend aligned left is a column that goes on in the next
  // where its height ends.
  legend->setAlignment(Qt::AlignLeft);
  if (legend->isAttachedToChart())
    legend->detachFromChart();
  const QRectF area = QRectF(chart.rect()).marginsRemoved(QMarginsF(chart.margins()));
  // At most half the height; the pie keeps the room above the rows used.
  const qreal most = std::floor(area.height() / 2);
  const auto placeAt = [&](qreal height) {
    legend->setGeometry(QRectF(area.left(), area.bottom() - height, area.width(), height));
    legend->layout()->activate();
  };
  // Where each text stands within the legend.
  const auto textPlaces = [legend] {
    std::vector<QPointF> places;
    for (const QGraphicsItem* text : LegendTextItems(*legend))
      places.push_back(text->scenePos() - legend->geometry().topLeft());
    return places;
  };
  const auto samePlace = [](const QPointF& a, const QPointF& b) {
    return std::abs(a.x() - b.x()) < 0.5 && std::abs(a.y() - b.y()) < 0.5;
  };
  placeAt(most);
  const std::vector<QPointF> full = textPlaces();
  qreal used = 0;
  for (const QGraphicsItem* text : LegendTextItems(*legend))
    used = std::max(used, text->sceneBoundingRect().bottom() - legend->geometry().top());
  // The least height that keeps the rows: Qt ends a column a row early
  // where the legend is not a row taller than its texts. A taller legend
  // keeps at least the rows of a shorter one.
  const auto keepsRows = [&](qreal height) {
    placeAt(height);
    const std::vector<QPointF> places = textPlaces();
    return std::equal(places.begin(), places.end(), full.begin(), full.end(), samePlace);
  };
  qreal tooShort = std::min(most, std::ceil(used) + 4) - 1;
  qreal height = most;
  while (height - tooShort > 1) {
    const qreal middle = std::floor((tooShort + height) / 2);
    if (keepsRows(middle))
      height = middle;
    else
      tooShort = middle;
  }
  placeAt(height);
  const qreal title =
      chart.title().isEmpty() ? 0 : std::ceil(QFontMetricsF(chart.titleFont()).height()) + 4;
  chart.setPlotArea(QRectF(area.left(), area.top() + title, area.width(),
                           std::max<qreal>(1, area.height() - height - title)));
  chart.layout()->activate();
}

}  // namespace

std::vector<const QGraphicsItem*> LegendTextItems(const QLegend& legend) {
  std::vector<const QGraphicsItem*> texts;
  std::vector<const QGraphicsItem*> items;
  for (const QGraphicsItem* child : legend.childItems())
    items.push_back(child);
  while (!items.empty()) {
    const QGraphicsItem* item = items.back();
    items.pop_back();
    for (const QGraphicsItem* child : item->childItems())
      items.push_back(child);
    if (item->type() == QGraphicsTextItem::Type || item->type() == QGraphicsSimpleTextItem::Type)
      texts.push_back(item);
  }
  return texts;
}

bool ShowsEveryLegendEntry(const QChart& chart) {
  const QLegend& legend = *chart.legend();
  if (!legend.isVisible())
    return false;
  // Within the legend and the chart, a pixel of rounding allowed.
  const QRectF shown =
      legend.sceneBoundingRect().intersected(chart.sceneBoundingRect()).adjusted(-1, -1, 1, 1);
  // What each label draws (the legend lays its labels out as rich text).
  QStringList labels;
  for (const QLegendMarker* marker : legend.markers())
    labels.append(DrawnChartText(marker->label()));
  // Each text drawn, whole: as set, not shortened nor hidden by the legend.
  QStringList drawn;
  for (const QGraphicsItem* text : LegendTextItems(legend)) {
    if (!text->isVisible() || !shown.contains(text->sceneBoundingRect()))
      return false;
    if (const auto* rich = dynamic_cast<const QGraphicsTextItem*>(text))
      drawn.append(rich->toPlainText());
    else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(text))
      drawn.append(simple->text());
  }
  labels.sort();
  drawn.sort();
  return drawn == labels;
}

void FitBarLegend(QChart& chart) {
  QLegend* legend = chart.legend();
  QFont font = chart.font();
  legend->setFont(font);
  chart.layout()->activate();
  while (!ShowsEveryLegendEntry(chart) && font.pixelSize() > kSmallestChartTextPixels) {
    font.setPixelSize(font.pixelSize() - 1);
    legend->setFont(font);
    chart.layout()->activate();
  }
}

PieLegend::PieLegend(const ChartData& data) {
  for (const PieLegendEntry& entry : PieLegendEntries(data)) {
    names_.append(tool::FromCp932(entry.name));
    figures_.append(tool::FromCp932(entry.figures));
  }
}

QString PieLegend::Label(int slice) const {
  return names_.value(slice) + figures_.value(slice);
}

void PieLegend::Fit(QChart& chart) const {
  const QFont design = chart.font();
  const auto fitsInSomeSize = [&chart, &design](void (*place)(QChart&, const QFont&)) {
    for (QFont font = design; font.pixelSize() >= kSmallestChartTextPixels;
         font.setPixelSize(font.pixelSize() - 1)) {
      place(chart, font);
      if (ShowsEveryLegendEntry(chart))
        return true;
    }
    return false;
  };
  LabelSlices(chart);
  if (fitsInSomeSize(&PlaceLegendBeside) || fitsInSomeSize(&PlaceLegendBelow))
    return;
  QFont smallest = design;
  smallest.setPixelSize(kSmallestChartTextPixels);
  const QFontMetrics metrics(smallest);
  int widest = 0;
  for (const QString& name : names_)
    widest = std::max(widest, metrics.horizontalAdvance(name));
  for (int width = widest - 1; width > 0; width -= std::max(1, widest / 20)) {
    LabelSlices(chart, &metrics, width);
    PlaceLegendBelow(chart, smallest);
    if (ShowsEveryLegendEntry(chart))
      return;
  }
  LabelSlices(chart);
  PlaceLegendBeside(chart, smallest);
}

int PieLegend::LeastHeight(QChart& chart, int width, int from) const {
  const QSizeF size = chart.size();
  // A larger font needs more room: where the entries show in some font,
  // they show in the smallest.
  QFont smallest = chart.font();
  smallest.setPixelSize(kSmallestChartTextPixels);
  LabelSlices(chart);
  const auto showsAt = [&](int height) {
    chart.resize(width, height);
    for (void (*place)(QChart&, const QFont&) : {&PlaceLegendBeside, &PlaceLegendBelow}) {
      place(chart, smallest);
      if (ShowsEveryLegendEntry(chart))
        return true;
    }
    return false;
  };
  int least = from;
  if (!showsAt(from)) {
    // Doubled to a height where it shows, then halved back to the least
    // such height.
    int hides = std::max(from, 1);
    int shows = std::min(2 * hides, kTallestChartPixels);
    while (shows > hides && !showsAt(shows)) {
      hides = shows;
      shows = std::min(2 * shows, kTallestChartPixels);
    }
    if (shows > hides) {
      while (shows - hides > 1) {
        const int middle = hides + (shows - hides) / 2;
        if (showsAt(middle))
          shows = middle;
        else
          hides = middle;
      }
      least = shows;
    }
  }
  chart.resize(size);
  Fit(chart);
  return least;
}

void PieLegend::LabelSlices(QChart& chart, const QFontMetrics* metrics, int nameWidth) const {
  const QList<QAbstractSeries*> all = chart.series();
  auto* series = all.isEmpty() ? nullptr : qobject_cast<QPieSeries*>(all.first());
  if (!series)
    return;
  const QList<QPieSlice*> slices = series->slices();
  for (int i = 0; i < slices.size() && i < names_.size(); ++i) {
    // Shortened as drawn, then handed over as text.
    const QString name =
        metrics ? metrics->elidedText(names_[i], Qt::ElideRight, nameWidth) : names_[i];
    slices[i]->setLabel(ChartText(name + figures_[i]));
  }
}

}  // namespace tallyview
