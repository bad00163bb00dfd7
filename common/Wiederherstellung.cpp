#include "common/Wiederherstellung.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <mutex>

#include "common/Lesegrenzen.h"
#include "common/Meldungen.h"
#include "common/Namen.h"
#include "common/Ordnersperre.h"
#include "common/Protokoll.h"
#include "platform/Codec.h"
#include "platform/OffeneDatei.h"
#include "platform/Pfad.h"
#include "platform/SicherSchreiben.h"

namespace {

constexpr const char* kBereich = "Wiederherstellung";
constexpr const char* kVersionen = "netzwerk.ini-Versionen";
constexpr const char* kDatei = "datei";
constexpr const char* kHerkunft = "herkunft";
constexpr std::size_t kVersionenJeDatei = 10;

AnsiString Zweistellig(int zahl) { return (zahl < 10 ? "0" : "") + Dezimal(zahl); }

// "JJJJMMTT-hhmmss": sorts as the time does.
AnsiString Stempel(const Zeitpunkt& z) {
  return Dezimal(z.jahr) + Zweistellig(z.monat) + Zweistellig(z.tag) + "-" + Zweistellig(z.stunde) +
         Zweistellig(z.minute) + Zweistellig(z.sekunde);
}

// The time of a name that begins with a Stempel; false for any other name.
bool AusStempel(std::string_view name, Zeitpunkt& z) {
  if (name.size() < 15 || name[8] != '-') return false;
  int werte[6] = {};
  const std::size_t anfang[6] = {0, 4, 6, 9, 11, 13}, laenge[6] = {4, 2, 2, 2, 2, 2};
  for (int i = 0; i < 6; ++i) {
    for (std::size_t j = anfang[i]; j < anfang[i] + laenge[i]; ++j) {
      if (name[j] < '0' || name[j] > '9') return false;
      werte[i] = werte[i] * 10 + (name[j] - '0');
    }
  }
  z = {werte[0], werte[1], werte[2], werte[3], werte[4], werte[5]};
  return true;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long long Tage(const Zeitpunkt& z) {
  const long long y = z.jahr - (z.monat <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long m = z.monat;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + z.tag - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

long long Sekunden(const Zeitpunkt& z) {
  return Tage(z) * 86400 + z.stunde * 3600 + z.minute * 60 + z.sekunde;
}

AnsiString Bereich(Platform& platform) {
  const AnsiString ordner = Verwaltungsordner(platform);
  return ordner.empty() ? AnsiString() : ordner + kBereich + kTrenner;
}

// The number after the time that this program gave last below a directory
// in that second: deleting a class makes many entries in one second, and
// each would otherwise look at every number given before it.
int LetzteNummer(const AnsiString& oben, const AnsiString& stempel, int nummer = 0) {
  static std::mutex sperre;
  static std::map<AnsiString, std::pair<AnsiString, int>> letzte;  // by directory
  const std::lock_guard<std::mutex> gesperrt(sperre);
  std::pair<AnsiString, int>& l = letzte[oben];
  if (l.first != stempel) l = {stempel, 0};
  if (nummer > l.second) l.second = nummer;
  return l.second;
}

// A new, empty directory below `oben` named after the time; "" when none
// can be made.
AnsiString NeuerEintrag(Platform& platform, const AnsiString& oben, Ergebnis& fehler) {
  const AnsiString stempel = Stempel(platform.Jetzt());
  for (int n = LetzteNummer(oben, stempel) + 1; n < 1000; ++n) {
    const AnsiString ordner = oben + stempel + "-" + Dezimal(n);
    if (platform.VerzeichnisExistiert(ordner)) continue;
    LetzteNummer(oben, stempel, n);
    fehler = platform.VerzeichnisAnlegen(ordner);
    return fehler ? MitTrenner(ordner) : AnsiString();
  }
  fehler = Ergebnis::Aus(Fehlerart::Vorhanden);
  return {};
}

// `pfad` without its final separators (never cut into its root).
AnsiString OhneEndtrenner(AnsiString pfad) {
  const std::size_t wurzel = Wurzellaenge(pfad);
  while (pfad.size() > wurzel && IstTrenner(pfad.back())) pfad.pop_back();
  return pfad;
}

// True when the entry's directory `ordner` is a directory itself, not a
// link to one (whose files are someone else's).
bool EchterOrdner(Platform& platform, const AnsiString& ordner) {
  Eintragsdaten daten;
  return platform.EintragAbfragen(OhneEndtrenner(ordner), daten) && daten.verzeichnis;
}

// Removes an entry's files and its directory; failures are ignored. Not
// through a link: a file in it that is a link goes itself, and a directory
// that is a link is left alone.
void EintragEntfernen(Platform& platform, const AnsiString& ordner) {
  if (!EchterOrdner(platform, ordner)) return;
  platform.Auflisten(ordner, [&](const Verzeichniseintrag& e) {
    if (!e.verzeichnis) platform.Loeschen(ordner + e.name);
  });
  platform.VerzeichnisEntfernen(ordner);
}

// Removes the entry `ordner` after its file was restored: its two files
// and the directory, without a listing; whatever else lies in it makes the
// removal fail, and then EintragEntfernen takes all. The restore has just
// read the copy "datei" in it as the file the list found (its identity from
// the handle), which a link in the entry's place could not have given.
void BekanntenEintragEntfernen(Platform& platform, const AnsiString& ordner) {
  platform.Loeschen(ordner + kDatei);
  platform.Loeschen(ordner + kHerkunft);
  if (!platform.VerzeichnisEntfernen(ordner)) EintragEntfernen(platform, ordner);
}

// Writes the new file `pfad` into an entry's directory made just now, where
// nothing of that name can be: written without a name, flushed, and given
// its name only when complete (so an entry never holds half a file).
Ergebnis NeueDateiSchreiben(Platform& platform, const AnsiString& pfad, std::string_view inhalt) {
  OffeneDatei neu;
  Ergebnis e = OffeneDatei::Oeffnen(platform, pfad, OeffnenArt::NeuUnbenannt, neu);
  if (e) e = neu.AllesSchreiben(inhalt);
  if (e) e = platform.Synchronisieren(neu.Handle());
  if (e) e = platform.Verknuepfen(neu.Handle(), pfad);
  const Ergebnis geschlossen = neu.Schliessen();
  return e ? geschlossen : e;
}

AnsiString Nichtgesichert(const AnsiString& pfad, const AnsiString& grund) {
  return MeldungAnsi(T::NichtGesichert, {pfad}) + "\r\r" + MeldungAnsi(T::Grund, {grund});
}

// A short, stable name for the directory of `pfad`'s versions.
AnsiString Schluessel(const AnsiString& pfad) {
  std::uint64_t h = 1469598103934665603ull;
  for (const char c : GrossAscii(pfad)) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  const char* ziffern = "0123456789abcdef";
  AnsiString text;
  for (int i = 15; i >= 0; --i) text += ziffern[(h >> (4 * i)) & 0xF];
  return text;
}

// ---- The record "herkunft" ----

constexpr std::string_view kKopf = "Quendal-Sicherung 1";
constexpr std::string_view kBasis = "Basis", kOrdner = "Ordner", kName = "Datei",
                           kRechte = "Rechte", kBesitzer = "Besitzer", kGruppe = "Gruppe",
                           kZugriff = "Zugriff", kAenderung = "Aenderung";

bool OhneSteuerzeichen(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7F;
  });
}

// "." and "..", and what Windows takes for them (it drops final dots and
// blanks of a name).
bool NurPunkte(std::string_view name) {
  return name.find_first_not_of(". ") == std::string_view::npos;
}

// One entry of a directory and nothing else.
bool EinName(std::string_view name) {
  return !name.empty() && !NurPunkte(name) && NameZulaessig(name) && OhneSteuerzeichen(name);
}

// The kinds of file this tool deletes recoverably: student files and the
// learning programs' other files of a class folder (ProgrammdateienLoeschen).
// A record naming any other file is none of ours.
bool Programmdatei(std::string_view name) {
  return EndetOhneFall(name, ".LZK") || EndetOhneFall(name, ".INI") || EndetOhneFall(name, ".USR");
}

// The whole of `text` as a decimal number of that type (no sign unless it
// may be negative, no blanks).
template <typename Zahl>
bool ZahlLesen(std::string_view text, Zahl& zahl) {
  const char* ende = text.data() + text.size();
  const auto [stelle, fehler] = std::from_chars(text.data(), ende, zahl);
  return !text.empty() && fehler == std::errc() && stelle == ende;
}

// The record of a file at `pfad`, split as HerkunftVon describes.
std::optional<Herkunft> HerkunftAusPfad(std::string_view pfad) {
  Herkunft h;
  const std::size_t name = NamensAnfang(pfad);
  h.datei = AnsiString(pfad.substr(name));
  const AnsiString verzeichnis = OhneEndtrenner(AnsiString(pfad.substr(0, name)));
  if (verzeichnis.size() > Wurzellaenge(verzeichnis)) {
    const std::size_t klasse = NamensAnfang(verzeichnis);
    h.ordner = verzeichnis.substr(klasse);
    h.basis = verzeichnis.substr(0, klasse);
  } else {
    h.basis = verzeichnis;
  }
  if (!HerkunftGueltig(h)) return std::nullopt;
  return h;
}

// True when `danach` is still the file `vorher` described, apart from the
// access time (which the read itself may have moved).
bool Unveraendert(const Dateimerkmale& vorher, Dateimerkmale danach) {
  danach.zugriff = vorher.zugriff;
  return danach == vorher;
}

// Gives the new file `m`. Where this user may not give a file away, it
// keeps its own owner (and, if need be, its own group) but takes the mode
// bits and times all the same.
Ergebnis MerkmaleGeben(Platform& platform, Dateimerkmale m, DateiHandle handle) {
  if (const Ergebnis e = platform.StandUebernehmen(m, handle)) return e;
  m.besitzer = Dateimerkmale::kBehalten;
  if (const Ergebnis e = platform.StandUebernehmen(m, handle)) return e;
  m.gruppe = Dateimerkmale::kBehalten;
  return platform.StandUebernehmen(m, handle);
}

// A link, FIFO, device or socket under the name of a file holds no student
// data: it is removed itself (which never reaches what a link points to) and
// nothing is kept. A directory, or a regular file by now, stays.
SicherLoeschergebnis OhneInhaltEntfernen(Platform& platform, const AnsiString& pfad,
                                         const Ergebnis& lesefehler) {
  SicherLoeschergebnis ergebnis;
  Eintragsdaten daten;
  if (!platform.EintragAbfragen(pfad, daten)) {
    ergebnis.grund = Nichtgesichert(pfad, lesefehler.Grund());
    return ergebnis;
  }
  if (daten.datei) {
    ergebnis.grund = Nichtgesichert(pfad, MeldungAnsi(T::InzwischenGeaendert));
    return ergebnis;
  }
  if (!daten.verknuepfung && platform.VerzeichnisExistiert(pfad)) {
    ergebnis.grund = Nichtgesichert(pfad, lesefehler.Grund());
    return ergebnis;
  }
  if (!platform.Loeschen(pfad)) {
    ergebnis.art = Sicherloeschung::nichtGeloescht;
    return ergebnis;
  }
  ergebnis.art = Sicherloeschung::geloescht;
  Protokoll::DateiGeloescht(platform, pfad, AnsiString());
  return ergebnis;
}

}  // namespace

AnsiString Herkunft::Verzeichnis() const {
  return ordner.empty() ? basis : basis + ordner + kTrenner;
}

bool HerkunftGueltig(const Herkunft& h) {
  const std::size_t wurzel = Wurzellaenge(h.basis);
  if (wurzel == 0 || !IstTrenner(h.basis[wurzel - 1]) || !IstTrenner(h.basis.back()) ||
      !OhneSteuerzeichen(h.basis))
    return false;
  for (const AnsiString& teil : Pfadbestandteile(h.basis))
    if (NurPunkte(teil)) return false;
  return EinName(h.datei) && Programmdatei(h.datei) && (h.ordner.empty() || EinName(h.ordner));
}

std::optional<Herkunft> HerkunftVon(Platform& platform, const AnsiString& pfad) {
  return HerkunftAusPfad(NormalisierterPfad(pfad, platform.AktuellesVerzeichnis()));
}

std::string HerkunftText(const Herkunft& h) {
  const auto zeile = [](std::string_view schluessel, const std::string& wert) {
    return std::string(schluessel) + "=" + wert + "\n";
  };
  std::string text = std::string(kKopf) + "\n" + zeile(kBasis, h.basis) + zeile(kOrdner, h.ordner) +
                     zeile(kName, h.datei);
  if (h.merkmale) {
    text += zeile(kRechte, std::to_string(h.merkmale->rechte)) +
            zeile(kBesitzer, std::to_string(h.merkmale->besitzer)) +
            zeile(kGruppe, std::to_string(h.merkmale->gruppe)) +
            zeile(kZugriff, std::to_string(h.merkmale->zugriff)) +
            zeile(kAenderung, std::to_string(h.merkmale->aenderung));
  }
  return text;
}

std::optional<Herkunft> HerkunftLesen(std::string_view text) {
  // An older version kept the original path alone.
  if (!text.starts_with(std::string(kKopf) + "\n")) return HerkunftAusPfad(text);
  text.remove_prefix(kKopf.size() + 1);
  Herkunft h;
  Dateimerkmale m;
  int gesehen = 0;  // one bit per key
  int merkmale = 0;
  while (!text.empty()) {
    const std::size_t ende = text.find('\n');
    if (ende == std::string_view::npos) return std::nullopt;  // every line ends with its break
    const std::string_view zeile = text.substr(0, ende);
    text.remove_prefix(ende + 1);
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) return std::nullopt;
    const std::string_view schluessel = zeile.substr(0, gleich), wert = zeile.substr(gleich + 1);
    static constexpr std::string_view kSchluessel[] = {kBasis,    kOrdner, kName,    kRechte,
                                                       kBesitzer, kGruppe, kZugriff, kAenderung};
    const auto* gefunden = std::find(std::begin(kSchluessel), std::end(kSchluessel), schluessel);
    if (gefunden == std::end(kSchluessel)) return std::nullopt;
    const int bit = 1 << (gefunden - std::begin(kSchluessel));
    if (gesehen & bit) return std::nullopt;
    gesehen |= bit;
    bool gut = true;
    if (schluessel == kBasis) {
      h.basis = AnsiString(wert);
    } else if (schluessel == kOrdner) {
      h.ordner = AnsiString(wert);
    } else if (schluessel == kName) {
      h.datei = AnsiString(wert);
    } else {
      ++merkmale;
      if (schluessel == kRechte) gut = ZahlLesen(wert, m.rechte) && m.rechte <= 07777;
      if (schluessel == kBesitzer) gut = ZahlLesen(wert, m.besitzer);
      if (schluessel == kGruppe) gut = ZahlLesen(wert, m.gruppe);
      if (schluessel == kZugriff) gut = ZahlLesen(wert, m.zugriff);
      if (schluessel == kAenderung) gut = ZahlLesen(wert, m.aenderung);
    }
    if (!gut) return std::nullopt;
  }
  // The place in full; the file's state all or not at all.
  if ((gesehen & 7) != 7 || (merkmale != 0 && merkmale != 5)) return std::nullopt;
  if (merkmale == 5) h.merkmale = m;
  if (!HerkunftGueltig(h)) return std::nullopt;
  return h;
}

