#include "platform/Platform.h"

#include <cstring>

#include "platform/Codec.h"

namespace {
// strerror_r comes in two flavours: GNU returns the text (maybe a static one),
// XSI fills the buffer and returns 0.
[[maybe_unused]] const char* FehlerText(const char* text, const char*) { return text; }
[[maybe_unused]] const char* FehlerText(int rc, const char* puffer) {
  return rc == 0 ? puffer : "Unknown error";
}
}  // namespace

AnsiString Ergebnis::Grund() const {
  if (ok()) return {};
  char puffer[256] = {};
  const char* text = FehlerText(strerror_r(fehler, puffer, sizeof puffer), puffer);
  return Utf8ZuAnsi(text ? text : "");
}

AnsiString MitTrenner(const AnsiString& pfad) {
  if (pfad.empty() || pfad.back() == kTrenner) return pfad;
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
  const std::size_t schnitt = pfad.rfind(kTrenner);
  const std::size_t anfang = schnitt == AnsiString::npos ? 0 : schnitt + 1;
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
