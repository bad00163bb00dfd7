#pragma once
// netzwerk.ini: the record of its five settings, the line list with the
// encoding it was read in, the reader and the merge of the record into the
// lines. The learning programs read this file; every line that carries none
// of the five keys is written back exactly as it was read.

#include <optional>
#include <string>
#include <vector>

#include "common/Dialoge.h"
#include "platform/Platform.h"

struct TNetziniRecord {
  bool Benutze_eigene_dateien = false;
  AnsiString LZKVerzeichnis;
  AnsiString AudioPfad;
  AnsiString Password;
  bool Namen_Sperren = false;
  bool operator==(const TNetziniRecord&) const = default;
};

enum class IniKodierung { Ansi, Utf8, Utf16LE, Utf16BE };

// The lines of a netzwerk.ini as Unicode text (UTF-8 strings, no line ends),
// with the encoding the file was read in. Beside the text each line read keeps
// its bytes as they stood in the file (in its encoding, without the line end),
// so that a line the merge leaves alone is written back byte for byte, even
// when its text could not be decoded (invalid UTF-8, a lone UTF-16 surrogate).
struct IniZeilen {
  std::vector<std::string> zeilen;
  IniKodierung kodierung = IniKodierung::Ansi;
  // The file's bytes as read, kept whole so that a line needs no copy of its own.
  std::string gelesen;
  // Where a line's bytes (without the line end) stand in `gelesen`.
  struct Stelle {
    std::size_t anfang = 0, laenge = 0;
  };
  // Parallel to `zeilen`: where each line's bytes stand, or nullopt for a line
  // to be written from its text (one that NetziniEintragen replaced). Lines
  // beyond its end (appended ones, or all of them when it is empty) are
  // written from their text as well.
  std::vector<std::optional<Stelle>> roh;
};

// Decodes file bytes: byte-order mark (UTF-8, UTF-16 LE/BE) or else
// Windows-1252; lines end at CR LF, CR or LF; a NUL ends the text. Each line
// keeps where its bytes stand in `roh`. An odd last byte of UTF-16 is no code
// unit: the text shows it as "?", but it is not among the line's bytes, since
// written back it would shift the line end and every line after it by one byte.
IniZeilen IniDekodieren(std::string_view bytes);
// Encodes the lines in their encoding, with its mark, CR LF after every line:
// a line's bytes as read where it has them, else its text encoded.
std::string IniKodieren(const IniZeilen& zeilen);

// Reads the file at `pfad` into `zeilen` (replacing its content). On failure
// `zeilen` is untouched and the result carries the system's error.
Ergebnis NetziniLesen(Platform& platform, const AnsiString& pfad, IniZeilen& zeilen);

// The reader: the record the lines describe (defaults for missing keys).
TNetziniRecord NetziniAuswerten(const IniZeilen& zeilen);
// The merge: key lines become canonical in place (written from their new
// text), missing keys are appended.
void NetziniEintragen(const TNetziniRecord& rec, IniZeilen& zeilen);

// The file side of saving, steps 5 and 6: clears a read-only attribute (or
// the attributes cannot be read), then writes the lines safely (temporary
// file, flush, rename over the old file, permissions kept). On any failure
// shows entry 5 followed by "\r\rGrund: " + the system's reason + "\r" + the
// path the failing step worked on (the file, or its directory when the
// temporary file could not be created there), and answers false; the old file
// is left byte for byte.
bool NetziniSchreiben(Platform& platform, Dialoge& dialoge, const AnsiString& pfad,
                      const IniZeilen& zeilen);
