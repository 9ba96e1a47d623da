// Throughput of the scrambler against raw DES-ECB, and of the code conversions.
#include <benchmark/benchmark.h>
#include <nettle/des.h>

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

void BM_RawDesEcb(benchmark::State& state) {
  std::string data(kSize, 'x');
  const auto key = fieldkit::DeriveKey("+=(q3?Z");
  des_ctx context;
  des_set_key(&context, key.data());
  for (auto _ : state) {
    auto* bytes = reinterpret_cast<uint8_t*>(data.data());
    des_encrypt(&context, data.size(), bytes, bytes);
    des_decrypt(&context, data.size(), bytes, bytes);
    benchmark::DoNotOptimize(data.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize * 2));
}
BENCHMARK(BM_RawDesEcb)->Unit(benchmark::kMillisecond);

void BM_ScrambleEncDecFile(benchmark::State& state) {
  testing_support::TempDir dir;
  dir.Write("plain.bin", std::string(kSize, 'x'));
  const std::string plain = (dir / "plain.bin").string();
  const std::string scrambled = (dir / "scrambled.bin").string();
  const std::string back = (dir / "back.bin").string();
  for (auto _ : state) {
    ScrambleEnc(plain.c_str(), scrambled.c_str());
    ScrambleDec(scrambled.c_str(), back.c_str());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize * 2));
}
BENCHMARK(BM_ScrambleEncDecFile)->Unit(benchmark::kMillisecond);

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
