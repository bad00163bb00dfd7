/*
 * Runs one command-line call. Lesen checks the options against kOptionen, picks a Befehl from
 * kBefehle and checks the allowed options and the count of positional arguments.
 * KommandozeileAusfuehren then opens the JSON object and calls the command's function with the
 * shared Lauf, which carries the platform, console, streams, option values, the Json writer and
 * the collected problems. A command throws Aufruffehler for a wrong call or Abbruch when nothing
 * can be done, and any collected problem turns the exit code into kMitProblemen. Text lines go to
 * standard output unless --json is given; then one document is written at the end. Problems always
 * go to standard error.
 */
#include "cli/Kommandozeile.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>

#include "classes/Jahreswechsel.h"
#include "classes/Klassenordner.h"
#include "classes/Klassenordnerliste.h"
#include "classes/Ordnerscan.h"
#include "cli/Fortschrittszeile.h"
#include "cli/Json.h"
#include "cli/Texte.h"
#include "common/Meldungen.h"
#include "common/Protokoll.h"
#include "common/Werkzeugeinstellungen.h"
#include "common/Wiederherstellung.h"
#include "config/Einstellungen.h"
#include "config/Lernprogramme.h"
#include "config/Pfadzuordnungen.h"
#include "config/Schreibtest.h"
#include "config/Statuszeilen.h"
#include "platform/Codec.h"
#include "platform/Pfad.h"
#include "students/Namensimport.h"
#include "students/Schuelerdatei.h"
#include "students/Schuelersuche.h"
#include "students/Schuelerverwaltung.h"
#include "students/Verschieben.h"
#include "students/Vorschau.h"

#ifndef QN_VERSION
// Without a version given at build time, --version reports "quendal-netzwerk 0".
#define QN_VERSION "0"
#endif

namespace {

namespace B = Befehlstexte;

// A wrong call: the message, exit code 2, nothing done.
struct Aufruffehler {
  // Written to standard error after the program name, followed by a pointer to the help; with
  // --json it becomes the field "aufruffehler" of a fresh document.
  std::string text;
};
// Nothing can be done (no student-data directory here): exit code 1.
struct Abbruch {
  // Caught and added to lauf.probleme like any other problem, so everything the command printed
  // before the throw stays, and the exit code becomes kMitProblemen.
  std::string text;
};

// `text` (UTF-8) with each "#" replaced by the next of `werte` (UTF-8), as the
// catalogue fills its entries.
std::string Mit(std::string_view text, std::initializer_list<std::string> werte) {
  return PlatzhalterFuellen(std::string(text), werte);
}

// A text of the operations (Windows-1252, CR line breaks) for the terminal.
std::string Anzeige(std::string_view ansi) {
  std::string aus = AnsiZuAnzeige(ansi);
  // CRLF becomes LF by erasing the CR, and a lone CR becomes LF: "a\r\nb\rc" gives "a\nb\nc".
  // After the erase, position i holds the LF, which the next turn skips.
  for (std::size_t i = 0; i < aus.size(); ++i) {
    if (aus[i] != '\r') continue;
    if (i + 1 < aus.size() && aus[i + 1] == '\n')
      aus.erase(i, 1);
    else
      aus[i] = '\n';
  }
  return aus;
}

std::string Zahl(long long n) { return std::to_string(n); }

// ---- Options and commands ----------------------------------------------------

enum Optionsbit : unsigned {
  // One bit per option, so the options a command accepts (Befehl::optionen) and those given
  // (Lauf::gesetzt) are both masks and are compared with &. Bits 0 to 16 are used.
  kOptJson = 1u << 0,
  kOptProbe = 1u << 1,
  kOptJa = 1u << 2,
  kOptDaten = 1u << 3,
  kOptInstallation = 1u << 4,
  kOptSeit = 1u << 5,
  kOptAus = 1u << 6,
  kOptSpalte = 1u << 7,
  kOptKlasse = 1u << 8,
  kOptListe = 1u << 9,
  kOptVonStdin = 1u << 10,
  kOptPlan = 1u << 11,
  kOptAusfuehren = 1u << 12,
  kOptRueckgaengig = 1u << 13,
  kOptAbschluss = 1u << 14,
  kOptAlle = 1u << 15,
  kOptTiefe = 1u << 16,
};

struct Optionsart {
  std::string_view name;
  // A value is taken as --name=value or as the next argument; for a flag, "=value" makes the
  // option unknown.
  bool mitWert;
  Optionsbit bit;
};
// Lesen looks names up here exactly. Each name is distinct, and the order of entries does not
// matter.
constexpr Optionsart kOptionen[] = {
    {"--json", false, kOptJson},
    {"--probe", false, kOptProbe},
    {"--ja", false, kOptJa},
    {"--daten", true, kOptDaten},
    {"--installation", true, kOptInstallation},
    {"--seit", true, kOptSeit},
    {"--aus", true, kOptAus},
    {"--spalte", true, kOptSpalte},
    {"--klasse", true, kOptKlasse},
    {"--liste", false, kOptListe},
    {"--von-stdin", false, kOptVonStdin},
    {"--plan", false, kOptPlan},
    {"--ausfuehren", false, kOptAusfuehren},
    {"--rueckgaengig", false, kOptRueckgaengig},
    {"--abschluss", true, kOptAbschluss},
    {"--alle", false, kOptAlle},
    {"--tiefe", true, kOptTiefe},
};

// Declared ahead so that Ausfuehrung, the type of a command's function, can name it.
struct Lauf;
using Ausfuehrung = void (*)(Lauf&);

struct Befehl {
  std::string_view name;
  std::string_view aufruf;        // the arguments after the name
  std::string_view beschreibung;  // what it does, for its help
  std::string_view eigeneOptionen;
  // They bound the arguments after the command name; hoechstens -1 lifts the upper bound. Lesen
  // lowers mindestens to 1 when the command accepts --aus and --aus is given.
  int mindestens, hoechstens;  // positional arguments; -1: any number
  // Mask of the Optionsbit values the command accepts: any other option given is a wrong call, and
  // Befehlshilfe adds the shared option lines from it.
  unsigned optionen;
  Ausfuehrung ausfuehren;
};

// The state of one call, shared by Lesen, the command function and KommandozeileAusfuehren. It
// holds references to the platform, console and streams, so it lives only inside
// KommandozeileAusfuehren.
struct Lauf {
  Lauf(Platform& p, Konsole& k, std::ostream& a, std::ostream& f)
      : platform(p), konsole(k), aus(a), fehler(f) {}
  Platform& platform;
  Konsole& konsole;
  std::ostream& aus;
  std::ostream& fehler;
  const Befehl* befehl = nullptr;
  // An option given twice keeps its last value; a flag is stored with an empty value, so presence
  // can be tested through Wert too.
  std::map<std::string, std::string> werte;  // option values by name
  unsigned gesetzt = 0;                      // the options given
  std::vector<std::string> argumente;        // positional, after the command
  // Commands write their fields into the object KommandozeileAusfuehren opened before the call;
  // the code and problems are appended after the command returns.
  Json json;
  // Each entry is printed to standard error at the end, and a non-empty list makes the exit code
  // kMitProblemen unless the call was wrong.
  std::vector<std::string> probleme;

