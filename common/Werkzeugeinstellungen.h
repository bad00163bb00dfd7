#pragma once
// The tool's own settings: an INI file "QuendalNetzwerk/einstellungen.ini" in
// the administrator's configuration folder (never among the student data).
// Sections "[Name]" hold lines "Schluessel=Wert"; section names and keys are
// compared ignoring ASCII case, blanks around them do not count, lines
// starting with ";" or "#" are comments. The file is UTF-8; in memory its text
// is 8-bit as every path of the program (see NameAusNativ), so a path holding
// characters Windows-1252 lacks survives the round trip.
//
// Every part of the tool keeps its settings in a section of its own and
// writes only that section; every other line (other sections, comments,
// unknown keys, a byte-order mark, the line ends) keeps its bytes exactly.
//
// The file is the administrator's own: it may be a symbolic link (kept with
// his other dotfiles), and is read through it; a save never replaces such a
// link, nor a read-only file, by a regular file of its own: it refuses.

#include <chrono>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Platform.h"

// The file's path: the configuration folder, "QuendalNetzwerk", the file
// name; "" when the platform knows no configuration folder.
AnsiString WerkzeugeinstellungenPfad(Platform& platform);

using Einstellungszeilen = std::vector<std::pair<AnsiString, AnsiString>>;

class Werkzeugeinstellungen {
 public:
  // Reads the file at WerkzeugeinstellungenPfad (through a symbolic link, at
  // most Lesegrenze::kEigeneDatei). A missing file (or folder) reads as
  // empty settings and succeeds; a file that cannot be read (also a FIFO or
  // a device, refused without waiting) fails and leaves the settings empty.
  Ergebnis Laden(Platform& platform);
  // Takes the file's bytes (UTF-8, a byte-order mark at the start is skipped
  // and kept for Text).
  void Auswerten(std::string_view bytes);

  // The value of `schluessel` in `abschnitt` (the first when it occurs more
  // than once), trimmed; `vorgabe` when there is none.
  AnsiString Wert(std::string_view abschnitt, std::string_view schluessel,
                  std::string_view vorgabe = {}) const;
  // The value as a whole decimal number; `vorgabe` when it is missing or is
  // no such number (or does not fit).
  long long Zahl(std::string_view abschnitt, std::string_view schluessel, long long vorgabe) const;
  // Every key of `abschnitt` with its value, in file order.
  Einstellungszeilen Abschnitt(std::string_view abschnitt) const;

  // Replaces the keys of `abschnitt` by `werte`, in that order, after its
  // first heading; keys under a repeated heading of it go too (the section
  // is added at the end when it is missing). Comments in it stay. Keys and
  // values hold no line break.
  void AbschnittSetzen(std::string_view abschnitt, const Einstellungszeilen& werte);
  // The bytes the file gets: every line AbschnittSetzen did not write as
  // it was read.
  std::string Text() const;
  // Writes the file safely (a failure leaves the old file byte for byte),
  // creating the folder first. Fails when no configuration folder is known,
  // and refuses, writing nothing, an existing file that is read-only
  // (ZugriffVerweigert), a symbolic link (Vertauscht) or no regular file
  // (KeineDatei). On failure `fehlerOrt` (when given) names the path that
  // failed.
  Ergebnis Speichern(Platform& platform, AnsiString* fehlerOrt = nullptr) const;

 private:
  struct Zeile {
    AnsiString text;  // without its line end, 8-bit (NameAusNativ)
    std::string roh;  // the bytes in the file, line end included
  };
  // A line this program writes, with the system's line end.
  static Zeile NeueZeile(AnsiString text);

  std::string marke_;  // the byte-order mark the file started with, or ""
  std::vector<Zeile> zeilen_;
};

// Reads the file anew, replaces the keys of `abschnitt` and writes it safely:
// what other parts of the tool wrote meanwhile stays. A file that exists but
// cannot be read is not written over.
Ergebnis AbschnittSchreiben(Platform& platform, std::string_view abschnitt,
                            const Einstellungszeilen& werte, AnsiString* fehlerOrt = nullptr);

// How many days a deleted file stays recoverable: "Aufbewahrungstage" in
// section "[Wiederherstellung]", 30 when it is missing or no number, kept
// between 1 and 3650 (0 would empty the recovery area at every start).
int Aufbewahrungstage(Platform& platform);

// How long the first look at a directory on a server may wait for its
// answer (VerzeichnisErreichbar): "WartezeitSekunden" in section "[Netz]",
// 5 seconds when it is missing or no number, kept between 1 and 60.
std::chrono::milliseconds Netzwartezeit(Platform& platform);

// The size in bytes at which the change log starts a new file:
// "HoechstgroesseKB" in section "[Protokoll]", 1024 (1 MB) when it is missing
// or no number, kept between 64 KB and 1 GB.
std::uint64_t ProtokollHoechstgroesse(Platform& platform);
// The smallest size ProtokollHoechstgroesse answers: a log below it needs
// no look at the settings.
inline constexpr std::uint64_t kProtokollMindestgroesse = 64 * 1024;
