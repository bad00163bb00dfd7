#include "fuzz/Eigenschaften.h"

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "common/Meldungen.h"
#include "common/Namen.h"
#include "common/Passwortverschluesselung.h"
#include "common/Protokoll.h"
#include "common/Werkzeugeinstellungen.h"
#include "common/Wiederherstellung.h"
#include "config/NetzIni.h"
#include "config/Pfadzuordnungen.h"
#include "platform/Codec.h"
#include "platform/Systemplattform.h"
#include "students/Namensimport.h"
#include "students/Schuelerdatei.h"
#include "students/Schuelerverwaltung.h"

namespace {

unsigned char Code(char c) { return static_cast<unsigned char>(c); }

// Bytes as they can stand in a log line: printable ASCII as it is, the rest
// as \xHH; long texts cut.
std::string Zeige(std::string_view bytes) {
  static constexpr char kZiffern[] = "0123456789ABCDEF";
  std::string text = "\"";
  for (std::size_t i = 0; i < bytes.size() && i < 160; ++i) {
    const unsigned char c = Code(bytes[i]);
    if (c >= 32 && c < 127 && c != '\\' && c != '"') {
      text.push_back(static_cast<char>(c));
    } else {
      text += "\\x";
      text.push_back(kZiffern[c >> 4]);
      text.push_back(kZiffern[c & 15]);
    }
  }
  if (bytes.size() > 160) text += "...(" + std::to_string(bytes.size()) + " bytes)";
  return text + "\"";
}

std::string Zeige(std::u32string_view text) {
  std::string s = "U[";
  for (std::size_t i = 0; i < text.size() && i < 60; ++i) {
    char teil[16];
    std::snprintf(teil, sizeof teil, i ? " %X" : "%X", static_cast<unsigned>(text[i]));
    s += teil;
  }
  return s + (text.size() > 60 ? " ...]" : "]");
}

// Takes the fuzzer's bytes apart: parameters from the front, the rest as data.
// An exhausted input gives zeros, so every input is valid.
class Leser {
 public:
  explicit Leser(std::string_view daten) : rest_(daten) {}
  unsigned char Byte() {
    if (rest_.empty()) return 0;
    const unsigned char b = Code(rest_.front());
    rest_.remove_prefix(1);
    return b;
  }
  std::uint16_t Wort() { return static_cast<std::uint16_t>(Byte() | Byte() << 8); }
  std::string_view Nimm(std::size_t n) {
    const std::string_view teil = rest_.substr(0, n);
    rest_.remove_prefix(teil.size());
    return teil;
  }
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

// ---- netzwerk.ini ------------------------------------------------------------

// The five keys as a reader recognises them, in the order the writer appends
// missing ones.
constexpr std::array<std::string_view, 5> kSchluessel = {
    "BENUTZE_EIGENE_DATEIEN=", "LZKVERZEICHNIS=", "AUDIOPFAD=", "PASSWOR", "NAMEN_SPERREN="};

// Index of the key the line carries, or -1.
int SchluesselDerZeile(std::string_view zeile) {
  for (std::size_t s = 0; s < kSchluessel.size(); ++s)
    if (BeginntOhneFall(zeile, kSchluessel[s])) return static_cast<int>(s);
  return -1;
}

// The line the writer puts for key `s` (UTF-8, as in IniZeilen).
std::string Geschrieben(const TNetziniRecord& rec, int s) {
  switch (s) {
    case 0:
      return rec.benutzeEigeneDateien ? "BENUTZE_EIGENE_DATEIEN=ON" : "BENUTZE_EIGENE_DATEIEN=OFF";
    case 1:
      return AnsiZuUtf8("LZKVERZEICHNIS=" + Trimmen(rec.lzkVerzeichnis));
    case 2:
      return AnsiZuUtf8("AUDIOPFAD=" + Trimmen(rec.audioPfad));
    case 3:
      return AnsiZuUtf8("PASSWORD=" + Trimmen(rec.passwort));
    default:
      return rec.namenSperren ? "NAMEN_SPERREN=ON" : "NAMEN_SPERREN=OFF";
  }
}

// The record a reader gets back from what the writer wrote: texts trimmed.
TNetziniRecord WieGeschrieben(TNetziniRecord rec) {
  rec.lzkVerzeichnis = Trimmen(rec.lzkVerzeichnis);
  rec.audioPfad = Trimmen(rec.audioPfad);
  rec.passwort = Trimmen(rec.passwort);
  return rec;
}

std::string Zeige(const TNetziniRecord& r) {
  return std::string("{") + (r.benutzeEigeneDateien ? "ON" : "OFF") + ", " +
         Zeige(r.lzkVerzeichnis) + ", " + Zeige(r.audioPfad) + ", " + Zeige(r.passwort) + ", " +
         (r.namenSperren ? "ON" : "OFF") + "}";
}

// First index where two line lists differ, as a message.
std::string Unterschied(const std::vector<std::string>& ist, const std::vector<std::string>& soll) {
  for (std::size_t i = 0; i < std::min(ist.size(), soll.size()); ++i)
    if (ist[i] != soll[i])
      return " line " + std::to_string(i) + ": " + Zeige(ist[i]) + " instead of " + Zeige(soll[i]);
  return " " + std::to_string(ist.size()) + " lines instead of " + std::to_string(soll.size());
}

// The bytes of each line of a netzwerk.ini as stored, without its break, by
// the file's rules: after the mark, up to the first NUL (unit), ended by
// CR LF, CR or LF (units in UTF-16). An odd last byte of UTF-16 belongs to
// the last line.
std::vector<std::string_view> RoheZeilen(std::string_view bytes) {
  std::vector<std::string_view> zeilen;
  const bool le = bytes.starts_with("\xFF\xFE"), be = bytes.starts_with("\xFE\xFF");
  if (!le && !be) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    ZeilenDurchgehen(bytes.substr(0, bytes.find('\0')), [&](std::string_view z) {
      zeilen.push_back(z);
      return true;
    });
    return zeilen;
  }
  bytes.remove_prefix(2);
  auto einheit = [&](std::size_t i) {
    return be ? Code(bytes[i]) << 8 | Code(bytes[i + 1]) : Code(bytes[i + 1]) << 8 | Code(bytes[i]);
  };
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    if (einheit(i) == 0) {
      bytes = bytes.substr(0, i);
      break;
    }
  std::size_t anfang = 0;
  while (anfang < bytes.size()) {
    std::size_t ende = anfang;
    while (ende + 1 < bytes.size() && einheit(ende) != '\r' && einheit(ende) != '\n') ende += 2;
    if (ende + 1 >= bytes.size()) ende = bytes.size();
    zeilen.push_back(bytes.substr(anfang, ende - anfang));
    const bool crlf = ende + 3 < bytes.size() && einheit(ende) == '\r' && einheit(ende + 2) == '\n';
    anfang = ende + (crlf ? 4 : 2);
  }
  return zeilen;
}

}  // namespace

