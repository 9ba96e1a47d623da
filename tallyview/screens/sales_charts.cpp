#include "tallyview/screens/sales_charts.h"

#include <algorithm>
#include <cmath>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QSet>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QValueAxis>

#include "tallyview/screens/chart_text.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/window_geometry.h"

namespace tallyview {

namespace {

// The charts print at this many times the screen's resolution.
constexpr int kPrintScale = 2;

constexpr QChar kZeroWidthSpace(0x200B);

// The category axis keeps one of equal names: equal labels are told apart by
// zero-width spaces, which do not show. Each is handed over as text.
QStringList DistinctLabels(const QStringList& labels) {
  QStringList distinct;
  QSet<QString> seen;
  for (QString text : labels) {
    while (seen.contains(text))
      text += kZeroWidthSpace;
    seen.insert(text);
    distinct.append(ChartText(text));
  }
  return distinct;
}

QValueAxis* ValueAxisOf(const QChart& chart) {
  for (QAbstractAxis* axis : chart.axes(Qt::Vertical)) {
    if (auto* values = qobject_cast<QValueAxis*>(axis))
      return values;
  }
  return nullptr;
}

QBarCategoryAxis* CategoryAxisOf(const QChart& chart) {
  for (QAbstractAxis* axis : chart.axes(Qt::Horizontal)) {
    if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
      return categories;
  }
  return nullptr;
}

// The names under the bars: the axis's texts that stand turned.
std::vector<const QGraphicsTextItem*> NameItems(const QChartView& view) {
  std::vector<const QGraphicsTextItem*> names;
  for (const QGraphicsItem* item : view.scene()->items()) {
    const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
    if (text && text->rotation() != 0 && !text->toPlainText().isEmpty())
      names.push_back(text);
  }
  std::sort(names.begin(), names.end(), [](const auto* a, const auto* b) {
    return a->sceneBoundingRect().left() < b->sceneBoundingRect().left();
  });
  return names;
}

// What carries the colour of each series: a pie's slices, or the bar sets.
struct SeriesColours {
  QList<QPieSlice*> slices;
  QList<QBarSet*> sets;

  int count() const { return static_cast<int>(slices.size() + sets.size()); }
  QColor Get(int series) const {
    return slices.isEmpty() ? sets.at(series)->color() : slices.at(series)->color();
  }
  void Set(int series, const QColor& colour) const {
    if (slices.isEmpty())
      sets.at(series)->setColor(colour);
    else
      slices.at(series)->setColor(colour);
  }
};

// Round ticks: both ends are multiples of the step, so that every tick
// between them is one too, and the one at zero is figured as 0 exactly.
void ApplyScale(QValueAxis& axis, const AxisScale& scale) {
  const AxisEnds ends = AxisEndsOf(scale);
  axis.setRange(ends.minimum, ends.maximum);
  axis.setTickCount(TickCount(scale));
  const bool huge = std::max(std::abs(scale.minimum), std::abs(scale.maximum)) >= 1e15;
  axis.setLabelFormat(huge ? QStringLiteral("%.6g")
                           : QStringLiteral("%.") + QString::number(scale.decimals) +
                                 QStringLiteral("f"));
}

SeriesColours ColoursOf(const QChart& chart) {
  SeriesColours colours;
  const QList<QAbstractSeries*> all = chart.series();
  if (all.isEmpty())
    return colours;
  if (auto* pie = qobject_cast<QPieSeries*>(all.first()))
    colours.slices = pie->slices();
  else if (auto* bars = qobject_cast<QBarSeries*>(all.first()))
    colours.sets = bars->barSets();
  return colours;
}

// A chart scrolls nothing itself: the keys that scroll go on to the client
// area round it, so that they bring its parts into view on a small screen.
class ChartView : public QChartView {
 public:
  using QChartView::QChartView;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        event->ignore();
        return;
      default:
        QChartView::keyPressEvent(event);
    }
  }
};

}  // namespace

SalesChart::SalesChart(ColourChooser chooser, QWidget* parent)
    : QWidget(parent), chooser_(std::move(chooser)), view_(new ChartView(this)) {
  auto* layout = new QVBoxLayout(this);
  // Room for the ring that shows the focus.
  layout->setContentsMargins(tool::kFocusRingWidth, tool::kFocusRingWidth, tool::kFocusRingWidth,
                             tool::kFocusRingWidth);
  layout->addWidget(view_);
  // Tab stops at the chart, which brings it into view in a client area that
  // scrolls; a click leaves the focus where it is, so that the two clicks
  // of a double-click (which recolours a series) land where they aimed.
  view_->setFocusPolicy(Qt::TabFocus);
  view_->setRenderHint(QPainter::Antialiasing);
  view_->chart()->setFont(tool::DesignFont(tool::DesignFace::kProportionalGothic, 9));
}

