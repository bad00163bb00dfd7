#include "config/NetzIni.h"

#include <array>
#include <string_view>

#include "common/Meldungen.h"
#include "platform/Codec.h"
#include "platform/SicherSchreiben.h"

namespace {

constexpr std::size_t kMaxWertLaenge = 255;

// The five keys in the order they are tested on every line and appended to a
// file that lacks them. The password key is a prefix when read ("PASSWORT=",
// "Passwort_alt=" ...) and always "PASSWORD=" when written.
enum Schluessel { kEigeneDateien, kLzkVerzeichnis, kAudioPfad, kPasswort, kNamenSperren };
constexpr std::array<std::string_view, 5> kSchluesselGelesen = {
    "BENUTZE_EIGENE_DATEIEN=", "LZKVERZEICHNIS=", "AUDIOPFAD=", "PASSWOR", "NAMEN_SPERREN="};
constexpr std::array<std::string_view, 5> kSchluesselGeschrieben = {
    "BENUTZE_EIGENE_DATEIEN=", "LZKVERZEICHNIS=", "AUDIOPFAD=", "PASSWORD=", "NAMEN_SPERREN="};

// Bytes up to the first NUL byte.
std::string_view BisNul(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

// Makes room at once for the lines of `text` and the five a merge may append:
// growing both lists line by line costs more than splitting a large file.
// Counting the line ends exactly would cost a pass of its own; a line of
// fewer than 16 bytes on average only lets the lists grow as usual.
void PlatzFuerZeilen(std::string_view text, IniZeilen& ergebnis) {
  const std::size_t n = text.size() / 16 + 1 + 5;
  ergebnis.zeilen.reserve(n);
  ergebnis.roh.reserve(n);
}

// Splits and decodes the bytes after the mark, which stand at `versatz` in the file.
void Utf16Zeilen(std::string_view bytes, std::size_t versatz, bool bigEndian, IniZeilen& ergebnis) {
  // One character per code unit that tells only the line breaks apart, so
  // that the lines are split by the same rule as 8-bit text. The text ends at
  // a NUL unit; an odd last byte counts as a unit of the last line, which the
  // decoder turns into "?". It is left out of the line's bytes, which stay
  // whole units.
  std::string schatten;
  schatten.reserve(bytes.size() / 2 + 1);
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const auto hoch = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
    const auto tief = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
    if (hoch == 0 && tief == 0) break;
    schatten.push_back(hoch == 0 && (tief == '\r' || tief == '\n') ? static_cast<char>(tief) : 'x');
  }
  if (i + 1 == bytes.size()) schatten.push_back('x');
  const std::size_t nutzbar = std::min(bytes.size(), 2 * schatten.size());
  PlatzFuerZeilen(schatten, ergebnis);
  ZeilenDurchgehen(schatten, [&](std::string_view zeile) {
    const auto a = static_cast<std::size_t>(zeile.data() - schatten.data());
    const std::size_t bis = std::min(2 * (a + zeile.size()), nutzbar);
    const std::string_view roh = bytes.substr(2 * a, bis - 2 * a);
    ergebnis.zeilen.push_back(Utf8Kodieren(Utf16Dekodieren(roh, bigEndian)));
    ergebnis.roh.push_back(IniZeilen::Stelle{versatz + 2 * a, roh.size() & ~std::size_t{1}});
    return true;
  });
}

AnsiString Wert(const std::string& zeileUtf8) {
  const AnsiString zeile = Utf8ZuAnsi(zeileUtf8);
  const auto gleich = zeile.find('=');
  const AnsiString wert = gleich == AnsiString::npos ? zeile : zeile.substr(gleich + 1);
  return wert.substr(0, kMaxWertLaenge);
}

bool Schalter(const std::string& zeile) {
  return FindeOhneFall(zeile, "=ON") != std::string_view::npos;
}

bool TraegtSchluessel(const std::string& zeile, Schluessel s) {
  return BeginntOhneFall(zeile, kSchluesselGelesen[s]);
}

// Whether the line can carry any of the keys: its first letter is one of
// theirs. Most lines of a large file are passed over by this one test.
bool KannSchluesselTragen(const std::string& zeile) {
  if (zeile.empty()) return false;
  switch (zeile[0] | 0x20) {  // ASCII letters in lower case
    case 'a':
    case 'b':
    case 'l':
    case 'n':
    case 'p':
      return true;
    default:
      return false;
  }
}

AnsiString KanonischeZeile(const TNetziniRecord& rec, Schluessel s) {
  const AnsiString schluessel(kSchluesselGeschrieben[s]);
  switch (s) {
    case kEigeneDateien:
      return schluessel + (rec.Benutze_eigene_dateien ? "ON" : "OFF");
    case kLzkVerzeichnis:
      return schluessel + Trimmen(rec.LZKVerzeichnis);
    case kAudioPfad:
      return schluessel + Trimmen(rec.AudioPfad);
    case kPasswort:
      return schluessel + Trimmen(rec.Password);
    case kNamenSperren:
      return schluessel + (rec.Namen_Sperren ? "ON" : "OFF");
  }
  return schluessel;
}

// Entry 5, then what the administrator needs to fix it: the system's reason
// and the path the failing step worked on.
AnsiString Schreibfehler(const Ergebnis& e, const AnsiString& ort) {
  return MeldungAnsi(M::NetzwerkIniSchreibgeschuetzt) + "\r\rGrund: " + e.Grund() + "\r" + ort;
}

}  // namespace

