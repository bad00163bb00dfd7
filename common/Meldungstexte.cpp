// The named texts beyond the numbered entries (enum T), in the enum's order.
#include <array>
#include <cstddef>

#include "common/Meldungen.h"

namespace {

// Pairs one enumerator of T with its literal so that the table below can be checked at compile
// time. Lookup by Meldung goes purely by position in kTexte, so the pairing's correctness rests
// entirely on the ordering check in VollstaendigUndGeordnet, not on any search by name.
struct Text {
  // Only VollstaendigUndGeordnet reads this field; Meldung never does. It exists so that an entry
  // put in the wrong place is caught at compile time. Because the assertion holds,
  // T::Anwendungstitel converts to 0, T::Ja to 1, T::Nein to 2, and so on in table order. A new
  // enumerator inserted into T therefore needs its entry inserted at the same relative spot here,
  // not appended at the end.
  T name;
  // Points at a string literal with static storage duration, so the view Meldung builds over it
  // stays valid for the whole run and nobody owns or frees it. The texts keep their '#' marks,
  // "\r" breaks and deliberate trailing or doubled blanks exactly as written, because callers
  // append to some of them.
  const char* text;
};

// "\r" is the line break the boxes and labels expect; trailing and doubled
// blanks are part of the texts, as callers append to them.
constexpr Text kTexte[] = {
    // The application's title: the task bar and the plain message boxes.
    {T::Anwendungstitel, "Netzwerkkonfiguration für Quendal Lernprogramme ab CD34"},
    // Buttons of the questions before unsaved edits are left (closing the
    // program, changing the directory; Abbrechen and Esc stay, with the edits)
    // and before an outside change of netzwerk.ini is overwritten.
    {T::Ja, "&Ja"},
    {T::Nein, "&Nein"},
    {T::Abbrechen, "Abbrechen"},
    {T::Ueberschreiben, "&Überschreiben"},
    {T::NeuLaden, "Neu &laden"},
    // The main window's status: student files found beside the class folders.
    {T::SchuelerHinweisEine, "Im Verzeichnis # befindet sich aber 1 Schülerdatei!"},
    {T::SchuelerHinweisAnzahl, "Im Verzeichnis # befinden sich aber # Schülerdateien!"},
    // Reading and saving netzwerk.ini.
    {T::Programmordnersperre,
     "Bei Vista, Win 7 und höher ist wegen UAC (Sicherheitseinstellungen) kein Zugriff auf # "
     "möglich! Bearbeiten Sie netzwerk.ini mit dem Editor oder installieren Sie in ein anderes "
     "Verzeichnis!"},
    {T::NetzwerkIniNichtLesbar, "Die Datei # kann nicht gelesen werden: # (Fehler-Nr. #)"},
    {T::EinstellungenNichtGespeichert, "Die Einstellungen wurden nicht gespeichert."},
    {T::NetzwerkIniGeaendert,
     "Die Datei # wurde seit dem Laden von einem anderen Programm oder Benutzer geändert.\r\r"
     "Überschreiben: Ihre Eingaben werden trotzdem gespeichert und ersetzen diese Änderungen.\r"
     "Neu laden: Ihre Eingaben werden verworfen und die Datei wird neu geladen.\r"
     "Abbrechen: Es wird nichts gespeichert."},
    {T::NetzwerkIniGeloescht,
     "Die Datei # wurde seit dem Laden von einem anderen Programm oder Benutzer gelöscht.\r\r"
     "Überschreiben: Es wird trotzdem versucht, Ihre Eingaben zu speichern.\r"
     "Neu laden: Ihre Eingaben werden verworfen.\r"
     "Abbrechen: Es wird nichts gespeichert."},
    // Contents of a folder the class-folder manager shows, one line per kind
    // ("#": the count), and the deletion of the program's files in it.
    {T::OrdnerEnthaelt, "Das angegebene Verzeichnis  # enthält \r"},
    {T::OrdnerEinVerzeichnis, "1 Verzeichnis "},
    {T::OrdnerVerzeichnisse, "# Verzeichnisse"},
    {T::OrdnerEineSchuelerdatei, "1 Schülerdatendatei "},
    {T::OrdnerSchuelerdateien, "# Schülerdatendateien"},
    {T::OrdnerEineQuendalDatei, "1 sonstige Quendal-Datei "},
    {T::OrdnerQuendalDateien, "# sonstige Quendal-Dateien"},
    {T::OrdnerEineFremdeDatei, "1 unbekannte Datei"},
    {T::OrdnerFremdeDateien, "# unbekannte Dateien"},
    {T::QuendalDateienGeloescht, "# von # Quendal-Dateien gelöscht!"},
    {T::QuendalDateienTeilweiseGeloescht, "Nur # von # Quendal-Dateien konnten gelöscht werden!"},
    // What the student manager's info field tells about a student file.
    {T::InfoAngelegt, "Datei wurde angelegt am #"},
    {T::InfoGeaendert, "Letzte Änderung: #"},
    {T::InfoUrsprungsname, "Ursprünglicher Name:  #"},
    {T::InfoAktuellerName, "        Aktueller Name:  #"},
    {T::InfoLernprogramme, "Daten für folgende Lernprogramme sind bereits enthalten:"},
    {T::InfoDatensaetze, "Anzahl der Datensätze (bearbeitete Übungsmappen) = #"},
    // Creating student files.
    {T::AnlegenFehler, "Bei # Datei(en) traten Fehler auf! "},
    // Student manager with several students selected.
    {T::LoeschenMehrere, "Löschen: # Schüler"},
    {T::LoeschenEinenFrage, "Möchten Sie die Schülerdatei \"#\" wirklich löschen?"},
    {T::LoeschenMehrereFrage, "Möchten Sie die # ausgewählten Schülerdateien wirklich löschen?"},
    {T::NichtGeloescht, "Folgende Schülerdateien konnten nicht gelöscht werden:"},
    {T::MehrereAusgewaehlt, "< # Schüler ausgewählt >"},
    // Moving student files ("#": count, class).
    {T::VerschiebenNach, "Verschieben nach ..."},
    {T::ZielklasseTitel, "Verschieben nach"},
    {T::ZielklasseWaehlen,
     "In welchen Klassenordner sollen die # ausgewählten Schülerdateien verschoben werden?"},
    {T::KeineZielklasse,
     "Es gibt keinen anderen Klassenordner, in den die Schülerdateien verschoben werden könnten."},
    {T::Verschoben, "# Schülerdatei(en) nach \"#\" verschoben."},
    {T::NichtVerschobenVorhanden,
     "Nicht verschoben, weil in \"#\" schon eine Datei dieses Namens vorhanden ist:"},
    {T::NichtVerschobenFehler,
     "Nicht verschoben, weil ein Fehler auftrat (die Dateien sind unverändert an ihrem alten "
     "Platz):"},
    // Why a file was not moved, after its name in the summary ("#": the
    // system's reason).
    {T::GrundNichtGefunden, "nicht (mehr) vorhanden"},
    {T::GrundGleicherOrdner, "Herkunft und Ziel sind derselbe Ordner"},
    {T::GrundKeineDatei,
     "keine gewöhnliche Datei (z. B. eine Verknüpfung), sie wird nicht kopiert"},
    {T::GrundZuGross, "die Datei ist zu groß"},
    {T::GrundGeaendert, "die Datei wurde währenddessen von einem anderen Programm geändert"},
    {T::GrundBesitzer,
     "Besitzer, Rechte und Zeiten der Datei ließen sich im Ziel nicht beibehalten (#)"},
    {T::GrundKopieFehlerhaft, "die Kopie im Ziel stimmt nicht mit dem Original überein"},
    {T::GrundNichtGeloescht, "das Original ließ sich nicht löschen (#)"},
    // Moving a whole class in the class-folder manager.
    {T::AlleVerschieben, "Alle Schüler verschieben nach ..."},
    {T::AlleVerschiebenWaehlen,
     "In welchen Klassenordner sollen alle # Schülerdateien der Klasse \"#\" verschoben werden?"},
    {T::KlasseTxtFrage,
     "Soll auch die Klassenliste \"klasse.txt\" der Klasse \"#\" nach \"#\" verschoben werden?"},
    {T::KlasseTxtVerschoben, "Die Klassenliste \"klasse.txt\" wurde mit nach \"#\" verschoben."},
    {T::KlasseTxtVorhanden,
     "Die Klassenliste \"klasse.txt\" ist an ihrem alten Platz geblieben, weil in \"#\" schon "
     "eine vorhanden ist."},
    {T::KlasseTxtFehler, "Die Klassenliste \"klasse.txt\" ist an ihrem alten Platz geblieben: #"},
    // Preview beside the name list of the new-students window.
    {T::VorschauTitel, "Vorschau:"},
    {T::VorschauNeu, "neu"},
    {T::VorschauVorhanden, "existiert bereits (#)"},
    {T::VorschauDoppelt, "doppelt in der Liste"},
    {T::VorschauWirdLeer, "wird leer"},
    {T::VorschauGekuerzt, "gekürzt: #"},
    {T::VorschauAngepasst, "angepasst: #"},
    {T::VorschauAngepasstGekuerzt, "angepasst und gekürzt: #"},
    {T::VorschauZaehler, "# neu, # vorhanden, # doppelt"},
    {T::VorschauZaehlerLeer, ", # leer"},
    {T::VorschauZaehlerGekuerzt, ", # gekürzt"},
    {T::VorschauZaehlerAngepasst, ", # angepasst"},
    // Search across the classes in the class-folder manager.
    {T::SchuelerSuchen, "Schüler suchen"},
    {T::SucheTreffer, "# / #"},
    {T::SucheKeinTreffer, "Kein Schüler gefunden"},
    {T::SucheWeitere, "... und # weitere"},
    // Import of a name list from the school office's export.
    {T::AusDateiEinlesen, "Aus Datei einlesen ..."},
    {T::ImportDateiWaehlen, "Namensliste aus Datei einlesen"},
    {T::ImportDateitypen, "Tabellen und Texte (*.csv *.txt *.tsv);;Alle Dateien (*)"},
    {T::ImportTitel, "Namen aus Datei übernehmen"},
    {T::ImportAnleitung,
     "Wählen Sie die Spalten mit den Namen der Schüler. Mit einer Klassenspalte können Sie die "
     "Schüler einer Klasse auswählen."},
    {T::ImportKopfzeile, "Erste Zeile enthält Spaltenüberschriften"},
    {T::ImportNameEineSpalte, "Name in einer Spalte:"},
    {T::ImportNameZweiSpalten, "Vorname und Nachname:"},
    {T::ImportKlassenspalte, "Nur Schüler der Klasse aus Spalte:"},
    {T::ImportKeineSpalte, "(keine)"},
    {T::ImportSpalte, "Spalte #"},
    {T::ImportAnzahl, "# Namen werden übernommen."},
    {T::ImportAnzahlEins, "1 Name wird übernommen."},
    {T::ImportUebernehmen, "Übernehmen"},
    {T::ImportNichtLesbar, "Die Datei konnte nicht gelesen werden."},
    {T::ImportLeer, "Die Datei ist leer."},
    {T::ImportZuGross, "Die Datei ist zu groß für eine Namensliste (mehr als 16 MB)."},
    {T::ImportBinaer,
     "Die Datei enthält keinen Text. Bitte wählen Sie eine CSV- oder Textdatei aus dem "
     "Schulverwaltungsprogramm."},
    {T::ImportEineSpalte,
     "In der Datei wurden keine Spalten gefunden (getrennt durch Semikolon, Komma oder "
     "Tabulator). Eine einfache Namensliste können Sie direkt in das Eingabefeld einfügen."},
    {T::ImportKodierung,
     "Die Kodierung der Datei wurde nicht erkannt. Bitte speichern Sie die Liste im "
     "Schulverwaltungsprogramm als CSV-Datei in UTF-8 oder Windows-1252."},
    // The change log: its actions, details, the failure notes.
    {T::ProtokollSchuelerdateienAngelegt, "Schülerdateien angelegt"},
    {T::ProtokollSchuelerdateiUmbenannt, "Schülerdatei umbenannt"},
    {T::ProtokollDateiGeloescht, "Datei gelöscht"},
    {T::ProtokollDateiWiederhergestellt, "Datei wiederhergestellt"},
    {T::ProtokollSchuelerdateiVerschoben, "Schülerdatei verschoben"},
    {T::ProtokollKlassenordnerAngelegt, "Klassenordner angelegt"},
    {T::ProtokollKlassenordnerUmbenannt, "Klassenordner umbenannt"},
    {T::ProtokollKlassenordnerGeloescht, "Klassenordner gelöscht"},
    {T::ProtokollKlasseTxtGespeichert, "klasse.txt gespeichert"},
    {T::ProtokollKlasseTxtVerschoben, "klasse.txt verschoben"},
    {T::ProtokollNetzwerkIniGespeichert, "netzwerk.ini gespeichert"},
    {T::ProtokollAnzahl, "Anzahl: #"},
    {T::ProtokollNeuerName, "neuer Name: #"},
    {T::ProtokollNach, "nach: #"},
    {T::ProtokollSicherung, "Sicherung: #"},
    {T::ProtokollGeheimGeaendert, "geändert"},
    {T::ProtokollNichtGeschrieben,
     "Das Änderungsprotokoll (#) konnte nicht geschrieben werden. Die Änderungen selbst werden "
     "trotzdem ausgeführt; dieser Hinweis erscheint nur einmal."},
    {T::ProtokollNichtLesbar, "Das Änderungsprotokoll konnte nicht gelesen werden. Grund: #"},
    {T::Grund, "Grund: #"},
    // Deleting into the recovery area.
    {T::NichtGesichert,
     "Die Datei # wurde nicht gelöscht, denn es konnte keine Sicherungskopie zur Wiederherstellung "
     "angelegt werden."},
    {T::KeinAnwendungsdatenordner,
     "Für dieses Benutzerkonto ist kein Anwendungsdatenordner bekannt."},
    {T::InzwischenGeaendert,
     "Die Datei wurde während des Sicherns von einem anderen Programm verändert."},
    {T::OrtNichtVermerkbar,
     "Der Pfad der Datei enthält Steuerzeichen oder einen Namen nur aus Punkten; an diesen Ort "
     "könnte sie nicht wiederhergestellt werden."},
    // Restoring from an entry whose record changed or names no valid place.
    {T::EintragUngueltig,
     "Die Angaben zu dieser gelöschten Datei im Wiederherstellungsbereich sind beschädigt oder "
     "wurden verändert."},
    // The window that restores deleted files.
    {T::WiederherstellenTitel, "Wiederherstellen"},
    {T::WiederherstellenHinweis,
     "Hier sehen Sie die Schülerdateien und anderen Quendal-Dateien, die mit diesem Programm "
     "gelöscht wurden. Sie bleiben # Tage lang erhalten. Markieren Sie die gewünschten Dateien und "
     "klicken Sie auf \"Wiederherstellen\", um sie an ihren ursprünglichen Ort zurückzulegen. Eine "
     "vorhandene Datei wird dabei nie überschrieben."},
    {T::WiederherstellenAndererName,
     "Die Datei # gibt es schon (in beliebiger Groß- und Kleinschreibung). Geben Sie einen anderen "
     "Namen ohne Endung ein, oder klicken Sie auf \"Abbrechen\", um diese Datei zu überspringen."},
    {T::WiederherstellenNameUngueltig,
     "Der Name für # ist ungültig: Er darf weder Pfad noch \"\\\" oder \"/\" enthalten. Geben Sie "
     "einen anderen Namen ohne Endung ein, oder klicken Sie auf \"Abbrechen\", um diese Datei zu "
     "überspringen."},
    {T::NichtWiederhergestellt, "Die Datei # konnte nicht wiederhergestellt werden."},
    {T::Wiederhergestellt, "# Datei(en) wurden wiederhergestellt."},
    // Reasons of failed file operations, one per Fehlerart (Fehlergrund).
    {T::FehlerNichtGefunden, "Die Datei oder der Ordner wurde nicht gefunden."},
    {T::FehlerVorhanden, "Eine Datei oder ein Ordner dieses Namens ist schon vorhanden."},
    {T::FehlerZugriffVerweigert,
     "Zugriff verweigert: Es fehlen die nötigen Rechte, oder die Datei ist "
     "schreibgeschützt."},
    {T::FehlerKeinVerzeichnis, "Ein Teil des Pfades ist kein Ordner."},
    {T::FehlerNichtLeer, "Der Ordner ist nicht leer."},
    {T::FehlerVertauscht,
     "Der Eintrag ist eine Verknüpfung oder wurde inzwischen gegen eine ausgetauscht; "
     "Verknüpfungen werden hier nicht verfolgt."},
    {T::FehlerEinAusgabe,
     "Fehler beim Lesen oder Schreiben des Datenträgers (Ein-/Ausgabefehler)."},
    {T::FehlerKeinHandle, "Die Datei ist nicht (mehr) geöffnet."},
    {T::FehlerLaufwerkswechsel, "Das Ziel liegt auf einem anderen Laufwerk."},
    {T::FehlerKeineDatei,
     "Der Eintrag ist keine gewöhnliche Datei (sondern z. B. ein Ordner oder ein Gerät)."},
    {T::FehlerZuGross, "Die Datei ist zu groß."},
    {T::FehlerVoll, "Auf dem Datenträger ist kein Platz mehr frei."},
    {T::FehlerNurLesbar, "Der Datenträger ist schreibgeschützt."},
    {T::FehlerNameZuLang, "Der Name oder der Pfad ist zu lang."},
    {T::FehlerKeineAntwort, "Der Server antwortet nicht."},
    // Where the data directory leads on this machine (main window).
    {T::AufDiesemRechner, "(auf diesem Rechner: #)"},
    {T::AufDiesemRechnerFehlt, "(auf diesem Rechner: # – dieser Ordner fehlt)"},
    {T::NichtZugeordnet, "Dieser Pfad der Arbeitsstationen ist hier nicht zugeordnet."},
    {T::ZuordnungVerweigert,
     "Dieser Pfad führt mit \"..\" aus seinem zugeordneten Ordner heraus und wird hier nicht "
     "verwendet."},
    {T::ZuordnungEingetragen,
     "Der gewählte Ordner # wird als Pfad der Arbeitsstationen eingetragen."},
    {T::OrdnerUnerreichbar,
     "Achtung: Dieser Ordner liegt in keiner Freigabe. Die Arbeitsstationen (Windows) können ihn "
     "nicht erreichen."},
    {T::AntwortetNicht, "Das Schülerdatenverzeichnis antwortet nicht: #"},
    {T::ZuordnungenLink, "Pfadzuordnungen ..."},
    {T::ZuordnungenKnopf, "Pfade ..."},
    // Notes of reading the Samba configuration.
    {T::SambaNichtGelesen, "Die Samba-Konfiguration # wurde nicht gelesen: "},
    {T::IncludeNichtGelesen, "include # wurde nicht gelesen: "},
    {T::IncludePlatzhalter, "include # wurde übersprungen: der Pfad enthält %-Platzhalter."},
    {T::SambaHomes,
     "[homes] (#) wurde übersprungen: die persönlichen Freigaben hängen vom angemeldeten Benutzer "
     "ab."},
    {T::SambaPrinters,
     "[printers] (#) wurde übersprungen: Druckerfreigaben enthalten keine Schülerdaten."},
    {T::SharePlatzhalter, "Die Freigabe # wurde übersprungen: ihr Pfad enthält %-Platzhalter."},
    {T::SambaZeile, "#, Zeile "},
    {T::IncludeWiederholt, "include # wurde übersprungen: diese Datei wurde schon gelesen."},
    {T::IncludeZuTief,
     "include # wurde übersprungen: zu viele Dateien ineinander eingebunden (höchstens 10)."},
    {T::SambaKeineDatei,
     "das ist keine gewöhnliche Datei (sondern z. B. ein Gerät, eine Pipe oder ein Ordner)."},
    {T::SambaZuGross, "die Datei ist größer als # MB."},
    {T::ShareAbgeschaltet,
     "Die Freigabe # wurde übersprungen: sie ist abgeschaltet (available = no)."},
    {T::ShareDrucker,
     "Die Freigabe # wurde übersprungen: sie ist eine Druckerfreigabe (printable = yes)."},
    {T::CopyFehlt, "# wurde übersprungen: keine andere Freigabe dieses Namens steht davor."},
    {T::KeinJaNein, "# wurde übersprungen: der Wert ist weder yes noch no."},
    // The window "Pfadzuordnungen".
    {T::ZuordnungenTitel, "Pfadzuordnungen"},
    {T::SambaZuordnungen, "Aus der Samba-Konfiguration # (nur lesen):"},
    {T::SpalteArbeitsstationen, "Pfad der Arbeitsstationen"},
    {T::SpalteHier, "Auf diesem Rechner"},
    {T::SpalteQuelle, "Quelle"},
    {T::ZuordnungOrdnerFehlt, "# (Ordner fehlt)"},
    {T::EigeneZuordnungen, "Eigene Zuordnungen (z. B. Laufwerksbuchstaben oder weitere Server):"},
    {T::ZuordnungHinzufuegen, "Hinzufügen ..."},
    {T::ZuordnungBearbeiten, "Bearbeiten ..."},
    {T::ZuordnungEntfernen, "Entfernen"},
    {T::ZuordnungenSchliessen, "Schließen"},
    {T::ZuordnungEingabetitel, "Pfadzuordnung"},
    {T::FrageArbeitsstationen, "Pfad der Arbeitsstationen (z. B. P: oder \\\\schulserver\\lzk):"},
    {T::FrageHier,
     "Ordner auf diesem Rechner (z. B. /srv/samba/lzk) oder ein anderer Pfad der "
     "Arbeitsstationen:"},
    {T::KeinArbeitsstationspfad,
     "# ist kein Pfad der Arbeitsstationen. Geben Sie ein Laufwerk (z. B. P:) oder einen "
     "Netzwerkpfad (z. B. \\\\schulserver\\lzk) an."},
    {T::KeinOrdnerHier,
     "# ist weder ein Ordner dieses Rechners (vollständig, beginnend mit /) noch ein Pfad der "
     "Arbeitsstationen."},
    {T::SambaAendern, "Andere Datei ..."},
    {T::SambaTitel, "Samba-Konfiguration"},
    {T::SambaFrage, "Welche Samba-Konfiguration soll gelesen werden? (leer: /etc/samba/smb.conf)"},
    {T::ZuordnungEntfernenFrage, "Die Zuordnung # entfernen?"},
    {T::ZuordnungenNichtGespeichert, "Die Pfadzuordnungen konnten nicht in # gespeichert werden: "},
    {T::PfadTesten, "Pfad der Arbeitsstationen testen:"},
    {T::FuehrtZu, "Führt auf diesem Rechner zu: #"},
    {T::FuehrtZuFehlt, "Führt auf diesem Rechner zu: # (dieser Ordner fehlt)"},
    {T::PfadUnveraendert,
     "Das ist kein Pfad der Arbeitsstationen; er wird hier unverändert verwendet."},
    // Long work's progress dialog: how far it got, and after "Abbrechen"
    // (the entry in hand is finished first, so none is left half done).
    {T::FortschrittZaehler, "# von #"},
    {T::WirdAbgebrochen, "Wird nach dem laufenden Eintrag abgebrochen …"},
    // The change of school year (plan window, command line, change log).
    {T::JahreswechselKnopf, "Schuljahreswechsel ..."},
    {T::JahreswechselTitel, "Schuljahreswechsel"},
    {T::JahreswechselHinweis,
     "Jede Klasse rückt eine Stufe auf, der höchste Jahrgang kommt ins Archiv. Jede Zeile lässt "
     "sich ändern: ein anderer Name, \"archivieren\" oder \"bleibt\"."},
    {T::JahreswechselAbschlussstufe, "Höchster Jahrgang (wird archiviert):"},
    {T::JahreswechselArchivordner, "Archivordner:"},
    {T::SpalteKlassenordner, "Klassenordner"},
    {T::SpalteSchueler, "Schüler"},
    {T::SpalteNeu, "Neuer Name"},
    {T::SpalteVorschau, "Was geschieht"},
    {T::VorhabenArchivieren, "archivieren"},
    {T::VorhabenBleibt, "bleibt"},
    {T::VorschauAufruecken, "wird zu \"#\""},
    {T::VorschauArchiv, "kommt ins Archiv \"#\""},
    {T::VorschauBleibt, "bleibt, wie er ist"},
    {T::JahreswechselAusfuehren, "&Ausführen"},
    {T::JahreswechselRueckgaengigKnopf, "Schuljahreswechsel &rückgängig machen"},
    {T::JahreswechselSchliessen, "Schließen"},
    {T::JahreswechselBereit,
     "Der Plan ist in Ordnung: # Klassenordner werden umbenannt, # ins Archiv \"#\" verschoben."},
    {T::JahreswechselNichtsZuTun, "Nach diesem Plan ändert sich nichts."},
    {T::JahreswechselFrage,
     "# Klassenordner werden umbenannt, # ins Archiv \"#\" verschoben. Den Schuljahreswechsel "
     "jetzt ausführen?"},
    {T::PlanZielUngueltig, "\"#\": \"#\" ist kein gültiger Ordnername."},
    {T::PlanZielDoppelt, "# sollen alle zu \"#\" werden."},
    {T::PlanZielVorhanden,
     "\"#\" soll zu \"#\" werden, aber ein Ordner oder eine Datei dieses Namens bleibt."},
    {T::PlanImArchiv, "\"#\" ist im Archiv \"#\" schon vorhanden."},
    {T::PlanArchivUngueltig, "\"#\" kann nicht der Archivordner werden."},
    {T::PlanKreis,
     "# tauschen ihre Namen im Kreis; das geht nicht. Ändern Sie eine dieser Zeilen."},
    {T::JahreswechselSchritt, "# » #"},
    {T::JahreswechselFertig,
     "Der Schuljahreswechsel ist abgeschlossen: # Klassenordner umbenannt, # ins Archiv \"#\" "
     "verschoben."},
    {T::JahreswechselPlanFehlerhaft,
     "Der Schuljahreswechsel wurde nicht begonnen, denn der Plan passt nicht (mehr) zu den "
     "Klassenordnern:"},
    {T::JahreswechselGesperrt,
     "Im Schülerdatenverzeichnis wird gerade ein Schuljahreswechsel ausgeführt (#). Versuchen "
     "Sie es später noch einmal. Läuft sicher keiner mehr, löschen Sie dort die Datei \"#\"."},
    {T::JahreswechselAbgebrochen, "Der Schuljahreswechsel wurde abgebrochen."},
    {T::JahreswechselFehler,
     "Der Schuljahreswechsel wurde angehalten: \"#\" ließ sich nicht verschieben. Diese Klasse "
     "und die folgenden sind unverändert."},
    {T::JahreswechselErledigt, "Erledigt sind:"},
    {T::JahreswechselNichtsVeraendert, "Es wurde nichts verändert."},
    {T::JahreswechselKeineAufzeichnung,
     "Der Schuljahreswechsel wurde nicht begonnen: seine Aufzeichnung ließ sich nicht schreiben, "
     "und ohne sie ließe er sich nicht rückgängig machen."},
    {T::RueckgaengigFrage,
     "Den letzten Schuljahreswechsel rückgängig machen? # Klassenordner erhalten ihren alten "
     "Namen und Platz wieder."},
    {T::RueckgaengigFertig,
     "Der Schuljahreswechsel ist rückgängig gemacht: # Klassenordner haben ihren alten Namen "
     "wieder."},
    {T::RueckgaengigFehler,
     "Das Rückgängigmachen wurde angehalten: \"#\" ließ sich nicht zurückbenennen. Diese Klasse "
     "und die übrigen sind unverändert."},
    {T::RueckgaengigErledigt, "Zurückbenannt sind:"},
    {T::RueckgaengigNichts,
     "In diesem Schülerdatenverzeichnis gibt es keinen Schuljahreswechsel, der sich rückgängig "
     "machen ließe."},
    {T::RueckgaengigGeaendert,
     "Seit dem Schuljahreswechsel wurden Klassenordner angelegt, umbenannt oder gelöscht. Er "
     "lässt sich darum nicht mehr rückgängig machen."},
    {T::ProtokollJahreswechsel, "Schuljahreswechsel"},
    {T::ProtokollJahreswechselZurueck, "Schuljahreswechsel rückgängig gemacht"},
    {T::ProtokollArchivordnerAngelegt, "Archivordner angelegt"},
    {T::ProtokollArchivordnerEntfernt, "Archivordner entfernt"},
    {T::SchuelerdateienWerdenGezaehlt,
     "Schülerdateien im Lernzielkontrollverzeichnis: wird gezählt …"},
    {T::KlassenordnerWerdenGezaehlt,
     "Klassenordner im Lernzielkontrollverzeichnis: wird gezählt …"},
    {T::OrdnerWirdGelesen, "Der Ordner # wird gelesen …"},
    {T::VerschiebenAbgebrochen, "Abgebrochen! Diese Schülerdateien blieben unberührt:"},
    {T::AnlegenAbgebrochen, "Abgebrochen! # Namen der Liste wurden nicht mehr angelegt."},
    {T::LoeschenAbgebrochen, "Abgebrochen! # Quendal-Dateien blieben unberührt."},
    {T::SchuelerlisteWirdGelesen, "Schülerdateien werden gelesen …"},
    {T::ZusammenfassungWirdGelesen, "< wird gelesen … >"},
    {T::SchuelerlisteAbgebrochen, "< Lesen der Schülerliste abgebrochen >"},
    {T::SucheUnvollstaendig, "Abgebrochen: nicht alle Klassen wurden durchsucht"},
    // The window "Alle Lernprogramme" and the search behind it.
    {T::LernprogrammeKnopf, "Lernprogramme ..."},
    {T::LernprogrammeTitel, "Alle Lernprogramme"},
    {T::LernprogrammeOrdner, "Suchen in:"},
    {T::LernprogrammeAuswaehlen, "auswählen..."},
    {T::LernprogrammeSuchen, "Suchen"},
    {T::LernprogrammeTiefe, "Tiefe:"},
    {T::SpalteInstallation, "Installation"},
    {T::SpalteEigeneDateien, "Eigene Dateien"},
    {T::SpalteLzk, "LZKVERZEICHNIS"},
    {T::SpaltePasswort, "Passwort"},
    {T::SpalteKodierung, "Kodierung"},
    {T::SpalteSchreibbar, "Speichern"},
    {T::SpalteProbleme, "Probleme"},
    {T::PasswortGesetzt, "gesetzt"},
    {T::PasswortFehlt, "keins"},
    {T::SchreibbarJa, "möglich"},
    {T::SchreibbarProgrammordner, "Programmordner"},
    {T::SchreibbarSchreibgeschuetzt, "schreibgeschützt"},
    {T::SchreibbarKeinZugriff, "kein Zugriff"},
    {T::KeinProblem, "–"},
    {T::SuchzeileKeine, "Keine Lernprogramme gefunden."},
    {T::SuchzeileEins, "1 Lernprogramm, # mit Abweichungen"},
    {T::SuchzeileAnzahl, "# Lernprogramme, # mit Abweichungen"},
    {T::SucheAbgebrochen, "Suche abgebrochen: "},
    {T::SucheHinweise, "Übergangen:"},
    {T::ProblemNichtLesbar, "Die netzwerk.ini konnte nicht gelesen werden: #"},
    {T::ProblemOrdnerFehlt, "Das Schülerdatenverzeichnis # fehlt."},
    {T::ProblemNichtErreichbar, "Das Schülerdatenverzeichnis # ist auf diesem Rechner nicht erreichbar (keine Pfadzuordnung)."},
    {T::ProblemAbweichend, "Anderes Schülerdatenverzeichnis als die meisten Lernprogramme (#)."},
    {T::ProblemKeinPasswort, "Es ist kein Passwort gesetzt."},
    {T::HinweisOrdnerNichtLesbar, "Ordner nicht lesbar: # (#)"},
    {T::HinweisIniVerknuepfung, "# ist eine Verknüpfung und wurde übergangen."},
    {T::HinweisIniKeineDatei, "# ist keine gewöhnliche Datei und wurde übergangen."},
    // Settings applied to many learning programs.
    {T::UebernehmenKnopf, "Einstellungen übernehmen ..."},
    {T::UebernehmenTitel, "Einstellungen übernehmen"},
    {T::UebernehmenKopie, "Die mit „Einstellungen kopieren“ gemerkten Einstellungen"},
    {T::UebernehmenKeineKopie, "Die mit „Einstellungen kopieren“ gemerkten Einstellungen (noch keine gemerkt)"},
    {T::UebernehmenWerte, "Diese Werte:"},
    {T::UebernehmenEigene, "BENUTZE_EIGENE_DATEIEN setzen:"},
    {T::UebernehmenLzk, "LZKVERZEICHNIS setzen:"},
    {T::UebernehmenPasswort, "Passwort setzen ..."},
    {T::UebernehmenWeiter, "Weiter ..."},
    {T::UebernehmenNichtsGewaehlt, "Wählen Sie mindestens eine Einstellung, die übernommen werden soll."},
    {T::UebernehmenKeineAuswahl, "Wählen Sie zuerst die Lernprogramme in der Liste aus."},
    {T::UebernehmenVorschau, "Vorschau: # von # netzwerk.ini-Dateien werden geändert.\r\r#\r\rJetzt speichern?"},
    {T::UebernehmenNichtsZuTun, "Die Einstellungen stimmen in allen gewählten Lernprogrammen schon überein.\r\r#"},
    {T::UebernehmenErgebnis, "Ergebnis:\r\r#"},
    {T::PlanGleich, "#: stimmt schon überein"},
    {T::PlanGesperrt, "#: wird nicht gespeichert (Programmordner)"},
    {T::PlanNichtLesbar, "#: wird nicht gespeichert: #"},
    {T::PasswortNeu, "(neu gesetzt)"},
    {T::WertAenderung, "# -> #"},
    {T::AusgangGespeichert, "#: gespeichert"},
    {T::AusgangUnveraendert, "#: unverändert (stimmte schon überein)"},
    {T::AusgangGesperrt, "#: nicht gespeichert (Programmordner)"},
    {T::AusgangNichtLesbar, "#: nicht gespeichert: #"},
    {T::AusgangGeaendert, "#: nicht gespeichert: die Datei wurde seit der Vorschau geändert."},
    {T::AusgangKeinZugriff, "#: nicht gespeichert: #"},
    {T::AusgangFehlgeschlagen, "#: nicht gespeichert: #"},
    {T::AusgangAusgelassen, "#: nicht gespeichert (abgebrochen)"},
};

// The count of names comes from the sentinel T::Anzahl, not from the size of kTexte. Deriving it
// from the enum means that adding a name to T without a text here fails the assertion below,
// instead of leaving Meldung with a bound that reaches past the table. It also serves as the
// single range bound in Meldung.
constexpr std::size_t kAnzahl = static_cast<std::size_t>(T::Anzahl);

// Every name has its text, at its own place: a text missing, doubled or out
// of order would give a neighbour's words.
constexpr bool VollstaendigUndGeordnet() {
  // The size check runs before the loop, so a table that is too short never has its missing slots
  // indexed. A table that is too long, whose extra trailing entries the loop would never visit, is
  // also rejected. For example, with 300 names in T but 299 entries here, the function returns
  // false immediately and the build stops.
  if (std::size(kTexte) != kAnzahl) return false;
  // Each entry must carry exactly the enumerator whose value equals its index. This also rules out
  // duplicates and swaps, because two entries cannot both match their distinct indices. For
  // example, if the entry for T::Nein were listed before the one for T::Ja, kTexte[1].name would
  // convert to 2 rather than 1, and the check would fail at that position.
  for (std::size_t i = 0; i < kAnzahl; ++i)
    if (static_cast<std::size_t>(kTexte[i].name) != i) return false;
  // Reaching here means kTexte[static_cast<std::size_t>(t)].text is t's own text for every t below
  // T::Anzahl. This is the invariant Meldung's plain index relies on.
  return true;
}
// The check is evaluated while compiling, so an enum and a table that have drifted apart stop the
// build at this line rather than showing a neighbouring message at runtime. It costs nothing at
// runtime. It works because kTexte and kAnzahl are constexpr and the function only reads them.
static_assert(VollstaendigUndGeordnet());

}  // namespace

// Returns t's text as a view over the literal, without copying. Any '#' marks are returned as they
// stand, so filling in counts, names or paths happens outside this function on the returned text.
std::string_view Meldung(T t) {
  // A value outside the named enumerators becomes an index at or above kAnzahl. That covers
  // T::Anzahl itself and any larger value cast into T. If T's underlying type permits negative
  // values, a negative one wraps to a very large std::size_t, so it lands above the bound as well.
  const auto i = static_cast<std::size_t>(t);
  // Out-of-range values give an empty view instead of reading beyond kTexte, so a caller sees
  // blank text rather than undefined behaviour. For example, Meldung(T::Anzahl) has i equal to
  // kAnzahl and yields an empty view. In range, the const char* converts to a view whose length is
  // measured up to the literal's terminating zero. A text such as "Abbrechen" thus has length 9,
  // not counting the terminator.
  return i < kAnzahl ? kTexte[i].text : std::string_view();
}
