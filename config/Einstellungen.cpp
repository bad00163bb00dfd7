/*
 * Loads netzwerk.ini, holds its values and the state of the file as read, and writes changed
 * values back. Laden fills zeilen_, werte_ and stand_. The Lzk and password methods change werte_.
 * SpeichernPruefen re-reads the file into gefunden_ and refuses a save when it was changed or
 * deleted meanwhile. Schreiben needs that gefunden_: it logs against those values and puts those
 * bytes into the recovery area. The data directory is chosen from werte_ and the given directory,
 * and resolved through zuordnungen_ into ort_, which Hinweis reports on.
 */
#include "config/Einstellungen.h"

#include "common/Lesegrenzen.h"
#include "common/Meldungen.h"
#include "common/Passwortverschluesselung.h"
#include "common/Protokoll.h"
#include "common/Wiederherstellung.h"
#include "platform/Codec.h"

namespace {

// Tried in this order as the start directory on Windows before Vista.
const char* const kStartverzeichnisse[] = {"C:\\Programme\\Quendal", "C:\\Programme (x86)\\Quendal",
                                           "C:\\Program Files (x86)\\Quendal"};

constexpr const char* kDateiname = "netzwerk.ini";
// Searched in any letter case; a path holding it names one directory per student, replaced by the
// user name when the data directory is set.
constexpr const char* kUsername = "%USERNAME%";

bool MitUsername(const AnsiString& pfad) {
  return FindeOhneFall(pfad, kUsername) != AnsiString::npos;
}

// Flags go through the same trimmed text comparison as the path values, so a change shows as "OFF"
// to "ON".
const char* EinAus(bool an) { return an ? "ON" : "OFF"; }

}  // namespace

// Compares five keys after trimming both sides, so " X " against "X" is no change. Only keys that
// differ are listed, in a fixed order; the PASSWORD entry is marked geheim.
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

// "C:" or "C:\" in any case is always a root. Otherwise a path counts only when IstWurzel holds
// and it has drive C or no drive letter, so "D:\" gives false.
bool IstStammverzeichnis(const AnsiString& pfad) {
  if (GleichOhneFall(pfad, "C:") || GleichOhneFall(pfad, "C:\\")) return true;
  // Other drive roots pass; the root of this platform and a whole network
  // share ("\\server\share\") do not.
  const char laufwerk = Laufwerksbuchstabe(pfad);
  return IstWurzel(pfad) && (laufwerk == 0 || laufwerk == 'C');
}

// Blank is Keins. Any '#' anywhere makes Verschluesselt, so "a#b" is encrypted and "abc" is
// Klartext.
Passwortstand PasswortStand(const AnsiString& wert) {
  if (Trimmen(wert).empty()) return Passwortstand::Keins;
  return wert.find('#') != AnsiString::npos ? Passwortstand::Verschluesselt
                                            : Passwortstand::Klartext;
}

AnsiString PasswortAnzeige(const AnsiString& wert) {
  if (PasswortStand(wert) != Passwortstand::Klartext) return wert;
  // One '*' per byte of the untrimmed value: "ab " shows as three stars. Encrypted and empty
  // values are shown as they are.
  return AnsiString(wert.size(), '*');
}

AnsiString Programmordnersperre(Platform& platform, const AnsiString& verzeichnis) {
  // The folder ends in its separator, so the folder itself is not below it.
  if (platform.BetriebssystemVersion() < 6) return {};
  bool darunter = false;
  // Stops looking once one match is found. A program directory counts when it occurs anywhere in
  // verzeichnis, in any case; empty entries are skipped.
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
  // The error number is shown in decimal next to the reason text.
  return MeldungAnsi(T::NetzwerkIniNichtLesbar, {pfad, fehler.Grund(), Dezimal(fehler.fehler)});
}

AnsiString StartverzeichnisWaehlen(Platform& platform) {
  // Version 0 is no Windows at all: there are no fixed start directories.
  const int version = platform.BetriebssystemVersion();
  // A Windows version below 6 changes into the first of the fixed directories that exists. In
  // every case the answer is the current directory, which stays unchanged when none exists.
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

bool Einstellungen::ProSchueler() const { return MitUsername(werte_.lzkVerzeichnis); }

// vorhanden comes from the entry query alone. lesbar also needs a read within the kNetzIni limit,
// so an entry that is too large or unreadable is present but not lesbar.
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
  // Missing now is unveraendert when it was missing before too. A file that appeared, or a change
  // in link kind, readability or bytes, gives geaendert.
  if (!jetzt.vorhanden)
    return vorher.vorhanden ? Dateivergleich::geloescht : Dateivergleich::unveraendert;
  if (!vorher.vorhanden || jetzt.verknuepfung != vorher.verknuepfung ||
      jetzt.lesbar != vorher.lesbar || jetzt.inhalt != vorher.inhalt)
    return Dateivergleich::geaendert;
  return Dateivergleich::unveraendert;
}

