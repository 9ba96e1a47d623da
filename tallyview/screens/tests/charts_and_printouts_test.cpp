// The viewer's charts as the user sees them (colours, legends, scales and
// pages, whatever the report file holds), and its printouts as they come out
// of the printer: the listing and the charts printed from the viewer into a
// PDF file, read back with pdftotext and looked at as pictures of the paper
// rendered with pdftoppm.
#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QPageLayout>
#include <QPageSize>
#include <QPushButton>
#include <QTest>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "tallyview/core/testing/chart_samples.h"
#include "tallyview/screens/chart_text.h"
#include "tallyview/screens/testing/report_viewer_test.h"
#include "tallyview/screens/testing/scene_texts.h"
#include "tallyview/screens/testing/stored_reading.h"
#include "tallyview/screens/viewer.h"
#include "tool_common/fixed_text.h"
#include "tool_common/print_fit.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/qt_printer.h"
#include "tool_common/qt/testing/pdf_printout.h"
#include "tool_common/qt/testing/printer_setup_answer.h"
#include "tool_common/qt/testing/words_within_paper.h"
#include "tool_common/testing/pdf_image.h"
#include "tool_common/testing/pdf_text.h"
#include "tool_common/tool_paths.h"
#include "tool_common/window_geometry.h"

namespace tallyview {
namespace {

using tool::testing::GreyImage;
using tool::testing::Occurrences;

// The room between the text of a ruled listing and the rules above and below
// it, in pixels: the least over every row of the page. Rules are the pixel
// rows inked over most of the page's width; between two of them, the columns
// inked from the one to the other are the vertical rules, and any other ink
// is text.
struct RowRoom {
  int rows = 0;  // rows between two rules that hold text
  int least = 0;
};
RowRoom RoomAroundText(const GreyImage& page) {
  const auto dark = [&page](int x, int y) { return page.At(x, y) < 128; };
  std::vector<std::pair<int, int>> rules;  // first and last pixel row of each
  int left = page.width;
  int right = 0;
  for (int y = 0; y < page.height; ++y) {
    int inked = 0;
    int first = page.width;
    int last = 0;
    for (int x = 0; x < page.width; ++x) {
      if (dark(x, y)) {
        ++inked;
        first = std::min(first, x);
        last = x;
      }
    }
    if (inked < page.width / 2)
      continue;
    left = std::min(left, first);
    right = std::max(right, last);
    if (!rules.empty() && rules.back().second == y - 1)
      rules.back().second = y;
    else
      rules.emplace_back(y, y);
  }
  RowRoom room{0, page.height};
  for (std::size_t r = 0; r + 1 < rules.size(); ++r) {
    const int top = rules[r].second + 1;
    const int bottom = rules[r + 1].first - 1;
    std::vector<bool> vertical(static_cast<std::size_t>(page.width), false);
    for (int x = left; x <= right; ++x) {
      bool all = true;
      for (int y = top; y <= bottom && all; ++y)
        all = dark(x, y);
      vertical[static_cast<std::size_t>(x)] = all;
    }
    int firstInk = -1;
    int lastInk = -1;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        if (dark(x, y) && !vertical[static_cast<std::size_t>(x)]) {
          firstInk = firstInk < 0 ? y : firstInk;
          lastInk = y;
          break;
        }
      }
    }
    if (firstInk < 0)
      continue;
    ++room.rows;
    room.least = std::min({room.least, firstInk - top, bottom - lastInk});
  }
  return room;
}

