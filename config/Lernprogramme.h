#pragma once
// Every learning program below a folder at once: the search for each
// netzwerk.ini with what its settings say and what is wrong with them, and
// settings applied to many of them with the main window's save.
//
// The search reads and never writes. It follows no link, enters no
// student-data directory, class folder or system folder, goes no deeper than
// it is told, and lists a folder it cannot read as such and goes on. The
// same file reached by two paths is listed once.

#include <optional>
#include <vector>

#include "common/Fortschritt.h"
#include "common/Protokoll.h"
#include "config/Einstellungen.h"
#include "config/NetzIni.h"
#include "config/Pfadzuordnungen.h"
#include "platform/Platform.h"

// How deep the search goes by default: the folder searched is depth 0.
inline constexpr int kSuchtiefe = 6;

// What can be wrong with one installation, in the order the window lists it.
enum class Lernprogrammproblem {
  NichtLesbar,      // its netzwerk.ini could not be read
  OrdnerFehlt,      // the student-data directory is not there
  NichtErreichbar,  // a workstations' path that leads to no folder here
  Abweichend,       // another student-data directory than most installations name
  KeinPasswort      // no password is set
};

// Whether the settings could be saved as the main window saves them.
enum class Beschreibbarkeit {
  Ja,
  Programmordner,     // below a program-files folder: the main window blocks it
  Schreibgeschuetzt,  // the file is read-only
  // The system refuses this user what a save needs (Platform::
  // SchreibrechtPruefen; nothing is tried), or the file's state cannot be
  // looked at.
  KeinZugriff
};

struct Lernprogramm {
  AnsiString verzeichnis;  // the installation folder
  AnsiString iniPfad;      // its netzwerk.ini
  bool lesbar = false;
  AnsiString lesefehler;  // why it could not be read (NichtLesbar)
  IniKodierung kodierung = IniKodierung::Ansi;
  bool eigeneDateien = false;    // BENUTZE_EIGENE_DATEIEN
  AnsiString lzkVerzeichnis;     // LZKVERZEICHNIS as written
  Aufloesung ort;                // where the student-data directory lies here
  bool passwortGesetzt = false;  // never the password itself
  Beschreibbarkeit beschreibbar = Beschreibbarkeit::Ja;
  std::vector<Lernprogrammproblem> probleme;
  Dateikennung kennung;  // the file's identity, to list it once
};

// What the search passed over and why, beside the installations.
enum class Suchhinweisart {
  OrdnerNichtLesbar,  // a folder that could not be listed
  IniVerknuepfung,    // a netzwerk.ini that is a link: not followed
  IniKeineDatei       // a netzwerk.ini that is no regular file
};
struct Suchhinweis {
  Suchhinweisart art;
  AnsiString pfad;
  Ergebnis fehler;  // OrdnerNichtLesbar: the system's answer
};

struct Lernprogrammsuche {
  std::vector<Lernprogramm> programme;  // sorted by folder, ignoring case
  std::vector<Suchhinweis> hinweise;    // in the order met
  // The student-data directory most installations name (as the window
  // shows it); "" when no one has more than every other.
  AnsiString ueblichesVerzeichnis;
  std::size_t ordner = 0;  // folders listed
  bool abgebrochen = false;
  // Installations with at least one problem.
  std::size_t MitProblemen() const;
};

// Searches `wurzel` and the folders below it down to `tiefe` levels for
// netzwerk.ini files; workstations' paths are resolved through `zuordnungen`.
// Reports each folder listed to `fortschritt` (the total is not known) and
// stops between two folders when asked to; what was found so far is kept and
// `abgebrochen` set.
Lernprogrammsuche LernprogrammeSuchen(Platform& platform, const AnsiString& wurzel,
                                      const Pfadzuordnungen& zuordnungen, int tiefe = kSuchtiefe,
                                      Fortschritt* fortschritt = nullptr);