AnsiString Sicherung::Dateiname() const {
  std::size_t i = pfad.size();
  while (i > 0 && !IstTrenner(pfad[i - 1])) --i;
  return pfad.substr(i);
}

AnsiString Sicherung::Name() const {
  const AnsiString datei = Dateiname();
  const std::size_t punkt = datei.rfind('.');
  return punkt == AnsiString::npos || punkt == 0 ? datei : datei.substr(0, punkt);
}

AnsiString Sicherung::Verzeichnis() const {
  return pfad.substr(0, pfad.size() - Dateiname().size());
}

AnsiString Sicherung::Klasse() const {
  AnsiString verzeichnis = Verzeichnis();
  while (!verzeichnis.empty() && IstTrenner(verzeichnis.back())) verzeichnis.pop_back();
  std::size_t i = verzeichnis.size();
  while (i > 0 && !IstTrenner(verzeichnis[i - 1])) --i;
  return verzeichnis.substr(i);
}

SicherLoeschergebnis GesichertLoeschen(Platform& platform, const AnsiString& pfad) {
  SicherLoeschergebnis ergebnis;
  const AnsiString bereich = Bereich(platform);
  if (bereich.empty()) {
    ergebnis.grund = Nichtgesichert(pfad, MeldungAnsi(T::KeinAnwendungsdatenordner));
    return ergebnis;
  }
  // Only what a restore can put back exactly there. The record names the
  // file's place cleared of "." and ".."; the file is taken as given.
  std::optional<Herkunft> herkunft = HerkunftVon(platform, pfad);
  if (!herkunft) {
    ergebnis.grund = Nichtgesichert(pfad, MeldungAnsi(T::OrtNichtVermerkbar));
    return ergebnis;
  }
  std::string inhalt;
  Dateimerkmale merkmale;
  Ergebnis e = platform.DateiLesen(pfad, inhalt, Lesegrenze::kSchuelerdatei, &merkmale);
  if (e.Ist(Fehlerart::Vertauscht) || e.Ist(Fehlerart::KeineDatei))
    return OhneInhaltEntfernen(platform, pfad, e);
  if (!e) {
    ergebnis.grund = Nichtgesichert(pfad, e.Grund());
    return ergebnis;
  }
  herkunft->merkmale = merkmale;
  const AnsiString ordner = NeuerEintrag(platform, bereich, e);
  if (ordner.empty()) {
    ergebnis.grund = Nichtgesichert(pfad, e.Grund());
    return ergebnis;
  }
  // The copy, read back and compared; the origin last, so an entry that
  // counts always holds its whole file.
  std::string kopie;
  e = NeueDateiSchreiben(platform, ordner + kDatei, inhalt);
  if (e) e = platform.DateiLesen(ordner + kDatei, kopie, Lesegrenze::kSchuelerdatei);
  if (e && kopie != inhalt) e = Ergebnis::Aus(Fehlerart::EinAusgabe);
  if (e) e = NeueDateiSchreiben(platform, ordner + kHerkunft, HerkunftText(*herkunft));
  if (!e) {
    EintragEntfernen(platform, ordner);
    ergebnis.grund = Nichtgesichert(pfad, e.Grund());
    return ergebnis;
  }
  // A learning program may have written to the file meanwhile (or put
  // another one in its place): what the copy lacks would be lost.
  std::string jetzt;
  Dateimerkmale danach;
  if (!platform.DateiLesen(pfad, jetzt, Lesegrenze::kSchuelerdatei, &danach) || jetzt != inhalt ||
      !Unveraendert(merkmale, danach)) {
    EintragEntfernen(platform, ordner);
    ergebnis.grund = Nichtgesichert(pfad, MeldungAnsi(T::InzwischenGeaendert));
    return ergebnis;
  }
  if (!platform.Loeschen(pfad)) {
    EintragEntfernen(platform, ordner);
    ergebnis.art = Sicherloeschung::nichtGeloescht;
    return ergebnis;
  }
  ergebnis.art = Sicherloeschung::geloescht;
  ergebnis.sicherung = ordner;
  Protokoll::DateiGeloescht(platform, pfad, ordner);
  return ergebnis;
}

