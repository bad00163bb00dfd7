// The command-line program: the real binary through a table of calls
// (arguments, standard input, exit code, what it writes, files on disk
// after), and in the test process where a terminal has to answer.

#include "cli/Kommandozeile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Json.h"
#include "common/Meldungen.h"
#include "common/Passwortverschluesselung.h"
#include "config/Einstellungen.h"
#include "platform/Codec.h"
#include "platform/Systemplattform.h"
#include "students/Schuelerdatei.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

// How often `teil` stands in `text`.
std::size_t Vorkommen(const std::string& text, const std::string& teil) {
  // Overlapping matches count, because the next search starts one byte after the last match rather
  // than after its end. For example, "aa" in "aaa" gives 2. An empty `teil` matches at every
  // position, including the end, so "abc" gives 4.
  std::size_t n = 0;
  for (auto pos = text.find(teil); pos != std::string::npos; pos = text.find(teil, pos + 1)) ++n;
  return n;
}

// Sets the variable in this process and overwrites any earlier value. Programs started later
// through the shell inherit it, so the binary under test reads the directories set here.
void UmgebungSetzen(const std::string& name, const std::string& wert) {
#ifdef _WIN32
  _putenv_s(name.c_str(), wert.c_str());
#else
  setenv(name.c_str(), wert.c_str(), 1);
#endif
}

// Returns the binary's path. It comes from the macro fixed at build time, unless the environment
// variable of the same name is set and not empty.
std::string Programm() {
  std::string pfad = QN_CLI_PROGRAMM;
  if (const char* wert = std::getenv("QN_CLI_PROGRAMM"); wert && *wert) pfad = wert;
#ifdef _WIN32
  // Under Wine the build tree's path is a Linux path: drive Z: is the root.
  if (!pfad.empty() && pfad[0] == '/') {
    // Turns a path that starts with a slash into a drive path. For example, "/home/b/cli" becomes
    // "Z:\home\b\cli".
    for (char& c : pfad)
      if (c == '/') c = '\\';
    pfad = "Z:" + pfad;
  }
#endif
  return pfad;
}

// Wraps one argument so the shell hands it to the program unchanged, as a single word, even when
// it has spaces, quotes or backslashes.
std::string Quoten(const std::string& arg) {
#ifdef _WIN32
  // As the program's start-up splits its command line: backslashes count
  // only before a quote, where each must be doubled (else "C:\" would end in
  // an escaped quote).
  std::string aus = "\"";
  // Counts the backslashes seen but not yet written. How many are written depends on whether a
  // quote follows them.
  std::size_t striche = 0;
  for (const char c : arg) {
    if (c == '\\') {
      ++striche;
      continue;
    }
    // Backslashes before a quote are doubled, plus one to escape the quote itself. For example,
    // a\"b comes out as a\\\"b inside the quotes. Backslashes before any other character stay as
    // they are, so C:\x stays C:\x.
    aus.append(c == '"' ? 2 * striche + 1 : striche, '\\');
    aus += c;
    striche = 0;
  }
  aus.append(2 * striche, '\\');
  return aus + "\"";
#else
  // Inside single quotes nothing is special except the single quote. Each one closes the quoting,
  // adds an escaped quote and reopens. For example, it's becomes 'it'\''s'.
  std::string aus = "'";
  for (const char c : arg) aus += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return aus + "'";
#endif
}

// `text` as a JSON string holds it (backslashes doubled, as in Windows paths).
std::string JsonText(const std::string& text) {
  // Only backslashes are escaped, which is enough for the directory paths it is used on. For
  // example, C:\t\daten becomes C:\\t\\daten.
  std::string aus;
  for (const char c : text) aus += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return aus;
}

// The result of one run of the binary. `code` stays -1 when the process did not end through a
// normal exit. `aus` and `fehler` hold standard output and standard error.
struct Antwort {
  int code = -1;
  std::string aus, fehler;
};

