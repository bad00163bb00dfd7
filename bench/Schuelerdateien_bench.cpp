// Creating the files of a list and listing a directory of student files,
// each beside the bare system calls that do the same work.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchVerzeichnis.h"
#include "platform/Systemplattform.h"
#include "students/Schuelerdatei.h"
#include "students/Schuelerverwaltung.h"

namespace {

constexpr int kBestand = 10000;
constexpr int kNeu = 1000;

void FuellenBestand(const std::string& pfad) {
  Systemplattform platform;
  std::vector<AnsiString> namen;
  for (int i = 0; i < kBestand; ++i) namen.push_back("Bestand " + std::to_string(i));
  SchuelerdateienAnlegen(platform, pfad + "/", namen);
}

std::vector<AnsiString> NeueNamen() {
  std::vector<AnsiString> namen;
  for (int i = 0; i < kNeu; ++i) namen.push_back("Neu " + std::to_string(i));
  return namen;
}

void NeueEntfernen(const std::string& pfad, const std::vector<AnsiString>& namen) {
  for (const AnsiString& n : namen) unlink((pfad + "/" + n + ".lzk").c_str());
}

// 1,000 new names in a directory that holds 10,000 student files.
void BM_SchuelerdateienAnlegen_1000_in_10000(benchmark::State& state) {
  const std::string& pfad = BenchVerzeichnis("bestand10k", FuellenBestand);
  const std::vector<AnsiString> namen = NeueNamen();
  Systemplattform platform;
  for (auto _ : state) {
    const AnlegeZaehler z = SchuelerdateienAnlegen(platform, pfad + "/", namen);
    state.PauseTiming();
    if (z.angelegt != kNeu) state.SkipWithError("not every file was created");
    NeueEntfernen(pfad, namen);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SchuelerdateienAnlegen_1000_in_10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// The same 1,000 files with exclusive open, write of the same bytes, close.
void BM_Bare_open_write_close_1000_in_10000(benchmark::State& state) {
  const std::string& pfad = BenchVerzeichnis("bestand10k", FuellenBestand);
  const std::vector<AnsiString> namen = NeueNamen();
  Zufall zufall(1);
  std::vector<std::string> dateien, inhalte;
  for (const AnsiString& n : namen) {
    dateien.push_back(pfad + "/" + n + ".lzk");
    inhalte.push_back(
        ZeileVerschluesseln(Create_Schueler_String(n, zufall, Zeitpunkt{2026, 2, 1, 8, 9, 10}),
                            zufall) +
        "\r\n");
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i < dateien.size(); ++i) {
      const int fd = open(dateien[i].c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0 || write(fd, inhalte[i].data(), inhalte[i].size()) < 0) {
        state.SkipWithError("bare create failed");
      }
      close(fd);
    }
    state.PauseTiming();
    NeueEntfernen(pfad, namen);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Bare_open_write_close_1000_in_10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// 5,000 student files, one with a few program and record lines.
void Fuellen5000(const std::string& pfad) {
  Systemplattform platform;
  std::vector<AnsiString> namen;
  for (int i = 0; i < 5000; ++i) namen.push_back("Schueler " + std::to_string(i));
  SchuelerdateienAnlegen(platform, pfad + "/", namen);
  Zufall zufall(3);
  std::string inhalt = BareLesen(pfad + "/Schueler 2500.lzk");
  for (int i = 0; i < 20; ++i) {
    inhalt +=
        ZeileVerschluesseln("1o t{Lernprogramm " + std::to_string(i) + "} i{L}", zufall) + "\r\n";
    for (int j = 0; j < 10; ++j)
      inhalt += ZeileVerschluesseln("2o m{Mappe " + std::to_string(j) + "} e{1}", zufall) + "\r\n";
  }
  BenchDatei(pfad + "/Schueler 2500.lzk", inhalt);
}

void BM_SchuelerNamenLesen_5000_und_Info(benchmark::State& state) {
  const std::string& pfad = BenchVerzeichnis("namen5000", Fuellen5000);
  Systemplattform platform;
  for (auto _ : state) {
    const std::vector<AnsiString> namen = SchuelerNamenLesen(platform, pfad);
    benchmark::DoNotOptimize(SchuelerInfoLesen(platform, pfad + "/", namen[namen.size() / 2]));
  }
}
BENCHMARK(BM_SchuelerNamenLesen_5000_und_Info)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Bare_readdir_5000_und_Lesen(benchmark::State& state) {
  const std::string& pfad = BenchVerzeichnis("namen5000", Fuellen5000);
  for (auto _ : state) {
    benchmark::DoNotOptimize(BareEintraege(pfad));
    benchmark::DoNotOptimize(BareLesen(pfad + "/Schueler 2500.lzk"));
  }
}
BENCHMARK(BM_Bare_readdir_5000_und_Lesen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
