#pragma once
// File operations behind the student manager and the new-students window:
// listing, renaming and deleting student files, cleaning names, creating the
// files for a list of names, and the class list "klasse.txt".

#include <optional>
#include <string>
#include <vector>

#include "common/Fortschritt.h"
#include "platform/Platform.h"

// Names (without ".LZK", any case) of the student files directly in `pfad`,
// hidden ones included, sorted ignoring letter case. Empty when the directory
// is missing or cannot be listed.
std::vector<AnsiString> SchuelerNamenLesen(Platform& platform, const AnsiString& pfad);

// Deletes pfad + name + ".lzk" (any case) recoverably: a checked copy goes
// into the recovery area first (GesichertLoeschen), under the file's name
// as on disk, and without one the file stays. A link or another special
// entry of that name holds no student data: it is removed itself, nothing
// read through it. False when the file stays or the name is not a bare name; then
// `meldung` (when given) receives what to tell the admin: M::SchuelerdateiNichtGeloescht, or why
// no copy could be made. pfad may end with a separator or not.
bool SchuelerdateiLoeschen(Platform& platform, const AnsiString& pfad, const AnsiString& name,
                           AnsiString* meldung = nullptr);

enum class Umbenennergebnis {
  unveraendert,    // blank, or equal to the current name ignoring case: nothing to do
  zuLang,          // more than 42 characters: M::NameZuLang, ask again
  ungueltig,       // holds "\", "/" or ":": M::SchuelerdateiNichtUmbenannt
  vorhanden,       // a student file of that name exists: M::SchuelerdateiVorhanden, ask again
  fehlgeschlagen,  // the rename failed: M::SchuelerdateiNichtUmbenannt
  umbenannt
};
// The answer of the rename input box with blanks and control characters
// removed at both ends and inner runs of blanks made single.
AnsiString UmbenennEingabeBereinigen(const AnsiString& eingabe);
// Renames pfad + aktuell + ".LZK" to pfad + neu + ".LZK" after the checks of
// the student manager, in this order: blank or equal to `aktuell` ignoring
// case, longer than 42, holding a backslash, "/", ":" (or a NUL byte), a file of
// that name in any case, the rename itself. `neu` is already cleaned
// (UmbenennEingabeBereinigen). Never replaces a file.
Umbenennergebnis SchuelerdateiUmbenennen(Platform& platform, const AnsiString& pfad,
                                         const AnsiString& aktuell, const AnsiString& neu);

// Cleans one line of a name list into a file name (may give ""): trimmed,
// codes below 30 and the characters ! $ * , . / : ; < > ? [ backslash ] ^ { | }
// section sign and degree sign made blanks, runs of blanks made one, trimmed
// again, cut to 42 characters. The result never holds a separator.
// `gekuerzt` (when given) tells whether the cut took characters away.
AnsiString SchuelerNameBereinigen(const AnsiString& zeile, bool* gekuerzt = nullptr);

struct AnlegeZaehler {
  int angelegt = 0;
  int fehlgeschlagen = 0;
  int nichtErreicht = 0;  // lines not reached: creating was stopped before them
};
// Creates the student files for every line of `zeilen` in `pfad` (cleaned,
// empty names and existing files passed over, each create exclusive). Lists
// the directory once and remembers the names it creates, so a name twice in
// the list is created once. Afterwards it lists the directory again: a file
// it created that now has a twin in another letter case, made meanwhile by
// someone else, is removed again if unchanged and counts as existing, so
// that windows creating the same names at the same time leave one file per
// name (see ZwillingenWeichen). Logs the number created, when any.
// Reports each line to `fortschritt` and stops between files when asked.
AnlegeZaehler SchuelerdateienAnlegen(Platform& platform, const AnsiString& pfad,
                                     const std::vector<AnsiString>& zeilen,
                                     Fortschritt* fortschritt = nullptr);
// The final message of creating: M::SchuelerdateienAngelegt, with "Bei n Datei(en) traten
// Fehler auf! " before it when some failed, and after a stop how many lines
// were not reached.
AnsiString AnlegeMeldung(const AnlegeZaehler& zaehler);

enum class TextKodierung { Ansi, Utf8, Utf16LE, Utf16BE };
// The name list as the window holds it: Unicode text (UTF-8) and the encoding
// it is saved in.
struct Klassentext {
  // UTF-8; lines joined by "\n", as a plain-text edit gives them. A final
  // "\n" means the text ends with a line break. Reading turns CR LF and a
  // lone CR into "\n"; writing takes CR LF and a lone CR in the text as one
  // break each, so save, load and save again give the same bytes.
  std::string text;
  // Ansi unless the file read began with a UTF-8 or UTF-16 byte-order mark.
  TextKodierung kodierung = TextKodierung::Ansi;
};
// The text of the bytes of a "klasse.txt": the encoding its mark names (none:
// Windows-1252), the mark left out, line breaks made "\n". Never fails:
// what the encoding cannot decode becomes "?".
Klassentext KlasseTxtDekodieren(std::string_view bytes);
// The bytes KlasseTxtSchreiben writes for `liste` (see there).
std::string KlasseTxtKodieren(const Klassentext& liste);
// Reads pfad + "klasse.txt" (any case); nullopt when there is none or it
// cannot be read. The mark is not part of the text; a file without one is
// read as Windows-1252.
std::optional<Klassentext> KlasseTxtLesen(Platform& platform, const AnsiString& pfad);
// Writes the list as pfad + "klasse.txt" safely (a failed write leaves the
// old file as it was): lines separated by CR LF, a final break only where the
// text has one. Ansi text is Windows-1252, characters it lacks become "?";
// the other encodings are written with their mark, also for an empty list.
// An Ansi list whose first bytes would read as a mark is written as UTF-8
// with its mark instead, so it reads back as the same text. A written list
// is logged.
Ergebnis KlasseTxtSchreiben(Platform& platform, const AnsiString& pfad, const Klassentext& liste);