// Reads the whole file as raw bytes, so CR LF endings and byte order marks survive for exact
// comparisons. A file that cannot be opened gives an empty string.
std::string Datei(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The student data of a small school: an installation whose netzwerk.ini
// names the student-data directory, two classes, three students.
class Kommandozeile : public ::testing::Test {
 protected:
  // Runs before each test, and again for each row of the table. The environment is set first, so
  // every later run of the binary writes its log, recovery area and settings under the test's
  // directory.
  void SetUp() override {
    // The tool's own data (log, recovery area, settings) stay in the test's
    // directory; no Samba configuration of the machine is read.
    UmgebungSetzen("APPDATA", tmp_ / "app");
    // The same directory serves both platforms' data locations, so the recovery area is found
    // under "app" either way.
    UmgebungSetzen("XDG_DATA_HOME", tmp_ / "app");
    UmgebungSetzen("XDG_CONFIG_HOME", tmp_ / "konfig");
    // The settings file sits under the configuration directory set just above. It points the Samba
    // configuration at a file the fixture never writes.
    tmp_.Schreibe("konfig/QuendalNetzwerk/einstellungen.ini",
                  "[Samba]\r\nKonfiguration=" + (tmp_ / "keine-smb.conf") + "\r\n");
    // Writing a placeholder creates the class folder. Deleting it through the platform leaves the
    // folder empty, so the classes later hold only student files, two and one.
    tmp_.Schreibe("daten/5a/.bleibt", "");
    tmp_.Schreibe("daten/6b/.bleibt", "");
    platform_.Loeschen(tmp_.ansi() + "daten/5a/.bleibt");
    platform_.Loeschen(tmp_.ansi() + "daten/6b/.bleibt");
    // Names are turned from UTF-8 into ANSI before they reach the platform calls. A failed ASSERT
    // here stops the test before any call of the binary.
    for (const char* name : {"Anna Muster", "Jonas Müller"})
      ASSERT_EQ(SchuelerdateiAnlegen(platform_, Klasse("5a"), Utf8ZuAnsi(name)),
                Anlegeergebnis::angelegt);
    // This name has only ASCII letters, so it needs no conversion.
    ASSERT_EQ(SchuelerdateiAnlegen(platform_, Klasse("6b"), "Lea Berg"), Anlegeergebnis::angelegt);
    // The installation's settings. They point at the student data and hold the password as plain
    // text. The table's kIniVorher must match these bytes once {D} is filled in.
    tmp_.Schreibe("inst/netzwerk.ini",
                  "[Einstellungen]\r\nBENUTZE_EIGENE_DATEIEN=OFF\r\n"
                  "LZKVERZEICHNIS=" +
                      Daten() + "\r\nPASSWORD=abc#def\r\n");
  }

  // The ANSI path of a class folder under the student data, passed through MitTrenner.
  // SchuelerdateiAnlegen gets this as its folder.
  AnsiString Klasse(const std::string& name) {
    return MitTrenner(tmp_.ansi() + "daten" + std::string(1, '/') + name);
  }
  // The student-data directory as a plain string. This is the value behind the {D} placeholder.
  std::string Daten() { return tmp_ / "daten"; }
  // `text` with {D} and {T} filled in.
  std::string Einsetzen(std::string text) {
    // Each placeholder is replaced wherever it stands, and the search starts again from the
    // beginning each time. {I} is not handled here, because expected ini contents never name the
    // installation.
    for (const auto& [platzhalter, wert] :
         {std::pair<std::string, std::string>{"{D}", Daten()}, {"{T}", tmp_.path().string()}})
      for (std::size_t pos; (pos = text.find(platzhalter)) != std::string::npos;)
        text.replace(pos, platzhalter.size(), wert);
    return text;
  }

  // Runs the program with `argumente` ({D}: the student-data directory,
  // {I}: the installation, {T}: the test's directory) and `eingabe` as
  // standard input, which is no terminal.
  Antwort Aufrufen(std::vector<std::string> argumente, const std::string& eingabe = "") {
    // Standard input always comes from a file, even an empty one. So the binary never sees a
    // terminal and never waits for a person.
    tmp_.Schreibe("ein.txt", eingabe);
    // The command line: the quoted binary, then each argument with its placeholders filled in and
    // quoted on its own.
    std::string befehl = Quoten(Programm());
    for (std::string& arg : argumente) {
      // Placeholders are replaced anywhere inside an argument, so "--daten={D}" and "{T}/nirgends"
      // work as well.
      for (const auto& [platzhalter, wert] : {std::pair<std::string, std::string>{"{D}", Daten()},
                                              {"{I}", tmp_ / "inst"},
                                              {"{T}", tmp_.path().string()}})
        for (std::size_t pos; (pos = arg.find(platzhalter)) != std::string::npos;)
          arg.replace(pos, platzhalter.size(), wert);
      befehl += " " + Quoten(arg);
    }
    // Output and errors go to files that are rewritten on every call. What the caller reads back
    // therefore belongs to this run only.
    befehl += " <" + Quoten(tmp_ / "ein.txt") + " >" + Quoten(tmp_ / "aus.txt") + " 2>" +
              Quoten(tmp_ / "fehler.txt");
    Antwort antwort;
#ifdef _WIN32
    // cmd takes the whole line in quotes; the arguments as UTF-16.
    const std::string zeile = "\"" + befehl + "\"";
    // The UTF-8 line is turned into UTF-16 bytes, which are then paired into wide characters. This
    // lets names such as "Müller" and "日本" reach the program intact.
    const std::string einheiten = Utf16Kodieren(Utf8Dekodieren(zeile), false);
    std::wstring breit(einheiten.size() / 2, L'\0');
    // Each wide character takes the first byte of its pair as the low byte. For example, the bytes
    // FC 00 give U+00FC, ü.
    for (std::size_t i = 0; i < breit.size(); ++i)
      breit[i] = static_cast<wchar_t>(static_cast<unsigned char>(einheiten[2 * i]) |
                                      static_cast<unsigned char>(einheiten[2 * i + 1]) << 8);
    // The value _wsystem returns is taken as the exit code.
    antwort.code = _wsystem(breit.c_str());
#else
    // The wait status is decoded. A program ended by a signal yields -1, which matches no code in
    // the table.
    const int status = std::system(befehl.c_str());
    antwort.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    // Both files are read after the command has finished, so they hold its full output.
    antwort.aus = Datei(tmp_ / "aus.txt");
    antwort.fehler = Datei(tmp_ / "fehler.txt");
    return antwort;
  }

  // `tmp_` is the test's own directory, under which all data, installations and logs live.
  // `platform_` is the real system platform, used for setup and for the runs inside the test
  // process.
  TempDir tmp_;
  Systemplattform platform_;
};

// One row of the table. `was` names the case in failure messages. `argumente` and `eingabe` are
// what the binary gets. The remaining members are what must hold afterwards; members a row leaves
// out keep their empty defaults and check nothing.
struct Fall {
  const char* was;
  std::vector<std::string> argumente;
  // The text on standard input. It is never a terminal, so an answer such as "j\n" here does not
  // count as consent.
  std::string eingabe;
  // The expected exit code. In this table 0 means done, 1 a problem and 2 a wrong call.
  int code;
  std::vector<std::string> aus = {};     // each in standard output
  std::vector<std::string> fehler = {};  // each in standard error
  std::vector<std::string> da = {};      // entries below the test's directory afterwards
  std::vector<std::string> weg = {};     // entries that are gone (or never came)
  // The bytes of the installation's netzwerk.ini afterwards ({D}: the
  // student-data directory, {T}: the test's directory); nullptr: not checked.
  const char* ini = nullptr;
};

// The installation's netzwerk.ini as the fixture writes it.
constexpr const char* kIniVorher =
    "[Einstellungen]\r\nBENUTZE_EIGENE_DATEIEN=OFF\r\nLZKVERZEICHNIS={D}\r\nPASSWORD=abc#def\r\n";

// Each row runs against a freshly rebuilt fixture, so no row sees another's changes. The per-row
// liste.csv puts one student in 6b and one in 7a. So "--klasse 6b" keeps only the first, while
// "--spalte 2,1" builds names from surname then first name, giving "Nord Ida". The "leer"
// installation's missing data folder makes schreibtest fail without --ja and gives pruefen its
// second, deviating program.
const Fall kFaelle[] = {
    // The frame.
    {"help", {"--help"}, "", 0, {"Aufruf: quendal-netzwerk BEFEHL", "schueler-anlegen KLASSE"}},
    {"command help", {"klasse-loeschen", "--help"}, "", 0, {"--ja", "--probe", "--daten PFAD"}},
    {"version", {"--version"}, "", 0, {"quendal-netzwerk 1."}},
    {"help names setzen and passwort",
     {"--help"},
     "",
     0,
     {"setzen VERZEICHNIS SCHLÜSSEL=WERT...", "passwort VERZEICHNIS [--von-stdin]"}},
    {"passwort help", {"passwort", "--help"}, "", 0, {"--von-stdin", "nie als Argument"}},
    {"no command", {}, "", 2, {}, {"Es fehlt ein Befehl.", "Hilfe: quendal-netzwerk --help"}},
    {"unknown command", {"zeige"}, "", 2, {}, {"quendal-netzwerk: Unbekannter Befehl „zeige“."}},
    {"unknown option",
     {"klassen", "--daten={D}", "--bunt"},
     "",
     2,
     {},
     {"Unbekannte Option „--bunt“."}},
    {"option of another command",
     {"klassen", "--seit", "2026-01-01"},
     "",
     2,
     {},
     {"Die Option „--seit“ gibt es für „klassen“ nicht."}},
    {"missing value", {"klassen", "--daten"}, "", 2, {}, {"Zur Option „--daten“ fehlt der Wert."}},
    {"missing argument",
     {"schueler", "--daten", "{D}"},
     "",
     2,
     {},
     {"Zu „schueler“ fehlt ein Argument."}},
    {"extra argument",
     {"klassen", "--daten", "{D}", "5a"},
     "",
     2,
     {},
     {"Zu viele Argumente für „klassen“: „5a“."}},
    {"wrong call as JSON",
     {"--json", "klassen", "--bunt"},
     "",
     2,
     {"{\"befehl\":null,\"aufruffehler\":\"Unbekannte Option „--bunt“.\",\"code\":2"}},
    {"missing directory", {"klassen", "--daten", "{T}/nirgends"}, "", 2, {}, {"gibt es nicht."}},
    {"missing installation", {"zeigen", "{T}/nirgends"}, "", 2, {}, {"gibt es nicht."}},

    // Reading.
    {"zeigen",
     {"zeigen", "{I}"},
     "",
     0,
     {"LZKVERZEICHNIS=", "PASSWORD: gesetzt", "befinden sich keine Schülerdateien.",
      "befinden sich 2 Klassenverzeichnisse"}},
    {"zeigen never shows the password",
     {"--json", "zeigen", "--installation", "{I}"},
     "",
     0,
     {"\"passwortGesetzt\":true", "\"klassen\":2", "\"schueler\":0", "\"probleme\":[]}\n"}},
    {"zeigen without netzwerk.ini",
     {"zeigen", "{D}"},
     "",
     1,
     {"netzwerk.ini: (keine)"},
     {"gibt es keine netzwerk.ini"}},
    {"klassen", {"klassen", "--installation", "{I}"}, "", 0, {"5a\t2\n6b\t1\n"}},
    {"klassen as JSON",
     {"klassen", "--daten", "{D}", "--json"},
     "",
     0,
     {"\"klassen\":[{\"name\":\"5a\",\"schueler\":2},{\"name\":\"6b\",\"schueler\":1}]"}},
    {"schueler",
     {"schueler", "--daten", "{D}", "5A"},
     "",
     0,
     {"Anna Muster\n", "Jonas Müller\n", "  Ursprünglicher Name:"}},
    {"schueler of a missing class",
     {"schueler", "--daten", "{D}", "9z"},
     "",
     2,
     {},
     {"Den Klassenordner „9z“ gibt es nicht."}},
    {"suchen", {"suchen", "--daten", "{D}", "mueller"}, "", 0, {"5a / Jonas Müller\n"}},
    {"suchen finds no one",
     {"suchen", "--daten", "{D}", "Xaver"},
     "",
     0,
     {"Kein Schüler gefunden"}},
    {"protokoll of a wrong date",
     {"protokoll", "--seit", "gestern"},
     "",
     2,
     {},
     {"„gestern“ ist kein Datum"}},
    {"empty recovery area", {"wiederherstellen", "--liste"}, "", 0, {"Keine gelöschten Dateien"}},
    {"schreibtest",
     {"schreibtest", "--daten", "{D}"},
     "",
     0,
     {"Alles OK!"},
     {},
     {},
     {"daten/$quendtmp.tmp"}},
    {"schreibtest of a missing directory",
     {"schreibtest", "--installation", "{T}/leer"},
     "",
     1,
     {},
     {"es wurde nicht angelegt"},
     {},
     {"leer/daten"}},
    {"schreibtest creates it with --ja",
     {"schreibtest", "--ja", "--installation", "{T}/leer"},
     "",
     0,
     {"Alles OK!"},
     {},
     {"leer/daten"}},

    // Changing.
    {"klasse-anlegen",
     {"klasse-anlegen", "--daten", "{D}", "7c"},
     "",
     0,
     {"Klassenordner angelegt: "},
     {},
     {"daten/7c"}},
    {"klasse-anlegen probe",
     {"klasse-anlegen", "--daten", "{D}", "7c", "--probe"},
     "",
     0,
     {"würde angelegt"},
     {},
     {},
     {"daten/7c"}},
    {"klasse-anlegen existing in other case",
     {"klasse-anlegen", "--daten", "{D}", "5A"},
     "",
     1,
     {},
     {"schon vorhanden"}},
    {"klasse-anlegen with a path",
     {"klasse-anlegen", "--daten", "{D}", "x/y"},
     "",
     2,
     {},
     {"gültigen Verzeichnisnamen"},
     {},
     {"daten/x"}},
    {"klasse-anlegen blank", {"klasse-anlegen", "--daten", "{D}", "  "}, "", 2, {}, {"ist leer"}},
    {"klasse-anlegen outside Windows-1252",
     {"klasse-anlegen", "--daten", "{D}", "Klasse ğ"},
     "",
     2,
     {},
     {"Windows-1252"}},
    {"klasse-anlegen with a line break",
     {"klasse-anlegen", "--daten", "{D}", "7\nc"},
     "",
     2,
     {},
     {"Zeilenumbruch"}},
    {"klasse-umbenennen",
     {"klasse-umbenennen", "--daten", "{D}", "6b", "7b"},
     "",
     0,
     {"Klassenordner umbenannt: "},
     {},
     {"daten/7b/Lea Berg.lzk"},
     {"daten/6b"}},
    {"klasse-umbenennen onto another",
     {"klasse-umbenennen", "--daten", "{D}", "6b", "5A", "--json"},
     "",
     1,
     {"\"ergebnis\":\"vorhanden\""},
     {},
     {"daten/6b"}},
    {"klasse-loeschen without terminal",
     {"klasse-loeschen", "--daten", "{D}", "6b"},
     "j\n",
     2,
     {},
     {"Ohne Terminal wird nur mit --ja gelöscht"},
     {"daten/6b/Lea Berg.lzk"}},
    {"klasse-loeschen probe",
     {"klasse-loeschen", "--daten", "{D}", "6b", "--probe"},
     "",
     0,
     {"würde mit 1 Quendal-Datei(en) gelöscht"},
     {},
     {"daten/6b/Lea Berg.lzk"}},
    {"klasse-loeschen",
     {"klasse-loeschen", "--daten", "{D}", "6b", "--ja"},
     "",
     0,
     {"1 von 1 Quendal-Dateien gelöscht!", "Klassenordner gelöscht: "},
     {},
     {},
     {"daten/6b"}},
    {"schueler-anlegen",
     {"schueler-anlegen", "--daten", "{D}", "6b", "Tim Ost", "lea berg", "Tim Ost"},
     "",
     0,
     {"Tim Ost\tneu\n", "existiert bereits", "doppelt in der Liste", "1 neue Schülerdatei(en)"},
     {},
     {"daten/6b/Tim Ost.lzk"}},
    {"schueler-anlegen probe",
     {"--json", "schueler-anlegen", "--probe", "--daten", "{D}", "6b", "Tim Ost"},
     "",
     0,
     {"\"probe\":true", "\"zustand\":\"neu\"", "\"zaehler\":{\"neu\":1"},
     {},
     {},
     {"daten/6b/Tim Ost.lzk"}},
    {"schueler-anlegen name that cleans to nothing",
     {"schueler-anlegen", "--daten", "{D}", "6b", "Tim", "?!"},
     "",
     2,
     {},
     {"„?!“ ist leer"},
     {},
     {"daten/6b/Tim.lzk"}},
    {"schueler-anlegen names and file",
     {"schueler-anlegen", "--daten", "{D}", "6b", "Tim", "--aus", "x.csv"},
     "",
     2,
     {},
     {"nicht beides"}},
    {"schueler-anlegen from a CSV",
     {"schueler-anlegen", "--daten", "{D}", "6b", "--aus", "{T}/liste.csv", "--klasse", "6b"},
     "",
     0,
     {"Ida Nord\tneu", "1 neue"},
     {},
     {"daten/6b/Ida Nord.lzk"},
     {"daten/6b/Max Süd.lzk"}},
    {"schueler-anlegen from a CSV, columns",
     {"schueler-anlegen", "--daten", "{D}", "6b", "--aus", "{T}/liste.csv", "--spalte", "2,1"},
     "",
     0,
     {"Nord Ida\tneu", "Süd Max\tneu"},
     {},
     {"daten/6b/Süd Max.lzk"}},
    {"schueler-anlegen from a CSV, column too far",
     {"schueler-anlegen", "--daten", "{D}", "6b", "--aus", "{T}/liste.csv", "--spalte", "9"},
     "",
     2,
     {},
     {"keine Spalte 9"}},
    {"schueler-umbenennen",
     {"schueler-umbenennen", "--daten", "{D}", "6b", "lea berg", "Lea  Bergmann "},
     "",
     0,
     {"Schülerdatei umbenannt: Lea Berg → Lea Bergmann"},
     {},
     {"daten/6b/Lea Bergmann.LZK"},
     {"daten/6b/Lea Berg.lzk"}},
    {"schueler-umbenennen onto another",
     {"schueler-umbenennen", "--daten", "{D}", "5a", "Anna Muster", "jonas müller"},
     "",
     1,
     {},
     {"existiert schon"},
     {"daten/5a/Anna Muster.lzk"}},
    {"schueler-umbenennen of no one",
     {"schueler-umbenennen", "--daten", "{D}", "5a", "Niemand", "X"},
     "",
     2,
     {},
     {"Die Schülerdatei „Niemand“ gibt es nicht."}},
    {"schueler-verschieben",
     {"schueler-verschieben", "--daten", "{D}", "5a", "6b", "Anna Muster"},
     "",
     0,
     {"1 Schülerdatei(en) nach \"6b\" verschoben."},
     {},
     {"daten/6b/Anna Muster.lzk"},
     {"daten/5a/Anna Muster.lzk"}},
    {"schueler-verschieben probe",
     {"schueler-verschieben", "--probe", "--daten", "{D}", "5a", "6b", "Anna Muster"},
     "",
     0,
     {"Anna Muster\twird verschoben"},
     {},
     {"daten/5a/Anna Muster.lzk"},
     {"daten/6b/Anna Muster.lzk"}},
    {"schueler-loeschen without terminal",
     {"schueler-loeschen", "--daten", "{D}", "5a", "Anna Muster"},
     "j\n",
     2,
     {},
     {"Ohne Terminal"},
     {"daten/5a/Anna Muster.lzk"}},
    {"schueler-loeschen",
     {"schueler-loeschen", "--ja", "--daten", "{D}", "5a", "anna muster", "Jonas Müller"},
     "",
     0,
     {"gelöscht: Anna Muster", "gelöscht: Jonas Müller"},
     {},
     {"daten/5a"},
     {"daten/5a/Anna Muster.lzk", "daten/5a/Jonas Müller.lzk"}},
    {"wiederherstellen of a wrong number",
     {"wiederherstellen", "1"},
     "",
     2,
     {},
     {"„1“ ist keine Nummer aus der Liste"}},

    // The settings of a netzwerk.ini.
    {"setzen",
     {"setzen", "{I}", "BENUTZE_EIGENE_DATEIEN=ON", "LZKVERZEICHNIS={T}/leer"},
     "",
     0,
     {"BENUTZE_EIGENE_DATEIEN: OFF → ON\n", "LZKVERZEICHNIS: ", " → ", "gespeichert: "},
     {},
     {},
     {},
     "[Einstellungen]\r\nBENUTZE_EIGENE_DATEIEN=ON\r\nLZKVERZEICHNIS={T}/leer\r\n"
     "PASSWORD=abc#def\r\nAUDIOPFAD=\r\nNAMEN_SPERREN=OFF\r\n"},
    {"setzen probe",
     {"setzen", "--probe", "{I}", "BENUTZE_EIGENE_DATEIEN=ON"},
     "",
     0,
     {"Probe, nichts geändert:\nBENUTZE_EIGENE_DATEIEN: OFF → ON\n"},
     {},
     {},
     {},
     kIniVorher},
    {"setzen of the values there",
     {"setzen", "{I}", "BENUTZE_EIGENE_DATEIEN=OFF", "LZKVERZEICHNIS={D}"},
     "",
     0,
     {"nichts zu tun"},
     {},
     {},
     {},
     kIniVorher},
    {"setzen unknown key",
     {"setzen", "{I}", "PASSWORD=x"},
     "",
     2,
     {},
     {"Den Schlüssel „PASSWORD“ kann quendal-netzwerk nicht setzen"},
     {},
     {},
     kIniVorher},
    {"setzen a key twice",
     {"setzen", "{I}", "BENUTZE_EIGENE_DATEIEN=ON", "BENUTZE_EIGENE_DATEIEN=OFF"},
     "",
     2,
     {},
     {"Der Schlüssel BENUTZE_EIGENE_DATEIEN ist zweimal angegeben."},
     {},
     {},
     kIniVorher},
    {"setzen without =",
     {"setzen", "{I}", "BENUTZE_EIGENE_DATEIEN"},
     "",
     2,
     {},
     {"ist keine Zuweisung der Form SCHLÜSSEL=WERT."},
     {},
     {},
     kIniVorher},
    {"setzen neither ON nor OFF",
     {"setzen", "{I}", "BENUTZE_EIGENE_DATEIEN=ja"},
     "",
     2,
     {},
     {"BENUTZE_EIGENE_DATEIEN ist ON oder OFF, nicht „ja“."},
     {},
     {},
     kIniVorher},
    {"setzen with a line break",
     {"setzen", "{I}", "LZKVERZEICHNIS={T}/leer\nBENUTZE_EIGENE_DATEIEN=ON"},
     "",
     2,
     {},
     {"Zeilenumbruch"},
     {},
     {},
     kIniVorher},
    {"setzen outside Windows-1252",
     {"setzen", "{I}", "LZKVERZEICHNIS={T}/日本"},
     "",
     2,
     {},
     {"Windows-1252"},
     {},
     {},
     kIniVorher},
    {"setzen a missing directory",
     {"setzen", "{I}", "LZKVERZEICHNIS={T}/nirgends"},
     "",
     2,
     {},
     {"nirgends gibt es nicht."},
     {},
     {},
     kIniVorher},
    {"setzen a drive root",
     {"setzen", "{I}", "LZKVERZEICHNIS=C:\\"},
     "",
     2,
     {},
     {"Das Stammverzeichnis C:\\ kann nicht verwendet werden!"},
     {},
     {},
     kIniVorher},
    {"setzen without netzwerk.ini",
     {"setzen", "{D}", "BENUTZE_EIGENE_DATEIEN=ON"},
     "",
     2,
     {},
     {"gibt es keine netzwerk.ini."},
     {},
     {"daten/netzwerk.ini"}},
    {"passwort from stdin",
     {"passwort", "{I}", "--von-stdin"},
     "geheim\n",
     0,
     {"Das Passwort wird gesetzt.\ngespeichert: "}},
    {"passwort removed",
     {"passwort", "{I}", "--von-stdin"},
     "\n",
     0,
     {"Das Passwort wird entfernt.\n"},
     {},
     {},
     {},
     "[Einstellungen]\r\nBENUTZE_EIGENE_DATEIEN=OFF\r\nLZKVERZEICHNIS={D}\r\nPASSWORD=\r\n"
     "AUDIOPFAD=\r\nNAMEN_SPERREN=OFF\r\n"},
    {"passwort as an argument",
     {"passwort", "{I}", "geheim"},
     "",
     2,
     {},
     {"Zu viele Argumente für „passwort“"},
     {},
     {},
     kIniVorher},
    {"passwort without terminal",
     {"passwort", "{I}"},
     "geheim\n",
     2,
     {},
     {"nur mit --von-stdin"},
     {},
     {},
     kIniVorher},
    // Every learning program below a folder: inst and the fixture's "leer",
    // whose student data is missing and which has no password.
    // (Fragments without a separator: the folders are named as the system
    // writes them.)
    {"pruefen",
     {"pruefen", "{T}"},
     "",
     1,
     {"inst\tOFF\t", "\tgesetzt\tANSI\tmöglich\n", "leer\tOFF\t", "\tkeins\tANSI\tmöglich\n",
      "2 Lernprogramme, 1 mit Abweichungen\n"},
     {"leer: Das Schülerdatenverzeichnis ", "leer/daten fehlt.\n",
      "leer: Es ist kein Passwort gesetzt.\n"}},
    {"pruefen less deep", {"pruefen", "--tiefe", "0", "{I}"}, "", 0, {"1 Lernprogramm, 0 mit"}},
    {"pruefen depth no number",
     {"pruefen", "--tiefe", "x", "{T}"},
     "",
     2,
     {},
     {"--tiefe erwartet eine Zahl von 0 bis 99, nicht \"x\"."}},
    {"pruefen missing folder", {"pruefen", "{T}/fehlt"}, "", 2, {}, {"gibt es nicht"}},
    {"setzen --alle probe",
     {"setzen", "--alle", "--probe", "{T}", "BENUTZE_EIGENE_DATEIEN=ON"},
     "",
     0,
     {"inst: BENUTZE_EIGENE_DATEIEN: OFF -> ON\n", "leer: BENUTZE_EIGENE_DATEIEN: OFF -> ON\n"},
     {},
     {},
     {},
     kIniVorher},
    {"setzen --alle",
     {"setzen", "--alle", "{T}", "LZKVERZEICHNIS={D}"},
     "",
     0,
     {"inst: unverändert (stimmte schon überein)\n", "leer: gespeichert\n"},
     {},
     {},
     {},
     kIniVorher},
    {"setzen --alle drive root", {"setzen", "--alle", "{T}", "LZKVERZEICHNIS=/"}, "", 2},
    {"passwort from empty stdin",
     {"passwort", "{I}", "--von-stdin"},
     "",
     2,
     {},
     {"Es wurde kein Passwort gelesen"},
     {},
     {},
     kIniVorher},

    // The change of school year.
    {"jahreswechsel plan",
     {"jahreswechsel", "--plan", "--daten", "{D}"},
     "",
     0,
     {"5a\t2\twird zu \"6a\"\n6b\t1\twird zu \"7b\"\n"},
     {},
     {"daten/5a", "daten/6b"},
     {"daten/6a", "daten/7b"}},
    {"jahreswechsel plan as JSON, 6 the top",
     {"jahreswechsel", "--plan", "--abschluss", "6", "--daten", "{D}", "--json"},
     "",
     0,
     {"\"zeilen\":[{\"klasse\":\"5a\",\"schueler\":2,\"vorhaben\":\"aufruecken\",\"ziel\":"
      "\"6a\"},{\"klasse\":\"6b\",\"schueler\":1,\"vorhaben\":\"archivieren\"}]",
      "\"reihenfolge\":[\"6b\",\"5a\"],\"fehler\":[]"}},
    {"jahreswechsel without its kind",
     {"jahreswechsel", "--daten", "{D}"},
     "",
     2,
     {},
     {"Geben Sie genau eine der Optionen --plan, --ausfuehren oder --rueckgaengig an."}},
    {"jahreswechsel of two kinds",
     {"jahreswechsel", "--plan", "--ausfuehren", "--daten", "{D}"},
     "",
     2,
     {},
     {"genau eine der Optionen"}},
    {"jahreswechsel with a grade beyond 13",
     {"jahreswechsel", "--plan", "--abschluss", "14", "--daten", "{D}"},
     "",
     2,
     {},
     {"„14“ ist kein Jahrgang"}},
    {"jahreswechsel without terminal",
     {"jahreswechsel", "--ausfuehren", "--daten", "{D}"},
     "j\n",
     2,
     {},
     {"Ohne Terminal wird der Schuljahreswechsel nur mit --ja"},
     {"daten/5a", "daten/6b"},
     {"daten/6a"}},
    {"jahreswechsel carried out",
     {"jahreswechsel", "--ausfuehren", "--ja", "--daten", "{D}"},
     "",
     0,
     {"Der Schuljahreswechsel ist abgeschlossen: 2 Klassenordner umbenannt, 0 ins Archiv",
      "6b » 7b\n5a » 6a\n"},
     {},
     {"daten/6a/Anna Muster.lzk", "daten/7b/Lea Berg.lzk"},
     {"daten/5a", "daten/6b", "daten/.quendal-schuljahreswechsel"}},
    {"jahreswechsel taken back without one",
     {"jahreswechsel", "--rueckgaengig", "--daten", "{D}"},
     "",
     1,
     {},
     {"gibt es keinen Schuljahreswechsel, der sich r"}},
};

// All rows run inside one test. SCOPED_TRACE adds the row's name to every failure from that row.
TEST_F(Kommandozeile, TableOfCalls) {
  for (const Fall& fall : kFaelle) {
    SCOPED_TRACE(fall.was);
#ifdef _WIN32
    // cmd ends a command at a line break; the test process checks that case
    // (ValueWithALineBreakIsAWrongCall).
    bool umbruch = false;
    // A row is skipped on Windows if any of its arguments contains a line break.
    for (const std::string& arg : fall.argumente) umbruch |= arg.find('\n') != std::string::npos;
    if (umbruch) continue;
#endif
    // The directory is emptied between tearing down and setting up. SetUp then writes the same
    // starting data for every row.
    TearDown();
    tmp_.Leeren();
    SetUp();
    // An installation whose student-data directory does not exist yet.
    tmp_.Schreibe("leer/netzwerk.ini", "LZKVERZEICHNIS=" + (tmp_ / "leer") + "/daten\r\n");
    // A semicolon-separated list with a header line and CR LF endings, used by the rows with
    // --aus.
    tmp_.Schreibe("liste.csv", "Vorname;Nachname;Klasse\r\nIda;Nord;6b\r\nMax;Süd;7a\r\n");
    const Antwort antwort = Aufrufen(fall.argumente, fall.eingabe);
    // On a wrong code, the message shows both outputs to explain the failure.
    EXPECT_EQ(antwort.code, fall.code) << antwort.aus << antwort.fehler;
    for (const std::string& text : fall.aus)
      EXPECT_NE(antwort.aus.find(text), std::string::npos) << "stdout: " << antwort.aus;
    for (const std::string& text : fall.fehler)
      EXPECT_NE(antwort.fehler.find(text), std::string::npos) << "stderr: " << antwort.fehler;
    // Done means nothing on stderr; a problem or a wrong call is named there.
    EXPECT_EQ(antwort.fehler.empty(), fall.code == 0) << antwort.fehler;
    for (const std::string& name : fall.da) EXPECT_TRUE(tmp_.Existiert(name)) << name;
    for (const std::string& name : fall.weg) EXPECT_FALSE(tmp_.Existiert(name)) << name;
    // The ini is compared byte for byte, after {D} and {T} in the expected text are filled in.
    if (fall.ini) EXPECT_EQ(Datei(tmp_ / "inst/netzwerk.ini"), Einsetzen(fall.ini));
  }
}

// Every call with --json writes one document: an object that ends the
// output, with the command's name, the exit code and the problems.
TEST_F(Kommandozeile, JsonIsOneDocumentWithStableKeys) {
  // These calls share one fixture and run in this order. Some of them fail on purpose:
  // klasse-loeschen without --ja, and passwort with empty input. The document is still required,
  // with their actual exit code.
  for (const std::vector<std::string>& argumente : std::vector<std::vector<std::string>>{
           {"zeigen", "{I}"},
           {"zeigen", "{D}"},
           {"klassen", "--daten", "{D}"},
           {"schueler", "--daten", "{D}", "5a"},
           {"suchen", "--daten", "{D}", "a"},
           {"protokoll"},
           {"wiederherstellen", "--liste"},
           {"schreibtest", "--daten", "{D}"},
           {"klasse-loeschen", "--daten", "{D}", "5a"},
           {"setzen", "{I}", "LZKVERZEICHNIS=", "--probe"},
           {"passwort", "{I}", "--von-stdin"},
           {"jahreswechsel", "--plan", "--daten", "{D}"},
           {"pruefen", "{T}"},
           {"setzen", "--alle", "{T}", "LZKVERZEICHNIS=", "--probe"}}) {
    std::vector<std::string> mitJson = argumente;
    // --json is added after the arguments, so an option given last must be accepted too.
    mitJson.push_back("--json");
    const Antwort antwort = Aufrufen(mitJson);
    SCOPED_TRACE(argumente[0]);
    ASSERT_FALSE(antwort.aus.empty());
    // Together with the next two checks: output begins with '{', ends with "}\n", and its only
    // line break is the last byte. So the output is exactly one line.
    EXPECT_EQ(antwort.aus.front(), '{');
    EXPECT_EQ(antwort.aus.substr(antwort.aus.size() - 2), "}\n");
    EXPECT_EQ(antwort.aus.find('\n'), antwort.aus.size() - 1);
    // The command's name is the first key, since it follows the opening brace directly.
    EXPECT_NE(antwort.aus.find("{\"befehl\":\"" + argumente[0] + "\""), std::string::npos);
    // The exit code written inside the document must match the real one and be followed directly
    // by the problem list.
    EXPECT_NE(antwort.aus.find(",\"code\":" + std::to_string(antwort.code) + ",\"probleme\":["),
              std::string::npos)
        << antwort.aus;
  }
}

// A deletion, then the list of the recovery area, then the restore by its
// number: the file is back, and the log holds a line of each change.
TEST_F(Kommandozeile, DeletedStudentComesBackByNumberAndEveryChangeIsLogged) {
  // A deletion with --ja, which runs without a terminal.
  ASSERT_EQ(Aufrufen({"schueler-loeschen", "--ja", "--daten", "{D}", "6b", "Lea Berg"}).code, 0);
  ASSERT_FALSE(tmp_.Existiert("daten/6b/Lea Berg.lzk"));
  // The list numbers entries from 1. The deleted file appears with its name and class.
  const Antwort liste = Aufrufen({"wiederherstellen", "--liste", "--json"});
  EXPECT_NE(liste.aus.find("{\"nr\":1,\"name\":\"Lea Berg\",\"klasse\":\"6b\""), std::string::npos)
      << liste.aus;
  // A probe restore succeeds but brings nothing back.
  const Antwort probe = Aufrufen({"wiederherstellen", "1", "--probe"});
  EXPECT_EQ(probe.code, 0);
  EXPECT_FALSE(tmp_.Existiert("daten/6b/Lea Berg.lzk"));
  // The same number without --probe brings the file back.
  const Antwort zurueck = Aufrufen({"wiederherstellen", "1"});
  EXPECT_EQ(zurueck.code, 0) << zurueck.fehler;
  EXPECT_NE(zurueck.aus.find("1 Datei(en) wurden wiederhergestellt."), std::string::npos);
  EXPECT_TRUE(tmp_.Existiert("daten/6b/Lea Berg.lzk"));

  // A third change, so the log holds three kinds of entries.
  ASSERT_EQ(Aufrufen({"schueler-anlegen", "--daten", "{D}", "6b", "Tim Ost"}).code, 0);
  // An early start date covers every entry written during this test.
  const Antwort protokoll = Aufrufen({"protokoll", "--seit", "2000-01-01"});
  EXPECT_EQ(protokoll.code, 0);
  // The kinds of change stand between tabs. Their positions in the output show the order of the
  // entries.
  const std::size_t geloescht = protokoll.aus.find("\tDatei gelöscht\t");
  const std::size_t wieder = protokoll.aus.find("\tDatei wiederhergestellt\t");
  const std::size_t angelegt = protokoll.aus.find("\tSchülerdateien angelegt\t");
  ASSERT_NE(geloescht, std::string::npos) << protokoll.aus;
  ASSERT_NE(wieder, std::string::npos);
  ASSERT_NE(angelegt, std::string::npos);
  // Oldest first.
  EXPECT_LT(geloescht, wieder);
  EXPECT_LT(wieder, angelegt);
  // One of the entries carries a count of one.
  EXPECT_NE(protokoll.aus.find("Anzahl: 1"), std::string::npos);
  // A start date after all entries gives only the sentence for an empty log, and nothing else on
  // standard output.
  EXPECT_EQ(Aufrufen({"protokoll", "--seit", "2999-01-01"}).aus,
            "Das Protokoll enthält keine Einträge.\n");
}

// The change of school year on the command line: refused while its plan
// clashes, carried out, then taken back once.
TEST_F(Kommandozeile, JahreswechselRunsByItsPlanAndGoesBackOnce) {
  // A plain file named "6A" blocks the move of 5a to 6a, so the check for a clash ignores case.
  tmp_.Schreibe("daten/6A", "eine Datei, die bleibt");
  const Antwort abgelehnt = Aufrufen({"jahreswechsel", "--ausfuehren", "--ja", "--daten", "{D}"});
  // The refusal ends with exit code 1, and its message goes to standard error.
  EXPECT_EQ(abgelehnt.code, 1);
  EXPECT_NE(abgelehnt.fehler.find("quendal-netzwerk: \"5a\" soll zu \"6a\" werden, aber ein "
                                  "Ordner oder eine Datei dieses Namens bleibt."),
            std::string::npos)
      << abgelehnt.fehler;
  // A refused change moves nothing. Not even 6b, which had no clash, is renamed.
  EXPECT_TRUE(tmp_.Existiert("daten/5a/Anna Muster.lzk"));
  // The blocker is removed directly on the file system, so the next run has no clash.
  std::filesystem::remove(tmp_ / "daten/6A");

  // Now the change runs, moving 5a to 6a and 6b to 7b.
  ASSERT_EQ(Aufrufen({"jahreswechsel", "--ausfuehren", "--ja", "--daten", "{D}"}).code, 0);
  EXPECT_TRUE(tmp_.Existiert("daten/6a/Anna Muster.lzk"));
  // The undo needs --ja just as the change did.
  const Antwort zurueck = Aufrufen({"jahreswechsel", "--rueckgaengig", "--ja", "--daten", "{D}"});
  EXPECT_EQ(zurueck.code, 0) << zurueck.fehler;
  EXPECT_NE(zurueck.aus.find("Der Schuljahreswechsel ist rückgängig gemacht: 2 Klassenordner"),
            std::string::npos)
      << zurueck.aus;
  EXPECT_TRUE(tmp_.Existiert("daten/5a/Anna Muster.lzk"));
  EXPECT_TRUE(tmp_.Existiert("daten/6b/Lea Berg.lzk"));
  // After the undo, the renamed folder is gone and the old names are back.
  EXPECT_FALSE(tmp_.Existiert("daten/7b"));
  // A second undo finds nothing to take back and ends with 1.
  EXPECT_EQ(Aufrufen({"jahreswechsel", "--rueckgaengig", "--ja", "--daten", "{D}"}).code, 1);
  // Both the change and its undo have log entries.
  const Antwort protokoll = Aufrufen({"protokoll"});
  EXPECT_NE(protokoll.aus.find("\tSchuljahreswechsel\t"), std::string::npos) << protokoll.aus;
  EXPECT_NE(protokoll.aus.find("\tSchuljahreswechsel rückgängig gemacht\t"), std::string::npos);
}

// Copies past their days leave the recovery area before it is listed or
// restored from, as at the main window's start; a probe removes nothing.
TEST_F(Kommandozeile, ExpiredCopiesGoBeforeTheListIsShown) {
  // One deletion puts exactly one copy into the recovery area.
  ASSERT_EQ(Aufrufen({"schueler-loeschen", "--ja", "--daten", "{D}", "6b", "Lea Berg"}).code, 0);
  // The recovery area lies under "app", because the fixture points the data environment variables
  // there.
  const std::string bereich = "app/QuendalNetzwerk/Wiederherstellung";
  const std::vector<std::string> eintraege = tmp_.Eintraege(bereich);
  ASSERT_EQ(eintraege.size(), 1u);
  // The copy is renamed to a name from long ago, so the program treats it as past its days.
  std::filesystem::rename(tmp_.path() / bereich / eintraege[0],
                          tmp_.path() / bereich / "20000101-000000-1");
  // A probe restore still ends with 0 and leaves the expired copy in place.
  EXPECT_EQ(Aufrufen({"wiederherstellen", "1", "--probe"}).code, 0);
  EXPECT_EQ(tmp_.Eintraege(bereich), std::vector<std::string>{"20000101-000000-1"});
  // Listing first removes the expired copy, then finds nothing to show.
  EXPECT_EQ(Aufrufen({"wiederherstellen", "--liste"}).aus, "Keine gelöschten Dateien vorhanden.\n");
  EXPECT_TRUE(tmp_.Eintraege(bereich).empty());
}

// A file the merge writes back: in its own encoding (here UTF-16 with a byte
// order mark), the lines it does not set byte for byte; the version before
// goes into the recovery area and the change into the log.
TEST_F(Kommandozeile, SetzenMergesInPlaceKeepsTheEncodingAndSavesTheVersionBefore) {
  // The lambda turns UTF-8 text into UTF-16 behind the little-endian byte order mark FF FE.
  const auto utf16 = [](const std::string& utf8) {
    return "\xFF\xFE" + Utf16Kodieren(Utf8Dekodieren(utf8), false);
  };
  // The file has a comment line, a path with a backslash and umlauts, and keys in an order of its
  // own. The merge must keep all of these.
  const std::string vorher = utf16(
      "; Schüler der Grundschule\r\n[Einstellungen]\r\nAUDIOPFAD=C:\\Töne\r\n"
      "BENUTZE_EIGENE_DATEIEN=OFF\r\nNAMEN_SPERREN=ON\r\nPASSWORD=\r\nLZKVERZEICHNIS=\r\n");
  tmp_.Schreibe("inst/netzwerk.ini", vorher);
  // The value has spaces around it. The expected new value is the bare directory, so these spaces
  // are trimmed.
  const Antwort antwort = Aufrufen({"setzen", "{I}", "LZKVERZEICHNIS= {D} ", "--json"});
  EXPECT_EQ(antwort.code, 0) << antwort.fehler;
  // The JSON gives the old value as empty and the new path with its backslashes escaped.
  EXPECT_NE(antwort.aus.find("\"aenderungen\":[{\"schluessel\":\"LZKVERZEICHNIS\",\"alt\":\"\","
                             "\"neu\":\"" +
                             JsonText(Daten()) + "\"}],\"gespeichert\":true"),
            std::string::npos)
      << antwort.aus;
  // Only the LZKVERZEICHNIS line changes, with the byte order mark and encoding unchanged. No keys
  // are added here, since all of them were present already. Compare the "setzen" row, where the
  // ANSI file gains AUDIOPFAD and NAMEN_SPERREN.
  EXPECT_EQ(Datei(tmp_ / "inst/netzwerk.ini"),
            utf16("; Schüler der Grundschule\r\n[Einstellungen]\r\nAUDIOPFAD=C:\\Töne\r\n"
                  "BENUTZE_EIGENE_DATEIEN=OFF\r\nNAMEN_SPERREN=ON\r\nPASSWORD=\r\nLZKVERZEICHNIS=" +
                  Daten() + "\r\n"));
  // The backup can be anywhere under "app". Every regular file there is compared with the old
  // bytes.
  bool gesichert = false;
  for (const auto& eintrag : std::filesystem::recursive_directory_iterator(tmp_.path() / "app"))
    gesichert |= eintrag.is_regular_file() && Datei(eintrag.path().string()) == vorher;
  EXPECT_TRUE(gesichert);
  const Antwort protokoll = Aufrufen({"protokoll"});
  const std::size_t zeile = protokoll.aus.find("\tnetzwerk.ini gespeichert\t");
  ASSERT_NE(zeile, std::string::npos) << protokoll.aus;
  // The search starts at the save entry, so the change detail must come after that entry.
  EXPECT_NE(protokoll.aus.find("\tLZKVERZEICHNIS: \"\" -> \"" + Daten() + "\"\n", zeile),
            std::string::npos)
      << protokoll.aus;
}

// The password is stored scrambled as the window stores it, and stands
// nowhere in plain: not on the output, not in JSON, not in the log.
TEST_F(Kommandozeile, PasswortIsStoredScrambledAndNeverShown) {
  // The input ends in CR LF. The stored password is "Geh eim7", so the line ending is removed and
  // the inner space kept.
  const Antwort antwort = Aufrufen({"passwort", "{I}", "--von-stdin", "--json"}, "Geh eim7\r\n");
  EXPECT_EQ(antwort.code, 0) << antwort.fehler;
  EXPECT_NE(antwort.aus.find("\"passwort\":\"gesetzt\""), std::string::npos) << antwort.aus;
  const std::string ini = Datei(tmp_ / "inst/netzwerk.ini");
  // 9 is the length of "PASSWORD=". The value runs up to the next carriage return.
  const std::size_t anfang = ini.find("PASSWORD=") + 9;
  const std::string wert = ini.substr(anfang, ini.find('\r', anfang) - anfang);
  EXPECT_EQ(PasswortStand(wert), Passwortstand::Verschluesselt);
  EXPECT_EQ(PasswortEntschluesseln(wert), "Geh eim7");
  const Antwort protokoll = Aufrufen({"protokoll"});
  // The log names the key as changed without its value.
  EXPECT_NE(protokoll.aus.find("PASSWORD: geändert"), std::string::npos) << protokoll.aus;
  // Only a fragment of the password is looked for, so even a partial leak fails the test.
  for (const std::string& text : {antwort.aus, antwort.fehler, protokoll.aus})
    EXPECT_EQ(text.find("eim7"), std::string::npos) << text;
}

#ifndef _WIN32
TEST_F(Kommandozeile, UnreadableNetzwerkIniIsAProblem) {
  // A directory in the place of the file cannot be read, root or not.
  platform_.Loeschen(tmp_.ansi() + "inst/netzwerk.ini");
  tmp_.Schreibe("inst/netzwerk.ini/x", "");
  const Antwort zeigen = Aufrufen({"zeigen", "{I}"});
  EXPECT_EQ(zeigen.code, 1);
  EXPECT_NE(zeigen.fehler.find("quendal-netzwerk: "), std::string::npos);
  const Antwort klassen = Aufrufen({"klassen", "--installation", "{I}"});
  // klassen also fails and lists nothing.
  EXPECT_NE(klassen.code, 0);
  EXPECT_TRUE(klassen.aus.empty());
}
#endif

#ifndef _WIN32
// On the school's server: netzwerk.ini and --daten name the student data as
// the workstations reach it; the administrator's mapping leads to the folder.
TEST_F(Kommandozeile, WorkstationsPathIsResolvedThroughTheMappings) {
  // One numbered pair of mappings ties the workstations' drive P: to the test's directory. So
  // P:\daten leads to the local "daten" folder.
  tmp_.Schreibe("konfig/QuendalNetzwerk/einstellungen.ini",
                "[Samba]\r\nKonfiguration=" + (tmp_ / "keine-smb.conf") +
                    "\r\n[Pfadzuordnungen]\r\nArbeitsstationen1=P:\r\nDieserRechner1=" +
                    tmp_.path().string() + "\r\n");
  // A netzwerk.ini without a section, naming the data only as the workstations see it.
  tmp_.Schreibe("inst/netzwerk.ini", "LZKVERZEICHNIS=P:\\daten\r\n");
  const Antwort zeigen = Aufrufen({"zeigen", "{I}", "--json"});
  EXPECT_EQ(zeigen.code, 0) << zeigen.fehler;
  // The JSON keeps the path as written, with its backslash escaped, next to the folder it resolves
  // to here.
  EXPECT_NE(zeigen.aus.find("\"datenverzeichnis\":\"P:\\\\daten\",\"hier\":\"" + Daten() + "\""),
            std::string::npos)
      << zeigen.aus;
  EXPECT_NE(zeigen.aus.find("\"klassen\":2"), std::string::npos);
  // As text the folder on this machine is named once.
  const Antwort text = Aufrufen({"zeigen", "{I}"});
  EXPECT_EQ(Vorkommen(text.aus, Daten()), 1u) << text.aus;
  // A lowercase drive and an uppercase folder name still find both classes. So the mapping matches
  // regardless of case.
  const Antwort klassen = Aufrufen({"klassen", "--daten", "p:\\DATEN"});
  EXPECT_EQ(klassen.aus, "5a\t2\n6b\t1\n") << klassen.fehler;
  // A path no mapping covers: named, nothing listed.
  tmp_.Schreibe("inst/netzwerk.ini", "LZKVERZEICHNIS=\\\\andere\\lzk\r\n");
  const Antwort ohne = Aufrufen({"klassen", "--installation", "{I}"});
  EXPECT_EQ(ohne.code, 1);
  EXPECT_NE(ohne.fehler.find("hier nicht zugeordnet"), std::string::npos) << ohne.fehler;
}

#endif  // Windows reaches the workstations' paths itself

// ---- In the test process: the terminal answers -----------------------------

class KommandozeileAmTerminal : public Kommandozeile {
 protected:
  // Runs the command inside the test process with the given console. The captured output is
  // cleared first, so checks see only this call. Only an argument that is exactly "{D}" is
  // replaced.
  int Ausfuehren(std::vector<std::string> argumente, Konsole& konsole) {
    aus_.str("");
    fehler_.str("");
    for (std::string& arg : argumente)
      if (arg == "{D}") arg = Daten();
    return KommandozeileAusfuehren(argumente, platform_, konsole, aus_, fehler_);
  }
  // What the in-process run writes to standard output and standard error.
  std::ostringstream aus_, fehler_;
};

TEST_F(KommandozeileAmTerminal, DeletingAsksAndOnlyYesDeletes) {
  // A console reporting a terminal, whose scripted answer is an empty line. That counts as no, so
  // the run still ends with 0.
  Skriptkonsole nein(true, "\n");
  EXPECT_EQ(Ausfuehren({"schueler-loeschen", "--daten", "{D}", "6b", "Lea Berg"}, nein), 0);
  // The question goes to standard error without a line break, so standard output holds only the
  // result.
  EXPECT_EQ(fehler_.str(), "Möchten Sie die Schülerdatei \"Lea Berg\" wirklich löschen? [j/N] ");
  EXPECT_EQ(aus_.str(), "Nichts gelöscht.\n");
  EXPECT_TRUE(tmp_.Existiert("daten/6b/Lea Berg.lzk"));

  // "j" confirms the question, and the whole class folder goes.
  Skriptkonsole ja(true, "j\n");
  EXPECT_EQ(Ausfuehren({"klasse-loeschen", "--daten", "{D}", "6b"}, ja), 0);
  EXPECT_NE(fehler_.str().find("[j/N] "), std::string::npos);
  EXPECT_FALSE(tmp_.Existiert("daten/6b"));

  // "ja" also confirms. With two names, the question gives the count instead of a name.
  Skriptkonsole mehrere(true, "ja\n");
  EXPECT_EQ(Ausfuehren({"schueler-loeschen", "--daten", "{D}", "5a", "Anna Muster", "Jonas Müller"},
                       mehrere),
            0);
  EXPECT_EQ(fehler_.str(),
            "Möchten Sie die 2 ausgewählten Schülerdateien wirklich löschen? [j/N] ");
  EXPECT_FALSE(tmp_.Existiert("daten/5a/Anna Muster.lzk"));
}

// Long work shows its progress on standard error only where a person looks
// at a terminal: one line rewritten in place and wiped at the end, so the
// output and a script's view of standard error stay as they were.
TEST_F(KommandozeileAmTerminal, ProgressOnStandardErrorOnlyAtATerminal) {
  // Names of one length: the line may be drawn at any of them before the
  // last, and a longer one drawn earlier widens the wipe.
  const std::vector<std::string> anlegen = {"schueler-anlegen", "--daten", "{D}",   "6b",
                                            "Ali Can",          "Ben Ott", "Cem Utz"};
  // Without a terminal, no progress is drawn, so standard error stays empty.
  Skriptkonsole skript(false, "");
  EXPECT_EQ(Ausfuehren(anlegen, skript), 0);
  EXPECT_EQ(fehler_.str(), "");
  const std::string ohne = aus_.str();

  // A terminal console whose progress display is switched on through MitFortschritt.
  Skriptkonsole terminal(true, "");
  terminal.MitFortschritt();
  std::vector<std::string> nochmal = anlegen;
  // The same names in 5a, where they are new again, since the first run put them into 6b.
  nochmal[3] = "5a";
  EXPECT_EQ(Ausfuehren(nochmal, terminal), 0);
  // Progress must not change standard output.
  EXPECT_EQ(aus_.str(), ohne);
  // The last line drawn, counting "2 von 3" while the third name is shown.
  const std::string zeile = "\rSchülerdateien anlegen: 2 von 3 Cem Utz";
  const std::string fehler = fehler_.str();
  ASSERT_NE(fehler.find(zeile), std::string::npos) << fehler;
  // The wipe is a carriage return, spaces, and another carriage return. The line has 41 bytes: one
  // is the leading \r, and ü takes two bytes. So 41 - 2 = 39 spaces cover its 39 visible
  // characters.
  EXPECT_EQ(fehler.substr(fehler.rfind(zeile) + zeile.size()),
            "\r" + std::string(zeile.size() - 2, ' ') + "\r");
  EXPECT_TRUE(tmp_.Existiert("daten/5a/Cem Utz.lzk"));
}

TEST_F(KommandozeileAmTerminal, ValueWithALineBreakIsAWrongCall) {
  Skriptkonsole keine(false, "");
  // A line break in a value is a wrong call. The message ends with a hint to the command's help.
  EXPECT_EQ(Ausfuehren({"klasse-anlegen", "--daten", "{D}", "7\nc"}, keine), 2);
  EXPECT_EQ(fehler_.str(),
            "quendal-netzwerk: „7\nc“ enthält einen Zeilenumbruch; das ist hier nicht erlaubt.\n"
            "Hilfe: quendal-netzwerk klasse-anlegen --help\n");
  // The argument is not exactly "{D}", so it stays unchanged. The call must end with 2 and create
  // nothing in the data folder.
  EXPECT_EQ(Ausfuehren({"schueler", "--daten={D}\r", "5a"}, keine), 2);
  EXPECT_EQ(tmp_.Eintraege("daten"), (std::vector<std::string>{"5a", "6b"}));
}

TEST_F(KommandozeileAmTerminal, ForeignFilesKeepTheClassFolder) {
  // A file that is not a student file sits beside the class's student file.
  tmp_.Schreibe("daten/6b/notizen.doc", "x");
  Skriptkonsole ja(true, "j\n");
  // Deleting with a yes removes the student file. The folder stays because the foreign file is
  // still in it.
  EXPECT_EQ(Ausfuehren({"klasse-loeschen", "--daten", "{D}", "6b"}, ja), 0);
  EXPECT_TRUE(tmp_.Existiert("daten/6b/notizen.doc"));
  EXPECT_FALSE(tmp_.Existiert("daten/6b/Lea Berg.lzk"));
  // Only foreign files: a problem, nothing asked, nothing deleted.
  Skriptkonsole keine(true, "");
  EXPECT_EQ(Ausfuehren({"klasse-loeschen", "--daten", "{D}", "6b"}, keine), 1);
  EXPECT_EQ(fehler_.str().find("[j/N]"), std::string::npos);
  EXPECT_TRUE(tmp_.Existiert("daten/6b/notizen.doc"));
}

TEST(Json, EscapesAndNesting) {
  // Objekt and Liste open a level, and Ende closes the innermost one. Schluessel names the next
  // value, while Feld writes a key with its value at once.
  Json j;
  j.Objekt()
      .Feld("text", "a\"b\\c\nd\te\x01")
      .Schluessel("liste")
      .Liste()
      .Zahl(-3)
      .Wahrheit(false)
      .Nichts()
      .Objekt()
      .Ende()
      .Ende()
      .Feld("ungültig", "x\xFFy")
      .Ende();
  EXPECT_EQ(j.Dokument(),
            "{\"text\":\"a\\\"b\\\\c\\nd\\te\\u0001\",\"liste\":[-3,false,null,{}],"
            "\"ungültig\":\"x?y\"}\n");
  Json offen;
  // Three levels are left open, and the last key has no value yet.
  offen.Objekt().Schluessel("a").Liste().Zahl(1).Objekt().Schluessel("b");
  // Closing down to depth 0 ends every open level and gives the dangling key null.
  offen.SchliessenBis(0);
  EXPECT_EQ(offen.Dokument(), "{\"a\":[1,{\"b\":null}]}\n");
}

}  // namespace

