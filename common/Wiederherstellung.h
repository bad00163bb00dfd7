#pragma once
// The recovery area: before this tool deletes a student file or another
// program file, it copies it into the admin's application-data folder
// (Verwaltungsordner, never among the student data, so the learning
// programs never see it), checks the copy byte for byte and only then
// deletes the file. A deleted file can be put back to its place for a number
// of days (Aufbewahrungstage). Each saved netzwerk.ini also leaves its
// previous version here, the last ten per file.
//
// Layout: <Verwaltungsordner>Wiederherstellung/<JJJJMMTT-hhmmss>-<n>/ holds
// "datei" (the bytes) and "herkunft" (where it lay and what it was, see
// Herkunft). An entry counts once "herkunft" exists: it is written last.
//
// The area is read as the student data is: an entry is a real directory
// holding regular files, never a link, and nothing is taken from or deleted
// through one (a restore takes only the copy the list found, known by its
// identity). A record is checked before it is believed: a restore writes
// only into the folder the file lay in, below the directory recorded with it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/NamenOhneFall.h"
#include "common/Ordnersperre.h"
#include "platform/Platform.h"

// Where a deleted file lay and what it was: the record "herkunft" of an
// entry. The file lay in `basis` + `ordner` (its class folder; "" when it
// lay in `basis` itself) under the name `datei`, exactly as on disk.
struct Herkunft {
  // Absolute, with a separator at its end; no "." or ".." in it. The
  // directory holding the class folder: the student-data directory.
  AnsiString basis;
  AnsiString ordner;
  AnsiString datei;
  // Mode bits, owner, group and times of the file when it was deleted;
  // none in a record of an older version of this program.
  std::optional<Dateimerkmale> merkmale;
  // basis + ordner with a separator at its end (basis alone without ordner).
  AnsiString Verzeichnis() const;
  AnsiString Pfad() const { return Verzeichnis() + datei; }
  bool operator==(const Herkunft&) const = default;
};
// The record of the file at `pfad` (made absolute against the current
// directory and cleared of "." and ".."): its directory's parent as basis,
// its directory's name as ordner. Nullopt when the parts do not pass
// HerkunftGueltig (a control character, a name of dots only, no parent).
std::optional<Herkunft> HerkunftVon(Platform& platform, const AnsiString& pfad);
// True when a restore by `h` can only write into basis + ordner: basis is
// absolute, ends with a separator and has no component of dots and blanks
// only (".", ".."); ordner (when given) and datei are single names (no
// separator, NUL byte, other control character, not dots and blanks only),
// and datei is a program file (".LZK", ".INI", ".USR" in any case).
bool HerkunftGueltig(const Herkunft& h);
// The text of the record "herkunft" (Windows-1252, one "key=value" a line).
// `h` must be HerkunftGueltig: no value holds a line break.
std::string HerkunftText(const Herkunft& h);
// The record of `text`; nullopt unless it is one HerkunftText writes (every
// key once, numbers in range) and HerkunftGueltig. The record of an older
// version, the original path alone, is read as HerkunftVon it, without
// merkmale.
std::optional<Herkunft> HerkunftLesen(std::string_view text);

// One deleted file in the recovery area.
struct Sicherung {
  AnsiString ordner;  // the entry's directory, with a separator at its end
  AnsiString pfad;    // where the file lay (herkunft.Pfad())
  Herkunft herkunft;
  Zeitpunkt geloescht;
  // The copy "datei" as the list found it (its identity, size, mode and
  // times): a restore takes only that file.
  Dateimerkmale kopie;
  // The file's name without its extension (a student's name).
  AnsiString Name() const;
  // The name of the directory it lay in (the class folder).
  AnsiString Klasse() const;
  // The directory it lay in, with a separator at its end.
  AnsiString Verzeichnis() const;
  // The file name with its extension.
  AnsiString Dateiname() const;
};

