// Throughput of the scrambler against raw DES-ECB, and of the code conversions.
#include <benchmark/benchmark.h>
#include <nettle/des.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include "fieldkit/fieldkit.h"
#include "fieldkit/scrambler.h"
#include "platform/testing/temp_dir.h"

namespace {

constexpr std::size_t kSize = 16u << 20;

std::string MixedText(std::size_t size) {
  // ASCII, half-width katakana, kanji and the table's double-byte codes.
  const std::string sample = "PLU 0001 \xB1\xB2\xB3 \x95\x94\x96\xE5 \xFA\x93~\x0F 123.45 ";
  std::string text;
  text.reserve(size + sample.size());
  while (text.size() < size)
    text += sample;
  text.resize(size);
  return text;
}

using Clock = std::chrono::steady_clock;

// Raw DES-ECB in memory, in place: the reference the scrambler is held to.
class RawDes {
 public:
  RawDes() : data_(kSize, 'x') {
    const auto key = fieldkit::DeriveKey("+=(q3?Z");
    des_set_key(&context_, key.data());
  }
  void EncipherAndDecipher() {
    auto* bytes = reinterpret_cast<uint8_t*>(data_.data());
    des_encrypt(&context_, data_.size(), bytes, bytes);
    des_decrypt(&context_, data_.size(), bytes, bytes);
    benchmark::DoNotOptimize(data_.data());
  }

 private:
  std::string data_;
  des_ctx context_;
};

// The process's resident memory in bytes: "VmRSS" now or "VmHWM" its peak.
double ResidentBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  double kib = 0;
  while (status >> name) {
    if (name == field + ":" && status >> kib)
      return kib * 1024;
    status.ignore(1 << 10, '\n');
  }
  return 0;
}

// Starts the peak of resident memory afresh from what is resident now.
void ResetResidentPeak() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_RawDesEcb(benchmark::State& state) {
  RawDes des;
  for (auto _ : state)
    des.EncipherAndDecipher();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize * 2));
}
BENCHMARK(BM_RawDesEcb)->Unit(benchmark::kMillisecond);

// A 16 MB file scrambled and unscrambled through the exports. Raw DES runs
// beside it in every iteration, outside the timing, so that the ratio of the
// best times of the two (x_raw_des, goal 1.3) is measured under one load.
// peak_x_file: the growth of resident memory while the files are processed,
// in file sizes (goal 2.5).
void BM_ScrambleEncDecFile(benchmark::State& state) {
  testing_support::TempDir dir;
  dir.Write("plain.bin", std::string(kSize, 'x'));
  const std::string plain = (dir / "plain.bin").string();
  const std::string scrambled = (dir / "scrambled.bin").string();
  const std::string back = (dir / "back.bin").string();
  RawDes des;
  Clock::duration bestScramble = Clock::duration::max();
  Clock::duration bestDes = Clock::duration::max();
  double peakGrowth = 0;
  for (auto _ : state) {
    const double before = ResidentBytes("VmRSS");
    ResetResidentPeak();
    const Clock::time_point start = Clock::now();
    ScrambleEnc(plain.c_str(), scrambled.c_str());
    ScrambleDec(scrambled.c_str(), back.c_str());
    bestScramble = std::min(bestScramble, Clock::now() - start);
    peakGrowth = std::max(peakGrowth, ResidentBytes("VmHWM") - before);

    state.PauseTiming();
    const Clock::time_point desStart = Clock::now();
    des.EncipherAndDecipher();
    bestDes = std::min(bestDes, Clock::now() - desStart);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize * 2));
  state.counters["x_raw_des"] = std::chrono::duration<double>(bestScramble).count() /
                                std::chrono::duration<double>(bestDes).count();
  state.counters["peak_x_file"] = peakGrowth / kSize;
}
BENCHMARK(BM_ScrambleEncDecFile)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_XchgStrPCtoECR(benchmark::State& state) {
  const std::string text = MixedText(kSize);
  std::string out(2 * text.size() + 1, '\0');
  for (auto _ : state) {
    XchgStrPCtoECR(text.c_str(), out.data(), 0);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_XchgStrPCtoECR)->Unit(benchmark::kMillisecond);

void BM_XchgStrECRtoPC(benchmark::State& state) {
  const std::string text = MixedText(kSize / 2);
  std::string hex(2 * text.size() + 1, '\0');
  XchgStrPCtoECR(text.c_str(), hex.data(), 0);
  std::string out(hex.size() / 2 + 1, '\0');
  for (auto _ : state) {
    XchgStrECRtoPC(hex.c_str(), out.data(), 1);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * hex.size()));
}
BENCHMARK(BM_XchgStrECRtoPC)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