  bool AlsJson() const { return gesetzt & kOptJson; }
  bool Probe() const { return gesetzt & kOptProbe; }
  // Also has a value for each flag given (an empty one), so it doubles as a presence test.
  std::optional<std::string> Wert(std::string_view name) const {
    const auto it = werte.find(std::string(name));
    if (it == werte.end()) return std::nullopt;
    return it->second;
  }
  // A line of the text output (not with --json).
  void Zeile(const std::string& utf8) {
    // With --json nothing is printed, so standard output holds only the document.
    if (!AlsJson()) aus << utf8 << '\n';
  }
  void Problem(std::string utf8) { probleme.push_back(std::move(utf8)); }
  // The final message of an operation: a problem when something failed.
  void Melden(std::string utf8, bool problem) {
    // A failing final message goes to standard error and raises the exit code; a succeeding one is
    // only a line on standard output.
    if (problem)
      Problem(std::move(utf8));
    else
      Zeile(utf8);
  }
};

// Runs `arbeit(Fortschritt*)`; for a person at a terminal its progress is
// shown on standard error meanwhile, as one line that is gone again before
// anything else is written.
template <typename Arbeit>
auto MitFortschritt(Lauf& lauf, std::string_view was, Arbeit&& arbeit) {
  // The progress line lives only while arbeit runs. Its destructor stops the drawing thread and
  // wipes the line before control returns to the caller, so later output does not mix with it.
  Fortschrittszeile zeile(lauf.fehler, std::string(was), lauf.konsole.FortschrittZeigen(),
                          lauf.konsole.FortschrittNach());
  return arbeit(zeile.Beobachter());
}

// ---- Arguments --------------------------------------------------------------

bool GueltigesUtf8(std::string_view text) { return Utf8Kodieren(Utf8Dekodieren(text)) == text; }

// A path as given, to the 8-bit form the platform takes: every path on disk
// can be named, also one with characters Windows-1252 lacks.
AnsiString PfadRoh(const std::string& utf8) { return NameAusNativ(utf8); }

AnsiString Pfad(Lauf& lauf, const std::string& utf8) {
  // A relative path is resolved against the directory the platform reports as current.
  return NormalisierterPfad(PfadRoh(utf8), lauf.platform.AktuellesVerzeichnis());
}

// A name that is to be written (a new class or student name): Windows-1252
// only, as the learning programs read it.
AnsiString NeuerName(const std::string& utf8) {
  if (!GueltigesUtf8(utf8)) throw Aufruffehler{Mit(B::kKeinUtf8, {utf8})};
  // '?' itself is exempt because AnsiAusUnicode answers '?' for a character Windows-1252 lacks. So
  // a real '?' passes, while "Ł" for example is refused.
  for (const char32_t c : Utf8Dekodieren(utf8))
    if (c != U'?' && AnsiAusUnicode(c) == '?') throw Aufruffehler{Mit(B::kNichtAnsi, {utf8})};
  // Reached only when every character maps, so the conversion loses nothing.
  return Utf8ZuAnsi(utf8);
}

// A name on disk, as the platform lists it.
AnsiString VorhandenerName(const std::string& utf8) { return NameAusNativ(utf8); }

// The entry of `namen` named `name`: exactly so, else in another letter case.
std::optional<AnsiString> Finden(const std::vector<AnsiString>& namen, const AnsiString& name) {
  // An exact match wins over one that differs only in letter case. With "5a" and "5A" both on
  // disk, "5A" picks "5A"; with only "5a" on disk, "5A" picks "5a".
  for (const AnsiString& n : namen)
    if (n == name) return n;
  for (const AnsiString& n : namen)
    if (GleichOhneFall(n, name)) return n;
  // Callers turn a missing entry into a wrong call that names the argument as given.
  return std::nullopt;
}

// ---- Dialogs of the operations on the terminal ---------------------------

// An answer "j" or "ja" (any case) is yes; an empty one the default.
bool JaAntwort(const std::optional<std::string>& zeile, bool vorgabe) {
  // No line at all (end of input) is no, even when the default is yes, so a closed standard input
  // never confirms anything.
  if (!zeile) return false;
  std::string a = Trimmen(*zeile);
  // Lowers ASCII letters only: "JA" becomes "ja", while other bytes stay as they are.
  for (char& c : a) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  if (a.empty()) return vorgabe;
  // English answers count too. "Yes" and "y" are yes; anything else, such as "jo", is no.
  return a == "j" || a == "ja" || a == "y" || a == "yes";
}

bool Fragen(Lauf& lauf, const std::string& frage, bool vorgabe) {
  // The question goes to standard error so that standard output keeps only results; the flush
  // shows it before the console waits for a line.
  lauf.fehler << frage << (vorgabe ? " [J/n] " : B::kJaNein);
  lauf.fehler.flush();
  return JaAntwort(lauf.konsole.Zeile(), vorgabe);
}

// Before deleting: yes with --ja, else asked on a terminal; without one the
// call is refused.
bool Bestaetigt(Lauf& lauf, const AnsiString& frage) {
  // --ja skips the question. Without a terminal and without --ja the call is refused before
  // anything is deleted.
  if (lauf.gesetzt & kOptJa) return true;
  if (!lauf.konsole.Terminal()) throw Aufruffehler{std::string(B::kOhneTerminal)};
  return Fragen(lauf, Anzeige(frage), false);
}

// The write test as the windows run it: a missing directory is created only
// when the admin agrees (on a terminal, or with --ja); answers whether files
// can be written, and the messages the windows would show, as lines.
struct Schreibpruefung {
  bool schreibbar = false;
  std::vector<std::string> texte;
};

// With `leise`, only a failure leaves a text; otherwise the message for success is collected too.
Schreibpruefung SchreibzugriffPruefen(Lauf& lauf, const AnsiString& verzeichnis, bool leise) {
  Schreibpruefung pruefung;
  // The first test does not create anything: a missing directory is reported. Only the repeat
  // after agreement passes true.
  Schreibtestergebnis ergebnis = TesteSchreibzugriff(lauf.platform, verzeichnis, false);
  if (ergebnis.stand == Schreibzugriff::verzeichnisFehlt) {
    const bool anlegen = (lauf.gesetzt & kOptJa) ||
                         (lauf.konsole.Terminal() &&
                          Fragen(lauf, Anzeige(SchreibtestMeldung(ergebnis, verzeichnis)), true));
    // Declined, or no terminal and no --ja: schreibbar stays false and texte empty. Schreibtest
    // turns that into its own message, while IniSpeichern simply stops.
    if (!anlegen) return pruefung;
    ergebnis = TesteSchreibzugriff(lauf.platform, verzeichnis, true);
  }
  pruefung.schreibbar = ergebnis.stand == Schreibzugriff::gegeben;
  if (!pruefung.schreibbar || !leise)
    pruefung.texte.push_back(Anzeige(SchreibtestMeldung(ergebnis, verzeichnis)));
  return pruefung;
}

// ---- Where the student data lies ----------------------------------------

// The installation directory: --installation, else the current directory.
AnsiString Installation(Lauf& lauf) {
  // A given --installation that does not exist and a current directory that does not exist are
  // both wrong calls.
  const std::optional<std::string> wert = lauf.Wert("--installation");
  const AnsiString verzeichnis = wert ? Pfad(lauf, *wert) : lauf.platform.AktuellesVerzeichnis();
  if (!lauf.platform.VerzeichnisExistiert(verzeichnis))
    throw Aufruffehler{Mit(B::kVerzeichnisFehlt, {Anzeige(verzeichnis)})};
  return verzeichnis;
}

// The netzwerk.ini of `verzeichnis`, loaded as the main window loads it: a
// file that cannot be read stops the call, a missing one is a wrong call
// (`ohneDatei` names the directory).
void NetzwerkIniLaden(Lauf& lauf, Einstellungen& einstellungen, const AnsiString& verzeichnis,
                      std::string_view ohneDatei) {
  einstellungen.ZuordnungenSetzen(Pfadzuordnungen::Laden(lauf.platform));
  // A file that cannot be read becomes an Abbruch with the settings' read error. A missing file is
  // a wrong call, with the directory filled into `ohneDatei`.
  switch (einstellungen.Laden(lauf.platform, verzeichnis)) {
    case Ladeergebnis::Lesefehler:
      throw Abbruch{Anzeige(einstellungen.Lesefehler())};
    case Ladeergebnis::KeineDatei:
      throw Aufruffehler{Mit(ohneDatei, {Anzeige(verzeichnis)})};
    case Ladeergebnis::Geladen:
      break;
  }
}

// The student-data directory on this machine, with a separator at its end:
// --daten (a workstations' path through the path mappings), else from the
// netzwerk.ini of the installation, as the main window computes it.
AnsiString Datenverzeichnis(Lauf& lauf, bool mussExistieren = true) {
  AnsiString hier;
  if (const std::optional<std::string> daten = lauf.Wert("--daten")) {
    // --daten names the data directory itself, so combining it with --installation, which leads to
    // a netzwerk.ini, is a wrong call.
    if (lauf.gesetzt & kOptInstallation) throw Aufruffehler{std::string(B::kDatenUndInstallation)};
    const AnsiString roh = PfadRoh(*daten);
    // A workstations' path is looked up in the path mappings. Any result other than Zugeordnet
    // stops the call, with the reason for a refused mapping or a missing one appended.
    if (IstArbeitsstationspfad(roh)) {
      const Aufloesung ort = Pfadzuordnungen::Laden(lauf.platform).Aufloesen(roh, lauf.platform);
      if (ort.art != Zuordnungsart::Zugeordnet)
        throw Abbruch{
            Mit(B::kNichtHier, {Anzeige(roh)}) +
            std::string(Meldung(ort.art == Zuordnungsart::Verweigert ? T::ZuordnungVerweigert
                                                                     : T::NichtZugeordnet))};
      hier = ort.pfad;
    } else {
      hier = Pfad(lauf, *daten);
    }
    if (!lauf.platform.VerzeichnisExistiert(hier))
      throw Aufruffehler{Mit(B::kVerzeichnisFehlt, {Anzeige(hier)})};
    // The separator at the end lets callers append a class name directly, as basis + name.
    return MitTrenner(hier);
  }
  const AnsiString installation = Installation(lauf);
  Einstellungen einstellungen;
  NetzwerkIniLaden(lauf, einstellungen, installation, B::kKeineNetzwerkIni);
  // An empty Arbeitsverzeichnis means the data directory cannot be used from this machine; the
  // mapping hint appended to the message gives the reason.
  einstellungen.DatenverzeichnisBestimmen(lauf.platform, installation);
  hier = einstellungen.Arbeitsverzeichnis();
  if (hier.empty())
    throw Abbruch{Mit(B::kNichtHier, {Anzeige(einstellungen.Datenverzeichnis())}) +
                  Anzeige(einstellungen.Hinweis(lauf.platform).text)};
  // schreibtest and klasse-anlegen pass false, so they reach a missing directory that they may
  // create.
  if (mussExistieren && !lauf.platform.VerzeichnisExistiert(hier))
    throw Abbruch{Mit(B::kDatenFehlt, {Anzeige(hier)})};
  return MitTrenner(hier);
}

// The class folder named `utf8` in `basis`, as it is spelt on disk.
AnsiString Klasse(Lauf& lauf, const AnsiString& basis, const std::string& utf8) {
  Klassenordnerliste klassen;
  KlassenordnerLesen(lauf.platform, basis, klassen);
  const std::optional<AnsiString> name = Finden(klassen.Namen(), VorhandenerName(utf8));
  // An unknown class stops the call before anything is read or written inside the data directory.
  if (!name) throw Aufruffehler{Mit(B::kKlasseFehlt, {utf8})};
  return *name;
}

// The same as a directory, with a separator at its end.
AnsiString Klassenpfad(Lauf& lauf, const AnsiString& basis, const std::string& utf8) {
  return MitTrenner(basis + Klasse(lauf, basis, utf8));
}

// The student files named by `argumente` in `pfad`, as spelt on disk; each
// once.
std::vector<AnsiString> Schueler(Lauf& lauf, const AnsiString& pfad,
                                 const std::vector<std::string>& argumente) {
  const std::vector<AnsiString> vorhanden = SchuelerNamenLesen(lauf.platform, pfad);
  std::vector<AnsiString> namen;
  for (const std::string& arg : argumente) {
    const std::optional<AnsiString> name = Finden(vorhanden, VorhandenerName(arg));
    // One unknown name stops the whole call before any file is touched.
    if (!name) throw Aufruffehler{Mit(B::kSchuelerFehlt, {arg})};
    // Duplicates are dropped after resolving, so "anna" and "Anna" naming the same file count
    // once; the first-given order is kept.
    if (std::find(namen.begin(), namen.end(), *name) == namen.end()) namen.push_back(*name);
  }
  return namen;
}

void ProbeKopf(Lauf& lauf) {
  // A text line only. In JSON the field "probe", written before the command runs, marks a dry run
  // instead.
  if (lauf.Probe()) lauf.Zeile(std::string(B::kProbe));
}

// ---- Read-only commands ------------------------------------------------------

void Zeigen(Lauf& lauf) {
  Platform& platform = lauf.platform;
  // An argument is resolved but not yet checked, hence the check below. Without one, Installation
  // has already refused a missing directory.
  const AnsiString verzeichnis =
      lauf.argumente.empty() ? Installation(lauf) : Pfad(lauf, lauf.argumente[0]);
  if (!platform.VerzeichnisExistiert(verzeichnis))
    throw Aufruffehler{Mit(B::kVerzeichnisFehlt, {Anzeige(verzeichnis)})};
  Json& j = lauf.json;
  j.Feld("verzeichnis", Anzeige(verzeichnis));
  lauf.Zeile(Mit(B::kVerzeichnis, {Anzeige(verzeichnis)}));

  Einstellungen einstellungen;
  einstellungen.ZuordnungenSetzen(Pfadzuordnungen::Laden(platform));
  const Ladeergebnis geladen = einstellungen.Laden(platform, verzeichnis);
  // Even without a netzwerk.ini the command reports what it can and records the reason as a
  // problem, so the exit code shows it.
  if (geladen != Ladeergebnis::Geladen) {
    j.Schluessel("netzwerkIni").Nichts();
    lauf.Zeile(Mit(B::kNetzwerkIni, {std::string(B::kKeine)}));
    // A read error ends the report here; a missing file goes on to count student files in the
    // directory.
    if (geladen == Ladeergebnis::Lesefehler) {
      lauf.Problem(Anzeige(einstellungen.Lesefehler()));
      return;
    }
    lauf.Problem(Mit(B::kKeineNetzwerkIni, {Anzeige(verzeichnis)}));
    // As the main window: a folder of student files without a learning program.
    const int n = SchuelerdateienZaehlen(platform, verzeichnis);
    j.Feld("schueler", n);
    if (n > 0) lauf.Zeile(Anzeige(SchuelerHinweis(verzeichnis, n)));
    return;
  }
  const TNetziniRecord& rec = einstellungen.Werte();
  j.Feld("netzwerkIni", Anzeige(einstellungen.IniPfad()));
  lauf.Zeile(Mit(B::kNetzwerkIni, {Anzeige(einstellungen.IniPfad())}));
  // Only whether a password is set is shown, never its value.
  const bool passwort = PasswortStand(rec.passwort) != Passwortstand::Keins;
  j.Schluessel("einstellungen")
      .Objekt()
      .Feld("BENUTZE_EIGENE_DATEIEN", rec.benutzeEigeneDateien)
      .Feld("LZKVERZEICHNIS", Anzeige(rec.lzkVerzeichnis))
      .Feld("AUDIOPFAD", Anzeige(rec.audioPfad))
      .Feld("NAMEN_SPERREN", rec.namenSperren)
      .Feld("passwortGesetzt", passwort)
      .Ende();
  lauf.Zeile("  BENUTZE_EIGENE_DATEIEN=" + std::string(rec.benutzeEigeneDateien ? "ON" : "OFF"));
  lauf.Zeile("  LZKVERZEICHNIS=" + Anzeige(rec.lzkVerzeichnis));
  lauf.Zeile("  AUDIOPFAD=" + Anzeige(rec.audioPfad));
  lauf.Zeile("  NAMEN_SPERREN=" + std::string(rec.namenSperren ? "ON" : "OFF"));
  lauf.Zeile("  PASSWORD: " + std::string(passwort ? B::kPasswortGesetzt : B::kPasswortNicht));
  // A non-empty text means the directory lies below a program-files folder. zeigen shows it as a
  // line, not as a problem.
  if (const AnsiString sperre = Programmordnersperre(platform, verzeichnis); !sperre.empty()) {
    j.Feld("programmordnersperre", Anzeige(sperre));
    lauf.Zeile(Anzeige(sperre));
  }

  einstellungen.DatenverzeichnisBestimmen(platform, verzeichnis);
  const AnsiString& hier = einstellungen.Arbeitsverzeichnis();
  const Einstellungen::Zuordnungshinweis hinweis = einstellungen.Hinweis(platform);
  j.Feld("datenverzeichnis", Anzeige(einstellungen.Datenverzeichnis()));
  lauf.Zeile(Mit(B::kDatenverzeichnis, {Anzeige(einstellungen.Datenverzeichnis())}));
  if (hier.empty())
    j.Schluessel("hier").Nichts();
  else
    j.Feld("hier", Anzeige(hier));
  // The mapping's hint names the folder here itself (and whether it exists).
  if (!hier.empty() && hier != einstellungen.Datenverzeichnis() && hinweis.text.empty())
    lauf.Zeile(Mit(B::kHierVerzeichnis, {Anzeige(hier)}));
  if (!hinweis.text.empty()) lauf.Zeile(Anzeige(hinweis.text));
  // No usable data directory here: the hint is appended to the problem, and the student and class
  // counts are skipped.
  if (hier.empty()) {
    lauf.Problem(Mit(B::kNichtHier, {Anzeige(einstellungen.Datenverzeichnis())}) +
                 Anzeige(hinweis.text));
    return;
  }
  if (!platform.VerzeichnisExistiert(hier)) {
    lauf.Problem(Mit(B::kDatenFehlt, {Anzeige(hier)}));
    return;
  }
  Klassenordnerliste klassen;
  const int schueler = SchuelerUndKlassenLesen(platform, hier, klassen);
  j.Feld("schueler", schueler);
  lauf.Zeile(Anzeige(SchuelerZeile(schueler)));
  // Class folders are counted and shown only when EigeneDateien() is false.
  if (!einstellungen.EigeneDateien()) {
    j.Feld("klassen", klassen.Anzahl());
    lauf.Zeile(Anzeige(KlassenZeile(klassen)));
  }
}

void Klassen(Lauf& lauf) {
  const AnsiString basis = Datenverzeichnis(lauf);
  Klassenordnerliste klassen;
  KlassenordnerLesen(lauf.platform, basis, klassen);
  Json& j = lauf.json;
  j.Feld("datenverzeichnis", Anzeige(basis));
  // The list is opened before the loop and closed after it, so a data directory without classes
  // gives "klassen": [], and the text output prints KlassenZeile instead.
  j.Schluessel("klassen").Liste();
  for (const AnsiString& name : klassen.Namen()) {
    // basis ends with a separator, so basis + name is the class folder's path.
    const int n = SchuelerdateienZaehlen(lauf.platform, basis + name);
    j.Objekt().Feld("name", Anzeige(name)).Feld("schueler", n).Ende();
    lauf.Zeile(Anzeige(name) + "\t" + Zahl(n));
  }
  j.Ende();
  if (klassen.Anzahl() == 0) lauf.Zeile(Anzeige(KlassenZeile(klassen)));
}

void SchuelerZeigen(Lauf& lauf) {
  const AnsiString basis = Datenverzeichnis(lauf);
  const AnsiString klasse = Klasse(lauf, basis, lauf.argumente[0]);
  const AnsiString pfad = MitTrenner(basis + klasse);
  Json& j = lauf.json;
  j.Feld("klasse", Anzeige(klasse)).Feld("verzeichnis", Anzeige(pfad));
  j.Schluessel("schueler").Liste();
  for (const AnsiString& name : SchuelerNamenLesen(lauf.platform, pfad)) {
    // Each student's object holds an "angaben" list; Ende().Ende() below closes both.
    j.Objekt().Feld("name", Anzeige(name)).Schluessel("angaben").Liste();
    lauf.Zeile(Anzeige(name));
    for (const AnsiString& zeile : SchuelerInfoLesen(lauf.platform, pfad, name)) {
      // Blank lines of the student file are skipped, and the rest are trimmed the same way in both
      // outputs.
      if (Trimmen(zeile).empty()) continue;
      j.Text(Anzeige(Trimmen(zeile)));
      lauf.Zeile("  " + Anzeige(Trimmen(zeile)));
    }
    j.Ende().Ende();
  }
  j.Ende();
}

void Suchen(Lauf& lauf) {
  const AnsiString basis = Datenverzeichnis(lauf);
  const Schuelerindex index = Schuelerindex::Lesen(lauf.platform, basis);
  // SIZE_MAX as the limit returns every hit. The query is converted to Windows-1252 first, the
  // form the index holds.
  const std::vector<Suchtreffer> treffer = index.Suchen(Utf8ZuAnsi(lauf.argumente[0]), SIZE_MAX);
  Json& j = lauf.json;
  j.Schluessel("treffer").Liste();
  for (const Suchtreffer& t : treffer) {
    j.Objekt().Feld("klasse", Anzeige(t.klasse)).Feld("name", Anzeige(t.name)).Ende();
    lauf.Zeile(Anzeige(MeldungAnsi(T::SucheTreffer, {t.klasse, t.name})));
  }
  j.Ende();
  if (treffer.empty()) lauf.Zeile(std::string(Meldung(T::SucheKeinTreffer)));
}

// "JJJJ-MM-TT", optionally with " hh:mm" or " hh:mm:ss" ("T" for the blank).
std::optional<std::string> Datum(std::string text) {
  // Accepts the ISO form with 'T' between date and time by turning it into the blank the patterns
  // and the log use.
  if (text.size() > 10 && text[10] == 'T') text[10] = ' ';
  static constexpr std::string_view kMuster[] = {"0000-00-00", "0000-00-00 00:00",
                                                 "0000-00-00 00:00:00"};
  // Only the length and the character kinds are checked: a '0' in a pattern stands for any digit,
  // and every other character must match exactly.
  for (const std::string_view muster : kMuster) {
    if (text.size() != muster.size()) continue;
    bool passt = true;
    for (std::size_t i = 0; i < muster.size() && passt; ++i)
      passt = muster[i] == '0' ? (text[i] >= '0' && text[i] <= '9') : text[i] == muster[i];
    // The normalised text is returned, later compared as a prefix of each log time.
    if (passt) return text;
  }
  return std::nullopt;
}

void ProtokollZeigen(Lauf& lauf) {
  std::optional<std::string> seit;
  if (const std::optional<std::string> wert = lauf.Wert("--seit")) {
    seit = Datum(*wert);
    if (!seit) throw Aufruffehler{Mit(B::kSeitFalsch, {*wert})};
  }
  Ergebnis gelesen;
  const std::vector<Protokollzeile> zeilen = Protokoll::Lesen(lauf.platform, &gelesen);
  // An unreadable log is a problem, but whatever lines were read are still listed.
  if (!gelesen) lauf.Problem(Anzeige(MeldungAnsi(T::ProtokollNichtLesbar, {gelesen.Grund()})));
  Json& j = lauf.json;
  j.Feld("datei", Anzeige(Protokoll::Datei(lauf.platform)));
  j.Schluessel("zeilen").Liste();
  int gezeigt = 0;
  // Oldest first, as a log reads.
  for (auto it = zeilen.rbegin(); it != zeilen.rend(); ++it) {
    const Protokollzeile& z = *it;
    // Only the first characters of the log time, as many as --seit has, are compared. A bare date
    // therefore includes the whole of that day, and later times compare greater.
    if (seit && z.zeit.compare(0, seit->size(), *seit) < 0) continue;
    ++gezeigt;
    j.Objekt()
        .Feld("zeit", Anzeige(z.zeit))
        .Feld("benutzer", Anzeige(z.benutzer))
        .Feld("aktion", Anzeige(z.aktion))
        .Feld("pfad", Anzeige(z.pfad))
        .Feld("einzelheiten", Anzeige(z.einzelheiten))
        .Ende();
    std::string zeile = Anzeige(ProtokollzeileText(z));
    while (!zeile.empty() && zeile.back() == '\n') zeile.pop_back();
    lauf.Zeile(zeile);
  }
  j.Ende();
  // The empty-log line appears only when the log was read; an unreadable one already has its
  // problem.
  if (gezeigt == 0 && gelesen) lauf.Zeile(std::string(B::kProtokollLeer));
}

std::string Datumstext(const Zeitpunkt& z) {
  // snprintf never writes past the buffer. For four-digit years the text has 19 characters plus
  // the terminator.
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%04d-%02d-%02d %02d:%02d:%02d", z.jahr, z.monat, z.tag,
                z.stunde, z.minute, z.sekunde);
  return puffer;
}