std::vector<Sicherung> SicherungenLesen(Platform& platform) {
  std::vector<Sicherung> liste;
  const AnsiString bereich = Bereich(platform);
  if (bereich.empty()) return liste;
  // The listing tells a real directory from a link to one (without a look
  // of its own per entry); the copy's state tells a restore whether it still
  // reaches that file.
  std::vector<AnsiString> namen;
  platform.Auflisten(bereich, [&](const Verzeichniseintrag& e) {
    if (e.verzeichnis && !e.verknuepfung) namen.push_back(e.name);
  });
  std::sort(namen.begin(), namen.end());
  for (auto it = namen.rbegin(); it != namen.rend(); ++it) {
    Sicherung s;
    s.ordner = bereich + *it + kTrenner;
    std::string text;
    if (!AusStempel(*it, s.geloescht) ||
        !platform.DateiLesen(s.ordner + kHerkunft, text, Lesegrenze::kEigeneDatei) ||
        !platform.StandAbfragen(s.ordner + kDatei, s.kopie))
      continue;
    std::optional<Herkunft> herkunft = HerkunftLesen(text);
    if (!herkunft) continue;
    s.pfad = herkunft->Pfad();
    s.herkunft = std::move(*herkunft);
    liste.push_back(std::move(s));
  }
  return liste;
}

