// The viewer on a PLU report, on the offscreen platform.
//
// BM_FirstOpenInFreshProcess/<PLUs>: the first open in a fresh process, as
// the user meets it: each iteration starts this program anew (--first-open),
// which stages the installation and stores the reading (not timed), shows the
// report menu, and then times its View button until the viewer's grid has
// been painted. With more PLUs than the list shows at first (codes above
// 9999) the range is then widened to every code, and the time runs until the
// grid has been painted again. cpu_ms is the process's CPU time in that span
// (on a loaded machine the wall time also holds the waits for a core);
// peak_MiB is the process's peak resident size; peak_vs_empty compares it
// with the same process on an empty report (goals: 10,000 PLUs under 0.1 s,
// 100,000 under 0.3 s, the peak within 1.3 times).
//
// BM_OpenViewer, BM_SortByHeader, BM_DrawChartPage: in one process with the
// reading stored before the timing, the viewer opened in a fresh window and
// drawn, the grid sorted by a header click (the question answered Yes), and a
// page of bar charts built and drawn (both charts).
//
// BM_PrintListingToPdf: the same viewer's list printed to a PDF file, from
// the print window's 印刷 until the file is in place; pdf_KiB is the file's
// size and write_calls the write calls the process made meanwhile.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QChartView>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/process.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "tallyview/screens/filter_dialogs.h"
#include "tallyview/screens/print_window.h"
#include "tallyview/screens/report_menu.h"
#include "tallyview/screens/testing/screen_test.h"
#include "tallyview/screens/testing/stored_reading.h"
#include "tallyview/screens/viewer.h"
#include "tool_common/fixed_text.h"
#include "tool_common/qt/qt_printer.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/tool_paths.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlus = 10000;
// The codes the list shows when it opens.
constexpr int kFirstRange = 10000;
constexpr char kFirstOpenOption[] = "--first-open";

// A PLU report of count PLUs as the converter writes it: codes from 0, the
// register's names padded to 16 bytes, the departments' names likewise.
std::string PluReportText(int count) {
  std::string lines;
  lines.reserve(static_cast<std::size_t>(count) * 64);
  for (int i = 0; i < count; ++i) {
    std::string name = "PLU" + std::to_string(i);
    name.resize(16, ' ');
    lines += std::to_string(i) + ",\"" + name + "\"," + std::to_string(i % 13) + ".000," +
             std::to_string(i * 10) + ".00,\"部門" + std::to_string(i % 3) + "            \"\n";
  }
  return tool::testing::StoredText(lines);
}

// The reading with the report as its PluX1.csv, and the report menu shown.
class ViewerFixture {
 public:
  explicit ViewerFixture(const std::filesystem::path& report) {
    const auto folder = tallyview::testing::StoreReading(suite_.path(), "2024/03/15/09_30",
                                                         tallyview::testing::kClockOf20240315);
    std::filesystem::copy_file(report, folder / "PluX1.csv");
    suite_.session->state.readingPath = tool::NarrowPath(folder);
    suite_.session->state.readingDateText = tool::FixedText("2024年3月15日(金)");
    suite_.session->state.readingTimeText = tool::FixedText("9時30分");
    tallyview::RegisterSalesWindows(navigator_);
    navigator_.Start();
    ShowMenu();
  }

  void ShowMenu() {
    navigator_.HandOver(tallyview::SalesWindow::kReportMenu);
    Settle();
  }
  static void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  // The report menu's View button: the viewer opened on PluX1.csv, until its
  // grid has been painted.
  tallyview::Viewer* Open() {
    auto* menu = dynamic_cast<tallyview::ReportMenu*>(navigator_.current());
    if (!menu)
      return nullptr;
    GridPainted painted;
    menu->viewButton(tallyview::ReportKind::kPlu, 1)->click();
    auto* viewer = dynamic_cast<tallyview::Viewer*>(navigator_.current());
    return viewer && painted.Wait(viewer) ? viewer : nullptr;
  }
  // The range dialog accepted with every code from 0 to maximum, until the
  // grid has been painted again.
  bool Widen(tallyview::Viewer& viewer, int maximum) {
    navigator_.SetDialogRunner([maximum](QDialog& dialog) {
      if (auto* range = dynamic_cast<tallyview::RangeDialog*>(&dialog)) {
        range->minimumBox()->setText(QStringLiteral("0"));
        range->maximumBox()->setText(QString::number(maximum));
        range->okButton()->click();
      }
      return dialog.result();
    });
    GridPainted painted;
    viewer.rangeButton()->click();
    return painted.Wait(&viewer);
  }

  tool::testing::ScriptedUi& ui() { return suite_.ui; }