void WiederherstellenListe(Lauf& lauf, const std::vector<Sicherung>& sicherungen) {
  Json& j = lauf.json;
  j.Schluessel("sicherungen").Liste();
  // Numbers start at 1 and follow the order SicherungenLesen returns. WiederherstellenBefehl reads
  // an NR back as index nr - 1 of the same list.
  for (std::size_t i = 0; i < sicherungen.size(); ++i) {
    const Sicherung& s = sicherungen[i];
    j.Objekt()
        .Feld("nr", static_cast<long long>(i + 1))
        .Feld("name", Anzeige(s.Name()))
        .Feld("klasse", Anzeige(s.Klasse()))
        .Feld("pfad", Anzeige(s.pfad))
        .Feld("geloescht", Datumstext(s.geloescht))
        .Ende();
    lauf.Zeile(Zahl(static_cast<long long>(i + 1)) + "\t" + Datumstext(s.geloescht) + "\t" +
               Anzeige(s.Klasse()) + "\t" + Anzeige(s.Name()) + "\t" + Anzeige(s.pfad));
  }
  j.Ende();
  if (sicherungen.empty()) lauf.Zeile(std::string(B::kKeineGeloeschten));
}

void WiederherstellenBefehl(Lauf& lauf) {
  const bool liste = lauf.gesetzt & kOptListe;
  // Exactly one of --liste and numbers must be given; --probe only makes sense with numbers.
  if (liste && !lauf.argumente.empty()) throw Aufruffehler{std::string(B::kListeOderNummern)};
  if (!liste && lauf.argumente.empty())
    throw Aufruffehler{Mit(B::kZuWenig, {std::string(lauf.befehl->name)})};
  if (liste && lauf.Probe())
    throw Aufruffehler{Mit(B::kOptionNichtHier, {"--probe", "wiederherstellen --liste"})};
  // As the main window at its start: copies past their days go first, so
  // the numbers listed are the ones a restore finds.
  if (!lauf.Probe()) AlteSicherungenEntfernen(lauf.platform, Aufbewahrungstage(lauf.platform));
  const std::vector<Sicherung> sicherungen = SicherungenLesen(lauf.platform);
  if (liste) {
    WiederherstellenListe(lauf, sicherungen);
    return;
  }
  // Every number is checked before anything is restored.
  std::vector<std::size_t> nummern;
  for (const std::string& arg : lauf.argumente) {
    std::size_t nr = 0;
    // Only digits, at most nine of them, so stoul stays within unsigned long on any platform;
    // "+1", " 2" and "" are refused.
    bool ziffern = !arg.empty() && arg.size() <= 9;
    for (const char c : arg) ziffern = ziffern && c >= '0' && c <= '9';
    if (ziffern) nr = std::stoul(arg);
    // Checked against the list read just now: with three copies, "0" and "4" are wrong calls.
    if (!ziffern || nr < 1 || nr > sicherungen.size())
      throw Aufruffehler{Mit(B::kNummerFalsch, {arg})};
    // A number given twice is restored once, in the order first given.
    if (std::find(nummern.begin(), nummern.end(), nr) == nummern.end()) nummern.push_back(nr);
  }
  ProbeKopf(lauf);
  Json& j = lauf.json;
  j.Schluessel("dateien").Liste();
  int zurueck = 0;
  std::vector<const Sicherung*> auswahl;
  // Pointers into `sicherungen`, which lives until the function returns.
  for (const std::size_t nr : nummern) auswahl.push_back(&sicherungen[nr - 1]);
  // The log's lines of the run in one append, as the window writes them.
  std::optional<Protokoll::Sammlung> protokoll;
  std::optional<Wiederherstellungslauf> wiederherstellung;
  // Only a real run opens the log collection and the restore run; a dry run writes nothing.
  if (!lauf.Probe()) {
    protokoll.emplace(lauf.platform);
    wiederherstellung.emplace(lauf.platform, auswahl);
  }
  for (const std::size_t nr : nummern) {
    const Sicherung& s = sicherungen[nr - 1];
    const AnsiString ziel = s.Verzeichnis() + s.Dateiname();
    std::string ergebnis;
    // The dry run only asks whether the target exists; a restore never writes over an existing
    // file.
    if (lauf.Probe()) {
      if (lauf.platform.DateiExistiert(ziel)) {
        ergebnis = "vorhanden";
        lauf.Problem(Mit(B::kZielVorhanden, {Anzeige(ziel)}));
      } else {
        ergebnis = "wiederhergestellt";
        lauf.Zeile(Mit(B::kWirdWiederhergestellt, {Anzeige(ziel)}));
      }
    } else {
      AnsiString grund;
      switch (wiederherstellung->Wiederherstellen(s, s.Dateiname(), &grund)) {
        case Wiederherstellung::wiederhergestellt:
          ergebnis = "wiederhergestellt";
          ++zurueck;
          lauf.Zeile(std::string(Meldung(T::ProtokollDateiWiederhergestellt)) + ": " +
                     Anzeige(ziel));
          break;
        case Wiederherstellung::vorhanden:
          ergebnis = "vorhanden";
          lauf.Problem(Mit(B::kZielVorhanden, {Anzeige(ziel)}));
          break;
        case Wiederherstellung::ungueltig:
          ergebnis = "ungueltig";
          lauf.Problem(Anzeige(MeldungAnsi(T::NichtWiederhergestellt, {s.pfad})) + " " +
                       std::string(Meldung(T::EintragUngueltig)));
          break;
        case Wiederherstellung::fehlgeschlagen:
          ergebnis = "fehlgeschlagen";
          lauf.Problem(Anzeige(MeldungAnsi(T::NichtWiederhergestellt, {s.pfad})) + " " +
                       Anzeige(MeldungAnsi(T::Grund, {grund})));
          break;
      }
    }
    j.Objekt()
        .Feld("nr", static_cast<long long>(nr))
        .Feld("pfad", Anzeige(ziel))
        .Feld("ergebnis", ergebnis)
        .Ende();
  }
  j.Ende();
  // Both are ended before FehlerAbholen below, restore run first, so the log's error is fetched
  // after they are gone.
  wiederherstellung.reset();
  protokoll.reset();
  if (!lauf.Probe()) {
    // The count of files actually restored; a dry run has no such field.
    j.Feld("wiederhergestellt", zurueck);
    lauf.Zeile(Anzeige(MeldungAnsi(T::Wiederhergestellt, {Dezimal(zurueck)})));
    if (const AnsiString f = Protokoll::FehlerAbholen(); !f.empty()) lauf.Problem(Anzeige(f));
  }
}

void Schreibtest(Lauf& lauf) {
  // Passes false because the directory may be missing; SchreibzugriffPruefen can create it.
  const AnsiString basis = Datenverzeichnis(lauf, false);
  Schreibpruefung pruefung = SchreibzugriffPruefen(lauf, basis, false);
  lauf.json.Feld("verzeichnis", Anzeige(basis)).Feld("schreibbar", pruefung.schreibbar);
  // The question whether to create a missing directory, answered no.
  if (!pruefung.schreibbar && pruefung.texte.empty())
    pruefung.texte.push_back(Mit(B::kNichtAngelegt, {Anzeige(basis)}));
  // Every text is a problem when the directory is not writable, else a normal line.
  for (const std::string& text : pruefung.texte) lauf.Melden(text, !pruefung.schreibbar);
}

// ---- Class folders -----------------------------------------------------------

void ProtokollfehlerMelden(Lauf& lauf) {
  if (const AnsiString f = Protokoll::FehlerAbholen(); !f.empty()) lauf.Problem(Anzeige(f));
}

