#pragma once
// The log of the changes this tool makes on disk, kept with the admin (in
// his application-data folder, beside the recovery area), never among the
// student data: one line per change with time, user, action, path and
// details. One call per kind of change; each appends its line at once, in
// one write to the end of the file, so several instances of the tool can
// log at the same time without losing or tearing a line. When a line would
// take the file past the size set in the tool's settings
// (ProtokollHoechstgroesse), the file becomes the previous one
// ("protokoll.1.txt", replacing the one before) and a new one begins. A log
// that cannot be written (also a read-only one, which is never written
// over) never stops the change itself: the failure is kept for the window to
// report once per run (FehlerAbholen).

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

// The directory of the tool's own data: <application-data folder>/
// QuendalNetzwerk/, with a separator at its end; "" when the platform
// names no application-data folder.
AnsiString Verwaltungsordner(Platform& platform);

// One line of the log as read back.
struct Protokollzeile {
  AnsiString zeit;  // "JJJJ-MM-TT hh:mm:ss", local time
  AnsiString benutzer;
  AnsiString aktion;
  AnsiString pfad;
  AnsiString einzelheiten;  // may be empty
};

// A setting of netzwerk.ini whose value a save changed.
struct Wertaenderung {
  AnsiString schluessel;  // as written, e.g. "LZKVERZEICHNIS"
  AnsiString alt, neu;
  bool geheim = false;  // the password: logged only as changed
};

namespace Protokoll {
// While one lives on a thread, the lines of that thread's changes are kept
// and written together when it ends, in one write to the end of the file:
// an operation on many files (moving a class, deleting a class folder,
// restoring) makes one append to the log, not one per file, which on a
// file server saves a round trip or more per file. Nested ones collect into
// the outermost.
class Sammlung {
 public:
  explicit Sammlung(Platform& platform);
  ~Sammlung();
  Sammlung(const Sammlung&) = delete;
  Sammlung& operator=(const Sammlung&) = delete;

 private:
  friend void Aufnehmen(Platform& platform, const AnsiString& zeile);
  Platform& platform_;
  AnsiString zeilen_;
  bool aussen_;
};

void SchuelerdateienAngelegt(Platform& platform, const AnsiString& verzeichnis, int anzahl);
void SchuelerdateiUmbenannt(Platform& platform, const AnsiString& alt, const AnsiString& neu);
// A student file, or another program file of a class folder; `sicherung`
// is where its copy lies in the recovery area ("" for none).
void DateiGeloescht(Platform& platform, const AnsiString& pfad, const AnsiString& sicherung);
void DateiWiederhergestellt(Platform& platform, const AnsiString& pfad);
void SchuelerdateiVerschoben(Platform& platform, const AnsiString& von, const AnsiString& nach);
void KlassenordnerAngelegt(Platform& platform, const AnsiString& pfad);
void KlassenordnerUmbenannt(Platform& platform, const AnsiString& alt, const AnsiString& neu);
void KlassenordnerGeloescht(Platform& platform, const AnsiString& pfad);
void KlasseTxtGespeichert(Platform& platform, const AnsiString& pfad);
// The change of school year: one class folder moved from `von` to `nach`
// (renamed, or into the archive folder), taken back, and the archive folder
// it made or removed again.
void Jahreswechsel(Platform& platform, const AnsiString& von, const AnsiString& nach);
void JahreswechselZurueck(Platform& platform, const AnsiString& von, const AnsiString& nach);
void ArchivordnerAngelegt(Platform& platform, const AnsiString& pfad);
void ArchivordnerEntfernt(Platform& platform, const AnsiString& pfad);
void KlasseTxtVerschoben(Platform& platform, const AnsiString& von, const AnsiString& nach);
// Lists each changed value; the password's values never appear.
void NetzwerkIniGespeichert(Platform& platform, const AnsiString& pfad,
                            const std::vector<Wertaenderung>& aenderungen);

// How much of the log the window shows: the newest lines within this many
// bytes, taken from the previous file too when the current one is shorter.
inline constexpr std::size_t kLesenHoechstens = std::size_t{1} << 20;

// The newest lines of the log (see kLesenHoechstens), newest first; only
// that much is read. Empty when there is none yet or it cannot be read (a
// link or anything but a regular file is not read); then `fehler` (when
// given) tells why. A log not begun yet is no failure.
std::vector<Protokollzeile> Lesen(Platform& platform, Ergebnis* fehler = nullptr);
// The path of the log file ("" without an application-data folder).
AnsiString Datei(Platform& platform);
// The path of the previous log file ("" without an application-data folder).
AnsiString VorigeDatei(Platform& platform);
// The message about the first failed write of this run, once: "" when
// every line was written or the failure was reported already.
AnsiString FehlerAbholen();
// Forgets a failure and that it was reported (a new run, for tests).
void FehlerZuruecksetzen();
// Writes `zeile` (one or more whole lines) now, or keeps it for the
// Sammlung of this thread.
void Aufnehmen(Platform& platform, const AnsiString& zeile);
}  // namespace Protokoll

// The line the log holds for `zeile`, with its line end: the fields apart by
// tabs, a tab or line break inside a field written as a blank.
AnsiString ProtokollzeileText(const Protokollzeile& zeile);
// The lines of `bytes` of the log, oldest first; empty lines are skipped.
// `abgeschnitten`: the bytes are the end of a larger file, so the part up to
// the first line feed is dropped (a line the cut may have split).
std::vector<Protokollzeile> ProtokollzeilenAuswerten(std::string_view bytes, bool abgeschnitten);

// True when `zeile` holds `filter` in any of its fields, ASCII case ignored;
// an empty filter matches every line.
bool ProtokollzeilePasst(const Protokollzeile& zeile, std::string_view filter);
