#include "platform/Codec.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Code points of the bytes 0x80 to 0x9F. The five bytes 1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 control of the same value, so
// every byte decodes to something and encodes back to itself.
constexpr std::array<char16_t, 32> kObereSteuerzeichen = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr char32_t kErsatz = U'?';
// What Utf8Naechstes answers for an invalid sequence.
constexpr char32_t kUngueltig = 0xFFFFFFFF;

// Eight bytes at a time: listing directories converts every name, and most
// names are plain ASCII.
bool NurAscii(std::string_view text) {
  const char* p = text.data();
  std::size_t rest = text.size();
  for (; rest >= 8; p += 8, rest -= 8) {
    std::uint64_t block;
    std::memcpy(&block, p, 8);
    if (block & 0x8080808080808080u) return false;
  }
  for (; rest > 0; ++p, --rest)
    if (static_cast<unsigned char>(*p) >= 0x80) return false;
  return true;
}

void Utf8Anhaengen(char32_t cp, std::string& ziel) {
  if (cp < 0x80) {
    ziel.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    ziel.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    ziel.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    ziel.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    ziel.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    ziel.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    ziel.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    ziel.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    ziel.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    ziel.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at `pos` and moves `pos` past it. An invalid
// sequence gives kUngueltig and consumes its longest valid beginning (at
// least one byte), so each invalid sequence yields exactly one replacement.
char32_t Utf8NaechstesRoh(std::string_view b, std::size_t& pos) {
  const unsigned char c = static_cast<unsigned char>(b[pos++]);
  if (c < 0x80) return c;
  int folge;
  char32_t cp;
  unsigned char min2 = 0x80, max2 = 0xBF;  // allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    folge = 1;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    folge = 2;
    cp = c & 0x0F;
    if (c == 0xE0) min2 = 0xA0;  // overlong
    if (c == 0xED) max2 = 0x9F;  // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    folge = 3;
    cp = c & 0x07;
    if (c == 0xF0) min2 = 0x90;  // overlong
    if (c == 0xF4) max2 = 0x8F;  // beyond U+10FFFF
  } else {
    return kUngueltig;  // continuation byte, C0/C1 or F5..FF as a lead
  }
  for (int i = 0; i < folge; ++i) {
    if (pos >= b.size()) return kUngueltig;
    const unsigned char f = static_cast<unsigned char>(b[pos]);
    const unsigned char lo = i == 0 ? min2 : 0x80, hi = i == 0 ? max2 : 0xBF;
    if (f < lo || f > hi) return kUngueltig;  // the offending byte starts the next sequence
    cp = (cp << 6) | (f & 0x3F);
    ++pos;
  }
  return cp;
}

char32_t Utf8Naechstes(std::string_view b, std::size_t& pos) {
  const char32_t cp = Utf8NaechstesRoh(b, pos);
  return cp == kUngueltig ? kErsatz : cp;
}

constexpr char kHex[] = "0123456789ABCDEF";

int HexWert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The byte an escape at `pos` stands for, or -1 when there is none.
int Flucht(std::string_view name, std::size_t pos) {
  if (name[pos] != kNamensfluchtzeichen || pos + 2 >= name.size()) return -1;
  const int hoch = HexWert(name[pos + 1]), tief = HexWert(name[pos + 2]);
  return hoch < 0 || tief < 0 ? -1 : hoch * 16 + tief;
}

}  // namespace

char32_t AnsiZuUnicode(unsigned char c) {
  if (c >= 0x80 && c <= 0x9F) return kObereSteuerzeichen[c - 0x80];
  return c;
}