  // The viewer's print button, and 印刷 in the print window.
  void Print(tallyview::Viewer& viewer) {
    navigator_.SetDialogRunner([](QDialog& dialog) {
      if (auto* window = dynamic_cast<tallyview::PrintWindow*>(&dialog))
        window->printButton()->click();
      return dialog.result();
    });
    viewer.printButton()->click();
  }

 private:
  // Notes the paint of a viewer grid's viewport.
  class GridPainted : public QObject {
   public:
    GridPainted() { QCoreApplication::instance()->installEventFilter(this); }
    ~GridPainted() override { QCoreApplication::instance()->removeEventFilter(this); }

    // The events handled until the viewer's grid has been painted.
    bool Wait(tallyview::Viewer* viewer) {
      viewer_ = viewer;
      const Clock::time_point limit = Clock::now() + std::chrono::seconds(60);
      while (!painted_ && Clock::now() < limit)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      return painted_;
    }

   protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
      // The paint is handled within the processEvents that delivered it.
      if (event->type() == QEvent::Paint && viewer_ && watched == viewer_->grid()->viewport())
        painted_ = true;
      return false;
    }

   private:
    tallyview::Viewer* viewer_ = nullptr;
    bool painted_ = false;
  };

  tallyview::testing::StagedSuite suite_;
  tallyview::QtNavigator navigator_{*suite_.session, *suite_.acquisition, suite_.folders};
};

// The CPU time of the process so far.
std::chrono::nanoseconds ProcessCpuTime() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// The process's peak resident size in KiB (VmHWM).
long PeakResidentKib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0)
      return std::stol(line.substr(6));
  }
  return -1;
}

// The child's part: argv is --first-open <PLUs> <report> <result file>. It
// writes "<nanoseconds> <CPU nanoseconds> <peak KiB> <rows shown>" into the
// result file.
int RunFirstOpen(int argc, char** argv) {
  if (argc != 5)
    return 2;
  const int plus = std::stoi(argv[2]);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  long long nanoseconds = -1;
  long long cpuNanoseconds = -1;
  int rows = -1;
  {
    ViewerFixture fixture{std::filesystem::path(argv[3])};
    const Clock::time_point start = Clock::now();
    const std::chrono::nanoseconds cpuStart = ProcessCpuTime();
    tallyview::Viewer* viewer = fixture.Open();
    if (viewer && plus > kFirstRange && !fixture.Widen(*viewer, plus - 1))
      viewer = nullptr;
    const Clock::time_point end = Clock::now();
    const std::chrono::nanoseconds cpuEnd = ProcessCpuTime();
    if (viewer) {
      nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count();
      cpuNanoseconds = (cpuEnd - cpuStart).count();
      rows = viewer->grid()->model()->rowCount();
    }
  }
  std::ofstream(argv[4]) << nanoseconds << ' ' << cpuNanoseconds << ' ' << PeakResidentKib() << ' '
                         << rows << '\n';
  return nanoseconds < 0 ? 1 : 0;
}

struct FirstOpen {
  double seconds = 0;
  double cpuSeconds = 0;
  double peakMib = 0;
  int rows = 0;
};

// The report files, written once per size before any timing.
const std::filesystem::path& ReportOf(int plus) {
  static const testing_support::TempDir folder;
  static std::map<int, std::filesystem::path> reports;
  auto [entry, made] = reports.try_emplace(plus);
  if (made)
    entry->second = folder.Write("PluX1-" + std::to_string(plus) + ".csv", PluReportText(plus));
  return entry->second;
}

std::optional<FirstOpen> FirstOpenInFreshProcess(int plus) {
  static const testing_support::TempDir results;
  const std::filesystem::path result = results / "result.txt";
  std::filesystem::remove(result);
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  auto child = platform::ChildProcess::Start(
      self, {kFirstOpenOption, std::to_string(plus), ReportOf(plus).string(), result.string()});
  if (!child)
    return std::nullopt;
  child->Wait();
  std::istringstream line(platform::ReadWholeFile(result).value_or(""));
  long long nanoseconds = -1;
  long long cpuNanoseconds = -1;
  long peakKib = -1;
  FirstOpen open;
  if (!(line >> nanoseconds >> cpuNanoseconds >> peakKib >> open.rows) || nanoseconds < 0 ||
      child->ExitCode() != 0)
    return std::nullopt;
  open.seconds = static_cast<double>(nanoseconds) * 1e-9;
  open.cpuSeconds = static_cast<double>(cpuNanoseconds) * 1e-9;
  open.peakMib = static_cast<double>(peakKib) / 1024;
  return open;
}