bool SalesChart::LegendShowsEveryEntry() const {
  return ShowsEveryLegendEntry(*view_->chart());
}

int SalesChart::legendPixelSize() const {
  return view_->chart()->legend()->font().pixelSize();
}

void SalesChart::Install(QChart* chart) {
  leastHeight_ = {};
  leastWidth_ = {};
  QChart* old = view_->chart();
  view_->setChart(chart);
  delete old;
  FitLegend();
  FitAxes();
}

void SalesChart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitLegend();
  FitAxes();
}

bool SalesChart::ValueNumbersShown() const {
  const QValueAxis* axis = ValueAxisOf(*view_->chart());
  if (!axis)
    return true;
  // The numbers at the ticks, as the axis writes them.
  QSet<QString> numbers;
  const int ticks = axis->tickCount();
  const QByteArray format = axis->labelFormat().toLatin1();
  for (int tick = 0; tick < ticks; ++tick) {
    const double value = FiguredTick({axis->min(), axis->max()}, ticks, tick);
    numbers.insert(QString::asprintf(format.constData(), value));
  }
  QSet<QString> shown;
  for (const QGraphicsItem* item : view_->scene()->items()) {
    const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
    if (text && text->isVisible() && text->rotation() == 0 && numbers.contains(text->toPlainText()))
      shown.insert(text->toPlainText());
  }
  return shown.size() == numbers.size();
}

// The names under the bars take their room from the value axis's height,
// and the axis's numbers theirs from the bars' width: the numbers are
// fitted to the axis the names leave, and the names fitted again where
// those numbers changed how they stand.
void SalesChart::FitAxes() {
  constexpr int kMostRounds = 3;
  for (int round = 0; round < kMostRounds; ++round) {
    FitBarNames();
    const NameFit names = FitOfNames();
    FitValueNumbers();
    if (pie_ || FitOfNames() == names)
      return;
  }
}

// Qt leaves out a number that would run into the one beside it, and cuts one
// the axis has no room for: a short axis takes coarser steps until every
// tick shows its number, as a taller one does.
void SalesChart::FitValueNumbers() {
  QChart* chart = view_->chart();
  QValueAxis* axis = ValueAxisOf(*chart);
  if (pie_ || !axis)
    return;
  chart->resize(view_->size());
  for (const int parts : {8, 4, 2, 1}) {
    ApplyScale(*axis, parts == 8 ? data_.scale
                                 : RoundScale(data_.scale.minimum, data_.scale.maximum, parts));
    chart->layout()->activate();
    if (ValueNumbersShown())
      return;
  }
}

SalesChart::NameFit SalesChart::FitOfNames() const {
  const std::vector<const QGraphicsTextItem*> names = NameItems(*view_);
  if (names.size() != data_.size())
    return NameFit::kCrowded;
  // Each whole within the chart and clear of the next (a pixel of rounding
  // allowed); Qt leaves out a name that would not stand whole beside its
  // bar.
  const QRectF chart = view_->chart()->sceneBoundingRect().adjusted(-1, -1, 1, 1);
  // A name's text, without the blank margin round it.
  const auto textOf = [](const QGraphicsTextItem& name) {
    const qreal margin = name.document()->documentMargin();
    return name.sceneBoundingRect().adjusted(margin, margin, -margin, -margin);
  };
  NameFit fit = NameFit::kWhole;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const QRectF name = textOf(*names[i]);
    if (!names[i]->isVisible() || name.left() < chart.left() || name.right() > chart.right())
      return NameFit::kCrowded;
    if (i + 1 < names.size() && name.right() > textOf(*names[i + 1]).left() + 1)
      return NameFit::kCrowded;
    if (name.top() < chart.top() || name.bottom() > chart.bottom())
      fit = NameFit::kTooLong;
  }
  return fit;
}

bool SalesChart::BarsNamed() const {
  return FitOfNames() == NameFit::kWhole;
}

