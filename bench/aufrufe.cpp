// The file-system calls of each operation of the student-data directory,
// against the least the operation needs, and its wall time on a slow file
// server: every call through the platform waits a fixed delay first (2 ms
// stands for a school's server). One run of every operation in turn on a
// student-data directory of KLASSEN class folders of JE students each, made
// in a temporary directory (the recovery area and the change log too).
//
//   quendal_aufrufe [--verzoegerung MS] [--klassen K] [--je N]
//
// The least, per operation: one listing per folder read, one read per file
// whose content is needed, per new file one create, one write, one link and
// one close (and one flush where the file must be on disk before something
// else goes: a recovery copy, a restored file), one rename or delete per file
// moved or deleted, a folder's making or removal, and for the change log one
// open, write and close per operation. Checks made for safety (is the
// original still what was copied, is the record still the one listed, is
// anything of the name there) are above the least and show in the ratio.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Namensliste.h"
#include "classes/Klassenordner.h"
#include "classes/Klassenordnerliste.h"
#include "classes/Ordnerscan.h"
#include "common/Protokoll.h"
#include "common/Wiederherstellung.h"
#include "platform/Codec.h"
#include "platform/Messplattform.h"
#include "platform/Systemplattform.h"
#include "students/Schuelerdatei.h"
#include "students/Schuelersuche.h"
#include "students/Schuelerverwaltung.h"
#include "students/Verschieben.h"

namespace {

struct Vorgang {
  const char* name;
  long mindestens;
  std::function<void(Platform&)> tun;
};

AnsiString Klasse(int k) { return "Klasse " + std::to_string(k + 1); }

}  // namespace

int main(int argc, char** argv) {
  int verzoegerungMs = 2, klassen = 100, je = 30;
  for (int i = 1; i + 1 < argc; i += 2) {
    const int wert = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--verzoegerung"))
      verzoegerungMs = wert;
    else if (!std::strcmp(argv[i], "--klassen"))
      klassen = wert;
    else if (!std::strcmp(argv[i], "--je"))
      je = wert;
    else {
      std::fprintf(stderr, "Aufruf: %s [--verzoegerung MS] [--klassen K] [--je N]\n", argv[0]);
      return 2;
    }
  }
  if (klassen < 3 || je < 1) return 2;
  char vorlage[] = "/tmp/qn-aufrufe-XXXXXX";
  if (!mkdtemp(vorlage)) return 1;
  const std::string wurzel = vorlage;
  // The recovery area and the change log go below the run's directory.
  setenv("APPDATA", (wurzel + "/appdata").c_str(), 1);
  Systemplattform echt;
  const AnsiString basis = MitTrenner(Utf8ZuAnsi(wurzel + "/Schuelerdaten"));
  echt.VerzeichnisAnlegen(basis);
  for (int k = 0; k < klassen; ++k) {
    echt.VerzeichnisAnlegen(basis + Klasse(k));
    SchuelerdateienAnlegen(echt, basis + Klasse(k),
                           DeutscheNamen(je, static_cast<unsigned>(k + 1)));
  }
  const AnsiString erste = MitTrenner(basis + Klasse(0));
  const AnsiString neu = MitTrenner(basis + "Neue Klasse");
  const long n = je;
  // Each operation leaves what the next one starts from: the new class is
  // created, then deleted with its files, which are then restored.
  const std::vector<Vorgang> vorgaenge = {
      {"status panel: student files and class folders", 1,
       [&](Platform& p) {
         Klassenordnerliste liste;
         SchuelerUndKlassenLesen(p, basis, liste);
       }},
      {"student list of a class and every summary", 1 + n,
       [&](Platform& p) {
         for (const AnsiString& name : SchuelerNamenLesen(p, erste))
           SchuelerInfoLesen(p, erste, name);
       }},
      {"class folders and the scan of one", 2,
       [&](Platform& p) {
         Klassenordnerliste liste;
         KlassenordnerLesen(p, basis, liste);
         Scanergebnis scan;
         OrdnerScannen(p, erste, scan);
       }},
      {"search: every class read", 1 + klassen,
       [&](Platform& p) { Schuelerindex::Lesen(p, basis); }},
      // The class: its name looked for, made, logged; then the folder
      // listed, four calls per file, one log line.
      {"create a list of students in a new class", 1 + 1 + 3 + 1 + 4 * n + 3,
       [&](Platform& p) {
         KlassenordnerAnlegen(p, basis, "Neue Klasse");
         SchuelerdateienAnlegen(p, neu, DeutscheNamen(je, 999));
       }},
      {"move every student of a class", 2 + n + 3,
       [&](Platform& p) {
         const AnsiString von = MitTrenner(basis + Klasse(1));
         SchuelerdateienVerschieben(p, von, basis + Klasse(2), SchuelerNamenLesen(p, von));
       }},
      // Scan, then per file a read, the area's entry made, the copy and its
      // record written (five calls each), the copy read back, the delete;
      // the folder's removal; the log.
      {"delete a class folder with its files", 1 + n * (1 + 1 + 5 + 5 + 1 + 1) + 1 + 3,
       [&](Platform& p) {
         Scanergebnis scan;
         OrdnerScannen(p, neu, scan);
         KlassenordnerLoeschen(p, neu, scan);
       }},
      // The area listed, per entry its record read; per file restored the
      // copy read, the new file made (create, write, state, flush, link,
      // close), the entry's two files deleted and its folder removed; the
      // class folder made again once; the log.
      {"restore the deleted class", 1 + n + n * (1 + 6 + 3) + 1 + 3,
       [&](Platform& p) {
         // As the window does: the log's lines in one append.
         const Protokoll::Sammlung protokoll(p);
         for (const Sicherung& s : SicherungenLesen(p)) Wiederherstellen(p, s, s.Dateiname());
       }},
  };
  std::printf("%d class folders of %d students, %d ms per file-system call\n", klassen, je,
              verzoegerungMs);
  // "waits ms" is the delay alone (calls times the delay): what the
  // operation costs on the server whatever else the machine is doing; the
  // wall time adds the work and any overshoot of a busy machine's sleeps.
  std::printf("%-48s %8s %8s %7s %10s %10s\n", "operation", "calls", "least", "ratio", "waits ms",
              "wall ms");
  for (const Vorgang& v : vorgaenge) {
    Messplattform mess(echt, std::chrono::milliseconds(verzoegerungMs));
    const auto beginn = std::chrono::steady_clock::now();
    v.tun(mess);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - beginn)
            .count();
    const auto aufrufe = static_cast<long>(mess.Aufrufe());
    std::printf("%-48s %8ld %8ld %7.2f %10ld %10.0f\n", v.name, aufrufe, v.mindestens,
                static_cast<double>(aufrufe) / static_cast<double>(v.mindestens),
                aufrufe * verzoegerungMs, ms);
    if (std::getenv("QN_AUFRUFE_EINZELN")) {
      for (std::size_t a = 0; a < kDateiaufrufarten; ++a)
        if (const auto z = mess.Aufrufe(static_cast<Dateiaufruf>(a)))
          std::printf("    %-24s %8llu\n",
                      std::string(Aufrufname(static_cast<Dateiaufruf>(a))).c_str(),
                      static_cast<unsigned long long>(z));
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(wurzel, ec);
  return 0;
}