// How a colour looks: with normal vision, or as people with protanopia or
// deuteranopia see it (the simulation of Machado, Oliveira and Fernandes,
// severity 1, on linear RGB), in CIE L*a*b* under D65.
enum class Vision { kNormal, kProtan, kDeutan };
std::array<double, 3> LabOf(const QColor& colour, Vision vision) {
  const auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  std::array<double, 3> rgb = {linear(colour.red()), linear(colour.green()), linear(colour.blue())};
  static constexpr double kProtan[3][3] = {{0.152286, 1.052583, -0.204868},
                                           {0.114503, 0.786281, 0.099216},
                                           {-0.003882, -0.048116, 1.051998}};
  static constexpr double kDeutan[3][3] = {{0.367322, 0.860646, -0.227968},
                                           {0.280085, 0.672501, 0.047413},
                                           {-0.011820, 0.042940, 0.968881}};
  if (vision != Vision::kNormal) {
    const auto& m = vision == Vision::kProtan ? kProtan : kDeutan;
    std::array<double, 3> seen{};
    for (int i = 0; i < 3; ++i)
      seen[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    rgb = seen;
  }
  const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
  const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
// The colour difference CIE76: about 2 is just noticeable; neighbours in a
// chart should differ by far more.
double Difference(const QColor& a, const QColor& b, Vision vision) {
  const auto p = LabOf(a, vision);
  const auto q = LabOf(b, vision);
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}
constexpr Vision kVisions[] = {Vision::kNormal, Vision::kProtan, Vision::kDeutan};

QValueAxis* ValueAxis(const SalesChart& chart) {
  const QList<QAbstractAxis*> axes = chart.view()->chart()->axes(Qt::Vertical);
  return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
}

std::vector<double> BarValues(const SalesChart& chart) {
  std::vector<double> values;
  const QList<QAbstractSeries*> series = chart.view()->chart()->series();
  if (auto* bars = series.isEmpty() ? nullptr : qobject_cast<QBarSeries*>(series.first())) {
    const QBarSet* set = bars->barSets().value(0);
    for (int i = 0; set && i < set->count(); ++i)
      values.push_back(set->at(i));
  }
  return values;
}

std::vector<std::string> LegendTexts(const SalesChart& chart) {
  std::vector<std::string> texts;
  for (const QLegendMarker* marker : chart.view()->chart()->legend()->markers())
    texts.push_back(DrawnChartText(marker->label()).toStdString());
  return texts;
}

// The room a chart gets on that paper, in pixels of 15 twips, as the print
// window's printer measures it.
QSize ChartRoomOn(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation) {
  tool::QtPrinter printer;
  tool::testing::ChoosePaperInPrinterSetup(paper, orientation);
  EXPECT_TRUE(printer.ShowPrinterSetup());
  const std::unique_ptr<tool::PrintDocument> document = printer.MeasuringDocument({});
  if (!document)
    return {};
  const ChartRoom room = ChartRoomOf(*document);
  return {room.widthTwips / tool::kTwipsPerPixel, room.heightTwips / tool::kTwipsPerPixel};
}

// The texts the chart's legend draws, each with where it stands, as they
// come out on paper (runs of blanks as one); hidden ones are left out.
std::vector<std::pair<QString, QRectF>> DrawnLegend(const SalesChart& chart) {
  std::vector<std::pair<QString, QRectF>> drawn;
  for (const QGraphicsItem* item : LegendTextItems(*chart.view()->chart()->legend())) {
    const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
    if (text && text->isVisible())
      drawn.emplace_back(text->toPlainText().simplified(), text->sceneBoundingRect());
  }
  return drawn;
}

// Every entry of a pie's legend drawn whole within the chart, which prints
// within the page: the slice's name, whole or shortened with "…", and its
// figures whole. Returns how many names were shortened.
int ExpectEveryLegendEntryWithin(const SalesChart& chart, const ChartData& data) {
  const QRectF page = chart.view()->chart()->sceneBoundingRect().adjusted(-1, -1, 1, 1);
  const std::vector<PieLegendEntry> entries = PieLegendEntries(data);
  const std::vector<std::pair<QString, QRectF>> drawn = DrawnLegend(chart);
  EXPECT_EQ(drawn.size(), entries.size());
  int shortened = 0;
  for (const PieLegendEntry& entry : entries) {
    const QString name = tool::FromCp932(entry.name);
    const QString figures = tool::FromCp932(entry.figures).simplified();
    const auto found = std::find_if(drawn.begin(), drawn.end(), [&](const auto& text) {
      const QString& shown = text.first;
      if (!shown.endsWith(" " + figures))
        return false;
      const QString shownName = shown.chopped(figures.size() + 1);
      return shownName == name.simplified() ||
             (shownName.endsWith(QChar(0x2026)) && shownName.size() > 1 &&
              name.startsWith(shownName.chopped(1)));
    });
    if (found == drawn.end()) {
      ADD_FAILURE() << "not drawn whole: " << (name + figures).toStdString();
      continue;
    }
    shortened += found->first.contains(QChar(0x2026)) ? 1 : 0;
    EXPECT_TRUE(page.contains(found->second)) << found->first.toStdString();
  }
  return shortened;
}

class ChartsAndPrintoutsTest : public testing::ReportViewerTest {
 protected:
  ChartsAndPrintoutsTest() {
    Store({{"PluX1.csv", testing::PluReport(130)},
           {"HourlyX1.csv", "07:00,12,30,45.60\n08:00,3,4,5.00\n"}});
    suite.session->state.readingDateText = tool::FixedText("2024年3月15日(金)");
    suite.session->state.readingTimeText = tool::FixedText("9時30分");
  }

  // The reading's report files (UTF-8 lines).
  void Store(const std::map<std::string, std::string>& reports) {
    const std::filesystem::path reading =
        testing::StoreReading(suite.path(), "2024/03/15/09_30", testing::kClockOf20240315, reports);
    suite.session->state.readingPath = tool::NarrowPath(reading);
  }

  // Graph 1 or graph 2.
  static void ShowView(Viewer& viewer, ShowMode mode) {
    QTest::mouseClick(mode == ShowMode::kBars ? viewer.graph1Button() : viewer.graph2Button(),
                      Qt::LeftButton);
  }

  tool::testing::PdfPrintout printout_;
};

TEST_F(ChartsAndPrintoutsTest, EveryPageOfAListingHasTheTitleItsNumberAndRoomyRows) {
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  Print(*viewer);
  const std::vector<std::string> pages = printout_.Pages();
  ASSERT_GT(pages.size(), 1u);
  const std::string count = std::to_string(pages.size());
  std::string all;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(Occurrences(pages[p], "ＰＬＵ別レポート"), 1);
    EXPECT_EQ(Occurrences(pages[p], std::to_string(p + 1) + " / " + count), 1);
    EXPECT_EQ(Occurrences(pages[p], "ＰＬＵコード"), 1);
    all += pages[p];
  }
  for (int i = 1; i <= 130; ++i)
    ASSERT_EQ(Occurrences(all, " PLU" + std::to_string(i) + " "), 1) << i;

  // On paper, at the resolutions of common printers: at least a hundredth of
  // an inch between the text and the rules above and below it.
  for (const int dpi : {300, 600}) {
    SCOPED_TRACE(dpi);
    const std::optional<GreyImage> page = tool::testing::PdfPageImage(printout_.file(), 1, dpi);
    ASSERT_TRUE(page);
    const RowRoom room = RoomAroundText(*page);
    EXPECT_GT(room.rows, 40);
    EXPECT_GE(room.least, dpi / 100);
  }
}

// A cell wider than its column is cut to it on paper, marked "…": no
// printed word reaches into the next.
TEST_F(ChartsAndPrintoutsTest, EveryCellOfAListingStaysInItsColumn) {
  const std::string longName(30, 'N');
  Store({{"PluX1.csv",
          "1,\"PLU1\",1.000,10.00,\"部門1\"\n"
          "2,\"" +
              longName + "\",2.000,123456789012345678.00,\"" +
              std::string("ＤＥＰＴＤＥＰＴＤＥＰＴＤＥＰＴ") + "\"\n"}});
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  Print(*viewer);
  const auto pages = tool::testing::PdfWordBoxes(printout_.file());
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->size(), 1u);
  std::vector<tool::testing::PdfWord> words = (*pages)[0].words;
  std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
    return std::abs(a.top - b.top) > 1 ? a.top < b.top : a.left < b.left;
  });
  std::vector<std::string> cut;
  for (std::size_t w = 0; w < words.size(); ++w) {
    if (words[w].text.ends_with("…"))
      cut.push_back(words[w].text);
    if (w + 1 < words.size() && std::abs(words[w].top - words[w + 1].top) <= 1) {
      EXPECT_LT(words[w].right, words[w + 1].left) << words[w].text << " | " << words[w + 1].text;
    }
  }
  // The long texts cut, the others whole.
  ASSERT_EQ(cut.size(), 3u);
  EXPECT_TRUE(longName.starts_with(cut[0].substr(0, cut[0].size() - 3))) << cut[0];
  EXPECT_TRUE(std::string("123456789012345678.00").starts_with(cut[1].substr(0, cut[1].size() - 3)))
      << cut[1];
  EXPECT_TRUE(cut[2].starts_with("ＤＥＰＴ")) << cut[2];
  for (const char* whole : {"PLU1", "10.00", "部門1", "1.000", "2.000"}) {
    EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const auto& word) {
      return word.text == whole;
    })) << whole;
  }
}

