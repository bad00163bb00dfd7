#include "platform/AnsiString.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {
bool Leer(char c) { return static_cast<unsigned char>(c) <= 32; }
}  // namespace

AnsiString GrossAscii(std::string_view text) {
  AnsiString ergebnis(text);
  for (char& c : ergebnis) c = GrossZeichen(c);
  return ergebnis;
}

bool GleichOhneFall(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (GrossZeichen(a[i]) != GrossZeichen(b[i])) return false;
  return true;
}

int VergleichOhneFall(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n;) {
    // Sorting a long list compares names that share their beginning ("Klasse
    // 5a" / "Klasse 5b"): equal bytes are equal ignoring case, eight at a time.
    if (i + 8 <= n) {
      std::uint64_t x, y;
      std::memcpy(&x, a.data() + i, 8);
      std::memcpy(&y, b.data() + i, 8);
      if (x == y) {
        i += 8;
        continue;
      }
    }
    const auto x = static_cast<unsigned char>(GrossZeichen(a[i]));
    const auto y = static_cast<unsigned char>(GrossZeichen(b[i]));
    if (x != y) return x < y ? -1 : 1;
    ++i;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::size_t FindeOhneFall(std::string_view text, std::string_view teil) {
  if (teil.size() > text.size()) return std::string_view::npos;
  for (std::size_t i = 0; i + teil.size() <= text.size(); ++i)
    if (GleichOhneFall(text.substr(i, teil.size()), teil)) return i;
  return std::string_view::npos;
}

bool BeginntOhneFall(std::string_view text, std::string_view anfang) {
  return text.size() >= anfang.size() && GleichOhneFall(text.substr(0, anfang.size()), anfang);
}

bool EndetOhneFall(std::string_view text, std::string_view ende) {
  return text.size() >= ende.size() && GleichOhneFall(text.substr(text.size() - ende.size()), ende);
}

AnsiString Trimmen(std::string_view text) {
  std::size_t anfang = 0, ende = text.size();
  while (anfang < ende && Leer(text[anfang])) ++anfang;
  while (ende > anfang && Leer(text[ende - 1])) --ende;
  return AnsiString(text.substr(anfang, ende - anfang));
}

AnsiString LeerzeichenZusammenfassen(std::string_view text) {
  AnsiString ergebnis;
  ergebnis.reserve(text.size());
  for (char c : text)
    if (!(c == ' ' && !ergebnis.empty() && ergebnis.back() == ' ')) ergebnis.push_back(c);
  return ergebnis;
}

AnsiString Dezimal(long long zahl) { return std::to_string(zahl); }

AnsiString UsernameErsetzen(std::string_view text, std::string_view benutzer) {
  static constexpr std::string_view kVariable = "%USERNAME%";
  AnsiString ergebnis(text);
  const std::size_t pos = FindeOhneFall(text, kVariable);
  if (pos != std::string_view::npos) ergebnis.replace(pos, kVariable.size(), benutzer);
  return ergebnis;
}

std::size_t NaechsterUmbruch(std::string_view text, std::size_t ab) {
  // Eight bytes at a time: a line of a large file is too short for a library
  // search per break character to pay, and a byte-by-byte test costs several
  // times as much. In each word a byte equal to CR or LF becomes zero after
  // the XOR; the lowest flag of (v - 0x01..) & ~v & 0x80.. marks the first
  // zero byte exactly (flags above it may be wrong, and are not looked at).
  const std::size_t n = text.size();
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kEins = 0x0101010101010101ull, kHoch = 0x8080808080808080ull;
    for (; ab + 8 <= n; ab += 8) {
      std::uint64_t w;
      std::memcpy(&w, text.data() + ab, 8);
      const std::uint64_t cr = w ^ (kEins * '\r'), lf = w ^ (kEins * '\n');
      const std::uint64_t treffer = ((cr - kEins) & ~cr & kHoch) | ((lf - kEins) & ~lf & kHoch);
      if (treffer) return ab + static_cast<std::size_t>(std::countr_zero(treffer)) / 8;
    }
  }
  for (; ab < n; ++ab)
    if (text[ab] == '\r' || text[ab] == '\n') return ab;
  return n;
}