namespace {

// IniDekodieren on bytes the result may keep without a copy.
IniZeilen Dekodieren(std::string gelesen) {
  IniZeilen ergebnis;
  auto& zeilen = ergebnis.zeilen;
  // The bytes move into the result; the lines point into them.
  ergebnis.gelesen = std::move(gelesen);
  const std::string_view bytes = ergebnis.gelesen;
  // Where a line handed out by ZeilenDurchgehen stands in the file.
  auto stelle = [&](std::string_view zeile) {
    return IniZeilen::Stelle{static_cast<std::size_t>(zeile.data() - bytes.data()), zeile.size()};
  };
  if (bytes.starts_with(kMarkeUtf8)) {
    ergebnis.kodierung = IniKodierung::Utf8;
    // CR and LF never occur inside a UTF-8 sequence, so the bytes can be cut
    // into lines first; each line is decoded on its own ("?" for what is invalid).
    const std::string_view text = BisNul(bytes.substr(kMarkeUtf8.size()));
    PlatzFuerZeilen(text, ergebnis);
    ZeilenDurchgehen(text, [&](std::string_view zeile) {
      zeilen.push_back(Utf8Kodieren(Utf8Dekodieren(zeile)));
      ergebnis.roh.push_back(stelle(zeile));
      return true;
    });
  } else if (bytes.starts_with(kMarkeUtf16LE) || bytes.starts_with(kMarkeUtf16BE)) {
    const bool bigEndian = bytes.starts_with(kMarkeUtf16BE);
    ergebnis.kodierung = bigEndian ? IniKodierung::Utf16BE : IniKodierung::Utf16LE;
    Utf16Zeilen(bytes.substr(2), 2, bigEndian, ergebnis);
  } else {
    ergebnis.kodierung = IniKodierung::Ansi;
    const std::string_view text = BisNul(bytes);
    PlatzFuerZeilen(text, ergebnis);
    ZeilenDurchgehen(text, [&](std::string_view zeile) {
      zeilen.push_back(AnsiZuUtf8(zeile));
      ergebnis.roh.push_back(stelle(zeile));
      return true;
    });
  }
  return ergebnis;
}

}  // namespace

IniZeilen IniDekodieren(std::string_view bytes) { return Dekodieren(std::string(bytes)); }