const QPageSize::PageSizeId kSmallerPapers[] = {QPageSize::JisB5, QPageSize::A5};

// Every listing keeps on JIS B5 and A5 each column heading and word it
// prints on A4, scaled down whole within the page: none is cut at the
// paper's edge.
TEST_F(ChartsAndPrintoutsTest, EveryListingKeepsEveryColumnOnSmallerPaper) {
  std::string departments;
  for (int i = 1; i <= 20; ++i) {
    departments += std::to_string(i) + ",\"部門名称" + std::to_string(i) + "\"," +
                   std::to_string(i) + ".000,1234567.89,12345.67,\" " +
                   (i % 2 ? "＋部門" : "－部門") + "\"\n";
  }
  Store({{"TransX1.csv", "\"現金売上\",\"現金        \",7,12345.67\n"},
         {"DeptX1.csv", departments},
         {"PluX1.csv", testing::PluReport(60)},
         {"ClerkX1.csv", "1,\"店長        \",120,40,987654.65\n"},
         {"HourlyX1.csv", "07:00,12,30,45.60\n08:00,3,4,5.00\n"}});
  for (const ReportKind kind : {ReportKind::kTrans, ReportKind::kDept, ReportKind::kPlu,
                                ReportKind::kClerk, ReportKind::kHourly}) {
    SCOPED_TRACE(std::string(ReportKindName(kind)));
    Viewer* viewer = ShowViewer(kind);
    ASSERT_TRUE(viewer);
    PrintOn(*viewer, QPageSize::A4);
    const std::set<std::string> onA4 =
        tool::testing::WordsWithinPaper(printout_.file(), QPageSize::A4);
    const QAbstractItemModel& grid = *viewer->grid()->model();
    for (int column = 0; column < grid.columnCount(); ++column) {
      const std::string caption = grid.headerData(column, Qt::Horizontal).toString().toStdString();
      EXPECT_TRUE(onA4.contains(caption)) << caption;
    }
    for (const QPageSize::PageSizeId paper : kSmallerPapers) {
      SCOPED_TRACE(QPageSize(paper).name().toStdString());
      PrintOn(*viewer, paper);
      const std::set<std::string> words = tool::testing::WordsWithinPaper(printout_.file(), paper);
      for (const std::string& word : onA4)
        EXPECT_TRUE(words.contains(word)) << word;
    }
    EXPECT_TRUE(suite.ui.messages().empty());
    viewer->backButton()->click();
    Settle();
  }
}

// The charts are laid out anew for the room each gets on the paper, their
// texts at their size: on JIS B5 and A5 as on A4 the heading stands whole
// within the page, above both charts.
TEST_F(ChartsAndPrintoutsTest, TheChartsAreLaidOutForThePaper) {
  Viewer* viewer = ShowViewer(ReportKind::kHourly);
  ASSERT_TRUE(viewer);
  for (const ShowMode mode : {ShowMode::kBars, ShowMode::kPies}) {
    ShowView(*viewer, mode);
    std::set<std::string> onA4;
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::JisB5, QPageSize::A5}) {
      SCOPED_TRACE(QPageSize(paper).name().toStdString());
      PrintOn(*viewer, paper);
      const std::set<std::string> words = tool::testing::WordsWithinPaper(printout_.file(), paper);
      EXPECT_TRUE(words.contains("時間帯別レポート"));
      EXPECT_TRUE(words.contains("2024年3月15日(金)"));
      EXPECT_EQ(tool::testing::PdfColourPictures(printout_.file()), 2);
      if (paper == QPageSize::A4)
        onA4 = words;
      for (const std::string& word : onA4)
        EXPECT_TRUE(words.contains(word)) << word;
      // The charts' own texts are drawn inside their pictures, where the
      // words cannot tell: each laid out for the room it gets on the paper.
      const QSize room = ChartRoomOn(paper, QPageLayout::Portrait);
      for (const int c : {0, 1}) {
        const std::unique_ptr<SalesChart> laidOut = viewer->chart(c)->LaidOutFor(room);
        if (mode == ShowMode::kPies) {
          EXPECT_EQ(ExpectEveryLegendEntryWithin(*laidOut, viewer->logic().charts()[c]), 0);
        } else {
          EXPECT_EQ(laidOut->BarNames(), (std::vector<std::string>{"07:00", "08:00"}));
          EXPECT_TRUE(laidOut->ShowsEveryText());
        }
      }
    }
  }
  EXPECT_TRUE(suite.ui.messages().empty());
}

