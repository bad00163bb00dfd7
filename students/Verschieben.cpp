#include "students/Verschieben.h"

#include <string>
#include <unordered_map>

#include "classes/Klassenliste.h"
#include "common/Meldungen.h"
#include "common/Namen.h"
#include "common/NamenOhneFall.h"
#include "common/Protokoll.h"
#include "platform/Codec.h"
#include "platform/OffeneDatei.h"
#include "common/Lesegrenzen.h"

namespace {

constexpr std::string_view kEndung = ".LZK";

// `pfad` with every separator written as kTrenner (Windows takes "/" too).
AnsiString MitEinheitlichenTrennern(AnsiString pfad) {
  for (char& c : pfad)
    if (IstTrenner(c)) c = kTrenner;
  return pfad;
}

// True when the directory of `pfad` holds another entry whose name equals
// its name ignoring case.
bool HatZwilling(Platform& platform, const AnsiString& pfad) {
  const std::size_t anfang = NamensAnfang(pfad);
  const std::string_view name = std::string_view(pfad).substr(anfang);
  bool zwilling = false;
  platform.Auflisten(pfad.substr(0, anfang), [&](const Verzeichniseintrag& e) {
    if (e.name != name && GleichOhneFall(e.name, name)) zwilling = true;
  });
  return zwilling;
}

// The copy across file systems. `quelle` is kept until the copy under `ziel`
// is complete and read back equal; whatever fails after the copy got its
// name removes the copy again.
Verschiebeergebnis Kopieren(Platform& platform, const AnsiString& quelle, const AnsiString& ziel) {
  // The original of a read-only file could not be deleted after the copy.
  bool schreibgeschuetzt = false;
  if (!platform.IstSchreibgeschuetzt(quelle, schreibgeschuetzt) || schreibgeschuetzt)
    return Verschiebeergebnis::fehlgeschlagen;
  std::string inhalt;
  if (!platform.DateiLesen(quelle, inhalt, Lesegrenze::kSchuelerdatei)) return Verschiebeergebnis::fehlgeschlagen;

  OffeneDatei kopie;
  Ergebnis e = OffeneDatei::Oeffnen(platform, ziel, OeffnenArt::NeuUnbenannt, kopie);
  if (e.Ist(Fehlerart::Vorhanden)) return Verschiebeergebnis::vorhanden;
  if (!e) return Verschiebeergebnis::fehlgeschlagen;
  e = kopie.AllesSchreiben(inhalt);
  if (e) e = platform.Synchronisieren(kopie.Handle());
  if (e) e = platform.RechteUebernehmen(quelle, kopie.Handle());
  if (e) e = platform.ZeitenUebernehmen(quelle, kopie.Handle());
  // The name is looked for in every letter case; the link refuses only the
  // exact one.
  if (e && platform.DateiExistiert(ziel)) return Verschiebeergebnis::vorhanden;
  if (e) e = platform.Verknuepfen(kopie.Handle(), ziel);
  if (e.Ist(Fehlerart::Vorhanden)) return Verschiebeergebnis::vorhanden;
  if (!e) return Verschiebeergebnis::fehlgeschlagen;  // the unnamed copy vanishes on close

  // Named now: from here on a failure takes the copy away again. A twin in
  // another letter case made since the look above (a file system heeding
  // case lets it stand) wins: the copy goes, the original stays.
  if (HatZwilling(platform, ziel)) {
    kopie.Schliessen();
    platform.Loeschen(ziel);
    return Verschiebeergebnis::vorhanden;
  }
  e = kopie.Schliessen();
  std::string gelesen;
  if (e) e = platform.DateiLesen(ziel, gelesen, Lesegrenze::kSchuelerdatei);
  if (e && gelesen != inhalt) e = Ergebnis::Aus(Fehlerart::EinAusgabe);
  if (e) e = platform.Loeschen(quelle);
  if (e) return Verschiebeergebnis::verschoben;
  platform.Loeschen(ziel);
  return Verschiebeergebnis::fehlgeschlagen;
}

}  // namespace

Verschiebeergebnis DateiVerschieben(Platform& platform, const AnsiString& quelle,
                                    const AnsiString& ziel) {
  const Ergebnis e = platform.Umbenennen(quelle, ziel);
  if (e) return Verschiebeergebnis::verschoben;
  if (e.Ist(Fehlerart::Vorhanden)) return Verschiebeergebnis::vorhanden;
  if (e.Ist(Fehlerart::Laufwerkswechsel)) return Kopieren(platform, quelle, ziel);
  return Verschiebeergebnis::fehlgeschlagen;
}

