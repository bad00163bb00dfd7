#pragma once
// The one seam between the program and the operating system. Everything the
// operations need from the machine (files, directories, environment, clock,
// random numbers) goes through this interface, so a test can swap in a double
// that fails on purpose. No POSIX or Win32 type appears here.
//
// Paths and names are AnsiString (Windows-1252 bytes); the implementation
// converts them to the file system's own encoding. Every lookup by name
// ignores letter case as the learning programs' file systems (Windows,
// Samba) do, for a to z and the other letters of Windows-1252 alike
// (GleichOhneFall): an exact match is taken first, otherwise the first entry
// whose name matches ignoring case. Names keep the case they were given when
// created. (On Windows the file system does all this itself.)

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnsiString.h"
#include "platform/Pfad.h"
#include "platform/Zufall.h"

// The native path separator: backslash on Windows (where "/" is accepted as
// input too, see IstTrenner), "/" elsewhere. Rules written for the backslash
// ("append one unless the path ends in one") apply to it unchanged.
inline constexpr char kTrenner = Trenner(kSystempfade);

// The failures the operations tell apart, whatever number the system uses.
enum class Fehlerart {
  NichtGefunden,      // no such file or directory (or a missing directory on the way)
  Vorhanden,          // the name exists already
  ZugriffVerweigert,  // no permission, or the file is read-only
  KeinVerzeichnis,    // a component of the path is a file, or a file was given as directory
  NichtLeer,          // the directory still holds entries
  Vertauscht,         // the entry is not the one expected (a link swapped in)
  EinAusgabe,         // the device failed, or a write made no progress
  KeinHandle,         // the handle belongs to no open file
  Laufwerkswechsel,   // a rename cannot move the entry to another file system (volume)
  KeineDatei,         // the entry is no regular file (a FIFO, a device, a directory, a socket)
  ZuGross,            // the file is larger than the read may take
  Voll,               // no room left on the volume (or the user's quota is used up)
  NurLesbar,          // the volume or medium is read-only
  NameZuLang,         // a name or the whole path is longer than the file system allows
  KeineAntwort,       // the server of a network path did not answer in time
};

// Outcome of a platform call: 0 on success, else the system's error number
// (errno on POSIX, the Win32 error code on Windows). Never thrown.
struct Ergebnis {
  int fehler = 0;
  bool ok() const { return fehler == 0; }
  explicit operator bool() const { return ok(); }
  // The reason of the failure for a message, in German, Windows-1252 ("" on
  // success): the catalogue's text for its kind (see Art), the system's own
  // description for a failure of no kind the program knows. Defined beside
  // the catalogue (common/Meldungen.cpp), which holds the texts.
  AnsiString Grund() const;
  // The system's own description of the failure, in the language the
  // system speaks, Windows-1252 ("" on success).
  AnsiString Systemtext() const;
  // The kind of the failure, from every number the system uses for it;
  // nullopt for a failure of no kind the program knows (and on success).
  std::optional<Fehlerart> Art() const;
  // The failure of that kind with the number this system gives it.
  static Ergebnis Aus(Fehlerart art);
  // True when the failure is of that kind (a kind may have several numbers).
  bool Ist(Fehlerart art) const;
};

// One entry of a directory listing.
struct Verzeichniseintrag {
  // As stored on disk, converted to Windows-1252; what 1252 cannot hold (and
  // bytes that are no valid text) is escaped (see NameAusNativ), so the name
  // addresses exactly this entry again.
  AnsiString name;
  bool verzeichnis = false;  // a directory (a symbolic link counts as what it points to)
  bool verknuepfung = false;  // the entry itself is a symbolic link (or reparse point)
  bool versteckt = false;    // hidden: the name starts with "." (Windows: the hidden attribute)
};

// Local wall-clock time.
struct Zeitpunkt {
  int jahr = 0, monat = 0, tag = 0, stunde = 0, minute = 0, sekunde = 0;
};

// The local time of a moment in nanoseconds since 1970 (UTC), with the
// daylight-saving rule of that day, as LetzteAenderung gives it: the time of
// a file read with its Dateimerkmale, with no second call to look it up.
// Implemented beside each system's platform.
Zeitpunkt Ortszeit(std::int64_t nanosekunden);

// An open file of the platform; only valid between Oeffnen and Schliessen.
using DateiHandle = std::intptr_t;