void KlasseAnlegen(Lauf& lauf) {
  const AnsiString basis = Datenverzeichnis(lauf, false);
  const std::string& arg = lauf.argumente[0];
  const AnsiString name = NeuerName(arg);
  // A name of blanks only is refused with the argument as given, before KlassennameZulaessig is
  // asked.
  if (Trimmen(name).empty()) throw Aufruffehler{Mit(B::kLeererName, {arg})};
  if (!KlassennameZulaessig(name))
    throw Aufruffehler{Anzeige(AnlageMeldung(Klassenanlage::ungueltig, basis, name))};
  Json& j = lauf.json;
  j.Feld("pfad", Anzeige(basis + name));
  ProbeKopf(lauf);
  Klassenanlage ergebnis;
  if (lauf.Probe()) {
    // The dry run predicts only vorhanden or angelegt; other results can only come from a real
    // attempt.
    ergebnis = lauf.platform.VerzeichnisExistiert(basis + name) ? Klassenanlage::vorhanden
                                                                : Klassenanlage::angelegt;
    if (ergebnis == Klassenanlage::angelegt)
      lauf.Zeile(Mit(B::kWuerdeAngelegt, {Anzeige(basis + name)}));
  } else {
    ergebnis = KlassenordnerAnlegen(lauf.platform, basis, name);
    if (ergebnis == Klassenanlage::angelegt)
      lauf.Zeile(std::string(Meldung(T::ProtokollKlassenordnerAngelegt)) + ": " +
                 Anzeige(basis + name));
    ProtokollfehlerMelden(lauf);
  }
  // Indexed by the value of Klassenanlage, so the order here must follow that enum's.
  static constexpr const char* kNamen[] = {"nichts",    "ungueltig",      "vorhanden",
                                           "ohneBasis", "fehlgeschlagen", "angelegt"};
  j.Feld("ergebnis", kNamen[static_cast<int>(ergebnis)]);
  // Any non-empty message from AnlageMeldung becomes a problem; an empty one adds nothing.
  if (const AnsiString meldung = AnlageMeldung(ergebnis, basis, name); !meldung.empty())
    lauf.Problem(Anzeige(meldung));
}

void KlasseUmbenennen(Lauf& lauf) {
  const AnsiString basis = Datenverzeichnis(lauf);
  const AnsiString alt = Klasse(lauf, basis, lauf.argumente[0]);
  const AnsiString neu = NeuerName(lauf.argumente[1]);
  if (Trimmen(neu).empty()) throw Aufruffehler{Mit(B::kLeererName, {lauf.argumente[1]})};
  // A new name that differs only in letter case skips the validity check.
  if (!GleichOhneFall(alt, neu) && !KlassennameZulaessig(neu))
    throw Aufruffehler{Anzeige(UmbenennMeldung(Klassenumbenennung::ungueltig, neu))};
  ProbeKopf(lauf);
  Klassenumbenennung ergebnis;
  if (lauf.Probe()) {
    // A change of letter case only is unveraendert; otherwise the existence of the target folder
    // decides.
    ergebnis = GleichOhneFall(alt, neu)                          ? Klassenumbenennung::unveraendert
               : lauf.platform.VerzeichnisExistiert(basis + neu) ? Klassenumbenennung::vorhanden
                                                                 : Klassenumbenennung::umbenannt;
    if (ergebnis == Klassenumbenennung::umbenannt)
      lauf.Zeile(Mit(B::kWuerdeUmbenannt, {Anzeige(basis + alt), Anzeige(neu)}));
  } else {
    ergebnis = KlassenordnerUmbenennen(lauf.platform, basis, alt, neu);
    if (ergebnis == Klassenumbenennung::umbenannt)
      lauf.Zeile(std::string(Meldung(T::ProtokollKlassenordnerUmbenannt)) + ": " +
                 Mit(B::kPfeil, {Anzeige(basis + alt), Anzeige(basis + neu)}));
    ProtokollfehlerMelden(lauf);
  }
  if (ergebnis == Klassenumbenennung::unveraendert) lauf.Zeile(std::string(B::kUnveraendert));
  // Indexed by the value of Klassenumbenennung; the order must follow that enum's.
  static constexpr const char* kNamen[] = {"unveraendert", "ungueltig", "vorhanden",
                                           "fehlgeschlagen", "umbenannt"};
  lauf.json.Feld("alt", Anzeige(basis + alt))
      .Feld("neu", Anzeige(basis + neu))
      .Feld("ergebnis", kNamen[static_cast<int>(ergebnis)]);
  if (const AnsiString meldung = UmbenennMeldung(ergebnis, neu); !meldung.empty())
    lauf.Problem(Anzeige(meldung));
}

void KlasseLoeschen(Lauf& lauf) {
  const AnsiString basis = Datenverzeichnis(lauf);
  const AnsiString name = Klasse(lauf, basis, lauf.argumente[0]);
  const AnsiString ordner = basis + name;
  Scanergebnis scan;
  // The scan counts the folder's own files and everything else. LoeschfallVon picks the case: only
  // foreign content deletes nothing, both kinds delete only the own files, and only own files
  // delete the folder.
  OrdnerScannen(lauf.platform, ordner, scan);
  const Loeschfall fall = LoeschfallVon(scan);
  // The program's own files are the sum of the three counts; 25 student files, 1 .ini and 0 .usr
  // give 26.
  const int eigene = scan.schuelerdateien + scan.iniDateien + scan.usrDateien;
  static constexpr const char* kFaelle[] = {"nurFremdes", "fremdesUndEigene", "ohneFremdes"};
  Json& j = lauf.json;
  j.Feld("pfad", Anzeige(ordner)).Feld("fall", kFaelle[static_cast<int>(fall)]);
  j.Feld("quendalDateien", eigene).Feld("sonstige", scan.sonstige).Feld("ordner", scan.ordner);
  // Nothing of the program's own to delete: a problem, and no question is asked.
  if (fall == Loeschfall::nurFremdes) {
    lauf.Problem(Anzeige(LoeschText(fall, name)));
    return;
  }
  if (lauf.Probe()) {
    ProbeKopf(lauf);
    lauf.Zeile(fall == Loeschfall::ohneFremdes
                   ? Mit(B::kWuerdeOrdner, {Anzeige(ordner), Zahl(eigene)})
                   : Mit(B::kWuerdeNurDateien, {Zahl(eigene), Anzeige(ordner)}));
    return;
  }
  // Asked only after the dry-run exit, so --probe never needs a terminal or --ja.
  if (!Bestaetigt(lauf, LoeschText(fall, name))) {
    j.Feld("geloescht", false);
    lauf.Zeile(std::string(B::kNichtGeloescht));
    return;
  }
  // The deletion gets the same scan the question was based on.
  const Klassenloeschung ergebnis = MitFortschritt(
      lauf, B::kFortschrittKlasseLoeschen,
      [&](Fortschritt* f) { return KlassenordnerLoeschen(lauf.platform, ordner, scan, f); });
  // `dateien` may be absent. When present, fewer files deleted than found is a problem.
  if (ergebnis.dateien) {
    j.Feld("dateienGefunden", ergebnis.dateien->gefunden)
        .Feld("dateienGeloescht", ergebnis.dateien->geloescht);
    lauf.Melden(Anzeige(LoeschMeldung(*ergebnis.dateien)),
                ergebnis.dateien->geloescht < ergebnis.dateien->gefunden);
  }
  j.Feld("ordnerEntfernt", ergebnis.ordnerEntfernt);
  // A folder left in place is a problem only in the ohneFremdes case, where the whole folder was
  // to go.
  if (ergebnis.ordnerEntfernt)
    lauf.Zeile(std::string(Meldung(T::ProtokollKlassenordnerGeloescht)) + ": " + Anzeige(ordner));
  else if (fall == Loeschfall::ohneFremdes)
    lauf.Problem(Anzeige(MeldungAnsi(M::KlassenordnerNichtGeloescht, {name})));
  ProtokollfehlerMelden(lauf);
}

// ---- Student files -------------------------------------------------------------

constexpr const char* kVorschauzustaende[] = {"keinName", "neu", "vorhanden", "doppelt",
                                              "wirdLeer"};

// The names to create (UTF-8, one line each), from the arguments or from an
// export of the school office's software, as the new-students window takes
// them.
std::vector<std::string> NamenHolen(Lauf& lauf) {
  // Argument 0 is the class; any further arguments are names.
  const std::vector<std::string> namen(lauf.argumente.begin() + 1, lauf.argumente.end());
  const std::optional<std::string> datei = lauf.Wert("--aus");
  // Names and --aus exclude each other, and --spalte or --klasse without --aus is a wrong call.
  if (datei && !namen.empty()) throw Aufruffehler{std::string(B::kNamenOderDatei)};
  if (!datei) {
    if (lauf.gesetzt & (kOptSpalte | kOptKlasse))
      throw Aufruffehler{Mit(
          B::kOptionNichtHier,
          {lauf.gesetzt & kOptSpalte ? "--spalte" : "--klasse", "schueler-anlegen ohne --aus"})};
    if (namen.empty()) throw Aufruffehler{Mit(B::kZuWenig, {std::string(lauf.befehl->name)})};
    for (const std::string& name : namen) {
      if (!GueltigesUtf8(name)) throw Aufruffehler{Mit(B::kKeinUtf8, {name})};
      // A name that cleans to nothing is refused up front. The names are returned as given, not
      // cleaned.
      if (SchuelerNameBereinigen(Utf8ZuAnsi(name)).empty())
        throw Aufruffehler{Mit(B::kLeererName, {name})};
    }
    return namen;
  }
  const AnsiString pfad = Pfad(lauf, *datei);
  if (!lauf.platform.DateiExistiert(pfad)) throw Aufruffehler{Mit(B::kDateiFehlt, {Anzeige(pfad)})};
  const Importtabelle tabelle = ImportDateiLesen(lauf.platform, pfad);
  if (tabelle.fehler != Importfehler::keiner) throw Abbruch{Anzeige(ImportMeldung(tabelle.fehler))};
  // ImportVorschlag picks the columns from the file; --spalte replaces only the name columns, and
  // --klasse only needs a class column.
  Importwahl wahl = ImportVorschlag(tabelle);
  if (const std::optional<std::string> spalte = lauf.Wert("--spalte")) {
    std::vector<int> nummern;
    std::string zahl;
    bool gueltig = !spalte->empty();
    // Runs one step past the end so the last number is finished like one before a comma: "2,3"
    // gives the indexes 1 and 2.
    for (std::size_t i = 0; i <= spalte->size() && gueltig; ++i) {
      if (i == spalte->size() || (*spalte)[i] == ',') {
        // At most six digits keeps stoi in range; "0" is refused because columns count from 1.
        gueltig = !zahl.empty() && zahl.size() <= 6 && std::stoi(zahl) >= 1;
        if (gueltig) nummern.push_back(std::stoi(zahl) - 1);
        zahl.clear();
      } else if ((*spalte)[i] >= '0' && (*spalte)[i] <= '9') {
        zahl += (*spalte)[i];
      } else {
        gueltig = false;
      }
    }
    // One number names the full-name column, two the first-name and surname columns; three or
    // more, or an empty part as in "1,", is wrong.
    if (!gueltig || nummern.size() > 2) throw Aufruffehler{Mit(B::kSpalteFalsch, {*spalte})};
    for (const int n : nummern)
      if (static_cast<std::size_t>(n) >= tabelle.Breite())
        throw Aufruffehler{Mit(B::kSpalteZuGross, {Zahl(n + 1)})};
    // Exactly one of the two forms stays active, and the columns of the other are set to -1.
    wahl.name = nummern.size() == 1 ? nummern[0] : -1;
    wahl.vorname = nummern.size() == 2 ? nummern[0] : -1;
    wahl.nachname = nummern.size() == 2 ? nummern[1] : -1;
  }
  if (const std::optional<std::string> klasse = lauf.Wert("--klasse")) {
    // --klasse keeps only rows whose class column holds the value, so the file must have such a
    // column.
    if (wahl.klasse < 0) throw Aufruffehler{std::string(B::kKeineKlassenspalte)};
    wahl.klassenwert = *klasse;
  }
  std::vector<std::string> gelesen = ImportNamen(tabelle, wahl);
  if (gelesen.empty()) throw Abbruch{std::string(B::kKeineNamen)};
  // A quoted field may hold a line break: one name stays one line.
  for (std::string& name : gelesen)
    for (char& c : name)
      if (c == '\r' || c == '\n') c = ' ';
  return gelesen;
}

