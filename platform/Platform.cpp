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