Wiederherstellung Wiederherstellen(Platform& platform, const Sicherung& s,
                                   const AnsiString& dateiname, AnsiString* grund) {
  return Wiederherstellungslauf(platform, {&s}).Wiederherstellen(s, dateiname, grund);
}

Wiederherstellungslauf::Wiederherstellungslauf(Platform& platform,
                                               const std::vector<const Sicherung*>& sicherungen)
    : platform_(platform), sperre_([&] {
        std::vector<AnsiString> verzeichnisse;
        for (const Sicherung* s : sicherungen) verzeichnisse.push_back(s->herkunft.Verzeichnis());
        return verzeichnisse;
      }()) {}

Wiederherstellungslauf::Ordner* Wiederherstellungslauf::OrdnerAnsehen(const Herkunft& h,
                                                                      Ergebnis& fehler) {
  const AnsiString verzeichnis = h.Verzeichnis();
  const AnsiString schluessel = GrossAscii(OhneEndtrenner(verzeichnis));
  if (const auto it = ordner_.find(schluessel); it != ordner_.end()) return &it->second;
  Ordner ordner;
  // A class folder that is there (the usual case) is a real directory;
  // the basis itself is the admin's and only listed.
  Eintragsdaten daten;
  const bool da =
      h.ordner.empty() ||
      (platform_.EintragAbfragen(OhneEndtrenner(verzeichnis), daten) && daten.verzeichnis);
  if (!h.ordner.empty() && daten.verknuepfung) {
    ordner.art = Ordner::Art::verknuepfung;
  } else if (da) {
    // One listing answers for every name restored into it: any entry of
    // the name, in any letter case, also a link, is in the way.
    ordner.art = Ordner::Art::da;
    fehler = platform_.Auflisten(
        verzeichnis, [&](const Verzeichniseintrag& e) { ordner.namen.Hinzufuegen(e.name); });
    if (!fehler) {
      if (!h.ordner.empty() || !fehler.Ist(Fehlerart::NichtGefunden)) return nullptr;
      ordner.art = Ordner::Art::fehlt;  // the basis is missing: refused when writing
    }
  }
  return &ordner_.emplace(schluessel, std::move(ordner)).first->second;
}

