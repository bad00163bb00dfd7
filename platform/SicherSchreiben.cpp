#include "platform/SicherSchreiben.h"

#include "platform/OffeneDatei.h"

namespace {

// How many temporary names are tried while the name drawn exists already.
constexpr int kVersuche = 8;
// A file of ours this old belongs to a run that was killed; a younger one
// may belong to a save running right now on another machine.
constexpr long long kVerwaistNachSekunden = 10 * 60;

}  // namespace

Ergebnis AllesSchreiben(Platform& platform, DateiHandle handle, std::string_view inhalt) {
  while (!inhalt.empty()) {
    std::size_t geschrieben = 0;
    const Ergebnis e = platform.Schreiben(handle, inhalt, geschrieben);
    if (!e) return e;
    if (geschrieben == 0 || geschrieben > inhalt.size())
      return Ergebnis::Aus(Fehlerart::EinAusgabe);  // no progress
    inhalt.remove_prefix(geschrieben);
  }
  return {};
}

bool VonAbgebrochenemLauf(Platform& platform, const AnsiString& pfad) {
  Eintragsdaten daten;
  return platform.EintragAbfragen(pfad, daten) && daten.datei && !daten.verknuepfung &&
         daten.alterSekunden >= kVerwaistNachSekunden;
}

void VerwaisteTemporaereEntfernen(Platform& platform, const AnsiString& pfad) {
  const AnsiString verzeichnis = Verzeichnisteil(pfad);
  const std::string_view datei = std::string_view(pfad).substr(verzeichnis.size());
  std::vector<AnsiString> kandidaten;
  platform.Auflisten(
      verzeichnis.empty() ? AnsiString(".") : verzeichnis, [&](const Verzeichniseintrag& e) {
        if (e.verzeichnis) return;
        const std::string_view fuer = TemporaerFuer(e.name);
        if (!fuer.empty() && (GleichOhneFall(fuer, datei) || EndetOhneFall(fuer, ".lzk")))
          kandidaten.push_back(e.name);
      });
  for (const AnsiString& name : kandidaten) {
    const AnsiString temp = verzeichnis + name;
    if (!VonAbgebrochenemLauf(platform, temp)) continue;
    // A save killed after taking over a read-only state left a read-only file.
    platform.SchreibschutzEntfernen(temp);
    platform.Loeschen(temp);
  }
}

Ergebnis DateiSicherSchreiben(Platform& platform, const AnsiString& pfad, std::string_view inhalt,
                              AnsiString* fehlerOrt) {
  const std::string_view ganz[] = {inhalt};
  return DateiSicherSchreiben(platform, pfad, ganz, fehlerOrt);
}

Ergebnis DateiSicherSchreiben(Platform& platform, const AnsiString& pfad,
                              std::span<const std::string_view> stuecke, AnsiString* fehlerOrt) {
  VerwaisteTemporaereEntfernen(platform, pfad);

  AnsiString temp;
  OffeneDatei datei;
  Ergebnis e;
  // The temporary name is drawn at random and hidden, and the file is only
  // ever reached through its handle and renamed by its exact name: creating
  // it exclusively under that name is all the guard it needs. Looking for it
  // in any case as well would list the directory once more on every save.
  for (int versuch = 0; versuch < kVersuche; ++versuch) {
    temp = TemporaererName(pfad, platform.Zufallsgenerator());
    e = OffeneDatei::Oeffnen(platform, temp, OeffnenArt::NeuExklusivGeprueft, datei);
    if (!e.Ist(Fehlerart::Vorhanden)) break;
  }
  if (!e) {  // nothing was created
    if (fehlerOrt) {
      const AnsiString verzeichnis = Verzeichnisteil(pfad);
      *fehlerOrt = verzeichnis.empty() ? AnsiString(".") : verzeichnis;
    }
    return e;
  }

  // From here on the temporary file is reached through its handle only; the
  // directory may be writable by others, who could put a link in its place.
  for (const std::string_view stueck : stuecke)
    if (e) e = datei.AllesSchreiben(stueck);
  if (e) e = platform.Synchronisieren(datei.Handle());
  bool rechteKopiert = false;
  if (e && platform.DateiExistiert(pfad)) {
    e = platform.RechteUebernehmen(pfad, datei.Handle());
    rechteKopiert = e.ok();
  }
  Dateikennung kennung;
  if (e) e = platform.Kennung(datei.Handle(), kennung);
  // Closed before the rename on every path; a failed close may have lost data.
  const Ergebnis geschlossen = datei.Schliessen();
  if (e) e = geschlossen;
  if (e) e = platform.Ersetzen(kennung, temp, pfad);
  if (e) return e;

  if (fehlerOrt) *fehlerOrt = pfad;
  // A read-only state copied from the old file would protect the temporary
  // file from deletion; neither call follows a link put in its place.
  if (rechteKopiert) platform.SchreibschutzEntfernen(temp);
  platform.Loeschen(temp);
  return e;
}
