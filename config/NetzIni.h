#pragma once
// netzwerk.ini: the record of its five settings, the line list with the
// encoding it was read in, the reader and the merge of the record into the
// lines. The learning programs read this file; every line that carries none
// of the five keys is written back exactly as it was read.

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
// with the encoding the file was read in. Windows-1252 files round-trip byte
// for byte through this form.
struct IniZeilen {
  std::vector<std::string> zeilen;
  IniKodierung kodierung = IniKodierung::Ansi;
};

// Decodes file bytes: byte-order mark (UTF-8, UTF-16 LE/BE) or else
// Windows-1252; lines end at CR LF, CR or LF; a NUL ends the text.
IniZeilen IniDekodieren(std::string_view bytes);
// Encodes the lines in their encoding, with its mark, CR LF after every line.
std::string IniKodieren(const IniZeilen& zeilen);

// Reads the file at `pfad` into `zeilen` (replacing its content). On failure
// `zeilen` is untouched and the result carries the system's error.
Ergebnis NetziniLesen(Platform& platform, const AnsiString& pfad, IniZeilen& zeilen);

// The reader: the record the lines describe (defaults for missing keys).
TNetziniRecord NetziniAuswerten(const IniZeilen& zeilen);
// The merge: key lines become canonical in place, missing keys are appended.
void NetziniEintragen(const TNetziniRecord& rec, IniZeilen& zeilen);

// The file side of saving, steps 5 and 6: clears a read-only attribute (or
// the attributes cannot be read), then writes the lines safely (temporary
// file, flush, rename over the old file, permissions kept). On any failure
// shows entry 5 and answers false; the old file is left byte for byte.
bool NetziniSchreiben(Platform& platform, Dialoge& dialoge, const AnsiString& pfad,
                      const IniZeilen& zeilen);
