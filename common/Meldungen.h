#pragma once
// The numbered catalogue of the program's German texts, entries 1 to 120.
// A constant table: readable from the start, never changed, no set-up step.
// Texts are held as UTF-8 (as the windows show them); the substitutions
// answer Windows-1252.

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

// Entry `m` as UTF-8.
std::string_view Meldung(M m);
// Entry i (1..120) as UTF-8, for walking a range of entries; "" outside that range.
std::string_view Meldung(int i);
// Entry `m` as Windows-1252.
AnsiString MeldungAnsi(M m);
// Entry `m` in Windows-1252 with its first "#" replaced by `text`.
AnsiString MeldungMitText(M m, const AnsiString& text);
// Entry `m` in Windows-1252 with its first "#" replaced by the decimal number.
AnsiString MeldungMitZahl(M m, int zahl);

// ---- Several students at once, moving between classes, preview of new
// student files, search across classes, import of a name list ------------
// Texts of the controls beyond the numbered entries, UTF-8 like them; "#"
// marks a value, filled in order by TextMitWerten.
namespace MWechsel {
// Student manager with several students selected.
inline constexpr std::string_view LoeschenMehrere = "Löschen: # Schüler";
inline constexpr std::string_view LoeschenMehrereFrage =
    "Möchten Sie die # ausgewählten Schülerdateien wirklich löschen?";
inline constexpr std::string_view NichtGeloescht =
    "Folgende Schülerdateien konnten nicht gelöscht werden:";
inline constexpr std::string_view MehrereAusgewaehlt = "< # Schüler ausgewählt >";
// Moving student files.
inline constexpr std::string_view VerschiebenNach = "Verschieben nach ...";
inline constexpr std::string_view ZielklasseTitel = "Verschieben nach";
inline constexpr std::string_view ZielklasseWaehlen =
    "In welchen Klassenordner sollen die # ausgewählten Schülerdateien verschoben werden?";
inline constexpr std::string_view KeineZielklasse =
    "Es gibt keinen anderen Klassenordner, in den die Schülerdateien verschoben werden könnten.";
inline constexpr std::string_view Verschoben = "# Schülerdatei(en) nach \"#\" verschoben.";
inline constexpr std::string_view NichtVerschobenVorhanden =
    "Nicht verschoben, weil in \"#\" schon eine Datei dieses Namens vorhanden ist:";
inline constexpr std::string_view NichtVerschobenFehler =
    "Nicht verschoben, weil ein Fehler auftrat (die Dateien sind unverändert an ihrem alten "
    "Platz):";
// Why a file was not moved, after its name in the summary ("#": the
// system's reason).
inline constexpr std::string_view GrundNichtGefunden = "nicht (mehr) vorhanden";
inline constexpr std::string_view GrundGleicherOrdner = "Herkunft und Ziel sind derselbe Ordner";
inline constexpr std::string_view GrundKeineDatei =
    "keine gewöhnliche Datei (z. B. eine Verknüpfung), sie wird nicht kopiert";
inline constexpr std::string_view GrundZuGross = "die Datei ist zu groß";
inline constexpr std::string_view GrundGeaendert =
    "die Datei wurde währenddessen von einem anderen Programm geändert";
inline constexpr std::string_view GrundBesitzer =
    "Besitzer, Rechte und Zeiten der Datei ließen sich im Ziel nicht beibehalten (#)";
inline constexpr std::string_view GrundKopieFehlerhaft =
    "die Kopie im Ziel stimmt nicht mit dem Original überein";
inline constexpr std::string_view GrundNichtGeloescht = "das Original ließ sich nicht löschen (#)";
// Moving a whole class in the class-folder manager.
inline constexpr std::string_view AlleVerschieben = "Alle Schüler verschieben nach ...";
inline constexpr std::string_view AlleVerschiebenWaehlen =
    "In welchen Klassenordner sollen alle # Schülerdateien der Klasse \"#\" verschoben werden?";
inline constexpr std::string_view KlasseTxtFrage =
    "Soll auch die Klassenliste \"klasse.txt\" der Klasse \"#\" nach \"#\" verschoben werden?";
inline constexpr std::string_view KlasseTxtVerschoben =
    "Die Klassenliste \"klasse.txt\" wurde mit nach \"#\" verschoben.";
inline constexpr std::string_view KlasseTxtVorhanden =
    "Die Klassenliste \"klasse.txt\" ist an ihrem alten Platz geblieben, weil in \"#\" schon "
    "eine vorhanden ist.";
inline constexpr std::string_view KlasseTxtFehler =
    "Die Klassenliste \"klasse.txt\" ist an ihrem alten Platz geblieben: #";
// Preview beside the name list of the new-students window.
inline constexpr std::string_view VorschauTitel = "Vorschau:";
inline constexpr std::string_view VorschauNeu = "neu";
inline constexpr std::string_view VorschauVorhanden = "existiert bereits (#)";
inline constexpr std::string_view VorschauDoppelt = "doppelt in der Liste";
inline constexpr std::string_view VorschauWirdLeer = "wird leer";
inline constexpr std::string_view VorschauGekuerzt = "gekürzt: #";
inline constexpr std::string_view VorschauAngepasst = "angepasst: #";
inline constexpr std::string_view VorschauAngepasstGekuerzt = "angepasst und gekürzt: #";
inline constexpr std::string_view VorschauZaehler = "# neu, # vorhanden, # doppelt";
inline constexpr std::string_view VorschauZaehlerLeer = ", # leer";
inline constexpr std::string_view VorschauZaehlerGekuerzt = ", # gekürzt";
inline constexpr std::string_view VorschauZaehlerAngepasst = ", # angepasst";
// Search across the classes in the class-folder manager.
inline constexpr std::string_view SchuelerSuchen = "Schüler suchen";
inline constexpr std::string_view SucheTreffer = "# / #";  // class / student
inline constexpr std::string_view SucheKeinTreffer = "Kein Schüler gefunden";
inline constexpr std::string_view SucheWeitere = "... und # weitere";
// Import of a name list from the school office's export.
inline constexpr std::string_view AusDateiEinlesen = "Aus Datei einlesen ...";
inline constexpr std::string_view ImportDateiWaehlen = "Namensliste aus Datei einlesen";
inline constexpr std::string_view ImportDateitypen =
    "Tabellen und Texte (*.csv *.txt *.tsv);;Alle Dateien (*)";
inline constexpr std::string_view ImportTitel = "Namen aus Datei übernehmen";
inline constexpr std::string_view ImportAnleitung =
    "Wählen Sie die Spalten mit den Namen der Schüler. Mit einer Klassenspalte können Sie die "
    "Schüler einer Klasse auswählen.";
inline constexpr std::string_view ImportKopfzeile = "Erste Zeile enthält Spaltenüberschriften";
inline constexpr std::string_view ImportNameEineSpalte = "Name in einer Spalte:";
inline constexpr std::string_view ImportNameZweiSpalten = "Vorname und Nachname:";
inline constexpr std::string_view ImportKlassenspalte = "Nur Schüler der Klasse aus Spalte:";
inline constexpr std::string_view ImportKeineSpalte = "(keine)";
inline constexpr std::string_view ImportSpalte = "Spalte #";
inline constexpr std::string_view ImportAnzahl = "# Namen werden übernommen.";
inline constexpr std::string_view ImportAnzahlEins = "1 Name wird übernommen.";
inline constexpr std::string_view ImportUebernehmen = "Übernehmen";
inline constexpr std::string_view ImportNichtLesbar = "Die Datei konnte nicht gelesen werden.";
inline constexpr std::string_view ImportLeer = "Die Datei ist leer.";
inline constexpr std::string_view ImportZuGross =
    "Die Datei ist zu groß für eine Namensliste (mehr als 16 MB).";
inline constexpr std::string_view ImportBinaer =
    "Die Datei enthält keinen Text. Bitte wählen Sie eine CSV- oder Textdatei aus dem "
    "Schulverwaltungsprogramm.";
inline constexpr std::string_view ImportEineSpalte =
    "In der Datei wurden keine Spalten gefunden (getrennt durch Semikolon, Komma oder "
    "Tabulator). Eine einfache Namensliste können Sie direkt in das Eingabefeld einfügen.";
inline constexpr std::string_view ImportKodierung =
    "Die Kodierung der Datei wurde nicht erkannt. Bitte speichern Sie die Liste im "
    "Schulverwaltungsprogramm als CSV-Datei in UTF-8 oder Windows-1252.";
}  // namespace MWechsel

