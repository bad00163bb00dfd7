#pragma once
#include <span>
#include <string_view>

#include "platform/Platform.h"

// Writes `inhalt` to `pfad` without ever leaving a truncated file: a
// temporary file in the same directory, flushed to disk, then renamed over
// the old one, whose permission bits it takes over (a new file gets the
// default ones). On failure the temporary file is removed and the old file is
// left byte for byte. Built only from Platform calls, so a fault-injecting
// double can fail any step. On failure `fehlerOrt` (when given) receives the
// path the failing step worked on: the directory when the temporary file
// could not be created there, else the file itself.
Ergebnis DateiSicherSchreiben(Platform& platform, const AnsiString& pfad, std::string_view inhalt,
                              AnsiString* fehlerOrt = nullptr);
// The same for content in pieces, written one after the other: a large file
// that is mostly bytes already in memory needs no copy into one buffer.
Ergebnis DateiSicherSchreiben(Platform& platform, const AnsiString& pfad,
                              std::span<const std::string_view> stuecke,
                              AnsiString* fehlerOrt = nullptr);

// True when `pfad` is a regular file (never a link) untouched for so long
// (ten minutes) that the program instance that made it for a moment must have
// died: a temporary file of a killed save, a mark of a killed batch.
bool VonAbgebrochenemLauf(Platform& platform, const AnsiString& pfad);

// Removes this program's temporary files left in the directory of `pfad` by
// a save that was killed: named like a TemporaererName made for the file of
// `pfad` or for a student file, regular files only (never a link), older than
// a few minutes. Failures are ignored.
void VerwaisteTemporaereEntfernen(Platform& platform, const AnsiString& pfad);

// Writes all of `inhalt` to an open file, looping over short writes; a write
// that makes no progress fails (EinAusgabe).
Ergebnis AllesSchreiben(Platform& platform, DateiHandle handle, std::string_view inhalt);
