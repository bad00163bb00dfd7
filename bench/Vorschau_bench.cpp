// What the new-students window does at each pause in typing (the preview of
// 1,000 lines against a directory of 10,000 files, listed once), and what the
// class-folder manager does at each keystroke of its search (3,000 students
// in 100 classes, scanned once). Both must stay within a few milliseconds.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchVerzeichnis.h"
#include "classes/Schuelersuche.h"
#include "platform/Systemplattform.h"
#include "students/Vorschau.h"

namespace {

void Fuellen10000(const std::string& pfad) {
  for (int i = 0; i < 10000; ++i) BenchDatei(pfad + "/Bestand " + std::to_string(i) + ".lzk", "");
}

// Half the lines name existing files, a tenth are doubled.
std::vector<AnsiString> Liste1000() {
  std::vector<AnsiString> zeilen;
  for (int i = 0; i < 1000; ++i)
    zeilen.push_back(i % 2 ? "bestand " + std::to_string(i * 7) : "Neu " + std::to_string(i % 900));
  return zeilen;
}

void BM_Vorschau_1000_Zeilen_neben_10000(benchmark::State& state) {
  const std::string& pfad = BenchVerzeichnis("vorschau10k", Fuellen10000);
  Systemplattform platform;
  const Verzeichnisbestand bestand = Verzeichnisbestand::Lesen(platform, pfad);
  const std::vector<AnsiString> zeilen = Liste1000();
  for (auto _ : state) {
    const std::vector<Vorschauzeile> vorschau = NamenVorschau(bestand, zeilen);
    benchmark::DoNotOptimize(VorschauZaehlerText(VorschauZaehlen(vorschau)));
  }
}
BENCHMARK(BM_Vorschau_1000_Zeilen_neben_10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The one listing the window takes when it opens on the directory.
void BM_Vorschau_Bestand_lesen_10000(benchmark::State& state) {
  const std::string& pfad = BenchVerzeichnis("vorschau10k", Fuellen10000);
  Systemplattform platform;
  for (auto _ : state) benchmark::DoNotOptimize(Verzeichnisbestand::Lesen(platform, pfad));
}
BENCHMARK(BM_Vorschau_Bestand_lesen_10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void Fuellen100Klassen(const std::string& pfad) {
  const char* vornamen[] = {"Anna", "Ben", "Jörg", "Lea", "Zoë", "Mia"};
  const char* nachnamen[] = {"Müller", "Schäfer", "Weiß", "Bauer", "Öztürk"};
  Systemplattform platform;
  for (int k = 0; k < 100; ++k) {
    const std::string klasse = pfad + "/Klasse " + std::to_string(k);
    platform.VerzeichnisAnlegen(klasse);
    for (int s = 0; s < 30; ++s)
      BenchDatei(klasse + "/" + vornamen[s % 6] + " " + nachnamen[(s + k) % 5] + " " +
                     std::to_string(s) + ".lzk",
                 "");
  }
}

// One keystroke: the query as typed so far against the kept scan.
void BM_Suche_3000_Schueler_je_Tastendruck(benchmark::State& state) {
  const std::string& pfad = BenchVerzeichnis("klassen100", Fuellen100Klassen);
  Systemplattform platform;
  const Schuelerindex index = Schuelerindex::Lesen(platform, pfad);
  if (index.Anzahl() != 3000) state.SkipWithError("not 3,000 students");
  const char* anfragen[] = {"m", "mu", "mue", "muel", "muell", "mueller 1"};
  std::size_t i = 0;
  for (auto _ : state) {
    const char* anfrage = anfragen[i++ % 6];
    benchmark::DoNotOptimize(index.Suchen(anfrage, 100));
    benchmark::DoNotOptimize(index.Zaehlen(anfrage));
  }
}
BENCHMARK(BM_Suche_3000_Schueler_je_Tastendruck)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The one scan of all classes, made when the search is first used.
void BM_Suche_Scan_100_Klassen(benchmark::State& state) {
  const std::string& pfad = BenchVerzeichnis("klassen100", Fuellen100Klassen);
  Systemplattform platform;
  for (auto _ : state) benchmark::DoNotOptimize(Schuelerindex::Lesen(platform, pfad));
}
BENCHMARK(BM_Suche_Scan_100_Klassen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
