#include "students/Verschieben.h"

#include <string>
#include <unordered_map>

#include "classes/Klassenordnerliste.h"
#include "common/Meldungen.h"
#include "common/Namen.h"
#include "common/NamenOhneFall.h"
#include "common/Ordnersperre.h"
#include "common/Protokoll.h"
#include "platform/Codec.h"
#include "platform/OffeneDatei.h"

namespace {

constexpr std::string_view kEndung = ".LZK";
constexpr std::string_view kKlasseTxt = "klasse.txt";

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

// Why a step failed, for the summary: the kinds a student can cause by what
// he puts under a student's name get words of their own.
AnsiString GrundAus(const Ergebnis& e) {
  if (e.Ist(Fehlerart::Vertauscht) || e.Ist(Fehlerart::KeineDatei))
    return MeldungAnsi(T::GrundKeineDatei);
  if (e.Ist(Fehlerart::ZuGross)) return MeldungAnsi(T::GrundZuGross);
  return e.Grund();
}

void Setzen(AnsiString* grund, AnsiString text) {
  if (grund) *grund = std::move(text);
}

// Modification times as equal as the coarsest file system a class share
// lies on keeps them (two seconds).
bool ZeitGleich(std::int64_t a, std::int64_t b) {
  constexpr std::int64_t kZweiSekunden = 2'000'000'000;
  return a - b < kZweiSekunden && b - a < kZweiSekunden;
}

// Deletes the original `quelle` of a complete copy, provided it is still the
// file that was copied: read again (bounded, the entry itself) and compared
// by bytes, identity, size and modification time, so an append by the
// learning program since the copy is never lost. A read-only original
// loses that state just before the deletion (which it protects from) and
// gets it back when the deletion fails after all.
Ergebnis OriginalLoeschen(Platform& platform, const AnsiString& quelle, const std::string& inhalt,
                          const Dateimerkmale& stand, const Leseart& art, AnsiString* grund) {
  std::string jetzt;
  Dateimerkmale nun;
  Ergebnis e = platform.DateiLesen(quelle, jetzt, art, &nun);
  if (!e) {
    Setzen(grund, GrundAus(e));
    return e;
  }
  if (jetzt != inhalt || nun.kennung != stand.kennung || nun.groesse != stand.groesse ||
      nun.aenderung != stand.aenderung) {
    Setzen(grund, MeldungAnsi(T::GrundGeaendert));
    return Ergebnis::Aus(Fehlerart::Vertauscht);
  }
  const bool schreibgeschuetzt = (nun.rechte & 0222) == 0;
  if (schreibgeschuetzt) e = platform.SchreibschutzEntfernen(quelle);
  if (e) e = platform.Loeschen(quelle);
  if (e) return e;
  Setzen(grund, MeldungAnsi(T::GrundNichtGeloescht, {e.Grund()}));
  if (schreibgeschuetzt) {
    // Back to read-only through a handle of that very file (appending
    // opens without truncating it); a file made under the name meanwhile
    // is not touched.
    OffeneDatei datei;
    Dateikennung kennung;
    if (OffeneDatei::Oeffnen(platform, quelle, OeffnenArt::Anhaengen, datei) &&
        platform.Kennung(datei.Handle(), kennung) && kennung == nun.kennung)
      platform.StandUebernehmen(nun, datei.Handle());
  }
  return e;
}

// Removes a copy that must not stay; it may carry the original's read-only
// state already.
void KopieEntfernen(Platform& platform, const AnsiString& ziel) {
  bool schreibgeschuetzt = false;
  if (platform.IstSchreibgeschuetzt(ziel, schreibgeschuetzt) && schreibgeschuetzt)
    platform.SchreibschutzEntfernen(ziel);
  platform.Loeschen(ziel);
}

// The copy across file systems. `quelle` is kept until the copy under `ziel`
// is complete and read back equal; whatever fails after the copy got its
// name removes the copy again.
Verschiebeergebnis Kopieren(Platform& platform, const AnsiString& quelle, const AnsiString& ziel,
                            AnsiString* grund, const Leseart& art) {
  // The entry itself, as it is now: a link, FIFO or device under the name is
  // refused, never read through.
  std::string inhalt;
  Dateimerkmale stand;
  Ergebnis e = platform.DateiLesen(quelle, inhalt, art, &stand);
  if (!e) {
    Setzen(grund, GrundAus(e));
    return Verschiebeergebnis::fehlgeschlagen;
  }

  OffeneDatei kopie;
  e = OffeneDatei::Oeffnen(platform, ziel, OeffnenArt::NeuUnbenannt, kopie);
  if (e.Ist(Fehlerart::Vorhanden)) return Verschiebeergebnis::vorhanden;
  if (e) e = kopie.AllesSchreiben(inhalt);
  if (e) e = platform.Synchronisieren(kopie.Handle());
  if (!e) {
    Setzen(grund, GrundAus(e));
    return Verschiebeergebnis::fehlgeschlagen;
  }
  // Owner and group as well: the learning program that writes the file under
  // its own account must go on appending to it. Where they cannot be kept,
  // the file does not move.
  e = platform.StandUebernehmen(stand, kopie.Handle());
  if (!e) {
    Setzen(grund, MeldungAnsi(T::GrundBesitzer, {e.Grund()}));
    return Verschiebeergebnis::fehlgeschlagen;  // the unnamed copy vanishes on close
  }
  // Not named after all: a read-only copy is made writable again first, so
  // the stand-in name some systems give it can go when it is closed.
  const auto verwerfen = [&](Verschiebeergebnis ergebnis) {
    if ((stand.rechte & 0222) == 0) {
      Dateimerkmale beschreibbar = stand;
      beschreibbar.rechte |= 0200;
      platform.StandUebernehmen(beschreibbar, kopie.Handle());
    }
    kopie.Schliessen();
    return ergebnis;
  };
  // The name is looked for in every letter case; the link refuses only the
  // exact one.
  if (platform.DateiExistiert(ziel)) return verwerfen(Verschiebeergebnis::vorhanden);
  e = platform.Verknuepfen(kopie.Handle(), ziel);
  if (e.Ist(Fehlerart::Vorhanden)) return verwerfen(Verschiebeergebnis::vorhanden);
  if (!e) {
    Setzen(grund, GrundAus(e));
    return verwerfen(Verschiebeergebnis::fehlgeschlagen);
  }

  // Named now: from here on a failure takes the copy away again. A twin in
  // another letter case made since the look above (a file system heeding
  // case lets it stand) wins: the copy goes, the original stays.
  if (HatZwilling(platform, ziel)) {
    kopie.Schliessen();
    KopieEntfernen(platform, ziel);
    return Verschiebeergebnis::vorhanden;
  }
  e = kopie.Schliessen();
  std::string gelesen;
  if (e) e = platform.DateiLesen(ziel, gelesen, art);
  if (!e) {
    Setzen(grund, GrundAus(e));
  } else if (gelesen != inhalt) {
    Setzen(grund, MeldungAnsi(T::GrundKopieFehlerhaft));
    e = Ergebnis::Aus(Fehlerart::EinAusgabe);
  }
  if (e) e = OriginalLoeschen(platform, quelle, inhalt, stand, art, grund);
  if (e) return Verschiebeergebnis::verschoben;
  KopieEntfernen(platform, ziel);
  return Verschiebeergebnis::fehlgeschlagen;
}

// The target `ziel` holds a file of the name already. When it is the
// student's file itself, left by a move cut off after the copy was complete
// (a regular file, the same bytes and modification time as the original),
// that move is finished: the original is deleted as the copy's last step
// does. Anything else there: vorhanden, nothing done.
Verschiebeergebnis UnterbrochenesVollenden(Platform& platform, const AnsiString& quelle,
                                           const AnsiString& ziel, AnsiString* grund) {
  const Leseart& art = Lesegrenze::kSchuelerdatei;
  std::string original, zwilling;
  Dateimerkmale stand, zwillingsstand;
  if (!platform.DateiLesen(quelle, original, art, &stand) ||
      !platform.DateiLesen(ziel, zwilling, art, &zwillingsstand))
    return Verschiebeergebnis::vorhanden;
  // The same entry reached by two paths is no twin.
  if (stand.kennung == zwillingsstand.kennung || original != zwilling ||
      !ZeitGleich(stand.aenderung, zwillingsstand.aenderung))
    return Verschiebeergebnis::vorhanden;
  return OriginalLoeschen(platform, quelle, original, stand, art, grund)
             ? Verschiebeergebnis::verschoben
             : Verschiebeergebnis::fehlgeschlagen;
}

}  // namespace

