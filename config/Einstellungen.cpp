#include "config/Einstellungen.h"

#include "common/Lesegrenzen.h"
#include "common/Meldungen.h"
#include "common/Passwortverschluesselung.h"
#include "common/Protokoll.h"
#include "common/Wiederherstellung.h"
#include "config/Schreibtest.h"
#include "platform/Codec.h"

namespace {

// Tried in this order as the start directory on Windows before Vista.
const char* const kStartverzeichnisse[] = {"C:\\Programme\\Quendal", "C:\\Programme (x86)\\Quendal",
                                           "C:\\Program Files (x86)\\Quendal"};

constexpr const char* kDateiname = "netzwerk.ini";
constexpr const char* kUsername = "%USERNAME%";

bool MitUsername(const AnsiString& pfad) {
  return FindeOhneFall(pfad, kUsername) != AnsiString::npos;
}

const char* EinAus(bool an) { return an ? "ON" : "OFF"; }

// The settings whose values differ, as the file writes their keys.
std::vector<Wertaenderung> Wertaenderungen(const TNetziniRecord& alt, const TNetziniRecord& neu) {
  std::vector<Wertaenderung> liste;
  const auto text = [&](const char* schluessel, const AnsiString& a, const AnsiString& n,
                        bool geheim = false) {
    if (Trimmen(a) != Trimmen(n)) liste.push_back({schluessel, Trimmen(a), Trimmen(n), geheim});
  };
  text("BENUTZE_EIGENE_DATEIEN", EinAus(alt.benutzeEigeneDateien),
       EinAus(neu.benutzeEigeneDateien));
  text("LZKVERZEICHNIS", alt.lzkVerzeichnis, neu.lzkVerzeichnis);
  text("AUDIOPFAD", alt.audioPfad, neu.audioPfad);
  text("PASSWORD", alt.passwort, neu.passwort, true);
  text("NAMEN_SPERREN", EinAus(alt.namenSperren), EinAus(neu.namenSperren));
  return liste;
}

}  // namespace

bool IstStammverzeichnis(const AnsiString& pfad) {
  if (GleichOhneFall(pfad, "C:") || GleichOhneFall(pfad, "C:\\")) return true;
  // Other drive roots pass; the root of this platform and a whole network
  // share ("\\server\share\") do not.
  const char laufwerk = Laufwerksbuchstabe(pfad);
  return IstWurzel(pfad) && (laufwerk == 0 || laufwerk == 'C');
}

Passwortstand PasswortStand(const AnsiString& wert) {
  if (Trimmen(wert).empty()) return Passwortstand::Keins;
  return wert.find('#') != AnsiString::npos ? Passwortstand::Verschluesselt
                                            : Passwortstand::Klartext;
}

AnsiString PasswortAnzeige(const AnsiString& wert) {
  if (PasswortStand(wert) != Passwortstand::Klartext) return wert;
  return AnsiString(wert.size(), '*');
}

AnsiString Programmordnersperre(Platform& platform, const AnsiString& verzeichnis) {
  // The folder ends in its separator, so the folder itself is not below it.
  if (platform.BetriebssystemVersion() < 6) return {};
  bool darunter = false;
  for (const AnsiString& programme : platform.ProgrammeVerzeichnisse())
    darunter = darunter ||
               (!programme.empty() && FindeOhneFall(verzeichnis, programme) != AnsiString::npos);
  if (!darunter) return {};
  return MeldungAnsi(T::Programmordnersperre, {verzeichnis});
}

AnsiString Startwarnung(Platform& platform) {
  return platform.IstAdministrator() ? AnsiString() : MeldungAnsi(M::KeinAdministrator);
}

AnsiString LesefehlerText(const AnsiString& pfad, const Ergebnis& fehler) {
  return MeldungAnsi(T::NetzwerkIniNichtLesbar, {pfad, fehler.Grund(), Dezimal(fehler.fehler)});
}

AnsiString StartverzeichnisWaehlen(Platform& platform) {
  // Version 0 is no Windows at all: there are no fixed start directories.
  const int version = platform.BetriebssystemVersion();
  if (version > 0 && version < 6) {
    for (const char* start : kStartverzeichnisse) {
      if (platform.VerzeichnisExistiert(start)) {
        platform.VerzeichnisWechseln(start);
        break;
      }
    }
  }
  return platform.AktuellesVerzeichnis();
}

bool Einstellungen::ProSchueler() const { return MitUsername(NetziniRecord.lzkVerzeichnis); }

Dateistand DateistandLesen(Platform& platform, const AnsiString& pfad) {
  Dateistand stand;
  Eintragsdaten daten;
  stand.vorhanden = platform.EintragAbfragen(pfad, daten).ok();
  stand.verknuepfung = stand.vorhanden && daten.verknuepfung;
  stand.lesbar =
      stand.vorhanden && platform.DateiLesen(pfad, stand.inhalt, Lesegrenze::kNetzIni).ok();
  return stand;
}