Verschiebebericht SchuelerdateienVerschieben(Platform& platform, const AnsiString& von,
                                             const AnsiString& nach,
                                             const std::vector<AnsiString>& namen) {
  const AnsiString quellordner = MitTrenner(von);
  const AnsiString zielordner = MitTrenner(nach);
  Verschiebebericht bericht;
  if (GleichOhneFall(MitEinheitlichenTrennern(quellordner), MitEinheitlichenTrennern(zielordner))) {
    bericht.fehlgeschlagen = namen;
    return bericht;
  }
  // The student files of the source by their folded name, each with its file
  // name as on disk (the extension keeps its letter case); every name of the
  // target, folded.
  std::unordered_map<AnsiString, AnsiString> dateien;
  platform.Auflisten(quellordner, [&](const Verzeichniseintrag& e) {
    if (!e.verzeichnis && EndetOhneFall(e.name, kEndung))
      dateien.emplace(GrossAscii(e.name), e.name);
  });
  NamenOhneFall belegt;
  platform.Auflisten(zielordner, [&](const Verzeichniseintrag& e) { belegt.Hinzufuegen(e.name); });

  for (const AnsiString& name : namen) {
    const AnsiString schluessel = GrossAscii(name) + AnsiString(kEndung);
    const auto datei = dateien.find(schluessel);
    if (!NameZulaessig(name) || name.empty() || datei == dateien.end()) {
      bericht.fehlgeschlagen.push_back(name);
      continue;
    }
    if (belegt.Enthaelt(schluessel)) {
      bericht.vorhanden.push_back(name);
      continue;
    }
    switch (DateiVerschieben(platform, quellordner + datei->second, zielordner + datei->second)) {
      case Verschiebeergebnis::verschoben:
        Protokoll::SchuelerdateiVerschoben(platform, quellordner + datei->second,
                                           zielordner + datei->second);
        ++bericht.verschoben;
        belegt.Hinzufuegen(schluessel);
        dateien.erase(datei);
        break;
      case Verschiebeergebnis::vorhanden:
        bericht.vorhanden.push_back(name);
        break;
      case Verschiebeergebnis::fehlgeschlagen:
        bericht.fehlgeschlagen.push_back(name);
        break;
    }
  }
  return bericht;
}

namespace {

AnsiString Namenszeilen(const std::vector<AnsiString>& namen) {
  AnsiString zeilen;
  for (const AnsiString& name : namen) zeilen += "\r    " + name;
  return zeilen;
}

}  // namespace

AnsiString VerschiebeMeldung(const Verschiebebericht& bericht, const AnsiString& klasse) {
  AnsiString meldung = TextMitWerten(MWechsel::Verschoben, {Dezimal(bericht.verschoben), klasse});
  if (!bericht.vorhanden.empty())
    meldung += "\r\r" + TextMitWerten(MWechsel::NichtVerschobenVorhanden, {klasse}) +
               Namenszeilen(bericht.vorhanden);
  if (!bericht.fehlgeschlagen.empty())
    meldung +=
        "\r\r" + Utf8ZuAnsi(MWechsel::NichtVerschobenFehler) + Namenszeilen(bericht.fehlgeschlagen);
  return meldung;
}

std::vector<Zielklasse> Zielklassen(Platform& platform, const AnsiString& pfad) {
  const AnsiString ordner = MitTrenner(pfad);
  // A student-data directory with class folders offers those; a class folder
  // offers the classes beside it.
  Klassenliste unter;
  GetDirs(platform, ordner, unter);
  std::vector<Zielklasse> ziele;
  if (unter.Anzahl() > 0) {
    for (const AnsiString& name : unter.Namen()) ziele.push_back({name, ordner + name + kTrenner});
    return ziele;
  }
  AnsiString ohne = ordner;
  ohne.pop_back();
  const std::size_t anfang = NamensAnfang(ohne);
  if (anfang == 0 || anfang >= ohne.size()) return ziele;
  const AnsiString eltern = ohne.substr(0, anfang);
  const AnsiString selbst = ohne.substr(anfang);
  Klassenliste neben;
  GetDirs(platform, eltern, neben);
  for (const AnsiString& name : neben.Namen())
    if (!GleichOhneFall(name, selbst)) ziele.push_back({name, eltern + name + kTrenner});
  return ziele;
}
