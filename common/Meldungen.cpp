#include "common/Meldungen.h"

#include <array>

#include "platform/Codec.h"

namespace {

struct Eintrag {
  int nr;
  const char* text;
};

// The filled entries; every number not listed stays empty. "\r" is the line
// break the boxes and labels expect (no line feed), and trailing or doubled
// blanks are part of the texts: callers append paths and lists directly.
constexpr Eintrag kEintraege[] = {
    {1,
     "Im links ausgewählten Verzeichnis befindet sich keine Quendal-Konfigurationsdatei für das "
     "Netzwerk (netzwerk.ini)! \r\rWählen Sie links in der Verzeichnisauswahl ein Verzeichnis, in "
     "das ein Quendal-Lernprogramm installiert wurde (z. B. C:\\Quendal\\...)."},
    {2, "Hier können Sie das Verzeichnis angeben, wo die Schülerdaten gespeichert werden sollen!"},
    {3, "Das Stammverzeichnis C:\\ kann nicht verwendet werden!"},
    {4, "Sollen die Eingaben gespeichert werden?"},
    {5,
     "Die Datei netzwerk.ini ist schreibgeschützt und kann so nicht aktualisiert werden! Entfernen "
     "Sie bitte den Schreibschutz! Evtl. sind Administratorrechte nötig!"},
    {6, "Momentan ist kein Verzeichnis angegeben, das getestet werden könnte!"},
    {7, "Das Verzeichnis # besteht nicht. Soll es nun angelegt werden?"},
    {8,
     "Das Verzeichnis # konnte nicht angelegt werden! Starten Sie das Programm als Administrator!"},
    {9,
     "Kein Schreibzugriff möglich!  (Fehler-Nr. #)  Ggf. als Administrator starten! Bitte "
     "überprüfen Sie die Schreibberechtigung folgendem Verzeichnis: "},
    {10,
     "Schreibzugriff wurde erfolgreich getestet!   Alles OK!\r\r(Beachten Sie bitte, dass Sie den "
     "Schreibzugriff im Netz von einem Client-Rechner prüfen müssen!)"},
    {11,
     "Hinweis: Wenn man die Angabe %USERNAME% in der Pfadangabe verwendet, ist es nicht sinnvoll, "
     "Klassenordner anzulegen. Jeder Schüler erhält dann nämlich vom Programm automatisch einen "
     "eigenen Ordner."},
    {12, "Im Lernzielkontrollverzeichnis befinden sich keine Schülerdateien."},
    {13, "Im Lernzielkontrollverzeichnis befindet sich 1 Schülerdatei."},
    {14, "Im Lernzielkontrollverzeichnis befinden sich # Schülerdateien."},
    {15,
     "2. Hier können Sie den Inhalt der Datei netzwerk.ini im Verzeichnis \"#\" einsehen (und bei "
     "vorhandenem Schreibrecht ändern)!"},
    {16,
     "Im Lernzielkontrollverzeichnis (enthält die Schülerdaten) befinden sich keine Klassenordner "
     "(d. h. keine Unterverzeichnisse)"},
    {17,
     "Im Lernzielkontrollverzeichnis (enthält die Schülerdaten) befindet sich ein "
     "Klassenverzeichnis (d. h. ein Unterordner): [#]"},
    {18,
     "Im Lernzielkontrollverzeichnis (enthält die Schülerdaten) befinden sich # "
     "Klassenverzeichnisse (d. h. Unterordner): "},
    {19, "Folgende Schülerdateien befinden sich im Verzeichnis #:"},
    {20, "Jetzt neue Schülerdateien anlegen ... "},
    {21,
     "Die angegebene Datei konnte nicht gelöscht werden! Evtl. fehlt Ihnen dazu "
     "Schreibzugriffsrecht oder die Datei wird gerade benutzt!"},
    {22, "Hier können sie die Schülerdatei von \"#\" umbenennen!"},
    {23, "Der eingegebene Name ist zu lang! (Max. 42 Zeichen möglich!)"},
    {24,
     "Die angegebene Schülerdatei konnte nicht umbenannt werden! Evtl. fehlt Ihnen dazu "
     "Schreibzugriffsrecht oder die Datei wird gerade benutzt!"},
    {25, "Sie müssen in das Eingabefeld links zuerst einen Namen eintragen!"},
    {26,
     "Die Liste darf maximal 99 Namen umfassen! Bitte kürzen Sie die Liste! Der letzte gültige "
     "Eintrag ist im Moment #!"},
    {27, "# neue Schülerdatei(en) wurden angelegt!"},
    {28,
     "Tragen Sie in das Eingabefeld untereinander die Namen der Schüler ein, für die Sie "
     "Schülerdateien anlegen möchten. "},
    {29,
     "In jede Zeile bitte nur einen Namen schreiben. Sie können die Liste auch aus der "
     "Zwischenablage einfügen."},
    {30,
     "Das Verzeichnis \"#\" enthält Dateien, die nicht von Quendal stammen und aus "
     "Sicherheitsgründen mit diesem Programm nicht gelöscht werden können. "},
    {31, "Verwenden Sie zum Löschen dieser Dateien den Windows-Explorer!"},
    {32,
     "Sie können hier aber die Quendal-Dateien löschen, die sich darin befinden.\r\rMöchten Sie "
     "die Quendal-Schülerdateien in diesem Verzeichnis löschen?"},
    {33, "Möchten Sie das Verzeichnis \"#\" samt Inhalt wirklich unwiderruflich löschen?"},
    {34, "Das Verzeichnis \"#\" konnte nicht gelöscht werden!"},
    {35, "Hier können Sie die Klasse \"#\" umbenennen!"},
    {36, "Das Verzeichnis \"#\" existiert bereits! Umbenennen nicht möglich!"},
    {37, "Das Umbenennen schlug fehl! Evtl. besitzen Sie kein Schreibrecht für diese Operation."},
    {38, "Geben Sie bitte den Namen des neuen Verzeichnisses ein!"},
    {39, "Geben Sie bitte nur einen gültigen Verzeichnisnamen ohne Pfad und \"\\\" ein!"},
    {40, "Dieses Verzeichnis (=Klassenbezeichnung) ist schon vorhanden!"},
    {41, "Interner Fehler beim Anlegen eines Verzeichnisses!"},
    {42,
     "Das Verzeichnis \"#\" konnte nicht angelegt werden! Evtl. besteht dort für Sie keine "
     "Schreibberechtigung!"},
    {43, "Es wurde noch\r kein Klassenordner\r angelegt."},
    {44, "Das angegebene Verzeichnis \"#\" ist leer!"},
    {45, "Eine Schülerdatei dieses Namens existiert schon! Abbruch!"},
    {46,
     "Sie sind derzeit nicht als Administrator angemeldet! Evtl. haben Sie daher kein "
     "Schreibrecht, um Einstallungen zu ändern. Starten Sie in diesem Fall das Programm als "
     "Administrator!"},
    {50, "Zur Schülerdatenverwaltung ab Quendal CD 34:"},
    {51,
     "1. Mit diesem Programm können Sie festlegen, wo ein Quendal-Lernprogramm die Schülerdaten im "
     "Netzwerk (oder auch auf dem Einzelplatz) speichert. Dazu wird die Datei netzwerk.ini des "
     "betreffenden Programms geladen und bearbeitet. "},
    {52,
     "2. Sie können damit ein Passwort setzen, sodass Schüler vom Lernprogramm aus keinen Zugriff "
     "auf die Programmeinstellungen haben. Auch die Eingabe neuer Schülernamen "
     "(Lernzielkontrollen) durch Unbefugte können Sie damit verhindern."},
    {53,
     "3. Sie können damit Klassenordner verwalten (anlegen, löschen, umbenennen). Klassenordner "
     "sind nichts anderes als Verzeichnisse, in denen man jeweils die Lernzielkontrollen einer "
     "ganzen Klasse speichern kann."},
    {54,
     "4. Außerdem ist es mit diesem Programm möglich, unabhängig vom eigentlichen Lernprogramm "
     "Schülerdateien zu verwalten. Man kann die Schülerdateien löschen, den Schülernamen ändern "
     "und neue Schülerdateien anlegen, letzteres sogar automatisch anhand einer Liste mit den "
     "Namen."},
    {56, "Hinweise zur Sicherheit im Netzwerk:"},
    {57,
     "1. Installieren Sie das Quendal-Lernprogramm von der CD oder aus dem Internet auf den "
     "Server."},
    {58,
     "2. Erlauben Sie den Clients auf dieses Verzeichnis nur Lesezugriff, keinesfalls "
     "Schreibzugriff."},
    {59,
     "3. Benutzen Sie dieses Programm (QuendalNetzwerk.exe) auf dem Server, um ein sicheres "
     "Passwort zu setzen. Damit werden die Einstellungen des Lernprogramms vor Unbefugten "
     "geschützt."},
    {60,
     "4. Geben Sie mit diesem Programm (QuendalNetzwerk.exe) ein Verzeichnis auf dem Server an, wo "
     "die Schülerdaten gespeichert werden sollen. Dort müssen die Clients Schreibrecht haben."},
    {62, "Windows-Anwenderverzeichnis auswählen"},
    {63,
     "Wenn Sie BENUTZE_EIGENE_DATEIEN=ON verwenden, werden die Schülerdaten im jeweiligen "
     "Benutzerverzeichnis des Schülers gespeichert."},
    {64,
     "Das ist nur sinnvoll, wenn sich jeder Schüler mit seinem eigenen Namen und Passwort unter "
     "Windows anmeldet."},
    {65,
     "Die Lernzielkontrollen sind dann für andere Schüler und Nicht-Administratoren nicht "
     "zugänglich."},
    {67, "Eingabe neuer Schülernamen sperren"},
    {68,
     "Damit können Sie verhindern, dass die Schüler selbst neue Benutzernamen eintragen können."},
    {69, "Der Zugang zu dieser Funktion wird mit dem oben angegebenen Passwort versperrt."},
    {71, "Passwort zum Schutz der Einstellungen"},
    {72,
     "Ein Passwort verhindert, dass die Schüler selbst neue Namen anlegen bzw. solche löschen "
     "können. Außerdem werden die schulspezifischen Einstellungen des Lernprogramms geschützt."},
    {73,
     "Das Passwort wird verschlüsselt abgelegt. Wenn es vergessen wurde, kann man als "
     "Administrator mit Zugriff auf netzwerk.ini leicht ein neues eingeben. Dazu ist dieses "
     "Programm (QuendalNetztwerk.exe) zwingend notwendig."},
    {74,
     "Die Datei netzwerk.ini auf dem Server selbst muss selbstverständlich vor Schreibzugriffen "
     "der Clients (Schüler) geschützt sein."},
    {76, "Verzeichnis zum Speichern der Schülerdaten"},
    {77,
     "Sie können hier den Pfad festlegen, wo die Schülerdaten gespeichert werden sollen. Dort muss "
     "Schreibberechtigung bestehen"},
    {78, "Der Pfad muss so angegeben werden, wie die Clients ihn \"sehen\"."},
    {79,
     "Sie können die Variable %USERNAME% benutzen, wenn Sie den Benutzernamen in den Pfad "
     "aufnehmen möchten."},
    {80, "BENUTZE_EIGENE_DATEIEN= muss auf OFF stehen!"},
    {82, "Auswahl eines Verzeichnisses"},
    {83,
     "Links im Explorerfenster können Sie jeweils ein Verzeichnis auswählen, in das ein "
     "Quendal-Lernprogramm installiert wurde."},
    {84,
     "Wenn sich dort eine Quendal-Konfigurationsdatei (netzwerk.ini) befindet, wird sie "
     "automatisch geladen und Sie können sie hier bearbeiten."},
    {85, "Im oberen Nachschlagefeld können Sie ein anderes Laufwerk auswählen."},
    {86,
     "Sie können auch unabhängig von der Datei netzwerk.ini nach Quendal-Schülerdaten suchen und "
     "diese mit dem Programm verwalten. Wählen Sie dazu im linken Fenster einfach ein Verzeichnis "
     "aus, in welchem Schülerdateien gespeichert sind."},
    {88, "Verwaltung der Klassenordner"},
    {89,
     "Wenn die Anzahl der Schüler - und damit die Anzahl der Lernzielkontrolldateien - groß ist "
     "(z. B. über 25), dann bietet es sich an, die Schülerdaten am besten klassenweise in "
     "Verzeichnissen zu speichern."},
    {90,
     "Beim Start prüft das Quendal-Lernprogramm, wo laut netzwerk.ini die Schülerdaten gespeichert "
     "werden sollen. Findet das Programm dort Unterverzeichnisse, so interpretiert es diese als "
     "Klassenordner und bietet den Schülern zunächst eine Auswahl der Klassen an."},
    {91, "Es ist zu empfehlen, für jede Klasse ein Verzeichnis anzulegen, z. B. 1a, 1b, 2a etc."},
    {92,
     "Das Anlegen, Umbenennen und Löschen solcher Verzeichnisse können Sie hier mit diesem "
     "Programm vornehmen, indem Sie auf \"Klassen verwalten ...\" klicken. Alternativ könnten Sie "
     "dazu auch den Windows-Explorer verwenden."},
    {94, "Verwaltung der Schülerdateien"},
    {95,
     "Quendal-Lernprogramme legen die Lernzielkontrollen für jeden Schüler jeweils in einer Datei "
     "ab, die die Erweiterung *.LZK hat. Der Dateiname ist der Name des Schülers. Diese Dateien "
     "befinden sich in dem Verzeichnis, das in der Datei netzwerk.ini dafür angegeben wurde."},
    {96, "Sie können diese Dateien löschen. Eine Wiederherstellung ist nicht möglich."},
    {97,
     "Sie  können auch den Namen des Schülers ändern, der in der Datei eingetragen ist. Das ist "
     "einfach eine Umbenennung des Dateinamens. "},
    {98,
     "Sie können auch neue Schülerdateien anlegen, entweder einzeln oder anhand einer Namensliste. "
     "Die Namensliste kann z. B. aus der Zwischenablage in das Editierfenster eingefügt werden. "
     "Sie kann auch unter dem Namen \"klasse.txt\" gespeichert und automatisch geladen werden."},
    {100, "< kein Schüler ausgewählt >"},
    {101, "< Zugriff derzeit nicht möglich >"},
    {102, "< Ungültiges Datenformat >"},
};

std::array<std::string, kMeldungenAnzahl + 1>& Tabelle() {
  static std::array<std::string, kMeldungenAnzahl + 1> tabelle;
  return tabelle;
}

AnsiString ErstesDoppelkreuzErsetzen(int index, const AnsiString& einsatz) {
  AnsiString text = MeldungAnsi(index);
  const auto pos = text.find('#');
  if (pos != AnsiString::npos) text.replace(pos, 1, einsatz);
  return text;
}

}  // namespace

void MeldungenFuellen() {
  auto& tabelle = Tabelle();
  for (auto& t : tabelle) t.clear();
  for (const auto& e : kEintraege) tabelle[static_cast<std::size_t>(e.nr)] = e.text;
}

const std::string& Meldung(int i) {
  static const std::string leer;
  if (i < 1 || i > kMeldungenAnzahl) return leer;
  return Tabelle()[static_cast<std::size_t>(i)];
}

AnsiString MeldungAnsi(int i) { return Utf8ZuAnsi(Meldung(i)); }

AnsiString MeldungMitText(int index, const AnsiString& text) {
  return ErstesDoppelkreuzErsetzen(index, text);
}

AnsiString MeldungMitZahl(int index, int zahl) {
  return ErstesDoppelkreuzErsetzen(index, Dezimal(zahl));
}
