// The folder scan and count on a directory of 100,000 entries, beside a bare
// readdir loop over the same directory.

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <string>

#include "BenchVerzeichnis.h"
#include "classes/Ordnerscan.h"
#include "platform/Systemplattform.h"

namespace {

// 100,000 entries: mostly student files, some other program files, foreign
// files and class folders, as a crowded student-data directory holds.
void Fuellen100k(const std::string& pfad) {
  for (int i = 0; i < 100000; ++i) {
    const std::string n = std::to_string(i);
    if (i % 1000 == 0) {
      mkdir((pfad + "/Klasse " + n).c_str(), 0777);
    } else if (i % 20 == 1) {
      BenchDatei(pfad + "/programm" + n + ".ini", "");
    } else if (i % 20 == 2) {
      BenchDatei(pfad + "/benutzer" + n + ".USR", "");
    } else if (i % 20 == 3) {
      BenchDatei(pfad + "/notiz " + n + ".txt", "");
    } else {
      BenchDatei(pfad + "/Sch\xC3\xBCler " + n + (i % 2 ? ".lzk" : ".LZK"), "");
    }
  }
}

const std::string& Verzeichnis100k() { return BenchVerzeichnis("scan100k", Fuellen100k); }

void BM_Bare_readdir_100k(benchmark::State& state) {
  const std::string& pfad = Verzeichnis100k();
  for (auto _ : state) benchmark::DoNotOptimize(BareEintraege(pfad));
}
BENCHMARK(BM_Bare_readdir_100k)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Bare_readdir_lzk_100k(benchmark::State& state) {
  const std::string& pfad = Verzeichnis100k();
  for (auto _ : state) benchmark::DoNotOptimize(BareLzkZaehlen(pfad));
}
BENCHMARK(BM_Bare_readdir_lzk_100k)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AnzahlLZKFiles_100k(benchmark::State& state) {
  const std::string& pfad = Verzeichnis100k();
  Systemplattform platform;
  for (auto _ : state) benchmark::DoNotOptimize(AnzahlLZKFiles(platform, pfad));
  state.counters["LZK"] = AnzahlLZKFiles(platform, pfad);
}
BENCHMARK(BM_AnzahlLZKFiles_100k)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GetLZKFiles_100k(benchmark::State& state) {
  const std::string& pfad = Verzeichnis100k();
  Systemplattform platform;
  Scanergebnis ergebnis;
  for (auto _ : state) benchmark::DoNotOptimize(GetLZKFiles(platform, pfad, ergebnis));
}
BENCHMARK(BM_GetLZKFiles_100k)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