// A name under each bar, as large as the chart's texts where there is room
// for it beside the next, smaller where there is not; a name longer than
// the room the bars leave under them (half the chart's height at most: a
// name the register holds fits a chart of 200 pixels) is shortened, marked
// "…".
void SalesChart::FitBarNames() {
  QChart* chart = view_->chart();
  QBarCategoryAxis* axis = CategoryAxisOf(*chart);
  if (pie_ || !axis || data_.labels.empty())
    return;
  chart->resize(view_->size());
  const int height = std::max(1, view_->height());
  int room = height / 2;
  QFont font = chart->font();
  for (;;) {
    const QFontMetrics metrics(font);
    QStringList names;
    // Without the blanks that pad the register's names, which show nothing.
    for (const std::string& label : data_.labels) {
      QString name = tool::FromCp932(label);
      while (name.endsWith(QChar(' ')) || name.endsWith(QChar(0x3000)))
        name.chop(1);
      names.append(metrics.elidedText(name, Qt::ElideRight, room));
    }
    axis->setLabelsFont(font);
    axis->setCategories(DistinctLabels(names));
    chart->layout()->activate();
    const NameFit fit = FitOfNames();
    if (fit == NameFit::kWhole)
      return;
    if (fit == NameFit::kTooLong && room > height / 5) {
      room -= std::max(1, height / 20);
      continue;
    }
    if (font.pixelSize() <= kSmallestChartTextPixels)
      return;
    font.setPixelSize(font.pixelSize() - 1);
  }
}

int SalesChart::LeastHeight(int width, int from) {
  if (!pie_)
    return from;
  if (leastHeight_.width != width || leastHeight_.from != from) {
    // The view within the ring that shows the focus.
    const QMargins ring = layout()->contentsMargins();
    const int across = ring.left() + ring.right();
    const int down = ring.top() + ring.bottom();
    QChart& chart = *view_->chart();
    chart.resize(view_->size());
    leastHeight_ = {width, from, pieLegend_.LeastHeight(chart, width - across, from - down) + down};
  }
  return leastHeight_.least;
}

int SalesChart::LeastWidth(int from, int height) {
  if (pie_ || data_.labels.empty())
    return from;
  if (leastWidth_.from != from || leastWidth_.height != height) {
    // A chart that names every bar where it stands asks no more room (it is
    // asked again where it stands narrower).
    if (BarsNamed())
      return from;
    // The view within the ring that shows the focus.
    const QMargins ring = layout()->contentsMargins();
    const QSize around(ring.left() + ring.right(), ring.top() + ring.bottom());
    const auto named = [&](int width) {
      return LaidOutFor(QSize(width, height) - around)->BarsNamed();
    };
    int least = from;
    if (!named(from)) {
      // Wider by an eighth at a time until every name stands beside its bar
      // (Qt leaves out one at the chart's edge that has no room), then back
      // to the least width that names them all.
      const int step = std::max(1, from / 8);
      int fails = from;
      int fits = -1;
      for (int width = from + step; width <= 4 * from; width += step) {
        if (named(width)) {
          fits = width;
          break;
        }
        fails = width;
      }
      if (fits > 0) {
        // To within a few pixels: each try lays the chart out anew.
        while (fits - fails > 4) {
          const int middle = fails + (fits - fails) / 2;
          (named(middle) ? fits : fails) = middle;
        }
        least = fits;
      }
    }
    leastWidth_ = {from, height, least};
  }
  return leastWidth_.least;
}

bool SalesChart::ShowsEveryText() const {
  return (pie_ || BarsNamed()) && LegendShowsEveryEntry();
}

std::vector<std::string> SalesChart::BarNames() const {
  std::vector<std::string> names;
  for (const QGraphicsTextItem* item : NameItems(*view_)) {
    QString name = item->toPlainText();
    name.remove(kZeroWidthSpace);
    names.push_back(name.toStdString());
  }
  return names;
}

// A legend that has no room for every entry scrolls the last ones out of
// sight: it is laid out for the chart's size (chart_legend.h).
void SalesChart::FitLegend() {
  QChart* chart = view_->chart();
  // The view sizes its chart only when it is shown.
  chart->resize(view_->size());
  if (pie_)
    pieLegend_.Fit(*chart);
  else
    FitBarLegend(*chart);
}