Verschiebeergebnis DateiVerschieben(Platform& platform, const AnsiString& quelle,
                                    const AnsiString& ziel, AnsiString* grund, const Leseart& art) {
  const Ergebnis e = platform.Umbenennen(quelle, ziel);
  if (e) return Verschiebeergebnis::verschoben;
  if (e.Ist(Fehlerart::Vorhanden)) return Verschiebeergebnis::vorhanden;
  if (e.Ist(Fehlerart::Laufwerkswechsel)) return Kopieren(platform, quelle, ziel, grund, art);
  Setzen(grund, GrundAus(e));
  return Verschiebeergebnis::fehlgeschlagen;
}

Verschiebebericht SchuelerdateienVerschieben(Platform& platform, const AnsiString& von,
                                             const AnsiString& nach,
                                             const std::vector<AnsiString>& namen,
                                             Fortschritt* fortschritt) {
  const AnsiString quellordner = MitTrenner(von);
  const AnsiString zielordner = MitTrenner(nach);
  Verschiebebericht bericht;
  const auto fehlschlag = [&](const AnsiString& name, AnsiString grund) {
    bericht.fehlgeschlagen.push_back(name);
    bericht.gruende.push_back(std::move(grund));
  };
  if (GleichOhneFall(MitEinheitlichenTrennern(quellordner), MitEinheitlichenTrennern(zielordner))) {
    for (const AnsiString& name : namen) fehlschlag(name, MeldungAnsi(T::GrundGleicherOrdner));
    return bericht;
  }
  // The student files of the source by their folded name, each with its file
  // name as on disk (the extension keeps its letter case); every name of the
  // target, folded.
  const Ordnersperre sperre({quellordner, zielordner});
  std::unordered_map<AnsiString, AnsiString> dateien;
  const Protokoll::Sammlung protokoll(platform);
  platform.Auflisten(quellordner, [&](const Verzeichniseintrag& e) {
    if (!e.verzeichnis && EndetOhneFall(e.name, kEndung))
      dateien.emplace(GrossAscii(e.name), e.name);
  });
  NamenOhneFall belegt;
  platform.Auflisten(zielordner, [&](const Verzeichniseintrag& e) { belegt.Hinzufuegen(e.name); });

  for (std::size_t i = 0; i < namen.size(); ++i) {
    const AnsiString& name = namen[i];
    if (SollAufhoeren(fortschritt)) {
      bericht.unberuehrt.assign(namen.begin() + static_cast<std::ptrdiff_t>(i), namen.end());
      break;
    }
    FortschrittMelden(fortschritt, i, namen.size(), name);
    const AnsiString schluessel = GrossAscii(name) + AnsiString(kEndung);
    const auto datei = dateien.find(schluessel);
    if (!NameZulaessig(name) || name.empty() || datei == dateien.end()) {
      fehlschlag(name, MeldungAnsi(T::GrundNichtGefunden));
      continue;
    }
    const AnsiString quelle = quellordner + datei->second;
    const AnsiString ziel = zielordner + datei->second;
    AnsiString grund;
    const Verschiebeergebnis ergebnis =
        belegt.Enthaelt(schluessel) ? UnterbrochenesVollenden(platform, quelle, ziel, &grund)
                                    : DateiVerschieben(platform, quelle, ziel, &grund);
    switch (ergebnis) {
      case Verschiebeergebnis::verschoben:
        Protokoll::SchuelerdateiVerschoben(platform, quelle, ziel);
        ++bericht.verschoben;
        belegt.Hinzufuegen(schluessel);
        dateien.erase(datei);
        break;
      case Verschiebeergebnis::vorhanden:
        bericht.vorhanden.push_back(name);
        break;
      case Verschiebeergebnis::fehlgeschlagen:
        fehlschlag(name, std::move(grund));
        break;
    }
  }
  return bericht;
}

