// The file-system calls of each operation of the student-data directory,
// against the least the operation needs, and its wall time on a slow file
// server: every call through the platform waits a fixed delay first (2 ms
// stands for a school's server). One run of every operation in turn on a
// student-data directory of KLASSEN class folders of JE students each, made
// in a temporary directory (the recovery area and the change log too).
//
//   quendal_aufrufe [--verzoegerung MS] [--klassen K] [--je N]
//                   [--markdown [--vorher DATEI [--vorher-name TEXT]]]
//
// --markdown prints two Markdown tables instead of the plain one: the calls
// against the least, and the wall time at the delay. --vorher names the plain
// output of an earlier version's quendal_aufrufe (same options): its calls
// and wall times stand beside this run's, matched by the operation's name
// (bench/aufrufe-vergleich.sh builds that version and runs both).
//
// The least, per operation: one listing per folder read, one read per file
// whose content is needed, per new file one create, one write, one link and
// one close (and one flush where the file must be on disk before something
// else goes: a recovery copy, a restored file), one rename or delete per file
// moved or deleted, a folder's making or removal, and for the change log one
// open, write and close per operation. The search for installations runs
// below a folder of its own beside the student data (subject folders of
// installations, each with its netzwerk.ini naming the student-data
// directory, program files and a media folder): one listing per folder, one
// read per netzwerk.ini, and one question per installation whether this user
// may save it (what the search shows; neither a listing nor a read can tell
// an access right). Checks made for safety (is the original still what
// was copied, is the record still the one listed, is anything of the name
// there) are above the least and show in the ratio.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Namensliste.h"
#include "classes/Klassenordner.h"
#include "classes/Klassenordnerliste.h"
#include "classes/Ordnerscan.h"
#include "common/Protokoll.h"
#include "common/Wiederherstellung.h"
#include "config/Lernprogramme.h"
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

constexpr int kSuche = 10;  // subject folders, and installations in each

// The installations the search finds below `wurzel`; answers the folders
// there are to list.
long InstallationenAnlegen(const std::string& wurzel, const AnsiString& basis) {
  namespace fs = std::filesystem;
  long ordner = 1;
  for (int f = 0; f < kSuche; ++f) {
    const fs::path fach = fs::path(wurzel) / ("Fach " + std::to_string(f + 1));
    fs::create_directories(fach);
    ++ordner;
    for (int i = 0; i < kSuche; ++i) {
      const fs::path inst = fach / ("Programm " + std::to_string(i + 1));
      fs::create_directories(inst / "medien");
      ordner += 2;
      std::ofstream(inst / "netzwerk.ini", std::ios::binary)
          << "; Quendal\r\n[Netzwerk]\r\nBENUTZE_EIGENE_DATEIEN=OFF\r\nLZKVERZEICHNIS=" << basis
          << "\r\nAUDIOPFAD=Audio\r\nPASSWORD=#0A1B2C#\r\nNAMEN_SPERREN=ON\r\n";
      for (int d = 0; d < 20; ++d)
        std::ofstream(inst / ("modul" + std::to_string(d) + ".dat"), std::ios::binary) << "x";
      for (int d = 0; d < 2; ++d)
        std::ofstream(inst / "medien" / ("bild" + std::to_string(d) + ".png"), std::ios::binary)
            << "x";
    }
  }
  return ordner;
}

struct Messung {
  long aufrufe = 0;
  double ms = 0;
};

// The earlier version's plain table: per operation its calls and wall time
// (the last column of each row; rows of the call kinds are indented).
std::map<std::string, Messung> VorherLesen(const char* datei) {
  std::map<std::string, Messung> vorher;
  std::ifstream ein(datei);
  std::string zeile;
  while (std::getline(ein, zeile)) {
    if (zeile.size() < 49 || zeile[0] == ' ') continue;
    std::string name = zeile.substr(0, 48);
    name.erase(name.find_last_not_of(' ') + 1);
    std::istringstream rest(zeile.substr(48));
    std::vector<double> zahlen;
    for (double z; rest >> z;) zahlen.push_back(z);
    if (zahlen.size() < 4) continue;  // the heading
    vorher[name] = {static_cast<long>(zahlen[0]), zahlen.back()};
  }
  return vorher;
}

}  // namespace