void SalesChart::ShowBars(const ChartData& data) {
  data_ = data;
  pie_ = false;
  auto* chart = new QChart();
  chart->setFont(view_->chart()->font());
  auto* set = new QBarSet(ChartText(tool::FromCp932(data.valueCaption)));
  set->setColor(QColor(static_cast<QRgb>(kBarColours.at(data.chart == 1 ? 1 : 0))));
  for (const double value : data.values)
    set->append(value);
  auto* series = new QBarSeries();
  series->append(set);
  chart->addSeries(series);
  auto* categories = new QBarCategoryAxis();
  categories->setLabelsAngle(-90);
  // The names are shortened where they must be (FitBarNames), with "…".
  categories->setTruncateLabels(false);
  chart->addAxis(categories, Qt::AlignBottom);
  series->attachAxis(categories);
  auto* values = new QValueAxis();
  values->setLabelsFont(chart->font());
  // The axis takes the room its numbers need rather than cutting them.
  values->setTruncateLabels(false);
  chart->addAxis(values, Qt::AlignLeft);
  series->attachAxis(values);
  ApplyScale(*values, data.scale);
  // The one entry above the bars leaves them the chart's width, so that
  // fifty names fit side by side on narrower paper too; the margins that
  // would take that height again are narrowed, but below the names, which
  // Qt lets reach a few pixels past the room it gives them.
  chart->legend()->setAlignment(Qt::AlignTop);
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setMargins(QMargins(4, 4, 4, 12));
  connect(series, &QBarSeries::doubleClicked, this, [this](int, QBarSet*) { Recolour(0); });
  Install(chart);
}

void SalesChart::ShowPie(const ChartData& data) {
  data_ = data;
  pie_ = true;
  auto* chart = new QChart();
  chart->setFont(view_->chart()->font());
  auto* series = new QPieSeries();
  pieLegend_ = PieLegend(data);
  // The slices take their shares, which are finite whatever the values.
  const std::vector<double> shares = PieShares(data);
  for (std::size_t i = 0; i < data.size(); ++i) {
    auto* slice = new QPieSlice(ChartText(pieLegend_.Label(static_cast<int>(i))), shares[i]);
    slice->setColor(QColor(static_cast<QRgb>(SliceColour(i))));
    slice->setBorderColor(Qt::white);
    slice->setLabelFont(chart->font());
    series->append(slice);
  }
  chart->addSeries(series);
  // Eleven legend entries need the height that the default margins take.
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->setTitle(ChartText(tool::FromCp932(data.valueCaption)));
  chart->legend()->setAlignment(Qt::AlignRight);
  connect(series, &QPieSeries::doubleClicked, this, [this, series](QPieSlice* slice) {
    Recolour(static_cast<int>(series->slices().indexOf(slice)));
  });
  Install(chart);
}

int SalesChart::seriesCount() const {
  return ColoursOf(*view_->chart()).count();
}

QColor SalesChart::SeriesColour(int series) const {
  const SeriesColours colours = ColoursOf(*view_->chart());
  return series >= 0 && series < colours.count() ? colours.Get(series) : QColor();
}

bool SalesChart::Recolour(int series) {
  const SeriesColours colours = ColoursOf(*view_->chart());
  if (series < 0 || series >= colours.count() || !chooser_)
    return false;
  const std::optional<QColor> colour = chooser_(colours.Get(series));
  if (!colour || !colour->isValid())
    return false;
  colours.Set(series, *colour);
  return true;
}

std::unique_ptr<SalesChart> SalesChart::LaidOutFor(const QSize& size) const {
  auto copy = std::make_unique<SalesChart>(nullptr, nullptr);
  copy->setAttribute(Qt::WA_DontShowOnScreen);
  // On paper no ring shows the focus: the chart takes the whole room.
  copy->layout()->setContentsMargins(0, 0, 0, 0);
  copy->resize(size);
  // The view sizes its chart only when it is shown.
  copy->show();
  if (pie_)
    copy->ShowPie(data_);
  else
    copy->ShowBars(data_);
  const SeriesColours mine = ColoursOf(*view_->chart());
  const SeriesColours its = ColoursOf(*copy->view_->chart());
  for (int i = 0; i < std::min(mine.count(), its.count()); ++i)
    its.Set(i, mine.Get(i));
  return copy;
}

std::optional<ChartPicture> SalesChart::PictureFor(const QSize& size) const {
  const std::unique_ptr<SalesChart> copy = LaidOutFor(size);
  if (!copy->ShowsEveryText())
    return std::nullopt;
  return copy->Picture();
}

ChartPicture SalesChart::Picture() const {
  // Drawn as on the screen, at twice its resolution, so that the names and
  // numbers stay sharp on paper.
  QImage image(view_->size() * kPrintScale, QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    view_->QGraphicsView::render(&painter, QRectF(image.rect()), view_->viewport()->rect());
  }
  ChartPicture picture;
  picture.picture.width = image.width();
  picture.picture.height = image.height();
  picture.picture.pixels.resize(static_cast<std::size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    std::copy(line, line + image.width(),
              picture.picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width());
  }
  picture.widthTwips = view_->width() * tool::kTwipsPerPixel;
  picture.heightTwips = view_->height() * tool::kTwipsPerPixel;
  return picture;
}

}  // namespace tallyview
