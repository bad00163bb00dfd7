#pragma once
// The change of school year: every class folder of the student-data
// directory moves up one grade in one planned step ("5a" becomes "6a"), the
// leavers' classes go into an archive folder below the same directory
// (never deleted), and the whole step can be taken back once as long as no
// class folder was made, renamed or removed since.
//
// Planning never touches the disk beyond listing it; the run renames one
// class folder per step (a rename moves the folder with everything in it,
// klasse.txt included, so a class is always whole: all at its old or all at
// its new place). Before the run a record of it goes into the tool's own
// data (Verwaltungsordner), from which the way back is found. A lock file
// in the student-data directory, created exclusively, keeps a second
// administrator from changing the same directory at the same time.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "common/Fortschritt.h"
#include "platform/Platform.h"

// ---- Names and grades ------------------------------------------------------

// The grade in a class name: the first run of digits, when it is 1 to 13
// ("5a", "Klasse 5b", "05a"); nullopt for a name without one (or with a
// larger number first, like "Archiv 2025-26").
std::optional<int> Klassenstufe(std::string_view name);
// The name one grade up: that run of digits counted up by one, keeping a
// leading zero ("05a" -> "06a", "09a" -> "10a", "9a" -> "10a"); "" for a
// name without a grade.
AnsiString NameEineStufeHoeher(std::string_view name);
// The highest grade to suggest among `klassen`: 10, or the highest grade
// found when that is 11 to 13.
int VorgeschlageneAbschlussstufe(const std::vector<AnsiString>& klassen);
// The name of the archive folder for a change made at `jetzt`: "Archiv "
// and the school year ending in that year's summer ("Archiv 2025-26" in
// 2026).
AnsiString ArchivordnerName(const Zeitpunkt& jetzt);
// True when `name` may be written as a folder by the change and kept in its
// record: KlassennameZulaessig, not blanks only, no control character.
bool JahreswechselnameZulaessig(std::string_view name);

// ---- The plan --------------------------------------------------------------

enum class Vorhaben {
  aufruecken,   // renamed to `ziel`
  archivieren,  // moved into the archive folder under its own name
  bleibt        // left as it is
};

struct Planzeile {
  AnsiString klasse;  // the class folder's name as on disk
  Vorhaben vorhaben = Vorhaben::bleibt;
  AnsiString ziel;   // aufruecken: the new name
  int schueler = 0;  // student files in the folder, for the preview
};

struct Jahreswechselplan {
  AnsiString basis;   // the student-data directory, with a separator at its end
  AnsiString archiv;  // the archive folder's name below basis
  std::vector<Planzeile> zeilen;
};

// The suggestion for `klassen`: a class below `abschlussstufe` moves up
// one grade, one at or above it is archived, one without a grade stays.
std::vector<Planzeile> PlanVorschlagen(const std::vector<AnsiString>& klassen, int abschlussstufe);
// The suggestion for the class folders of `basis` (as KlassenordnerLesen
// finds them), each with its count of student files; `abschlussstufe`
// nullopt takes VorgeschlageneAbschlussstufe, `archiv` "" ArchivordnerName.
Jahreswechselplan PlanLesen(Platform& platform, const AnsiString& basis,
                            std::optional<int> abschlussstufe = std::nullopt,
                            const AnsiString& archiv = {});

enum class Planfehlerart {
  zielUngueltig,    // klassen[0] to ziel: not a JahreswechselnameZulaessig (or its own name is not)
  zielDoppelt,      // klassen (two or more) would all become ziel
  zielVorhanden,    // klassen[0] to ziel: an entry of that name stays where it is
  imArchiv,         // klassen[0]: the archive folder holds that name already
  archivUngueltig,  // ziel, the archive folder's name, is no valid name or is a file
  kreis             // klassen would take each other's names in a circle
};
struct Planfehler {
  Planfehlerart art;
  std::vector<AnsiString> klassen;
  AnsiString ziel;
  bool operator==(const Planfehler&) const = default;
};
struct Planpruefung {
  std::vector<Planfehler> fehler;
  // The rows that change (indexes into the plan's zeilen), in the order the
  // run takes them: a class leaves its name before another takes it, the
  // archived ones and the top grades first.
  std::vector<std::size_t> reihenfolge;
  bool ok() const { return fehler.empty(); }
};
// Checks `plan` against the names of the entries of its basis (`eintraege`,
// files too) and of its archive folder (`imArchiv`, empty while it does not
// exist); names compare ignoring letter case. Pure: no disk.
Planpruefung PlanPruefen(const Jahreswechselplan& plan, const std::vector<AnsiString>& eintraege,
                         const std::vector<AnsiString>& imArchiv);