std::string IniKodieren(const IniZeilen& zeilen) {
  const bool bigEndian = zeilen.kodierung == IniKodierung::Utf16BE;
  std::string_view marke, zeilenende = "\r\n";
  switch (zeilen.kodierung) {
    case IniKodierung::Ansi:
      break;
    case IniKodierung::Utf8:
      marke = kMarkeUtf8;
      break;
    case IniKodierung::Utf16LE:
    case IniKodierung::Utf16BE:
      marke = bigEndian ? kMarkeUtf16BE : kMarkeUtf16LE;
      zeilenende = bigEndian ? std::string_view("\0\r\0\n", 4) : std::string_view("\r\0\n\0", 4);
      break;
  }
  std::string bytes;
  bytes.reserve(zeilen.gelesen.size() + 4 * zeilen.zeilen.size() + 1024);
  bytes += marke;
  for (std::size_t i = 0; i < zeilen.zeilen.size(); ++i) {
    if (i < zeilen.roh.size() && zeilen.roh[i]) {
      bytes.append(zeilen.gelesen, zeilen.roh[i]->anfang, zeilen.roh[i]->laenge);
    } else {
      const std::string& z = zeilen.zeilen[i];
      switch (zeilen.kodierung) {
        case IniKodierung::Ansi:
          bytes += Utf8ZuAnsi(z);
          break;
        case IniKodierung::Utf8:
          bytes += z;
          break;
        case IniKodierung::Utf16LE:
        case IniKodierung::Utf16BE:
          bytes += Utf16Kodieren(Utf8Dekodieren(z), bigEndian);
          break;
      }
    }
    bytes += zeilenende;
  }
  return bytes;
}

Ergebnis NetziniLesen(Platform& platform, const AnsiString& pfad, IniZeilen& zeilen) {
  std::string inhalt;
  const Ergebnis e = platform.DateiLesen(pfad, inhalt);
  if (!e) return e;
  zeilen = Dekodieren(std::move(inhalt));
  return {};
}

TNetziniRecord NetziniAuswerten(const IniZeilen& zeilen) {
  TNetziniRecord rec;
  for (const auto& zeile : zeilen.zeilen) {
    if (!KannSchluesselTragen(zeile)) continue;
    if (TraegtSchluessel(zeile, kEigeneDateien)) rec.Benutze_eigene_dateien = Schalter(zeile);
    if (TraegtSchluessel(zeile, kLzkVerzeichnis)) rec.LZKVerzeichnis = Wert(zeile);
    if (TraegtSchluessel(zeile, kAudioPfad)) rec.AudioPfad = Wert(zeile);
    if (TraegtSchluessel(zeile, kPasswort)) rec.Password = Wert(zeile);
    if (TraegtSchluessel(zeile, kNamenSperren)) rec.Namen_Sperren = Schalter(zeile);
  }
  return rec;
}

void NetziniEintragen(const TNetziniRecord& rec, IniZeilen& zeilen) {
  std::array<bool, 5> gefunden{};
  for (std::size_t i = 0; i < zeilen.zeilen.size(); ++i) {
    if (!KannSchluesselTragen(zeilen.zeilen[i])) continue;
    for (int s = kEigeneDateien; s <= kNamenSperren; ++s)
      if (TraegtSchluessel(zeilen.zeilen[i], static_cast<Schluessel>(s))) {
        zeilen.zeilen[i] = AnsiZuUtf8(KanonischeZeile(rec, static_cast<Schluessel>(s)));
        if (i < zeilen.roh.size()) zeilen.roh[i].reset();  // written from the new text
        gefunden[s] = true;
      }
  }
  for (int s = kEigeneDateien; s <= kNamenSperren; ++s)
    if (!gefunden[s])
      zeilen.zeilen.push_back(AnsiZuUtf8(KanonischeZeile(rec, static_cast<Schluessel>(s))));
}

bool NetziniSchreiben(Platform& platform, Dialoge& dialoge, const AnsiString& pfad,
                      const IniZeilen& zeilen) {
  // A file whose attributes cannot be read (gone, unreachable) is treated
  // like a read-only one: the attribute is cleared, and when that fails the
  // user is told and nothing is written.
  bool schreibgeschuetzt = false;
  const Ergebnis attribute = platform.IstSchreibgeschuetzt(pfad, schreibgeschuetzt);
  if (!attribute || schreibgeschuetzt) {
    if (const Ergebnis e = platform.SchreibschutzEntfernen(pfad); !e) {
      dialoge.Info(Schreibfehler(e, pfad));
      return false;
    }
  }
  AnsiString ort;
  if (const Ergebnis e = DateiSicherSchreiben(platform, pfad, IniKodieren(zeilen), &ort); !e) {
    dialoge.Info(Schreibfehler(e, ort));
    return false;
  }
  return true;
}
