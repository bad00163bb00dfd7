// The folder scan and count of a crowded student-data directory, and the
// class-folder list, each paired with a bare readdir loop over the same
// directory.

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <string>

#include "BenchVerzeichnis.h"
#include "Namensliste.h"
#include "Paar.h"
#include "classes/Klassenordnerliste.h"
#include "classes/Ordnerscan.h"
#include "platform/Codec.h"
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

void BM_AnzahlLZKFiles_100k(benchmark::State& state) {
  const std::string& pfad = Verzeichnis100k();
  Systemplattform platform;
  Paarmessung m;
  m.titel = "count student files among 100000 entries";
  m.ziel = 1.2;
  m.einheiten = 100000;
  m.produkt = [&] { benchmark::DoNotOptimize(SchuelerdateienZaehlen(platform, pfad)); };
  m.basis = [&] { benchmark::DoNotOptimize(BareLzkZaehlen(pfad)); };
  PaarMessen(state, m);
}
BENCHMARK(BM_AnzahlLZKFiles_100k)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_GetLZKFiles_100k(benchmark::State& state) {
  const std::string& pfad = Verzeichnis100k();
  Systemplattform platform;
  Scanergebnis ergebnis;
  Paarmessung m;
  m.titel = "scan 100000 entries into five kinds";
  m.ziel = 1.3;
  m.einheiten = 100000;
  m.produkt = [&] { benchmark::DoNotOptimize(OrdnerScannen(platform, pfad, ergebnis)); };
  m.basis = [&] { benchmark::DoNotOptimize(BareEintraege(pfad)); };
  PaarMessen(state, m);
}
BENCHMARK(BM_GetLZKFiles_100k)->Unit(benchmark::kMillisecond)->UseManualTime();

// `anzahl` class folders named like a school's (teacher or course names).
const std::string& Klassenverzeichnis(int anzahl) {
  return BenchVerzeichnis("klassen" + std::to_string(anzahl), [anzahl](const std::string& pfad) {
    for (const AnsiString& n : DeutscheNamen(static_cast<std::size_t>(anzahl), 7))
      mkdir((pfad + "/" + AnsiZuUtf8(n)).c_str(), 0777);
  });
}

// The class manager's folder list beside readdir + strcasecmp sort.
void BM_GetDirs(benchmark::State& state) {
  const int anzahl = static_cast<int>(state.range(0));
  const std::string& pfad = Klassenverzeichnis(anzahl);
  Systemplattform platform;
  Paarmessung m;
  m.titel = "class folders " + std::to_string(anzahl);
  m.ziel = 1.3;
  m.einheiten = anzahl;
  m.produkt = [&] {
    Klassenordnerliste liste;
    KlassenordnerLesen(platform, pfad, liste);
    benchmark::DoNotOptimize(liste.Anzahl());
  };
  m.basis = [&] { benchmark::DoNotOptimize(BareVerzeichnisseSortiert(pfad).size()); };
  PaarMessen(state, m);
}
BENCHMARK(BM_GetDirs)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
