#pragma once
// Moving student files from one class folder into another: a few chosen
// ones, or every one of a folder (the end-of-year promotion).

#include <vector>

#include "common/Fortschritt.h"
#include "common/Lesegrenzen.h"
#include "platform/Platform.h"

enum class Verschiebeergebnis {
  verschoben,
  vorhanden,      // the target folder holds that name in some letter case: nothing done
  fehlgeschlagen  // nothing done: the file is where it was
};

// Moves the file `quelle` to the new name `ziel` (in another directory). A
// rename where both lie on one file system (it moves the entry itself,
// whatever it is). Across file systems a copy of the entry itself: only a
// regular file, never through a link, at most `art` allows; written without
// a name with the original's owner, group, permission bits and times, given
// its name only when complete, read back and compared; then the original is
// read again and deleted only when it is still what was copied (a read-only
// original loses its read-only state just before, and gets it back when it
// cannot be deleted after all). Never replaces an entry of that name in any
// letter case. On every failure the file is left at exactly one of the two
// places (a copy that cannot be completed is removed again), and `grund`,
// when given, gets why (Windows-1252).
Verschiebeergebnis DateiVerschieben(Platform& platform, const AnsiString& quelle,
                                    const AnsiString& ziel, AnsiString* grund = nullptr,
                                    const Leseart& art = Lesegrenze::kSchuelerdatei);

// What became of a class's "klasse.txt" when all its students moved.
enum class KlasseTxtVerbleib {
  nichtGefragt,    // not part of the move
  verschoben,      // moved with the students
  vorhanden,       // stayed: the target folder holds one already (never replaced)
  fehlgeschlagen,  // stayed after a failure (klasseTxtGrund says why)
};

struct Verschiebebericht {
  int verschoben = 0;
  std::vector<AnsiString> vorhanden;       // names skipped: the target holds them
  std::vector<AnsiString> fehlgeschlagen;  // names that stayed after a failure
  std::vector<AnsiString> gruende;         // why each of fehlgeschlagen stayed, in its order
  std::vector<AnsiString> unberuehrt;      // names not reached: the move was stopped before them
  KlasseTxtVerbleib klasseTxt = KlasseTxtVerbleib::nichtGefragt;
  AnsiString klasseTxtGrund;
};

// Moves the student files named `namen` (without ".LZK") from the directory
// `von` into the directory `nach` (with or without a final separator), each
// under its own file name. Lists both directories once; a name not found in
// `von` counts as failed. `von` and `nach` the same directory: nothing moves,
// every name fails. A name the target holds already is skipped, unless it
// is the same file left there by a move that was cut off between the copy
// and the deletion of the original (a regular file of the same bytes and
// modification time): then that move is finished, the original deleted.
// Reports each name to `fortschritt` and stops between files when asked:
// the names not reached go to `unberuehrt`.
Verschiebebericht SchuelerdateienVerschieben(Platform& platform, const AnsiString& von,
                                             const AnsiString& nach,
                                             const std::vector<AnsiString>& namen,
                                             Fortschritt* fortschritt = nullptr);

// True when the directory `von` holds a "klasse.txt" (in any letter case).
bool HatKlasseTxt(Platform& platform, const AnsiString& von);
// Moves the "klasse.txt" of the directory `von` into the directory `nach`
// as DateiVerschieben does, never replacing one there, and notes the outcome
// in `bericht`.
void KlasseTxtVerschieben(Platform& platform, const AnsiString& von, const AnsiString& nach,
                          Verschiebebericht& bericht);

// The summary of a move into the class `klasse`: how many were moved, then
// the names skipped because they exist in the target and the names that
// failed with the reason of each, each group on its own lines; then what
// became of the class list when it was part of the move; last, after a stop,
// the names left untouched.
AnsiString VerschiebeMeldung(const Verschiebebericht& bericht, const AnsiString& klasse);

// What a directory of student files is to the window that shows it.
enum class Ordnerart {
  Datenverzeichnis,  // the student-data directory: its class folders are below it
  Klassenordner,     // a class folder: the other classes lie beside it
};

struct Zielklasse {
  AnsiString name;  // the folder's name
  AnsiString pfad;  // its full path, ending with a separator
  bool operator==(const Zielklasse&) const = default;
};
// The folders a student file of the directory `pfad` can be moved into,
// sorted ignoring case, hidden ones left out: for the student-data
// directory the class folders in it, for a class folder the other folders
// beside it (the other classes; never its own subfolders).
std::vector<Zielklasse> Zielklassen(Platform& platform, const AnsiString& pfad, Ordnerart art);