Dateivergleich DateistaendeVergleichen(const Dateistand& vorher, const Dateistand& jetzt) {
  if (!jetzt.vorhanden)
    return vorher.vorhanden ? Dateivergleich::geloescht : Dateivergleich::unveraendert;
  if (!vorher.vorhanden || jetzt.verknuepfung != vorher.verknuepfung ||
      jetzt.lesbar != vorher.lesbar || jetzt.inhalt != vorher.inhalt)
    return Dateivergleich::geaendert;
  return Dateivergleich::unveraendert;
}

Ladeergebnis Einstellungen::Laden(Platform& platform, const AnsiString& verzeichnis) {
  LesePfad = MitTrenner(verzeichnis) + kDateiname;
  lesefehler_.clear();
  const bool vorhanden = platform.DateiExistiert(LesePfad);
  stand_ = Dateistand{};
  if (vorhanden) {
    NDatei = IniZeilen{};
    const Ergebnis gelesen = NetziniLesen(platform, LesePfad, NDatei);
    if (!gelesen) {
      lesefehler_ = LesefehlerText(LesePfad, gelesen);
      return Ladeergebnis::Lesefehler;
    }
    Eintragsdaten daten;
    stand_.vorhanden = true;
    stand_.verknuepfung = platform.EintragAbfragen(LesePfad, daten) && daten.verknuepfung;
    stand_.lesbar = true;
    stand_.inhalt = NDatei.Gelesen();
  }
  // Without a usable file NDatei keeps the lines it had.
  if (!vorhanden || NDatei.Leer()) return Ladeergebnis::KeineDatei;
  NetziniRecord = NetziniAuswerten(NDatei);
  NetziniRecordAlt = NetziniRecord;
  umgeschrieben_.clear();
  geaendert = false;
  return Ladeergebnis::Geladen;
}

bool Einstellungen::Speichern(Platform& platform, Dialoge& dialoge, const TNetziniRecord& rec) {
  neuGeladen_ = false;
  abgebrochen_ = false;
  const TNetziniRecord basis = NetziniRecordAlt;
  NetziniRecordAlt = NetziniRecord;
  if (!lesefehler_.empty()) {
    // Writing would replace every line of a file that was never read.
    dialoge.Fehler(lesefehler_ + "\r\r" + MeldungAnsi(T::EinstellungenNichtGespeichert));
    return false;
  }
  const AnsiString verzeichnis = Verzeichnisteil(LesePfad);
  const Dateistand jetzt = DateistandLesen(platform, LesePfad);
  if (const Dateivergleich v = DateistaendeVergleichen(stand_, jetzt);
      v != Dateivergleich::unveraendert) {
    enum { kUeberschreiben, kNeuLaden, kAbbrechen };
    const int antwort = dialoge.Wahl(
        MeldungAnsi(
            v == Dateivergleich::geloescht ? T::NetzwerkIniGeloescht : T::NetzwerkIniGeaendert,
            {LesePfad}),
        {MeldungAnsi(T::Ueberschreiben), MeldungAnsi(T::NeuLaden), MeldungAnsi(T::Abbrechen)},
        kAbbrechen, kAbbrechen);
    if (antwort == kAbbrechen) {
      // Nothing happens: a later comparison still sees the edits as changes.
      NetziniRecordAlt = basis;
      abgebrochen_ = true;
      return false;
    }
    if (antwort == kNeuLaden) {
      geaendert = false;
      neuGeladen_ = true;
      Laden(platform, verzeichnis);
      return false;
    }
  }
  if (!TesteSchreibzugriff(platform, dialoge, verzeichnis, true)) return false;
  // The values as they stand on disk now, for the log.
  const TNetziniRecord vorher = NetziniAuswerten(IniDekodieren(jetzt.inhalt));
  NetziniEintragen(rec, NDatei);
  if (!NetziniSchreiben(platform, dialoge, LesePfad, NDatei)) return false;
  stand_ = DateistandLesen(platform, LesePfad);
  // The version just replaced goes into the recovery area.
  if (jetzt.lesbar) NetzwerkIniVersionSichern(platform, LesePfad, jetzt.inhalt);
  Protokoll::NetzwerkIniGespeichert(platform, LesePfad, Wertaenderungen(vorher, rec));
  geaendert = false;
  return true;
}

bool Einstellungen::VorDemVerlassen(Platform& platform, Dialoge& dialoge) {
  if (!geaendert) return true;
  enum { kJa, kNein, kAbbrechen };
  const int antwort = dialoge.Wahl(
      MeldungAnsi(M::EingabenSpeichern),
      {MeldungAnsi(T::Ja), MeldungAnsi(T::Nein), MeldungAnsi(T::Abbrechen)}, kJa, kAbbrechen);
  if (antwort == kAbbrechen) return false;
  if (antwort == kNein) {
    // The comparison base takes the edits; `geaendert` stays, so the next
    // directory change asks again until a file is loaded.
    NetziniRecordAlt = NetziniRecord;
    return true;
  }
  Speichern(platform, dialoge, NetziniRecord);
  return !abgebrochen_;
}

