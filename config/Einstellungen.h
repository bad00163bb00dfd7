#pragma once
// The state of a run of the main window and the rules behind its panels,
// without a widget: the settings being edited, the netzwerk.ini they came
// from, the effective student-data directory, the program-files rule and the
// texts these give. The window mirrors this state into its controls, asks
// the questions and shows the messages; the methods here answer with values
// and show no box.

#include <optional>

#include "common/Protokoll.h"
#include "config/NetzIni.h"
#include "config/Pfadzuordnungen.h"
#include "platform/Platform.h"

// "C:" and "C:\" as the Windows systems typed them, and the root of this
// platform ("/"; on Windows also "C:/", the current drive's root "\" and a
// whole network share "\\server\share\"): such a root cannot serve as
// student-data directory. Other drive roots pass.
bool IstStammverzeichnis(const AnsiString& pfad);

// The settings whose values differ between `alt` and `neu`, as the file
// writes their keys, trimmed; the password marked secret.
std::vector<Wertaenderung> Wertaenderungen(const TNetziniRecord& alt, const TNetziniRecord& neu);

// What the value of PASSWORD holds.
enum class Passwortstand {
  Keins,           // blank: no password is set
  Verschluesselt,  // the scrambled form (holds "#")
  Klartext         // written into the file by hand in plain text
};
Passwortstand PasswortStand(const AnsiString& wert);
// The password as the settings panel shows it: as stored when it is the
// scrambled form or blank; a value in plain text is masked, one "*" per
// character.
AnsiString PasswortAnzeige(const AnsiString& wert);

// The program-files rule: from Windows Vista on (major version 6 or more),
// what lies below a program-files folder (64-bit Windows has two) cannot be
// edited here. The notice naming `verzeichnis` when it is blocked; "" when
// editing is allowed (no folder known, an older Windows, the folder itself or
// anywhere else).
AnsiString Programmordnersperre(Platform& platform, const AnsiString& verzeichnis);

// The warning the first showing of the main window gives a user who is no
// administrator (who cannot write below the program folders); "" for an
// administrator.
AnsiString Startwarnung(Platform& platform);

// The message for a netzwerk.ini at `pfad` that exists but could not be read.
AnsiString LesefehlerText(const AnsiString& pfad, const Ergebnis& fehler);

// Before Windows Vista (major version 1 to 5) the first existing of the fixed
// start directories becomes the process's current directory; when none
// exists, or on any other version, it stays. The directory to start in: the
// process's current directory afterwards.
AnsiString StartverzeichnisWaehlen(Platform& platform);

// What a file was when it was read, to tell later whether someone else has
// changed it since.
struct Dateistand {
  bool vorhanden = false;     // the entry existed
  bool verknuepfung = false;  // it was a symbolic link (or reparse point)
  bool lesbar = false;        // its bytes could be read
  std::string inhalt;         // those bytes
};
// The state of the file at `pfad` now.
Dateistand DateistandLesen(Platform& platform, const AnsiString& pfad);
enum class Dateivergleich {
  unveraendert,  // as read: same kind, same bytes (a mere new time changes nothing)
  geaendert,     // other bytes, now a link, now unreadable, or there now and not before
  geloescht      // there before, gone now
};
Dateivergleich DateistaendeVergleichen(const Dateistand& vorher, const Dateistand& jetzt);

// What became of a directory typed or browsed for LZKVERZEICHNIS.
enum class LzkAntwort {
  Keine,            // nothing changed
  Uebernommen,      // the value was taken
  Stammverzeichnis  // a drive root, refused: M::StammverzeichnisVerboten is due
};

// What loading the selected directory's netzwerk.ini found.
enum class Ladeergebnis {
  Geladen,     // a usable file: its settings are the ones being edited
  KeineDatei,  // missing or without lines: the settings stay as they were
  Lesefehler   // exists but cannot be read: Lesefehler() names the reason
};