// A pie's legend names every slice with its figures on every paper, upright
// or across, for the longest names the reading can hold (16 full-width
// characters) and the largest figures: beside the pie where there is room,
// else below it; a name is shortened, marked "…", only where even that
// leaves no room, the figures never. The print comes out, every entry
// drawn within the page.
TEST_F(ChartsAndPrintoutsTest, APieLegendShowsEveryEntryOnEveryPaperAndOrientation) {
  std::string plus;
  std::string departments;
  for (int i = 1; i <= 12; ++i) {
    // Sixteen full-width characters, wide in every font, told apart by the
    // last.
    const std::string name = "特選北海道産濃厚牛乳仕立品質第" +
                             std::string("一二三四五六七八九十百千").substr(3 * (i - 1), 3);
    plus += std::to_string(i) + ",\"" + name + "\",9999999,9999999.99,\"部門1\"\n";
    departments +=
        std::to_string(i) + ",\"" + name + "\",9999999,9999999.99,9999999.99,\" ＋部門\"\n";
  }
  Store({{"PluX1.csv", plus}, {"DeptX1.csv", departments}});
  for (const ReportKind kind : {ReportKind::kDept, ReportKind::kPlu}) {
    SCOPED_TRACE(std::string(ReportKindName(kind)));
    Viewer* viewer = ShowViewer(kind);
    ASSERT_TRUE(viewer);
    ShowView(*viewer, ShowMode::kPies);
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::JisB5, QPageSize::A5}) {
      for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SCOPED_TRACE(QPageSize(paper).name().toStdString() +
                     (orientation == QPageLayout::Portrait ? " portrait" : " landscape"));
        const QSize room = ChartRoomOn(paper, orientation);
        for (const int c : {0, 1}) {
          const std::unique_ptr<SalesChart> laidOut = viewer->chart(c)->LaidOutFor(room);
          EXPECT_EQ(ExpectEveryLegendEntryWithin(*laidOut, viewer->logic().charts()[c]), 0)
              << "chart " << c << ": the names whole";
          EXPECT_TRUE(laidOut->ShowsEveryText());
        }
        PrintOn(*viewer, paper, orientation);
        EXPECT_EQ(tool::testing::PdfColourPictures(printout_.file()), 2);
        EXPECT_TRUE(suite.ui.messages().empty());
        std::filesystem::remove(printout_.file());
      }
    }
    viewer->backButton()->click();
    Settle();
  }
}

// Graph 1 names every bar of a page of fifty, the first and the last too,
// on a screen of 1024 x 768 pixels or more, and on paper (A4, JIS B5), where
// the chart is laid out anew; a name too long for the room under the bars is
// shortened, marked "…". A5 paper upright has no room for fifty readable
// names side by side: nothing is printed, and the user is told.
TEST_F(ChartsAndPrintoutsTest, EveryBarOfAPageOfFiftyIsNamed) {
  const std::string longName = "ＬＯＮＧＮＡＭＥＬＯＮＧＮＡＭＥＬＯＮＧＮＡＭＥ";
  Store({{"PluX1.csv", "1,\"" + longName + "\",1.000,10.00,\"部門1\"\n" +
                           testing::PluReport(130).substr(testing::PluReport(1).size())}});
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  ShowView(*viewer, ShowMode::kBars);
  for (const QSize screen : {QSize(1024, 768), QSize(1920, 1080)}) {
    SCOPED_TRACE(screen.width());
    viewer->showNormal();
    viewer->resize(screen);
    Settle();
    for (const int c : {0, 1}) {
      SCOPED_TRACE(c);
      const SalesChart& chart = *viewer->chart(c);
      EXPECT_TRUE(chart.ShowsEveryText());
      const std::vector<std::string> names = chart.BarNames();
      ASSERT_EQ(names.size(), 50u);
      EXPECT_TRUE(names[0].ends_with("…")) << names[0];
      EXPECT_TRUE(longName.starts_with(names[0].substr(0, names[0].size() - 3))) << names[0];
      EXPECT_GT(names[0].size(), 6u);
      for (int i = 1; i < 50; ++i)
        EXPECT_EQ(names[static_cast<std::size_t>(i)], "PLU" + std::to_string(i + 1));
    }
  }
  for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::JisB5}) {
    SCOPED_TRACE(QPageSize(paper).name().toStdString());
    PrintOn(*viewer, paper);
    const std::set<std::string> words = tool::testing::WordsWithinPaper(printout_.file(), paper);
    EXPECT_TRUE(words.contains("ＰＬＵ別レポート"));
    EXPECT_EQ(tool::testing::PdfColourPictures(printout_.file()), 2);
    std::filesystem::remove(printout_.file());
  }
  EXPECT_TRUE(suite.ui.messages().empty());
  PrintOn(*viewer, QPageSize::A5);
  EXPECT_FALSE(std::filesystem::exists(printout_.file()));
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(suite.ui.messages()[0].text, tool::PaperTooSmallMessage());
}

TEST_F(ChartsAndPrintoutsTest, NeighbouringSlicesAndTheTwoChartsAreToldApartAlsoByTheColourBlind) {
  // Pies of every size, the last with the others slice; a slice is next to
  // the one after it and the last next to the first.
  SalesChart chart(nullptr, nullptr);
  chart.resize(800, 400);
  for (int slices = 2; slices <= kTopTenRows + 1; ++slices) {
    SCOPED_TRACE(slices);
    ChartData data;
    for (int i = 0; i < slices; ++i) {
      data.labels.push_back("item" + std::to_string(i));
      data.values.push_back(100 - i);
    }
    chart.ShowPie(data);
    ASSERT_EQ(chart.seriesCount(), slices);
    for (int i = 0; i < slices; ++i) {
      const QColor a = chart.SeriesColour(i);
      const QColor b = chart.SeriesColour((i + 1) % slices);
      for (const Vision vision : kVisions)
        EXPECT_GE(Difference(a, b, vision), 30) << i << " vision " << static_cast<int>(vision);
      // Each entry of the legend tells its slice from every other.
      for (int j = i + 1; j < slices; ++j)
        EXPECT_GE(Difference(a, chart.SeriesColour(j), Vision::kNormal), 20) << i << ", " << j;
      EXPECT_GE(Difference(a, Qt::white, Vision::kNormal), 20) << i << " on white paper";
    }
  }

  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  ShowView(*viewer, ShowMode::kBars);
  for (const Vision vision : kVisions) {
    EXPECT_GE(
        Difference(viewer->chart(0)->SeriesColour(0), viewer->chart(1)->SeriesColour(0), vision),
        30)
        << static_cast<int>(vision);
  }
}

