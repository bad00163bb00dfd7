#include "platform/Platform.h"

#include <algorithm>

AnsiString MitTrenner(const AnsiString& pfad) {
  if (pfad.empty() || IstTrenner(pfad.back())) return pfad;
  return pfad + kTrenner;
}

namespace {
// Longest part of the file name copied into a temporary name, so the
// temporary name stays within the file system's limit for long names.
constexpr std::size_t kNamensteil = 100;
constexpr std::string_view kTmp = ".tmp";
constexpr std::size_t kMaxZiffern = 10;
}  // namespace

AnsiString TemporaererName(const AnsiString& pfad, Zufall& zufall) {
  const std::size_t anfang = NamensAnfang(pfad);
  return pfad.substr(0, anfang) + "." + pfad.substr(anfang, kNamensteil) + AnsiString(kTmp) +
         Dezimal(zufall.Ganzzahl(1000000000));
}

std::string_view TemporaerFuer(std::string_view name) {
  std::size_t ziffern = 0;
  while (ziffern < name.size() && name[name.size() - 1 - ziffern] >= '0' &&
         name[name.size() - 1 - ziffern] <= '9')
    ++ziffern;
  if (ziffern == 0 || ziffern > kMaxZiffern) return {};
  name.remove_suffix(ziffern);
  if (name.size() < 2 + kTmp.size() || name.front() != '.' || !name.ends_with(kTmp)) return {};
  name.remove_suffix(kTmp.size());
  return name.substr(1);
}

Ergebnis BegrenztLesen(
    std::uint64_t groesse, const Leseart& art,
    const std::function<Ergebnis(std::uint64_t ab)>& springen,
    const std::function<Ergebnis(char* ziel, std::size_t bitte, std::size_t& gelesen)>& lesen,
    std::string& inhalt) {
  if (groesse > art.hoechstens) {
    if (!art.nurEnde) return Ergebnis::Aus(Fehlerart::ZuGross);
    if (const Ergebnis e = springen(groesse - art.hoechstens); !e) return e;
  }
  // Straight into the result: no copy through a buffer of our own.
  std::string gelesen(
      static_cast<std::size_t>(std::min<std::uint64_t>(groesse, art.hoechstens)) + 1, '\0');
  std::size_t fuellung = 0;
  for (;;) {
    if (fuellung == gelesen.size()) {
      if (fuellung > art.hoechstens) break;
      // Grown since its length was taken: read on up to the bound.
      gelesen.resize(std::min(art.hoechstens + 1, 2 * gelesen.size() + 65536));
    }
    std::size_t n = 0;
    if (const Ergebnis e = lesen(gelesen.data() + fuellung, gelesen.size() - fuellung, n); !e)
      return e;
    if (n == 0) break;
    fuellung += n;
  }
  if (fuellung > art.hoechstens) {
    if (!art.nurEnde) return Ergebnis::Aus(Fehlerart::ZuGross);
    fuellung = art.hoechstens;  // grown while read: what the bound takes
  }
  gelesen.resize(fuellung);
  inhalt.swap(gelesen);
  return {};
}