// What the check before a save found.
enum class Speicherpruefung {
  frei,        // the file on disk is as read (or written): go on with the write test
  lesefehler,  // the file could not be read and is never saved over: a message
  geaendert,   // another program or admin changed or replaced it: a question
  geloescht    // it was deleted meanwhile: a question
};

class Einstellungen {
 public:
  // The settings as edited.
  const TNetziniRecord& Werte() const { return werte_; }
  // The settings as last loaded or at the last save attempt.
  const TNetziniRecord& Vergleichsbasis() const { return vergleichsbasis_; }
  // The copy buffer of the two top-bar buttons.
  const TNetziniRecord& Kopie() const { return kopie_; }
  // The lines of the last netzwerk.ini read.
  const IniZeilen& Zeilen() const { return zeilen_; }
  // There are unsaved changes.
  bool Geaendert() const { return geaendert_; }
  // The selected directory's netzwerk.ini.
  const AnsiString& IniPfad() const { return iniPfad_; }

  // The effective student-data directory as last computed ("" at first): the
  // directory the status panel, its links and the write test work on.
  const AnsiString& Datenverzeichnis() const { return datenverzeichnis_; }
  // Where the effective directory lies on this machine: the folder the
  // status panel reads, the managers and the write test work on. A
  // workstations' path resolved through the mappings; "" while it cannot be
  // resolved (see Ort()).
  const AnsiString& Arbeitsverzeichnis() const { return ort_.pfad; }
  // How the effective directory was resolved.
  const Aufloesung& Ort() const { return ort_; }
  // The hint the status panel shows below the effective directory: where it
  // lies here, that it is not mapped (then `zuordnen`: the link to the
  // mappings belongs beside it), that it lies outside every share, or "".
  struct Zuordnungshinweis {
    AnsiString text;
    bool zuordnen = false;
  };
  Zuordnungshinweis Hinweis(Platform& platform) const;
  // The path mappings in use; the effective directory is resolved anew at
  // its next computation.
  void ZuordnungenSetzen(Pfadzuordnungen zuordnungen) { zuordnungen_ = std::move(zuordnungen); }
  const Pfadzuordnungen& Zuordnungen() const { return zuordnungen_; }
  // The message while the file at IniPfad exists but could not be read;
  // "" otherwise. Such a file is never saved over.
  const AnsiString& Lesefehler() const { return lesefehler_; }
  // BENUTZE_EIGENE_DATEIEN is ON: each student's data goes to his own folder.
  bool EigeneDateien() const { return werte_.benutzeEigeneDateien; }
  // LZKVERZEICHNIS holds "%USERNAME%" (ASCII case ignored): one directory per
  // student, where class folders make no sense.
  bool ProSchueler() const;

  // Reads the netzwerk.ini of `verzeichnis` (IniPfad follows it in any case).
  // A usable file replaces the lines, the settings and the comparison base
  // and clears Geaendert; a missing one changes nothing else; an unreadable
  // one empties the lines and keeps the settings. What the file was is kept
  // for the check before a save.
  Ladeergebnis Laden(Platform& platform, const AnsiString& verzeichnis);