std::string NetziniEigenschaften(std::string_view eingabe) {
  const IniZeilen gelesen = IniDekodieren(eingabe);
  const std::vector<std::string> gelesenTexte = gelesen.Texte();
  const std::vector<std::string_view> alt = RoheZeilen(eingabe);
  const bool utf16 =
      gelesen.Kodierung() == IniKodierung::Utf16LE || gelesen.Kodierung() == IniKodierung::Utf16BE;
  if (alt.size() != gelesenTexte.size())
    return "the file has " + std::to_string(alt.size()) + " lines, the reader found " +
           std::to_string(gelesenTexte.size());
  const TNetziniRecord rec = NetziniAuswerten(gelesen);
  IniZeilen gemischt = gelesen;
  NetziniEintragen(rec, gemischt);

  // The merge: every key line canonical in its place, every other line as
  // it was, the missing keys appended in their order.
  std::vector<std::string> soll;
  std::array<bool, 5> gefunden{};
  for (const std::string& zeile : gelesenTexte) {
    const int s = SchluesselDerZeile(zeile);
    soll.push_back(s < 0 ? zeile : Geschrieben(rec, s));
    if (s >= 0) gefunden[static_cast<std::size_t>(s)] = true;
  }
  for (int s = 0; s < 5; ++s)
    if (!gefunden[static_cast<std::size_t>(s)]) soll.push_back(Geschrieben(rec, s));
  const std::vector<std::string> gemischtTexte = gemischt.Texte();
  if (gemischtTexte != soll) return "merge:" + Unterschied(gemischtTexte, soll);
  if (gemischt.Kodierung() != gelesen.Kodierung()) return "the merge changed the encoding";

  // Reading what was written gives the same lines and the record as written.
  const std::string geschrieben = IniKodieren(gemischt);
  const IniZeilen wieder = IniDekodieren(geschrieben);
  if (wieder.Kodierung() != gelesen.Kodierung())
    return "the written file reads in another encoding";
  // An odd last byte of UTF-16, "?" in the text, may be left out when the
  // line is written back: whole units only stand before a line break.
  const std::vector<std::string> wiederTexte = wieder.Texte();
  std::vector<std::string> sollWieder = gemischtTexte;
  if (utf16 && !alt.empty() && alt.back().size() % 2 != 0 && wiederTexte != sollWieder &&
      sollWieder[alt.size() - 1].ends_with('?'))
    sollWieder[alt.size() - 1].pop_back();
  if (wiederTexte != sollWieder)
    return "re-reading the written file:" + Unterschied(wiederTexte, sollWieder);
  const TNetziniRecord wiederRec = NetziniAuswerten(wieder);
  if (wiederRec != WieGeschrieben(rec))
    return "re-read record " + Zeige(wiederRec) + " instead of " + Zeige(WieGeschrieben(rec));

  // Saving again without a change changes no byte.
  IniZeilen nochmal = wieder;
  NetziniEintragen(wiederRec, nochmal);
  const std::string zweites = IniKodieren(nochmal);
  if (zweites != geschrieben)
    return "a second save writes " + Zeige(zweites) + " instead of " + Zeige(geschrieben);

  // A line that carries no key comes back byte for byte, also where it is no
  // valid text in the file's encoding. The one exception: an odd last byte
  // of UTF-16 cannot stand before a line break, only its whole units can.
  const std::vector<std::string_view> neu = RoheZeilen(geschrieben);
  if (neu.size() != gemischtTexte.size())
    return "the written file has " + std::to_string(neu.size()) + " lines instead of " +
           std::to_string(gemischtTexte.size());
  for (std::size_t i = 0; i < alt.size(); ++i) {
    if (SchluesselDerZeile(gelesenTexte[i]) >= 0) continue;
    const bool ungerade = utf16 && alt[i].size() % 2 != 0;
    const std::string_view ganz = alt[i].substr(0, alt[i].size() - (ungerade ? 1 : 0));
    if (ungerade ? !neu[i].starts_with(ganz) : neu[i] != ganz)
      return "line " + std::to_string(i) + " without a key: written " + Zeige(neu[i]) + ", read " +
             Zeige(alt[i]);
  }
  return {};
}

// ---- student file lines ------------------------------------------------------

namespace {

constexpr int kKoerperMin = 32;  // the body range of scrambled lines
constexpr int kKoerperMax = 254;

bool IstVerschluesselt(std::string_view z) {
  return z.size() >= 2 && z.back() == '#' && Code(z[z.size() - 2]) >= 51;
}

// What unscrambling gives back for a plain character: itself inside the body
// range, its mirror image above the base below it, the blank for code 255.
char NachRundreise(char c) {
  const int code = Code(c);
  if (code < kKoerperMin) return static_cast<char>(2 * kKoerperMin - code);
  if (code > kKoerperMax) return ' ';
  return c;
}

std::string Rundreise(const AnsiString& klar, Zufall& zufall) {
  const AnsiString gespeichert = ZeileVerschluesseln(klar, zufall);
  if (klar.empty() || klar.back() == '#')
    return gespeichert == klar ? "" : "an empty line or one ending in # was scrambled";
  const std::size_t n = klar.size();
  if (gespeichert.size() != n + 2 || gespeichert.back() != '#' || Code(gespeichert[n]) < 51 ||
      Code(gespeichert[n]) > 150)
    return "scrambled form " + Zeige(gespeichert) + " of " + Zeige(klar);
  for (std::size_t i = 0; i < n; ++i)
    if (Code(gespeichert[i]) < kKoerperMin || Code(gespeichert[i]) > kKoerperMax)
      return "scrambled body outside its range at " + std::to_string(i) + ": " + Zeige(gespeichert);
  const AnsiString zurueck = ZeileEntschluesseln(gespeichert);
  AnsiString soll = klar;
  std::transform(soll.begin(), soll.end(), soll.begin(), NachRundreise);
  if (zurueck != soll)
    return "scrambled and unscrambled " + Zeige(zurueck) + " instead of " + Zeige(soll);
  // Another offset changes every character of the body.
  const AnsiString zweite = ZeileVerschluesseln(klar, zufall);
  if (zweite[n] != gespeichert[n])
    for (std::size_t i = 0; i < n; ++i)
      if (zweite[i] == gespeichert[i])
        return "two offsets give the same character at " + std::to_string(i) + ": " +
               Zeige(gespeichert) + " and " + Zeige(zweite);
  return {};
}

std::string BlankGetrimmt(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return std::string(t);
}

}  // namespace