enum class OeffnenArt {
  NeuExklusiv,  // create; fails (Vorhanden) when a file of that name exists in any case
  // Create under exactly this name; fails (Vorhanden) only when that exact
  // name exists. For a caller that has already looked for the name in any
  // case (e.g. in one listing of a directory it fills with many files), so
  // the directory is not searched again for every file.
  NeuExklusivGeprueft,
  NeuOderLeeren,  // create or truncate an existing file (of that name in any case);
                  // a read-only file is refused (ZugriffVerweigert), as on Windows
  // A new file without a name yet, in the directory of the path given; it
  // appears under a name only through Verknuepfen, complete, and vanishes
  // when closed before. Where the file system cannot make a file without a
  // name, a hidden temporary name (".name.tmpNNN") stands in for it.
  NeuUnbenannt,
  // Opens a regular file for appending, creating it when missing; every
  // write goes to its end in one piece, also with other writers at the same
  // time (O_APPEND; Windows: append-only access). Never through a link at
  // the last component (Vertauscht), never anything but a regular file
  // (KeineDatei); a read-only file is refused (ZugriffVerweigert).
  Anhaengen
};

// Identifies one file on one volume, whatever its name.
struct Dateikennung {
  std::uint64_t geraet = 0;
  std::uint64_t nummer = 0;
  bool operator==(const Dateikennung&) const = default;
};

// How much of which file a read may take. Everything below the student-data
// directory is written by students and learning programs, so a read of it
// acts on the entry itself and never takes more than its kind allows.
struct Leseart {
  // At most this many bytes; a larger file fails (ZuGross) before any byte
  // is read, unless `nurEnde`.
  std::size_t hoechstens = 0;
  // Follows a symbolic link at the last component. Off, a link there fails
  // (Vertauscht): the read is about the entry itself.
  bool verknuepfungFolgen = false;
  // A larger file gives its last `hoechstens` bytes instead of failing.
  bool nurEnde = false;
};

// What a file was when it was read, taken from the open handle itself (never
// looked up again by name), so a copy can be given exactly that.
struct Dateimerkmale {
  Dateikennung kennung;
  std::uint64_t groesse = 0;
  // POSIX: the mode's permission bits (07777). Windows: 0444 for a read-only
  // file, else 0666.
  std::uint32_t rechte = 0;
  // Owner and group (POSIX user and group ids; 0 on Windows, where a copy
  // takes the folder's inherited rights).
  std::uint32_t besitzer = 0, gruppe = 0;
  // As owner or group for StandUebernehmen: that one stays as the file has it.
  static constexpr std::uint32_t kBehalten = 0xFFFFFFFFu;
  // Access and modification times in nanoseconds since 1970 (UTC).
  std::int64_t zugriff = 0, aenderung = 0;
  bool operator==(const Dateimerkmale&) const = default;
};

// What an entry is, looked at without following a symbolic link.
struct Eintragsdaten {
  bool datei = false;           // a regular file
  bool verzeichnis = false;     // a directory (not a link to one)
  bool verknuepfung = false;    // a symbolic link (or reparse point)
  long long alterSekunden = 0;  // seconds since its last modification (never negative)
};

class Platform {
 public:
  virtual ~Platform() = default;

