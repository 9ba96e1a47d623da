// The viewer on a reading of 10,000 PLUs, on the offscreen platform: the
// window opened (the report file read into the grid), the grid sorted by a
// header click, and a page of bar charts drawn (goal: under 0.5 s each).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "tallyview/screens/report_menu_logic.h"
#include "tallyview/screens/testing/screen_test.h"
#include "tallyview/screens/testing/stored_reading.h"
#include "tallyview/screens/viewer.h"
#include "tool_common/tool_paths.h"

namespace {

constexpr int kPlus = 10000;

class ViewerBench {
 public:
  ViewerBench() {
    const auto folder = tallyview::testing::StoreReading(
        suite_.path(), "2024/03/15/09_30", tallyview::testing::kClockOf20240315,
        // Codes 0 to 9999: every PLU the viewer's unfiltered list shows.
        {{"PluX1.csv",
          "0,\"PLU0\",1.000,0.00,\"部門0\"\n" + tallyview::testing::PluReport(kPlus - 1)}});
    suite_.session->state.readingPath = tool::NarrowPath(folder);
    tallyview::RegisterSalesWindows(navigator_);
    navigator_.Start();
  }

  // The report menu's View button: the viewer opened on PluX1.csv.
  tallyview::Viewer* Open() {
    tallyview::ReportMenuLogic(navigator_).View(tallyview::ReportKind::kPlu, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window drawn as it comes up.
    QCoreApplication::processEvents();
    return dynamic_cast<tallyview::Viewer*>(navigator_.current());
  }
  tool::testing::ScriptedUi& ui() { return suite_.ui; }

 private:
  tallyview::testing::StagedSuite suite_;
  tallyview::QtNavigator navigator_{*suite_.session, *suite_.acquisition, suite_.folders};
};

// Made at first use and let go before the QApplication ends: its windows
// cannot outlive the application.
std::unique_ptr<ViewerBench>& BenchHolder() {
  static std::unique_ptr<ViewerBench> bench;
  return bench;
}

ViewerBench& Bench() {
  if (!BenchHolder())
    BenchHolder() = std::make_unique<ViewerBench>();
  return *BenchHolder();
}

void BM_OpenViewer(benchmark::State& state) {
  for (auto _ : state) {
    tallyview::Viewer* viewer = Bench().Open();
    if (!viewer || viewer->grid()->rowCount() != kPlus)
      state.SkipWithError("the viewer did not show the reading");
  }
}
BENCHMARK(BM_OpenViewer)->Unit(benchmark::kMillisecond);

void BM_SortByHeader(benchmark::State& state) {
  tallyview::Viewer* viewer = Bench().Open();
  QHeaderView* header = viewer->grid()->horizontalHeader();
  for (auto _ : state) {
    Bench().ui().QueueAnswer(tool::Answer::kYes);
    emit header->sectionClicked(3);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_SortByHeader)->Unit(benchmark::kMillisecond);

void BM_DrawChartPage(benchmark::State& state) {
  tallyview::Viewer* viewer = Bench().Open();
  viewer->show();
  for (auto _ : state) {
    viewer->graph1Button()->click();
    for (int c = 0; c < 2; ++c)
      viewer->chart(c)->view()->grab();
    state.PauseTiming();
    viewer->listButton()->click();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DrawChartPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  BenchHolder().reset();
  return 0;
}
