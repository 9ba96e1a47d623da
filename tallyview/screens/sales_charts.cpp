#include "tallyview/screens/sales_charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QPieSeries>
#include <QPieSlice>
#include <QSet>
#include <QVBoxLayout>
#include <QValueAxis>

#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_fonts.h"

namespace tallyview {

namespace {

constexpr int kTwipsPerPixel = 15;

// The category axis keeps one of equal names: equal labels are told apart by
// zero-width spaces, which do not show.
QStringList DistinctLabels(const std::vector<std::string>& labels) {
  QStringList distinct;
  QSet<QString> seen;
  for (const std::string& label : labels) {
    QString text = tool::FromCp932(label);
    while (seen.contains(text))
      text += QChar(0x200B);
    seen.insert(text);
    distinct.append(text);
  }
  return distinct;
}

}  // namespace

SalesChart::SalesChart(ColourChooser chooser, QWidget* parent)
    : QWidget(parent), chooser_(std::move(chooser)), view_(new QChartView(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  view_->setRenderHint(QPainter::Antialiasing);
  view_->chart()->setFont(tool::DesignFont(tool::DesignFace::kProportionalGothic, 9));
}

void SalesChart::ShowBars(const ChartData& data) {
  auto* chart = new QChart();
  chart->setFont(view_->chart()->font());
  auto* set = new QBarSet(tool::FromCp932(data.valueCaption));
  for (const double value : data.values)
    set->append(value);
  auto* series = new QBarSeries();
  series->append(set);
  chart->addSeries(series);
  auto* categories = new QBarCategoryAxis();
  categories->append(DistinctLabels(data.labels));
  categories->setLabelsAngle(-90);
  // Every bar keeps its whole name; the axis grows to hold the longest.
  categories->setTruncateLabels(false);
  categories->setLabelsFont(chart->font());
  chart->addAxis(categories, Qt::AlignBottom);
  series->attachAxis(categories);
  auto* values = new QValueAxis();
  values->setLabelsFont(chart->font());
  chart->addAxis(values, Qt::AlignLeft);
  series->attachAxis(values);
  if (data.values.empty())
    values->setRange(0, 1);
  chart->legend()->setFont(chart->font());
  chart->legend()->setAlignment(Qt::AlignRight);
  connect(series, &QBarSeries::doubleClicked, this, [this](int, QBarSet*) { Recolour(0); });
  QChart* old = view_->chart();
  view_->setChart(chart);
  delete old;
}

void SalesChart::ShowPie(const ChartData& data) {
  auto* chart = new QChart();
  chart->setFont(view_->chart()->font());
  auto* series = new QPieSeries();
  const QStringList labels = DistinctLabels(data.labels);
  for (std::size_t i = 0; i < data.size(); ++i) {
    // A pie shows shares: a negative value takes no room.
    QPieSlice* slice = series->append(labels[static_cast<int>(i)], std::max(0.0, data.values[i]));
    slice->setLabelFont(chart->font());
  }
  chart->addSeries(series);
  chart->setTitle(tool::FromCp932(data.valueCaption));
  chart->legend()->setFont(chart->font());
  chart->legend()->setAlignment(Qt::AlignRight);
  connect(series, &QPieSeries::doubleClicked, this, [this, series](QPieSlice* slice) {
    Recolour(static_cast<int>(series->slices().indexOf(slice)));
  });
  QChart* old = view_->chart();
  view_->setChart(chart);
  delete old;
}

int SalesChart::seriesCount() const {
  const QList<QAbstractSeries*> all = view_->chart()->series();
  if (all.isEmpty())
    return 0;
  if (auto* pie = qobject_cast<QPieSeries*>(all.first()))
    return static_cast<int>(pie->count());
  if (auto* bars = qobject_cast<QBarSeries*>(all.first()))
    return static_cast<int>(bars->count());
  return 0;
}

QColor SalesChart::SeriesColour(int series) const {
  const QList<QAbstractSeries*> all = view_->chart()->series();
  if (all.isEmpty() || series < 0)
    return {};
  if (auto* pie = qobject_cast<QPieSeries*>(all.first()))
    return series < pie->count() ? pie->slices().at(series)->color() : QColor();
  if (auto* bars = qobject_cast<QBarSeries*>(all.first()))
    return series < bars->count() ? bars->barSets().at(series)->color() : QColor();
  return {};
}

bool SalesChart::Recolour(int series) {
  const QList<QAbstractSeries*> all = view_->chart()->series();
  if (all.isEmpty() || series < 0 || series >= seriesCount() || !chooser_)
    return false;
  const std::optional<QColor> colour = chooser_(SeriesColour(series));
  if (!colour || !colour->isValid())
    return false;
  if (auto* pie = qobject_cast<QPieSeries*>(all.first()))
    pie->slices().at(series)->setColor(*colour);
  else if (auto* bars = qobject_cast<QBarSeries*>(all.first()))
    bars->barSets().at(series)->setColor(*colour);
  return true;
}

ChartPicture SalesChart::Picture() const {
  const QImage image = view_->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  ChartPicture picture;
  picture.picture.width = image.width();
  picture.picture.height = image.height();
  picture.picture.pixels.resize(static_cast<std::size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    std::copy(line, line + image.width(),
              picture.picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width());
  }
  picture.widthTwips = view_->width() * kTwipsPerPixel;
  picture.heightTwips = view_->height() * kTwipsPerPixel;
  return picture;
}

}  // namespace tallyview
