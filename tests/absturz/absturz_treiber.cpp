// Runs one save or create of the tool against a real directory, through the
// same operations the windows call, so that the crash test can kill it at any
// system call and then look at what is left on disk. Also checks the student
// files a killed run left behind.
//
//   absturz_treiber [--saat N] anlegen DIR NAME...  write test, then create the files
//   absturz_treiber [--saat N] ini DIR              read DIR/netzwerk.ini, set two
//                                                   settings, write test, merge, save
//   absturz_treiber [--saat N] klasse DIR TEXTDATEI  save the UTF-8 text of TEXTDATEI as
//                                                   DIR/klasse.txt, in the encoding of
//                                                   the klasse.txt found there
//   absturz_treiber pruefen DIR                     prints the names of the student files
//                                                   in DIR; exit 1 when one is not a
//                                                   complete new student file
//
// Paths and names on the command line are UTF-8. Exit 0 on success, 1 when
// the operation failed, 2 on a usage error. --saat fixes the random generator
// so that every run makes the same system calls.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/Lesegrenzen.h"
#include "config/NetzIni.h"
#include "config/Schreibtest.h"
#include "platform/Codec.h"
#include "platform/PosixPlatform.h"
#include "students/Schuelerdatei.h"
#include "students/Schuelerverwaltung.h"