void SchuelerAnlegen(Lauf& lauf) {
  const AnsiString basis = Datenverzeichnis(lauf);
  const AnsiString klasse = Klasse(lauf, basis, lauf.argumente[0]);
  const AnsiString pfad = MitTrenner(basis + klasse);
  const std::vector<std::string> eingaben = NamenHolen(lauf);
  // Both sources are joined into one text, one name per line, and read by NamenslisteLesen, so
  // arguments and file go through the same cleaning.
  std::string text;
  for (const std::string& name : eingaben) text += name + "\n";
  const Namensliste liste = NamenslisteLesen(text);
  const std::vector<Vorschauzeile> vorschau =
      NamenVorschau(Verzeichnisbestand::Lesen(lauf.platform, pfad), liste.zeilen, liste.angepasst);
  const Vorschauzaehler zaehler = VorschauZaehlen(vorschau);

  Json& j = lauf.json;
  j.Feld("klasse", Anzeige(klasse)).Feld("verzeichnis", Anzeige(pfad));
  ProbeKopf(lauf);
  j.Schluessel("vorschau").Liste();
  for (std::size_t i = 0; i < vorschau.size(); ++i) {
    const Vorschauzeile& z = vorschau[i];
    // Lines without a name are left out of both outputs. The index still counts them, and the
    // guard falls back to the cleaned name when there are more preview lines than inputs.
    if (z.zustand == Vorschauzustand::keinName) continue;
    j.Objekt()
        .Feld("eingabe", i < eingaben.size() ? eingaben[i] : std::string())
        .Feld("name", Anzeige(z.name))
        .Feld("zustand", kVorschauzustaende[static_cast<int>(z.zustand)])
        .Feld("text", Anzeige(VorschauZustandText(z)))
        .Feld("gekuerzt", z.gekuerzt)
        .Feld("angepasst", z.angepasst)
        .Ende();
    lauf.Zeile((i < eingaben.size() ? eingaben[i] : Anzeige(z.name)) + "\t" +
               Anzeige(VorschauZustandText(z)));
  }
  j.Ende();
  j.Schluessel("zaehler")
      .Objekt()
      .Feld("neu", zaehler.neu)
      .Feld("vorhanden", zaehler.vorhanden)
      .Feld("doppelt", zaehler.doppelt)
      .Feld("wirdLeer", zaehler.wirdLeer)
      .Feld("gekuerzt", zaehler.gekuerzt)
      .Feld("angepasst", zaehler.angepasst)
      .Ende();
  lauf.Zeile(Anzeige(VorschauZaehlerText(zaehler)));
  // A dry run ends after the preview and the counts; nothing below it runs.
  if (lauf.Probe()) return;

  // As the window: the write test names what is wrong; the files are
  // attempted all the same, and each that cannot be created is counted.
  for (const std::string& text : SchreibzugriffPruefen(lauf, pfad, true).texte) lauf.Problem(text);
  const AnlegeZaehler ergebnis = MitFortschritt(lauf, B::kFortschrittAnlegen, [&](Fortschritt* f) {
    return SchuelerdateienAnlegen(lauf.platform, pfad, liste.zeilen, f);
  });
  j.Feld("angelegt", ergebnis.angelegt).Feld("fehlgeschlagen", ergebnis.fehlgeschlagen);
  // Any file that could not be created makes the final message a problem.
  lauf.Melden(Anzeige(AnlegeMeldung(ergebnis)), ergebnis.fehlgeschlagen > 0);
  ProtokollfehlerMelden(lauf);
}

void SchuelerUmbenennen(Lauf& lauf) {
  const AnsiString basis = Datenverzeichnis(lauf);
  const AnsiString pfad = Klassenpfad(lauf, basis, lauf.argumente[0]);
  // Resolves the one old name, refusing it when missing, to its spelling on disk.
  const AnsiString alt = Schueler(lauf, pfad, {lauf.argumente[1]})[0];
  // NeuerName refuses invalid UTF-8 and characters outside Windows-1252 before the cleaning.
  const AnsiString neu = UmbenennEingabeBereinigen(NeuerName(lauf.argumente[2]));
  if (neu.empty()) throw Aufruffehler{Mit(B::kLeererName, {lauf.argumente[2]})};
  Umbenennergebnis ergebnis;
  // The order matters. A change of letter case only is unveraendert without further checks. A name
  // over 42 characters, or one holding \, /, : or NUL, is a wrong call; the explicit length 4
  // keeps the NUL in the set. Only then does the dry run look for an existing .LZK file, or the
  // rename happen.
  if (GleichOhneFall(alt, neu))
    ergebnis = Umbenennergebnis::unveraendert;
  else if (neu.size() > 42)
    throw Aufruffehler{Anzeige(MeldungAnsi(M::NameZuLang))};
  else if (neu.find_first_of(std::string_view("\\/:\0", 4)) != AnsiString::npos)
    throw Aufruffehler{Anzeige(MeldungAnsi(M::SchuelerdateiNichtUmbenannt))};
  else if (lauf.Probe())
    ergebnis = lauf.platform.DateiExistiert(pfad + neu + ".LZK") ? Umbenennergebnis::vorhanden
                                                                 : Umbenennergebnis::umbenannt;
  else
    ergebnis = SchuelerdateiUmbenennen(lauf.platform, pfad, alt, neu);
  ProbeKopf(lauf);
  // Indexed by the value of Umbenennergebnis; the order must follow that enum's.
  static constexpr const char* kNamen[] = {"unveraendert", "zuLang",         "ungueltig",
                                           "vorhanden",    "fehlgeschlagen", "umbenannt"};
  lauf.json.Feld("alt", Anzeige(pfad + alt + ".LZK"))
      .Feld("neu", Anzeige(pfad + neu + ".LZK"))
      .Feld("ergebnis", kNamen[static_cast<int>(ergebnis)]);
  switch (ergebnis) {
    case Umbenennergebnis::unveraendert:
      lauf.Zeile(std::string(B::kUnveraendert));
      break;
    case Umbenennergebnis::umbenannt:
      // The dry run names the old file with its full path and the new one bare; the real run names
      // both without a path.
      lauf.Zeile(lauf.Probe() ? Mit(B::kWuerdeUmbenannt,
                                    {Anzeige(pfad + alt + ".LZK"), Anzeige(neu + ".LZK")})
                              : std::string(Meldung(T::ProtokollSchuelerdateiUmbenannt)) + ": " +
                                    Mit(B::kPfeil, {Anzeige(alt), Anzeige(neu)}));
      break;
    case Umbenennergebnis::vorhanden:
      lauf.Problem(Anzeige(MeldungAnsi(M::SchuelerdateiVorhanden)));
      break;
    case Umbenennergebnis::zuLang:
      lauf.Problem(Anzeige(MeldungAnsi(M::NameZuLang)));
      break;
    case Umbenennergebnis::ungueltig:
    case Umbenennergebnis::fehlgeschlagen:
      lauf.Problem(Anzeige(MeldungAnsi(M::SchuelerdateiNichtUmbenannt)));
      break;
  }
  if (!lauf.Probe()) ProtokollfehlerMelden(lauf);
}

void SchuelerVerschieben(Lauf& lauf) {
  const AnsiString basis = Datenverzeichnis(lauf);
  // The source is resolved as a directory, the target as a name as well, since the final message
  // names the target class.
  const AnsiString von = Klassenpfad(lauf, basis, lauf.argumente[0]);
  const AnsiString zielklasse = Klasse(lauf, basis, lauf.argumente[1]);
  const AnsiString nach = MitTrenner(basis + zielklasse);
  const std::vector<AnsiString> namen =
      Schueler(lauf, von, {lauf.argumente.begin() + 2, lauf.argumente.end()});
  Json& j = lauf.json;
  j.Feld("von", Anzeige(von)).Feld("nach", Anzeige(nach));
  if (lauf.Probe()) {
    ProbeKopf(lauf);
    const Verzeichnisbestand ziel = Verzeichnisbestand::Lesen(lauf.platform, nach);
    j.Schluessel("dateien").Liste();
    for (const AnsiString& name : namen) {
      // The dry run only looks for a file of the same name in the target; a move never writes over
      // one.
      const bool vorhanden = ziel.Finden(name + ".LZK") != nullptr;
      j.Objekt()
          .Feld("name", Anzeige(name))
          .Feld("ergebnis", vorhanden ? "vorhanden" : "verschoben")
          .Ende();
      lauf.Zeile(Anzeige(name) + "\t" +
                 (vorhanden ? Anzeige(MeldungAnsi(T::VorschauVorhanden, {name + ".LZK"}))
                            : std::string(B::kWirdVerschoben)));
    }
    j.Ende();
    return;
  }
  const Verschiebebericht bericht =
      MitFortschritt(lauf, B::kFortschrittVerschieben, [&](Fortschritt* f) {
        return SchuelerdateienVerschieben(lauf.platform, von, nach, namen, f);
      });
  j.Feld("verschoben", bericht.verschoben);
  j.Schluessel("vorhanden").Liste();
  for (const AnsiString& n : bericht.vorhanden) j.Text(Anzeige(n));
  j.Ende().Schluessel("fehlgeschlagen").Liste();
  // `gruende` runs parallel to `fehlgeschlagen` by index; a missing reason is written as an empty
  // text.
  for (std::size_t i = 0; i < bericht.fehlgeschlagen.size(); ++i)
    j.Objekt()
        .Feld("name", Anzeige(bericht.fehlgeschlagen[i]))
        .Feld("grund", i < bericht.gruende.size() ? Anzeige(bericht.gruende[i]) : std::string())
        .Ende();
  j.Ende();
  // Any file left behind, whether because it already exists in the target or because the move
  // failed, makes the message a problem.
  lauf.Melden(Anzeige(VerschiebeMeldung(bericht, zielklasse)),
              !bericht.vorhanden.empty() || !bericht.fehlgeschlagen.empty());
  ProtokollfehlerMelden(lauf);
}

void SchuelerLoeschen(Lauf& lauf) {
  const AnsiString basis = Datenverzeichnis(lauf);
  const AnsiString pfad = Klassenpfad(lauf, basis, lauf.argumente[0]);
  const std::vector<AnsiString> namen =
      Schueler(lauf, pfad, {lauf.argumente.begin() + 1, lauf.argumente.end()});
  Json& j = lauf.json;
  j.Feld("verzeichnis", Anzeige(pfad));
  if (lauf.Probe()) {
    ProbeKopf(lauf);
    j.Schluessel("dateien").Liste();
    for (const AnsiString& name : namen) {
      j.Objekt().Feld("name", Anzeige(name)).Feld("ergebnis", "geloescht").Ende();
      lauf.Zeile(Anzeige(name) + "\t" + std::string(B::kWirdGeloescht));
    }
    j.Ende();
    return;
  }
  // A single file is named in the question; several are only counted.
  const AnsiString frage = namen.size() == 1
                               ? MeldungAnsi(T::LoeschenEinenFrage, {namen[0]})
                               : MeldungAnsi(T::LoeschenMehrereFrage, {Dezimal(namen.size())});
  if (!Bestaetigt(lauf, frage)) {
    // A declined question still writes an empty "dateien" list, so the document has the same shape
    // as after deleting.
    j.Schluessel("dateien").Liste().Ende();
    lauf.Zeile(std::string(B::kNichtGeloescht));
    return;
  }
  j.Schluessel("dateien").Liste();
  for (const AnsiString& name : namen) {
    AnsiString meldung;
    // Each file is deleted on its own; a failure is reported with its message, and the remaining
    // files still go ahead.
    const bool geloescht = SchuelerdateiLoeschen(lauf.platform, pfad, name, &meldung);
    j.Objekt()
        .Feld("name", Anzeige(name))
        .Feld("ergebnis", geloescht ? "geloescht" : "fehlgeschlagen")
        .Ende();
    if (geloescht)
      lauf.Zeile(Mit(B::kGeloescht, {Anzeige(name)}));
    else
      lauf.Problem(Anzeige(name) + ": " + Anzeige(meldung));
  }
  j.Ende();
  ProtokollfehlerMelden(lauf);
}

// ---- The settings of a netzwerk.ini ------------------------------------------

// The netzwerk.ini of the directory `utf8` (the argument of setzen and
// passwort).
AnsiString IniLaden(Lauf& lauf, Einstellungen& einstellungen, const std::string& utf8) {
  // The argument is resolved and must exist before the netzwerk.ini in it is looked for.
  const AnsiString verzeichnis = Pfad(lauf, utf8);
  if (!lauf.platform.VerzeichnisExistiert(verzeichnis))
    throw Aufruffehler{Mit(B::kVerzeichnisFehlt, {Anzeige(verzeichnis)})};
  NetzwerkIniLaden(lauf, einstellungen, verzeichnis, B::kKeineIniHier);
  lauf.json.Feld("netzwerkIni", Anzeige(einstellungen.IniPfad()));
  return verzeichnis;
}

// Saves the edited settings as the main window's save does: never below a
// program-files folder, never over a file that could not be read or changed
// since, only after the write test; the replaced version goes into the
// recovery area and the change into the log. Nothing is written with --probe.
void IniSpeichern(Lauf& lauf, Einstellungen& einstellungen, const AnsiString& verzeichnis) {
  Platform& platform = lauf.platform;
  // Checked before the --probe return, so a dry run also stops with the program-files message.
  if (const AnsiString sperre = Programmordnersperre(platform, verzeichnis); !sperre.empty())
    throw Abbruch{Anzeige(sperre)};
  if (lauf.Probe()) return;
  // Anything but frei stops the save with its text: a file that could not be read or has changed
  // since it was loaded.
  const Speicherpruefung pruefung = einstellungen.SpeichernPruefen(platform);
  if (pruefung != Speicherpruefung::frei)
    throw Abbruch{Anzeige(einstellungen.PruefungText(pruefung))};
  const Schreibpruefung schreibtest =
      SchreibzugriffPruefen(lauf, einstellungen.Speicherordner(), true);
  if (!schreibtest.schreibbar) {
    for (const std::string& text : schreibtest.texte) lauf.Problem(text);
    return;
  }
  // A failed write is a problem, and nothing is reported as saved.
  if (const Inischreibung schreibung = einstellungen.Schreiben(platform, einstellungen.Werte());
      !schreibung) {
    lauf.Problem(Anzeige(NetziniSchreibfehler(schreibung)));
    return;
  }
  lauf.json.Feld("gespeichert", true);
  lauf.Zeile(Mit(B::kGespeichert, {Anzeige(einstellungen.IniPfad())}));
  ProtokollfehlerMelden(lauf);
}