Ladeergebnis Einstellungen::Laden(Platform& platform, const AnsiString& verzeichnis) {
  // iniPfad_ is set before any return, so NeuLaden and Speicherordner use this directory even
  // after a failed load.
  iniPfad_ = MitTrenner(verzeichnis) + kDateiname;
  lesefehler_.clear();
  const bool vorhanden = platform.DateiExistiert(iniPfad_);
  stand_ = Dateistand{};
  if (vorhanden) {
    zeilen_ = IniZeilen{};
    const Ergebnis gelesen = NetziniLesen(platform, iniPfad_, zeilen_);
    // On a read error werte_ and stand_ stay empty and lesefehler_ later blocks every save.
    if (!gelesen) {
      lesefehler_ = LesefehlerText(iniPfad_, gelesen);
      return Ladeergebnis::Lesefehler;
    }
    Eintragsdaten daten;
    stand_.vorhanden = true;
    // The content is taken from zeilen_.Gelesen() instead of a second read, so the later
    // comparison is against what was parsed.
    stand_.verknuepfung = platform.EintragAbfragen(iniPfad_, daten) && daten.verknuepfung;
    stand_.lesbar = true;
    stand_.inhalt = zeilen_.Gelesen();
  }
  // Without a usable file zeilen_ keeps the lines it had.
  if (!vorhanden || zeilen_.Leer()) return Ladeergebnis::KeineDatei;
  werte_ = NetziniAuswerten(zeilen_);
  vergleichsbasis_ = werte_;
  umgeschrieben_.clear();
  geaendert_ = false;
  return Ladeergebnis::Geladen;
}

Speicherpruefung Einstellungen::SpeichernPruefen(Platform& platform) {
  // Runs before any early return: basis_ takes the previous comparison values and vergleichsbasis_
  // the current ones, even when the save is then refused.
  basis_ = vergleichsbasis_;
  vergleichsbasis_ = werte_;
  // Writing would replace every line of a file that was never read.
  if (!lesefehler_.empty()) return Speicherpruefung::lesefehler;
  // Kept for Schreiben, which must run after this check.
  gefunden_ = DateistandLesen(platform, iniPfad_);
  switch (DateistaendeVergleichen(stand_, gefunden_)) {
    case Dateivergleich::unveraendert:
      break;
    case Dateivergleich::geaendert:
      return Speicherpruefung::geaendert;
    case Dateivergleich::geloescht:
      return Speicherpruefung::geloescht;
  }
  return Speicherpruefung::frei;
}

AnsiString Einstellungen::PruefungText(Speicherpruefung pruefung) const {
  switch (pruefung) {
    case Speicherpruefung::frei:
      break;
    case Speicherpruefung::lesefehler:
      return lesefehler_ + "\r\r" + MeldungAnsi(T::EinstellungenNichtGespeichert);
    case Speicherpruefung::geaendert:
      return MeldungAnsi(T::NetzwerkIniGeaendert, {iniPfad_});
    case Speicherpruefung::geloescht:
      return MeldungAnsi(T::NetzwerkIniGeloescht, {iniPfad_});
  }
  return {};
}

// geaendert_ is cleared even when the reload fails.
void Einstellungen::NeuLaden(Platform& platform) {
  geaendert_ = false;
  Laden(platform, Verzeichnisteil(iniPfad_));
}

AnsiString Einstellungen::Speicherordner() const { return Verzeichnisteil(iniPfad_); }

Inischreibung Einstellungen::Schreiben(Platform& platform, const TNetziniRecord& rec) {
  // The values as they stand on disk now, for the log.
  const TNetziniRecord vorher = NetziniAuswerten(IniDekodieren(gefunden_.inhalt));
  NetziniEintragen(rec, zeilen_);
  Inischreibung schreibung = NetziniSchreiben(platform, iniPfad_, zeilen_);
  // A failed write leaves stand_ unchanged and keeps no version.
  if (!schreibung) return schreibung;
  // Re-read after writing, so the next check compares against the file this save produced.
  stand_ = DateistandLesen(platform, iniPfad_);
  // The version just replaced goes into the recovery area.
  if (gefunden_.lesbar) NetzwerkIniVersionSichern(platform, iniPfad_, gefunden_.inhalt);
  Protokoll::NetzwerkIniGespeichert(platform, iniPfad_, Wertaenderungen(vorher, rec));
  geaendert_ = false;
  return schreibung;
}

