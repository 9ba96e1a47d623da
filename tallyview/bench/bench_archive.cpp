// The archive step on a large reading: 10,000 PLUs and 100 clerks fetched into
// TEMP/, stored and converted by all five converters (goal: under 1 s).
#include <benchmark/benchmark.h>

#include "data/testing/sales_day_sets.h"
#include "tallyview/core/archive_step.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/testing/scripted_ui.h"

namespace {

void BM_ArchiveLargeReading(benchmark::State& state) {
  const tool::testing::ProgramFolder app(tool::kTallyviewProfile);
  register_data::InstallDecodedIniFiles(app.path(), "tallyview");
  std::filesystem::create_directories(app.path() / "DATA/Sales-Report");
  const register_model::SalesDay day = register_data::InitialSalesDay(
      {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
  register_data::WriteHexSets(register_data::SalesDataSets(day), app.path() / "TEMP");
  tool::testing::ScriptedUi ui;
  tallyview::TallyviewSession session(app.paths(), ui);

  for (auto _ : state) {
    ui.QueueAnswer(tool::Answer::kYes);  // from the second round on, the reading is stored
    if (tallyview::ArchiveReading(session) != tallyview::ArchiveOutcome::kStored)
      state.SkipWithError("the reading was not archived");
    ui.ClearCalls();
  }
  state.counters["plus"] = static_cast<double>(day.plu.size());
  state.counters["clerks"] = static_cast<double>(day.clerk.size());
}
BENCHMARK(BM_ArchiveLargeReading)->Args({10000, 100})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
