#include "common/Wiederherstellung.h"

#include <algorithm>
#include <cstdint>

#include "common/Meldungen.h"
#include "common/Namen.h"
#include "common/Protokoll.h"
#include "platform/Codec.h"
#include "platform/OffeneDatei.h"
#include "platform/SicherSchreiben.h"
#include "common/Lesegrenzen.h"

namespace T = Wiederherstellungstexte;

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

// A new, empty directory below `oben` named after the time; "" when none
// can be made.
AnsiString NeuerEintrag(Platform& platform, const AnsiString& oben, Ergebnis& fehler) {
  const AnsiString stempel = Stempel(platform.Jetzt());
  for (int n = 1; n < 1000; ++n) {
    const AnsiString ordner = oben + stempel + "-" + Dezimal(n);
    if (platform.VerzeichnisExistiert(ordner)) continue;
    fehler = platform.VerzeichnisAnlegen(ordner);
    return fehler ? MitTrenner(ordner) : AnsiString();
  }
  fehler = Ergebnis::Aus(Fehlerart::Vorhanden);
  return {};
}

// Removes an entry's files and its directory; failures are ignored.
void EintragEntfernen(Platform& platform, const AnsiString& ordner) {
  platform.Auflisten(ordner, [&](const Verzeichniseintrag& e) {
    if (!e.verzeichnis) platform.Loeschen(ordner + e.name);
  });
  platform.VerzeichnisEntfernen(ordner);
}

AnsiString Nichtgesichert(const AnsiString& pfad, const AnsiString& grund) {
  return Einsetzen(T::kNichtGesichert, pfad) + "\r\r" + Einsetzen(T::kGrund, grund);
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

}  // namespace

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
    ergebnis.grund = Nichtgesichert(pfad, Utf8ZuAnsi(T::kKeinAnwendungsdatenordner));
    return ergebnis;
  }
  std::string inhalt;
  Ergebnis e = platform.DateiLesen(pfad, inhalt, Lesegrenze::kSchuelerdatei);
  if (!e) {
    ergebnis.grund = Nichtgesichert(pfad, e.Grund());
    return ergebnis;
  }
  const AnsiString ordner = NeuerEintrag(platform, bereich, e);
  if (ordner.empty()) {
    ergebnis.grund = Nichtgesichert(pfad, e.Grund());
    return ergebnis;
  }
  // The copy, read back and compared; the origin last, so an entry that
  // counts always holds its whole file.
  std::string kopie;
  e = DateiSicherSchreiben(platform, ordner + kDatei, inhalt);
  if (e) e = platform.DateiLesen(ordner + kDatei, kopie, Lesegrenze::kSchuelerdatei);
  if (e && kopie != inhalt) e = Ergebnis::Aus(Fehlerart::EinAusgabe);
  if (e) e = DateiSicherSchreiben(platform, ordner + kHerkunft, pfad);
  if (!e) {
    EintragEntfernen(platform, ordner);
    ergebnis.grund = Nichtgesichert(pfad, e.Grund());
    return ergebnis;
  }
  // A learning program may have written to the file meanwhile: what the
  // copy lacks would be lost.
  std::string jetzt;
  if (!platform.DateiLesen(pfad, jetzt, Lesegrenze::kSchuelerdatei) || jetzt != inhalt) {
    EintragEntfernen(platform, ordner);
    ergebnis.grund = Nichtgesichert(pfad, Utf8ZuAnsi(T::kInzwischenGeaendert));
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
  std::vector<AnsiString> namen;
  platform.Auflisten(bereich, [&](const Verzeichniseintrag& e) {
    if (e.verzeichnis) namen.push_back(e.name);
  });
  std::sort(namen.begin(), namen.end());
  for (auto it = namen.rbegin(); it != namen.rend(); ++it) {
    Sicherung s;
    s.ordner = bereich + *it + kTrenner;
    if (!AusStempel(*it, s.geloescht) || !platform.DateiLesen(s.ordner + kHerkunft, s.pfad, Lesegrenze::kEigeneDatei) ||
        !platform.DateiExistiert(s.ordner + kDatei))
      continue;
    liste.push_back(std::move(s));
  }
  return liste;
}

Wiederherstellung Wiederherstellen(Platform& platform, const Sicherung& s,
                                   const AnsiString& dateiname, AnsiString* grund) {
  if (dateiname.empty() || !NameZulaessig(dateiname) || dateiname == "." || dateiname == "..")
    return Wiederherstellung::ungueltig;
  const AnsiString verzeichnis = s.Verzeichnis();
  const AnsiString ziel = verzeichnis + dateiname;
  if (platform.DateiExistiert(ziel) || platform.VerzeichnisExistiert(ziel))
    return Wiederherstellung::vorhanden;
  const auto fehlgeschlagen = [&](const Ergebnis& e) {
    if (grund) *grund = e.Grund();
    return Wiederherstellung::fehlgeschlagen;
  };
  std::string inhalt;
  Ergebnis e = platform.DateiLesen(s.ordner + kDatei, inhalt, Lesegrenze::kSchuelerdatei);
  if (!e) return fehlgeschlagen(e);
  // A class folder deleted with the file comes back with it.
  if (e = platform.VerzeichnisAnlegen(verzeichnis); !e) return fehlgeschlagen(e);
  // Written without a name and linked when complete: the learning programs
  // never see half a file, and the link never replaces one.
  OffeneDatei neu;
  if (e = OffeneDatei::Oeffnen(platform, ziel, OeffnenArt::NeuUnbenannt, neu); !e)
    return e.Ist(Fehlerart::Vorhanden) ? Wiederherstellung::vorhanden : fehlgeschlagen(e);
  e = neu.AllesSchreiben(inhalt);
  if (e) e = platform.Synchronisieren(neu.Handle());
  if (e) e = platform.Verknuepfen(neu.Handle(), ziel);
  const Ergebnis geschlossen = neu.Schliessen();
  if (e.Ist(Fehlerart::Vorhanden)) return Wiederherstellung::vorhanden;
  if (!e) return fehlgeschlagen(e);
  if (!geschlossen) {
    platform.Loeschen(ziel);
    return fehlgeschlagen(geschlossen);
  }
  EintragEntfernen(platform, s.ordner);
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