std::string EinAus(bool an) { return an ? "ON" : "OFF"; }

// ---- Every learning program below a folder ----------------------------------

// The folder to search (an existing directory) and the depth (--tiefe).
Lernprogrammsuche AlleSuchen(Lauf& lauf, const std::string& utf8) {
  const AnsiString wurzel = Pfad(lauf, utf8);
  if (!lauf.platform.VerzeichnisExistiert(wurzel))
    throw Aufruffehler{Mit(B::kVerzeichnisFehlt, {Anzeige(wurzel)})};
  // --tiefe is optional; without it the depth is kSuchtiefe.
  int tiefe = kSuchtiefe;
  if (const std::optional<std::string> wert = lauf.Wert("--tiefe")) {
    const std::string& w = *wert;
    // One or two digits only, so the depth ranges from 0 to 99 and stoi cannot overflow.
    if (w.empty() || w.size() > 2 || w.find_first_not_of("0123456789") != std::string::npos)
      throw Aufruffehler{Mit(B::kTiefeUngueltig, {w})};
    tiefe = std::stoi(w);
  }
  Lernprogrammsuche suche = MitFortschritt(lauf, B::kFortschrittSuchen, [&](Fortschritt* f) {
    return LernprogrammeSuchen(lauf.platform, wurzel, Pfadzuordnungen::Laden(lauf.platform), tiefe,
                               f);
  });
  // Every search hint becomes a problem here, so the exit code of both pruefen and setzen --alle
  // reflects them.
  for (const Suchhinweis& h : suche.hinweise) lauf.Problem(Anzeige(SuchhinweisText(h)));
  return suche;
}

void Pruefen(Lauf& lauf) {
  const Lernprogrammsuche suche = AlleSuchen(lauf, lauf.argumente[0]);
  Json& j = lauf.json;
  j.Feld("anzahl", static_cast<long long>(suche.programme.size()))
      .Feld("mitProblemen", static_cast<long long>(suche.MitProblemen()));
  j.Schluessel("hinweise").Liste();
  for (const Suchhinweis& h : suche.hinweise) j.Text(Anzeige(SuchhinweisText(h)));
  j.Ende();
  j.Schluessel("lernprogramme").Liste();
  for (const Lernprogramm& p : suche.programme) {
    j.Objekt()
        .Feld("verzeichnis", Anzeige(p.verzeichnis))
        .Feld("netzwerkIni", Anzeige(p.iniPfad))
        .Feld("lesbar", p.lesbar);
    // Settings are known only for a readable file; an unreadable one still gets its saving status
    // and its problems.
    if (p.lesbar) {
      j.Feld("benutzeEigeneDateien", p.eigeneDateien)
          .Feld("lzkVerzeichnis", Anzeige(p.lzkVerzeichnis))
          .Feld("passwortGesetzt", p.passwortGesetzt)
          .Feld("kodierung", KodierungName(p.kodierung));
      if (p.ort.art == Zuordnungsart::Zugeordnet) j.Feld("aufDiesemRechner", Anzeige(p.ort.pfad));
    }
    j.Feld("speichern", Anzeige(BeschreibbarkeitText(p.beschreibbar)));
    j.Schluessel("probleme").Liste();
    std::string zeile = Anzeige(p.verzeichnis);
    if (p.lesbar)
      zeile += "\t" + EinAus(p.eigeneDateien) + "\t" + Anzeige(p.lzkVerzeichnis) + "\t" +
               Anzeige(MeldungAnsi(p.passwortGesetzt ? T::PasswortGesetzt : T::PasswortFehlt)) +
               "\t" + KodierungName(p.kodierung) + "\t" +
               Anzeige(BeschreibbarkeitText(p.beschreibbar));
    for (const Lernprogrammproblem problem : p.probleme) {
      const std::string text = Anzeige(ProblemText(p, problem, suche));
      j.Objekt().Feld("art", ProblemKennwort(problem)).Feld("text", text).Ende();
      // Each program's problem is also a problem of the run, prefixed by its directory, so pruefen
      // exits with kMitProblemen when any program has one.
      lauf.Problem(Anzeige(p.verzeichnis) + ": " + text);
    }
    // Closes the program's problem list and then its object.
    j.Ende().Ende();
    lauf.Zeile(zeile);
  }
  j.Ende();
  lauf.Zeile(Anzeige(SuchzeileText(suche)));
}

// setzen --alle: the values into every learning program found, each saved
// as the main window saves; what is not saved is named as a problem.
void AlleSetzen(Lauf& lauf, const std::optional<bool>& eigene,
                const std::optional<AnsiString>& lzk) {
  // A drive root is refused before the search, so no folder is visited.
  if (lzk && IstStammverzeichnis(Trimmen(*lzk)))
    throw Aufruffehler{Anzeige(MeldungAnsi(M::StammverzeichnisVerboten))};
  const Lernprogrammsuche suche = AlleSuchen(lauf, lauf.argumente[0]);
  std::vector<AnsiString> verzeichnisse;
  for (const Lernprogramm& p : suche.programme) verzeichnisse.push_back(p.verzeichnis);
  Sammelwerte werte;
  werte.eigeneDateien = eigene;
  werte.lzkVerzeichnis = lzk;
  // Plans are computed in both modes, and `ergebnisse` is filled only in a real run, so it is
  // indexed only then.
  std::vector<Uebernahme> plaene = UebernahmePlanen(lauf.platform, verzeichnisse, werte);
  Json& j = lauf.json;
  ProbeKopf(lauf);
  j.Schluessel("lernprogramme").Liste();
  std::vector<Uebernahmeergebnis> ergebnisse;
  if (!lauf.Probe())
    ergebnisse = MitFortschritt(lauf, B::kFortschrittUebernehmen, [&](Fortschritt* f) {
      return UebernahmeAusfuehren(lauf.platform, plaene, f);
    });
  for (std::size_t i = 0; i < plaene.size(); ++i) {
    const Uebernahme& u = plaene[i];
    j.Objekt().Feld("verzeichnis", Anzeige(u.verzeichnis));
    j.Schluessel("aenderungen").Liste();
    for (const Wertaenderung& a : u.aenderungen)
      j.Objekt()
          .Feld("schluessel", Anzeige(a.schluessel))
          .Feld("alt", Anzeige(a.alt))
          .Feld("neu", Anzeige(a.neu))
          .Ende();
    j.Ende();
    // In a dry run the object is closed here, without "gespeichert".
    if (lauf.Probe()) {
      lauf.Zeile(Anzeige(UebernahmeZeile(u)));
      j.Ende();
      continue;
    }
    const Uebernahmeergebnis& r = ergebnisse[i];
    // Unveraendert counts as success; any other outcome except Gespeichert is reported as a
    // problem.
    const bool gut =
        r.ausgang == Uebernahmeausgang::Gespeichert || r.ausgang == Uebernahmeausgang::Unveraendert;
    j.Feld("gespeichert", r.ausgang == Uebernahmeausgang::Gespeichert).Ende();
    lauf.Melden(Anzeige(ErgebnisZeile(r)), !gut);
  }
  j.Ende();
  ProtokollfehlerMelden(lauf);
}

void Setzen(Lauf& lauf) {
  // Every assignment is checked before the file is read.
  std::optional<bool> eigene;
  std::optional<AnsiString> lzk;
  // Starts at 1 because argument 0 is the directory, or with --alle the folder to search.
  for (std::size_t i = 1; i < lauf.argumente.size(); ++i) {
    const std::string& arg = lauf.argumente[i];
    const std::size_t gleich = arg.find('=');
    // Splits at the first '=', so a value may contain '=' itself: LZKVERZEICHNIS=a=b gives the
    // value a=b.
    if (gleich == std::string::npos) throw Aufruffehler{Mit(B::kOhneGleich, {arg})};
    const std::string schluessel = arg.substr(0, gleich);
    const std::string wert = arg.substr(gleich + 1);
    if (schluessel == "BENUTZE_EIGENE_DATEIEN") {
      // A key given twice is a wrong call; the last one does not win.
      if (eigene) throw Aufruffehler{Mit(B::kDoppelterSchluessel, {schluessel})};
      if (wert != "ON" && wert != "OFF") throw Aufruffehler{Mit(B::kEinAus, {wert})};
      eigene = wert == "ON";
    } else if (schluessel == "LZKVERZEICHNIS") {
      if (lzk) throw Aufruffehler{Mit(B::kDoppelterSchluessel, {schluessel})};
      // The path is checked like a new name: only characters Windows-1252 has.
      lzk = NeuerName(wert);
    } else {
      throw Aufruffehler{Mit(B::kUnbekannterSchluessel, {schluessel})};
    }
  }
  if (lauf.gesetzt & kOptAlle) {
    AlleSetzen(lauf, eigene, lzk);
    return;
  }
  Einstellungen einstellungen;
  const AnsiString verzeichnis = IniLaden(lauf, einstellungen, lauf.argumente[0]);
  const TNetziniRecord alt = einstellungen.Werte();
  // The settings change this value through a toggle, so it is flipped only when the requested
  // value differs.
  if (eigene && *eigene != alt.benutzeEigeneDateien) einstellungen.EigeneDateienUmschalten();
  if (lzk) {
    // The rule of the window's input box: trimmed, blank clears it, a drive
    // root is refused, a directory must exist unless it holds %USERNAME%.
    const LzkAntwort antwort = einstellungen.LzkEingabe(lauf.platform, *lzk, verzeichnis);
    if (antwort == LzkAntwort::Stammverzeichnis)
      throw Aufruffehler{Anzeige(MeldungAnsi(M::StammverzeichnisVerboten))};
    // A Keine answer is refused unless the trimmed value equals the current one, ignoring case.
    if (antwort == LzkAntwort::Keine && !GleichOhneFall(Trimmen(*lzk), alt.lzkVerzeichnis))
      throw Aufruffehler{Mit(B::kVerzeichnisFehlt, {Anzeige(Trimmen(*lzk))})};
  }
  const TNetziniRecord& neu = einstellungen.Werte();
  Json& j = lauf.json;
  ProbeKopf(lauf);
  j.Schluessel("aenderungen").Liste();
  // Only keys whose text changed are listed and printed.
  const auto aenderung = [&](const char* schluessel, const std::string& a, const std::string& n) {
    if (a == n) return;
    j.Objekt().Feld("schluessel", schluessel).Feld("alt", a).Feld("neu", n).Ende();
    lauf.Zeile(Mit(B::kWertAenderung, {schluessel, a, n}));
  };
  aenderung("BENUTZE_EIGENE_DATEIEN", EinAus(alt.benutzeEigeneDateien),
            EinAus(neu.benutzeEigeneDateien));
  aenderung("LZKVERZEICHNIS", Anzeige(alt.lzkVerzeichnis), Anzeige(neu.lzkVerzeichnis));
  j.Ende();
  // Nothing changed: no write test, no save, no log entry.
  if (neu == alt) {
    lauf.Zeile(std::string(B::kNichtsZuTun));
    return;
  }
  IniSpeichern(lauf, einstellungen, verzeichnis);
}

// The new password: one line of standard input with --von-stdin, else typed
// twice at the terminal without being shown.
std::string PasswortLesen(Lauf& lauf) {
  if (lauf.gesetzt & kOptVonStdin) {
    const std::optional<std::string> zeile = lauf.konsole.Zeile();
    // End of input without a line is a wrong call; an empty line is an empty password, which
    // removes it.
    if (!zeile) throw Aufruffehler{std::string(B::kPasswortFehlt)};
    return *zeile;
  }
  // Without --von-stdin a terminal is required, because the password is read without being shown.
  if (!lauf.konsole.Terminal()) throw Aufruffehler{std::string(B::kPasswortOhneTerminal)};
  lauf.fehler << B::kPasswortEingabe;
  lauf.fehler.flush();
  const std::optional<std::string> erste = lauf.konsole.Verdeckt();
  if (!erste) throw Aufruffehler{std::string(B::kPasswortFehlt)};
  lauf.fehler << B::kPasswortWiederholen;
  lauf.fehler.flush();
  const std::optional<std::string> zweite = lauf.konsole.Verdeckt();
  // Two different entries stop the call with nothing saved; a missing second entry counts as
  // different.
  if (zweite != erste) throw Abbruch{std::string(B::kPasswortVerschieden)};
  return *erste;
}