  // ---- Saving: check, (the window's question,) write test, write ---------
  // The check before a save. The comparison base takes the edited settings
  // first, whatever follows (except SpeichernAbbrechen). The file at IniPfad
  // is compared with what was read: lesefehler while it could not be read,
  // geaendert or geloescht when it is no longer what was read. Writes nothing.
  Speicherpruefung SpeichernPruefen(Platform& platform);
  // The message (lesefehler) or the question (geaendert, geloescht) for
  // `pruefung`; "" for frei. The question's buttons are Ueberschreiben,
  // NeuLaden and Abbrechen, Abbrechen preset.
  AnsiString PruefungText(Speicherpruefung pruefung) const;
  // Cancel at the question: nothing changes, not even the comparison base.
  void SpeichernAbbrechen() { vergleichsbasis_ = basis_; }
  // Reload at the question: the edits are dropped and the file is read again.
  void NeuLaden(Platform& platform);
  // The directory the write test before the write works on.
  AnsiString Speicherordner() const;
  // Writes `rec` into the file at IniPfad (see NetziniSchreiben), after
  // SpeichernPruefen answered frei or the admin chose to overwrite. On
  // success the version the check found is kept in the recovery area, the
  // values changed against it are logged and Geaendert is cleared.
  Inischreibung Schreiben(Platform& platform, const TNetziniRecord& rec);
  // No at the question before leaving unsaved changes: the comparison base
  // takes the edits; Geaendert stays, so the next directory change asks
  // again until a file is loaded.
  void UngespeichertBelassen() { vergleichsbasis_ = werte_; }

  // Computes the effective student-data directory from the settings: the
  // application-data folder + "Quendal" in own-files mode, else
  // LZKVERZEICHNIS, else `verzeichnis` (the selected one); the first
  // "%USERNAME%" becomes the user's name.
  void DatenverzeichnisBestimmen(Platform& platform, const AnsiString& verzeichnis);
  // Geaendert from the comparison of the settings with the comparison base.
  void Vergleichen() { geaendert_ = !(werte_ == vergleichsbasis_); }
  // Forgets that there are unsaved changes.
  void Verwerfen() { geaendert_ = false; }

  // ---- Edits; each changes the edited settings only ------------------------
  void Bearbeiten(const TNetziniRecord& werte) { werte_ = werte; }
  void EigeneDateienUmschalten();
  void Kopieren() { kopie_ = werte_; }
  void Einfuegen() { werte_ = kopie_; }
  // Stores `klartext` scrambled as the password.
  void PasswortSetzen(Platform& platform, const AnsiString& klartext);
  // The answer of the input box for LZKVERZEICHNIS (nullopt: cancelled, which
  // gives back the value as it was), trimmed. Blank clears the value; the
  // same value in any case changes nothing; a drive root sets the old value
  // again; an existing directory or one with "%USERNAME%" (which need not
  // exist) is taken; anything else is dropped. A value set marks the settings
  // changed outright and gives the effective directory (`verzeichnis` for a
  // blank value). A workstations' path exists when the folder it leads to
  // does; a local folder inside a mapping is taken as the workstations' path.
  LzkAntwort LzkEingabe(Platform& platform, const std::optional<AnsiString>& antwort,
                        const AnsiString& verzeichnis);
  // The folder browser's choice ("" when cancelled): an existing directory
  // becomes LZKVERZEICHNIS (compare and recompute afterwards), a drive root is
  // refused, anything else changes nothing. A folder inside a mapping is
  // stored as the workstations reach it.
  LzkAntwort LzkGewaehlt(Platform& platform, const AnsiString& pfad);

 private:
  void LzkSetzen(Platform& platform, const AnsiString& wert, const AnsiString& verzeichnis);
  // The local folder `lokal` as the workstations reach it, when a mapping
  // covers it (remembered for the hint); else `lokal`.
  AnsiString FuerArbeitsstationen(const AnsiString& lokal);
  void DatenverzeichnisSetzen(AnsiString text);

  AnsiString datenverzeichnis_;
  Aufloesung ort_;
  Pfadzuordnungen zuordnungen_;
  // The local folder last chosen that was stored as the workstations' path.
  AnsiString umgeschrieben_;
  TNetziniRecord werte_;
  TNetziniRecord vergleichsbasis_;
  TNetziniRecord kopie_;
  IniZeilen zeilen_;
  bool geaendert_ = false;
  AnsiString iniPfad_;
  AnsiString lesefehler_;
  Dateistand stand_;      // the file at IniPfad as last read or written
  Dateistand gefunden_;   // the file as the last check found it
  TNetziniRecord basis_;  // the comparison base before the last check
};