Wiederherstellung Wiederherstellungslauf::Wiederherstellen(const Sicherung& s,
                                                           const AnsiString& dateiname,
                                                           AnsiString* grund) {
  Platform& platform = platform_;
  if (!EinName(dateiname) || !Programmdatei(dateiname)) return Wiederherstellung::ungueltig;
  const auto fehlgeschlagen = [&](const Ergebnis& e) {
    if (grund) *grund = e.Grund();
    return Wiederherstellung::fehlgeschlagen;
  };
  const auto ungueltig = [&] {
    if (grund) *grund = MeldungAnsi(T::EintragUngueltig);
    return Wiederherstellung::fehlgeschlagen;
  };
  // The record once more: it may have changed since the list was read, and
  // only what it says now (and the list showed) counts.
  std::string text;
  Ergebnis e = platform.DateiLesen(s.ordner + kHerkunft, text, Lesegrenze::kEigeneDatei);
  if (!e) return fehlgeschlagen(e);
  const std::optional<Herkunft> herkunft = HerkunftLesen(text);
  if (!herkunft || *herkunft != s.herkunft) return ungueltig();
  const AnsiString verzeichnis = herkunft->Verzeichnis();
  const Ordnersperre sperre({verzeichnis});
  const AnsiString ziel = verzeichnis + dateiname;
  Ordner* ordner = OrdnerAnsehen(*herkunft, e);
  if (!ordner) return fehlgeschlagen(e);
  // Only into the folder the file lay in: a link in its place is never
  // followed.
  if (ordner->art == Ordner::Art::verknuepfung)
    return fehlgeschlagen(Ergebnis::Aus(Fehlerart::Vertauscht));
  if (ordner->namen.Enthaelt(dateiname)) return Wiederherstellung::vorhanden;
  // The copy the list found and no other: read as the entry itself (never
  // through a final link, only a regular file), and its identity, size and
  // times from the handle must be the ones listed. So the bytes of an entry
  // put in this one's place, or reached through a link put there, are never
  // restored, and nothing is cleared through such a link below.
  std::string inhalt;
  Dateimerkmale kopie;
  if (e = platform.DateiLesen(s.ordner + kDatei, inhalt, Lesegrenze::kSchuelerdatei, &kopie); !e)
    return fehlgeschlagen(e);
  if (!Unveraendert(s.kopie, kopie)) return ungueltig();
  // A class folder deleted with the file comes back with it, below a basis
  // that is there.
  if (ordner->art == Ordner::Art::fehlt) {
    if (!platform.VerzeichnisExistiert(herkunft->basis))
      return fehlgeschlagen(Ergebnis::Aus(Fehlerart::NichtGefunden));
    if (!herkunft->ordner.empty())
      if (e = platform.VerzeichnisAnlegen(verzeichnis); !e) return fehlgeschlagen(e);
    ordner->art = Ordner::Art::da;
  }
  // Written without a name and linked when complete, with the mode bits and
  // times it had: the learning programs never see half a file, and the link
  // never replaces one.
  OffeneDatei neu;
  if (e = OffeneDatei::Oeffnen(platform, ziel, OeffnenArt::NeuUnbenannt, neu); !e)
    return e.Ist(Fehlerart::Vorhanden) ? Wiederherstellung::vorhanden : fehlgeschlagen(e);
  e = neu.AllesSchreiben(inhalt);
  if (e && herkunft->merkmale) e = MerkmaleGeben(platform, *herkunft->merkmale, neu.Handle());
  if (e) e = platform.Synchronisieren(neu.Handle());
  if (e) e = platform.Verknuepfen(neu.Handle(), ziel);
  const Ergebnis geschlossen = neu.Schliessen();
  if (e.Ist(Fehlerart::Vorhanden)) return Wiederherstellung::vorhanden;
  if (!e) return fehlgeschlagen(e);
  ordner->namen.Hinzufuegen(dateiname);
  if (!geschlossen) {
    platform.Loeschen(ziel);
    return fehlgeschlagen(geschlossen);
  }
  BekanntenEintragEntfernen(platform, s.ordner);
  Protokoll::DateiWiederhergestellt(platform, ziel);
  return Wiederherstellung::wiederhergestellt;
}

