#include "students/Namensimport.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "common/Lesegrenzen.h"
#include "common/Meldungen.h"
#include "platform/Codec.h"

namespace {

// How many rows decide the separator.
constexpr std::size_t kProbezeilen = 50;

std::string Getrimmt(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return std::string(text);
}

// The text of the bytes as UTF-8 and the encoding found: a mark names it;
// without one, valid UTF-8 is taken as that, anything else as Windows-1252.
std::string Dekodieren(std::string_view bytes, Importkodierung& kodierung) {
  if (bytes.starts_with(kMarkeUtf8)) {
    kodierung = Importkodierung::Utf8MitMarke;
    return Utf8Kodieren(Utf8Dekodieren(bytes.substr(kMarkeUtf8.size())));
  }
  if (bytes.starts_with(kMarkeUtf16LE)) {
    kodierung = Importkodierung::Utf16LE;
    return Utf8Kodieren(Utf16Dekodieren(bytes.substr(kMarkeUtf16LE.size()), false));
  }
  if (bytes.starts_with(kMarkeUtf16BE)) {
    kodierung = Importkodierung::Utf16BE;
    return Utf8Kodieren(Utf16Dekodieren(bytes.substr(kMarkeUtf16BE.size()), true));
  }
  if (Utf8Kodieren(Utf8Dekodieren(bytes)) == bytes) {
    kodierung = Importkodierung::Utf8;
    return std::string(bytes);
  }
  kodierung = Importkodierung::Ansi;
  return AnsiZuUtf8(bytes);
}

// Text has no control characters but tab and line breaks (a form feed or an
// end-of-file mark some old programs leave are let pass).
bool IstText(std::string_view text) {
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != '\f' && c != '\x1A')
      return false;
  }
  return true;
}

// How many of the first rows have as many columns as the most frequent
// count, when that count is at least two; 0 otherwise.
std::size_t Gleichmass(const std::vector<Csvzeile>& zeilen) {
  std::array<std::size_t, 64> haeufigkeit{};
  std::size_t bester = 0;
  for (std::size_t i = 0; i < zeilen.size() && i < kProbezeilen; ++i) {
    const std::size_t spalten = std::min(zeilen[i].size(), haeufigkeit.size() - 1);
    if (spalten >= 2) bester = std::max(bester, ++haeufigkeit[spalten]);
  }
  return bester;
}

bool NameGleich(std::string_view ueberschrift, std::initializer_list<std::string_view> namen) {
  const std::string form = Utf8ZuAnsi(Getrimmt(ueberschrift));
  for (const std::string_view n : namen)
    if (GleichOhneFall(form, Utf8ZuAnsi(n))) return true;
  return false;
}

}  // namespace

std::vector<Csvzeile> CsvZerlegen(std::string_view text, char trenner) {
  std::vector<Csvzeile> zeilen;
  Csvzeile zeile;
  std::string feld;
  bool zitiert = false;       // inside a quoted field
  bool feldBegonnen = false;  // the record has a field in progress
  const auto feldEnde = [&] {
    zeile.push_back(std::move(feld));
    feld.clear();
  };
  const auto zeilenEnde = [&] {
    feldEnde();
    zeilen.push_back(std::move(zeile));
    zeile.clear();
    feldBegonnen = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (zitiert) {
      if (c != '"') {
        feld.push_back(c);
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        feld.push_back('"');
        ++i;
      } else {
        zitiert = false;
      }
      continue;
    }
    if (c == trenner) {
      feldEnde();
      feldBegonnen = true;
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      zeilenEnde();
    } else if (c == '"' && feld.empty() &&
               (i == 0 || text[i - 1] == trenner || text[i - 1] == '\n' || text[i - 1] == '\r')) {
      zitiert = true;
      feldBegonnen = true;
    } else {
      feld.push_back(c);
      feldBegonnen = true;
    }
  }
  // The last record, unless the text ended with its line break.
  if (feldBegonnen || !feld.empty() || zitiert) zeilenEnde();
  return zeilen;
}

Importtabelle ImportZerlegen(std::string_view bytes) {
  Importtabelle tabelle;
  if (bytes.size() > kImportHoechstens) {
    tabelle.fehler = Importfehler::zuGross;
    return tabelle;
  }
  const std::string text = Dekodieren(bytes, tabelle.kodierung);
  if (Getrimmt(text).empty()) {
    tabelle.fehler = Importfehler::leer;
    return tabelle;
  }
  if (!IstText(text)) {
    tabelle.fehler = Importfehler::binaer;
    return tabelle;
  }
  std::size_t bestes = 0;
  for (const char trenner : {';', '\t', ','}) {
    std::vector<Csvzeile> zeilen = CsvZerlegen(text, trenner);
    const std::size_t mass = Gleichmass(zeilen);
    if (mass > bestes) {
      bestes = mass;
      tabelle.trenner = trenner;
      tabelle.zeilen = std::move(zeilen);
    }
  }
  if (bestes == 0) {
    tabelle.fehler = Importfehler::eineSpalte;
    return tabelle;
  }
  std::size_t breite = 0;
  for (const Csvzeile& z : tabelle.zeilen) breite = std::max(breite, z.size());
  for (Csvzeile& z : tabelle.zeilen) z.resize(breite);
  return tabelle;
}

