// Sends and receives a data set of 1 MB (records of 40 bytes) over each link
// against the fake register on loopback. Reports the job's wall time and the
// library's CPU time (the calling thread's; the fake register runs on its own
// thread) per MB, and that CPU time as a share of the wire time the link
// would take at USB full speed (about 1.2 MB/s).

#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>

#include "portwire/tests/link_test_support.h"

namespace portwire_testing {
namespace {

constexpr std::size_t kRecordSize = 40;
constexpr std::size_t kRecords = (1 << 20) / kRecordSize + 1;  // just over 1 MB
constexpr char kHeader[] =
    "010000000000000101"
    "28";  // one field of 40 bytes
constexpr double kWireSecondsPerMb = 1.0 / 1.2;

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void RunTransfer(benchmark::State& state, Transport transport, bool send) {
  const std::string records = Records(kRecords, kRecordSize, 9);
  const double megabytes = static_cast<double>(records.size()) / (1 << 20);
  double cpuSeconds = 0;
  double wallSeconds = 0;
  for (auto _ : state) {
    // The library's real fixed times: the opening's drain wait counts as wire time.
    LinkSession session(transport, "1");
    const std::string fds = session.dir().Write("set.fds", kHeader).string();
    const std::string dat = session.dir().Write("set.dat", Hex(records)).string();
    const std::string raw = session.dir().Write("set.bin", records).string();
    session.Serve(send ? session.Opening() + "expect 00 '/10/'\nanswer 01\nreceive-set\nexpect 81\n"
                       : session.Opening() + "expect 00 '/20/'\nsend-set " + kHeader + " @" + raw +
                             "\nexpect 81\n");
    if (session.Open() != PW_OK) {
      state.SkipWithError("cannot open the link");
      return;
    }
    Job job(send ? 1 : 0, send ? "/10/" : "/20/");
    if (send) {
      job.WithHeader(fds).WithData(dat);
    } else {
      job.WithHeader((session.dir() / "in.fds").string())
          .WithData((session.dir() / "in.dat").string());
    }
    const double cpuStart = ThreadCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    const int32_t result = job.Run();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    cpuSeconds += ThreadCpuSeconds() - cpuStart;
    wallSeconds += wall.count();
    state.SetIterationTime(wall.count());
    const std::string failures = session.Finish();
    if (result != PW_OK || !failures.empty()) {
      state.SkipWithError(("transfer failed: " + std::to_string(result) + " " + failures).c_str());
      return;
    }
  }
  const double iterations = static_cast<double>(state.iterations());
  const double cpuPerMb = cpuSeconds / iterations / megabytes;
  state.counters["wall_ms_per_MB"] = 1000 * wallSeconds / iterations / megabytes;
  state.counters["lib_cpu_ms_per_MB"] = 1000 * cpuPerMb;
  state.counters["cpu_share_of_wire_%"] = 100 * cpuPerMb / kWireSecondsPerMb;
  state.SetBytesProcessed(static_cast<int64_t>(records.size() * state.iterations()));
}

void BM_TcpSend(benchmark::State& state) {
  RunTransfer(state, Transport::kTcp, true);
}
void BM_TcpReceive(benchmark::State& state) {
  RunTransfer(state, Transport::kTcp, false);
}
void BM_UsbSend(benchmark::State& state) {
  RunTransfer(state, Transport::kUsb, true);
}
void BM_UsbReceive(benchmark::State& state) {
  RunTransfer(state, Transport::kUsb, false);
}

BENCHMARK(BM_TcpSend)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TcpReceive)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_UsbSend)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_UsbReceive)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace portwire_testing

BENCHMARK_MAIN();