namespace {

// The name of the class list in `ordner` as it is on disk; "" for none.
AnsiString KlasseTxtName(Platform& platform, const AnsiString& ordner) {
  AnsiString name;
  platform.Auflisten(MitTrenner(ordner), [&](const Verzeichniseintrag& e) {
    if (!e.verzeichnis && GleichOhneFall(e.name, kKlasseTxt) &&
        (name.empty() || e.name == kKlasseTxt))
      name = e.name;
  });
  return name;
}

}  // namespace

bool HatKlasseTxt(Platform& platform, const AnsiString& von) {
  return !KlasseTxtName(platform, von).empty();
}

void KlasseTxtVerschieben(Platform& platform, const AnsiString& von, const AnsiString& nach,
                          Verschiebebericht& bericht) {
  const Ordnersperre sperre({von, nach});
  const AnsiString name = KlasseTxtName(platform, von);
  bericht.klasseTxtGrund.clear();
  if (name.empty()) {
    bericht.klasseTxt = KlasseTxtVerbleib::fehlgeschlagen;
    bericht.klasseTxtGrund = MeldungAnsi(T::GrundNichtGefunden);
    return;
  }
  const AnsiString quelle = MitTrenner(von) + name;
  const AnsiString ziel = MitTrenner(nach) + name;
  switch (
      DateiVerschieben(platform, quelle, ziel, &bericht.klasseTxtGrund, Lesegrenze::kKlasseTxt)) {
    case Verschiebeergebnis::verschoben:
      bericht.klasseTxt = KlasseTxtVerbleib::verschoben;
      Protokoll::KlasseTxtVerschoben(platform, quelle, ziel);
      break;
    case Verschiebeergebnis::vorhanden:
      bericht.klasseTxt = KlasseTxtVerbleib::vorhanden;
      break;
    case Verschiebeergebnis::fehlgeschlagen:
      bericht.klasseTxt = KlasseTxtVerbleib::fehlgeschlagen;
      break;
  }
}

