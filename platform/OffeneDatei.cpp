#include "platform/OffeneDatei.h"

#include <utility>

#include "platform/SicherSchreiben.h"

OffeneDatei::~OffeneDatei() { Schliessen(); }

OffeneDatei::OffeneDatei(OffeneDatei&& andere) noexcept
    : platform_(std::exchange(andere.platform_, nullptr)), handle_(andere.handle_) {}

OffeneDatei& OffeneDatei::operator=(OffeneDatei&& andere) noexcept {
  if (this != &andere) {
    Schliessen();
    platform_ = std::exchange(andere.platform_, nullptr);
    handle_ = andere.handle_;
  }
  return *this;
}

Ergebnis OffeneDatei::Oeffnen(Platform& platform, const AnsiString& pfad, OeffnenArt art,
                              OffeneDatei& datei) {
  DateiHandle handle{};
  const Ergebnis e = platform.Oeffnen(pfad, art, handle);
  if (e) datei = OffeneDatei(platform, handle);
  return e;
}

Ergebnis OffeneDatei::AllesSchreiben(std::string_view inhalt) {
  if (!Offen()) return Ergebnis::Aus(Fehlerart::KeinHandle);
  return ::AllesSchreiben(*platform_, handle_, inhalt);
}

Ergebnis OffeneDatei::Schliessen() {
  // Let go before the call: the handle is invalid afterwards even when the
  // close fails, so it must never be closed a second time.
  Platform* const platform = std::exchange(platform_, nullptr);
  if (!platform) return Ergebnis::Aus(Fehlerart::KeinHandle);
  return platform->Schliessen(handle_);
}