int main(int argc, char** argv) {
  int verzoegerungMs = 2, klassen = 100, je = 30;
  bool markdown = false;
  const char* vorherDatei = nullptr;
  std::string vorherName = "vorher";
  for (int i = 1; i < argc; ++i) {
    const bool wertDa = i + 1 < argc;
    if (!std::strcmp(argv[i], "--markdown")) {
      markdown = true;
    } else if (wertDa && !std::strcmp(argv[i], "--verzoegerung")) {
      verzoegerungMs = std::atoi(argv[++i]);
    } else if (wertDa && !std::strcmp(argv[i], "--klassen")) {
      klassen = std::atoi(argv[++i]);
    } else if (wertDa && !std::strcmp(argv[i], "--je")) {
      je = std::atoi(argv[++i]);
    } else if (wertDa && !std::strcmp(argv[i], "--vorher")) {
      vorherDatei = argv[++i];
    } else if (wertDa && !std::strcmp(argv[i], "--vorher-name")) {
      vorherName = argv[++i];
    } else {
      std::fprintf(stderr,
                   "Aufruf: %s [--verzoegerung MS] [--klassen K] [--je N] [--markdown "
                   "[--vorher DATEI [--vorher-name TEXT]]]\n",
                   argv[0]);
      return 2;
    }
  }
  if (klassen < 3 || je < 1) return 2;
  const std::map<std::string, Messung> vorher =
      vorherDatei ? VorherLesen(vorherDatei) : std::map<std::string, Messung>();
  if (vorherDatei && vorher.empty()) {
    std::fprintf(stderr, "%s: keine Zeile einer Messung\n", vorherDatei);
    return 2;
  }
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
  const long suchordner = InstallationenAnlegen(wurzel + "/Programme", basis);
  const AnsiString programme = Utf8ZuAnsi(wurzel + "/Programme");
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
         const std::vector<Sicherung> liste = SicherungenLesen(p);
         std::vector<const Sicherung*> alle;
         for (const Sicherung& s : liste) alle.push_back(&s);
         Wiederherstellungslauf lauf(p, alle);
         for (const Sicherung& s : liste) lauf.Wiederherstellen(s, s.Dateiname());
       }},
      {"search for installations of learning programs", suchordner + 2 * kSuche * kSuche,
       [&](Platform& p) {
         if (LernprogrammeSuchen(p, programme, Pfadzuordnungen()).programme.size() !=
             static_cast<std::size_t>(kSuche * kSuche))
           std::fprintf(stderr, "the search did not find every installation\n");
       }},
  };
  struct Zeile {
    const Vorgang* vorgang;
    Messung messung;
  };
  std::vector<Zeile> zeilen;
  if (!markdown) {
    std::printf("%d class folders of %d students, %d ms per file-system call\n", klassen, je,
                verzoegerungMs);
    // "waits ms" is the delay alone (calls times the delay): what the
    // operation costs on the server whatever else the machine is doing; the
    // wall time adds the work and any overshoot of a busy machine's sleeps.
    std::printf("%-48s %8s %8s %7s %10s %10s\n", "operation", "calls", "least", "ratio", "waits ms",
                "wall ms");
  }
  for (const Vorgang& v : vorgaenge) {
    Messplattform mess(echt, std::chrono::milliseconds(verzoegerungMs));
    const auto beginn = std::chrono::steady_clock::now();
    v.tun(mess);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - beginn)
            .count();
    const auto aufrufe = static_cast<long>(mess.Aufrufe());
    zeilen.push_back({&v, {aufrufe, ms}});
    if (markdown) continue;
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
  if (markdown) {
    std::printf("%d class folders of %d students, %d ms per file-system call.\n\n", klassen, je,
                verzoegerungMs);
    std::printf("| operation | calls now | least | ratio |\n|---|--:|--:|--:|\n");
    for (const Zeile& z : zeilen)
      std::printf(
          "| %s | %ld | %ld | %.2f |\n", z.vorgang->name, z.messung.aufrufe, z.vorgang->mindestens,
          static_cast<double>(z.messung.aufrufe) / static_cast<double>(z.vorgang->mindestens));
    // The delay alone (calls times the delay) beside the wall time: what the
    // calls cost on the server whatever else the machine is doing.
    std::printf("\nWall time at %d ms per call in ms; in brackets the delay alone (calls × %d ms)",
                verzoegerungMs, verzoegerungMs);
    if (vorherDatei)
      std::printf("; \"%s\" measured by that version's own tool", vorherName.c_str());
    std::printf(":\n\n");
    if (vorherDatei)
      std::printf("| operation | %s | now |\n|---|--:|--:|\n", vorherName.c_str());
    else
      std::printf("| operation | now |\n|---|--:|\n");
    for (const Zeile& z : zeilen) {
      std::printf("| %s |", z.vorgang->name);
      if (vorherDatei) {
        const auto it = vorher.find(z.vorgang->name);
        if (it == vorher.end())
          std::printf(" – |");
        else
          std::printf(" %.0f (%ld) |", it->second.ms, it->second.aufrufe * verzoegerungMs);
      }
      std::printf(" %.0f (%ld) |\n", z.messung.ms, z.messung.aufrufe * verzoegerungMs);
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(wurzel, ec);
  return 0;
}