  // ---- Files -------------------------------------------------------------
  // Reads the file into `inhalt` as `art` allows (see Leseart), and what the
  // open file was into `stand` when given. Opens without blocking (a FIFO
  // never hangs the reader) and refuses anything but a regular file
  // (KeineDatei), checked on the open handle. Fails (inhalt untouched) when
  // the file is missing or cannot be opened or read.
  virtual Ergebnis DateiLesen(const AnsiString& pfad, std::string& inhalt, const Leseart& art,
                              Dateimerkmale* stand = nullptr) = 0;
  // What the entry itself is (a link is not followed: Vertauscht; anything
  // but a regular file: KeineDatei). Fails when it is missing.
  virtual Ergebnis StandAbfragen(const AnsiString& pfad, Dateimerkmale& stand) = 0;
  // Gives the open file `ziel` the permission bits, owner and group (where
  // they differ from its own; POSIX only) and the times of `stand`. Call it
  // after the last write. Fails when the system refuses any of them (e.g. a
  // user who may not give a file away): the caller then drops the copy, or
  // asks again with Dateimerkmale::kBehalten as owner or group.
  virtual Ergebnis StandUebernehmen(const Dateimerkmale& stand, DateiHandle ziel) = 0;
  // Opens a file for writing; see OeffnenArt. New files get mode 0666 & ~umask
  // (Windows: the directory's inherited permissions, no attributes).
  virtual Ergebnis Oeffnen(const AnsiString& pfad, OeffnenArt art, DateiHandle& handle) = 0;
  // Writes at most daten.size() bytes; `geschrieben` tells how many went out.
  // A short write without error is possible; callers loop.
  virtual Ergebnis Schreiben(DateiHandle handle, std::string_view daten,
                             std::size_t& geschrieben) = 0;
  // Flushes the file's data to the disk.
  virtual Ergebnis Synchronisieren(DateiHandle handle) = 0;
  // Closes the handle; it is invalid afterwards even when this fails.
  virtual Ergebnis Schliessen(DateiHandle handle) = 0;
  // Deletes a file. Fails for a read-only file (ZugriffVerweigert), as on Windows, where
  // the attribute protects the file from deletion.
  virtual Ergebnis Loeschen(const AnsiString& pfad) = 0;
  // Renames a file or directory. Never replaces: fails (Vorhanden) when the
  // new name exists in any letter case, unless it is the same entry (a change
  // of case only). Works on read-only files. Fails (Laufwerkswechsel) when
  // the new name lies on another file system.
  virtual Ergebnis Umbenennen(const AnsiString& alt, const AnsiString& neu) = 0;
  // Renames `alt` over `ziel`, replacing it atomically (the last step of a
  // safe write). `ziel` is looked up ignoring case, so the existing entry is
  // replaced under its own name. `kennung` is the identity of the file that
  // was written as `alt` (Kennung): the rename is refused (Vertauscht) when the
  // entry named `alt` is another one by now (it was swapped, e.g. for a
  // symbolic link, by someone else who may write the directory); should the
  // swap fall between that check and the rename, a link that lands on `ziel`
  // is taken away again and the call fails as well.
  virtual Ergebnis Ersetzen(const Dateikennung& kennung, const AnsiString& alt,
                            const AnsiString& ziel) = 0;
  // The identity of an open file.
  virtual Ergebnis Kennung(DateiHandle handle, Dateikennung& kennung) = 0;
  // Gives the open file `ziel` the permission bits (read-only state included)
  // of the file `vorbild`; works on the handle, never looks a name up again.
  virtual Ergebnis RechteUebernehmen(const AnsiString& vorbild, DateiHandle ziel) = 0;
  // Gives the open file `ziel` the access and modification times of the
  // file `vorbild` (Windows: its creation time as well), so a copy keeps
  // them. Call it after the last write. Fails when `vorbild` is missing.
  virtual Ergebnis ZeitenUebernehmen(const AnsiString& vorbild, DateiHandle ziel) = 0;
  // Gives a file opened NeuUnbenannt the name `pfad`, complete as written so
  // far. Never replaces: fails (Vorhanden) when exactly that name exists (the
  // caller looks for the name in other letter cases itself).
  virtual Ergebnis Verknuepfen(DateiHandle handle, const AnsiString& pfad) = 0;

  // ---- Attributes --------------------------------------------------------
  virtual bool DateiExistiert(const AnsiString& pfad) = 0;        // a file, not a directory
  virtual bool VerzeichnisExistiert(const AnsiString& pfad) = 0;  // a directory
  // Read-only means nobody may write the file (Windows: the read-only
  // attribute). Fails when the entry is missing.
  virtual Ergebnis IstSchreibgeschuetzt(const AnsiString& pfad, bool& schreibgeschuetzt) = 0;
  // Whether this user may save the file anew as a save does (a new file
  // written beside it, then renamed over it): the system answers for the
  // user's own rights, and nothing on disk changes. POSIX: its folder must
  // let the user make and rename entries; that alone decides, as the file
  // is replaced, never written into (its read-only state is told by
  // IstSchreibgeschuetzt). Windows: the file itself (a link there asked
  // about as itself, never followed) may be written, and its folder takes
  // new files. Fails (ZugriffVerweigert, NurLesbar on a read-only volume)
  // when that is refused, and when the folder (Windows: the file) is missing.
  virtual Ergebnis SchreibrechtPruefen(const AnsiString& pfad) = 0;
  // Gives the owner write permission back (Windows: clears the read-only
  // attribute). Fails when the entry is missing.
  virtual Ergebnis SchreibschutzEntfernen(const AnsiString& pfad) = 0;
  // Last modification, local time.
  virtual Ergebnis LetzteAenderung(const AnsiString& pfad, Zeitpunkt& zeit) = 0;
  // Kind and age of the entry itself (a link is not followed). Fails when
  // the entry is missing.
  virtual Ergebnis EintragAbfragen(const AnsiString& pfad, Eintragsdaten& daten) = 0;