// The same against the disk as it is now.
Planpruefung PlanPruefen(Platform& platform, const Jahreswechselplan& plan);
// One line naming the fault, for the window and the command line.
AnsiString PlanfehlerText(const Planfehler& fehler);
// What the row will do, for the preview: "wird zu ...", "kommt ins Archiv
// ...", "bleibt".
AnsiString VorhabenText(const Planzeile& zeile, const AnsiString& archiv);

// ---- The run and the way back ----------------------------------------------

struct Jahreswechselschritt {
  AnsiString von;   // the name before, below basis
  AnsiString nach;  // the name after: below basis, or below the archive folder when archiviert
  bool archiviert = false;
  bool operator==(const Jahreswechselschritt&) const = default;
};

enum class Jahreswechselende {
  fertig,             // every step done
  planFehlerhaft,     // the plan did not pass PlanPruefen on the disk as it is: nothing done
  gesperrt,           // another change is in progress (the lock file exists): nothing done
  abgebrochen,        // stopped between classes (Fortschritt): `erledigt` are done
  fehlgeschlagen,     // a step failed: `erledigt` are done, `klasse` and the rest are not
  keineAufzeichnung,  // the record could not be written: nothing done
  nichtsZuTun,        // the way back: no record for this directory
  geaendert           // the way back: the class folders changed since: nothing done
};

struct Jahreswechselbericht {
  Jahreswechselende ende = Jahreswechselende::fertig;
  std::vector<Jahreswechselschritt> erledigt;  // in the order done
  AnsiString klasse;                           // fehlgeschlagen: the class that stayed
  AnsiString grund;       // fehlgeschlagen, keineAufzeichnung, gesperrt: why (Windows-1252)
  AnsiString archiv;      // the archive folder's name
  Planpruefung pruefung;  // planFehlerhaft: the faults
};

// The lock file's name in the student-data directory (hidden).
inline constexpr std::string_view kJahreswechselSperre = ".quendal-schuljahreswechsel";
// The record of the last change, in Verwaltungsordner.
AnsiString JahreswechselAufzeichnung(Platform& platform);

// Carries out `plan`: takes the lock, checks the plan again against the
// disk, writes the record, makes the archive folder when it is needed,
// then renames one class folder per step in PlanPruefen's order, reporting
// each to `fortschritt` and stopping between classes when asked. Each step
// is logged. Stops at the first failure; every class is then whole at its
// old or its new place. The lock goes again at the end.
Jahreswechselbericht JahreswechselAusfuehren(Platform& platform, const Jahreswechselplan& plan,
                                             Fortschritt* fortschritt = nullptr);

// What the way back would do for `basis`: the steps to take back (newest
// first) with ende fertig; nichtsZuTun without a record for this directory;
// geaendert when class folders were made, renamed or removed since. Changes
// nothing.
Jahreswechselbericht RueckgaengigPruefen(Platform& platform, const AnsiString& basis);
// Puts every class folder of the last change in `basis` back under its old
// name, newest step first, after RueckgaengigPruefen found nothing changed;
// each step logged, stopping between classes when asked and at the first
// failure (the record stays, so the rest can be taken back later). When all
// are back, an archive folder the change made is removed if empty, and the
// record is deleted. `erledigt` lists the steps taken back.
Jahreswechselbericht JahreswechselRueckgaengig(Platform& platform, const AnsiString& basis,
                                               Fortschritt* fortschritt = nullptr);

// The message for a run (`rueckgaengig` false) or the way back: what was
// done, what stopped it and which classes are unchanged.
AnsiString JahreswechselMeldung(const Jahreswechselbericht& bericht, bool rueckgaengig);
// "alt -> neu" of one step (the archive's path for an archived class).
AnsiString SchrittText(const Jahreswechselschritt& schritt, const AnsiString& archiv);
