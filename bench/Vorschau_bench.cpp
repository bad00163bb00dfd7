// What the new-students window does at each pause in typing (the preview of
// 1,000 lines against a directory of 10,000 files) and what the
// class-folder manager does at each keystroke of its search (3,000 students
// in 100 classes). Both work on what was listed once, in memory, and must
// stay within a few milliseconds: plain timings. The one listing each takes
// is paired with the bare readdir of the same directories.

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "BenchVerzeichnis.h"
#include "Namensliste.h"
#include "Paar.h"
#include "platform/Codec.h"
#include "platform/Systemplattform.h"
#include "students/Schuelersuche.h"
#include "students/Vorschau.h"

namespace {

const std::vector<AnsiString>& Namen10000() {
  static const std::vector<AnsiString> namen = DeutscheNamen(10000, 7);
  return namen;
}

const std::string& Verzeichnis10000() {
  return BenchVerzeichnis("vorschau10k", [](const std::string& pfad) {
    for (const AnsiString& n : Namen10000()) BenchDatei(pfad + "/" + AnsiZuUtf8(n) + ".lzk", "");
  });
}

// Half the lines name existing files (in another letter case), a tenth are
// doubled, the rest are new.
std::vector<AnsiString> Liste1000() {
  const std::vector<AnsiString> neu = DeutscheNamen(900, 99);
  std::vector<AnsiString> zeilen;
  for (int i = 0; i < 1000; ++i)
    zeilen.push_back(i % 2 ? GrossAscii(Namen10000()[static_cast<std::size_t>(i) * 7])
                           : neu[static_cast<std::size_t>(i) % 900]);
  return zeilen;
}

void BM_Vorschau_1000_Zeilen_neben_10000(benchmark::State& state) {
  Systemplattform platform;
  const Verzeichnisbestand bestand = Verzeichnisbestand::Lesen(platform, Verzeichnis10000());
  const std::vector<AnsiString> zeilen = Liste1000();
  for (auto _ : state) {
    const std::vector<Vorschauzeile> vorschau = NamenVorschau(bestand, zeilen);
    benchmark::DoNotOptimize(VorschauZaehlerText(VorschauZaehlen(vorschau)));
  }
}
BENCHMARK(BM_Vorschau_1000_Zeilen_neben_10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The one listing the window takes when it opens on the directory.
void BM_Vorschau_Bestand_lesen_10000(benchmark::State& state) {
  const std::string& pfad = Verzeichnis10000();
  Systemplattform platform;
  Paarmessung m;
  m.titel = "names of 10000 entries for the preview";
  // Each name is converted to Windows-1252, folded and hashed once.
  m.ziel = 3.0;
  m.einheiten = 10000;
  m.produkt = [&] { benchmark::DoNotOptimize(Verzeichnisbestand::Lesen(platform, pfad)); };
  m.basis = [&] { benchmark::DoNotOptimize(BareEintraege(pfad)); };
  PaarMessen(state, m);
}
BENCHMARK(BM_Vorschau_Bestand_lesen_10000)->Unit(benchmark::kMillisecond)->UseManualTime();

const std::string& Klassen100() {
  return BenchVerzeichnis("klassen100", [](const std::string& pfad) {
    const std::vector<AnsiString> namen = DeutscheNamen(3000, 3);
    for (int k = 0; k < 100; ++k) {
      const std::string klasse = pfad + "/Klasse " + std::to_string(k);
      mkdir(klasse.c_str(), 0777);
      for (int s = 0; s < 30; ++s)
        BenchDatei(klasse + "/" + AnsiZuUtf8(namen[static_cast<std::size_t>(k * 30 + s)]) + ".lzk",
                   "");
    }
  });
}

// One keystroke: the query as typed so far against the kept scan.
void BM_Suche_3000_Schueler_je_Tastendruck(benchmark::State& state) {
  Systemplattform platform;
  const Schuelerindex index = Schuelerindex::Lesen(platform, Klassen100());
  if (index.Anzahl() != 3000) state.SkipWithError("not 3,000 students");
  const char* anfragen[] = {"m", "mu", "mue", "muel", "muell", "mueller a"};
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
  const std::string& pfad = Klassen100();
  Systemplattform platform;
  Paarmessung m;
  m.titel = "scan 100 classes of 30 students for the search";
  // Each name is converted, sorted within its class and folded for searching.
  m.ziel = 3.0;
  m.einheiten = 3000;
  m.produkt = [&] { benchmark::DoNotOptimize(Schuelerindex::Lesen(platform, pfad)); };
  m.basis = [&] {
    long n = BareEintraege(pfad);
    for (int k = 0; k < 100; ++k) n += BareEintraege(pfad + "/Klasse " + std::to_string(k));
    benchmark::DoNotOptimize(n);
  };
  PaarMessen(state, m);
}
BENCHMARK(BM_Suche_Scan_100_Klassen)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