std::string LzkZeileEigenschaften(std::string_view eingabe) {
  Leser leser(eingabe);
  const unsigned char wahl = leser.Byte();
  Zufall zufall(leser.Wort());
  const std::size_t vornLaenge = leser.Byte();
  const std::size_t wertLaenge = leser.Wort() % 512;
  const AnsiString zeile(leser.Rest());

  // Unscrambling any stored line.
  const AnsiString klar = ZeileEntschluesseln(zeile);
  if (!IstVerschluesselt(zeile)) {
    if (klar != zeile) return "a plain line was changed: " + Zeige(klar);
  } else {
    if (klar.size() != zeile.size() - 2) return "unscrambled length " + Zeige(klar);
    for (char c : klar)
      if (Code(c) < kKoerperMin || Code(c) > kKoerperMax)
        return "unscrambled outside the body range: " + Zeige(klar);
  }

  // Scrambling round trips, of the input as a plain line and of its plain form.
  if (std::string b = Rundreise(zeile, zufall); !b.empty()) return b;
  if (std::string b = Rundreise(klar, zufall); !b.empty()) return b;

  // Any field of any line: no "}", no blank at either end, at most 254
  // characters, taken from the line.
  const char feld = static_cast<char>(wahl);
  const AnsiString wert = KopfFeld(zeile, feld);
  if (wert.size() > 254 || wert.find('}') != AnsiString::npos ||
      (!wert.empty() && (wert.front() == ' ' || wert.back() == ' ')) ||
      zeile.find(wert) == AnsiString::npos)
    return "field " + Zeige(std::string(1, feld)) + " reads " + Zeige(wert);

  // A line built around a known value: the letter (small or capital) and
  // "{" stand once, the value holds no "}". The value is found, trimmed of
  // blanks, unless it is longer than 254 characters.
  const char buchstabe = static_cast<char>('a' + wahl % 26);
  const bool gross = wahl >= 128;
  Leser teile(zeile);
  std::string vorn(teile.Nimm(vornLaenge)), inhalt(teile.Nimm(wertLaenge)), hinten(teile.Rest());
  std::replace(vorn.begin(), vorn.end(), '{', '(');
  std::replace(inhalt.begin(), inhalt.end(), '}', ')');
  if (gross) {
    std::replace(inhalt.begin(), inhalt.end(), '{', '(');
    std::replace(hinten.begin(), hinten.end(), '{', '(');
  }
  const AnsiString gebaut =
      vorn + (gross ? GrossZeichen(buchstabe) : buchstabe) + "{" + inhalt + "}" + hinten;
  const AnsiString gefunden = KopfFeld(gebaut, buchstabe);
  const AnsiString erwartet = inhalt.size() <= 254 ? BlankGetrimmt(inhalt) : "";
  if (gefunden != erwartet)
    return "field " + std::string(1, buchstabe) + " of " + Zeige(gebaut) + " reads " +
           Zeige(gefunden) + " instead of " + Zeige(erwartet);
  return {};
}

// ---- student file summary ----------------------------------------------------

namespace {

// A directory of its own for the student file the summary reads; made once
// per run, removed at the end of the run.
const std::string& FuzzOrdner() {
  // Kept to the very end: the directory is removed after every static is gone.
  static const std::string& ordner = *new std::string([] {
    std::error_code fehler;
    const std::filesystem::path basis = std::filesystem::temp_directory_path(fehler);
    std::mt19937_64 zufall(std::random_device{}());
    std::string muster;
    for (int versuch = 0; !fehler && muster.empty() && versuch < 100; ++versuch) {
      const std::filesystem::path p = basis / ("quendal-fuzz-" + std::to_string(zufall()));
      if (std::filesystem::create_directory(p, fehler)) muster = p.string();
    }
    if (muster.empty()) {
      std::fprintf(stderr, "cannot make a temporary directory\n");
      std::abort();
    }
    std::atexit([] {
      std::error_code f;
      std::filesystem::remove_all(FuzzOrdner(), f);
    });
    return muster + kTrenner;
  }());
  return ordner;
}

bool DateiSchreiben(const std::string& pfad, std::string_view bytes) {
  std::FILE* datei = std::fopen(pfad.c_str(), "wb");
  if (!datei) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), datei) == bytes.size();
  return std::fclose(datei) == 0 && ok;
}

std::string Zeige(const std::vector<AnsiString>& zeilen) {
  std::string text;
  for (const AnsiString& z : zeilen) text += "\n  " + Zeige(z);
  return text;
}

}  // namespace

std::string SchuelerInfoEigenschaften(std::string_view eingabe) {
  static Systemplattform platform;
  const AnsiString name = "Fuzz";
  if (!DateiSchreiben(FuzzOrdner() + name + ".lzk", eingabe)) return "cannot write the fixture";
  const std::vector<AnsiString> ist = SchuelerInfoLesen(platform, FuzzOrdner(), name);

  // The summary as the format describes it.
  std::vector<std::string_view> gespeichert;
  ZeilenDurchgehen(eingabe, [&](std::string_view z) {
    gespeichert.push_back(z);
    return true;
  });
  const AnsiString anzahl =
      "Anzahl der Datens\xE4tze (bearbeitete \xDC"
      "bungsmappen) = ";
  std::vector<AnsiString> soll;
  if (gespeichert.empty()) {
    soll = {"", anzahl + "0"};
  } else if (!ZeileEntschluesseln(AnsiString(gespeichert[0])).starts_with("0o-QND-LZK")) {
    soll = {"", MeldungAnsi(M::UngueltigesDatenformat)};
  } else {
    const AnsiString kopf = ZeileEntschluesseln(AnsiString(gespeichert[0]));
    AnsiString datum = KopfFeld(kopf, 'd');
    if (datum.size() >= 14 && datum[12] != 'm') datum.replace(12, 2, "m ");
    // The last-write time is the clock's: taken from the answer, checked for its form.
    const AnsiString aenderung = "Letzte \xC4nderung: ";
    const AnsiString zeit =
        ist.size() > 1 && ist[1].starts_with(aenderung) ? ist[1].substr(aenderung.size()) : "";
    if (zeit.size() != 19 || zeit.substr(10, 4) != " um ")
      return "last-write time " + Zeige(zeit) + " in" + Zeige(ist);
    soll = {"Datei wurde angelegt am " + datum,
            aenderung + zeit,
            "",
            "Urspr\xFCnglicher Name:  " + KopfFeld(kopf, 'n'),
            "        Aktueller Name:  " + name,
            "",
            "Daten f\xFCr folgende Lernprogramme sind bereits enthalten:"};
    long long datensaetze = 0;
    for (std::string_view z : gespeichert) {
      const AnsiString t = ZeileEntschluesseln(AnsiString(z));
      if (t.starts_with("1o")) {
        const AnsiString programm = KopfFeld(t, 't');
        soll.push_back("  ==> " + (programm.empty() ? KopfFeld(t, 'i') : programm));
      } else if (t.starts_with("2o")) {
        ++datensaetze;
      }
    }
    soll.push_back("");
    soll.push_back(anzahl + Dezimal(datensaetze));
  }
  if (ist != soll) return "summary" + Zeige(ist) + "\ninstead of" + Zeige(soll);
  return {};
}

// ---- password ----------------------------------------------------------------

namespace {

std::string Klein(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return text;
}

}  // namespace

