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

// One listing to know the names, as a case-insensitive directory needs, then
// the bare creates of `dateien` with `inhalte`: exclusive creates (a file
// appears empty for a moment and stays so after a crash), or unnamed files
// linked into place when written (what creating crash-safely costs at least).
bool BareAnlegen(const std::string& pfad, const std::vector<std::string>& dateien,
                 const std::vector<std::string>& inhalte, bool absturzsicher) {
  std::unordered_set<std::string> vorhanden;
  DIR* d = opendir(pfad.c_str());
  while (dirent* e = readdir(d)) vorhanden.insert(e->d_name);
  closedir(d);
  benchmark::DoNotOptimize(vorhanden.size());
  bool gut = true;
  for (std::size_t i = 0; i < dateien.size(); ++i) {
    const int fd = absturzsicher
                       ? open(pfad.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)
                       : open(dateien[i].c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    gut = gut && fd >= 0 && write(fd, inhalte[i].data(), inhalte[i].size()) >= 0;
    if (gut && absturzsicher)
      gut = linkat(fd, "", AT_FDCWD, dateien[i].c_str(), AT_EMPTY_PATH) == 0 ||
            linkat(AT_FDCWD, ("/proc/self/fd/" + std::to_string(fd)).c_str(), AT_FDCWD,
                   dateien[i].c_str(), AT_SYMLINK_FOLLOW) == 0;
    close(fd);
  }
  return gut;
}

// 1,000 new names of a class list in a directory that holds `range(0)`
// student files. Paired, as `art` says: the program beside the bare creates,
// exclusive or crash-safe; or, without a goal, the bare crash-safe creates
// beside the bare exclusive ones, the least that crash safety costs here.
enum class Anlegepaar { gegenExklusiv, gegenAbsturzsicher, absturzsicherGegenExklusiv };

void BM_Schuelerdateien_1000_anlegen(benchmark::State& state, Anlegepaar art) {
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
        ZeileVerschluesseln(KopfzeileErzeugen(n, zufall, Zeitpunkt{2026, 2, 1, 8, 9, 10}), zufall) +
        "\r\n");
  }
  Systemplattform platform;
  Paarmessung m;
  m.einheiten = 1000;
  auto bare = [&](bool absturzsicher) {
    return [&, absturzsicher] {
      if (!BareAnlegen(pfad, dateien, inhalte, absturzsicher))
        state.SkipWithError("bare create failed");
    };
  };
  const std::string unter = " among " + std::to_string(bestand);
  if (art == Anlegepaar::absturzsicherGegenExklusiv) {
    m.titel = "bare crash-safe vs bare exclusive, 1000" + unter;
    m.produkt = bare(true);
  } else {
    m.titel =
        "create 1000" + unter +
        (art == Anlegepaar::gegenAbsturzsicher ? " vs bare crash-safe" : " vs bare exclusive");
    m.ziel = 1.3;
    m.produkt = [&] {
      if (SchuelerdateienAnlegen(platform, pfad + "/", namen).angelegt != 1000)
        state.SkipWithError("not every file was created");
    };
  }
  m.basis = bare(art == Anlegepaar::gegenAbsturzsicher);
  m.nachProdukt = m.nachBasis = [&] { NeueEntfernen(dateien); };
  PaarMessen(state, m);
}
BENCHMARK_CAPTURE(BM_Schuelerdateien_1000_anlegen, exklusiv, Anlegepaar::gegenExklusiv)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_Schuelerdateien_1000_anlegen, absturzsicher, Anlegepaar::gegenAbsturzsicher)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_Schuelerdateien_1000_anlegen, boden, Anlegepaar::absturzsicherGegenExklusiv)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

}  // namespace