void Einstellungen::DatenverzeichnisBestimmen(Platform& platform, const AnsiString& verzeichnis) {
  AnsiString text;
  if (EigeneDateien()) {
    // A missing APPDATA gives the separator alone, unlike MitTrenner.
    text = platform.AnwendungsdatenOrdner();
    if (text.empty() || !IstTrenner(text.back())) text += kTrenner;
    text += "Quendal";
  } else if (!NetziniRecord.lzkVerzeichnis.empty()) {
    text = NetziniRecord.lzkVerzeichnis;
  } else {
    text = verzeichnis;
  }
  DatenverzeichnisSetzen(UsernameErsetzen(text, platform.Benutzername()));
}

void Einstellungen::DatenverzeichnisSetzen(AnsiString text) {
  datenverzeichnis_ = std::move(text);
  ort_ = zuordnungen_.Aufloesen(datenverzeichnis_);
}

Einstellungen::Zuordnungshinweis Einstellungen::Hinweis(Platform& platform) const {
  switch (ort_.art) {
    case Zuordnungsart::NichtZugeordnet:
      return {MeldungAnsi(T::NichtZugeordnet), true};
    case Zuordnungsart::Verweigert:
      return {MeldungAnsi(T::ZuordnungVerweigert), true};
    case Zuordnungsart::Zugeordnet: {
      AnsiString text = MeldungAnsi(
          platform.VerzeichnisExistiert(ort_.pfad) ? T::AufDiesemRechner : T::AufDiesemRechnerFehlt,
          {ort_.pfad});
      if (!umgeschrieben_.empty() && !EigeneDateien() &&
          zuordnungen_.Zurueck(umgeschrieben_) == NetziniRecord.lzkVerzeichnis)
        text = MeldungAnsi(T::ZuordnungEingetragen, {umgeschrieben_}) + " " + text;
      return {text, false};
    }
    case Zuordnungsart::Lokal:
      break;
  }
  // Where the workstations' paths are mapped, a folder of this machine
  // given as LZKVERZEICHNIS is one they cannot reach.
  if (!zuordnungen_.Leer() && !EigeneDateien() && !NetziniRecord.lzkVerzeichnis.empty())
    return {MeldungAnsi(T::OrdnerUnerreichbar), false};
  return {};
}

AnsiString Einstellungen::FuerArbeitsstationen(const AnsiString& lokal) {
  umgeschrieben_.clear();
  const std::optional<AnsiString> zurueck = zuordnungen_.Zurueck(lokal);
  if (!zurueck) return lokal;
  umgeschrieben_ = lokal;
  return *zurueck;
}

void Einstellungen::EigeneDateienUmschalten() {
  NetziniRecord.benutzeEigeneDateien = !NetziniRecord.benutzeEigeneDateien;
}

void Einstellungen::PasswortSetzen(Platform& platform, const AnsiString& klartext) {
  NetziniRecord.passwort = PasswortVerschluesseln(klartext, 16, platform.Zufallsgenerator());
}

LzkAntwort Einstellungen::LzkEingabe(Platform& platform, const std::optional<AnsiString>& antwort,
                                     const AnsiString& verzeichnis) {
  const AnsiString alt = NetziniRecord.lzkVerzeichnis;
  const AnsiString neu = Trimmen(antwort ? *antwort : alt);
  if (neu.empty()) {
    LzkSetzen(platform, neu, verzeichnis);
    return LzkAntwort::Uebernommen;
  }
  if (GleichOhneFall(neu, alt)) return LzkAntwort::Keine;
  if (IstStammverzeichnis(neu)) {
    // The old value counts as typed again: the settings are marked changed.
    LzkSetzen(platform, alt, verzeichnis);
    return LzkAntwort::Stammverzeichnis;
  }
  // A path with %USERNAME% names a directory per student; it need not exist.
  // A workstations' path exists where it leads to.
  const Aufloesung ort = zuordnungen_.Aufloesen(neu);
  if (!platform.VerzeichnisExistiert(ort.pfad) && !MitUsername(neu)) return LzkAntwort::Keine;
  LzkSetzen(platform, ort.art == Zuordnungsart::Lokal ? FuerArbeitsstationen(neu) : neu,
            verzeichnis);
  return LzkAntwort::Uebernommen;
}

LzkAntwort Einstellungen::LzkGewaehlt(Platform& platform, const AnsiString& pfad) {
  if (IstStammverzeichnis(pfad)) return LzkAntwort::Stammverzeichnis;
  if (pfad.empty() || !platform.VerzeichnisExistiert(pfad)) return LzkAntwort::Keine;
  NetziniRecord.lzkVerzeichnis = FuerArbeitsstationen(pfad);
  return LzkAntwort::Uebernommen;
}

void Einstellungen::LzkSetzen(Platform& platform, const AnsiString& wert,
                              const AnsiString& verzeichnis) {
  // Unlike DatenverzeichnisBestimmen, the selected directory serves as it is.
  DatenverzeichnisSetzen(wert.empty() ? verzeichnis
                                      : UsernameErsetzen(wert, platform.Benutzername()));
  NetziniRecord.lzkVerzeichnis = wert;
  geaendert = true;
}
