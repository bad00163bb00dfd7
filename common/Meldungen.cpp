/*
 * Turns the sparse list of numbered entries into a compile-time table indexed by number, checked
 * at build time to hold each number once and in rising order, and answers lookups from it. All
 * filling goes through one routine: the template's "#" marks are replaced left to right by the
 * given values, after an optional watch callback has been told of any mismatch between marks and
 * values. MeldungAnsi converts the UTF-8 template to Windows-1252 before filling;
 * PlatzhalterFuellen fills without converting. Fehlergrund maps each failure kind to its named
 * text, which Ergebnis::Grund prefers to the system's own text.
 */
#include "common/Meldungen.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "common/Platzhalterwache.h"
#include "platform/Codec.h"
#include "platform/Platform.h"

namespace {

// The numbered entries.
struct Eintrag {
  // The entry's number, used directly as its index in kTabelle.
  M nr;
  // A UTF-8 string literal; its static storage is what lets kTabelle keep views into it and
  // Meldung hand those views out.
  const char* text;
};

// The filled entries; every number not listed stays empty. "\r" is the line
// break the boxes and labels expect (no line feed), and trailing or doubled
// blanks are part of the texts: callers append paths and lists directly.
constexpr Eintrag kEintraege[] = {
    {M::VerzeichnisOhneNetzwerkIni,
     "Im links ausgewählten Verzeichnis befindet sich keine Quendal-Konfigurationsdatei für das "
     "Netzwerk (netzwerk.ini)! \r\rWählen Sie links in der Verzeichnisauswahl ein Verzeichnis, in "
     "das ein Quendal-Lernprogramm installiert wurde (z. B. C:\\Quendal\\...)."},
    {M::LzkPfadEingeben,
     "Hier können Sie das Verzeichnis angeben, wo die Schülerdaten gespeichert werden sollen!"},
    {M::StammverzeichnisVerboten, "Das Stammverzeichnis C:\\ kann nicht verwendet werden!"},
    {M::EingabenSpeichern, "Sollen die Eingaben gespeichert werden?"},
    {M::NetzwerkIniSchreibgeschuetzt,
     "Die Datei netzwerk.ini ist schreibgeschützt und kann so nicht aktualisiert werden! Entfernen "
     "Sie bitte den Schreibschutz! Evtl. sind Administratorrechte nötig!"},
    {M::KeinVerzeichnisZumTesten,
     "Momentan ist kein Verzeichnis angegeben, das getestet werden könnte!"},
    {M::VerzeichnisAnlegenFrage, "Das Verzeichnis # besteht nicht. Soll es nun angelegt werden?"},
    {M::VerzeichnisNichtAngelegt,
     "Das Verzeichnis # konnte nicht angelegt werden! Starten Sie das Programm als Administrator!"},
    {M::KeinSchreibzugriff,
     "Kein Schreibzugriff möglich!  (Fehler-Nr. #)  Ggf. als Administrator starten! Bitte "
     "überprüfen Sie die Schreibberechtigung folgendem Verzeichnis: "},
    {M::SchreibzugriffOk,
     "Schreibzugriff wurde erfolgreich getestet!   Alles OK!\r\r(Beachten Sie bitte, dass Sie den "
     "Schreibzugriff im Netz von einem Client-Rechner prüfen müssen!)"},
    {M::UsernameOhneKlassenordner,
     "Hinweis: Wenn man die Angabe %USERNAME% in der Pfadangabe verwendet, ist es nicht sinnvoll, "
     "Klassenordner anzulegen. Jeder Schüler erhält dann nämlich vom Programm automatisch einen "
     "eigenen Ordner."},
    {M::KeineSchuelerdateien, "Im Lernzielkontrollverzeichnis befinden sich keine Schülerdateien."},
    {M::EineSchuelerdatei, "Im Lernzielkontrollverzeichnis befindet sich 1 Schülerdatei."},
    {M::AnzahlSchuelerdateien, "Im Lernzielkontrollverzeichnis befinden sich # Schülerdateien."},
    {M::NetzwerkIniEinsehen,
     "2. Hier können Sie den Inhalt der Datei netzwerk.ini im Verzeichnis \"#\" einsehen (und bei "
     "vorhandenem Schreibrecht ändern)!"},
    {M::KeineKlassenordner,
     "Im Lernzielkontrollverzeichnis (enthält die Schülerdaten) befinden sich keine Klassenordner "
     "(d. h. keine Unterverzeichnisse)"},
    {M::EinKlassenordner,
     "Im Lernzielkontrollverzeichnis (enthält die Schülerdaten) befindet sich ein "
     "Klassenverzeichnis (d. h. ein Unterordner): [#]"},
    {M::AnzahlKlassenordner,
     "Im Lernzielkontrollverzeichnis (enthält die Schülerdaten) befinden sich # "
     "Klassenverzeichnisse (d. h. Unterordner): "},
    {M::SchuelerdateienImVerzeichnis, "Folgende Schülerdateien befinden sich im Verzeichnis #:"},
    {M::NeueSchuelerdateienAnlegen, "Jetzt neue Schülerdateien anlegen ... "},
    {M::SchuelerdateiNichtGeloescht,
     "Die angegebene Datei konnte nicht gelöscht werden! Evtl. fehlt Ihnen dazu "
     "Schreibzugriffsrecht oder die Datei wird gerade benutzt!"},
    {M::SchuelerdateiUmbenennen, "Hier können sie die Schülerdatei von \"#\" umbenennen!"},
    {M::NameZuLang, "Der eingegebene Name ist zu lang! (Max. 42 Zeichen möglich!)"},
    {M::SchuelerdateiNichtUmbenannt,
     "Die angegebene Schülerdatei konnte nicht umbenannt werden! Evtl. fehlt Ihnen dazu "
     "Schreibzugriffsrecht oder die Datei wird gerade benutzt!"},
    {M::NamenEintragen, "Sie müssen in das Eingabefeld links zuerst einen Namen eintragen!"},
    {M::NamenslisteZuLang,
     "Die Liste darf maximal 99 Namen umfassen! Bitte kürzen Sie die Liste! Der letzte gültige "
     "Eintrag ist im Moment #!"},
    {M::SchuelerdateienAngelegt, "# neue Schülerdatei(en) wurden angelegt!"},
    {M::NamenslisteAnleitung,
     "Tragen Sie in das Eingabefeld untereinander die Namen der Schüler ein, für die Sie "
     "Schülerdateien anlegen möchten. "},
    {M::NamenslisteEinNameProZeile,
     "In jede Zeile bitte nur einen Namen schreiben. Sie können die Liste auch aus der "
     "Zwischenablage einfügen."},
    {M::KlassenordnerMitFremdenDateien,
     "Das Verzeichnis \"#\" enthält Dateien, die nicht von Quendal stammen und aus "
     "Sicherheitsgründen mit diesem Programm nicht gelöscht werden können. "},
    {M::FremdeDateienImExplorerLoeschen,
     "Verwenden Sie zum Löschen dieser Dateien den Windows-Explorer!"},
    {M::QuendalDateienLoeschenFrage,
     "Sie können hier aber die Quendal-Dateien löschen, die sich darin befinden.\r\rMöchten Sie "
     "die Quendal-Schülerdateien in diesem Verzeichnis löschen?"},
    {M::KlassenordnerLoeschenFrage,
     "Möchten Sie das Verzeichnis \"#\" samt Inhalt wirklich unwiderruflich löschen?"},
    {M::KlassenordnerNichtGeloescht, "Das Verzeichnis \"#\" konnte nicht gelöscht werden!"},
    {M::KlasseUmbenennen, "Hier können Sie die Klasse \"#\" umbenennen!"},
    {M::UmbenennenZielVorhanden,
     "Das Verzeichnis \"#\" existiert bereits! Umbenennen nicht möglich!"},
    {M::UmbenennenFehlgeschlagen,
     "Das Umbenennen schlug fehl! Evtl. besitzen Sie kein Schreibrecht für diese Operation."},
    {M::KlassennameEingeben, "Geben Sie bitte den Namen des neuen Verzeichnisses ein!"},
    {M::KlassennameUngueltig,
     "Geben Sie bitte nur einen gültigen Verzeichnisnamen ohne Pfad und \"\\\" ein!"},
    {M::KlassenordnerVorhanden, "Dieses Verzeichnis (=Klassenbezeichnung) ist schon vorhanden!"},
    {M::AnlegenInternerFehler, "Interner Fehler beim Anlegen eines Verzeichnisses!"},
    {M::KlassenordnerNichtAngelegt,
     "Das Verzeichnis \"#\" konnte nicht angelegt werden! Evtl. besteht dort für Sie keine "
     "Schreibberechtigung!"},
    {M::NochKeinKlassenordner, "Es wurde noch\r kein Klassenordner\r angelegt."},
    {M::VerzeichnisLeer, "Das angegebene Verzeichnis \"#\" ist leer!"},
    {M::SchuelerdateiVorhanden, "Eine Schülerdatei dieses Namens existiert schon! Abbruch!"},
    {M::KeinAdministrator,
     "Sie sind derzeit nicht als Administrator angemeldet! Evtl. haben Sie daher kein "
     "Schreibrecht, um Einstallungen zu ändern. Starten Sie in diesem Fall das Programm als "
     "Administrator!"},
    {M::HilfeStart, "Zur Schülerdatenverwaltung ab Quendal CD 34:"},
    {M::HilfeStart1,
     "1. Mit diesem Programm können Sie festlegen, wo ein Quendal-Lernprogramm die Schülerdaten im "
     "Netzwerk (oder auch auf dem Einzelplatz) speichert. Dazu wird die Datei netzwerk.ini des "
     "betreffenden Programms geladen und bearbeitet. "},
    {M::HilfeStart2,
     "2. Sie können damit ein Passwort setzen, sodass Schüler vom Lernprogramm aus keinen Zugriff "
     "auf die Programmeinstellungen haben. Auch die Eingabe neuer Schülernamen "
     "(Lernzielkontrollen) durch Unbefugte können Sie damit verhindern."},
    {M::HilfeStart3,
     "3. Sie können damit Klassenordner verwalten (anlegen, löschen, umbenennen). Klassenordner "
     "sind nichts anderes als Verzeichnisse, in denen man jeweils die Lernzielkontrollen einer "
     "ganzen Klasse speichern kann."},
    {M::HilfeStart4,
     "4. Außerdem ist es mit diesem Programm möglich, unabhängig vom eigentlichen Lernprogramm "
     "Schülerdateien zu verwalten. Man kann die Schülerdateien löschen, den Schülernamen ändern "
     "und neue Schülerdateien anlegen, letzteres sogar automatisch anhand einer Liste mit den "
     "Namen."},
    {M::HilfeSicherheit, "Hinweise zur Sicherheit im Netzwerk:"},
    {M::HilfeSicherheit1,
     "1. Installieren Sie das Quendal-Lernprogramm von der CD oder aus dem Internet auf den "
     "Server."},
    {M::HilfeSicherheit2,
     "2. Erlauben Sie den Clients auf dieses Verzeichnis nur Lesezugriff, keinesfalls "
     "Schreibzugriff."},
    {M::HilfeSicherheit3,
     "3. Benutzen Sie dieses Programm (QuendalNetzwerk.exe) auf dem Server, um ein sicheres "
     "Passwort zu setzen. Damit werden die Einstellungen des Lernprogramms vor Unbefugten "
     "geschützt."},
    {M::HilfeSicherheit4,
     "4. Geben Sie mit diesem Programm (QuendalNetzwerk.exe) ein Verzeichnis auf dem Server an, wo "
     "die Schülerdaten gespeichert werden sollen. Dort müssen die Clients Schreibrecht haben."},
    {M::HilfeEigeneDateien, "Windows-Anwenderverzeichnis auswählen"},
    {M::HilfeEigeneDateien1,
     "Wenn Sie BENUTZE_EIGENE_DATEIEN=ON verwenden, werden die Schülerdaten im jeweiligen "
     "Benutzerverzeichnis des Schülers gespeichert."},
    {M::HilfeEigeneDateien2,
     "Das ist nur sinnvoll, wenn sich jeder Schüler mit seinem eigenen Namen und Passwort unter "
     "Windows anmeldet."},
    {M::HilfeEigeneDateien3,
     "Die Lernzielkontrollen sind dann für andere Schüler und Nicht-Administratoren nicht "
     "zugänglich."},
    {M::HilfeNamenSperren, "Eingabe neuer Schülernamen sperren"},
    {M::HilfeNamenSperren1,
     "Damit können Sie verhindern, dass die Schüler selbst neue Benutzernamen eintragen können."},
    {M::HilfeNamenSperren2,
     "Der Zugang zu dieser Funktion wird mit dem oben angegebenen Passwort versperrt."},
    {M::HilfePasswort, "Passwort zum Schutz der Einstellungen"},
    {M::HilfePasswort1,
     "Ein Passwort verhindert, dass die Schüler selbst neue Namen anlegen bzw. solche löschen "
     "können. Außerdem werden die schulspezifischen Einstellungen des Lernprogramms geschützt."},
    {M::HilfePasswort2,
     "Das Passwort wird verschlüsselt abgelegt. Wenn es vergessen wurde, kann man als "
     "Administrator mit Zugriff auf netzwerk.ini leicht ein neues eingeben. Dazu ist dieses "
     "Programm (QuendalNetztwerk.exe) zwingend notwendig."},
    {M::HilfePasswort3,
     "Die Datei netzwerk.ini auf dem Server selbst muss selbstverständlich vor Schreibzugriffen "
     "der Clients (Schüler) geschützt sein."},
    {M::HilfeLzkVerzeichnis, "Verzeichnis zum Speichern der Schülerdaten"},
    {M::HilfeLzkVerzeichnis1,
     "Sie können hier den Pfad festlegen, wo die Schülerdaten gespeichert werden sollen. Dort muss "
     "Schreibberechtigung bestehen"},
    {M::HilfeLzkVerzeichnis2, "Der Pfad muss so angegeben werden, wie die Clients ihn \"sehen\"."},
    {M::HilfeLzkVerzeichnis3,
     "Sie können die Variable %USERNAME% benutzen, wenn Sie den Benutzernamen in den Pfad "
     "aufnehmen möchten."},
    {M::HilfeLzkVerzeichnis4, "BENUTZE_EIGENE_DATEIEN= muss auf OFF stehen!"},
    {M::HilfeAuswahl, "Auswahl eines Verzeichnisses"},
    {M::HilfeAuswahl1,
     "Links im Explorerfenster können Sie jeweils ein Verzeichnis auswählen, in das ein "
     "Quendal-Lernprogramm installiert wurde."},
    {M::HilfeAuswahl2,
     "Wenn sich dort eine Quendal-Konfigurationsdatei (netzwerk.ini) befindet, wird sie "
     "automatisch geladen und Sie können sie hier bearbeiten."},
    {M::HilfeAuswahl3, "Im oberen Nachschlagefeld können Sie ein anderes Laufwerk auswählen."},
    {M::HilfeAuswahl4,
     "Sie können auch unabhängig von der Datei netzwerk.ini nach Quendal-Schülerdaten suchen und "
     "diese mit dem Programm verwalten. Wählen Sie dazu im linken Fenster einfach ein Verzeichnis "
     "aus, in welchem Schülerdateien gespeichert sind."},
    {M::HilfeKlassenordner, "Verwaltung der Klassenordner"},
    {M::HilfeKlassenordner1,
     "Wenn die Anzahl der Schüler - und damit die Anzahl der Lernzielkontrolldateien - groß ist "
     "(z. B. über 25), dann bietet es sich an, die Schülerdaten am besten klassenweise in "
     "Verzeichnissen zu speichern."},
    {M::HilfeKlassenordner2,
     "Beim Start prüft das Quendal-Lernprogramm, wo laut netzwerk.ini die Schülerdaten gespeichert "
     "werden sollen. Findet das Programm dort Unterverzeichnisse, so interpretiert es diese als "
     "Klassenordner und bietet den Schülern zunächst eine Auswahl der Klassen an."},
    {M::HilfeKlassenordner3,
     "Es ist zu empfehlen, für jede Klasse ein Verzeichnis anzulegen, z. B. 1a, 1b, 2a etc."},
    {M::HilfeKlassenordner4,
     "Das Anlegen, Umbenennen und Löschen solcher Verzeichnisse können Sie hier mit diesem "
     "Programm vornehmen, indem Sie auf \"Klassen verwalten ...\" klicken. Alternativ könnten Sie "
     "dazu auch den Windows-Explorer verwenden."},
    {M::HilfeSchuelerdateien, "Verwaltung der Schülerdateien"},
    {M::HilfeSchuelerdateien1,
     "Quendal-Lernprogramme legen die Lernzielkontrollen für jeden Schüler jeweils in einer Datei "
     "ab, die die Erweiterung *.LZK hat. Der Dateiname ist der Name des Schülers. Diese Dateien "
     "befinden sich in dem Verzeichnis, das in der Datei netzwerk.ini dafür angegeben wurde."},
    {M::HilfeSchuelerdateien2,
     "Sie können diese Dateien löschen. Gelöschte Dateien bleiben noch eine Zeit lang (anfangs 30 "
     "Tage) erhalten und lassen sich mit \"Gelöschte Schülerdaten wiederherstellen ...\" "
     "zurückholen."},
    {M::HilfeSchuelerdateien3,
     "Sie  können auch den Namen des Schülers ändern, der in der Datei eingetragen ist. Das ist "
     "einfach eine Umbenennung des Dateinamens. "},
    {M::HilfeSchuelerdateien4,
     "Sie können auch neue Schülerdateien anlegen, entweder einzeln oder anhand einer Namensliste. "
     "Die Namensliste kann z. B. aus der Zwischenablage in das Editierfenster eingefügt werden. "
     "Sie kann auch unter dem Namen \"klasse.txt\" gespeichert und automatisch geladen werden."},
    {M::KeinSchuelerAusgewaehlt, "< kein Schüler ausgewählt >"},
    {M::ZugriffNichtMoeglich, "< Zugriff derzeit nicht möglich >"},
    {M::UngueltigesDatenformat, "< Ungültiges Datenformat >"},
};

using Tabelle = std::array<std::string_view, kMeldungenAnzahl + 1>;

// Indexed by number; index 0 and the numbers not listed stay "".
constexpr Tabelle kTabelle = [] {
  // Value-initialised, so every slot starts as an empty view; index 0 and any number without an
  // entry keep it.
  Tabelle tabelle{};
  // A repeated number would silently overwrite the earlier text here; NummernAufsteigend below
  // turns that case into a build error.
  for (const auto& e : kEintraege) tabelle[static_cast<std::size_t>(e.nr)] = e.text;
  return tabelle;
}();

// Each number is listed at most once, in rising order, within 1..120.
constexpr bool NummernAufsteigend() {
  // Starting at 0 means the first entry must be 1 or higher, so index 0 is never filled.
  int vorige = 0;
  for (const auto& e : kEintraege) {
    const int nr = static_cast<int>(e.nr);
    // "nr <= vorige" catches both a repeated number and a number out of order (for example 45
    // after 46); "nr > kMeldungenAnzahl" catches a number past the table's last slot, 120.
    if (nr <= vorige || nr > kMeldungenAnzahl) return false;
    vorige = nr;
  }
  return true;
}
// A table that breaks the order or the range stops the build instead of giving a wrong text at run
// time.
static_assert(NummernAufsteigend());

// Starts as null, so the count check below is skipped until PlatzhalterwacheSetzen installs a
// callback; passing nullptr turns it off again.
Platzhalterwache g_wache = nullptr;

}  // namespace

