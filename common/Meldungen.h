#pragma once
// The catalogue of the program's German texts: the numbered entries 1 to 120
// (enum M) and, beyond them, the named texts (enum T). Constant tables:
// readable from the start, never changed, no set-up step. Texts are held as
// UTF-8 (as the windows show them); "#" marks where a value goes, and
// MeldungAnsi fills them in order and answers Windows-1252, as operations
// build their messages.

#include <initializer_list>
#include <string_view>

#include "platform/AnsiString.h"

inline constexpr int kMeldungenAnzahl = 120;

// The entries by what they say; each value is the entry's number. A number
// without a name is an empty entry.
enum class M : int {
  // Main window: directory, netzwerk.ini, data directory.
  VerzeichnisOhneNetzwerkIni = 1,
  LzkPfadEingeben = 2,
  StammverzeichnisVerboten = 3,
  EingabenSpeichern = 4,
  NetzwerkIniSchreibgeschuetzt = 5,
  KeinVerzeichnisZumTesten = 6,
  VerzeichnisAnlegenFrage = 7,   // "#": the directory
  VerzeichnisNichtAngelegt = 8,  // "#": the directory
  KeinSchreibzugriff = 9,        // "#": the error number; the directory follows
  SchreibzugriffOk = 10,
  UsernameOhneKlassenordner = 11,
  KeineSchuelerdateien = 12,
  EineSchuelerdatei = 13,
  AnzahlSchuelerdateien = 14,  // "#": the count
  NetzwerkIniEinsehen = 15,    // "#": the directory
  KeineKlassenordner = 16,
  EinKlassenordner = 17,     // "#": the folder
  AnzahlKlassenordner = 18,  // "#": the count; the folder list follows
  // Student manager and new student files.
  SchuelerdateienImVerzeichnis = 19,  // "#": the directory
  NeueSchuelerdateienAnlegen = 20,
  SchuelerdateiNichtGeloescht = 21,
  SchuelerdateiUmbenennen = 22,  // "#": the student's name
  NameZuLang = 23,
  SchuelerdateiNichtUmbenannt = 24,
  NamenEintragen = 25,
  NamenslisteZuLang = 26,        // "#": the last valid name
  SchuelerdateienAngelegt = 27,  // "#": the count
  NamenslisteAnleitung = 28,
  NamenslisteEinNameProZeile = 29,
  // Class-folder manager.
  KlassenordnerMitFremdenDateien = 30,  // "#": the folder
  FremdeDateienImExplorerLoeschen = 31,
  QuendalDateienLoeschenFrage = 32,
  KlassenordnerLoeschenFrage = 33,   // "#": the folder
  KlassenordnerNichtGeloescht = 34,  // "#": the folder
  KlasseUmbenennen = 35,             // "#": the class
  UmbenennenZielVorhanden = 36,      // "#": the new name
  UmbenennenFehlgeschlagen = 37,
  KlassennameEingeben = 38,
  KlassennameUngueltig = 39,
  KlassenordnerVorhanden = 40,
  AnlegenInternerFehler = 41,
  KlassenordnerNichtAngelegt = 42,  // "#": the path
  NochKeinKlassenordner = 43,
  VerzeichnisLeer = 44,  // "#": the directory
  SchuelerdateiVorhanden = 45,
  KeinAdministrator = 46,
  // Help topics: a heading, then the paragraphs.
  HilfeStart = 50,
  HilfeStart1 = 51,
  HilfeStart2 = 52,
  HilfeStart3 = 53,
  HilfeStart4 = 54,
  HilfeSicherheit = 56,
  HilfeSicherheit1 = 57,
  HilfeSicherheit2 = 58,
  HilfeSicherheit3 = 59,
  HilfeSicherheit4 = 60,
  HilfeEigeneDateien = 62,
  HilfeEigeneDateien1 = 63,
  HilfeEigeneDateien2 = 64,
  HilfeEigeneDateien3 = 65,
  HilfeNamenSperren = 67,
  HilfeNamenSperren1 = 68,
  HilfeNamenSperren2 = 69,
  HilfePasswort = 71,
  HilfePasswort1 = 72,
  HilfePasswort2 = 73,
  HilfePasswort3 = 74,
  HilfeLzkVerzeichnis = 76,
  HilfeLzkVerzeichnis1 = 77,
  HilfeLzkVerzeichnis2 = 78,
  HilfeLzkVerzeichnis3 = 79,
  HilfeLzkVerzeichnis4 = 80,
  HilfeAuswahl = 82,
  HilfeAuswahl1 = 83,
  HilfeAuswahl2 = 84,
  HilfeAuswahl3 = 85,
  HilfeAuswahl4 = 86,
  HilfeKlassenordner = 88,
  HilfeKlassenordner1 = 89,
  HilfeKlassenordner2 = 90,
  HilfeKlassenordner3 = 91,
  HilfeKlassenordner4 = 92,
  HilfeSchuelerdateien = 94,
  HilfeSchuelerdateien1 = 95,
  HilfeSchuelerdateien2 = 96,
  HilfeSchuelerdateien3 = 97,
  HilfeSchuelerdateien4 = 98,
  // Placeholders in the student manager's info field.
  KeinSchuelerAusgewaehlt = 100,
  ZugriffNichtMoeglich = 101,
  UngueltigesDatenformat = 102,
};