void PasswortBefehl(Lauf& lauf) {
  Einstellungen einstellungen;
  // The file is loaded before the password is read, so a missing netzwerk.ini is refused without
  // prompting.
  const AnsiString verzeichnis = IniLaden(lauf, einstellungen, lauf.argumente[0]);
  const std::string klartext = PasswortLesen(lauf);
  // Never named in a message: it could stand on the screen or in a log.
  bool ansi = GueltigesUtf8(klartext);
  // '?' itself is allowed; any other character Windows-1252 lacks refuses the password.
  for (const char32_t c : Utf8Dekodieren(klartext))
    ansi = ansi && (c == U'?' || AnsiAusUnicode(c) != '?');
  if (!ansi) throw Aufruffehler{std::string(B::kPasswortNichtAnsi)};
  // As the window's password dialog: stored scrambled; blank removes it.
  einstellungen.PasswortSetzen(lauf.platform, Utf8ZuAnsi(klartext));
  const bool gesetzt = PasswortStand(einstellungen.Werte().passwort) != Passwortstand::Keins;
  const bool vorher =
      PasswortStand(einstellungen.Vergleichsbasis().passwort) != Passwortstand::Keins;
  lauf.json.Feld("passwort", gesetzt ? "gesetzt" : "entfernt");
  ProbeKopf(lauf);
  // There was no password before, none now, and nothing else differs from what was loaded: nothing
  // is saved.
  if (!gesetzt && !vorher && einstellungen.Werte() == einstellungen.Vergleichsbasis()) {
    lauf.Zeile(std::string(B::kKeinPasswortDa));
    return;
  }
  lauf.Zeile(std::string(gesetzt ? B::kPasswortWirdGesetzt : B::kPasswortWirdEntfernt));
  IniSpeichern(lauf, einstellungen, verzeichnis);
}

// ---- The table of commands ---------------------------------------------------

// ---- The change of school year -------------------------------------------------

const char* VorhabenName(Vorhaben v) {
  // Indexed by the value of Vorhaben; the order must follow that enum's.
  static constexpr const char* kNamen[] = {"aufruecken", "archivieren", "bleibt"};
  return kNamen[static_cast<int>(v)];
}

const char* EndeName(Jahreswechselende e) {
  // Indexed by the value of Jahreswechselende; the order must follow that enum's.
  static constexpr const char* kNamen[] = {"fertig",      "planFehlerhaft", "gesperrt",
                                           "abgebrochen", "fehlgeschlagen", "keineAufzeichnung",
                                           "nichtsZuTun", "geaendert"};
  return kNamen[static_cast<int>(e)];
}

// The plan as the window shows it: each class with its students and what
// becomes of it, then the faults; answers the check.
Planpruefung PlanZeigen(Lauf& lauf, const Jahreswechselplan& plan) {
  // The check runs first, so its order and faults can be listed after the rows.
  const Planpruefung pruefung = PlanPruefen(lauf.platform, plan);
  Json& j = lauf.json;
  j.Feld("verzeichnis", Anzeige(plan.basis)).Feld("archiv", Anzeige(plan.archiv));
  j.Schluessel("zeilen").Liste();
  for (const Planzeile& z : plan.zeilen) {
    j.Objekt()
        .Feld("klasse", Anzeige(z.klasse))
        .Feld("schueler", z.schueler)
        .Feld("vorhaben", VorhabenName(z.vorhaben));
    if (z.vorhaben == Vorhaben::aufruecken) j.Feld("ziel", Anzeige(z.ziel));
    j.Ende();
    lauf.Zeile(Anzeige(z.klasse) + "\t" + Zahl(z.schueler) + "\t" +
               Anzeige(VorhabenText(z, plan.archiv)));
  }
  j.Ende().Schluessel("reihenfolge").Liste();
  // `reihenfolge` holds indexes into plan.zeilen, in the order the classes will be handled.
  for (const std::size_t i : pruefung.reihenfolge) j.Text(Anzeige(plan.zeilen[i].klasse));
  j.Ende().Schluessel("fehler").Liste();
  // Each fault is both listed and a problem, so --plan with faults exits with kMitProblemen.
  for (const Planfehler& f : pruefung.fehler) {
    j.Text(Anzeige(PlanfehlerText(f)));
    lauf.Problem(Anzeige(PlanfehlerText(f)));
  }
  j.Ende();
  return pruefung;
}

void BerichtZeigen(Lauf& lauf, const Jahreswechselbericht& b, bool rueckgaengig) {
  Json& j = lauf.json;
  j.Feld("ende", EndeName(b.ende)).Schluessel("erledigt").Liste();
  for (const Jahreswechselschritt& s : b.erledigt)
    j.Objekt()
        .Feld("von", Anzeige(s.von))
        .Feld("nach", Anzeige(s.nach))
        .Feld("archiviert", s.archiviert)
        .Ende();
  j.Ende();
  if (!b.klasse.empty()) j.Feld("klasse", Anzeige(b.klasse));
  // Any end other than fertig is a problem.
  lauf.Melden(Anzeige(JahreswechselMeldung(b, rueckgaengig)), b.ende != Jahreswechselende::fertig);
  ProtokollfehlerMelden(lauf);
}

// Yes with --ja, else asked on a terminal; without one the call is refused.
bool JahreswechselBestaetigt(Lauf& lauf, const AnsiString& frage) {
  if (lauf.gesetzt & kOptJa) return true;
  if (!lauf.konsole.Terminal()) throw Aufruffehler{std::string(B::kJahreswechselOhneTerminal)};
  return Fragen(lauf, Anzeige(frage), false);
}