std::string PasswortEigenschaften(std::string_view eingabe) {
  Leser leser(eingabe);
  const int laenge = static_cast<std::int16_t>(leser.Wort());
  Zufall zufall(leser.Wort());
  const std::size_t einschub = leser.Byte();
  const AnsiString passwort(leser.Rest());

  // Hex: two upper-case digits a byte, decoded in either case, an odd last
  // character ignored.
  const std::string hex = HexKodieren(passwort);
  if (hex.size() != 2 * passwort.size() ||
      hex.find_first_not_of("0123456789ABCDEF") != std::string::npos)
    return "hex form " + Zeige(hex);
  if (HexDekodieren(hex) != passwort || HexDekodieren(Klein(hex)) != passwort ||
      HexDekodieren(hex + "Z") != passwort)
    return "hex does not decode back to " + Zeige(passwort);

  // Scrambling: "#", N + 1 bytes in hex (start byte 2 to 254), "#"; it
  // unscrambles to the first N bytes, trimmed. Blank passwords stay as they are.
  const AnsiString wert = PasswortVerschluesseln(passwort, laenge, zufall);
  if (Trimmen(passwort).empty()) {
    if (wert != passwort) return "a blank password was scrambled: " + Zeige(wert);
  } else {
    const std::size_t n = static_cast<std::size_t>(std::clamp(laenge, 1, 255));
    const std::string innen = wert.size() >= 2 ? wert.substr(1, wert.size() - 2) : "";
    if (wert.size() != 2 * n + 4 || wert.front() != '#' || wert.back() != '#' ||
        innen.find_first_not_of("0123456789ABCDEF") != std::string::npos)
      return "stored value " + Zeige(wert) + " for length " + std::to_string(laenge);
    const unsigned char start = Code(HexDekodieren(innen)[0]);
    if (start < 2 || start > 254) return "start byte " + std::to_string(start);
    const AnsiString klar = Trimmen(passwort.substr(0, n));
    // Lower-case digits and "#" inside the digits read the same.
    AnsiString mitRaute = Klein(wert);
    mitRaute.insert(1 + einschub % (wert.size() - 1), "#");
    for (const AnsiString& w : {wert, mitRaute})
      if (PasswortEntschluesseln(w) != klar)
        return Zeige(w) + " unscrambles to " + Zeige(PasswortEntschluesseln(w)) + " instead of " +
               Zeige(klar);
  }

  // Unscrambling any value: unchanged without "#", else trimmed.
  const AnsiString klar = PasswortEntschluesseln(passwort);
  if (passwort.find('#') == AnsiString::npos ? klar != passwort : klar != Trimmen(klar))
    return "unscrambling " + Zeige(passwort) + " gives " + Zeige(klar);
  return {};
}

// ---- student names -----------------------------------------------------------

std::string SchuelerNameEigenschaften(std::string_view eingabe) {
  // The characters a cleaned name never holds, besides the codes below 30.
  constexpr std::string_view kVerboten = "!$*,./:;<>?[\\]^{|}\xA7\xB0";
  auto behalten = [&](char c) { return Code(c) > 32 && kVerboten.find(c) == std::string::npos; };

  const AnsiString zeile(eingabe);
  const AnsiString name = SchuelerNameBereinigen(zeile);
  if (name.size() > 42) return "longer than 42: " + Zeige(name);
  for (char c : name)
    if (Code(c) < 30 || kVerboten.find(c) != std::string::npos)
      return "a refused character in " + Zeige(name);
  if (!NameZulaessig(name)) return "not a bare name: " + Zeige(name);
  if (name.find("  ") != AnsiString::npos || (!name.empty() && Code(name.front()) <= 32))
    return "blanks not cleaned: " + Zeige(name);

  // Every other character stays, in its order: all of them unless the name
  // was cut to 42, else a beginning of them.
  std::string zeichen, uebrig;
  std::copy_if(zeile.begin(), zeile.end(), std::back_inserter(zeichen), behalten);
  std::copy_if(name.begin(), name.end(), std::back_inserter(uebrig), behalten);
  if (name.size() < 42 ? uebrig != zeichen : !zeichen.starts_with(uebrig))
    return "characters lost: " + Zeige(name) + " from " + Zeige(zeile);

  // Cleaning again changes nothing, except that a blank or control character
  // the cut left at the end goes.
  const AnsiString zweimal = SchuelerNameBereinigen(name);
  if (zweimal != Trimmen(name)) return "cleaning twice gives " + Zeige(zweimal);
  if (name.size() < 42 && zweimal != name) return "cleaning twice changed " + Zeige(name);
  return {};
}

// ---- text codec --------------------------------------------------------------

namespace {

// The text an encoder writes for any code points: what has no encoding
// (surrogates, above U+10FFFF) becomes "?".
std::u32string Kodierbar(std::u32string text) {
  for (char32_t& c : text)
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = U'?';
  return text;
}

std::string Vertauscht(std::string_view bytes) {
  std::string s(bytes);
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) std::swap(s[i], s[i + 1]);
  return s;
}

}  // namespace

std::string CodecEigenschaften(std::string_view eingabe) {
  // Windows-1252: every byte string survives the trip through Unicode, and
  // the fast paths agree with the character-wise mapping.
  const std::string utf8 = AnsiZuUtf8(eingabe);
  if (Utf8ZuAnsi(utf8) != eingabe) return "1252 round trip of " + Zeige(eingabe);
  std::u32string zeichen;
  for (char c : eingabe) zeichen.push_back(AnsiZuUnicode(Code(c)));
  if (utf8 != Utf8Kodieren(zeichen)) return "AnsiZuUtf8 differs from the mapping";
  AnsiString ansi;
  for (char32_t c : Utf8Dekodieren(eingabe)) ansi.push_back(AnsiAusUnicode(c));
  if (Utf8ZuAnsi(eingabe) != ansi) return "Utf8ZuAnsi differs from the mapping";

  // UTF-8 and UTF-16: what a decoder gives, the encoders write and the
  // decoders read back unchanged; input without a replacement comes back
  // byte for byte.
  struct Weg {
    const char* name;
    std::u32string (*dekodieren)(std::string_view);
    std::string (*kodieren)(std::u32string_view);
  };
  static constexpr Weg kWege[] = {
      {"UTF-8", [](std::string_view b) { return Utf8Dekodieren(b); },
       [](std::u32string_view t) { return Utf8Kodieren(t); }},
      {"UTF-16LE", [](std::string_view b) { return Utf16Dekodieren(b, false); },
       [](std::u32string_view t) { return Utf16Kodieren(t, false); }},
      {"UTF-16BE", [](std::string_view b) { return Utf16Dekodieren(b, true); },
       [](std::u32string_view t) { return Utf16Kodieren(t, true); }},
  };
  for (const Weg& weg : kWege) {
    const std::u32string text = weg.dekodieren(eingabe);
    if (Kodierbar(text) != text) return std::string(weg.name) + " decoded to " + Zeige(text);
    const std::string bytes = weg.kodieren(text);
    if (weg.dekodieren(bytes) != text)
      return std::string(weg.name) + " does not read back " + Zeige(text);
    if (text.find(U'?') == std::u32string::npos && bytes != eingabe)
      return std::string(weg.name) + " valid input written as " + Zeige(bytes);
    if (Utf8Dekodieren(Utf8Kodieren(text)) != text) return "UTF-8 cannot carry " + Zeige(text);
  }
  if (Utf16Dekodieren(eingabe, true) != Utf16Dekodieren(Vertauscht(eingabe), false))
    return "UTF-16 BE and LE disagree";

  // Any code points (four bytes each): written and read back, with "?" for
  // what cannot be encoded.
  std::u32string roh;
  for (std::size_t i = 0; i + 3 < eingabe.size(); i += 4)
    roh.push_back(char32_t(Code(eingabe[i])) | char32_t(Code(eingabe[i + 1])) << 8 |
                  char32_t(Code(eingabe[i + 2])) << 16 | char32_t(Code(eingabe[i + 3])) << 24);
  const std::u32string kodierbar = Kodierbar(roh);
  for (const Weg& weg : kWege)
    if (weg.dekodieren(weg.kodieren(roh)) != kodierbar)
      return std::string(weg.name) + " round trip of " + Zeige(roh);
  return {};
}

// ---- file names --------------------------------------------------------------

