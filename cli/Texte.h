/*
 * Holds every German text that the command-line program prints on its own, as string_view
 * constants in one namespace. These cover the full help, option lines for the help of single
 * commands, messages for wrong calls, prompts and answers of the changing commands, progress
 * labels and the labels of zeigen. Each "#" is a slot for one value. A text may have no slot, one
 * slot, or several slots, which its sentence names in order. The views point at string literals,
 * so they need no allocation and stay valid for the whole run.
 */
#pragma once
// The texts of the command-line program that the windows do not show (UTF-8;
// "#" marks where a value is put in). Where the program shows what a window
// shows, it takes the catalogue's text (common/Meldungen.h) instead.

#include <string_view>

namespace Befehlstexte {

// The help texts below spell the name out literally instead of using this constant, so a rename
// has to touch them too.
inline constexpr std::string_view kProgramm = "quendal-netzwerk";

// Adjacent literals join into one string. Each line ends in \n, descriptions start at column 32,
// and continuation lines are indented to that column. A line split across two literals, as for
// schreibtest, stays one line because only the later piece carries the \n. The exit codes listed
// at the end must match kErledigt, kMitProblemen and kFalscherAufruf.
inline constexpr std::string_view kHilfe =
    "Aufruf: quendal-netzwerk BEFEHL [OPTIONEN] [ARGUMENTE]\n"
    "\n"
    "Verwaltet ohne Fenster die Einstellungen (netzwerk.ini) eines Quendal-Lernprogramms und das\n"
    "Schülerdatenverzeichnis mit seinen Klassenordnern und Schülerdateien.\n"
    "\n"
    "Befehle zum Ansehen:\n"
    "  zeigen [VERZEICHNIS]          Einstellungen der netzwerk.ini, Schülerdatenverzeichnis,\n"
    "                                Zahl der Klassen und Schüler, Probleme\n"
    "  klassen                       die Klassenordner mit der Zahl ihrer Schüler\n"
    "  schueler KLASSE               die Schüler einer Klasse mit den Angaben ihrer Datei\n"
    "  suchen TEXT                   Schüler in allen Klassen suchen\n"
    "  protokoll [--seit DATUM]      das Änderungsprotokoll\n"
    "  wiederherstellen --liste      die gelöschten Dateien, die wiederhergestellt werden können\n"
    "  schreibtest                   prüft, ob in das Schülerdatenverzeichnis geschrieben werden "
    "kann\n"
    "  pruefen WURZEL [--tiefe N]    jedes Lernprogramm unter WURZEL mit seinen Einstellungen\n"
    "                                und Problemen\n"
    "\n"
    "Befehle zum Ändern (jeder mit --probe: zeigt nur, was geschähe):\n"
    "  klasse-anlegen NAME\n"
    "  klasse-umbenennen ALT NEU\n"
    "  klasse-loeschen NAME\n"
    "  schueler-anlegen KLASSE NAME...\n"
    "  schueler-anlegen KLASSE --aus DATEI [--spalte N[,M]] [--klasse WERT]\n"
    "  schueler-umbenennen KLASSE ALT NEU\n"
    "  schueler-verschieben KLASSE ZIELKLASSE NAME...\n"
    "  schueler-loeschen KLASSE NAME...\n"
    "  wiederherstellen NR...\n"
    "  setzen VERZEICHNIS SCHLÜSSEL=WERT...\n"
    "                                BENUTZE_EIGENE_DATEIEN=ON|OFF, LZKVERZEICHNIS=PFAD\n"
    "  setzen --alle WURZEL SCHLÜSSEL=WERT...\n"
    "                                dieselben Werte in jedes Lernprogramm unter WURZEL\n"
    "  passwort VERZEICHNIS [--von-stdin]\n"
    "                                das Passwort (verdeckt vom Terminal oder eine Zeile der\n"
    "                                Standardeingabe; nie als Argument)\n"
    "  jahreswechsel (--plan | --ausfuehren | --rueckgaengig)\n"
    "                                der Schuljahreswechsel aller Klassen (--plan ändert nichts)\n"
    "\n"
    "Wo die Schülerdaten liegen:\n"
    "  --daten PFAD                  dieses Schülerdatenverzeichnis (auf einem Server auch ein\n"
    "                                Pfad der Arbeitsstationen, der über die Pfadzuordnungen\n"
    "                                aufgelöst wird)\n"
    "  --installation VERZEICHNIS    das Verzeichnis aus der netzwerk.ini dieses\n"
    "                                Installationsverzeichnisses\n"
    "  Ohne beide gilt die netzwerk.ini im aktuellen Verzeichnis.\n"
    "\n"
    "Optionen für alle Befehle:\n"
    "  --json                        die Ausgabe als ein JSON-Dokument (UTF-8)\n"
    "  --help, -h                    Hilfe zum Programm oder zum Befehl\n"
    "  --version                     die Version\n"
    "\n"
    "Löschen fragt am Terminal nach; ohne Terminal wird nur mit --ja gelöscht.\n"
    "\n"
    "Rückgabewert: 0 erledigt, 1 erledigt mit Problemen (jedes auf der Fehlerausgabe genannt),\n"
    "2 falscher Aufruf.\n"
    "\n"
    "Hilfe zu einem Befehl: quendal-netzwerk BEFEHL --help\n";

// These are ready-made option lines in kHilfe's 32-column layout. Each ends in a newline, so
// several can be joined into one block.
inline constexpr std::string_view kDatenoptionen =
    "  --daten PFAD                  das Schülerdatenverzeichnis\n"
    "  --installation VERZEICHNIS    das Schülerdatenverzeichnis aus der netzwerk.ini dieses\n"
    "                                Verzeichnisses (ohne beide: aus dem aktuellen Verzeichnis)\n";
inline constexpr std::string_view kJsonOption =
    "  --json                        die Ausgabe als ein JSON-Dokument\n";
inline constexpr std::string_view kProbeOption =
    "  --probe                       zeigt nur, was geschähe; ändert nichts\n";
inline constexpr std::string_view kJaOption =
    "  --ja                          ohne Rückfrage löschen (nötig ohne Terminal)\n";

// Wrong calls.
inline constexpr std::string_view kUnbekannterBefehl = "Unbekannter Befehl „#“.";
// This has no slot, because nothing was given that could be named.
inline constexpr std::string_view kKeinBefehl = "Es fehlt ein Befehl.";
inline constexpr std::string_view kUnbekannteOption = "Unbekannte Option „#“.";
// It has two slots: first the option, then the command it was given to.
inline constexpr std::string_view kOptionNichtHier = "Die Option „#“ gibt es für „#“ nicht.";
inline constexpr std::string_view kWertFehlt = "Zur Option „#“ fehlt der Wert.";
inline constexpr std::string_view kZuWenig = "Zu „#“ fehlt ein Argument.";
// It has two slots: first the command, then the argument that is left over.
inline constexpr std::string_view kZuViel = "Zu viele Argumente für „#“: „#“.";
inline constexpr std::string_view kZeilenumbruch =
    "„#“ enthält einen Zeilenumbruch; das ist hier nicht erlaubt.";
// Names are saved in Windows-1252, so an argument with a character that has no form there cannot
// be stored as given.
inline constexpr std::string_view kNichtAnsi =
    "„#“ enthält Zeichen, die es in Windows-1252 nicht gibt; so kann der Name nicht gespeichert "
    "werden.";
inline constexpr std::string_view kKeinUtf8 = "„#“ ist kein gültiger UTF-8-Text.";
inline constexpr std::string_view kHilfeVerweis = "Hilfe: quendal-netzwerk --help";
inline constexpr std::string_view kBefehlHilfeVerweis = "Hilfe: quendal-netzwerk # --help";
inline constexpr std::string_view kDatenUndInstallation =
    "--daten und --installation schließen einander aus.";
// Throughout these texts, paths are put in bare, while names of classes, students, options and
// arguments stand in German quotation marks „“.
inline constexpr std::string_view kVerzeichnisFehlt = "Das Verzeichnis # gibt es nicht.";
// The range 0 to 99 appears only in this text. The check on --tiefe must keep the same bounds, or
// the message will name the wrong limits.
inline constexpr std::string_view kTiefeUngueltig =
    "--tiefe erwartet eine Zahl von 0 bis 99, nicht \"#\".";
inline constexpr std::string_view kKeineNetzwerkIni =
    "Im Verzeichnis # gibt es keine netzwerk.ini. Geben Sie das Installationsverzeichnis mit "
    "--installation oder das Schülerdatenverzeichnis mit --daten an.";
// The text ends in a colon and a space, without a full stop, so a reason is meant to follow it on
// the same line.
inline constexpr std::string_view kNichtHier =
    "Das Schülerdatenverzeichnis # ist auf diesem Rechner nicht erreichbar: ";
// The text implies the directory is created only after a yes at the question, or at once with
// --ja.
inline constexpr std::string_view kNichtAngelegt =
    "Das Verzeichnis # gibt es nicht; es wurde nicht angelegt (mit --ja ohne Frage).";
inline constexpr std::string_view kDatenFehlt =
    "Das Schülerdatenverzeichnis # gibt es auf diesem Rechner nicht.";
inline constexpr std::string_view kKlasseFehlt = "Den Klassenordner „#“ gibt es nicht.";
inline constexpr std::string_view kSchuelerFehlt = "Die Schülerdatei „#“ gibt es nicht.";
// The message names both accepted forms, a date alone or a date with a time of day, such as
// 2024-01-31.
inline constexpr std::string_view kSeitFalsch =
    "„#“ ist kein Datum der Form JJJJ-MM-TT (oder JJJJ-MM-TT hh:mm:ss).";
// The numbers only have meaning against the numbered list that wiederherstellen --liste prints.
inline constexpr std::string_view kNummerFalsch =
    "„#“ ist keine Nummer aus der Liste (quendal-netzwerk wiederherstellen --liste).";
inline constexpr std::string_view kListeOderNummern =
    "Geben Sie --liste oder die Nummern der Dateien an, nicht beides.";
inline constexpr std::string_view kNamenOderDatei =
    "Geben Sie die Namen oder --aus DATEI an, nicht beides.";
// A column is given 1-based, either as one number or as two joined by a comma for first and last
// name, for example 2 or 2,3.
inline constexpr std::string_view kSpalteFalsch =
    "„#“ ist keine Spaltenangabe: eine Nummer (ab 1) oder zwei durch Komma (Vorname,Nachname).";
inline constexpr std::string_view kSpalteZuGross = "Die Datei hat keine Spalte #.";
inline constexpr std::string_view kKeineKlassenspalte =
    "Die Datei hat keine Spalte „Klasse“; --klasse kann nicht gelten.";
inline constexpr std::string_view kOhneTerminal =
    "Ohne Terminal wird nur mit --ja gelöscht (oder mit --probe nur gezeigt, was geschähe).";

// The slot shows the name as it was given, since its cleaned form may be empty.
inline constexpr std::string_view kLeererName =
    "Der Name „#“ ist leer oder wird beim Bereinigen leer.";
inline constexpr std::string_view kDateiFehlt = "Die Datei # gibt es nicht.";
inline constexpr std::string_view kKeineNamen =
    "Die Datei enthält in der gewählten Spalte keine Namen.";

// setzen and passwort.
inline constexpr std::string_view kKeineIniHier = "Im Verzeichnis # gibt es keine netzwerk.ini.";
inline constexpr std::string_view kOhneGleich = "„#“ ist keine Zuweisung der Form SCHLÜSSEL=WERT.";
// Only two keys can be set, the same two that kHilfe names under setzen. Adding a key means
// changing both texts.
inline constexpr std::string_view kUnbekannterSchluessel =
    "Den Schlüssel „#“ kann quendal-netzwerk nicht setzen; nur BENUTZE_EIGENE_DATEIEN und "
    "LZKVERZEICHNIS.";
inline constexpr std::string_view kDoppelterSchluessel = "Der Schlüssel # ist zweimal angegeben.";
// The slot holds the rejected value. Only ON and OFF are named as valid.
inline constexpr std::string_view kEinAus = "BENUTZE_EIGENE_DATEIEN ist ON oder OFF, nicht „#“.";
inline constexpr std::string_view kNichtsZuTun =
    "Die Einstellungen stehen schon so in der netzwerk.ini: nichts zu tun.";
inline constexpr std::string_view kGespeichert = "gespeichert: #";
// It has three slots: the key, its old value and its new value, joined by an arrow.
inline constexpr std::string_view kWertAenderung = "#: # → #";
// Both prompts end in a space and no newline, so the typed answer follows on the same line. The
// prompt states that an empty entry means no password.
inline constexpr std::string_view kPasswortEingabe = "Neues Passwort (leer: keines): ";
inline constexpr std::string_view kPasswortWiederholen = "Passwort wiederholen: ";
inline constexpr std::string_view kPasswortVerschieden =
    "Die beiden Eingaben stimmen nicht überein; das Passwort bleibt, wie es war.";
// This covers input that ended before a line was read, which is different from an empty line.
inline constexpr std::string_view kPasswortFehlt =
    "Es wurde kein Passwort gelesen (die Eingabe endete vorher).";
inline constexpr std::string_view kPasswortOhneTerminal =
    "Ohne Terminal wird das Passwort nur mit --von-stdin aus der Standardeingabe gelesen.";
// One message covers two cases: a character that has no Windows-1252 form and input that is not
// valid UTF-8.
inline constexpr std::string_view kPasswortNichtAnsi =
    "Das Passwort enthält Zeichen, die es in Windows-1252 nicht gibt, oder ist kein gültiger "
    "UTF-8-Text.";
inline constexpr std::string_view kPasswortWirdGesetzt = "Das Passwort wird gesetzt.";
inline constexpr std::string_view kPasswortWirdEntfernt = "Das Passwort wird entfernt.";
inline constexpr std::string_view kKeinPasswortDa = "Es ist kein Passwort gesetzt: nichts zu tun.";

// Questions on the terminal and answers.
inline constexpr std::string_view kJaNein = " [j/N] ";
// This is the answer when deletion is not confirmed at the [j/N] question. The capital N marks no
// as the default.
inline constexpr std::string_view kNichtGeloescht = "Nichts gelöscht.";

// What the changing commands report.
inline constexpr std::string_view kProbe = "Probe, nichts geändert:";
inline constexpr std::string_view kWuerdeAngelegt = "Der Klassenordner # würde angelegt.";
inline constexpr std::string_view kWuerdeUmbenannt = "# würde in „#“ umbenannt.";
// It has two slots, in the reverse order of kWuerdeOrdner: here the count comes first and then the
// folder. There the folder comes first and then the count.
inline constexpr std::string_view kWuerdeNurDateien =
    "Es würden # Quendal-Datei(en) gelöscht; der Klassenordner # bleibt.";
inline constexpr std::string_view kWuerdeOrdner =
    "Der Klassenordner # würde mit # Quendal-Datei(en) gelöscht.";
inline constexpr std::string_view kGeloescht = "gelöscht: #";
inline constexpr std::string_view kPfeil = "# → #";
inline constexpr std::string_view kUnveraendert = "Der Name bleibt, wie er ist: nichts zu tun.";
inline constexpr std::string_view kWirdVerschoben = "wird verschoben";
// Deleted files go to the restore area, which is what wiederherstellen --liste lists and restores
// from.
inline constexpr std::string_view kWirdGeloescht =
    "wird gelöscht (in den Wiederherstellungsbereich)";
inline constexpr std::string_view kWirdWiederhergestellt = "wird wiederhergestellt nach #";
// It has one slot, the path of the existing file. An existing target is never overwritten.
inline constexpr std::string_view kZielVorhanden =
    "Die Datei # gibt es schon; sie wird nicht überschrieben.";
inline constexpr std::string_view kKeineGeloeschten = "Keine gelöschten Dateien vorhanden.";
inline constexpr std::string_view kProtokollLeer = "Das Protokoll enthält keine Einträge.";

// The progress line of long work on a terminal (standard error).
inline constexpr std::string_view kFortschrittAnlegen = "Schülerdateien anlegen";
// Each progress label names one long task, shown on standard error only where a terminal shows
// progress.
inline constexpr std::string_view kFortschrittVerschieben = "Schülerdateien verschieben";
inline constexpr std::string_view kFortschrittKlasseLoeschen = "Klassenordner löschen";
inline constexpr std::string_view kFortschrittSuchen = "Lernprogramme suchen";
inline constexpr std::string_view kFortschrittUebernehmen = "Einstellungen übernehmen";
inline constexpr std::string_view kFortschrittJahreswechsel = "Schuljahreswechsel";

// zeigen
inline constexpr std::string_view kVerzeichnis = "Verzeichnis: #";
inline constexpr std::string_view kNetzwerkIni = "netzwerk.ini: #";
// This is shown in place of a value that is absent.
inline constexpr std::string_view kKeine = "(keine)";
// These two words report whether a password is set, instead of showing the password itself.
inline constexpr std::string_view kPasswortGesetzt = "gesetzt";
inline constexpr std::string_view kPasswortNicht = "nicht gesetzt";
inline constexpr std::string_view kDatenverzeichnis = "Schülerdatenverzeichnis: #";
// It has one slot, the student data directory as it resolves on this computer, next to the form in
// kDatenverzeichnis.
inline constexpr std::string_view kHierVerzeichnis = "Auf diesem Rechner: #";
// Giving none of the three modes, or more than one, falls under this message.
inline constexpr std::string_view kJahreswechselArt =
    "Geben Sie genau eine der Optionen --plan, --ausfuehren oder --rueckgaengig an.";
// Running or undoing the school-year change without a terminal needs --ja. The --plan mode is not
// named here because it changes nothing.
inline constexpr std::string_view kJahreswechselOhneTerminal =
    "Ohne Terminal wird der Schuljahreswechsel nur mit --ja ausgeführt oder rückgängig gemacht.";
// The slot holds the rejected value. A year is a number from 1 to 13.
inline constexpr std::string_view kAbschlussUngueltig =
    "„#“ ist kein Jahrgang; --abschluss nimmt eine Zahl von 1 bis 13.";

}  // namespace Befehlstexte