namespace {

// The operations log their changes in the admin's application-data folder;
// the driver names none, so no run writes outside the directory under test
// and every run makes the same system calls.
class OhneProtokoll : public PosixPlatform {
 public:
  AnsiString AnwendungsdatenOrdner() override { return {}; }
};

void Zeigen(const char* art, const AnsiString& text) {
  std::fprintf(stderr, "%s: %s\n", art, AnsiZuUtf8(text).c_str());
}

// The quiet write test as the window runs it, a missing directory never
// created behind the test's back: its message as a line on stderr.
bool Schreibtest(Platform& platform, const AnsiString& pfad) {
  const Schreibtestergebnis ergebnis = TesteSchreibzugriff(platform, pfad, false);
  if (ergebnis.stand == Schreibzugriff::gegeben) return true;
  Zeigen("Info", SchreibtestMeldung(ergebnis, pfad));
  return false;
}

int Anlegen(Platform& platform, const AnsiString& pfad, const std::vector<AnsiString>& namen) {
  // As the window does: the quiet write test first, its result unused.
  Schreibtest(platform, pfad);
  const AnlegeZaehler zaehler = SchuelerdateienAnlegen(platform, pfad, namen);
  std::printf("angelegt %d fehlgeschlagen %d\n", zaehler.angelegt, zaehler.fehlgeschlagen);
  return zaehler.fehlgeschlagen == 0 ? 0 : 1;
}

int Ini(Platform& platform, const AnsiString& pfad) {
  const AnsiString datei = pfad + "netzwerk.ini";
  IniZeilen zeilen;
  if (const Ergebnis e = NetziniLesen(platform, datei, zeilen); !e) {
    std::fprintf(stderr, "netzwerk.ini nicht lesbar: %s\n", AnsiZuUtf8(e.Grund()).c_str());
    return 1;
  }
  // Fixed values, not toggles: a second run on the saved file gives the
  // same bytes again.
  TNetziniRecord rec = NetziniAuswerten(zeilen);
  rec.lzkVerzeichnis = "S:\\Sch\xFCler\\7a";
  rec.namenSperren = true;
  // The steps of saving in the main window, after its question.
  if (!Schreibtest(platform, pfad)) return 1;
  NetziniEintragen(rec, zeilen);
  if (const Inischreibung schreibung = NetziniSchreiben(platform, datei, zeilen); !schreibung) {
    Zeigen("Info", NetziniSchreibfehler(schreibung));
    return 1;
  }
  return 0;
}

int Klasse(Platform& platform, const AnsiString& pfad, const AnsiString& textdatei) {
  std::string text;
  if (!platform.DateiLesen(textdatei, text, Lesegrenze::kSchuelerdatei)) {
    std::fprintf(stderr, "%s nicht lesbar\n", AnsiZuUtf8(textdatei).c_str());
    return 1;
  }
  // The window keeps the encoding of the list it loaded.
  Klassentext liste = KlasseTxtLesen(platform, pfad).value_or(Klassentext{});
  liste.text = text;
  const Ergebnis e = KlasseTxtSchreiben(platform, pfad, liste);
  if (!e) std::fprintf(stderr, "klasse.txt: %s\n", AnsiZuUtf8(e.Grund()).c_str());
  return e ? 0 : 1;
}

// Why `inhalt` is not exactly a new student file for `name` ("" when it is):
// one line, the scrambled header, then CR LF; L + 78 bytes for a name of L
// characters; unscrambled it begins with the magic and names the student.
std::string Mangel(const AnsiString& name, const std::string& inhalt) {
  const std::size_t laenge = name.size() + 78;
  if (inhalt.size() != laenge) {
    return std::to_string(inhalt.size()) + " Bytes statt " + std::to_string(laenge);
  }
  const std::string_view zeile = std::string_view(inhalt).substr(0, laenge - 2);
  if (inhalt.compare(laenge - 2, 2, "\r\n") != 0 || zeile.find_first_of("\r\n") != zeile.npos) {
    return "nicht genau eine Zeile mit CR LF";
  }
  const AnsiString klar = ZeileEntschluesseln(AnsiString(zeile));
  if (klar.rfind("0o-QND-LZK", 0) != 0) return "Kopfzeile ohne 0o-QND-LZK";
  if (!GleichOhneFall(KopfFeld(klar, 'n'), name)) return "Feld n ist nicht der Name";
  return {};
}

// Every entry whose name ends in ".lzk" counts, hidden ones too: the student
// manager lists those as well.
int Pruefen(Platform& platform, const AnsiString& pfad) {
  std::vector<AnsiString> dateien;
  if (const Ergebnis e =
          platform.Auflisten(pfad,
                             [&](const Verzeichniseintrag& eintrag) {
                               if (!eintrag.verzeichnis && EndetOhneFall(eintrag.name, ".lzk")) {
                                 dateien.push_back(eintrag.name);
                               }
                             });
      !e) {
    std::fprintf(stderr, "%s nicht lesbar\n", AnsiZuUtf8(pfad).c_str());
    return 1;
  }
  std::sort(dateien.begin(), dateien.end());
  int ergebnis = 0;
  for (const AnsiString& datei : dateien) {
    const AnsiString name = datei.substr(0, datei.size() - 4);
    std::string inhalt;
    std::string mangel = "nicht lesbar";
    if (platform.DateiLesen(pfad + datei, inhalt, Lesegrenze::kSchuelerdatei))
      mangel = Mangel(name, inhalt);
    if (!mangel.empty()) {
      std::printf("UNVOLLSTAENDIG %s: %s\n", AnsiZuUtf8(datei).c_str(), mangel.c_str());
      ergebnis = 1;
    } else {
      std::printf("%s\n", AnsiZuUtf8(name).c_str());
    }
  }
  return ergebnis;
}

int Gebrauch() {
  std::fprintf(stderr,
               "Aufruf: absturz_treiber [--saat N] anlegen DIR NAME... | ini DIR |"
               " klasse DIR TEXTDATEI | pruefen DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<AnsiString> args;
  for (int i = 1; i < argc; ++i) args.push_back(Utf8ZuAnsi(argv[i]));

  OhneProtokoll platform;
  if (args.size() >= 2 && args[0] == "--saat") {
    platform.Zufallsgenerator().Saeen(
        static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)));
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() < 2) return Gebrauch();
  const AnsiString& befehl = args[0];
  const AnsiString pfad = MitTrenner(args[1]);
  if (befehl == "anlegen") {
    return Anlegen(platform, pfad, std::vector<AnsiString>(args.begin() + 2, args.end()));
  }
  if (befehl == "ini" && args.size() == 2) return Ini(platform, pfad);
  if (befehl == "klasse" && args.size() == 3) return Klasse(platform, pfad, args[2]);
  if (befehl == "pruefen" && args.size() == 2) return Pruefen(platform, pfad);
  return Gebrauch();
}