// The explanation of `problem` of `programm` (Windows-1252).
AnsiString ProblemText(const Lernprogramm& programm, Lernprogrammproblem problem,
                       const Lernprogrammsuche& suche);
// A short word for each problem, for a table cell or a machine.
const char* ProblemKennwort(Lernprogrammproblem problem);
// The note of what the search passed over.
AnsiString SuchhinweisText(const Suchhinweis& hinweis);
// The file's encoding as a short name ("ANSI", "UTF-8", "UTF-16 LE", "UTF-16 BE").
const char* KodierungName(IniKodierung kodierung);
// The writability as a short text.
AnsiString BeschreibbarkeitText(Beschreibbarkeit beschreibbar);
// The count line: "17 Lernprogramme, 3 mit Abweichungen".
AnsiString SuchzeileText(const Lernprogrammsuche& suche);

// ---- Settings applied to many -------------------------------------------

// The three settings to apply; nullopt leaves that one as each file has it.
struct Sammelwerte {
  std::optional<bool> eigeneDateien;
  std::optional<AnsiString> lzkVerzeichnis;
  std::optional<AnsiString> passwort;  // the stored (scrambled) form
  // The three of the settings remembered with "Einstellungen kopieren".
  static Sammelwerte AusKopie(const TNetziniRecord& kopie);
  bool Leer() const { return !eigeneDateien && !lzkVerzeichnis && !passwort; }
};

// What applying will do with one file, as the preview shows it.
enum class Uebernahmeplan {
  Aendern,      // the settings change as `aenderungen` list
  Gleich,       // the settings match already: the file is not touched
  Gesperrt,     // below a program-files folder: never written here
  NichtLesbar,  // missing or unreadable: never written over
};
struct Uebernahme {
  AnsiString verzeichnis;
  Uebernahmeplan plan = Uebernahmeplan::Gleich;
  std::vector<Wertaenderung> aenderungen;  // old -> new; the password as changed only
  AnsiString grund;                        // Gesperrt, NichtLesbar: why
  Einstellungen einstellungen;             // the file as read for the preview
  TNetziniRecord neu;
};

// Reads the netzwerk.ini of each of `verzeichnisse` and works out what
// applying `werte` changes; writes nothing.
std::vector<Uebernahme> UebernahmePlanen(Platform& platform,
                                         const std::vector<AnsiString>& verzeichnisse,
                                         const Sammelwerte& werte,
                                         Fortschritt* fortschritt = nullptr);

// What became of one file.
enum class Uebernahmeausgang {
  Gespeichert,
  Unveraendert,    // its settings matched already
  Gesperrt,        // program-files folder
  NichtLesbar,     // could not be read for the preview
  Geaendert,       // changed or deleted on disk since the preview: left as it is
  KeinZugriff,     // the write test failed
  Fehlgeschlagen,  // the write failed; the file is as it was
  Ausgelassen      // stopped before it came to this file
};
struct Uebernahmeergebnis {
  AnsiString verzeichnis;
  Uebernahmeausgang ausgang = Uebernahmeausgang::Unveraendert;
  AnsiString meldung;  // the reason for the failures
};

// Applies each plan in turn as the main window saves: the file must still be
// what the preview read, the write test must pass, the lines are merged in
// place in the file's encoding, the version replaced goes into the recovery
// area and the change into the log. A failure leaves that file as it was
// and goes on with the next. Stops between two files when asked to.
std::vector<Uebernahmeergebnis> UebernahmeAusfuehren(Platform& platform,
                                                     std::vector<Uebernahme>& plaene,
                                                     Fortschritt* fortschritt = nullptr);

// One line of the preview: "folder: KEY: old -> new; ..." or why it is left
// as it is.
AnsiString UebernahmeZeile(const Uebernahme& uebernahme);
// One line of the result.
AnsiString ErgebnisZeile(const Uebernahmeergebnis& ergebnis);
