// Builds an installation for the start-up measurement: ZIEL/Lernprogramm
// with a netzwerk.ini pointing at ZIEL/Schuelerdaten, which holds
// ANZAHL student files with realistic names and 30 class folders of 30
// students each. Made by the program's own operations.
//
//   startdaten ANZAHL ZIEL
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Namensliste.h"
#include "config/NetzIni.h"
#include "platform/Codec.h"
#include "platform/SicherSchreiben.h"
#include "platform/Systemplattform.h"
#include "students/Schuelerverwaltung.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: %s ANZAHL ZIEL\n", argv[0]);
    return 2;
  }
  const std::size_t anzahl = std::strtoul(argv[1], nullptr, 10);
  Systemplattform platform;
  const AnsiString ziel = MitTrenner(Utf8ZuAnsi(argv[2]));
  const AnsiString daten = ziel + "Schuelerdaten";
  const AnsiString programm = ziel + "Lernprogramm";
  if (!platform.VerzeichnisAnlegen(ziel) || !platform.VerzeichnisAnlegen(daten) ||
      !platform.VerzeichnisAnlegen(programm)) {
    std::fprintf(stderr, "cannot create %s\n", argv[2]);
    return 1;
  }
  if (SchuelerdateienAnlegen(platform, daten, DeutscheNamen(anzahl)).angelegt !=
      static_cast<int>(anzahl)) {
    std::fprintf(stderr, "not every student file was created\n");
    return 1;
  }
  for (int k = 0; k < 30; ++k) {
    const AnsiString klasse =
        MitTrenner(daten) + "Klasse " + std::to_string(5 + k / 5) + static_cast<char>('a' + k % 5);
    if (!platform.VerzeichnisAnlegen(klasse)) return 1;
    SchuelerdateienAnlegen(platform, klasse, DeutscheNamen(30, static_cast<unsigned>(k + 2)));
  }
  IniZeilen zeilen;
  TNetziniRecord rec;
  rec.lzkVerzeichnis = daten;
  NetziniEintragen(rec, zeilen);
  return DateiSicherSchreiben(platform, MitTrenner(programm) + "netzwerk.ini", IniKodieren(zeilen))
             ? 0
             : 1;
}