TEST_F(ChartsAndPrintoutsTest, APieLegendGivesEachSliceItsValueAndShare) {
  Viewer* viewer = ShowViewer(ReportKind::kHourly);
  ASSERT_TRUE(viewer);
  ShowView(*viewer, ShowMode::kPies);
  EXPECT_EQ(LegendTexts(*viewer->chart(0)),
            (std::vector<std::string>{"07:00  12 (80.0%)", "08:00  3 (20.0%)"}));
  EXPECT_EQ(LegendTexts(*viewer->chart(1)),
            (std::vector<std::string>{"07:00  45.60 (90.1%)", "08:00  5.00 (9.9%)"}));
  for (const int c : {0, 1})
    EXPECT_TRUE(viewer->chart(c)->LegendShowsEveryEntry()) << c;
}

// The check that every legend entry shows fails when one is not drawn:
// hidden, shortened by the legend, or left out; and a room in which the
// entries could not stand even shortened refuses the chart's picture.
TEST_F(ChartsAndPrintoutsTest, TheLegendCheckFailsForAnEntryThatIsNotDrawn) {
  const ChartData data = testing::PieOfLongNames();
  SalesChart shown(nullptr, nullptr);
  shown.resize(800, 400);
  shown.ShowPie(data);
  const auto legendTexts = [](const SalesChart& chart) {
    std::vector<QGraphicsTextItem*> texts;
    std::vector<QGraphicsItem*> items;
    for (QGraphicsItem* child : chart.view()->chart()->legend()->childItems())
      items.push_back(child);
    while (!items.empty()) {
      QGraphicsItem* item = items.back();
      items.pop_back();
      for (QGraphicsItem* child : item->childItems())
        items.push_back(child);
      if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
        texts.push_back(text);
    }
    return texts;
  };
  const std::vector<std::pair<const char*, std::function<void(QGraphicsTextItem&)>>> changes = {
      {"drawn", [](QGraphicsTextItem&) {}},
      {"hidden", [](QGraphicsTextItem& text) { text.setVisible(false); }},
      {"shortened",
       [](QGraphicsTextItem& text) {
         text.setPlainText(text.toPlainText().left(5) + QStringLiteral("..."));
       }},
      {"left out", [](QGraphicsTextItem& text) { text.setParentItem(nullptr); }},
      {"outside the chart", [](QGraphicsTextItem& text) { text.moveBy(0, 1000); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    const std::unique_ptr<SalesChart> laidOut = shown.LaidOutFor({800, 400});
    ASSERT_TRUE(laidOut->LegendShowsEveryEntry());
    const std::vector<QGraphicsTextItem*> texts = legendTexts(*laidOut);
    ASSERT_EQ(texts.size(), 11u);
    change(*texts[4]);
    EXPECT_EQ(laidOut->LegendShowsEveryEntry(), std::string(what) == "drawn");
    EXPECT_EQ(laidOut->ShowsEveryText(), std::string(what) == "drawn");
  }
  EXPECT_TRUE(shown.PictureFor({800, 400}));
  EXPECT_FALSE(shown.PictureFor({300, 100})) << "no room for eleven entries";
}

TEST_F(ChartsAndPrintoutsTest, EveryPageOfBarsHasOneRoundScaleAndTheTitleNamesThePage) {
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  ShowView(*viewer, ShowMode::kBars);
  std::array<std::array<double, 3>, 2> first{};
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(viewer->title()->text().toStdString(),
              "ＰＬＵ別レポート  " + std::to_string(page) + " / 3");
    for (const int c : {0, 1}) {
      const QValueAxis* axis = ValueAxis(*viewer->chart(c));
      ASSERT_TRUE(axis);
      // Ticks from end to end, each a multiple of the step.
      ASSERT_EQ(axis->tickType(), QValueAxis::TicksFixed);
      ASSERT_GE(axis->tickCount(), 2);
      const double step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
      const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
      EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                  std::abs(mantissa - 5) < 1e-9)
          << step;
      EXPECT_NEAR(axis->min() / step, std::round(axis->min() / step), 1e-9);
      const std::array<double, 3> scale = {axis->min(), axis->max(), step};
      if (page == 1)
        first[c] = scale;
      EXPECT_EQ(scale, first[c]) << "chart " << c;
    }
    QTest::mouseClick(viewer->nextPageButton(), Qt::LeftButton);
  }
  // The largest amount (1300.00) stands on the last page.
  EXPECT_GE(first[1][1], 1300);
  EXPECT_LT(first[1][1], 2 * 1300);
}

TEST_F(ChartsAndPrintoutsTest, AValueThatIsNoFiniteNumberChartsAsZeroInBothViews) {
  // An amount of 1e999 reads as infinite: the pie once refused the slice
  // (and the viewer crashed), the bars left it out.
  Store({{"PluX1.csv", "1,\"A\",1,1e999,\"d\"\n2,\"B\",2,20.00,\"d\"\n"}});
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  ShowView(*viewer, ShowMode::kPies);
  EXPECT_EQ(LegendTexts(*viewer->chart(1)),
            (std::vector<std::string>{"B  20.00 (100.0%)", "A  0.00 (0.0%)"}));
  EXPECT_EQ(viewer->chart(0)->seriesCount(), 2);
  ShowView(*viewer, ShowMode::kBars);
  EXPECT_EQ(BarValues(*viewer->chart(1)), (std::vector<double>{0, 20}));
  const QValueAxis* axis = ValueAxis(*viewer->chart(1));
  ASSERT_TRUE(axis);
  EXPECT_TRUE(std::isfinite(axis->max()));
}

