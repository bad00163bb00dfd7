/*
 * Case-insensitive comparison and search over Windows-1252 bytes, plus trimming, blank collapsing,
 * %USERNAME% substitution and line-break search. Every ...OhneFall helper folds each byte through
 * GrossBuchstabe, so one byte always maps to one byte and lengths never change. VergleichOhneFall
 * and NaechsterUmbruch skip ahead over blocks of bytes to speed up long inputs.
 */
#include "platform/AnsiString.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Bytes 0 to 32 count as blank, including NUL and tab; the unsigned cast keeps bytes from 0x80 up
// out.
bool Leer(char c) { return static_cast<unsigned char>(c) <= 32; }
}  // namespace

AnsiString GrossAscii(std::string_view text) {
  AnsiString ergebnis(text);
  for (char& c : ergebnis) c = GrossZeichen(c);
  return ergebnis;
}

bool GleichOhneFall(std::string_view a, std::string_view b) {
  // Folding never changes a length, so texts of different sizes can never match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (GrossBuchstabe(a[i]) != GrossBuchstabe(b[i])) return false;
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
      // Identical raw bytes are also identical after folding. A block that differs falls through
      // to the byte test at `i`, and the next loop pass tries a block again.
      if (x == y) {
        i += 8;
        continue;
      }
    }
    // The unsigned cast sorts bytes from 0x80 up after ASCII instead of before it.
    const auto x = static_cast<unsigned char>(GrossBuchstabe(a[i]));
    const auto y = static_cast<unsigned char>(GrossBuchstabe(b[i]));
    if (x != y) return x < y ? -1 : 1;
    ++i;
  }
  // When the shared part is equal, the shorter text comes first, e.g. "ab" against "ABc" gives -1.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::size_t FindeOhneFall(std::string_view text, std::string_view teil) {
  // An empty `teil` is found at 0.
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
  // Only the first occurrence is replaced.
  if (pos != std::string_view::npos) ergebnis.replace(pos, kVariable.size(), benutzer);
  return ergebnis;
}

std::size_t NaechsterUmbruch(std::string_view text, std::size_t ab) {
  // Sixteen bytes at a time where the processor can: a line of a large file
  // is too short for a library search per break character to pay, and a
  // byte-by-byte test costs several times as much.
  const std::size_t n = text.size();
  const char* const d = text.data();
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  for (; ab + 16 <= n; ab += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + ab));
    const int treffer =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)));
    // The lowest set bit of the mask marks the first CR or LF: a mask of 0b100 gives ab + 2.
    if (treffer)
      return ab + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(treffer)));
  }
#endif
  // Handles the remainder under 16 bytes, or the whole text without SSE2. An `ab` at or past the
  // end returns n.
  for (; ab < n; ++ab)
    if (d[ab] == '\r' || d[ab] == '\n') return ab;
  return n;
}
