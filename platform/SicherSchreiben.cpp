#include "platform/SicherSchreiben.h"

#include <cerrno>

namespace {

// How many temporary names are tried before giving up on EEXIST.
constexpr int kVersuche = 8;
// Longest part of the file name copied into the temporary name, so the
// temporary name stays within the file system's limit for long names.
constexpr std::size_t kNamensteil = 100;

// "." + file name + ".tmp" + random digits, in the directory of `pfad`.
AnsiString TemporaererName(Platform& platform, const AnsiString& pfad) {
  const std::size_t schnitt = pfad.rfind(kTrenner);
  const std::size_t anfang = schnitt == AnsiString::npos ? 0 : schnitt + 1;
  return pfad.substr(0, anfang) + "." + pfad.substr(anfang, kNamensteil) + ".tmp" +
         Dezimal(platform.Zufallsgenerator().Ganzzahl(1000000000));
}

}  // namespace

Ergebnis AllesSchreiben(Platform& platform, DateiHandle handle, std::string_view inhalt) {
  while (!inhalt.empty()) {
    std::size_t geschrieben = 0;
    const Ergebnis e = platform.Schreiben(handle, inhalt, geschrieben);
    if (!e) return e;
    if (geschrieben == 0 || geschrieben > inhalt.size()) return Ergebnis{EIO};  // no progress
    inhalt.remove_prefix(geschrieben);
  }
  return {};
}

Ergebnis DateiSicherSchreiben(Platform& platform, const AnsiString& pfad, std::string_view inhalt,
                              AnsiString* fehlerOrt) {
  AnsiString temp;
  DateiHandle handle = 0;
  Ergebnis e;
  for (int versuch = 0; versuch < kVersuche; ++versuch) {
    temp = TemporaererName(platform, pfad);
    e = platform.Oeffnen(temp, OeffnenArt::NeuExklusiv, handle);
    if (e.fehler != EEXIST) break;
  }
  if (!e) {  // nothing was created
    if (fehlerOrt) {
      const std::size_t schnitt = pfad.rfind(kTrenner);
      *fehlerOrt = schnitt == AnsiString::npos ? AnsiString(".") : pfad.substr(0, schnitt + 1);
    }
    return e;
  }

  bool offen = true;
  e = AllesSchreiben(platform, handle, inhalt);
  if (e) e = platform.Synchronisieren(handle);
  if (e) {
    offen = false;  // the handle is gone even when closing fails
    e = platform.Schliessen(handle);
  }
  bool rechteKopiert = false;
  if (e && platform.DateiExistiert(pfad)) {
    e = platform.RechteUebernehmen(pfad, temp);
    rechteKopiert = e.ok();
  }
  if (e) e = platform.Ersetzen(temp, pfad);
  if (e) return e;

  if (fehlerOrt) *fehlerOrt = pfad;
  if (offen) platform.Schliessen(handle);
  // A read-only state copied from the old file would protect the temporary
  // file from deletion.
  if (rechteKopiert) platform.SchreibschutzEntfernen(temp);
  platform.Loeschen(temp);
  return e;
}