namespace {

// The watch sees the text as written, before any conversion.
void Bewachen(std::string_view text, std::size_t werte) {
  // Counts every "#" in the template and calls the watch only when the count differs from the
  // number of values. Example: KeinSchreibzugriff holds one "#", so a call with no values reports
  // (text, 0), and a call with one value reports nothing. Without a watch the counting is skipped
  // entirely.
  if (g_wache && static_cast<std::size_t>(std::ranges::count(text, '#')) != werte)
    g_wache(text, werte);
}

// Takes the text by value and edits that copy; the caller's string is left unchanged.
std::string Einfuellen(std::string text, std::initializer_list<std::string> werte) {
  std::size_t pos = 0;
  for (const std::string& wert : werte) {
    // The search resumes after the value just inserted, so a "#" inside a value is never filled
    // again. Example: "A # B #" with {"x#", "y"}: the first "#" (index 2) becomes "x#", pos moves
    // to 4, and the next search finds the "#" at index 7, giving "A x# B y".
    pos = text.find('#', pos);
    // With more values than marks, the extra values are dropped here; with fewer values, the loop
    // simply ends and the remaining "#" marks stay in the text.
    if (pos == std::string::npos) break;
    text.replace(pos, 1, wert);
    pos += wert.size();
  }
  return text;
}

// `text` in Windows-1252 with each "#" replaced by the next of `werte`.
AnsiString Fuellen(std::string_view text, std::initializer_list<AnsiString> werte) {
  // The watch is given the UTF-8 template before conversion; "#" is the same single byte in UTF-8
  // and Windows-1252, so the count it is checked against still matches the converted text. The
  // values are inserted as they are, so they must already be Windows-1252.
  Bewachen(text, werte.size());
  return Einfuellen(Utf8ZuAnsi(text), werte);
}

}  // namespace