namespace {

bool GueltigesUtf8(std::string_view bytes) { return Utf8Kodieren(Utf8Dekodieren(bytes)) == bytes; }

}  // namespace

std::string DateinameEigenschaften(std::string_view eingabe) {
  // Any on-disk name: its 8-bit name addresses exactly it again; a name made
  // of 1252 characters stays as it is; a valid name is shown as it is.
  const std::string nativ(eingabe);
  const AnsiString name = NameAusNativ(nativ);
  if (NameZuNativ(name) != nativ)
    return "8-bit name " + Zeige(name) + " leads to " + Zeige(NameZuNativ(name));
  AnsiString wiederverwendet = "vorher";
  NameAusNativIn(nativ, wiederverwendet);
  if (wiederverwendet != name) return "NameAusNativIn gives " + Zeige(wiederverwendet);
  const std::string anzeige = AnsiZuAnzeige(name);
  if (!GueltigesUtf8(anzeige)) return "shown as invalid UTF-8 " + Zeige(anzeige);
  if (GueltigesUtf8(nativ)) {
    if (anzeige != nativ) return "valid name shown as " + Zeige(anzeige);
    const std::u32string zeichen = Utf8Dekodieren(nativ);
    const bool nur1252 = std::all_of(zeichen.begin(), zeichen.end(), [](char32_t c) {
      const char b = AnsiAusUnicode(c);
      return (b != '?' || c == U'?') && b != kNamensfluchtzeichen;
    });
    if (nur1252 && name != Utf8ZuAnsi(nativ)) return "1252 name changed to " + Zeige(name);
  }

  // Any 8-bit name without the escape character (a name typed or cleaned):
  // stored as its UTF-8, listed again as itself, shown like any text.
  AnsiString getippt;
  std::copy_if(eingabe.begin(), eingabe.end(), std::back_inserter(getippt),
               [](char c) { return c != kNamensfluchtzeichen; });
  if (NameZuNativ(getippt) != AnsiZuUtf8(getippt))
    return Zeige(getippt) + " stored as " + Zeige(NameZuNativ(getippt));
  if (NameAusNativ(NameZuNativ(getippt)) != getippt)
    return Zeige(getippt) + " listed again as " + Zeige(NameAusNativ(NameZuNativ(getippt)));
  if (AnsiZuAnzeige(getippt) != AnsiZuUtf8(getippt))
    return Zeige(getippt) + " shown as " + Zeige(AnsiZuAnzeige(getippt));
  return {};
}

// ---- klasse.txt --------------------------------------------------------------

namespace {

// CR LF and a lone CR as "\n".
std::string NurLf(std::string_view text) {
  std::string s;
  for (std::size_t i = 0; i < text.size(); ++i) {
    s.push_back(text[i] == '\r' ? '\n' : text[i]);
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return s;
}

}  // namespace

std::string KlasseTxtEigenschaften(std::string_view eingabe) {
  Leser leser(eingabe);
  const unsigned char wahl = leser.Byte();
  const std::string_view daten = leser.Rest();

  if (wahl % 2 == 0) {
    // A file: read, save, read gives the same list and then the same bytes.
    // Without a mark the bytes come back with every line break as CR LF.
    const Klassentext gelesen = KlasseTxtDekodieren(daten);
    if (gelesen.text.find('\r') != std::string::npos) return "a CR in " + Zeige(gelesen.text);
    const std::string gespeichert = KlasseTxtKodieren(gelesen);
    const Klassentext wieder = KlasseTxtDekodieren(gespeichert);
    if (wieder.text != gelesen.text || wieder.kodierung != gelesen.kodierung)
      return "saved as " + Zeige(gespeichert) + ", read back as " + Zeige(wieder.text);
    if (KlasseTxtKodieren(wieder) != gespeichert) return "saving again changes the bytes";
    if (gelesen.kodierung == TextKodierung::Ansi) {
      std::string soll;
      for (char c : NurLf(daten)) soll += c == '\n' ? std::string("\r\n") : std::string(1, c);
      if (gespeichert != soll) return "1252 file saved as " + Zeige(gespeichert);
    }
    return {};
  }

  // A list from the window (always valid UTF-8), saved in one of the four
  // encodings and read back: the same text with one kind of line break and
  // "?" for what the encoding lacks, in the same encoding.
  const auto kodierung = static_cast<TextKodierung>(wahl / 2 % 4);
  const std::u32string zeichen = Utf8Dekodieren(daten);
  const Klassentext liste{Utf8Kodieren(zeichen), kodierung};
  std::u32string soll = zeichen;
  if (kodierung == TextKodierung::Ansi)
    for (char32_t& c : soll) c = AnsiZuUnicode(Code(AnsiAusUnicode(c)));
  // Except a 1252 list that begins like a mark ("\xEF\xBB\xBF", "\xFF\xFE",
  // "\xFE\xFF"): it would read back in another encoding, so it is kept as UTF-8.
  auto kodierungSoll = kodierung;
  if (kodierung == TextKodierung::Ansi &&
      (soll.starts_with(U"\u00EF\u00BB\u00BF") || soll.starts_with(U"\u00FF\u00FE") ||
       soll.starts_with(U"\u00FE\u00FF"))) {
    kodierungSoll = TextKodierung::Utf8;
    soll = zeichen;
  }
  const std::string gespeichert = KlasseTxtKodieren(liste);
  const Klassentext gelesen = KlasseTxtDekodieren(gespeichert);
  if (gelesen.kodierung != kodierungSoll || gelesen.text != NurLf(Utf8Kodieren(soll)))
    return "saved as " + Zeige(gespeichert) + ", read back as " + Zeige(gelesen.text);
  if (KlasseTxtKodieren(gelesen) != gespeichert) return "saving again changes the bytes";
  return {};
}

// ---- the tool's settings file -------------------------------------------------

namespace {

// One line of a settings file as the format describes it.
struct Einstellungszeile {
  std::string_view roh;                 // its bytes, line end included
  std::optional<AnsiString> abschnitt;  // the name of a heading "[Name]"
  bool eintrag = false;                 // a line "Schluessel=Wert" (no comment, a key)
};

std::vector<Einstellungszeile> EinstellungszeilenLesen(std::string_view bytes) {
  std::vector<Einstellungszeile> zeilen;
  std::vector<std::size_t> anfaenge;
  ZeilenDurchgehen(bytes, [&](std::string_view zeile) {
    anfaenge.push_back(static_cast<std::size_t>(zeile.data() - bytes.data()));
    const AnsiString t = Trimmen(NameAusNativ(zeile));
    Einstellungszeile z;
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
      z.abschnitt = Trimmen(std::string_view(t).substr(1, t.size() - 2));
    } else if (!t.empty() && t[0] != ';' && t[0] != '#') {
      const std::size_t gleich = t.find('=');
      z.eintrag =
          gleich != AnsiString::npos && !Trimmen(std::string_view(t).substr(0, gleich)).empty();
    }
    zeilen.push_back(z);
    return true;
  });
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::size_t ende = i + 1 < anfaenge.size() ? anfaenge[i + 1] : bytes.size();
    zeilen[i].roh = bytes.substr(anfaenge[i], ende - anfaenge[i]);
  }
  return zeilen;
}

