#pragma once
// Looking into one directory of the student-data tree (never below it):
// sorting its entries into five kinds, deleting the program's own files,
// counting the student files.

#include "classes/Klassenordnerliste.h"
#include "common/Fortschritt.h"
#include "platform/Platform.h"

struct Scanergebnis {
  int schuelerdateien = 0;
  int iniDateien = 0;
  int usrDateien = 0;
  int sonstige = 0;
  int ordner = 0;
  AnsiString status;  // the status text, CR line breaks
};

// Scans `pfad` (with or without a final separator) into `ergebnis`; returns
// schuelerdateien. A directory that cannot be listed counts as empty.
// Stops between entries when `fortschritt` asks; then `ergebnis` holds
// only what was seen so far and no status text.
int OrdnerScannen(Platform& platform, const AnsiString& pfad, Scanergebnis& ergebnis,
                  const Fortschritt* fortschritt = nullptr);
struct Loeschzaehler {
  int gefunden = 0;    // program files found
  int geloescht = 0;   // of those, deleted
  int unberuehrt = 0;  // of those, not reached: the deletion was stopped before them
  // Why the first file that stayed for want of a recovery copy stayed
  // ("" when none did).
  AnsiString nichtGesichert;
};
// Deletes every LZK, INI and USR file directly in `pfad` (nothing else, no
// attribute changed, no retry), each recoverably (GesichertLoeschen: a file
// without a checked copy stays; a link, FIFO or device of such a name is
// removed itself, never read); answers how many of how many went. A
// directory that cannot be listed gives 0 of 0.
// Reports each file to `fortschritt` and stops between files when asked.
Loeschzaehler ProgrammdateienLoeschen(Platform& platform, const AnsiString& pfad,
                                      Fortschritt* fortschritt = nullptr);
// The message of a deletion: "n von m Quendal-Dateien gelöscht!", or with
// "Nur " in front and "konnten gelöscht werden!" when some stayed; then,
// after an empty line, why a file had no recovery copy; after a stop, how
// many were not reached.
AnsiString LoeschMeldung(const Loeschzaehler& zaehler);
// Number of student files directly in `pfad`; 0 when it cannot be listed.
// Stops between entries when `fortschritt` asks (then the answer counts
// only what was seen).
int SchuelerdateienZaehlen(Platform& platform, const AnsiString& pfad,
                           const Fortschritt* fortschritt = nullptr);
// The status panel's two numbers from one listing of `pfad`: answers the
// number of student files (as SchuelerdateienZaehlen) and fills `klassen` with the
// class folders (as KlassenordnerLesen). An empty `pfad` lists nothing and leaves
// `klassen` as it is. Stops between entries when `fortschritt` asks; then
// `klassen` stays as it is and the answer counts only what was seen.
int SchuelerUndKlassenLesen(Platform& platform, const AnsiString& pfad, Klassenordnerliste& klassen,
                            const Fortschritt* fortschritt = nullptr);