Importtabelle ImportDateiLesen(Platform& platform, const AnsiString& pfad) {
  std::string bytes;
  // The size is checked before a byte is read: a huge file is refused at once.
  if (const Ergebnis e = platform.DateiLesen(pfad, bytes, Leseart{kImportHoechstens, true}); !e) {
    Importtabelle tabelle;
    tabelle.fehler = e.Ist(Fehlerart::ZuGross) ? Importfehler::zuGross : Importfehler::nichtLesbar;
    return tabelle;
  }
  return ImportZerlegen(bytes);
}

Importwahl ImportVorschlag(const Importtabelle& tabelle) {
  Importwahl wahl;
  if (tabelle.zeilen.empty()) return wahl;
  const Csvzeile& kopf = tabelle.zeilen.front();
  for (int i = 0; i < static_cast<int>(kopf.size()); ++i) {
    const std::string& k = kopf[static_cast<std::size_t>(i)];
    if (wahl.vorname < 0 && NameGleich(k, {"Vorname", "Vornamen", "Rufname"}))
      wahl.vorname = i;
    else if (wahl.nachname < 0 && NameGleich(k, {"Nachname", "Familienname", "Zuname"}))
      wahl.nachname = i;
    else if (wahl.name < 0 && NameGleich(k, {"Name", "Schüler", "Schülername", "Schueler"}))
      wahl.name = i;
    else if (wahl.klasse < 0 && NameGleich(k, {"Klasse", "Klassenname", "Lerngruppe"}))
      wahl.klasse = i;
  }
  wahl.kopfzeile = wahl.name >= 0 || wahl.vorname >= 0 || wahl.nachname >= 0 || wahl.klasse >= 0;
  if (wahl.vorname >= 0 && wahl.nachname >= 0) {
    wahl.name = -1;
  } else if (wahl.name < 0) {
    // Only one of the two parts, or no heading at all: one column holds the name.
    wahl.name = wahl.nachname >= 0 ? wahl.nachname : (wahl.vorname >= 0 ? wahl.vorname : 0);
    wahl.vorname = wahl.nachname = -1;
  } else {
    wahl.vorname = wahl.nachname = -1;
  }
  return wahl;
}

std::vector<std::string> ImportKlassen(const Importtabelle& tabelle, const Importwahl& wahl,
                                       int spalte) {
  std::vector<std::string> klassen;
  if (spalte < 0) return klassen;
  std::unordered_set<std::string> gesehen;
  for (std::size_t i = wahl.kopfzeile ? 1 : 0; i < tabelle.zeilen.size(); ++i) {
    const Csvzeile& z = tabelle.zeilen[i];
    if (static_cast<std::size_t>(spalte) >= z.size()) continue;
    std::string wert = Getrimmt(z[static_cast<std::size_t>(spalte)]);
    if (!wert.empty() && gesehen.insert(wert).second) klassen.push_back(std::move(wert));
  }
  return klassen;
}

std::vector<std::string> ImportNamen(const Importtabelle& tabelle, const Importwahl& wahl) {
  std::vector<std::string> namen;
  const auto zelle = [](const Csvzeile& z, int spalte) {
    return spalte >= 0 && static_cast<std::size_t>(spalte) < z.size()
               ? Getrimmt(z[static_cast<std::size_t>(spalte)])
               : std::string();
  };
  const std::string klasse = Utf8ZuAnsi(Getrimmt(wahl.klassenwert));
  for (std::size_t i = wahl.kopfzeile ? 1 : 0; i < tabelle.zeilen.size(); ++i) {
    const Csvzeile& z = tabelle.zeilen[i];
    if (wahl.klasse >= 0 && !klasse.empty() &&
        !GleichOhneFall(Utf8ZuAnsi(zelle(z, wahl.klasse)), klasse))
      continue;
    std::string name;
    if (wahl.name >= 0) {
      name = zelle(z, wahl.name);
    } else {
      const std::string vorname = zelle(z, wahl.vorname);
      const std::string nachname = zelle(z, wahl.nachname);
      name = vorname.empty() || nachname.empty() ? vorname + nachname : vorname + " " + nachname;
    }
    // A field may hold a line break: the list has one name a line.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    if (!name.empty()) namen.push_back(std::move(name));
  }
  return namen;
}

AnsiString ImportMeldung(Importfehler fehler) {
  switch (fehler) {
    case Importfehler::keiner:
      return {};
    case Importfehler::nichtLesbar:
      return Utf8ZuAnsi(MWechsel::ImportNichtLesbar);
    case Importfehler::leer:
      return Utf8ZuAnsi(MWechsel::ImportLeer);
    case Importfehler::zuGross:
      return Utf8ZuAnsi(MWechsel::ImportZuGross);
    case Importfehler::binaer:
      return Utf8ZuAnsi(MWechsel::ImportBinaer);
    case Importfehler::eineSpalte:
      return Utf8ZuAnsi(MWechsel::ImportEineSpalte);
  }
  return {};
}