void BM_FirstOpenInFreshProcess(benchmark::State& state) {
  const int plus = static_cast<int>(state.range(0));
  ReportOf(plus);
  // The empty viewer's peak, the reference of the memory goal.
  const std::optional<FirstOpen> empty = FirstOpenInFreshProcess(0);
  double peak = 0;
  double cpu = 0;
  for (auto _ : state) {
    const std::optional<FirstOpen> open = FirstOpenInFreshProcess(plus);
    if (!open || open->rows != plus || !empty) {
      state.SkipWithError("the viewer did not show the reading");
      return;
    }
    state.SetIterationTime(open->seconds);
    peak += open->peakMib;
    cpu += open->cpuSeconds;
  }
  const auto iterations = static_cast<double>(state.iterations());
  peak /= iterations;
  state.counters["cpu_ms"] = cpu / iterations * 1000;
  state.counters["peak_MiB"] = peak;
  state.counters["peak_vs_empty"] = peak / empty->peakMib;
}
BENCHMARK(BM_FirstOpenInFreshProcess)
    ->Arg(0)
    ->Arg(kPlus)
    ->Arg(100000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Made at first use and let go before the QApplication ends: its windows
// cannot outlive the application.
std::unique_ptr<ViewerFixture>& FixtureHolder() {
  static std::unique_ptr<ViewerFixture> fixture;
  return fixture;
}

ViewerFixture& Fixture() {
  if (!FixtureHolder())
    FixtureHolder() = std::make_unique<ViewerFixture>(ReportOf(kPlus));
  return *FixtureHolder();
}

void BM_OpenViewer(benchmark::State& state) {
  ViewerFixture& fixture = Fixture();
  for (auto _ : state) {
    tallyview::Viewer* viewer = fixture.Open();
    state.PauseTiming();
    if (!viewer || viewer->grid()->model()->rowCount() != kPlus) {
      state.SkipWithError("the viewer did not show the reading");
      return;
    }
    // Back to the menu, so that the next open makes a fresh window.
    fixture.ShowMenu();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenViewer)->Unit(benchmark::kMillisecond);

void BM_SortByHeader(benchmark::State& state) {
  tallyview::Viewer* viewer = Fixture().Open();
  if (!viewer) {
    state.SkipWithError("the viewer did not open");
    return;
  }
  QHeaderView* header = viewer->grid()->horizontalHeader();
  for (auto _ : state) {
    Fixture().ui().QueueAnswer(tool::Answer::kYes);
    emit header->sectionClicked(3);
    viewer->grid()->viewport()->grab();
  }
  Fixture().ShowMenu();
}
BENCHMARK(BM_SortByHeader)->Unit(benchmark::kMillisecond);

void BM_DrawChartPage(benchmark::State& state) {
  tallyview::Viewer* viewer = Fixture().Open();
  if (!viewer) {
    state.SkipWithError("the viewer did not open");
    return;
  }
  for (auto _ : state) {
    viewer->graph1Button()->click();
    for (int c = 0; c < 2; ++c)
      viewer->chart(c)->view()->grab();
    state.PauseTiming();
    viewer->listButton()->click();
    state.ResumeTiming();
  }
  Fixture().ShowMenu();
}
BENCHMARK(BM_DrawChartPage)->Unit(benchmark::kMillisecond);

// The write calls the process has made so far (syscw of /proc/self/io).
long long WriteCalls() {
  std::ifstream io("/proc/self/io");
  std::string line;
  while (std::getline(io, line)) {
    if (line.rfind("syscw:", 0) == 0)
      return std::stoll(line.substr(6));
  }
  return -1;
}

void BM_PrintListingToPdf(benchmark::State& state) {
  tallyview::Viewer* viewer = Fixture().Open();
  if (!viewer) {
    state.SkipWithError("the viewer did not open");
    return;
  }
  // One file for every run: the session's printer keeps the file it was
  // first given.
  static const testing_support::TempDir folder;
  const std::filesystem::path pdf = folder / "listing.pdf";
  const testing_support::ScopedEnv printer(tool::kPrintPdfVariable, pdf.string());
  long long writes = 0;
  std::uintmax_t bytes = 0;
  for (auto _ : state) {
    const long long before = WriteCalls();
    Fixture().Print(*viewer);
    writes = WriteCalls() - before;
    state.PauseTiming();
    std::error_code error;
    bytes = std::filesystem::file_size(pdf, error);
    if (error) {
      state.SkipWithError("the listing was not printed");
      break;
    }
    std::filesystem::remove(pdf);
    state.ResumeTiming();
  }
  state.counters["pdf_KiB"] = static_cast<double>(bytes) / 1024;
  state.counters["write_calls"] = static_cast<double>(writes);
  Fixture().ShowMenu();
}
BENCHMARK(BM_PrintListingToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == kFirstOpenOption)
    return RunFirstOpen(argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  FixtureHolder().reset();
  return 0;
}