// The texts the chart draws: its axes' labels among them.
std::vector<std::string> DrawnTexts(const SalesChart& chart) {
  std::vector<std::string> texts;
  for (const testing::SceneText& text : testing::SceneTexts(*chart.view()->scene()))
    texts.push_back(text.text.toStdString());
  return texts;
}

// The bars drawn, each its height in pixels (negative downwards), left to right.
std::vector<double> DrawnBarHeights(const SalesChart& chart, const QColor& colour) {
  QChart& drawn = *chart.view()->chart();
  // The legend's marker has the colour too, but stands beside the plot.
  const QRectF plot = drawn.mapRectToScene(drawn.plotArea());
  const double zero = drawn.mapToScene(drawn.mapToPosition(QPointF(0, 0))).y();
  std::vector<std::pair<double, double>> bars;
  for (const QGraphicsItem* item : chart.view()->scene()->items()) {
    const auto* bar = dynamic_cast<const QGraphicsRectItem*>(item);
    if (!bar || !bar->isVisible() || bar->brush().color() != colour)
      continue;
    const QRectF rect = bar->mapRectToScene(bar->rect());
    if (!plot.contains(rect.center()))
      continue;
    bars.emplace_back(rect.left(), rect.top() < zero - 0.5 ? rect.height() : -rect.height());
  }
  std::sort(bars.begin(), bars.end());
  std::vector<double> heights;
  for (const auto& bar : bars)
    heights.push_back(bar.second);
  return heights;
}

// Amounts near the largest number (only a report made by hand holds them):
// the axis once read "inf" and "nan" and drew none of the bars.
TEST_F(ChartsAndPrintoutsTest, AmountsNearTheLargestNumberStillHaveAnAxisAndBars) {
  Store({{"PluX1.csv",
          "1,\"A\",1,1.7e308,\"d\"\n2,\"B\",2,-1.7e308,\"d\"\n"
          "3,\"C\",3,20.00,\"d\"\n"}});
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  ShowView(*viewer, ShowMode::kBars);
  const SalesChart& amounts = *viewer->chart(1);
  const QValueAxis* axis = ValueAxis(amounts);
  ASSERT_TRUE(axis);
  EXPECT_TRUE(std::isfinite((axis->max() - axis->min()) * axis->tickCount()));
  const std::vector<std::string> texts = DrawnTexts(amounts);
  ASSERT_FALSE(texts.empty());
  for (const std::string& text : texts) {
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
  }
  const double half = amounts.view()->chart()->plotArea().height() / 2;
  // (The bar of 20.00, no higher than a pixel, is not drawn at all.)
  const std::vector<double> bars =
      DrawnBarHeights(amounts, QColor(static_cast<QRgb>(kBarColours[1])));
  ASSERT_GE(bars.size(), 2u);
  EXPECT_NEAR(bars[0], half, 2) << "up to the axis's top";
  EXPECT_NEAR(bars[1], -half, 2) << "down to its bottom";
}

TEST_F(ChartsAndPrintoutsTest, PrintedBarsNameTheirPage) {
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  ShowView(*viewer, ShowMode::kBars);
  QTest::mouseClick(viewer->nextPageButton(), Qt::LeftButton);
  Print(*viewer);
  const std::vector<std::string> pages = printout_.Pages();
  ASSERT_EQ(pages.size(), 1u);
  // The title line, as pdftotext spaces it.
  const std::size_t title = pages[0].find("ＰＬＵ別レポート");
  ASSERT_NE(title, std::string::npos);
  const std::size_t page =
      pages[0].find_first_not_of(' ', title + std::string("ＰＬＵ別レポート").size());
  EXPECT_EQ(pages[0].substr(page, pages[0].find('\n', page) - page), "2 / 3");
  EXPECT_EQ(tool::testing::PdfColourPictures(printout_.file()), 2);
}