// At the terminal the password is read twice without echo; only the same
// answer twice is stored.
TEST_F(KommandozeileAmTerminal, PasswortIsAskedTwiceWithoutEcho) {
  const std::string vorher = Datei(tmp_ / "inst/netzwerk.ini");
  // Two different answers to the two hidden questions.
  Skriptkonsole verschieden(true, "eins\nzwei\n");
  // The installation path is passed directly, without a placeholder.
  EXPECT_EQ(Ausfuehren({"passwort", tmp_ / "inst"}, verschieden), 1);
  // Both answers are read hidden, even though the second one already fails to match.
  EXPECT_EQ(verschieden.VerdecktGelesen(), 2);
  // The answers are not echoed, so both questions and the error stand on one line.
  EXPECT_EQ(fehler_.str(),
            "Neues Passwort (leer: keines): Passwort wiederholen: quendal-netzwerk: Die beiden "
            "Eingaben stimmen nicht überein; das Passwort bleibt, wie es war.\n");
  // After the mismatch, the file keeps its exact bytes.
  EXPECT_EQ(Datei(tmp_ / "inst/netzwerk.ini"), vorher);

  Skriptkonsole gleich(true, "zwei\nzwei\n");
  EXPECT_EQ(Ausfuehren({"passwort", tmp_ / "inst"}, gleich), 0) << fehler_.str();
  EXPECT_EQ(gleich.VerdecktGelesen(), 2);
  // rfind with start 0 checks that standard output begins with this text.
  EXPECT_EQ(aus_.str().rfind("Das Passwort wird gesetzt.\ngespeichert: ", 0), 0u) << aus_.str();
  EXPECT_NE(aus_.str().find("netzwerk.ini\n"), std::string::npos);
  const std::string ini = Datei(tmp_ / "inst/netzwerk.ini");
  // Skips the nine bytes of "PASSWORD=" and reads the stored value up to the carriage return.
  const std::size_t anfang = ini.find("PASSWORD=") + 9;
  EXPECT_EQ(PasswortEntschluesseln(ini.substr(anfang, ini.find('\r', anfang) - anfang)), "zwei");
}