void Einstellungen::DatenverzeichnisBestimmen(Platform& platform, const AnsiString& verzeichnis) {
  AnsiString text;
  // Own files take the application-data folder plus "Quendal"; otherwise the LZK path, or else the
  // given directory. Example: "C:\Data" becomes "C:\Data\Quendal".
  if (EigeneDateien()) {
    // A missing APPDATA gives the separator alone, unlike MitTrenner.
    text = platform.AnwendungsdatenOrdner();
    if (text.empty() || !IstTrenner(text.back())) text += kTrenner;
    text += "Quendal";
  } else if (!werte_.lzkVerzeichnis.empty()) {
    text = werte_.lzkVerzeichnis;
  } else {
    text = verzeichnis;
  }
  DatenverzeichnisSetzen(UsernameErsetzen(text, platform.Benutzername()));
}

void Einstellungen::DatenverzeichnisSetzen(AnsiString text) {
  datenverzeichnis_ = std::move(text);
  // ort_ is resolved again at every change, so Hinweis always describes the current data
  // directory.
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
      // The rewrite note is added only while the remembered local path still maps to the LZK value
      // in use.
      if (!umgeschrieben_.empty() && !EigeneDateien() &&
          zuordnungen_.Zurueck(umgeschrieben_) == werte_.lzkVerzeichnis)
        text = MeldungAnsi(T::ZuordnungEingetragen, {umgeschrieben_}) + " " + text;
      return {text, false};
    }
    case Zuordnungsart::Lokal:
      break;
  }
  // Where the workstations' paths are mapped, a folder of this machine
  // given as LZKVERZEICHNIS is one they cannot reach.
  if (!zuordnungen_.Leer() && !EigeneDateien() && !werte_.lzkVerzeichnis.empty())
    return {MeldungAnsi(T::OrdnerUnerreichbar), false};
  return {};
}

// Maps a local path to the workstations' path when a mapping exists. The local form is kept in
// umgeschrieben_ for Hinweis and cleared when there is none.
AnsiString Einstellungen::FuerArbeitsstationen(const AnsiString& lokal) {
  umgeschrieben_.clear();
  const std::optional<AnsiString> zurueck = zuordnungen_.Zurueck(lokal);
  if (!zurueck) return lokal;
  umgeschrieben_ = lokal;
  return *zurueck;
}

void Einstellungen::EigeneDateienUmschalten() {
  werte_.benutzeEigeneDateien = !werte_.benutzeEigeneDateien;
}

void Einstellungen::PasswortSetzen(Platform& platform, const AnsiString& klartext) {
  // Only the encrypted form is stored; the plaintext is not kept.
  werte_.passwort = PasswortVerschluesseln(klartext, 16, platform.Zufallsgenerator());
}

LzkAntwort Einstellungen::LzkEingabe(Platform& platform, const std::optional<AnsiString>& antwort,
                                     const AnsiString& verzeichnis) {
  const AnsiString alt = werte_.lzkVerzeichnis;
  // No answer re-checks the current value.
  const AnsiString neu = Trimmen(antwort ? *antwort : alt);
  // An empty value is taken, and the given directory becomes the data directory.
  if (neu.empty()) {
    LzkSetzen(platform, neu, verzeichnis);
    return LzkAntwort::Uebernommen;
  }
  // Equal apart from letter case is no change, so geaendert_ stays as it is.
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
  // Unlike LzkEingabe, this sets only the value: the data directory and geaendert_ stay unchanged.
  if (IstStammverzeichnis(pfad)) return LzkAntwort::Stammverzeichnis;
  if (pfad.empty() || !platform.VerzeichnisExistiert(pfad)) return LzkAntwort::Keine;
  werte_.lzkVerzeichnis = FuerArbeitsstationen(pfad);
  return LzkAntwort::Uebernommen;
}

void Einstellungen::LzkSetzen(Platform& platform, const AnsiString& wert,
                              const AnsiString& verzeichnis) {
  // Unlike DatenverzeichnisBestimmen, the selected directory serves as it is.
  DatenverzeichnisSetzen(wert.empty() ? verzeichnis
                                      : UsernameErsetzen(wert, platform.Benutzername()));
  werte_.lzkVerzeichnis = wert;
  geaendert_ = true;
}
