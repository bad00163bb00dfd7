#pragma once
// Moving student files from one class folder into another: a few chosen
// ones, or every one of a folder (the end-of-year promotion).

#include <vector>

#include "platform/Platform.h"

enum class Verschiebeergebnis {
  verschoben,
  vorhanden,      // the target folder holds that name in some letter case: nothing done
  fehlgeschlagen  // nothing done: the file is where it was
};

// Moves the file `quelle` to the new name `ziel` (in another directory). A
// rename where both lie on one file system; across file systems a copy
// (content, times, permission bits) written without a name, given its name
// only when complete, read back and compared, and only then the original
// deleted. Never replaces an entry of that name in any letter case. On every
// failure the file is left at exactly one of the two places (a copy that
// cannot be completed is removed again); a read-only file cannot be moved
// across file systems, since its original could not be deleted.
Verschiebeergebnis DateiVerschieben(Platform& platform, const AnsiString& quelle,
                                    const AnsiString& ziel);

struct Verschiebebericht {
  int verschoben = 0;
  std::vector<AnsiString> vorhanden;       // names skipped: the target holds them
  std::vector<AnsiString> fehlgeschlagen;  // names that stayed after a failure
};

// Moves the student files named `namen` (without ".LZK") from the directory
// `von` into the directory `nach` (with or without a final separator), each
// under its own file name. Lists both directories once; a name not found in
// `von` counts as failed. `von` and `nach` the same directory: nothing moves,
// every name fails.
Verschiebebericht SchuelerdateienVerschieben(Platform& platform, const AnsiString& von,
                                             const AnsiString& nach,
                                             const std::vector<AnsiString>& namen);

// The summary of a move into the class `klasse`: how many were moved, then
// the names skipped because they exist in the target and the names that
// failed, each group on its own lines.
AnsiString VerschiebeMeldung(const Verschiebebericht& bericht, const AnsiString& klasse);

struct Zielklasse {
  AnsiString name;  // the folder's name
  AnsiString pfad;  // its full path, ending with a separator
  bool operator==(const Zielklasse&) const = default;
};
// The folders a student file of the directory `pfad` can be moved into,
// sorted ignoring case, hidden ones left out: the class folders in it when
// it has any (it is the student-data directory itself), else the other
// folders beside it (the other classes).
std::vector<Zielklasse> Zielklassen(Platform& platform, const AnsiString& pfad);