void JahreswechselBefehl(Lauf& lauf) {
  // Masking and then comparing with single bits refuses both none and two at once: --plan
  // --ausfuehren gives a mask equal to neither.
  const unsigned art = lauf.gesetzt & (kOptPlan | kOptAusfuehren | kOptRueckgaengig);
  if (art != kOptPlan && art != kOptAusfuehren && art != kOptRueckgaengig)
    throw Aufruffehler{std::string(B::kJahreswechselArt)};
  std::optional<int> abschluss;
  if (const std::optional<std::string> wert = lauf.Wert("--abschluss")) {
    // One or two digits, then 1 to 13: "05" gives 5, while "0" and "14" are wrong calls.
    if (wert->size() > 2 || wert->empty() ||
        !std::all_of(wert->begin(), wert->end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        std::stoi(*wert) < 1 || std::stoi(*wert) > 13)
      throw Aufruffehler{Mit(B::kAbschlussUngueltig, {*wert})};
    abschluss = std::stoi(*wert);
  }
  const AnsiString basis = Datenverzeichnis(lauf);
  if (art == kOptRueckgaengig) {
    // The undo is checked first. When it cannot be done, the report says why and nothing is asked.
    const Jahreswechselbericht pruefung = RueckgaengigPruefen(lauf.platform, basis);
    if (pruefung.ende != Jahreswechselende::fertig) {
      BerichtZeigen(lauf, pruefung, true);
      return;
    }
    for (const Jahreswechselschritt& s : pruefung.erledigt)
      lauf.Zeile(Anzeige(SchrittText(s, pruefung.archiv)));
    const auto anzahl = static_cast<long long>(pruefung.erledigt.size());
    if (!JahreswechselBestaetigt(lauf, MeldungAnsi(T::RueckgaengigFrage, {Dezimal(anzahl)}))) {
      lauf.json.Feld("ende", "nichtBestaetigt");
      return;
    }
    BerichtZeigen(lauf,
                  MitFortschritt(lauf, B::kFortschrittJahreswechsel,
                                 [&](Fortschritt* f) {
                                   return JahreswechselRueckgaengig(lauf.platform, basis, f);
                                 }),
                  true);
    return;
  }
  const Jahreswechselplan plan = PlanLesen(lauf.platform, basis, abschluss);
  const Planpruefung pruefung = PlanZeigen(lauf, plan);
  // A plan with faults stops here even with --ausfuehren; its faults are already problems.
  if (art == kOptPlan || !pruefung.ok()) return;
  if (pruefung.reihenfolge.empty()) {
    lauf.Zeile(Meldung(T::JahreswechselNichtsZuTun).data());
    return;
  }
  const auto archiviert =
      std::count_if(plan.zeilen.begin(), plan.zeilen.end(),
                    [](const Planzeile& z) { return z.vorhaben == Vorhaben::archivieren; });
  // Every class in the order that is not archived is renamed: 8 steps with 2 archived give 6
  // renamed.
  const auto umbenannt = static_cast<long long>(pruefung.reihenfolge.size()) - archiviert;
  if (!JahreswechselBestaetigt(
          lauf, MeldungAnsi(T::JahreswechselFrage,
                            {Dezimal(umbenannt), Dezimal(archiviert), plan.archiv}))) {
    lauf.json.Feld("ende", "nichtBestaetigt");
    return;
  }
  BerichtZeigen(lauf,
                MitFortschritt(lauf, B::kFortschrittJahreswechsel,
                               [&](Fortschritt* f) {
                                 return JahreswechselAusfuehren(lauf.platform, plan, f);
                               }),
                false);
}

// Both ways of locating the data directory, for the commands that call Datenverzeichnis.
constexpr unsigned kDaten = kOptDaten | kOptInstallation;

// BefehlNamens looks names up here exactly, and Befehlshilfe and Lesen read the same entries, so a
// new command needs only a line here and its function.
const Befehl kBefehle[] = {
    {"zeigen", "[VERZEICHNIS]",
     "Zeigt die Einstellungen der netzwerk.ini im VERZEICHNIS (ohne: --installation oder das\n"
     "aktuelle Verzeichnis), nie das Passwort selbst, nur ob eines gesetzt ist; dazu das\n"
     "Schülerdatenverzeichnis (auf einem Server mit dem Ordner auf diesem Rechner), die Zahl der\n"
     "Klassenordner und Schülerdateien und was nicht stimmt (Rückgabewert 1).\n",
     "", 0, 1, kOptJson | kOptInstallation, Zeigen},
    {"klassen", "",
     "Listet die Klassenordner des Schülerdatenverzeichnisses mit der Zahl ihrer\n"
     "Schülerdateien (durch einen Tabulator getrennt).\n",
     "", 0, 0, kOptJson | kDaten, Klassen},
    {"schueler", "KLASSE",
     "Listet die Schüler der KLASSE, jeden mit den Angaben seiner Datei (wie die\n"
     "Schülerverwaltung sie zeigt).\n",
     "", 1, 1, kOptJson | kDaten, SchuelerZeigen},
    {"suchen", "TEXT",
     "Sucht Schüler in allen Klassenordnern: jedes Wort des TEXTes muss im Namen vorkommen\n"
     "(Groß- und Kleinschreibung und Umlaute gleich: \"Mueller\" findet \"Müller\").\n",
     "", 1, 1, kOptJson | kDaten, Suchen},
    {"protokoll", "[--seit DATUM]",
     "Zeigt das Änderungsprotokoll (sein neuestes Megabyte), das älteste zuerst; mit --seit nur\n"
     "die Einträge ab DATUM (JJJJ-MM-TT oder JJJJ-MM-TT hh:mm:ss).\n",
     "  --seit DATUM                  nur Einträge ab diesem Zeitpunkt\n", 0, 0,
     kOptJson | kOptSeit, ProtokollZeigen},
    {"wiederherstellen", "(--liste | NR...)",
     "--liste zeigt die gelöschten Dateien im Wiederherstellungsbereich mit ihrer Nummer (die\n"
     "neueste zuerst); mit Nummern werden diese Dateien an ihren Ort zurückgelegt, nie über eine\n"
     "vorhandene Datei.\n",
     "  --liste                       die gelöschten Dateien zeigen\n", 0, -1,
     kOptJson | kOptProbe | kOptListe, WiederherstellenBefehl},
    {"schreibtest", "",
     "Prüft, ob in das Schülerdatenverzeichnis geschrieben werden kann. Fehlt es, wird am\n"
     "Terminal gefragt, ob es angelegt werden soll (mit --ja ohne Frage).\n",
     "  --ja                          ein fehlendes Verzeichnis ohne Frage anlegen\n", 0, 0,
     kOptJson | kOptJa | kDaten, Schreibtest},
    {"klasse-anlegen", "NAME",
     "Legt den Klassenordner NAME im Schülerdatenverzeichnis an (ein fehlendes\n"
     "Schülerdatenverzeichnis wird mit angelegt).\n",
     "", 1, 1, kOptJson | kOptProbe | kDaten, KlasseAnlegen},
    {"klasse-umbenennen", "ALT NEU", "Benennt den Klassenordner ALT in NEU um.\n", "", 2, 2,
     kOptJson | kOptProbe | kDaten, KlasseUmbenennen},
    {"klasse-loeschen", "NAME",
     "Löscht den Klassenordner NAME mit seinen Quendal-Dateien (sie kommen zuerst in den\n"
     "Wiederherstellungsbereich). Liegen andere Dateien oder Ordner darin, werden nur die\n"
     "Quendal-Dateien gelöscht; liegen nur andere darin, nichts. Fragt am Terminal nach.\n",
     "", 1, 1, kOptJson | kOptProbe | kOptJa | kDaten, KlasseLoeschen},
    {"schueler-anlegen", "KLASSE (NAME... | --aus DATEI [--spalte N[,M]] [--klasse WERT])",
     "Legt für jeden NAMEn eine Schülerdatei in der KLASSE an; vorhandene, doppelte und leere\n"
     "Namen werden übergangen (die Vorschau zeigt, was mit jedem geschieht). Mit --aus werden\n"
     "die Namen aus einer CSV- oder Textdatei der Schulverwaltung gelesen.\n",
     "  --aus DATEI                   Namen aus dieser Datei (Semikolon, Komma oder Tabulator)\n"
     "  --spalte N[,M]                Spalte N enthält den Namen, oder N den Vornamen und M den\n"
     "                                Nachnamen (ab 1 gezählt; ohne: nach den Überschriften)\n"
     "  --klasse WERT                 nur die Zeilen, deren Spalte \"Klasse\" WERT enthält\n",
     1, -1, kOptJson | kOptProbe | kDaten | kOptAus | kOptSpalte | kOptKlasse, SchuelerAnlegen},
    {"schueler-umbenennen", "KLASSE ALT NEU",
     "Benennt die Schülerdatei ALT der KLASSE in NEU um.\n", "", 3, 3,
     kOptJson | kOptProbe | kDaten, SchuelerUmbenennen},
    {"schueler-verschieben", "KLASSE ZIELKLASSE NAME...",
     "Verschiebt die Schülerdateien NAME... aus der KLASSE in die ZIELKLASSE, nie über eine\n"
     "vorhandene Datei gleichen Namens.\n",
     "", 3, -1, kOptJson | kOptProbe | kDaten, SchuelerVerschieben},
    {"schueler-loeschen", "KLASSE NAME...",
     "Löscht die Schülerdateien NAME... der KLASSE (sie kommen zuerst in den\n"
     "Wiederherstellungsbereich). Fragt am Terminal nach.\n",
     "", 2, -1, kOptJson | kOptProbe | kOptJa | kDaten, SchuelerLoeschen},
    {"setzen", "VERZEICHNIS SCHLÜSSEL=WERT...",
     "Setzt Werte in der netzwerk.ini im VERZEICHNIS, wie das Hauptfenster sie speichert:\n"
     "BENUTZE_EIGENE_DATEIEN=ON oder OFF, LZKVERZEICHNIS=PFAD (ein vorhandenes Verzeichnis, ein\n"
     "Pfad mit %USERNAME% oder leer). Die anderen Zeilen bleiben, wie sie sind; die vorige\n"
     "Fassung kommt in den Wiederherstellungsbereich. Unter dem Programmordner wird nichts\n"
     "gespeichert. Mit --alle ist das erste Argument ein Ordner: die Werte kommen in jede\n"
     "netzwerk.ini darunter (wie pruefen sie findet), jede für sich gespeichert.\n",
     "  --alle                        in jedes Lernprogramm unter dem Ordner VERZEICHNIS\n"
     "  --tiefe N                     mit --alle: so viele Ordnerebenen tief suchen (6)\n",
     2, -1, kOptJson | kOptProbe | kOptAlle | kOptTiefe, Setzen},
    {"pruefen", "WURZEL",
     "Sucht jede netzwerk.ini unter dem Ordner WURZEL (ohne Verknüpfungen zu folgen, ohne\n"
     "Schülerdatenverzeichnisse und Systemordner) und zeigt je Lernprogramm die Einstellungen,\n"
     "nie das Passwort selbst, und was nicht stimmt: Schülerdatenverzeichnis fehlt, ist nicht\n"
     "erreichbar oder weicht von dem der meisten ab, kein Passwort, Datei nicht lesbar\n"
     "(Rückgabewert 1).\n",
     "  --tiefe N                     so viele Ordnerebenen tief suchen (6)\n", 1, 1,
     kOptJson | kOptTiefe, Pruefen},
    {"passwort", "VERZEICHNIS",
     "Setzt das Passwort der netzwerk.ini im VERZEICHNIS, verschlüsselt wie im Hauptfenster; ein\n"
     "leeres Passwort entfernt es. Es wird am Terminal zweimal verdeckt abgefragt oder mit\n"
     "--von-stdin als eine Zeile der Standardeingabe gelesen, nie als Argument (das jeder\n"
     "Benutzer in der Prozessliste sieht), und nie ausgegeben.\n",
     "  --von-stdin                   das Passwort als eine Zeile der Standardeingabe\n", 1, 1,
     kOptJson | kOptProbe | kOptVonStdin, PasswortBefehl},
    {"jahreswechsel", "(--plan | --ausfuehren | --rueckgaengig)",
     "Der Schuljahreswechsel: --plan zeigt für jeden Klassenordner die Zahl seiner Schüler und\n"
     "was mit ihm geschieht (\"5a\" wird zu \"6a\", der höchste Jahrgang kommt in den Ordner\n"
     "\"Archiv JJJJ-JJ\", ein Ordner ohne Jahrgang bleibt) und was dem entgegensteht.\n"
     "--ausfuehren benennt die Klassenordner um, einen nach dem anderen vom höchsten Jahrgang\n"
     "an, nach einer Frage am Terminal (ohne Terminal nur mit --ja). --rueckgaengig gibt allen\n"
     "Klassenordnern des letzten Schuljahreswechsels ihren alten Namen und Platz zurück, solange\n"
     "seitdem kein Klassenordner angelegt, umbenannt oder gelöscht wurde.\n",
     "  --plan                        den Plan zeigen, nichts ändern\n"
     "  --ausfuehren                  den Schuljahreswechsel ausführen\n"
     "  --rueckgaengig                den letzten Schuljahreswechsel rückgängig machen\n"
     "  --abschluss N                 der höchste Jahrgang (ohne: 10, oder 11 bis 13, wenn es\n"
     "                                solche Klassen gibt)\n"
     "  --ja                          ohne Frage ausführen\n",
     0, 0,
     kOptJson | kOptJa | kDaten | kOptPlan | kOptAusfuehren | kOptRueckgaengig | kOptAbschluss,
     JahreswechselBefehl},
};

const Befehl* BefehlNamens(std::string_view name) {
  for (const Befehl& b : kBefehle)
    if (b.name == name) return &b;
  return nullptr;
}

std::string Befehlshilfe(const Befehl& b) {
  std::string text = "Aufruf: quendal-netzwerk " + std::string(b.name);
  if (!b.aufruf.empty()) text += " " + std::string(b.aufruf);
  text += " [OPTIONEN]\n\n" + std::string(b.beschreibung) + "\nOptionen:\n";
  text += b.eigeneOptionen;
  if (b.optionen & kOptDaten) text += B::kDatenoptionen;
  // A command accepting --installation without --daten gets this line; with --daten,
  // kDatenoptionen is added instead.
  if (b.optionen & kOptInstallation && !(b.optionen & kOptDaten))
    text += "  --installation VERZEICHNIS    das Installationsverzeichnis (wie VERZEICHNIS)\n";
  if (b.optionen & kOptProbe) text += B::kProbeOption;
  // The shared --ja line is left out when the command's own options already describe --ja.
  if (b.optionen & kOptJa && b.eigeneOptionen.find("--ja") == std::string_view::npos)
    text += B::kJaOption;
  text += B::kJsonOption;
  return text;
}

// Reads the options and arguments into `lauf`; the help and the version
// answer at once (their text in `antwort`).
void Lesen(Lauf& lauf, const std::vector<std::string>& argumente,
           std::optional<std::string>& antwort) {
  bool optionenZuEnde = false;
  bool hilfe = false, version = false;
  std::vector<std::string> positionen;
  std::vector<std::string> genannt;  // the options as given, in order
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& arg = argumente[i];
    // "--" ends the options: everything after it is positional, even "-x" or "--help".
    if (!optionenZuEnde && arg == "--") {
      optionenZuEnde = true;
      continue;
    }
    // An empty argument and a lone "-" are positional too.
    if (optionenZuEnde || arg.size() < 2 || arg[0] != '-') {
      positionen.push_back(arg);
      continue;
    }
    // Help and version are noted wherever they stand, before or after the command name.
    if (arg == "-h" || arg == "--help") {
      hilfe = true;
      continue;
    }
    if (arg == "--version") {
      version = true;
      continue;
    }
    const std::size_t gleich = arg.find('=');
    const std::string name = arg.substr(0, gleich);
    const Optionsart* art = nullptr;
    for (const Optionsart& o : kOptionen)
      if (o.name == name) art = &o;
    // A flag given with "=value" counts as unknown, for example --json=1.
    if (!art || (!art->mitWert && gleich != std::string::npos))
      throw Aufruffehler{Mit(B::kUnbekannteOption, {arg})};
    if (art->bit == kOptJson) lauf.gesetzt |= kOptJson;  // known before any other error
    std::string wert;
    if (art->mitWert) {
      // Without '=', the next argument is the value even when it starts with '-': "--aus --json"
      // takes "--json" as the file.
      if (gleich != std::string::npos)
        wert = arg.substr(gleich + 1);
      else if (i + 1 < argumente.size())
        wert = argumente[++i];
      else
        throw Aufruffehler{Mit(B::kWertFehlt, {name})};
      if (wert.find_first_of("\r\n") != std::string::npos)
        throw Aufruffehler{Mit(B::kZeilenumbruch, {wert})};
    }
    lauf.gesetzt |= art->bit;
    lauf.werte[name] = wert;
    genannt.push_back(name);
  }
  // --version wins over --help and over a missing or unknown command; an unknown option seen in
  // the loop is still a wrong call.
  if (version) {
    antwort = "quendal-netzwerk " QN_VERSION "\n";
    return;
  }
  if (positionen.empty()) {
    if (hilfe) {
      antwort = std::string(B::kHilfe);
      return;
    }
    throw Aufruffehler{std::string(B::kKeinBefehl)};
  }
  lauf.befehl = BefehlNamens(positionen[0]);
  if (!lauf.befehl) throw Aufruffehler{Mit(B::kUnbekannterBefehl, {positionen[0]})};
  if (hilfe) {
    antwort = Befehlshilfe(*lauf.befehl);
    return;
  }
  const Befehl& b = *lauf.befehl;
  // Checked only once the command is known: an option outside its mask is a wrong call naming both
  // the option and the command.
  for (const std::string& name : genannt)
    for (const Optionsart& o : kOptionen)
      if (o.name == name && !(b.optionen & o.bit))
        throw Aufruffehler{Mit(B::kOptionNichtHier, {name, std::string(b.name)})};
  lauf.argumente.assign(positionen.begin() + 1, positionen.end());
  for (const std::string& arg : lauf.argumente)
    if (arg.find_first_of("\r\n") != std::string::npos)
      throw Aufruffehler{Mit(B::kZeilenumbruch, {arg})};
  const int n = static_cast<int>(lauf.argumente.size());
  // schueler-anlegen takes its names from a file instead.
  const int mindestens = (b.optionen & kOptAus) && (lauf.gesetzt & kOptAus) ? 1 : b.mindestens;
  if (n < mindestens) throw Aufruffehler{Mit(B::kZuWenig, {std::string(b.name)})};
  // The first excess argument is named: with hoechstens 1, that is argumente[1].
  if (b.hoechstens >= 0 && n > b.hoechstens)
    throw Aufruffehler{Mit(B::kZuViel, {std::string(b.name), lauf.argumente[b.hoechstens]})};
}

}  // namespace

int KommandozeileAusfuehren(const std::vector<std::string>& argumente, Platform& platform,
                            Konsole& konsole, std::ostream& aus, std::ostream& fehler) {
  Lauf lauf{platform, konsole, aus, fehler};
  int code = kErledigt;
  std::string aufruffehler;
  try {
    std::optional<std::string> antwort;
    Lesen(lauf, argumente, antwort);
    // Help or version goes to standard output as plain text, with no JSON, and exit code
    // kErledigt.
    if (antwort) {
      aus << *antwort;
      return kErledigt;
    }
    // The outer object is opened before the command runs; commands add their fields to it.
    lauf.json.Objekt().Feld("befehl", lauf.befehl->name);
    if (lauf.befehl->optionen & kOptProbe) lauf.json.Feld("probe", lauf.Probe());
    lauf.befehl->ausfuehren(lauf);
  } catch (const Aufruffehler& f) {
    aufruffehler = f.text;
    code = kFalscherAufruf;
  } catch (const Abbruch& a) {
    lauf.Problem(a.text);
  }
  // Problems only raise the code from kErledigt; a wrong call keeps its own code.
  if (code == kErledigt && !lauf.probleme.empty()) code = kMitProblemen;

  const std::string programm = std::string(B::kProgramm) + ": ";
  if (!aufruffehler.empty()) {
    fehler << programm << aufruffehler << '\n';
    fehler << (lauf.befehl ? Mit(B::kBefehlHilfeVerweis, {std::string(lauf.befehl->name)})
                           : std::string(B::kHilfeVerweis))
           << '\n';
  }
  // Each problem is prefixed with the program name, after any wrong-call message.
  for (const std::string& p : lauf.probleme) fehler << programm << p << '\n';

  if (lauf.AlsJson()) {
    // One document whatever happened: what the command wrote so far is
    // dropped after a wrong call, which changes nothing.
    Json json;
    Json& j = code == kFalscherAufruf ? json : lauf.json;
    if (code == kFalscherAufruf) {
      j.Objekt();
      if (lauf.befehl)
        j.Feld("befehl", lauf.befehl->name);
      else
        j.Schluessel("befehl").Nichts();
      j.Feld("aufruffehler", aufruffehler);
    }
    // Whatever a command left open when it stopped early is closed.
    j.SchliessenBis(1);
    // Written after closing back to depth 1, so it always lands in the outer object.
    j.Feld("code", code);
    j.Schluessel("probleme").Liste();
    for (const std::string& p : lauf.probleme) j.Text(p);
    // Closes the problem list and the outer object; Dokument then adds the final line break.
    j.Ende().Ende();
    aus << j.Dokument();
  }
  return code;
}