char AnsiAusUnicode(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kObereSteuerzeichen.size(); ++i)
    if (kObereSteuerzeichen[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

namespace {

// The UTF-8 bytes of every byte of Windows-1252, so that converting a text
// is one table look-up per byte (a large netzwerk.ini is converted line by
// line on every load).
struct Utf8Folge {
  unsigned char laenge = 0;
  char bytes[3] = {};
};

const std::array<Utf8Folge, 256>& Utf8Tabelle() {
  static const std::array<Utf8Folge, 256> tabelle = [] {
    std::array<Utf8Folge, 256> t{};
    for (int c = 0; c < 256; ++c) {
      std::string folge;
      Utf8Anhaengen(AnsiZuUnicode(static_cast<unsigned char>(c)), folge);
      t[c].laenge = static_cast<unsigned char>(folge.size());
      std::memcpy(t[c].bytes, folge.data(), folge.size());
    }
    return t;
  }();
  return tabelle;
}

}  // namespace

std::string AnsiZuUtf8(std::string_view ansi) {
  if (NurAscii(ansi)) return std::string(ansi);
  const std::array<Utf8Folge, 256>& tabelle = Utf8Tabelle();
  // Room for the worst case (three bytes for every byte from 0x80 on), plus
  // two: each such byte's three table bytes are copied whole, the unused ones
  // overwritten by what follows. Runs of ASCII go eight bytes at a time.
  std::size_t hoch = 0;
  for (unsigned char c : ansi) hoch += c >> 7;
  std::string ergebnis(ansi.size() + 2 * hoch + 2, '\0');
  char* ziel = ergebnis.data();
  const char* p = ansi.data();
  const char* const ende = p + ansi.size();
  while (p < ende) {
    std::uint64_t block = 0;
    if (ende - p >= 8) {
      std::memcpy(&block, p, 8);
      if (!(block & 0x8080808080808080u)) {
        std::memcpy(ziel, p, 8);
        ziel += 8;
        p += 8;
        continue;
      }
    }
    const Utf8Folge& f = tabelle[static_cast<unsigned char>(*p++)];
    std::memcpy(ziel, f.bytes, sizeof f.bytes);
    ziel += f.laenge;
  }
  ergebnis.resize(static_cast<std::size_t>(ziel - ergebnis.data()));
  return ergebnis;
}

void Utf8ZuAnsiIn(std::string_view utf8, AnsiString& ziel) {
  if (NurAscii(utf8)) {
    ziel.assign(utf8);
    return;
  }
  ziel.clear();
  for (std::size_t pos = 0; pos < utf8.size();)
    ziel.push_back(AnsiAusUnicode(Utf8Naechstes(utf8, pos)));
}

AnsiString Utf8ZuAnsi(std::string_view utf8) {
  AnsiString ergebnis;
  Utf8ZuAnsiIn(utf8, ergebnis);
  return ergebnis;
}

void NameAusNativIn(std::string_view nativ, AnsiString& ziel) {
  if (NurAscii(nativ)) {
    ziel.assign(nativ);
    return;
  }
  ziel.clear();
  ziel.reserve(nativ.size());
  for (std::size_t pos = 0; pos < nativ.size();) {
    // Listing a directory converts every name: ASCII and the letters of
    // Latin-1 (umlauts, ß), which are most of what names hold beyond ASCII,
    // are taken directly; they decode to themselves in Windows-1252.
    const auto c = static_cast<unsigned char>(nativ[pos]);
    if (c < 0x80) {
      ziel.push_back(static_cast<char>(c));
      ++pos;
      continue;
    }
    if ((c == 0xC2 || c == 0xC3) && pos + 1 < nativ.size()) {
      const auto f = static_cast<unsigned char>(nativ[pos + 1]);
      if (f >= (c == 0xC2 ? 0xA0 : 0x80) && f <= 0xBF) {
        ziel.push_back(static_cast<char>(((c & 0x03) << 6) | (f & 0x3F)));
        pos += 2;
        continue;
      }
    }
    const std::size_t anfang = pos;
    const char32_t cp = Utf8NaechstesRoh(nativ, pos);
    const char b = cp == kUngueltig ? '?' : AnsiAusUnicode(cp);
    if ((b != '?' || cp == U'?') && b != kNamensfluchtzeichen) {
      ziel.push_back(b);
      continue;
    }
    for (std::size_t i = anfang; i < pos; ++i) {
      const auto roh = static_cast<unsigned char>(nativ[i]);
      ziel.push_back(kNamensfluchtzeichen);
      ziel.push_back(kHex[roh >> 4]);
      ziel.push_back(kHex[roh & 0xF]);
    }
  }
}

AnsiString NameAusNativ(std::string_view nativ) {
  AnsiString ergebnis;
  NameAusNativIn(nativ, ergebnis);
  return ergebnis;
}

std::string NameZuNativ(std::string_view name) {
  if (NurAscii(name)) return std::string(name);
  std::string ergebnis;
  ergebnis.reserve(name.size() + name.size() / 2);
  for (std::size_t pos = 0; pos < name.size(); ++pos) {
    if (const int roh = Flucht(name, pos); roh >= 0) {
      ergebnis.push_back(static_cast<char>(roh));
      pos += 2;
    } else {
      Utf8Anhaengen(AnsiZuUnicode(static_cast<unsigned char>(name[pos])), ergebnis);
    }
  }
  return ergebnis;
}

AnsiString NameAusUtf16(std::u16string_view einheiten) {
  std::string utf8;
  utf8.reserve(einheiten.size());
  for (std::size_t i = 0; i < einheiten.size(); ++i) {
    char32_t cp = einheiten[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < einheiten.size() && einheiten[i + 1] >= 0xDC00 &&
        einheiten[i + 1] <= 0xDFFF)
      cp = 0x10000 + ((cp - 0xD800) << 10) + (einheiten[++i] - 0xDC00);
    Utf8Anhaengen(cp, utf8);  // an unpaired surrogate as its three bytes
  }
  return NameAusNativ(utf8);
}

std::u16string NameZuUtf16(std::string_view name) {
  const std::string bytes = NameZuNativ(name);
  std::u16string ergebnis;
  ergebnis.reserve(bytes.size());
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t anfang = pos;
    char32_t cp = Utf8NaechstesRoh(bytes, pos);
    if (cp == kUngueltig) {
      const auto b = [&](std::size_t k) { return static_cast<unsigned char>(bytes[anfang + k]); };
      if (anfang + 2 < bytes.size() && b(0) == 0xED && b(1) >= 0xA0 && b(1) <= 0xBF &&
          b(2) >= 0x80 && b(2) <= 0xBF) {
        cp = 0xD000 | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);  // an unpaired surrogate
        pos = anfang + 3;
      } else {
        cp = 0xFFFD;
        pos = anfang + 1;
      }
    }
    if (cp >= 0x10000) {
      ergebnis.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      ergebnis.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      ergebnis.push_back(static_cast<char16_t>(cp));
    }
  }
  return ergebnis;
}