// The texts beyond the numbered entries, by subject; "#" marks a value,
// filled in order by MeldungAnsi. Anzahl is no text: it counts them.
enum class T : int {
  // The application's title: the task bar and the plain message boxes.
  Anwendungstitel,
  // Buttons of the questions before unsaved edits are left (closing the
  // program, changing the directory; Abbrechen and Esc stay, with the edits)
  // and before an outside change of netzwerk.ini is overwritten.
  Ja,
  Nein,
  Abbrechen,
  Ueberschreiben,
  NeuLaden,
  // The main window's status: student files found beside the class folders.
  SchuelerHinweisEine,    // "#": the directory
  SchuelerHinweisAnzahl,  // "#": the directory, the count
  // Reading and saving netzwerk.ini.
  Programmordnersperre,           // "#": the directory below the programs' folder
  NetzwerkIniNichtLesbar,         // "#": the path, the reason, the error number
  EinstellungenNichtGespeichert,  // after the read error
  NetzwerkIniGeaendert,           // "#": the path; since it was read
  NetzwerkIniGeloescht,           // "#": the path; since it was read
  // Contents of a folder the class-folder manager shows, one line per kind
  // ("#": the count), and the deletion of the program's files in it.
  OrdnerEnthaelt,  // "#": the folder; the lines follow
  OrdnerEinVerzeichnis,
  OrdnerVerzeichnisse,
  OrdnerEineSchuelerdatei,
  OrdnerSchuelerdateien,
  OrdnerEineQuendalDatei,
  OrdnerQuendalDateien,
  OrdnerEineFremdeDatei,
  OrdnerFremdeDateien,
  QuendalDateienGeloescht,           // "#": deleted, found
  QuendalDateienTeilweiseGeloescht,  // "#": deleted, found
  // What the student manager's info field tells about a student file.
  InfoAngelegt,       // "#": the creation date
  InfoGeaendert,      // "#": the last change
  InfoUrsprungsname,  // "#": the name in the file
  InfoAktuellerName,  // "#": the file's name
  InfoLernprogramme,  // the programs follow, one a line
  InfoDatensaetze,    // "#": the count
  // Creating student files.
  AnlegenFehler,  // "#": the failed files; the count of created ones follows
  // Student manager with several students selected.
  LoeschenMehrere,       // "#": the count
  LoeschenEinenFrage,    // "#": the student's name
  LoeschenMehrereFrage,  // "#": the count
  NichtGeloescht,        // the names follow
  MehrereAusgewaehlt,    // "#": the count
  // Moving student files ("#": count, class).
  VerschiebenNach,
  ZielklasseTitel,
  ZielklasseWaehlen,
  KeineZielklasse,
  Verschoben,
  NichtVerschobenVorhanden,
  NichtVerschobenFehler,
  // Why a file was not moved, after its name in the summary ("#": the
  // system's reason).
  GrundNichtGefunden,
  GrundGleicherOrdner,
  GrundKeineDatei,
  GrundZuGross,
  GrundGeaendert,
  GrundBesitzer,
  GrundKopieFehlerhaft,
  GrundNichtGeloescht,
  // Moving a whole class in the class-folder manager.
  AlleVerschieben,
  AlleVerschiebenWaehlen,
  KlasseTxtFrage,
  KlasseTxtVerschoben,
  KlasseTxtVorhanden,
  KlasseTxtFehler,
  // Preview beside the name list of the new-students window.
  VorschauTitel,
  VorschauNeu,
  VorschauVorhanden,
  VorschauDoppelt,
  VorschauWirdLeer,
  VorschauGekuerzt,
  VorschauAngepasst,
  VorschauAngepasstGekuerzt,
  VorschauZaehler,
  VorschauZaehlerLeer,
  VorschauZaehlerGekuerzt,
  VorschauZaehlerAngepasst,
  // Search across the classes in the class-folder manager.
  SchuelerSuchen,
  SucheTreffer,  // class / student
  SucheKeinTreffer,
  SucheWeitere,
  // Import of a name list from the school office's export.
  AusDateiEinlesen,
  ImportDateiWaehlen,
  ImportDateitypen,
  ImportTitel,
  ImportAnleitung,
  ImportKopfzeile,
  ImportNameEineSpalte,
  ImportNameZweiSpalten,
  ImportKlassenspalte,
  ImportKeineSpalte,
  ImportSpalte,
  ImportAnzahl,
  ImportAnzahlEins,
  ImportUebernehmen,
  ImportNichtLesbar,
  ImportLeer,
  ImportZuGross,
  ImportBinaer,
  ImportEineSpalte,
  ImportKodierung,
  // The change log: its actions, details, the failure notes.
  ProtokollSchuelerdateienAngelegt,
  ProtokollSchuelerdateiUmbenannt,
  ProtokollDateiGeloescht,
  ProtokollDateiWiederhergestellt,
  ProtokollSchuelerdateiVerschoben,
  ProtokollKlassenordnerAngelegt,
  ProtokollKlassenordnerUmbenannt,
  ProtokollKlassenordnerGeloescht,
  ProtokollKlasseTxtGespeichert,
  ProtokollKlasseTxtVerschoben,
  ProtokollNetzwerkIniGespeichert,
  ProtokollAnzahl,
  ProtokollNeuerName,
  ProtokollNach,
  ProtokollSicherung,
  ProtokollGeheimGeaendert,   // in place of a password's values
  ProtokollNichtGeschrieben,  // "#": the log file
  ProtokollNichtLesbar,       // "#": the reason
  Grund,                      // "#": the reason; after any message
  // Deleting into the recovery area.
  NichtGesichert,
  KeinAnwendungsdatenordner,
  InzwischenGeaendert,
  OrtNichtVermerkbar,
  // Restoring from an entry whose record changed or names no valid place.
  EintragUngueltig,
  // The window that restores deleted files.
  WiederherstellenTitel,
  WiederherstellenHinweis,
  WiederherstellenAndererName,
  WiederherstellenNameUngueltig,
  NichtWiederhergestellt,
  Wiederhergestellt,
  // Reasons of failed file operations, one per Fehlerart (Fehlergrund).
  FehlerNichtGefunden,
  FehlerVorhanden,
  FehlerZugriffVerweigert,
  FehlerKeinVerzeichnis,
  FehlerNichtLeer,
  FehlerVertauscht,
  FehlerEinAusgabe,
  FehlerKeinHandle,
  FehlerLaufwerkswechsel,
  FehlerKeineDatei,
  FehlerZuGross,
  FehlerVoll,
  FehlerNurLesbar,
  FehlerNameZuLang,
  FehlerKeineAntwort,
  // Where the data directory leads on this machine (main window).
  AufDiesemRechner,
  AufDiesemRechnerFehlt,
  NichtZugeordnet,
  ZuordnungVerweigert,
  ZuordnungEingetragen,
  OrdnerUnerreichbar,
  // The first look at the student data found no answer within the bound.
  AntwortetNicht,
  ZuordnungenLink,
  ZuordnungenKnopf,
  // Notes of reading the Samba configuration.
  SambaNichtGelesen,
  IncludeNichtGelesen,
  IncludePlatzhalter,
  SambaHomes,
  SambaPrinters,
  SharePlatzhalter,
  SambaZeile,
  IncludeWiederholt,
  IncludeZuTief,
  SambaKeineDatei,
  SambaZuGross,
  ShareAbgeschaltet,
  ShareDrucker,
  CopyFehlt,
  KeinJaNein,
  // The window "Pfadzuordnungen".
  ZuordnungenTitel,
  SambaZuordnungen,
  SpalteArbeitsstationen,
  SpalteHier,
  SpalteQuelle,
  ZuordnungOrdnerFehlt,
  EigeneZuordnungen,
  ZuordnungHinzufuegen,
  ZuordnungBearbeiten,
  ZuordnungEntfernen,
  ZuordnungenSchliessen,
  ZuordnungEingabetitel,
  FrageArbeitsstationen,
  FrageHier,
  KeinArbeitsstationspfad,
  KeinOrdnerHier,
  SambaAendern,
  SambaTitel,
  SambaFrage,
  ZuordnungEntfernenFrage,
  ZuordnungenNichtGespeichert,
  PfadTesten,
  FuehrtZu,
  FuehrtZuFehlt,
  PfadUnveraendert,
  // Long work's progress dialog.
  FortschrittZaehler,
  WirdAbgebrochen,
  // The change of school year (plan window, command line, change log).
  JahreswechselKnopf,
  JahreswechselTitel,
  JahreswechselHinweis,
  JahreswechselAbschlussstufe,
  JahreswechselArchivordner,
  SpalteKlassenordner,
  SpalteSchueler,
  SpalteNeu,
  SpalteVorschau,
  VorhabenArchivieren,
  VorhabenBleibt,
  VorschauAufruecken,  // "#": the new name
  VorschauArchiv,      // "#": the archive folder
  VorschauBleibt,
  JahreswechselAusfuehren,
  JahreswechselRueckgaengigKnopf,
  JahreswechselSchliessen,
  JahreswechselBereit,  // "#": renamed, archived, the archive folder
  JahreswechselNichtsZuTun,
  JahreswechselFrage,           // "#": renamed, archived, the archive folder
  PlanZielUngueltig,            // "#": the class, the target
  PlanZielDoppelt,              // "#": the classes, the target
  PlanZielVorhanden,            // "#": the class, the target
  PlanImArchiv,                 // "#": the class, the archive folder
  PlanArchivUngueltig,          // "#": the archive folder
  PlanKreis,                    // "#": the classes
  JahreswechselSchritt,         // "#": old name, new name
  JahreswechselFertig,          // "#": renamed, archived, the archive folder; the steps follow
  JahreswechselPlanFehlerhaft,  // the faults follow
  JahreswechselGesperrt,        // "#": who holds the lock, the lock file
  JahreswechselAbgebrochen,
  JahreswechselFehler,  // "#": the class; the reason and what was done follow
  JahreswechselErledigt,
  JahreswechselNichtsVeraendert,
  JahreswechselKeineAufzeichnung,
  RueckgaengigFrage,   // "#": the count
  RueckgaengigFertig,  // "#": the count
  RueckgaengigFehler,  // "#": the class; the reason and what was done follow
  RueckgaengigErledigt,
  RueckgaengigNichts,
  RueckgaengigGeaendert,
  ProtokollJahreswechsel,
  ProtokollJahreswechselZurueck,
  ProtokollArchivordnerAngelegt,
  ProtokollArchivordnerEntfernt,
  // The status panel's lines while a large student-data directory is still
  // being counted at start-up.
  SchuelerdateienWerdenGezaehlt,
  KlassenordnerWerdenGezaehlt,
  OrdnerWirdGelesen,  // "#": the folder (the class-folder manager's status while it is read)
  // After Abbrechen of long work: what stayed untouched ("#": a count).
  VerschiebenAbgebrochen,
  AnlegenAbgebrochen,
  LoeschenAbgebrochen,
  // The student manager while its list or a summary is still read from a
  // slow server, and after its reading of the list was stopped.
  SchuelerlisteWirdGelesen,
  ZusammenfassungWirdGelesen,
  SchuelerlisteAbgebrochen,
  SucheUnvollstaendig,  // the search's last row when Abbrechen stopped the reading of the classes
  // The window "Alle Lernprogramme" and the search behind it.
  LernprogrammeKnopf,
  LernprogrammeTitel,
  LernprogrammeOrdner,
  LernprogrammeAuswaehlen,
  LernprogrammeSuchen,
  LernprogrammeTiefe,
  SpalteInstallation,
  SpalteEigeneDateien,
  SpalteLzk,
  SpaltePasswort,
  SpalteKodierung,
  SpalteSchreibbar,
  SpalteProbleme,
  PasswortGesetzt,
  PasswortFehlt,
  SchreibbarJa,
  SchreibbarProgrammordner,
  SchreibbarSchreibgeschuetzt,
  SchreibbarKeinZugriff,
  KeinProblem,
  SuchzeileKeine,
  SuchzeileEins,
  SuchzeileAnzahl,
  SucheAbgebrochen,
  SucheHinweise,
  ProblemNichtLesbar,
  ProblemOrdnerFehlt,
  ProblemNichtErreichbar,
  ProblemAbweichend,
  ProblemKeinPasswort,
  HinweisOrdnerNichtLesbar,
  HinweisIniVerknuepfung,
  HinweisIniKeineDatei,
  // Settings applied to many learning programs.
  UebernehmenKnopf,
  UebernehmenTitel,
  UebernehmenKopie,
  UebernehmenKeineKopie,
  UebernehmenWerte,
  UebernehmenEigene,
  UebernehmenLzk,
  UebernehmenPasswort,
  UebernehmenWeiter,
  UebernehmenNichtsGewaehlt,
  UebernehmenKeineAuswahl,
  UebernehmenVorschau,
  UebernehmenNichtsZuTun,
  UebernehmenErgebnis,
  PlanGleich,
  PlanGesperrt,
  PlanNichtLesbar,
  PasswortNeu,
  WertAenderung,
  AusgangGespeichert,
  AusgangUnveraendert,
  AusgangGesperrt,
  AusgangNichtLesbar,
  AusgangGeaendert,
  AusgangKeinZugriff,
  AusgangFehlgeschlagen,
  AusgangAusgelassen,
  Anzahl
};

// Entry `m` as UTF-8.
std::string_view Meldung(M m);
// Entry i (1..120) as UTF-8, for walking a range of entries; "" outside that range.
std::string_view Meldung(int i);
// Text `t` as UTF-8.
std::string_view Meldung(T t);

// The one way to fill a text: entry `m` or text `t` in Windows-1252 with each
// "#" replaced by the next of `werte`, in order (a "#" inside a value stays);
// a "#" without a value is kept.
AnsiString MeldungAnsi(M m, std::initializer_list<AnsiString> werte = {});
// The one fill behind it: `text` with each "#" replaced by the next of
// `werte`, in whatever encoding text and values share (a "#" inside a value
// is not filled again; a "#" without a value stays). Front ends fill their
// own texts with it too.
std::string PlatzhalterFuellen(std::string text, std::initializer_list<std::string> werte);
AnsiString MeldungAnsi(T t, std::initializer_list<AnsiString> werte = {});

// What a message says after "Grund: " for each kind of failure the program
// tells apart (platform/Platform.h), in German whatever the system speaks;
// UTF-8. Ergebnis::Grund() gives it, and the system's own text only for a
// failure of no kind.
enum class Fehlerart;
std::string_view Fehlergrund(Fehlerart art);
