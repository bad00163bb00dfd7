/*
 * Converts a UTF-8 name to Windows-1252 one code point at a time. A character that AnsiAusUnicode
 * maps is kept as it is. One it cannot map is looked up in the replacement table. A combining mark
 * is merged into the letter before it through the composition table. Both tables are checked at
 * compile time so that the lookups can search by halving.
 */
#include "students/Umschrift.h"

#include <algorithm>
#include <iterator>

#include "platform/Codec.h"

namespace {

struct Umschrift {
  char32_t zeichen;
  const char* ersatz;  // Windows-1252
};
struct Zusammensetzung {
  char32_t basis;
  char32_t zeichen;  // the combining mark
  char ergebnis;     // Windows-1252
};

#include "students/Umschrifttabelle.inc"

// Requires strictly ascending keys: by zeichen, and by the pair (basis, zeichen). A duplicate
// fails as well, since lower_bound would then find only the first entry.
constexpr bool Sortiert() {
  for (std::size_t i = 1; i < std::size(kUmschriften); ++i)
    if (kUmschriften[i - 1].zeichen >= kUmschriften[i].zeichen) return false;
  for (std::size_t i = 1; i < std::size(kZusammensetzungen); ++i) {
    const Zusammensetzung& a = kZusammensetzungen[i - 1];
    const Zusammensetzung& b = kZusammensetzungen[i];
    if (a.basis > b.basis || (a.basis == b.basis && a.zeichen >= b.zeichen)) return false;
  }
  return true;
}
static_assert(Sortiert(), "the tables are searched by halving");

// Unicode's combining diacritical marks.
bool IstKombinierend(char32_t cp) { return cp >= 0x0300 && cp <= 0x036F; }

const char* Ersatz(char32_t cp) {
  const auto* it = std::lower_bound(std::begin(kUmschriften), std::end(kUmschriften), cp,
                                    [](const Umschrift& u, char32_t c) { return u.zeichen < c; });
  return it != std::end(kUmschriften) && it->zeichen == cp ? it->ersatz : nullptr;
}

// The Windows-1252 letter of a base letter and a mark, or 0.
char Zusammengesetzt(char32_t basis, char32_t zeichen) {
  const auto* it = std::lower_bound(
      std::begin(kZusammensetzungen), std::end(kZusammensetzungen),
      Zusammensetzung{basis, zeichen, 0}, [](const Zusammensetzung& a, const Zusammensetzung& b) {
        return a.basis < b.basis || (a.basis == b.basis && a.zeichen < b.zeichen);
      });
  return it != std::end(kZusammensetzungen) && it->basis == basis && it->zeichen == zeichen
             ? it->ergebnis
             : 0;
}

}  // namespace

AnsiString NameZuAnsi(std::string_view utf8, bool* angepasst) {
  const std::u32string text = Utf8Dekodieren(utf8);
  AnsiString name;
  name.reserve(text.size());
  bool anders = false;
  char32_t vorige = 0;  // the code point the last byte of `name` stands for, when a letter
  for (const char32_t cp : text) {
    if (IstKombinierend(cp)) {
      // vorige is set only by a letter kept as itself. A mark after a replaced character or a "?"
      // therefore finds nothing and is dropped, and the name is flagged as changed.
      if (const char z = vorige != 0 ? Zusammengesetzt(vorige, cp) : 0) {
        name.back() = z;
        vorige = 0;  // one mark per letter: a second one is left out
      } else {
        anders = true;
      }
      continue;
    }
    vorige = 0;
    const char ansi = AnsiAusUnicode(cp);
    // AnsiAusUnicode gives '?' for anything it cannot map, so checking cp tells a real "?" in the
    // input apart from a failed mapping.
    if (ansi != '?' || cp == U'?') {
      name.push_back(ansi);
      vorige = cp;
    } else if (const char* ersatz = Ersatz(cp)) {
      name += ersatz;
      anders = true;
    } else {
      name.push_back('?');
      anders = true;
    }
  }
  if (angepasst) *angepasst = anders;
  return name;
}
