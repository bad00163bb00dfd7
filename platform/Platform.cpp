#include "platform/Platform.h"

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