// The bytes of every line but the keys of section `abschnitt`.
std::string OhneAbschnittsschluessel(std::string_view bytes, std::string_view abschnitt) {
  std::string rest;
  bool drin = false;
  for (const Einstellungszeile& z : EinstellungszeilenLesen(bytes)) {
    if (z.abschnitt) drin = GleichOhneFall(*z.abschnitt, abschnitt);
    if (!(drin && z.eintrag)) rest += z.roh;
  }
  return rest;
}

}  // namespace

std::string EinstellungenEigenschaften(std::string_view eingabe) {
  Leser leser(eingabe);
  const unsigned char wahl = leser.Byte();
  const std::string_view datei = leser.Rest();
  const std::string_view nl = kSystempfade == Pfadart::Windows ? "\r\n" : "\n";
  const std::string_view marke = datei.starts_with(kMarkeUtf8) ? kMarkeUtf8 : std::string_view();
  const std::string_view rumpf = datei.substr(marke.size());

  // The section saved: one of the file's, or a new one.
  std::vector<AnsiString> namen;
  for (const Einstellungszeile& z : EinstellungszeilenLesen(rumpf))
    if (z.abschnitt) namen.push_back(*z.abschnitt);
  const std::size_t index = (wahl & 0x7F) % (namen.size() + 1);
  const AnsiString ziel = index < namen.size() ? namen[index] : AnsiString("Neu");
  const bool vorhanden = std::any_of(namen.begin(), namen.end(),
                                     [&](const AnsiString& n) { return GleichOhneFall(n, ziel); });
  // Saving no keys clears the section.
  const Einstellungszeilen werte =
      wahl & 0x80 ? Einstellungszeilen{}
                  : Einstellungszeilen{{"Konfiguration", "/srv/neu"}, {"X1", "\\\\server\\lzk"}};

  Werkzeugeinstellungen vorher;
  vorher.Auswerten(datei);
  Werkzeugeinstellungen e;
  e.Auswerten(datei);
  e.AbschnittSetzen(ziel, werte);
  const std::string text = e.Text();

  // What every line means: the saved section holds the keys saved, every
  // other section what it held.
  Werkzeugeinstellungen nachher;
  nachher.Auswerten(text);
  if (nachher.Abschnitt(ziel) != werte) return "section " + Zeige(ziel) + " reads back otherwise";
  for (const AnsiString& name : namen)
    if (!GleichOhneFall(name, ziel) && nachher.Abschnitt(name) != vorher.Abschnitt(name))
      return "section " + Zeige(name) + " changed its meaning in " + Zeige(text);

  // The bytes: the mark and every other line exactly as they were (a last
  // line without its end gets one when something follows it now).
  if (!std::string_view(text).starts_with(marke)) return "the byte-order mark is gone";
  const std::string_view neuerRumpf = std::string_view(text).substr(marke.size());
  if (vorhanden) {
    const std::string alt = OhneAbschnittsschluessel(rumpf, ziel);
    const std::string jetzt = OhneAbschnittsschluessel(neuerRumpf, ziel);
    if (jetzt != alt && jetzt != alt + std::string(nl))
      return "other lines changed: " + Zeige(alt) + " became " + Zeige(jetzt);
  } else {
    std::string angehaengt = "[" + ziel + "]" + std::string(nl);
    for (const auto& [k, w] : werte) angehaengt += k + "=" + w + std::string(nl);
    bool passt = false;
    for (const std::string_view vor : {std::string_view(), nl})
      for (const std::string_view leer : {std::string_view(), nl})
        passt = passt || neuerRumpf ==
                             std::string(rumpf) + std::string(vor) + std::string(leer) + angehaengt;
    if (!passt) return "a new section made " + Zeige(neuerRumpf);
  }

  // Saving the same again changes no byte.
  Werkzeugeinstellungen nochmal;
  nochmal.Auswerten(text);
  nochmal.AbschnittSetzen(ziel, werte);
  if (nochmal.Text() != text) return "saving again gives " + Zeige(nochmal.Text());
  return {};
}

// ---- the change log's reader ---------------------------------------------------

namespace {

std::string Zeige(const Protokollzeile& z) {
  return Zeige(z.zeit) + " " + Zeige(z.benutzer) + " " + Zeige(z.aktion) + " " + Zeige(z.pfad) +
         " " + Zeige(z.einzelheiten);
}

bool Gleich(const Protokollzeile& a, const Protokollzeile& b) {
  return a.zeit == b.zeit && a.benutzer == b.benutzer && a.aktion == b.aktion && a.pfad == b.pfad &&
         a.einzelheiten == b.einzelheiten;
}

}  // namespace

std::string ProtokollEigenschaften(std::string_view eingabe) {
  Leser leser(eingabe);
  const std::uint16_t schnittWahl = leser.Wort();
  const std::string_view log = leser.Rest();
  const std::vector<Protokollzeile> alle = ProtokollzeilenAuswerten(log, false);
  for (const Protokollzeile& z : alle) {
    for (const AnsiString* feld : {&z.zeit, &z.benutzer, &z.aktion, &z.pfad, &z.einzelheiten})
      if (feld->find_first_of("\r\n") != AnsiString::npos) return "a line break in " + Zeige(z);
    for (const AnsiString* feld : {&z.zeit, &z.benutzer, &z.aktion, &z.pfad})
      if (feld->find('\t') != AnsiString::npos) return "a tab in " + Zeige(z);
  }

  // The window reads only the end of the file: it sees the newest lines of
  // the whole, the same, wherever the cut falls.
  for (std::size_t schnitt : {std::size_t{1}, std::size_t{schnittWahl}, log.size() / 2}) {
    if (schnitt == 0 || schnitt > log.size()) continue;
    const std::vector<Protokollzeile> ende = ProtokollzeilenAuswerten(log.substr(schnitt), true);
    if (ende.size() > alle.size()) return "the end holds more lines than the whole";
    for (std::size_t i = 0; i < ende.size(); ++i)
      if (!Gleich(ende[i], alle[alle.size() - ende.size() + i]))
        return "cut at " + std::to_string(schnitt) + ": " + Zeige(ende[i]) +
               " is no line of the whole";
  }

  // A line the tool writes after what is there (ended or not) reads back as
  // its fields, tabs and line breaks in them as blanks.
  const std::size_t teil = log.size() / 5;
  Protokollzeile z;
  AnsiString* const felder[] = {&z.zeit, &z.benutzer, &z.aktion, &z.pfad, &z.einzelheiten};
  for (std::size_t i = 0; i < 5; ++i)
    felder[i]->assign(log.substr(i * teil, i == 4 ? AnsiString::npos : teil));
  const std::string mit = std::string(log) + "\r\n" + ProtokollzeileText(z);
  const std::vector<Protokollzeile> gelesen = ProtokollzeilenAuswerten(mit, false);
  Protokollzeile soll = z;
  for (AnsiString* feld :
       {&soll.zeit, &soll.benutzer, &soll.aktion, &soll.pfad, &soll.einzelheiten})
    std::replace_if(
        feld->begin(), feld->end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; },
        ' ');
  if (gelesen.empty() || !Gleich(gelesen.back(), soll))
    return "written " + Zeige(soll) + ", read back " +
           (gelesen.empty() ? std::string("nothing") : Zeige(gelesen.back()));
  return {};
}

// ---- the table ---------------------------------------------------------------

// ---- exports of the school office ---------------------------------------------