// The same check and fill as Fuellen, but with no conversion step: template and values must
// already share one encoding, and the result keeps it.
std::string PlatzhalterFuellen(std::string text, std::initializer_list<std::string> werte) {
  Bewachen(text, werte.size());
  return Einfuellen(std::move(text), werte);
}

std::string_view Meldung(int i) {
  // Numbers outside 1..120 give an empty view and never index past the table. Inside the range, an
  // unlisted number also gives "": Meldung(55) lies between HilfeStart4 (54) and HilfeSicherheit
  // (56) and is empty, so a caller walking a range of entries meets such gaps as empty texts.
  if (i < 1 || i > kMeldungenAnzahl) return {};
  return kTabelle[static_cast<std::size_t>(i)];
}

// Goes through the int overload, so an M cast from a number outside 1..120 is caught by the same
// range check.
std::string_view Meldung(M m) { return Meldung(static_cast<int>(m)); }

// Replaces any watch installed before; every later fill in this file reads the new one.
void PlatzhalterwacheSetzen(Platzhalterwache wache) { g_wache = wache; }

// Looks up the UTF-8 entry and hands it to Fuellen, which converts it and fills it; an empty entry
// comes back empty.
AnsiString MeldungAnsi(M m, std::initializer_list<AnsiString> werte) {
  return Fuellen(Meldung(m), werte);
}