  // ---- Directories -------------------------------------------------------
  // Calls `besuch` for each entry; "." and ".." are not delivered. The entry
  // object is reused between calls. Fails when the listing cannot start; an
  // error later ends the listing with what was delivered so far. An
  // exception thrown by `besuch` ends the listing and passes on, the
  // directory closed (so a caller can stop between two entries).
  virtual Ergebnis Auflisten(const AnsiString& pfad,
                             const std::function<void(const Verzeichniseintrag&)>& besuch) = 0;
  // Creates the directory with every missing parent. Succeeds when it exists.
  virtual Ergebnis VerzeichnisAnlegen(const AnsiString& pfad) = 0;
  // Removes an empty directory; fails when anything is left in it.
  virtual Ergebnis VerzeichnisEntfernen(const AnsiString& pfad) = 0;
  virtual AnsiString AktuellesVerzeichnis() = 0;
  virtual Ergebnis VerzeichnisWechseln(const AnsiString& pfad) = 0;
  // The roots a user browses. POSIX: "/" first, then the home directory and
  // the mounted removable and network file systems. Windows: the drive roots
  // ("C:\") in letter order; a drive without a medium is listed too (its
  // listing answers "not ready" at once; no system box asks for a disk).
  virtual std::vector<AnsiString> Laufwerke() = 0;

  // ---- Environment -------------------------------------------------------
  // A variable's value; a missing one reads as "".
  virtual AnsiString Umgebung(const AnsiString& name) = 0;
  // USERNAME, else the login name (Windows: of the user this program runs as).
  virtual AnsiString Benutzername() = 0;
  // APPDATA, else $XDG_DATA_HOME, else ~/.local/share (Windows: APPDATA, else
  // the roaming application-data folder the shell names).
  virtual AnsiString AnwendungsdatenOrdner() = 0;
  // The folder for the user's own settings of programs: $XDG_CONFIG_HOME,
  // else ~/.config (Windows: APPDATA, else the roaming application-data
  // folder the shell names). "" when no home directory is known.
  virtual AnsiString KonfigurationsOrdner() = 0;
  // This machine's name as the host knows it, without a domain part (POSIX:
  // the host name up to its first "."; Windows: the computer name). "" when
  // the system gives none.
  virtual AnsiString Rechnername() = 0;
  // POSIX: effective user root, or member of group sudo, wheel or admin.
  // Windows: the Administrators group is among the groups of the thread's (else
  // the process's) access token, whether enabled or deny-only: a member counts
  // also when the program runs without elevation.
  virtual bool IstAdministrator() = 0;
  // The operating system's major version in Windows numbering; 0 on Linux,
  // where no program-files folder exists and the rule blocks nothing.
  virtual int BetriebssystemVersion() = 0;
  // The program-files folders, each with a separator at its end; none on
  // POSIX. On 64-bit Windows both "Program Files" and "Program Files (x86)".
  virtual std::vector<AnsiString> ProgrammeVerzeichnisse() = 0;
  virtual Zeitpunkt Jetzt() = 0;

  // The program's one pseudo-random generator.
  virtual Zufall& Zufallsgenerator() = 0;
};

// The part of a bounded read that is the same on every system, for the
// platforms' DateiLesen on a regular file of `groesse` bytes: a file larger
// than the bound is refused (ZuGross) before a byte is read, or with
// `nurEnde` started at its last `art.hoechstens` bytes through `springen`
// (the offset to start at). `lesen` reads once, up to `bitte` bytes into
// `ziel`, and tells how many came (0 at the end). One read is sized by the
// length, with one byte more that tells a file grown past the bound.
Ergebnis BegrenztLesen(
    std::uint64_t groesse, const Leseart& art,
    const std::function<Ergebnis(std::uint64_t ab)>& springen,
    const std::function<Ergebnis(char* ziel, std::size_t bitte, std::size_t& gelesen)>& lesen,
    std::string& inhalt);

// `pfad` with a separator appended unless it already ends in one (or is empty).
AnsiString MitTrenner(const AnsiString& pfad);

// The hidden temporary name under which a file for `pfad` is written before
// it takes its real name: "." + file name + ".tmp" + random digits, in the
// same directory.
AnsiString TemporaererName(const AnsiString& pfad, Zufall& zufall);
// For a directory entry named like a TemporaererName: the file name it was
// made for; else "".
std::string_view TemporaerFuer(std::string_view name);
