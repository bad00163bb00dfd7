// Listing a directory of student files and creating the files of a class
// list, each paired with the bare system calls that do the same work.

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "BenchVerzeichnis.h"
#include "Namensliste.h"
#include "Paar.h"
#include "platform/Codec.h"
#include "platform/Systemplattform.h"
#include "students/Schuelerdatei.h"
#include "students/Schuelerverwaltung.h"

namespace {

// `anzahl` student files with realistic names; the one in the middle of the
// sorted list has the program and record lines of a year's work.
const std::string& Schuelerverzeichnis(int anzahl) {
  return BenchVerzeichnis("schueler" + std::to_string(anzahl), [anzahl](const std::string& pfad) {
    Systemplattform platform;
    const std::vector<AnsiString> namen = DeutscheNamen(static_cast<std::size_t>(anzahl));
    SchuelerdateienAnlegen(platform, pfad + "/", namen);
    const std::vector<std::string> sortiert = BareLzkNamenSortiert(pfad);
    const std::string datei = pfad + "/" + sortiert[sortiert.size() / 2] + ".lzk";
    Zufall zufall(3);
    std::string inhalt = BareLesen(datei);
    for (int i = 0; i < 20; ++i) {
      inhalt +=
          ZeileVerschluesseln("1o t{Lernprogramm " + std::to_string(i) + "} i{L}", zufall) + "\r\n";
      for (int j = 0; j < 10; ++j)
        inhalt +=
            ZeileVerschluesseln("2o m{Mappe " + std::to_string(j) + "} e{1}", zufall) + "\r\n";
    }
    BenchDatei(datei, inhalt);
  });
}

// The student list and the summary of the student in the middle, as the
// student manager shows them, beside readdir + strcasecmp sort + one read.
void BM_Schuelerliste_und_Info(benchmark::State& state) {
  const int anzahl = static_cast<int>(state.range(0));
  const std::string& pfad = Schuelerverzeichnis(anzahl);
  // The student with the records, whom the admin clicks in both lists.
  const std::string mitte = BareLzkNamenSortiert(pfad)[static_cast<std::size_t>(anzahl / 2)];
  const AnsiString mitteAnsi = Utf8ZuAnsi(mitte);
  Systemplattform platform;
  Paarmessung m;
  m.titel = "student list " + std::to_string(anzahl) + " + one summary";
  m.ziel = 1.2;
  m.einheiten = anzahl;
  m.produkt = [&] {
    benchmark::DoNotOptimize(SchuelerNamenLesen(platform, pfad));
    benchmark::DoNotOptimize(SchuelerInfoLesen(platform, pfad + "/", mitteAnsi));
  };
  m.basis = [&] {
    benchmark::DoNotOptimize(BareLzkNamenSortiert(pfad));
    benchmark::DoNotOptimize(BareLesen(pfad + "/" + mitte + ".lzk"));
  };
  PaarMessen(state, m);
  if (SchuelerNamenLesen(platform, pfad).size() != static_cast<std::size_t>(anzahl))
    state.SkipWithError("the product lists another number of students");
}
BENCHMARK(BM_Schuelerliste_und_Info)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

void NeueEntfernen(const std::vector<std::string>& dateien) {
  for (const std::string& d : dateien) unlink(d.c_str());
}

// 1,000 new names of a class list in a directory that holds `range(0)`
// student files, beside one listing and the bare creates of the same bytes:
// exclusive creates (a file appears empty for a moment and stays so after a
// crash), or unnamed files linked into place when written (what creating
// crash-safely costs at least).
void BM_Schuelerdateien_1000_anlegen(benchmark::State& state, bool basisAbsturzsicher) {
  const int bestand = static_cast<int>(state.range(0));
  const std::string& pfad = Schuelerverzeichnis(bestand);
  // The same generator, continued: the first `bestand` names exist already.
  std::vector<AnsiString> namen = DeutscheNamen(static_cast<std::size_t>(bestand) + 1000);
  namen.erase(namen.begin(), namen.begin() + bestand);
  std::vector<std::string> dateien, inhalte;
  Zufall zufall(1);
  for (const AnsiString& n : namen) {
    dateien.push_back(pfad + "/" + AnsiZuUtf8(n) + ".lzk");
    inhalte.push_back(
        ZeileVerschluesseln(Create_Schueler_String(n, zufall, Zeitpunkt{2026, 2, 1, 8, 9, 10}),
                            zufall) +
        "\r\n");
  }
  Systemplattform platform;
  Paarmessung m;
  m.titel = "create 1000 among " + std::to_string(bestand) +
            (basisAbsturzsicher ? " vs bare crash-safe" : " vs bare exclusive");
  m.ziel = 1.3;
  m.einheiten = 1000;
  m.produkt = [&] {
    if (SchuelerdateienAnlegen(platform, pfad + "/", namen).angelegt != 1000)
      state.SkipWithError("not every file was created");
  };
  m.basis = [&] {
    // One listing to know the names, as a case-insensitive directory needs.
    std::unordered_set<std::string> vorhanden;
    DIR* d = opendir(pfad.c_str());
    while (dirent* e = readdir(d)) vorhanden.insert(e->d_name);
    closedir(d);
    benchmark::DoNotOptimize(vorhanden.size());
    for (std::size_t i = 0; i < dateien.size(); ++i) {
      const int fd = basisAbsturzsicher
                         ? open(pfad.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)
                         : open(dateien[i].c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      bool gut = fd >= 0 && write(fd, inhalte[i].data(), inhalte[i].size()) >= 0;
      if (gut && basisAbsturzsicher) {
        const std::string selbst = "/proc/self/fd/" + std::to_string(fd);
        gut =
            linkat(AT_FDCWD, selbst.c_str(), AT_FDCWD, dateien[i].c_str(), AT_SYMLINK_FOLLOW) == 0;
      }
      if (!gut) state.SkipWithError("bare create failed");
      close(fd);
    }
  };
  m.nachProdukt = m.nachBasis = [&] { NeueEntfernen(dateien); };
  PaarMessen(state, m);
}
BENCHMARK_CAPTURE(BM_Schuelerdateien_1000_anlegen, exklusiv, false)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_Schuelerdateien_1000_anlegen, absturzsicher, true)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