// The same path as for M, but for a named text looked up through the Meldung(T) overload.
AnsiString MeldungAnsi(T t, std::initializer_list<AnsiString> werte) {
  return Fuellen(Meldung(t), werte);
}

// One case per failure kind, each returning the named text that matches it; the text stays German
// whatever language the system uses.
std::string_view Fehlergrund(Fehlerart art) {
  switch (art) {
    case Fehlerart::NichtGefunden:
      return Meldung(T::FehlerNichtGefunden);
    case Fehlerart::Vorhanden:
      return Meldung(T::FehlerVorhanden);
    case Fehlerart::ZugriffVerweigert:
      return Meldung(T::FehlerZugriffVerweigert);
    case Fehlerart::KeinVerzeichnis:
      return Meldung(T::FehlerKeinVerzeichnis);
    case Fehlerart::NichtLeer:
      return Meldung(T::FehlerNichtLeer);
    case Fehlerart::Vertauscht:
      return Meldung(T::FehlerVertauscht);
    case Fehlerart::EinAusgabe:
      return Meldung(T::FehlerEinAusgabe);
    case Fehlerart::KeinHandle:
      return Meldung(T::FehlerKeinHandle);
    case Fehlerart::Laufwerkswechsel:
      return Meldung(T::FehlerLaufwerkswechsel);
    case Fehlerart::KeineDatei:
      return Meldung(T::FehlerKeineDatei);
    case Fehlerart::ZuGross:
      return Meldung(T::FehlerZuGross);
    case Fehlerart::Voll:
      return Meldung(T::FehlerVoll);
    case Fehlerart::NurLesbar:
      return Meldung(T::FehlerNurLesbar);
    case Fehlerart::NameZuLang:
      return Meldung(T::FehlerNameZuLang);
    case Fehlerart::KeineAntwort:
      return Meldung(T::FehlerKeineAntwort);
  }
  // Reached only by a Fehlerart value that none of the cases above names, for example one cast
  // from an integer; the reason is then empty.
  return {};
}

// The reason is made here, beside its texts, and not in the platform: the
// platform only knows the kind of a failure and the system's own text.
AnsiString Ergebnis::Grund() const {
  // A success has no reason, so callers may append Grund() unconditionally.
  if (ok()) return {};
  // A failure of a known kind gets the program's own text, converted from UTF-8 to Windows-1252 to
  // match the messages it is appended to.
  if (const std::optional<Fehlerart> art = Art()) return Utf8ZuAnsi(Fehlergrund(*art));
  // Only a failure without a kind falls back to the text the system supplied.
  return Systemtext();
}