// `text` (UTF-8) in Windows-1252 with each "#" replaced by the next of
// `werte`; a "#" without a value is kept.
AnsiString TextMitWerten(std::string_view text, std::initializer_list<AnsiString> werte);

// ---- Recovery area, change log and guarded saving --------------------------
// Texts beyond the numbered catalogue, UTF-8 like the entries; "#" marks
// where a text is put in (Einsetzen).
namespace Wiederherstellungstexte {
// The buttons of entry 4 before unsaved edits are left (closing the program,
// changing the directory): Abbrechen and Esc stay, with the edits.
inline constexpr std::string_view kJa = "&Ja";
inline constexpr std::string_view kNein = "&Nein";
inline constexpr std::string_view kAbbrechen = "Abbrechen";

// The change log: its actions, details and the failure note.
inline constexpr std::string_view kSchuelerdateienAngelegt = "Schülerdateien angelegt";
inline constexpr std::string_view kSchuelerdateiUmbenannt = "Schülerdatei umbenannt";
inline constexpr std::string_view kDateiGeloescht = "Datei gelöscht";
inline constexpr std::string_view kDateiWiederhergestellt = "Datei wiederhergestellt";
inline constexpr std::string_view kSchuelerdateiVerschoben = "Schülerdatei verschoben";
inline constexpr std::string_view kKlassenordnerAngelegt = "Klassenordner angelegt";
inline constexpr std::string_view kKlassenordnerUmbenannt = "Klassenordner umbenannt";
inline constexpr std::string_view kKlassenordnerGeloescht = "Klassenordner gelöscht";
inline constexpr std::string_view kKlasseTxtGespeichert = "klasse.txt gespeichert";
inline constexpr std::string_view kKlasseTxtVerschoben = "klasse.txt verschoben";
inline constexpr std::string_view kNetzwerkIniGespeichert = "netzwerk.ini gespeichert";
inline constexpr std::string_view kAnzahl = "Anzahl: #";
inline constexpr std::string_view kNeuerName = "neuer Name: #";
inline constexpr std::string_view kNach = "nach: #";
inline constexpr std::string_view kSicherung = "Sicherung: #";
inline constexpr std::string_view kGeaendert = "geändert";
inline constexpr std::string_view kProtokollFehler =
    "Das Änderungsprotokoll (#) konnte nicht geschrieben werden. Die Änderungen selbst werden "
    "trotzdem ausgeführt; dieser Hinweis erscheint nur einmal.";
inline constexpr std::string_view kGrund = "Grund: #";

// Deleting into the recovery area.
inline constexpr std::string_view kNichtGesichert =
    "Die Datei # wurde nicht gelöscht, denn es konnte keine Sicherungskopie zur Wiederherstellung "
    "angelegt werden.";
inline constexpr std::string_view kKeinAnwendungsdatenordner =
    "Für dieses Benutzerkonto ist kein Anwendungsdatenordner bekannt.";
inline constexpr std::string_view kInzwischenGeaendert =
    "Die Datei wurde während des Sicherns von einem anderen Programm verändert.";
inline constexpr std::string_view kOrtNichtVermerkbar =
    "Der Pfad der Datei enthält Steuerzeichen oder einen Namen nur aus Punkten; an diesen Ort "
    "könnte sie nicht wiederhergestellt werden.";
// Restoring from an entry whose record changed or names no valid place.
inline constexpr std::string_view kEintragUngueltig =
    "Die Angaben zu dieser gelöschten Datei im Wiederherstellungsbereich sind beschädigt oder "
    "wurden verändert.";

// Saving a netzwerk.ini that someone else changed since it was read.
inline constexpr std::string_view kNetzwerkIniGeaendert =
    "Die Datei # wurde seit dem Laden von einem anderen Programm oder Benutzer geändert.\r\r"
    "Überschreiben: Ihre Eingaben werden trotzdem gespeichert und ersetzen diese Änderungen.\r"
    "Neu laden: Ihre Eingaben werden verworfen und die Datei wird neu geladen.\r"
    "Abbrechen: Es wird nichts gespeichert.";
inline constexpr std::string_view kNetzwerkIniGeloescht =
    "Die Datei # wurde seit dem Laden von einem anderen Programm oder Benutzer gelöscht.\r\r"
    "Überschreiben: Es wird trotzdem versucht, Ihre Eingaben zu speichern.\r"
    "Neu laden: Ihre Eingaben werden verworfen.\r"
    "Abbrechen: Es wird nichts gespeichert.";
inline constexpr std::string_view kUeberschreiben = "&Überschreiben";

// The window that restores deleted files.
inline constexpr std::string_view kWiederherstellenTitel = "Wiederherstellen";
inline constexpr std::string_view kWiederherstellenHinweis =
    "Hier sehen Sie die Schülerdateien und anderen Quendal-Dateien, die mit diesem Programm "
    "gelöscht wurden. Sie bleiben # Tage lang erhalten. Markieren Sie die gewünschten Dateien und "
    "klicken Sie auf \"Wiederherstellen\", um sie an ihren ursprünglichen Ort zurückzulegen. Eine "
    "vorhandene Datei wird dabei nie überschrieben.";
inline constexpr std::string_view kAndererName =
    "Die Datei # gibt es schon (in beliebiger Groß- und Kleinschreibung). Geben Sie einen anderen "
    "Namen ohne Endung ein, oder klicken Sie auf \"Abbrechen\", um diese Datei zu überspringen.";
inline constexpr std::string_view kNameUngueltig =
    "Der Name für # ist ungültig: Er darf weder Pfad noch \"\\\" oder \"/\" enthalten. Geben Sie "
    "einen anderen Namen ohne Endung ein, oder klicken Sie auf \"Abbrechen\", um diese Datei zu "
    "überspringen.";
inline constexpr std::string_view kNichtWiederhergestellt =
    "Die Datei # konnte nicht wiederhergestellt werden.";
inline constexpr std::string_view kWiederhergestellt = "# Datei(en) wurden wiederhergestellt.";
inline constexpr std::string_view kNeuLaden = "Neu &laden";
}  // namespace Wiederherstellungstexte