int AlteSicherungenEntfernen(Platform& platform, int tage) {
  const AnsiString bereich = Bereich(platform);
  if (bereich.empty()) return 0;
  const long long grenze = Sekunden(platform.Jetzt()) - static_cast<long long>(tage) * 86400;
  std::vector<AnsiString> alt;
  platform.Auflisten(bereich, [&](const Verzeichniseintrag& e) {
    Zeitpunkt z;
    if (e.verzeichnis && AusStempel(e.name, z) && Sekunden(z) < grenze) alt.push_back(e.name);
  });
  // A link named like an entry is none of ours.
  std::erase_if(alt, [&](const AnsiString& name) {
    return !EchterOrdner(platform, bereich + name + kTrenner);
  });
  for (const AnsiString& name : alt) EintragEntfernen(platform, bereich + name + kTrenner);
  return static_cast<int>(alt.size());
}

bool NetzwerkIniVersionSichern(Platform& platform, const AnsiString& pfad,
                               std::string_view inhalt) {
  const AnsiString ordner = Verwaltungsordner(platform);
  if (ordner.empty()) return false;
  const AnsiString versionen = ordner + kVersionen + kTrenner + Schluessel(pfad) + kTrenner;
  if (!platform.VerzeichnisAnlegen(versionen)) return false;
  // The directory's name is a hash: "herkunft" names the file it keeps.
  if (!platform.DateiExistiert(versionen + kHerkunft) &&
      !DateiSicherSchreiben(platform, versionen + kHerkunft, pfad))
    return false;
  const AnsiString stempel = Stempel(platform.Jetzt());
  AnsiString datei;
  for (int n = 1; datei.empty() || platform.DateiExistiert(datei); ++n)
    datei = versionen + stempel + "-" + Dezimal(n) + ".ini";
  if (!DateiSicherSchreiben(platform, datei, inhalt)) return false;
  std::vector<AnsiString> alle = NetzwerkIniVersionen(platform, pfad);
  for (std::size_t i = 0; i + kVersionenJeDatei < alle.size(); ++i) platform.Loeschen(alle[i]);
  return true;
}

std::vector<AnsiString> NetzwerkIniVersionen(Platform& platform, const AnsiString& pfad) {
  std::vector<AnsiString> dateien;
  const AnsiString ordner = Verwaltungsordner(platform);
  if (ordner.empty()) return dateien;
  const AnsiString versionen = ordner + kVersionen + kTrenner + Schluessel(pfad) + kTrenner;
  platform.Auflisten(versionen, [&](const Verzeichniseintrag& e) {
    Zeitpunkt z;
    if (!e.verzeichnis && EndetOhneFall(e.name, ".ini") && AusStempel(e.name, z))
      dateien.push_back(e.name);
  });
  // By time, then by the counter after it (numerically).
  std::sort(dateien.begin(), dateien.end(), [](const AnsiString& a, const AnsiString& b) {
    if (a.compare(0, 15, b, 0, 15) != 0) return a < b;
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  for (AnsiString& d : dateien) d = versionen + d;
  return dateien;
}
