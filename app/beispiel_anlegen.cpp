// Completes a copy of the sample installation (docs/beispiel) so that every
// panel of the tool has something to show: a student-data directory with
// class folders and student files, a directory with student files but no
// netzwerk.ini, and the learning program's netzwerk.ini pointing at the
// student data. Everything is made by the program's own operations.
//
//   beispiel_anlegen ZIELVERZEICHNIS
#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "common/Meldungen.h"
#include "common/Passwortverschluesselung.h"
#include "config/NetzIni.h"
#include "config/Pfadzuordnungen.h"
#include "platform/Codec.h"
#include "platform/SicherSchreiben.h"
#include "platform/Systemplattform.h"
#include "students/Schuelerdatei.h"

namespace {

// Line breaks inside the program's texts are single CRs, which a terminal
// would not show.
void Zeige(AnsiString text) {
  std::replace(text.begin(), text.end(), '\r', '\n');
  std::fprintf(stderr, "%s\n", AnsiZuUtf8(text).c_str());
}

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

// The sample Samba configuration sharing `freigabe` as "lzk", and the
// tool's settings pointing at it. False when a file cannot be written.
bool SambaAnlegen(Platform& platform, const AnsiString& ziel, const AnsiString& freigabe) {
  const AnsiString konfiguration = ziel + "samba/smb.conf";
  const std::string text =
      "; Samba auf dem Beispiel-Schulserver\n"
      "[global]\n"
      "   workgroup = SCHULE\n"
      "   netbios name = SCHULSERVER\n"
      "\n"
      "; Die Schülerdaten der Lernprogramme\n"
      "[lzk]\n"
      "   path = " +
      NameZuNativ(freigabe) +
      "\n"
      "   read only = no\n"
      "\n"
      "[homes]\n"
      "   path = /home/%U\n";
  if (!platform.VerzeichnisAnlegen(ziel + "samba") ||
      !DateiSicherSchreiben(platform, konfiguration, text))
    return false;
  // Only a configuration folder of the copy is written to.
  if (!BeginntOhneFall(platform.KonfigurationsOrdner(), ziel)) {
    std::fprintf(stderr, "XDG_CONFIG_HOME liegt nicht in %s: keine Einstellungsdatei angelegt\n",
                 AnsiZuUtf8(ziel).c_str());
    return true;
  }
  return AbschnittSchreiben(platform, kAbschnittSamba, {{"Konfiguration", konfiguration}}) &&
         EigeneZuordnungenSpeichern(platform, {{"P:", "\\\\schulserver\\lzk", ""}});
}

}  // namespace

int main(int argc, char** argv) {
  // An option is never taken for the target folder ("--help" would
  // otherwise become a folder of that name).
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "Aufruf: %s ZIELVERZEICHNIS\n", argv[0]);
    return argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")
               ? 0
               : 2;
  }
  Systemplattform platform;
  const AnsiString ziel = MitTrenner(Utf8ZuAnsi(argv[1]));
  const bool server = kSystempfade != Pfadart::Windows;
  const AnsiString freigabe = ziel + "srv/samba/lzk";
  const AnsiString daten = (server ? MitTrenner(freigabe) : ziel) + Utf8ZuAnsi("Schülerdaten");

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
  rec.lzkVerzeichnis = daten;
  if (server) {
    if (!SambaAnlegen(platform, ziel, freigabe)) {
      std::fprintf(stderr, "Kann die Samba-Konfiguration nicht anlegen\n");
      return 1;
    }
    rec.lzkVerzeichnis = Utf8ZuAnsi("\\\\schulserver\\lzk\\Schülerdaten");
  }
  rec.passwort = PasswortVerschluesseln("lehrer", 16, platform.Zufallsgenerator());
  NetziniEintragen(rec, zeilen);
  if (const Inischreibung schreibung = NetziniSchreiben(platform, ini, zeilen); !schreibung) {
    Zeige(NetziniSchreibfehler(schreibung));
    return 1;
  }
  return 0;
}
