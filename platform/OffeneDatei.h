#pragma once
// A file opened through a Platform, owned by one object: it is closed
// exactly once, by Schliessen or else when the object goes away, on every
// path out of the code that opened it.

#include <string_view>

#include "platform/Platform.h"

class OffeneDatei {
 public:
  // Owns nothing.
  OffeneDatei() = default;
  // Closes the file when still open; a failure of that close is lost (a
  // caller that needs the result calls Schliessen).
  ~OffeneDatei();
  OffeneDatei(const OffeneDatei&) = delete;
  OffeneDatei& operator=(const OffeneDatei&) = delete;
  // The moved-from object owns nothing and closes nothing.
  OffeneDatei(OffeneDatei&& andere) noexcept;
  // Closes the file this object holds (result lost), then takes the other's.
  OffeneDatei& operator=(OffeneDatei&& andere) noexcept;

  // Platform::Oeffnen. On success `datei` holds the new file (a file it held
  // before is closed); on failure it is left as it was.
  static Ergebnis Oeffnen(Platform& platform, const AnsiString& pfad, OeffnenArt art,
                          OffeneDatei& datei);

  // True between a successful Oeffnen and the close.
  bool Offen() const { return platform_ != nullptr; }
  // The platform's handle, for the calls that take one (Kennung,
  // RechteUebernehmen, Verknuepfen, ...); valid only while Offen().
  DateiHandle Handle() const { return handle_; }

  // Writes all of `inhalt` (see the free AllesSchreiben); KeinHandle when not open.
  Ergebnis AllesSchreiben(std::string_view inhalt);
  // Closes the file and answers the platform's result; the file counts as
  // closed even when that fails. KeinHandle without a platform call when the
  // object holds no open file (closed already, moved from, never opened).
  Ergebnis Schliessen();

 private:
  OffeneDatei(Platform& platform, DateiHandle handle) : platform_(&platform), handle_(handle) {}

  Platform* platform_ = nullptr;  // null: owns no open file
  DateiHandle handle_ = 0;
};