// The texts a chart's legend draws, each exactly as drawn; hidden ones are
// left out.
std::vector<std::string> LegendDrawn(const SalesChart& chart) {
  std::vector<std::string> texts;
  for (const QGraphicsItem* item : LegendTextItems(*chart.view()->chart()->legend())) {
    const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
    if (text && text->isVisible())
      texts.push_back(text->toPlainText().toStdString());
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

// A chart shown as the viewer shows it, 800 x 400 pixels (off the screen).
struct ShownChart {
  ShownChart() {
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    chart.resize(800, 400);
    chart.show();
  }
  SalesChart chart{nullptr, nullptr};
};

// Names as the register holds them (code page 932, at most 16 bytes; half-
// width katakana are one byte each) that hold "<", ">" or "&", blanks inside
// or one of them twice, and plain ones: each drawn as it is under its bar and
// in a pie's legend, on the screen and in the chart laid out for the paper.
// The chart library once read them as markup: "A<B ｾｯﾄ" showed as "A",
// "1<2>3 ﾌﾟﾘﾝ" as "13", and every entry of such a pie's legend as "…" and
// its figures, the plain names and the others slice's too.
TEST_F(ChartsAndPrintoutsTest, NamesHoldingMarkupCharactersAreDrawnWholeOnScreenAndOnPaper) {
  const std::vector<std::string> names = {
      "A<B ｾｯﾄ",          "1<2>3 ﾌﾟﾘﾝ", "<NEW>おにぎり", "<b>ﾎﾞｰﾙﾄﾞ</b>",
      "&lt;&ｶﾚｰ<ﾊﾟﾝ&gt;", "ﾎｯﾄ  ｺｰﾋｰ",  "特製　弁当",    "ﾎｯﾄｺｰﾋｰ",
      "A<B ｾｯﾄ",          "PLU10",      "PLU11",         "PLU12"};
  EXPECT_EQ(tool::FixedText("&lt;&ｶﾚｰ<ﾊﾟﾝ&gt;").size(), 16u);
  std::string plus;
  for (std::size_t i = 0; i < names.size(); ++i) {
    ASSERT_LE(tool::FixedText(names[i]).size(), 16u) << names[i];
    // Largest first, so that the pies' top ten hold the names above.
    const int value = 100 - static_cast<int>(i);
    plus += std::to_string(i + 1) + ",\"" + names[i] + "\"," + std::to_string(value) + ".000," +
            std::to_string(value * 10) + ".00,\"部門1\"\n";
  }
  Store({{"PluX1.csv", plus}});
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  const QSize room = ChartRoomOn(QPageSize::A4, QPageLayout::Portrait);
  const auto onScreenAndOnPaper = [&](int c, const std::function<void(const SalesChart&)>& check) {
    SCOPED_TRACE(c == 0 ? "the quantities" : "the amounts");
    {
      SCOPED_TRACE("on the screen");
      check(*viewer->chart(c));
    }
    SCOPED_TRACE("laid out for the paper");
    check(*viewer->chart(c)->LaidOutFor(room));
  };

  ShowView(*viewer, ShowMode::kBars);
  for (const int c : {0, 1}) {
    const std::string caption =
        tool::FromCp932(viewer->logic().charts()[c].valueCaption).toStdString();
    onScreenAndOnPaper(c, [&](const SalesChart& chart) {
      EXPECT_EQ(chart.BarNames(), names);
      EXPECT_EQ(LegendDrawn(chart), std::vector<std::string>{caption});
      EXPECT_TRUE(chart.ShowsEveryText());
    });
  }
  PrintOn(*viewer, QPageSize::A4);
  EXPECT_EQ(tool::testing::PdfColourPictures(printout_.file()), 2);
  std::filesystem::remove(printout_.file());

  ShowView(*viewer, ShowMode::kPies);
  for (const int c : {0, 1}) {
    const ChartData& pie = viewer->logic().charts()[c];
    ASSERT_EQ(pie.size(), 11u);
    EXPECT_EQ(pie.labels[10], tool::FixedText("その他"));
    // Each name whole with its figures: "A<B ｾｯﾄ  100 (…%)".
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < pie.size(); ++i) {
      const PieLegendEntry entry = PieLegendEntries(pie)[i];
      EXPECT_EQ(tool::FromCp932(entry.name).toStdString(), i < 10 ? names[i] : "その他");
      entries.push_back(tool::FromCp932(entry.name + entry.figures).toStdString());
    }
    std::sort(entries.begin(), entries.end());
    onScreenAndOnPaper(c, [&](const SalesChart& chart) {
      EXPECT_EQ(LegendDrawn(chart), entries);
      EXPECT_TRUE(chart.ShowsEveryText());
    });
  }
  PrintOn(*viewer, QPageSize::A4);
  EXPECT_EQ(tool::testing::PdfColourPictures(printout_.file()), 2);
  EXPECT_TRUE(suite.ui.messages().empty());
}

// The value column's caption names a bar chart's one legend entry and titles
// a pie: one holding markup characters is drawn as it is, on the screen and
// on paper.
TEST_F(ChartsAndPrintoutsTest, ACaptionIsDrawnAsItIs) {
  ChartData data;
  data.valueCaption = tool::FixedText("<b>金額</b> & <i>税込</i>");
  data.labels = {"A", "B"};
  data.values = {1, 2};
  data.scale = RoundScale(0, 2);
  const std::string caption = tool::FromCp932(data.valueCaption).toStdString();
  ShownChart shown;
  const QSize room = ChartRoomOn(QPageSize::A4, QPageLayout::Portrait);
  shown.chart.ShowBars(data);
  EXPECT_EQ(LegendDrawn(shown.chart), std::vector<std::string>{caption});
  EXPECT_EQ(LegendDrawn(*shown.chart.LaidOutFor(room)), std::vector<std::string>{caption});
  shown.chart.ShowPie(data);
  const auto titled = [&caption](const SalesChart& chart) {
    const std::vector<std::string> texts = DrawnTexts(chart);
    return std::count(texts.begin(), texts.end(), caption) == 1;
  };
  EXPECT_TRUE(titled(shown.chart));
  EXPECT_TRUE(titled(*shown.chart.LaidOutFor(room)));
}

// Where the pies show the top ten, the viewer's title says so in the
// catalogue's words, shown as they are.
TEST_F(ChartsAndPrintoutsTest, TheTopTenTitleIsShownAsItIs) {
  std::string catalogue = suite.app.Read("Mes_Text.INI");
  const std::size_t key = catalogue.find("Top10Title=");
  ASSERT_NE(key, std::string::npos);
  const std::size_t value = key + std::string("Top10Title=").size();
  catalogue.replace(value, catalogue.find('\r', value) - value, tool::FixedText("<b>上位</b>"));
  suite.app.WriteRaw("Mes_Text.INI", catalogue);
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  ShowView(*viewer, ShowMode::kPies);
  const QLabel& title = *viewer->title();
  EXPECT_EQ(title.text().toStdString(), "ＰＬＵ別レポート  <b>上位</b>");
  // Read as plain text, as the label lays it out.
  EXPECT_TRUE(title.textFormat() == Qt::PlainText ||
              (title.textFormat() == Qt::AutoText && !Qt::mightBeRichText(title.text())));
}

// The line at zero on a bar chart's value axis reads 0, never with a minus
// sign, whatever its values: every tick's number is its multiple of the
// step as the axis's format writes it, on the screen and on paper. A tick
// figured a hair below zero once read "-0.00" (figures below one unit on
// either side of zero) or, in the shortest form, "-524288".
TEST_F(ChartsAndPrintoutsTest, TheZeroLineIsNeverLabelledWithAMinusSign) {
  const std::pair<double, double> ranges[] = {
      {0, 0.35},          // below one unit, two decimals
      {-0.01, 0.06},      // on either side of zero
      {-0.12, 0.5},       //
      {-0.03, 0.9},       //
      {-0.004, 0.003},    // three decimals
      {-0.35, 0},         // below zero only
      {-0.5, -0.12},      //
      {-35, 120},         // whole numbers
      {-2.6e21, 3.3e20},  // in the shortest form (%.6g)
      {-4.4e21, 7.5e21},  //
      {-1.5e15, 2e15},    //
  };
  const QSize room = ChartRoomOn(QPageSize::A4, QPageLayout::Portrait);
  for (const auto& [low, high] : ranges) {
    SCOPED_TRACE(::testing::Message() << low << " .. " << high);
    ChartData data;
    data.valueCaption = "amount";
    data.labels = {"A", "B"};
    data.values = {low, high};
    data.decimals = 2;
    data.scale = RoundScale(low, high);
    ShownChart shown;
    shown.chart.ShowBars(data);
    const std::unique_ptr<SalesChart> printed = shown.chart.LaidOutFor(room);
    for (const SalesChart* chart : {&shown.chart, printed.get()}) {
      SCOPED_TRACE(chart == printed.get() ? "on paper" : "on the screen");
      const QValueAxis* axis = ValueAxis(*chart);
      ASSERT_TRUE(axis);
      const int ticks = axis->tickCount();
      ASSERT_GE(ticks, 2);
      const double step = (axis->max() - axis->min()) / (ticks - 1);
      const double first = std::round(axis->min() / step);
      const QByteArray format = axis->labelFormat().toLatin1();
      std::set<std::string> numbers;
      for (int tick = 0; tick < ticks; ++tick)
        numbers.insert(QString::asprintf(format.constData(), (first + tick) * step).toStdString());
      const std::string zero = QString::asprintf(format.constData(), 0.0).toStdString();
      ASSERT_TRUE(numbers.contains(zero)) << zero;
      // The numbers drawn upright are the ticks', the legend's caption aside.
      std::set<std::string> drawn;
      for (const testing::SceneText& text : testing::SceneTexts(*chart->view()->scene())) {
        if (dynamic_cast<const QGraphicsTextItem*>(text.item) && text.item->rotation() == 0 &&
            !text.text.isEmpty() && text.text != "amount")
          drawn.insert(text.text.toStdString());
      }
      EXPECT_EQ(drawn, numbers);
      EXPECT_FALSE(drawn.contains("-" + zero));
    }
  }
}

// Every tick of a bar chart's value axis shows its number on every paper,
// upright or across, below names that take the chart's room (the longest a
// department can hold, markup characters among them): the names under the
// bars shorten the axis, so that its numbers are fitted to what they leave.
// On A5 across, 「0.08」 was once left out of the amounts' axis, its grid line
// with it.
TEST_F(ChartsAndPrintoutsTest, EveryTickShowsItsNumberOnPaperBelowTheLongestNames) {
  const char* const names[] = {"A<B ｾｯﾄ",          "S&B ｶﾚｰ",          "1<2>3 ﾌﾟﾘﾝ",
                               "<NEW>おにぎり",    "WWWWWWWWWWWWWWWW", "ＷＷＷＷＷＷＷＷ",
                               "ﾊﾝｶｸｶﾀｶﾅﾅｶﾞｲﾅﾏｴﾃ", "<b>太字</b>",      "&amp;&lt;",
                               "<i>ｲﾀﾘｯｸ</i>",     "全角名前八文字長", "<s>取消</s>"};
  // Figures below one unit, one department below zero.
  std::string lines;
  for (int i = 0; i < 12; ++i) {
    const double amount = i == 1 ? -0.02 : (i + 1) / 100.0;
    lines += QString::asprintf("%d,\"%s\",0.%03d,%.2f,0.00,\" ＋部門\"\n", i + 1, names[i],
                               i % 9 + 1, amount)
                 .toStdString();
  }
  Store({{"DeptX1.csv", lines}});
  Viewer* viewer = ShowViewer(ReportKind::kDept);
  ASSERT_TRUE(viewer);
  ShowView(*viewer, ShowMode::kBars);
  for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::JisB5, QPageSize::A5}) {
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
      const QSize room = ChartRoomOn(paper, orientation);
      for (const int c : {0, 1}) {
        SCOPED_TRACE(::testing::Message()
                     << QPageSize(paper).name().toStdString()
                     << (orientation == QPageLayout::Landscape ? " across" : " upright")
                     << ", chart " << c);
        const std::unique_ptr<SalesChart> chart = viewer->chart(c)->LaidOutFor(room);
        EXPECT_TRUE(chart->ShowsEveryText());
        const QValueAxis* axis = ValueAxis(*chart);
        ASSERT_TRUE(axis);
        const int ticks = axis->tickCount();
        ASSERT_GE(ticks, 2);
        const QByteArray format = axis->labelFormat().toLatin1();
        std::set<std::string> numbers;
        for (int tick = 0; tick < ticks; ++tick) {
          const double value = axis->min() + tick * (axis->max() - axis->min()) / (ticks - 1);
          numbers.insert(QString::asprintf(format.constData(), value).toStdString());
        }
        std::set<std::string> drawn;
        for (const QGraphicsItem* item : chart->view()->scene()->items()) {
          const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
          if (text && text->isVisible() && text->rotation() == 0 &&
              numbers.contains(text->toPlainText().toStdString()))
            drawn.insert(text->toPlainText().toStdString());
        }
        EXPECT_EQ(drawn, numbers);
      }
    }
  }
}

}  // namespace
}  // namespace tallyview
