#pragma once
// The texts of the main window's student-data status panel and of the hint
// shown for a directory without netzwerk.ini (Windows-1252).

#include "classes/Klassenordnerliste.h"
#include "platform/AnsiString.h"

// The class-folder line: no, one or several class folders. With several, the
// names follow in the list's order, each as two blanks, the name in brackets
// and a comma; a name that would bring the text to 250 characters or more is
// replaced by " ..." (each name is tested on its own).
AnsiString KlassenZeile(const Klassenordnerliste& klassen);
// The student line for `anzahl` student files.
AnsiString SchuelerZeile(int anzahl);
// The hint for `anzahl` (> 0) student files directly in `verzeichnis`.
AnsiString SchuelerHinweis(const AnsiString& verzeichnis, int anzahl);