namespace {

// The records written back in the strict form: every field quoted, quotes
// doubled, CR LF after each record.
std::string CsvSchreiben(const std::vector<Csvzeile>& zeilen, char trenner) {
  std::string text;
  for (const Csvzeile& zeile : zeilen) {
    for (std::size_t i = 0; i < zeile.size(); ++i) {
      if (i > 0) text.push_back(trenner);
      text.push_back('"');
      for (const char c : zeile[i]) {
        if (c == '"') text.push_back('"');
        text.push_back(c);
      }
      text.push_back('"');
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace

std::string ImportEigenschaften(std::string_view eingabe) {
  // The first byte picks the separator for the parser; the whole input is
  // read as an export.
  if (eingabe.empty()) return {};
  const char trenner = std::array{';', ',', '\t'}[Code(eingabe[0]) % 3];
  const std::vector<Csvzeile> zeilen = CsvZerlegen(eingabe.substr(1), trenner);
  for (const Csvzeile& zeile : zeilen)
    if (zeile.empty()) return "a record without a field";
  // What the parser reads, written strictly, reads back as the same records.
  if (CsvZerlegen(CsvSchreiben(zeilen, trenner), trenner) != zeilen)
    return "strict form of " + Zeige(eingabe) + " reads back differently";

  const Importtabelle tabelle = ImportZerlegen(eingabe);
  if (tabelle.fehler != Importfehler::keiner) {
    if (tabelle.Zeilenzahl() != 0) return "rows kept for a refused file";
    return {};
  }
  if (tabelle.Zeilenzahl() == 0) return "accepted without rows";
  const std::size_t breite = tabelle.Breite();
  if (breite < 2) return "accepted with one column";
  // Rows keep their own widths; the table stays a few bytes per byte of input.
  std::size_t breiteste = 0;
  for (std::size_t z = 0; z < tabelle.Zeilenzahl(); ++z) {
    const std::size_t felder = tabelle.Feldzahl(z);
    if (felder == 0) return "a row without a field";
    breiteste = std::max(breiteste, felder);
    if (!tabelle.Feld(z, felder).empty()) return "a field beyond the end of a row";
    for (std::size_t s = 0; s < felder; ++s) {
      const std::string_view feld = tabelle.Feld(z, s);
      if (Utf8Kodieren(Utf8Dekodieren(feld)) != feld) return "a field of invalid UTF-8";
    }
  }
  if (breiteste != breite) return "the width is not the widest row's";
  if (tabelle.Speicherbedarf() > 16 * eingabe.size() + 64)
    return "a table far larger than its file";
  Importwahl wahl = ImportVorschlag(tabelle);
  for (const int spalte : {wahl.name, wahl.vorname, wahl.nachname, wahl.klasse})
    if (spalte >= static_cast<int>(breite)) return "a proposed column beyond the table";
  if ((wahl.name >= 0) == (wahl.vorname >= 0 && wahl.nachname >= 0))
    return "the proposal names both one and two name columns, or neither";
  const std::vector<std::string> klassen = ImportKlassen(tabelle, wahl, wahl.klasse);
  if (!klassen.empty()) wahl.klassenwert = klassen.front();
  for (const std::string& name : ImportNamen(tabelle, wahl))
    if (name.empty() || name.find_first_of("\r\n") != std::string::npos)
      return "a name that is empty or holds a line break";
  return {};
}

namespace {

// "" when `h`, read from `eingabe`, can only lead a restore to basis +
// ordner + datei: below its absolute basis, one or two plain names, nothing
// that climbs or cuts the path.
std::string UnterDerBasis(const Herkunft& h, std::string_view eingabe) {
  const AnsiString ziel = h.Pfad();
  if (!HerkunftGueltig(h)) return "accepted an invalid record from " + Zeige(eingabe);
  if (Wurzellaenge(h.basis) == 0 || !ziel.starts_with(h.basis))
    return "target " + Zeige(ziel) + " not below the basis " + Zeige(h.basis);
  const std::string_view rest = std::string_view(ziel).substr(h.basis.size());
  const std::vector<AnsiString> teile = Pfadbestandteile(rest);
  if (Wurzellaenge(rest) != 0 || teile.size() != (h.ordner.empty() ? 1u : 2u))
    return "target " + Zeige(ziel) + " is not basis, class, name";
  for (const char c : ziel)
    if (Code(c) < 0x20) return "control character in " + Zeige(ziel);
  const AnsiString basis = MitTrenner(NormalisierterPfad(h.basis, "/"));
  if (!NormalisierterPfad(ziel, "/").starts_with(basis))
    return "target " + Zeige(ziel) + " leaves " + Zeige(basis) + " once normalised";
  return "";
}

}  // namespace

std::string SicherungEigenschaften(std::string_view eingabe) {
  // Any bytes as a record of the recovery area.
  if (const std::optional<Herkunft> h = HerkunftLesen(eingabe)) {
    if (std::string befund = UnterDerBasis(*h, eingabe); !befund.empty()) return befund;
    const std::string text = HerkunftText(*h);
    if (HerkunftLesen(text) != h) return "record " + Zeige(text) + " does not read back";
  }
  // Any bytes as the path of a file being deleted.
  static Systemplattform platform;
  const AnsiString pfad(eingabe);
  if (const std::optional<Herkunft> h = HerkunftVon(platform, pfad)) {
    if (std::string befund = UnterDerBasis(*h, eingabe); !befund.empty()) return befund;
    if (h->Pfad() != NormalisierterPfad(pfad, platform.AktuellesVerzeichnis()))
      return "record of " + Zeige(pfad) + " names " + Zeige(h->Pfad());
  }
  return "";
}

// ---- Samba configuration -----------------------------------------------------

namespace {

// The pairs without their sources (which name the files as spelt).
std::vector<std::pair<AnsiString, AnsiString>> Paare(const SambaAuswertung& s) {
  std::vector<std::pair<AnsiString, AnsiString>> paare;
  for (const Pfadzuordnung& z : s.zuordnungen) paare.emplace_back(z.arbeitsstationen, z.hier);
  return paare;
}

}  // namespace

std::string SambaEigenschaften(std::string_view eingabe) {
  // Nothing is mapped on Windows: the reader serves only elsewhere.
  if constexpr (kSystempfade == Pfadart::Windows) return {};
  static Systemplattform platform;
  // The input is split into files at each line "----": smb.conf, then
  // d1.conf to d7.conf (each written, empty when the input has fewer parts).
  static const std::string ordner = FuzzOrdner() + "samba" + kTrenner;
  static const bool angelegt = platform.VerzeichnisAnlegen(ordner).ok();
  if (!angelegt) return "cannot make the directory";
  constexpr std::string_view kTeiler = "\n----\n";
  std::vector<std::string_view> teile;
  for (std::string_view rest = eingabe; teile.size() < 8;) {
    const std::size_t ende = rest.find(kTeiler);
    teile.push_back(rest.substr(0, ende));
    if (ende == std::string_view::npos) break;
    rest.remove_prefix(ende + kTeiler.size());
  }
  teile.resize(8);
  for (std::size_t i = 0; i < teile.size(); ++i)
    if (!DateiSchreiben(
            ordner + (i == 0 ? std::string("smb.conf") : "d" + std::to_string(i) + ".conf"),
            teile[i]))
      return "cannot write the fixture";

  const SambaAuswertung s = SambaLesen(platform, ordner + "smb.conf");
  if (!s.fehler) return "the main file was not read: " + s.fehler.Grund();
  // Each share once under each server name.
  for (std::size_t i = 0; i < s.zuordnungen.size(); ++i) {
    const Pfadzuordnung& z = s.zuordnungen[i];
    if (z.hier.empty() || z.hier.find('%') != AnsiString::npos)
      return "share " + Zeige(z.arbeitsstationen) + " mapped to " + Zeige(z.hier);
    for (std::size_t j = 0; j < i; ++j)
      if (GleichOhneFall(s.zuordnungen[j].arbeitsstationen, z.arbeitsstationen))
        return "share " + Zeige(z.arbeitsstationen) + " listed twice";
  }
  // Read again, and through another spelling of the same folder (so every
  // relative include is spelt otherwise too): the same pairs and notes.
  const SambaAuswertung wieder = SambaLesen(platform, ordner + "smb.conf");
  if (Paare(wieder) != Paare(s) || wieder.hinweise != s.hinweise) return "a second read differs";
  const std::string anders = ordner + "." + kTrenner + kTrenner + "smb.conf";
  const SambaAuswertung umweg = SambaLesen(platform, anders);
  if (Paare(umweg) != Paare(s) || umweg.hinweise.size() != s.hinweise.size())
    return "read as " + Zeige(anders) + " the pairs or the number of notes differ";
  return {};
}

// ---- path mappings -------------------------------------------------------------

namespace {

// The names of a local path (split at the native separators), without
// empty ones and ".".
std::vector<std::string> LokaleNamen(std::string_view pfad) {
  std::vector<std::string> namen;
  std::string name;
  for (char c : std::string(pfad) + kTrenner) {
    if (!IstTrenner(c)) {
      name += c;
      continue;
    }
    if (!name.empty() && name != ".") namen.push_back(name);
    name.clear();
  }
  return namen;
}

// True when `vorn` is a leading part of `namen` (letter case not counted)
// and nothing after it is "..".
bool Darunter(const std::vector<std::string>& vorn, const std::vector<std::string>& namen) {
  if (vorn.size() > namen.size()) return false;
  for (std::size_t i = 0; i < namen.size(); ++i)
    if (i < vorn.size() ? !GleichOhneFall(vorn[i], namen[i]) : namen[i] == "..") return false;
  return true;
}

}  // namespace

std::string PfadzuordnungEigenschaften(std::string_view eingabe) {
  // On Windows every path is used as it is.
  if constexpr (kSystempfade == Pfadart::Windows) return {};
  // Lines "workstations=here" up to a line "--", then paths to try.
  std::vector<Pfadzuordnung> liste;
  std::vector<std::string> pfade;
  bool paare = true;
  ZeilenDurchgehen(eingabe, [&](std::string_view zeile) {
    if (paare && zeile == "--") {
      paare = false;
    } else if (paare) {
      const std::size_t gleich = zeile.find('=');
      if (gleich != std::string_view::npos && liste.size() < 16)
        liste.push_back(
            {std::string(zeile.substr(0, gleich)), std::string(zeile.substr(gleich + 1)), {}});
    } else if (pfade.size() < 64) {
      pfade.emplace_back(zeile);
    }
    return true;
  });
  const Pfadzuordnungen alle(liste);
  for (const std::string& pfad : pfade) {
    // Resolved: below the local folder of some pair, never above it.
    const Aufloesung a = alle.Aufloesen(pfad);
    if (a.art == Zuordnungsart::Zugeordnet) {
      if (IstArbeitsstationspfad(a.pfad)) return Zeige(pfad) + " resolved to " + Zeige(a.pfad);
      const std::vector<std::string> namen = LokaleNamen(a.pfad);
      if (std::none_of(liste.begin(), liste.end(), [&](const Pfadzuordnung& m) {
            return !IstArbeitsstationspfad(m.hier) && Darunter(LokaleNamen(m.hier), namen);
          }))
        return Zeige(pfad) + " resolved to " + Zeige(a.pfad) + ", outside every mapped folder";
    } else if (!a.pfad.empty() && a.art != Zuordnungsart::Lokal) {
      return Zeige(pfad) + " not resolved, yet with a path";
    }
    // Mapped back by one pair whose workstations' side leads to its folder:
    // a folder below it comes forth again to the same names.
    const std::vector<std::string> rest = LokaleNamen(pfad);
    if (std::find(rest.begin(), rest.end(), "..") != rest.end()) continue;
    // A name holding "\" has no workstations' spelling.
    const bool schraeg = std::any_of(rest.begin(), rest.end(), [](const std::string& n) {
      return n.find('\\') != std::string::npos;
    });
    for (const Pfadzuordnung& m : liste) {
      if (IstArbeitsstationspfad(m.hier) || !IstTrenner(m.hier.empty() ? 'x' : m.hier[0])) continue;
      const Pfadzuordnungen eine({m});
      const Aufloesung basis = eine.Aufloesen(m.arbeitsstationen);
      if (basis.art != Zuordnungsart::Zugeordnet) continue;
      std::string lokal = m.hier;
      for (const std::string& name : rest) {
        if (!IstTrenner(lokal.back())) lokal += kTrenner;
        lokal += name;
      }
      const std::optional<AnsiString> zurueck = eine.Zurueck(lokal);
      const std::vector<std::string> soll = LokaleNamen(lokal);
      if (std::find(soll.begin(), soll.end(), "..") != soll.end()) {
        if (zurueck) return Zeige(lokal) + " with \"..\" mapped back";
        continue;
      }
      if (schraeg) {
        if (zurueck) return Zeige(lokal) + " mapped back to " + Zeige(*zurueck);
        continue;
      }
      if (!zurueck) return Zeige(lokal) + " not mapped back by " + Zeige(m.arbeitsstationen);
      const Aufloesung hin = eine.Aufloesen(*zurueck);
      if (hin.art != Zuordnungsart::Zugeordnet || LokaleNamen(hin.pfad) != soll)
        return Zeige(lokal) + " mapped back to " + Zeige(*zurueck) + ", which leads to " +
               Zeige(hin.pfad);
    }
  }
  return {};
}

std::span<const FuzzZiel> FuzzZiele() {
  static constexpr FuzzZiel kZiele[] = {
      {"netzini", NetziniEigenschaften},           {"lzkzeile", LzkZeileEigenschaften},
      {"schuelerinfo", SchuelerInfoEigenschaften}, {"passwort", PasswortEigenschaften},
      {"schuelername", SchuelerNameEigenschaften}, {"codec", CodecEigenschaften},
      {"klassetxt", KlasseTxtEigenschaften},       {"dateiname", DateinameEigenschaften},
      {"namensimport", ImportEigenschaften},       {"einstellungen", EinstellungenEigenschaften},
      {"protokoll", ProtokollEigenschaften},       {"sicherung", SicherungEigenschaften},
      {"sambaconf", SambaEigenschaften},           {"pfadzuordnung", PfadzuordnungEigenschaften},
  };
  return kZiele;
}

const FuzzZiel* FuzzZielNamens(std::string_view name) {
  for (const FuzzZiel& ziel : FuzzZiele())
    if (ziel.name == name) return &ziel;
  return nullptr;
}
