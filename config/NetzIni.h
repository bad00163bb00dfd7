#pragma once
// netzwerk.ini: the record of its five settings, the line list with the
// encoding it was read in, the reader and the merge of the record into the
// lines. The learning programs read this file; every line that carries none
// of the five keys is written back exactly as it was read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

struct TNetziniRecord {
  bool benutzeEigeneDateien = false;
  AnsiString lzkVerzeichnis;
  AnsiString audioPfad;
  AnsiString passwort;
  bool namenSperren = false;
  bool operator==(const TNetziniRecord&) const = default;
};

enum class IniKodierung { Ansi, Utf8, Utf16LE, Utf16BE };

// The lines of a netzwerk.ini with the encoding the file was read in. A line
// read from the file is only where its bytes stand in the bytes read (in the
// file's encoding, without the line end); its Unicode text (UTF-8, no line
// end) is decoded when asked for. A line the merge replaced or appended has
// its text instead. So a line the merge leaves alone is written back byte for
// byte, even when its text could not be decoded (invalid UTF-8, a lone UTF-16
// surrogate), and a large file costs no text for the many lines no one reads.
class IniZeilen {
 public:
  IniZeilen() = default;
  // Lines that all have their text and no bytes read (built, not read).
  static IniZeilen AusTexten(std::vector<std::string> texte,
                             IniKodierung kodierung = IniKodierung::Ansi);
  // The lines of a file's bytes; see IniDekodieren.
  static IniZeilen AusBytes(std::string gelesen);

  std::size_t Anzahl() const { return zeilen_.size(); }
  bool Leer() const { return zeilen_.empty(); }
  IniKodierung Kodierung() const { return kodierung_; }
  // Line `i`'s text, UTF-8 ("?" for what its bytes do not decode to).
  std::string Text(std::size_t i) const;
  // Every line's text, in order.
  std::vector<std::string> Texte() const;
  // Line `i`'s bytes as read, or nullopt when it is written from its text.
  std::optional<std::string_view> Bytes(std::size_t i) const;
  // The file's bytes as read (empty for lines not read from a file).
  const std::string& Gelesen() const { return gelesen_; }

  // Line `i` gets `text` (UTF-8) and is written from it from now on.
  void Ersetzen(std::size_t i, std::string text);
  void Anhaengen(std::string text);

  // Line `i`'s first character when it is ASCII, else '\0' (also for an
  // empty line). Noted from the file's bytes when the lines are split, so
  // that telling a line apart by it decodes nothing; where those bytes do not
  // decode, the text shows "?" and this gives '\0': neither is a letter.
  char ErstesAscii(std::size_t i) const { return zeilen_[i].erstes; }

  friend std::vector<std::string_view> IniStuecke(const IniZeilen& zeilen, std::string& kodiert);

 private:
  struct Zeile {
    std::size_t anfang = 0, laenge = 0;  // where its bytes stand in gelesen_
    std::uint32_t text = 0;              // 1 + its index in texte_, or 0: from its bytes
    char erstes = '\0';                  // see ErstesAscii
    // Its bytes are followed by CR LF in the file's encoding, the line end
    // written: it and the line read after it go out in one piece.
    bool crlf = false;
    // An odd last byte of UTF-16 follows the line's bytes: its text shows it
    // as "?", but it is no unit of the line and is not written back.
    bool ungerade = false;
  };
  // A line written from `texte_[index]`.
  Zeile EigeneZeile(std::size_t index) const;
  void Utf16Zerlegen(std::size_t versatz, bool bigEndian);
  void ZeilenReservieren(std::size_t bytes);

  std::vector<Zeile> zeilen_;
  std::vector<std::string> texte_;
  IniKodierung kodierung_ = IniKodierung::Ansi;
  std::string gelesen_;
};

// Decodes file bytes: byte-order mark (UTF-8, UTF-16 LE/BE) or else
// Windows-1252; lines end at CR LF, CR or LF; a NUL ends the text. Each line
// keeps where its bytes stand. An odd last byte of UTF-16 is no code
// unit: the text shows it as "?", but it is not among the line's bytes, since
// written back it would shift the line end and every line after it by one byte.
IniZeilen IniDekodieren(std::string_view bytes);
// Encodes the lines in their encoding, with its mark, CR LF after every line:
// a line's bytes as read where it has them, else its text encoded.
std::string IniKodieren(const IniZeilen& zeilen);
// The same bytes in pieces, for writing them without a copy into one buffer:
// runs of lines read whose line ends already are the ones written are views
// of the bytes read; what is encoded anew (the mark, lines written from their
// text, other line ends) stands in `kodiert`. The views are valid while the
// lines and `kodiert` stay unchanged.
std::vector<std::string_view> IniStuecke(const IniZeilen& zeilen, std::string& kodiert);

// Reads the file at `pfad` into `zeilen` (replacing its content). On failure
// `zeilen` is untouched and the result carries the system's error.
Ergebnis NetziniLesen(Platform& platform, const AnsiString& pfad, IniZeilen& zeilen);

// The reader: the record the lines describe (defaults for missing keys).
TNetziniRecord NetziniAuswerten(const IniZeilen& zeilen);
// The merge: key lines become canonical in place (written from their new
// text), missing keys are appended.
void NetziniEintragen(const TNetziniRecord& rec, IniZeilen& zeilen);

// The file side of saving: clears a read-only attribute (or
// the attributes cannot be read), then writes the lines safely (temporary
// file, flush, rename over the old file, permissions kept). On any failure
// the old file is left byte for byte.
struct Inischreibung {
  Ergebnis ergebnis;  // the system's answer to the failing step
  AnsiString ort;     // the path that step worked on: the file, or its directory when
                      // the temporary file could not be created there
  explicit operator bool() const { return static_cast<bool>(ergebnis); }
};
Inischreibung NetziniSchreiben(Platform& platform, const AnsiString& pfad, const IniZeilen& zeilen);
// The message for a failed `schreibung`: entry 5 followed by "\r\rGrund: " +
// the system's reason + "\r" + the path.
AnsiString NetziniSchreibfehler(const Inischreibung& schreibung);
