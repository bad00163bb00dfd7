#pragma once
// Reading the names of a class from an export of the school office's
// software: a CSV or text table in UTF-8 (with or without a mark), UTF-16
// with a mark or Windows-1252, its fields separated by semicolons, commas
// or tabs and quoted as RFC 4180 describes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

// The largest file read: a class list is a few kilobytes, a school's export
// at most a few megabytes.
inline constexpr std::size_t kImportHoechstens = 16 * 1024 * 1024;

using Csvzeile = std::vector<std::string>;

// The records of `text` with fields separated by `trenner`: a field in
// double quotes may hold the separator, line breaks and "" for a quote; a
// record ends at CR LF, LF or a lone CR outside quotes. Lenient where files
// are sloppy: a quote inside an unquoted field is an ordinary character,
// text after a closing quote is appended, a quote left open runs to the end.
// An empty last line is no record. Bytes pass unchanged.
std::vector<Csvzeile> CsvZerlegen(std::string_view text, char trenner);

enum class Importkodierung { Utf8, Utf8MitMarke, Utf16LE, Utf16BE, Ansi };

enum class Importfehler {
  keiner,
  nichtLesbar,  // the file cannot be read
  leer,         // no byte, or nothing but blanks
  zuGross,      // more than kImportHoechstens bytes
  binaer,       // not text: NUL bytes or other control characters
  eineSpalte,   // no separator gives more than one column
  kodierung     // NUL bytes as UTF-16 without a mark has them, but no text as UTF-16
};

// The table of an export. Each row keeps the fields the file gives it: rows
// are not padded to the widest, so a field beyond a row's end reads as empty.
// All fields lie in one buffer, so the table takes a few bytes per byte of
// the file whatever its shape (a row of 100,000 separators, 100,000 empty
// rows).
class Importtabelle {
 public:
  Importfehler fehler = Importfehler::keiner;
  Importkodierung kodierung = Importkodierung::Ansi;
  char trenner = ';';

  std::size_t Zeilenzahl() const { return zeilenEnden_.size(); }
  // The fields of row `zeile` (at least one for every row).
  std::size_t Feldzahl(std::size_t zeile) const;
  // The most fields of any row.
  std::size_t Breite() const { return breite_; }
  // A field, UTF-8; "" beyond the end of its row or of the table.
  std::string_view Feld(std::size_t zeile, std::size_t spalte) const;
  // The bytes the table holds (its buffers' capacity).
  std::size_t Speicherbedarf() const;

 private:
  friend class ImporttabellenAufbau;
  std::string text_;                        // every field's bytes, one after another
  std::vector<std::uint32_t> feldEnden_;    // where each field ends in text_
  std::vector<std::uint32_t> zeilenEnden_;  // where each row ends in feldEnden_
  std::size_t breite_ = 0;
};

// Decodes and splits the bytes of an export (see above), choosing the
// separator that gives the same number of columns (two or more) in most of
// the first rows; on a tie semicolon before tab before comma. UTF-16 without
// a mark is recognised by its NUL bytes (most units of a name list are
// Latin-1 letters, whose other byte is NUL).
Importtabelle ImportZerlegen(std::string_view bytes);
// Reads `pfad` and splits it. A file larger than kImportHoechstens is
// refused (zuGross) before a byte is read; anything but a regular file (a
// FIFO, a device) and any failure to read: nichtLesbar.
Importtabelle ImportDateiLesen(Platform& platform, const AnsiString& pfad);

// Which columns hold what (-1: none).
struct Importwahl {
  bool kopfzeile = false;  // the first row names the columns
  int name = -1;           // the whole name in one column
  int vorname = -1;        // or first and last name in two
  int nachname = -1;
  int klasse = -1;          // optional: only the rows of one class,
  std::string klassenwert;  // this one (compared trimmed, ignoring ASCII case; "": every class)
};

// A first guess from the column headings ("Name", "Schüler", "Vorname",
// "Nachname", "Familienname", "Klasse", ...); a first row with one of them
// counts as headings. Without any: no heading, the first column as name.
Importwahl ImportVorschlag(const Importtabelle& tabelle);
// The values of column `spalte` below the heading (when there is one),
// trimmed, each once, in the order met.
std::vector<std::string> ImportKlassen(const Importtabelle& tabelle, const Importwahl& wahl,
                                       int spalte);
// The names the choice gives, UTF-8: the name column, or first name, a
// blank and last name; rows without a name, and the heading, left out.
std::vector<std::string> ImportNamen(const Importtabelle& tabelle, const Importwahl& wahl);
// "# Namen werden übernommen." for `anzahl` names ("1 Name wird ..." for one),
// Windows-1252.
AnsiString ImportAnzahlText(std::size_t anzahl);
// The message for a file that cannot be taken ("" for keiner), Windows-1252.
AnsiString ImportMeldung(Importfehler fehler);
