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
// "datei" (the bytes) and "herkunft" (the original path, the only content).
// An entry counts once "herkunft" exists: it is written last.

#include <vector>

#include "platform/Platform.h"

// One deleted file in the recovery area.
struct Sicherung {
  AnsiString ordner;  // the entry's directory, with a separator at its end
  AnsiString pfad;    // where the file lay
  Zeitpunkt geloescht;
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
  AnsiString grund;      // nichtGesichert: the message naming why (Windows-1252)
  AnsiString sicherung;  // geloescht: the entry's directory
};
// Deletes the file at `pfad` recoverably (see above). Nothing is lost at any
// failing step: the file is either still in place or whole in the area.
// The deletion is logged.
SicherLoeschergebnis GesichertLoeschen(Platform& platform, const AnsiString& pfad);

// The deleted files in the area, newest first.
std::vector<Sicherung> SicherungenLesen(Platform& platform);

enum class Wiederherstellung {
  wiederhergestellt,
  vorhanden,      // a file of that name exists in the directory (any case): nothing done
  ungueltig,      // the name is no plain file name
  fehlgeschlagen  // reading the copy or writing the file failed; `grund` says why
};
// Puts the file of `s` back into its directory under `dateiname` (with its
// extension), never replacing a file; the missing directory is made again.
// On success the entry leaves the area and the restore is logged.
Wiederherstellung Wiederherstellen(Platform& platform, const Sicherung& s,
                                   const AnsiString& dateiname, AnsiString* grund = nullptr);

// Removes the entries deleted more than `tage` days before now (the
// platform's clock); answers how many. Failures are left for the next start.
int AlteSicherungenEntfernen(Platform& platform, int tage);

// Keeps the bytes `inhalt` of netzwerk.ini at `pfad` as they were before a
// save; of each file the ten newest versions stay. False when it could not.
bool NetzwerkIniVersionSichern(Platform& platform, const AnsiString& pfad, std::string_view inhalt);
// The kept versions of netzwerk.ini at `pfad` (their files), oldest first.
std::vector<AnsiString> NetzwerkIniVersionen(Platform& platform, const AnsiString& pfad);
