// Completes a copy of the sample installation (docs/beispiel) so that every
// panel of the tool has something to show: a student-data directory with
// class folders and student files, a directory with student files but no
// netzwerk.ini, and the learning program's netzwerk.ini pointing at the
// student data. Everything is made by the program's own operations.
//
//   beispiel_anlegen ZIELVERZEICHNIS
#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/Dialoge.h"
#include "common/Meldungen.h"
#include "common/Passwortverschluesselung.h"
#include "config/NetzIni.h"
#include "platform/Codec.h"
#include "platform/Systemplattform.h"
#include "students/Schuelerdatei.h"

namespace {

// Messages go to the terminal; questions are answered No.
class Terminal : public Dialoge {
 public:
  void Info(const AnsiString& text) override { Zeige(text); }
  void Fehler(const AnsiString& text) override { Zeige(text); }
  bool Frage(const AnsiString& text, bool) override {
    Zeige(text);
    return false;
  }
  int Wahl(const AnsiString& text, const std::vector<AnsiString>&, int, int abbruch) override {
    Zeige(text);
    return abbruch;
  }
  std::optional<AnsiString> Eingabe(const AnsiString&, const AnsiString&,
                                    const AnsiString&) override {
    return std::nullopt;
  }

 private:
  // Line breaks inside texts are single CRs, which a terminal would not show.
  static void Zeige(AnsiString text) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    std::fprintf(stderr, "%s\n", AnsiZuUtf8(text).c_str());
  }
};

struct Klasse {
  const char* ordner;  // "" for the student-data directory itself
  std::vector<const char*> namen;
};

bool Anlegen(Platform& platform, const AnsiString& verzeichnis,
             const std::vector<const char*>& namen) {
  if (!platform.VerzeichnisAnlegen(verzeichnis)) return false;
  for (const char* name : namen)
    if (SchuelerdateiAnlegen(platform, MitTrenner(verzeichnis), Utf8ZuAnsi(name)) ==
        Anlegeergebnis::fehlgeschlagen)
      return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: %s ZIELVERZEICHNIS\n", argv[0]);
    return 2;
  }
  Systemplattform platform;
  Terminal terminal;
  const AnsiString ziel = MitTrenner(Utf8ZuAnsi(argv[1]));
  const AnsiString daten = ziel + Utf8ZuAnsi("Schülerdaten");

  const Klasse klassen[] = {
      {"", {"Anna Bauer", "Ben Schröder"}},
      {"Klasse 5a",
       {"Emma Weiß", "Finn Köhler", "Jonas Müller", "Lea Schäfer", "Marie Krüger", "Zoë Öztürk"}},
      {"Klasse 5b", {"Leon Hoffmann", "Mia Schulz", "Noah Becker", "Sophie Wagner"}},
      {"Klasse 6a", {"Elias Neumann", "Hannah Vogel", "Paul Zimmermann"}},
  };
  for (const Klasse& k : klassen) {
    const AnsiString ordner = *k.ordner ? MitTrenner(daten) + Utf8ZuAnsi(k.ordner) : daten;
    if (!Anlegen(platform, ordner, k.namen)) {
      std::fprintf(stderr, "Kann %s nicht anlegen\n", AnsiZuUtf8(ordner).c_str());
      return 1;
    }
  }
  // Student files from before the network set-up, without netzwerk.ini.
  if (!Anlegen(platform, ziel + "Alte Daten", {"Clara Fischer", "David Klein"})) return 1;

  // The learning program stores its student data there, behind a password.
  const AnsiString ini = ziel + "Lernprogramm/netzwerk.ini";
  IniZeilen zeilen;
  if (const Ergebnis e = NetziniLesen(platform, ini, zeilen); !e) {
    std::fprintf(stderr, "%s: %s\n", AnsiZuUtf8(ini).c_str(), AnsiZuUtf8(e.Grund()).c_str());
    return 1;
  }
  TNetziniRecord rec = NetziniAuswerten(zeilen);
  rec.LZKVerzeichnis = daten;
  rec.Password = PasswortVerschluesseln("lehrer", 16, platform.Zufallsgenerator());
  NetziniEintragen(rec, zeilen);
  return NetziniSchreiben(platform, terminal, ini, zeilen) ? 0 : 1;
}