namespace {
// The capital a letter of Windows-1252 has in a name; every other code
// point unchanged.
char32_t GrossCodepunkt(char32_t cp) {
  const char ansi = AnsiAusUnicode(cp);
  if (ansi == '?' && cp != U'?') return cp;  // no character of 1252
  return AnsiZuUnicode(static_cast<unsigned char>(GrossBuchstabe(ansi)));
}
}  // namespace

bool NativGleichOhneFall(std::string_view a, std::string_view b) {
  // Every letter that folds is one byte (ASCII) or two (U+00C0 to U+017E)
  // in UTF-8, as is its capital: names of different sizes never match.
  if (a.size() != b.size()) return false;
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[j]);
    if (x < 0x80 && y < 0x80) {
      if (GrossZeichen(static_cast<char>(x)) != GrossZeichen(static_cast<char>(y))) return false;
      ++i, ++j;
      continue;
    }
    const std::size_t ai = i, bj = j;
    const char32_t p = Utf8NaechstesRoh(a, i), q = Utf8NaechstesRoh(b, j);
    if (p == kUngueltig || q == kUngueltig) {
      if (a.substr(ai, i - ai) != b.substr(bj, j - bj)) return false;
    } else if (GrossCodepunkt(p) != GrossCodepunkt(q)) {
      return false;
    }
  }
  return i == a.size() && j == b.size();
}

std::string AnsiZuAnzeige(std::string_view ansi) {
  if (ansi.find(kNamensfluchtzeichen) == std::string_view::npos) return AnsiZuUtf8(ansi);
  std::string ergebnis;
  std::string roh;  // a run of escaped bytes, decoded as one piece
  const auto rohAusgeben = [&] {
    for (std::size_t pos = 0; pos < roh.size();) {
      const char32_t cp = Utf8NaechstesRoh(roh, pos);
      Utf8Anhaengen(cp == kUngueltig ? char32_t(0xFFFD) : cp, ergebnis);
    }
    roh.clear();
  };
  for (std::size_t pos = 0; pos < ansi.size(); ++pos) {
    if (const int b = Flucht(ansi, pos); b >= 0) {
      roh.push_back(static_cast<char>(b));
      pos += 2;
    } else {
      rohAusgeben();
      Utf8Anhaengen(AnsiZuUnicode(static_cast<unsigned char>(ansi[pos])), ergebnis);
    }
  }
  rohAusgeben();
  return ergebnis;
}

std::u32string Utf8Dekodieren(std::string_view bytes) {
  std::u32string ergebnis;
  ergebnis.reserve(bytes.size());
  for (std::size_t pos = 0; pos < bytes.size();) ergebnis.push_back(Utf8Naechstes(bytes, pos));
  return ergebnis;
}

std::u32string Utf16Dekodieren(std::string_view bytes, bool bigEndian) {
  std::u32string ergebnis;
  ergebnis.reserve(bytes.size() / 2 + 1);
  const std::size_t einheiten = bytes.size() / 2;
  auto einheit = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[2 * i]);
    const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
    return bigEndian ? (char32_t(a) << 8 | b) : (char32_t(b) << 8 | a);
  };
  for (std::size_t i = 0; i < einheiten; ++i) {
    const char32_t u = einheit(i);
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 1 < einheiten) {
        const char32_t u2 = einheit(i + 1);
        if (u2 >= 0xDC00 && u2 <= 0xDFFF) {
          ergebnis.push_back(0x10000 + ((u - 0xD800) << 10) + (u2 - 0xDC00));
          ++i;
          continue;
        }
      }
      ergebnis.push_back(kErsatz);  // high surrogate without its partner
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      ergebnis.push_back(kErsatz);  // low surrogate on its own
    } else {
      ergebnis.push_back(u);
    }
  }
  if (bytes.size() % 2 != 0) ergebnis.push_back(kErsatz);
  return ergebnis;
}

std::string Utf8Kodieren(std::u32string_view text) {
  std::string ergebnis;
  ergebnis.reserve(text.size());
  for (char32_t cp : text) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kErsatz;
    Utf8Anhaengen(cp, ergebnis);
  }
  return ergebnis;
}

std::string Utf16Kodieren(std::u32string_view text, bool bigEndian) {
  std::string ergebnis;
  ergebnis.reserve(text.size() * 2);
  auto einheit = [&](char32_t u) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    ergebnis.push_back(bigEndian ? hi : lo);
    ergebnis.push_back(bigEndian ? lo : hi);
  };
  for (char32_t cp : text) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kErsatz;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      einheit(0xD800 + (cp >> 10));
      einheit(0xDC00 + (cp & 0x3FF));
    } else {
      einheit(cp);
    }
  }
  return ergebnis;
}