// `text` (UTF-8) in Windows-1252 with its first "#" replaced by `einsatz`.
AnsiString Einsetzen(std::string_view text, const AnsiString& einsatz);

// ---- Reasons of failed file operations ---------------------------------------
// What a message says after "Grund: " for each kind of failure the program
// tells apart (platform/Platform.h), in German whatever the system speaks;
// UTF-8. Ergebnis::Grund() gives it, and the system's own text only for a
// failure of no kind.
enum class Fehlerart;
std::string_view Fehlergrund(Fehlerart art);

// ---- Path mappings between the workstations' paths and this machine --------
// Texts beside the numbered catalogue (UTF-8); "#" is replaced by Einsetzen.
namespace Zuordnungstexte {
inline constexpr std::string_view AufDiesemRechner = "(auf diesem Rechner: #)";
inline constexpr std::string_view OrdnerFehlt = "(auf diesem Rechner: # – dieser Ordner fehlt)";
inline constexpr std::string_view NichtZugeordnet =
    "Dieser Pfad der Arbeitsstationen ist hier nicht zugeordnet.";
inline constexpr std::string_view Verweigert =
    "Dieser Pfad führt mit \"..\" aus seinem zugeordneten Ordner heraus und wird hier nicht "
    "verwendet.";
inline constexpr std::string_view Eingetragen =
    "Der gewählte Ordner # wird als Pfad der Arbeitsstationen eingetragen.";
inline constexpr std::string_view Unerreichbar =
    "Achtung: Dieser Ordner liegt in keiner Freigabe. Die Arbeitsstationen (Windows) können ihn "
    "nicht erreichen.";
inline constexpr std::string_view Link = "Pfadzuordnungen ...";
inline constexpr std::string_view Fenstertitel = "Pfadzuordnungen";
inline constexpr std::string_view Knopf = "Pfade ...";
inline constexpr std::string_view SambaNichtGelesen =
    "Die Samba-Konfiguration # wurde nicht gelesen: ";
inline constexpr std::string_view IncludeNichtGelesen = "include # wurde nicht gelesen: ";
inline constexpr std::string_view IncludePlatzhalter =
    "include # wurde übersprungen: der Pfad enthält %-Platzhalter.";
inline constexpr std::string_view Homes =
    "[homes] (#) wurde übersprungen: die persönlichen Freigaben hängen vom angemeldeten Benutzer "
    "ab.";
inline constexpr std::string_view Printers =
    "[printers] (#) wurde übersprungen: Druckerfreigaben enthalten keine Schülerdaten.";
inline constexpr std::string_view SharePlatzhalter =
    "Die Freigabe # wurde übersprungen: ihr Pfad enthält %-Platzhalter.";
inline constexpr std::string_view Zeile = "#, Zeile ";
inline constexpr std::string_view IncludeWiederholt =
    "include # wurde übersprungen: diese Datei wurde schon gelesen.";
inline constexpr std::string_view IncludeZuTief =
    "include # wurde übersprungen: zu viele Dateien ineinander eingebunden (höchstens 10).";
inline constexpr std::string_view KeineDatei =
    "das ist keine gewöhnliche Datei (sondern z. B. ein Gerät, eine Pipe oder ein Ordner).";
inline constexpr std::string_view ZuGross = "die Datei ist größer als # MB.";
inline constexpr std::string_view ShareAbgeschaltet =
    "Die Freigabe # wurde übersprungen: sie ist abgeschaltet (available = no).";
inline constexpr std::string_view ShareDrucker =
    "Die Freigabe # wurde übersprungen: sie ist eine Druckerfreigabe (printable = yes).";
inline constexpr std::string_view CopyFehlt =
    "# wurde übersprungen: keine andere Freigabe dieses Namens steht davor.";
inline constexpr std::string_view KeinJaNein =
    "# wurde übersprungen: der Wert ist weder yes noch no.";
// The window "Pfadzuordnungen".
inline constexpr std::string_view Samba = "Aus der Samba-Konfiguration # (nur lesen):";
inline constexpr std::string_view SpalteArbeitsstationen = "Pfad der Arbeitsstationen";
inline constexpr std::string_view SpalteHier = "Auf diesem Rechner";
inline constexpr std::string_view SpalteQuelle = "Quelle";
inline constexpr std::string_view Fehlt = "# (Ordner fehlt)";
inline constexpr std::string_view Eigene =
    "Eigene Zuordnungen (z. B. Laufwerksbuchstaben oder weitere Server):";
inline constexpr std::string_view Hinzufuegen = "Hinzufügen ...";
inline constexpr std::string_view Bearbeiten = "Bearbeiten ...";
inline constexpr std::string_view Entfernen = "Entfernen";
inline constexpr std::string_view Schliessen = "Schließen";
inline constexpr std::string_view Eingabetitel = "Pfadzuordnung";
inline constexpr std::string_view FrageArbeitsstationen =
    "Pfad der Arbeitsstationen (z. B. P: oder \\\\schulserver\\lzk):";
inline constexpr std::string_view FrageHier =
    "Ordner auf diesem Rechner (z. B. /srv/samba/lzk) oder ein anderer Pfad der "
    "Arbeitsstationen:";
inline constexpr std::string_view KeinArbeitsstationspfad =
    "# ist kein Pfad der Arbeitsstationen. Geben Sie ein Laufwerk (z. B. P:) oder einen "
    "Netzwerkpfad (z. B. \\\\schulserver\\lzk) an.";
inline constexpr std::string_view KeinOrdnerHier =
    "# ist weder ein Ordner dieses Rechners (vollständig, beginnend mit /) noch ein Pfad der "
    "Arbeitsstationen.";
inline constexpr std::string_view SambaAendern = "Andere Datei ...";
inline constexpr std::string_view SambaTitel = "Samba-Konfiguration";
inline constexpr std::string_view SambaFrage =
    "Welche Samba-Konfiguration soll gelesen werden? (leer: /etc/samba/smb.conf)";
inline constexpr std::string_view EntfernenFrage = "Die Zuordnung # entfernen?";
inline constexpr std::string_view NichtGespeichert =
    "Die Pfadzuordnungen konnten nicht in # gespeichert werden: ";
inline constexpr std::string_view Testen = "Pfad der Arbeitsstationen testen:";
inline constexpr std::string_view FuehrtZu = "Führt auf diesem Rechner zu: #";
inline constexpr std::string_view FuehrtZuFehlt =
    "Führt auf diesem Rechner zu: # (dieser Ordner fehlt)";
inline constexpr std::string_view Unveraendert =
    "Das ist kein Pfad der Arbeitsstationen; er wird hier unverändert verwendet.";
}  // namespace Zuordnungstexte