enum class Sicherloeschung {
  geloescht,       // copied, checked, deleted
  nichtGesichert,  // no copy could be made or checked: nothing was deleted
  nichtGeloescht   // the copy was fine, the delete failed: the file stays (no entry kept)
};
struct SicherLoeschergebnis {
  Sicherloeschung art = Sicherloeschung::nichtGesichert;
  AnsiString grund;  // nichtGesichert: the message naming why (Windows-1252)
  // geloescht: the entry's directory; "" when the entry held no data (a
  // symbolic link, a FIFO, a device) and was removed itself, nothing kept.
  AnsiString sicherung;
};
// Deletes the file at `pfad` recoverably (see above). The file is read as
// the entry itself: never through a link, only a regular file, at most
// Lesegrenze::kSchuelerdatei. A link or another special entry under the
// name holds no student data: it is removed itself (never what it points
// to) and nothing is kept; a directory stays. Nothing is lost at any
// failing step: the file is either still in place or whole in the area
// with its mode bits, owner, group and times. The deletion is logged.
SicherLoeschergebnis GesichertLoeschen(Platform& platform, const AnsiString& pfad);

// The deleted files in the area, newest first. Only entries that are real
// directories holding a regular "datei" and a valid record (HerkunftLesen)
// are listed.
std::vector<Sicherung> SicherungenLesen(Platform& platform);

enum class Wiederherstellung {
  wiederhergestellt,
  vorhanden,      // a file of that name exists in the directory (any case): nothing done
  ungueltig,      // the name is no plain file name, or not of a program file
  fehlgeschlagen  // reading the copy or writing the file failed; `grund` says why
};
// Puts the file of `s` back into its directory under `dateiname` (with its
// extension), never replacing a file, with the mode bits, times and (where
// the system lets this user give them) owner and group it had. The record
// is read again and must still be the one listed, and the copy read must be
// the very file the list found (not another one, nor one changed since, nor
// one reached through a link put in the entry's place): otherwise the
// restore fails. The basis must exist, the class folder is made again when
// missing, and a link in its place is refused. On success the entry leaves
// the area and the restore is logged.
Wiederherstellung Wiederherstellen(Platform& platform, const Sicherung& s,
                                   const AnsiString& dateiname, AnsiString* grund = nullptr);

// Restores several entries one after another (a selection in the window, the
// numbers given on the command line), each as Wiederherstellen does. The
// folders they go to are held for the whole run (Ordnersperre), and each
// folder is looked at once in the run, not once per file: whether it is a
// real directory or missing, and one listing for the names it holds in any
// letter case; the names this run puts there are added to it. A name that
// someone else puts into such a folder meanwhile in another letter case is
// not seen then (exactly that name is never replaced all the same).
class Wiederherstellungslauf {
 public:
  // `sicherungen`: the entries this run will restore (their folders are held).
  Wiederherstellungslauf(Platform& platform, const std::vector<const Sicherung*>& sicherungen);
  Wiederherstellung Wiederherstellen(const Sicherung& s, const AnsiString& dateiname,
                                     AnsiString* grund = nullptr);

 private:
  struct Ordner {
    enum class Art { da, fehlt, verknuepfung } art = Art::fehlt;
    NamenOhneFall namen;  // what it holds (da), in any letter case
  };
  // What this run knows of the folder `h` restores into, looked at when
  // first asked; nullptr with `fehler` set when the look failed.
  Ordner* OrdnerAnsehen(const Herkunft& h, Ergebnis& fehler);

  Platform& platform_;
  Ordnersperre sperre_;
  // By the folder's path (GrossAscii, without a final separator).
  std::map<AnsiString, Ordner> ordner_;
};

// Removes the entries deleted more than `tage` days before now (the
// platform's clock); answers how many. Failures are left for the next start.
// A link named like an entry is left alone: nothing is deleted through it.
int AlteSicherungenEntfernen(Platform& platform, int tage);

// Keeps the bytes `inhalt` of netzwerk.ini at `pfad` as they were before a
// save; of each file the ten newest versions stay. False when it could not.
bool NetzwerkIniVersionSichern(Platform& platform, const AnsiString& pfad, std::string_view inhalt);
// The kept versions of netzwerk.ini at `pfad` (their files), oldest first.
std::vector<AnsiString> NetzwerkIniVersionen(Platform& platform, const AnsiString& pfad);
