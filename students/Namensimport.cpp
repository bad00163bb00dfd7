#include "students/Namensimport.h"

#include <algorithm>
#include <array>
#include <span>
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

// UTF-16 without a mark, by its NUL bytes: in a name list most units are
// Latin-1 letters, whose high byte is NUL, so at least a quarter of the
// units hold a NUL on one side and hardly any on the other. The answer is
// whether it looks so, and then which side is the high byte.
bool SiehtNachUtf16Aus(std::string_view bytes, bool& bigEndian) {
  std::size_t gerade = 0, ungerade = 0;  // NUL bytes at even and odd offsets
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\0') ++(i % 2 == 0 ? gerade : ungerade);
  const std::size_t einheiten = bytes.size() / 2;
  const std::size_t mehr = std::max(gerade, ungerade), weniger = std::min(gerade, ungerade);
  if (einheiten == 0 || mehr * 4 < einheiten || weniger * 8 > mehr) return false;
  bigEndian = gerade > ungerade;
  return true;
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

// How many of the first rows have as many columns as the most frequent
// count, when that count is at least two; 0 otherwise.
std::size_t Gleichmass(const std::vector<std::size_t>& spaltenJeZeile) {
  std::array<std::size_t, 64> haeufigkeit{};
  std::size_t bester = 0;
  for (std::size_t i = 0; i < spaltenJeZeile.size() && i < kProbezeilen; ++i) {
    const std::size_t spalten = std::min(spaltenJeZeile[i], haeufigkeit.size() - 1);
    if (spalten >= 2) bester = std::max(bester, ++haeufigkeit[spalten]);
  }
  return bester;
}

// The column headings the school office's exports use, recognised in any
// case (words read from the file, not texts shown).
constexpr std::string_view kVornameKoepfe[] = {"Vorname", "Vornamen", "Rufname"};
constexpr std::string_view kNachnameKoepfe[] = {"Nachname", "Familienname", "Zuname"};
constexpr std::string_view kNameKoepfe[] = {"Name", "Schüler", "Schülername", "Schueler"};
constexpr std::string_view kKlasseKoepfe[] = {"Klasse", "Klassenname", "Lerngruppe"};

bool NameGleich(std::string_view ueberschrift, std::span<const std::string_view> namen) {
  const std::string form = Utf8ZuAnsi(Getrimmt(ueberschrift));
  for (const std::string_view n : namen)
    if (GleichOhneFall(form, Utf8ZuAnsi(n))) return true;
  return false;
}

// The one reader of records, for every use: it hands each byte of a field,
// each field's end and each record's end to `ziel`, whose ZeilenEnde()
// answers false to stop. See CsvZerlegen for the rules.
template <class Ziel>
void CsvDurchgehen(std::string_view text, char trenner, Ziel& ziel) {
  bool zitiert = false;       // inside a quoted field
  bool feldBegonnen = false;  // the record has a field in progress
  bool feldLeer = true;       // the field in progress has no byte yet
  const auto feldEnde = [&] {
    ziel.FeldEnde();
    feldLeer = true;
  };
  const auto zeilenEnde = [&] {
    feldEnde();
    feldBegonnen = false;
    return ziel.ZeilenEnde();
  };
  const auto zeichen = [&](char c) {
    ziel.Zeichen(c);
    feldLeer = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (zitiert) {
      if (c != '"') {
        zeichen(c);
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        zeichen('"');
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
      if (!zeilenEnde()) return;
    } else if (c == '"' && feldLeer &&
               (i == 0 || text[i - 1] == trenner || text[i - 1] == '\n' || text[i - 1] == '\r')) {
      zitiert = true;
      feldBegonnen = true;
    } else {
      zeichen(c);
      feldBegonnen = true;
    }
  }
  // The last record, unless the text ended with its line break.
  if (feldBegonnen || !feldLeer || zitiert) zeilenEnde();
}

// Records as vectors of strings.
class Zeilensammler {
 public:
  void Zeichen(char c) { feld_.push_back(c); }
  void FeldEnde() {
    zeile_.push_back(std::move(feld_));
    feld_.clear();
  }
  bool ZeilenEnde() {
    zeilen.push_back(std::move(zeile_));
    zeile_.clear();
    return true;
  }
  std::vector<Csvzeile> zeilen;

 private:
  Csvzeile zeile_;
  std::string feld_;
};

// Only how many fields each of the first rows has: what decides the separator.
class Spaltenzaehler {
 public:
  void Zeichen(char) {}
  void FeldEnde() { ++felder_; }
  bool ZeilenEnde() {
    spalten.push_back(felder_);
    felder_ = 0;
    return spalten.size() < kProbezeilen;
  }
  std::vector<std::size_t> spalten;

 private:
  std::size_t felder_ = 0;
};

}  // namespace

// Fills a table's buffers.
class ImporttabellenAufbau {
 public:
  explicit ImporttabellenAufbau(Importtabelle& tabelle) : t_(tabelle) {}
  void Zeichen(char c) { t_.text_.push_back(c); }
  void FeldEnde() { t_.feldEnden_.push_back(static_cast<std::uint32_t>(t_.text_.size())); }
  bool ZeilenEnde() {
    const std::size_t anfang = t_.zeilenEnden_.empty() ? 0 : t_.zeilenEnden_.back();
    t_.breite_ = std::max(t_.breite_, t_.feldEnden_.size() - anfang);
    t_.zeilenEnden_.push_back(static_cast<std::uint32_t>(t_.feldEnden_.size()));
    return true;
  }
  // The buffers give back what their growth left over.
  void Fertig() {
    t_.text_.shrink_to_fit();
    t_.feldEnden_.shrink_to_fit();
    t_.zeilenEnden_.shrink_to_fit();
  }

 private:
  Importtabelle& t_;
};

std::size_t Importtabelle::Feldzahl(std::size_t zeile) const {
  if (zeile >= zeilenEnden_.size()) return 0;
  return zeilenEnden_[zeile] - (zeile == 0 ? 0 : zeilenEnden_[zeile - 1]);
}

std::string_view Importtabelle::Feld(std::size_t zeile, std::size_t spalte) const {
  if (spalte >= Feldzahl(zeile)) return {};
  const std::size_t feld = (zeile == 0 ? 0 : zeilenEnden_[zeile - 1]) + spalte;
  const std::size_t anfang = feld == 0 ? 0 : feldEnden_[feld - 1];
  return std::string_view(text_).substr(anfang, feldEnden_[feld] - anfang);
}

std::size_t Importtabelle::Speicherbedarf() const {
  return text_.capacity() +
         (feldEnden_.capacity() + zeilenEnden_.capacity()) * sizeof(std::uint32_t);
}

std::vector<Csvzeile> CsvZerlegen(std::string_view text, char trenner) {
  Zeilensammler sammler;
  CsvDurchgehen(text, trenner, sammler);
  return std::move(sammler.zeilen);
}

Importtabelle ImportZerlegen(std::string_view bytes) {
  // Field offsets are 32 bits: the text of the largest file, even with every
  // byte a 1252 letter of three UTF-8 bytes, stays below 4 GB.
  static_assert(kImportHoechstens * 3 < UINT32_MAX);
  Importtabelle tabelle;
  if (bytes.size() > kImportHoechstens) {
    tabelle.fehler = Importfehler::zuGross;
    return tabelle;
  }
  std::string text = Dekodieren(bytes, tabelle.kodierung);
  if (Getrimmt(text).empty()) {
    tabelle.fehler = Importfehler::leer;
    return tabelle;
  }
  if (!IstText(text)) {
    // NUL bytes as UTF-16 without a mark has them: read as that; if that
    // gives no text either, the encoding is what is wrong, not the file.
    bool bigEndian = false;
    if (tabelle.kodierung == Importkodierung::Utf8 || tabelle.kodierung == Importkodierung::Ansi) {
      if (SiehtNachUtf16Aus(bytes, bigEndian)) {
        text = Utf8Kodieren(Utf16Dekodieren(bytes, bigEndian));
        if (!IstText(text)) {
          tabelle.fehler = Importfehler::kodierung;
          return tabelle;
        }
        tabelle.kodierung = bigEndian ? Importkodierung::Utf16BE : Importkodierung::Utf16LE;
      }
    }
    if (!IstText(text)) {
      tabelle.fehler = Importfehler::binaer;
      return tabelle;
    }
  }
  // The separator is chosen from the first rows alone; only the chosen one
  // splits the whole text.
  std::size_t bestes = 0;
  for (const char trenner : {';', '\t', ','}) {
    Spaltenzaehler zaehler;
    CsvDurchgehen(text, trenner, zaehler);
    const std::size_t mass = Gleichmass(zaehler.spalten);
    if (mass > bestes) {
      bestes = mass;
      tabelle.trenner = trenner;
    }
  }
  if (bestes == 0) {
    tabelle.fehler = Importfehler::eineSpalte;
    return tabelle;
  }
  ImporttabellenAufbau aufbau(tabelle);
  CsvDurchgehen(text, tabelle.trenner, aufbau);
  aufbau.Fertig();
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
  for (int i = 0; i < static_cast<int>(tabelle.Feldzahl(0)); ++i) {
    const std::string_view k = tabelle.Feld(0, static_cast<std::size_t>(i));
    if (wahl.vorname < 0 && NameGleich(k, kVornameKoepfe))
      wahl.vorname = i;
    else if (wahl.nachname < 0 && NameGleich(k, kNachnameKoepfe))
      wahl.nachname = i;
    else if (wahl.name < 0 && NameGleich(k, kNameKoepfe))
      wahl.name = i;
    else if (wahl.klasse < 0 && NameGleich(k, kKlasseKoepfe))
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
  for (std::size_t i = wahl.kopfzeile ? 1 : 0; i < tabelle.Zeilenzahl(); ++i) {
    std::string wert = Getrimmt(tabelle.Feld(i, static_cast<std::size_t>(spalte)));
    if (!wert.empty() && gesehen.insert(wert).second) klassen.push_back(std::move(wert));
  }
  return klassen;
}

std::vector<std::string> ImportNamen(const Importtabelle& tabelle, const Importwahl& wahl) {
  std::vector<std::string> namen;
  const std::string klasse = Utf8ZuAnsi(Getrimmt(wahl.klassenwert));
  for (std::size_t i = wahl.kopfzeile ? 1 : 0; i < tabelle.Zeilenzahl(); ++i) {
    const auto zelle = [&](int spalte) {
      return spalte >= 0 ? Getrimmt(tabelle.Feld(i, static_cast<std::size_t>(spalte)))
                         : std::string();
    };
    if (wahl.klasse >= 0 && !klasse.empty() &&
        !GleichOhneFall(Utf8ZuAnsi(zelle(wahl.klasse)), klasse))
      continue;
    std::string name;
    if (wahl.name >= 0) {
      name = zelle(wahl.name);
    } else {
      const std::string vorname = zelle(wahl.vorname);
      const std::string nachname = zelle(wahl.nachname);
      name = vorname.empty() || nachname.empty() ? vorname + nachname : vorname + " " + nachname;
    }
    // A field may hold a line break: the list has one name a line.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    if (!name.empty()) namen.push_back(std::move(name));
  }
  return namen;
}

AnsiString ImportAnzahlText(std::size_t anzahl) {
  if (anzahl == 1) return MeldungAnsi(T::ImportAnzahlEins);
  return MeldungAnsi(T::ImportAnzahl, {Dezimal(static_cast<long long>(anzahl))});
}

AnsiString ImportMeldung(Importfehler fehler) {
  switch (fehler) {
    case Importfehler::keiner:
      return {};
    case Importfehler::nichtLesbar:
      return MeldungAnsi(T::ImportNichtLesbar);
    case Importfehler::leer:
      return MeldungAnsi(T::ImportLeer);
    case Importfehler::zuGross:
      return MeldungAnsi(T::ImportZuGross);
    case Importfehler::binaer:
      return MeldungAnsi(T::ImportBinaer);
    case Importfehler::eineSpalte:
      return MeldungAnsi(T::ImportEineSpalte);
    case Importfehler::kodierung:
      return MeldungAnsi(T::ImportKodierung);
  }
  return {};
}