namespace {

AnsiString Namenszeilen(const std::vector<AnsiString>& namen) {
  AnsiString zeilen;
  for (const AnsiString& name : namen) zeilen += "\r    " + name;
  return zeilen;
}

}  // namespace

AnsiString VerschiebeMeldung(const Verschiebebericht& bericht, const AnsiString& klasse) {
  AnsiString meldung = MeldungAnsi(T::Verschoben, {Dezimal(bericht.verschoben), klasse});
  if (!bericht.vorhanden.empty())
    meldung += "\r\r" + MeldungAnsi(T::NichtVerschobenVorhanden, {klasse}) +
               Namenszeilen(bericht.vorhanden);
  if (!bericht.fehlgeschlagen.empty()) {
    meldung += "\r\r" + MeldungAnsi(T::NichtVerschobenFehler);
    for (std::size_t i = 0; i < bericht.fehlgeschlagen.size(); ++i) {
      meldung += "\r    " + bericht.fehlgeschlagen[i];
      if (i < bericht.gruende.size() && !bericht.gruende[i].empty())
        meldung += ": " + bericht.gruende[i];
    }
  }
  switch (bericht.klasseTxt) {
    case KlasseTxtVerbleib::nichtGefragt:
      break;
    case KlasseTxtVerbleib::verschoben:
      meldung += "\r\r" + MeldungAnsi(T::KlasseTxtVerschoben, {klasse});
      break;
    case KlasseTxtVerbleib::vorhanden:
      meldung += "\r\r" + MeldungAnsi(T::KlasseTxtVorhanden, {klasse});
      break;
    case KlasseTxtVerbleib::fehlgeschlagen:
      meldung += "\r\r" + MeldungAnsi(T::KlasseTxtFehler, {bericht.klasseTxtGrund});
      break;
  }
  if (!bericht.unberuehrt.empty())
    meldung += "\r\r" + MeldungAnsi(T::VerschiebenAbgebrochen) + Namenszeilen(bericht.unberuehrt);
  return meldung;
}

std::vector<Zielklasse> Zielklassen(Platform& platform, const AnsiString& pfad, Ordnerart art) {
  const AnsiString ordner = MitTrenner(pfad);
  std::vector<Zielklasse> ziele;
  if (art == Ordnerart::Datenverzeichnis) {
    Klassenordnerliste unter;
    KlassenordnerLesen(platform, ordner, unter);
    for (const AnsiString& name : unter.Namen()) ziele.push_back({name, ordner + name + kTrenner});
    return ziele;
  }
  AnsiString ohne = ordner;
  ohne.pop_back();
  const std::size_t anfang = NamensAnfang(ohne);
  if (anfang == 0 || anfang >= ohne.size()) return ziele;
  const AnsiString eltern = ohne.substr(0, anfang);
  const AnsiString selbst = ohne.substr(anfang);
  Klassenordnerliste neben;
  KlassenordnerLesen(platform, eltern, neben);
  for (const AnsiString& name : neben.Namen())
    if (!GleichOhneFall(name, selbst)) ziele.push_back({name, eltern + name + kTrenner});
  return ziele;
}