// Below a program-files folder the netzwerk.ini is not written, with the
// main window's notice; a probe names it as well.
TEST_F(KommandozeileAmTerminal, NoSavingBelowTheProgramFilesFolder) {
  // A test platform instead of the real one, with its application data under "app". It is set
  // through SetzeWindows with the test's directory, so the installation counts as lying below a
  // program-files folder.
  TestPlatform platform;
  platform.SetzeAnwendungsdaten(tmp_.ansi() + "app");
  platform.SetzeWindows(6, tmp_.ansi());
  const std::string vorher = Datei(tmp_ / "inst/netzwerk.ini");
  // The same refusal is expected for a real run and for a probe.
  for (const bool probe : {false, true}) {
    std::vector<std::string> argumente = {"setzen", tmp_ / "inst", "BENUTZE_EIGENE_DATEIEN=ON"};
    if (probe) argumente.push_back("--probe");
    Skriptkonsole konsole(false, "");
    std::ostringstream aus, fehler;
    // Both end with 1, a problem rather than a wrong call.
    EXPECT_EQ(KommandozeileAusfuehren(argumente, platform, konsole, aus, fehler), 1);
    EXPECT_NE(fehler.str().find("quendal-netzwerk: "), std::string::npos);
    // The window's notice, up to the directory it names.
    const std::string hinweis = AnsiZuAnzeige(MeldungAnsi(T::Programmordnersperre, {""}));
    EXPECT_NE(fehler.str().find(hinweis.substr(0, hinweis.find("auf ") + 4)), std::string::npos)
        << fehler.str();
    // Neither run writes the file.
    EXPECT_EQ(Datei(tmp_ / "inst/netzwerk.ini"), vorher);
  }
}
