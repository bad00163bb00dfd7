// The search for every learning program below a folder, and settings applied
// to many of them, on a tree of installations in several encodings and states.
#include "config/Lernprogramme.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "common/Meldungen.h"
#include "common/Wiederherstellung.h"
#include "platform/Codec.h"
#include "support/AlsNobody.h"
#include "support/Fehlerpruefung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace fs = std::filesystem;

namespace {

// A netzwerk.ini as administrators keep them (Windows-1252 text).
std::string Ini(const std::string& lzk, const std::string& passwort = "#0A1B#",
                bool eigene = false) {
  // Every line ends in CRLF and the file always has the same six keys, so a test changes only what
  // it passes in. An empty `passwort` writes "PASSWORD=" with no value, which is how englisch gets
  // KeinPasswort. `eigene` becomes ON or OFF.
  return "; Einstellungen\r\n[Netzwerk]\r\nBENUTZE_EIGENE_DATEIEN=" +
         std::string(eigene ? "ON" : "OFF") + "\r\nLZKVERZEICHNIS=" + lzk +
         "\r\nFARBE=blau\r\nAUDIOPFAD=Audio\r\nPASSWORD=" + passwort + "\r\nNAMEN_SPERREN=ON\r\n";
}
// The three bytes EF BB BF are the UTF-8 byte order mark. The rest is the ANSI text converted to
// UTF-8, so a byte such as 0xFC in the student-data path is carried through. The search must
// report the result as IniKodierung::Utf8.
std::string Utf8Bom(const std::string& ansi) { return "\xEF\xBB\xBF" + AnsiZuUtf8(ansi); }
// Each byte is read as unsigned char so that bytes above 0x7F are not sign-extended, and
// AnsiZuUnicode converts it on its own. The byte order mark, FE FF for big endian and FF FE for
// little endian, goes in front of Utf16Kodieren's output in the same order, so the search can tell
// Utf16BE from Utf16LE.
std::string Utf16(const std::string& ansi, bool bigEndian) {
  std::u32string text;
  for (unsigned char c : ansi) text += AnsiZuUnicode(c);
  return std::string(bigEndian ? "\xFE\xFF" : "\xFF\xFE") + Utf16Kodieren(text, bigEndian);
}

// `pfad` with this system's separator in place of "/".
AnsiString S(std::string pfad) {
  // Where kTrenner is '/', the text comes back unchanged, so the same relative names work on every
  // system.
  for (char& c : pfad)
    if (c == '/') c = kTrenner;
  return pfad;
}
// The installations' folders below the test's directory, with "/" between names.
std::vector<std::string> Ordner(const Lernprogrammsuche& suche, const TempDir& tmp) {
  // The prefix cut off is tmp.ansi(), which ends in a separator, so "deutsch" stays and an
  // installation in the searched folder itself becomes "". The order of suche.programme is kept,
  // so the expected vectors also check the search's order.
  std::vector<std::string> namen;
  for (const Lernprogramm& p : suche.programme)
    namen.push_back(AnsiZuUtf8(p.verzeichnis.substr(tmp.ansi().size())));
  for (std::string& n : namen)
    for (char& c : n)
      if (c == kTrenner) c = '/';
  return namen;
}
const Lernprogramm& Programm(const Lernprogrammsuche& suche, const TempDir& tmp,
                             const std::string& ordner) {
  // The match is made in ANSI against S(ordner), and the first program found in that folder is
  // returned.
  for (const Lernprogramm& p : suche.programme)
    if (p.verzeichnis.substr(tmp.ansi().size()) == S(ordner)) return p;
  // A missing folder fails the test without stopping it. A default Lernprogramm is returned so
  // that the caller's reference stays usable, and the checks made on it then fail as well.
  ADD_FAILURE() << "nicht gefunden: " << ordner;
  static const Lernprogramm leer;
  return leer;
}
using Probleme = std::vector<Lernprogrammproblem>;
using P = Lernprogrammproblem;
// These error numbers serve both ways. FehlerBei injects them as failures, and
// Ergebnis{...}.Grund() builds the reason expected in the texts.
const int kVerweigert = Fehlernummer(Fehlerart::ZugriffVerweigert);
const int kEA = Fehlernummer(Fehlerart::EinAusgabe);

class Lernprogrammsuche_ : public ::testing::Test {
 protected:
  // Three installations naming the same student data in three encodings and
  // letter cases, one naming another, the student data beside them.
  void Baum() {
    // The student-data path holds the byte 0xFC in ANSI form, so every encoding below must carry a
    // non-ASCII character.
    daten = tmp.ansi() + "Sch\xFCler";
    tmp.Schreibe("deutsch/netzwerk.ini", Utf8Bom(Ini(daten)));
    // Upper-case file name, UTF-16 LE, an upper-cased path with a trailing "/" and no password.
    // The test expects only KeinPasswort here, so case and a trailing separator must not count as
    // a different folder.
    tmp.Schreibe("englisch/NETZWERK.INI", Utf16(Ini(GrossAscii(daten) + "/", ""), false));
    tmp.Schreibe("mathe/netzwerk.ini", Ini(daten));
    // This path names a folder that is never created, so physik gets both OrdnerFehlt and
    // Abweichend against the three that name `daten`.
    tmp.Schreibe("physik/netzwerk.ini", Utf16(Ini(tmp.ansi() + "anders"), true));
    // Never entered: the student-data directory, and a class folder anywhere.
    tmp.Schreibe("Schüler/5a/Müller.LZK", "x");
    // The decoy lies below the student data that three installations name, so finding it would
    // mean the search entered that directory.
    tmp.Schreibe("Schüler/falle/netzwerk.ini", Ini(daten));
    tmp.Schreibe("sonst/klasse/Schmidt.lzk", "x");
    // The two .lzk files differ in letter case (".LZK" above, ".lzk" here), so both spellings mark
    // a class folder.
    tmp.Schreibe("sonst/klasse/unten/netzwerk.ini", Ini(daten));
    // Hidden and system folders are passed over.
    tmp.Schreibe(".versteckt/netzwerk.ini", Ini(daten));
    // Neither decoy may appear in the results.
    tmp.Schreibe("sonst/$Recycle.Bin/netzwerk.ini", Ini(daten));
  }
  // The default depth finds a folder six levels down but not one seven down, as
  // GehtNurSoTiefWieGesagt checks. `f` may be null when no one can cancel.
  Lernprogrammsuche Suchen(int tiefe = kSuchtiefe, Fortschritt* f = nullptr) {
    return LernprogrammeSuchen(platform, tmp.ansi(), zuordnungen, tiefe, f);
  }

  TempDir tmp;
  TestPlatform platform;
  // This is empty unless a test sets mappings, as ArbeitsstationspfadeUeberDieZuordnungen does.
  Pfadzuordnungen zuordnungen;
  // This is set only by Baum, so tests that do not call it leave it empty.
  AnsiString daten;
};

TEST_F(Lernprogrammsuche_, FindetJedeInstallationMitKodierungUndProblemen) {
  Baum();
  const Lernprogrammsuche suche = Suchen();
  EXPECT_EQ(Ordner(suche, tmp),
            (std::vector<std::string>{"deutsch", "englisch", "mathe", "physik"}));
  EXPECT_TRUE(suche.hinweise.empty());
  EXPECT_FALSE(suche.abgebrochen);

  const Lernprogramm& deutsch = Programm(suche, tmp, "deutsch");
  EXPECT_EQ(deutsch.kodierung, IniKodierung::Utf8);
  EXPECT_EQ(deutsch.lzkVerzeichnis, daten);
  EXPECT_EQ(deutsch.iniPfad, tmp.ansi() + S("deutsch/netzwerk.ini"));
  EXPECT_TRUE(deutsch.passwortGesetzt);
  EXPECT_EQ(deutsch.beschreibbar, Beschreibbarkeit::Ja);
  EXPECT_EQ(deutsch.probleme, Probleme{});

  const Lernprogramm& englisch = Programm(suche, tmp, "englisch");
  EXPECT_EQ(englisch.kodierung, IniKodierung::Utf16LE);
  EXPECT_EQ(englisch.iniPfad, tmp.ansi() + S("englisch/NETZWERK.INI"));
  EXPECT_FALSE(englisch.passwortGesetzt);
  // Another spelling of the same folder is no deviation.
  EXPECT_EQ(englisch.probleme, Probleme{P::KeinPasswort});

  EXPECT_EQ(Programm(suche, tmp, "mathe").kodierung, IniKodierung::Ansi);
  const Lernprogramm& physik = Programm(suche, tmp, "physik");
  EXPECT_EQ(physik.kodierung, IniKodierung::Utf16BE);
  EXPECT_EQ(physik.probleme, (Probleme{P::OrdnerFehlt, P::Abweichend}));
  // Three of the four installations name `daten`, counting englisch's other spelling, so it
  // becomes the usual directory.
  EXPECT_EQ(suche.ueblichesVerzeichnis, daten);
  // The two are englisch (KeinPasswort) and physik; deutsch and mathe have no problems.
  EXPECT_EQ(suche.MitProblemen(), 2u);

  // The explanations and the count line say it in the catalogue's words.
  EXPECT_EQ(ProblemText(physik, P::Abweichend, suche), MeldungAnsi(T::ProblemAbweichend, {daten}));
  EXPECT_EQ(ProblemText(physik, P::OrdnerFehlt, suche),
            MeldungAnsi(T::ProblemOrdnerFehlt, {tmp.ansi() + "anders"}));
  EXPECT_EQ(AnsiZuUtf8(SuchzeileText(suche)), "4 Lernprogramme, 2 mit Abweichungen");
}

TEST_F(Lernprogrammsuche_, GehtNurSoTiefWieGesagt) {
  tmp.Schreibe("a/b/c/d/e/f/netzwerk.ini", Ini(""));    // depth 6
  tmp.Schreibe("a/b/c/d/e/f/g/netzwerk.ini", Ini(""));  // depth 7
  // The folder a/b/c/d/e/f lies six levels below the root, and its g subfolder lies seven levels
  // down.
  EXPECT_EQ(Ordner(Suchen(), tmp), std::vector<std::string>{"a/b/c/d/e/f"});
  EXPECT_EQ(Ordner(Suchen(7), tmp), (std::vector<std::string>{"a/b/c/d/e/f", "a/b/c/d/e/f/g"}));
  EXPECT_TRUE(Ordner(Suchen(5), tmp).empty());
  // The folder searched is an installation itself.
  tmp.Schreibe("netzwerk.ini", Ini(""));
  // With depth 0 only the searched folder is looked at, and an installation there shows as "".
  EXPECT_EQ(Ordner(Suchen(0), tmp), std::vector<std::string>{""});
}

TEST_F(Lernprogrammsuche_, WerkzeugAnteileOhneProblem) {
  // Own files, a blank LZKVERZEICHNIS (the installation's own folder) and a
  // path per student whose parent exists: none of them is missing.
  tmp.Schreibe("eigene/netzwerk.ini", Ini("", "#1#", true));
  tmp.Schreibe("leer/netzwerk.ini", Ini("", "#1#"));
  fs::create_directory(tmp.path() / "home");
  // Only `home` exists. The per-student folder below it does not, and it still must not count as
  // missing.
  tmp.Schreibe("user/netzwerk.ini", Ini(tmp.ansi() + "home/%USERNAME%/lzk", "#1#"));
  const Lernprogrammsuche suche = Suchen();
  ASSERT_EQ(suche.programme.size(), 3u);
  // Three different places, none used by most: no deviation is marked.
  for (const Lernprogramm& p : suche.programme) EXPECT_EQ(p.probleme, Probleme{}) << p.verzeichnis;
  EXPECT_TRUE(suche.ueblichesVerzeichnis.empty());
  // A blank LZKVERZEICHNIS resolves to the installation's folder, written without a trailing
  // separator.
  EXPECT_EQ(Programm(suche, tmp, "leer").ort.pfad, tmp.ansi() + "leer");
}

TEST_F(Lernprogrammsuche_, ArbeitsstationspfadeUeberDieZuordnungen) {
#ifdef _WIN32
  GTEST_SKIP() << "path mappings serve the Linux school server; on Windows the workstations' "
                  "paths are this machine's own";
#endif
  fs::create_directory(tmp.path() / "srv");
  fs::create_directory(tmp.path() / "srv" / "lzk");
  // P: maps to tmp/srv. Q: has no mapping, so physik's path cannot be followed.
  zuordnungen = Pfadzuordnungen({{"P:", tmp.ansi() + "srv", ""}});
  tmp.Schreibe("mathe/netzwerk.ini", Ini("P:\\lzk"));
  tmp.Schreibe("physik/netzwerk.ini", Ini("Q:\\lzk"));
  // The mapped folder holds a learning program's decoy: it is student data.
  tmp.Schreibe("srv/lzk/x/netzwerk.ini", Ini(""));
  const Lernprogrammsuche suche = Suchen();
  EXPECT_EQ(Ordner(suche, tmp), (std::vector<std::string>{"mathe", "physik"}));
  const Lernprogramm& mathe = Programm(suche, tmp, "mathe");
  EXPECT_EQ(mathe.ort.art, Zuordnungsart::Zugeordnet);
  EXPECT_EQ(mathe.ort.pfad, tmp.ansi() + S("srv/lzk"));
  EXPECT_EQ(mathe.probleme, Probleme{});
  const Lernprogramm& physik = Programm(suche, tmp, "physik");
  EXPECT_EQ(physik.probleme, Probleme{P::NichtErreichbar});
  EXPECT_EQ(ProblemText(physik, P::NichtErreichbar, suche),
            MeldungAnsi(T::ProblemNichtErreichbar, {"Q:\\lzk"}));
}

TEST_F(Lernprogrammsuche_, UnlesbaresWirdGenanntUndDieSucheGehtWeiter) {
  Baum();
  // The first folder below the root ("deutsch") cannot be listed; the
  // netzwerk.ini read second ("englisch") cannot be read.
  platform.FehlerBei(Op::Auflisten, 2, kVerweigert);
  platform.FehlerBei(Op::DateiLesen, 1, kVerweigert);
  const Lernprogrammsuche suche = Suchen();
  EXPECT_EQ(Ordner(suche, tmp), (std::vector<std::string>{"englisch", "mathe", "physik"}));
  ASSERT_EQ(suche.hinweise.size(), 1u);
  EXPECT_EQ(suche.hinweise[0].art, Suchhinweisart::OrdnerNichtLesbar);
  EXPECT_EQ(SuchhinweisText(suche.hinweise[0]),
            MeldungAnsi(T::HinweisOrdnerNichtLesbar,
                        {tmp.ansi() + "deutsch", Ergebnis{kVerweigert}.Grund()}));
  const Lernprogramm& englisch = Programm(suche, tmp, "englisch");
  // The unreadable installation is still listed, marked as not readable, rather than being
  // dropped.
  EXPECT_FALSE(englisch.lesbar);
  EXPECT_EQ(englisch.probleme, Probleme{P::NichtLesbar});
  EXPECT_EQ(ProblemText(englisch, P::NichtLesbar, suche),
            MeldungAnsi(T::ProblemNichtLesbar, {Ergebnis{kVerweigert}.Grund()}));
}

#ifndef _WIN32
TEST_F(Lernprogrammsuche_, KeineVerknuepfungWirdGefolgtUndJedeDateiZaehltEinmal) {
  tmp.Schreibe("mathe/netzwerk.ini", Ini("", "#1#"));
  fs::create_directory_symlink(tmp.path() / "mathe", tmp.path() / "ordnerlink");
  fs::create_directory(tmp.path() / "dateilink");
  fs::create_symlink(tmp.path() / "mathe" / "netzwerk.ini",
                     tmp.path() / "dateilink" / "netzwerk.ini");
  fs::create_directory(tmp.path() / "fifo");
  // A named pipe sits where netzwerk.ini would be. The search must report it as IniKeineDatei
  // instead of reading it.
  ASSERT_EQ(mkfifo((tmp / "fifo/netzwerk.ini").c_str(), 0644), 0);
  // A second name of the same file: the same installation, listed once.
  fs::create_directory(tmp.path() / "zweitname");
  fs::create_hard_link(tmp.path() / "mathe" / "netzwerk.ini",
                       tmp.path() / "zweitname" / "netzwerk.ini");
  const Lernprogrammsuche suche = Suchen();
  EXPECT_EQ(Ordner(suche, tmp), std::vector<std::string>{"mathe"});
  // The root, dateilink, fifo, mathe, zweitname: the link to a folder is not entered.
  EXPECT_EQ(suche.ordner, 5u);
  ASSERT_EQ(suche.hinweise.size(), 2u);
  // The hints come in folder order: dateilink before fifo.
  EXPECT_EQ(suche.hinweise[0].art, Suchhinweisart::IniVerknuepfung);
  EXPECT_EQ(SuchhinweisText(suche.hinweise[0]),
            MeldungAnsi(T::HinweisIniVerknuepfung, {tmp.ansi() + "dateilink/netzwerk.ini"}));
  EXPECT_EQ(suche.hinweise[1].art, Suchhinweisart::IniKeineDatei);
  EXPECT_EQ(suche.hinweise[1].pfad, tmp.ansi() + "fifo/netzwerk.ini");
}

TEST_F(Lernprogrammsuche_, BeschreibbarkeitNachProgrammordnerUndSchreibschutz) {
  tmp.Schreibe("programme/mathe/netzwerk.ini", Ini("", "#1#"));
  tmp.Schreibe("nurlesen/netzwerk.ini", Ini("", "#1#"));
  fs::permissions(tmp.path() / "nurlesen" / "netzwerk.ini",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Version 6 turns on the program-files rule, and the folder is given with its separator as the
  // shell reports it.
  platform.SetzeWindows(6, tmp.ansi() + "programme/");
  const Lernprogrammsuche suche = Suchen();
  EXPECT_EQ(Programm(suche, tmp, "programme/mathe").beschreibbar, Beschreibbarkeit::Programmordner);
  // The file's permissions are read-only for everyone, which must give Schreibgeschuetzt rather
  // than Ja.
  EXPECT_EQ(Programm(suche, tmp, "nurlesen").beschreibbar, Beschreibbarkeit::Schreibgeschuetzt);
}

// The access the save needs is asked of the system as the search goes: a
// user who may not make the new file beside netzwerk.ini sees "kein
// Zugriff", whether or not he may write the file itself (the save replaces
// it); nothing is tried on disk.
TEST_F(Lernprogrammsuche_, OhneSchreibrechtKeinZugriff) {
  tmp.Schreibe("frei/netzwerk.ini", Ini("", "#1#"));
  tmp.Schreibe("ordnerzu/netzwerk.ini", Ini("", "#1#"));
  tmp.Schreibe("fremd/netzwerk.ini", Ini("", "#1#"));
  // ordnerzu's folder is not writable for group and others, while its file is. fremd's folder is
  // writable for all, while its file is not.
  chmod(tmp.path().c_str(), 0755);
  chmod((tmp / "frei").c_str(), 0777);
  chmod((tmp / "frei/netzwerk.ini").c_str(), 0666);
  chmod((tmp / "ordnerzu").c_str(), 0755);
  chmod((tmp / "ordnerzu/netzwerk.ini").c_str(), 0666);
  chmod((tmp / "fremd").c_str(), 0777);
  chmod((tmp / "fremd/netzwerk.ini").c_str(), 0644);
  // Each run gets a fresh TestPlatform, so no injected failures apply. It builds one "folder:
  // text" line per installation in UTF-8.
  const auto suchen = [&] {
    TestPlatform p;
    std::string stand;
    for (const Lernprogramm& l : LernprogrammeSuchen(p, tmp.ansi(), zuordnungen).programme)
      stand += AnsiZuUtf8(l.verzeichnis.substr(tmp.ansi().size()) + ": " +
                          BeschreibbarkeitText(l.beschreibbar)) +
               "\n";
    return stand;
  };
  const std::string soll = "frei: möglich\nfremd: möglich\nordnerzu: kein Zugriff\n";
  // For root every permission check passes, so the expected list is checked by running the same
  // search through AlsNobody.
  if (geteuid() == 0) {
    EXPECT_EQ(suchen(), "frei: möglich\nfremd: möglich\nordnerzu: möglich\n");
    EXPECT_EQ(AlsNobody(suchen), soll);
  } else {
    EXPECT_EQ(suchen(), soll);
  }
  // Each folder still holds only netzwerk.ini, so no probe file was created or left behind.
  for (const char* ordner : {"frei", "fremd", "ordnerzu"})
    EXPECT_EQ(tmp.Eintraege(ordner), std::vector<std::string>{"netzwerk.ini"}) << ordner;
}
#endif

TEST_F(Lernprogrammsuche_, VerweigerterZugriffWirdJeInstallationGefragt) {
  Baum();
  // The second installation found ("englisch") is refused by the system.
  platform.FehlerBei(Op::SchreibrechtPruefen, 2, kVerweigert);
  const Lernprogrammsuche suche = Suchen();
  // Permission is asked exactly once per installation, four calls for four installations, and the
  // second call is englisch's.
  EXPECT_EQ(platform.Aufrufe(Op::SchreibrechtPruefen), 4);
  std::vector<Beschreibbarkeit> stand;
  for (const Lernprogramm& p : suche.programme) stand.push_back(p.beschreibbar);
  EXPECT_EQ(stand,
            (std::vector<Beschreibbarkeit>{Beschreibbarkeit::Ja, Beschreibbarkeit::KeinZugriff,
                                           Beschreibbarkeit::Ja, Beschreibbarkeit::Ja}));
  EXPECT_EQ(AnsiZuUtf8(BeschreibbarkeitText(suche.programme[1].beschreibbar)), "kein Zugriff");
  // No problem of the installation: the count line stays as it was.
  EXPECT_EQ(AnsiZuUtf8(SuchzeileText(suche)), "4 Lernprogramme, 2 mit Abweichungen");
}

TEST_F(Lernprogrammsuche_, LaesstSichZwischenZweiOrdnernAnhalten) {
  Baum();
  Fortschritt fortschritt;
  // While the third folder ("englisch") is listed, the admin presses Abbrechen.
  platform.VorAufruf(Op::Auflisten, 3, [&] { fortschritt.Abbrechen(); });
  const Lernprogrammsuche suche = Suchen(kSuchtiefe, &fortschritt);
  EXPECT_TRUE(suche.abgebrochen);
  // The folder in hand is finished; nothing after it is listed.
  EXPECT_EQ(Ordner(suche, tmp), (std::vector<std::string>{"deutsch", "englisch"}));
  // No fourth listing happens, so mathe and physik are never reached.
  EXPECT_EQ(platform.Aufrufe(Op::Auflisten), 3);
  EXPECT_EQ(fortschritt.Stand().erledigt, 3u);
  EXPECT_EQ(AnsiZuUtf8(SuchzeileText(suche)),
            "Suche abgebrochen: 2 Lernprogramme, 1 mit Abweichungen");
}

// ---- Settings applied to many ---------------------------------------------

class Sammeluebernahme : public ::testing::Test {
 protected:
  std::vector<AnsiString> Verzeichnisse(std::initializer_list<const char*> namen) {
    std::vector<AnsiString> v;
    for (const char* n : namen) v.push_back(tmp.ansi() + n);
    return v;
  }
  std::string Protokoll() {
    std::string inhalt;
    // The log is read through platform.Echt(). The result of DateiLesen is not checked, so a
    // missing log yields an empty string and makes the find checks fail.
    platform.Echt().DateiLesen(
        MitTrenner(platform.AnwendungsdatenOrdner()) + "QuendalNetzwerk/protokoll.txt", inhalt,
        Leseart{1 << 20});
    return inhalt;
  }

  TempDir tmp;
  TestPlatform platform;
};

TEST_F(Sammeluebernahme, VorschauDannJedeDateiWieDasHauptfensterSpeichert) {
  fs::create_directory(tmp.path() / "lzk");
  const AnsiString ziel = tmp.ansi() + "lzk";
  tmp.Schreibe("deutsch/netzwerk.ini", Utf16(Ini("alt", ""), false));
  tmp.Schreibe("mathe/netzwerk.ini", Ini(ziel, "#9#"));
  tmp.Schreibe("physik/netzwerk.ini", Ini("alt", "#9#"));
  tmp.Schreibe("programme/kunst/netzwerk.ini", Ini("alt"));
  platform.SetzeWindows(6, tmp.ansi() + S("programme/"));
  // The bytes are kept to prove that a Gleich plan leaves mathe's file untouched.
  const std::string matheVorher = tmp.Lies("mathe/netzwerk.ini");

  Sammelwerte werte;
  werte.lzkVerzeichnis = ziel;
  werte.passwort = "#9#";
  std::vector<Uebernahme> plaene = UebernahmePlanen(
      platform,
      Verzeichnisse({"deutsch", "mathe", "physik", S("programme/kunst").c_str(), "fehlt"}), werte);
  ASSERT_EQ(plaene.size(), 5u);
  EXPECT_EQ(plaene[0].plan, Uebernahmeplan::Aendern);
  EXPECT_EQ(UebernahmeZeile(plaene[0]),
            tmp.ansi() + "deutsch: LZKVERZEICHNIS: alt -> " + ziel + "; PASSWORD: (neu gesetzt)");
  EXPECT_EQ(plaene[1].plan, Uebernahmeplan::Gleich);
  EXPECT_EQ(plaene[2].plan, Uebernahmeplan::Aendern);
  // kunst lies below the program folder that SetzeWindows set, so it is blocked.
  EXPECT_EQ(plaene[3].plan, Uebernahmeplan::Gesperrt);
  // The "fehlt" folder was never created, so there is no file to read.
  EXPECT_EQ(plaene[4].plan, Uebernahmeplan::NichtLesbar);
  // The preview wrote nothing.
  EXPECT_EQ(tmp.Lies("physik/netzwerk.ini"), Ini("alt", "#9#"));

  const std::vector<Uebernahmeergebnis> ergebnisse = UebernahmeAusfuehren(platform, plaene);
  std::vector<Uebernahmeausgang> ausgaenge;
  for (const Uebernahmeergebnis& r : ergebnisse) ausgaenge.push_back(r.ausgang);
  EXPECT_EQ(ausgaenge, (std::vector<Uebernahmeausgang>{
                           Uebernahmeausgang::Gespeichert, Uebernahmeausgang::Unveraendert,
                           Uebernahmeausgang::Gespeichert, Uebernahmeausgang::Gesperrt,
                           Uebernahmeausgang::NichtLesbar}));
  // Merged in place, in the file's encoding; every other line as it was.
  EXPECT_EQ(tmp.Lies("deutsch/netzwerk.ini"), Utf16(Ini(ziel, "#9#"), false));
  EXPECT_EQ(tmp.Lies("physik/netzwerk.ini"), Ini(ziel, "#9#"));
  EXPECT_EQ(tmp.Lies("mathe/netzwerk.ini"), matheVorher);
  EXPECT_EQ(tmp.Lies("programme/kunst/netzwerk.ini"), Ini("alt"));
  // The versions replaced are kept, and each save is logged.
  EXPECT_EQ(NetzwerkIniVersionen(platform, tmp.ansi() + S("physik/netzwerk.ini")).size(), 1u);
  EXPECT_TRUE(NetzwerkIniVersionen(platform, tmp.ansi() + S("mathe/netzwerk.ini")).empty());
  const std::string protokoll = Protokoll();
  EXPECT_NE(protokoll.find(AnsiZuUtf8(tmp.ansi() + S("physik/netzwerk.ini"))), std::string::npos);
  // Unlike physik, mathe's save does not appear in the log.
  EXPECT_EQ(protokoll.find(S("mathe/netzwerk.ini")), std::string::npos);
  EXPECT_EQ(AnsiZuUtf8(ErgebnisZeile(ergebnisse[3])),
            AnsiZuUtf8(tmp.ansi() + S("programme/kunst")) + ": nicht gespeichert (Programmordner)");
}

TEST_F(Sammeluebernahme, EinFehlerHaeltDieAnderenNichtAuf) {
  for (const char* n : {"a", "b", "c"}) tmp.Schreibe(std::string(n) + "/netzwerk.ini", Ini("alt"));
  Sammelwerte werte;
  // Only this field is set, and c's result below shows that only BENUTZE_EIGENE_DATEIEN changes.
  werte.eigeneDateien = true;
  std::vector<Uebernahme> plaene =
      UebernahmePlanen(platform, Verzeichnisse({"a", "b", "c"}), werte);
  // "a" is changed by another after the preview; writing "b" fails.
  tmp.Schreibe("a/netzwerk.ini", Ini("anders"));
  // a is not replaced, so the first replacement is b's.
  platform.FehlerBei(Op::Ersetzen, 1, kEA);
  const std::vector<Uebernahmeergebnis> ergebnisse = UebernahmeAusfuehren(platform, plaene);
  ASSERT_EQ(ergebnisse.size(), 3u);
  EXPECT_EQ(ergebnisse[0].ausgang, Uebernahmeausgang::Geaendert);
  EXPECT_EQ(ergebnisse[1].ausgang, Uebernahmeausgang::Fehlgeschlagen);
  EXPECT_EQ(ergebnisse[2].ausgang, Uebernahmeausgang::Gespeichert);
  EXPECT_EQ(tmp.Lies("a/netzwerk.ini"), Ini("anders"));
  EXPECT_EQ(tmp.Lies("b/netzwerk.ini"), Ini("alt"));
  EXPECT_EQ(tmp.Lies("c/netzwerk.ini"), Ini("alt", "#0A1B#", true));
  const AnsiString zeile = ErgebnisZeile(ergebnisse[1]);
  // rfind(..., 0) == 0 checks that the line begins with the catalogue text. Its second parameter
  // is left empty, and the reason must follow somewhere after it.
  EXPECT_EQ(zeile.rfind(MeldungAnsi(T::AusgangFehlgeschlagen, {tmp.ansi() + "b", ""}), 0), 0u)
      << zeile;
  EXPECT_NE(zeile.find(Ergebnis{kEA}.Grund()), AnsiString::npos) << zeile;
}

TEST_F(Sammeluebernahme, AnhaltenLaesstDieRestlichenUnberuehrt) {
  for (const char* n : {"a", "b"}) tmp.Schreibe(std::string(n) + "/netzwerk.ini", Ini("alt"));
  // The check below shows that only three fields of the copy are taken: eigene, LZKVERZEICHNIS and
  // the password.
  Sammelwerte werte = Sammelwerte::AusKopie(TNetziniRecord{false, "neu", "x", "#2#", true});
  EXPECT_EQ(werte.lzkVerzeichnis, AnsiString("neu"));
  EXPECT_EQ(werte.passwort, AnsiString("#2#"));
  std::vector<Uebernahme> plaene = UebernahmePlanen(platform, Verzeichnisse({"a", "b"}), werte);
  Fortschritt fortschritt;
  // The cancel comes before the first replacement, a's. That save still finishes, and only b is
  // skipped.
  platform.VorAufruf(Op::Ersetzen, 1, [&] { fortschritt.Abbrechen(); });
  const std::vector<Uebernahmeergebnis> ergebnisse =
      UebernahmeAusfuehren(platform, plaene, &fortschritt);
  EXPECT_EQ(ergebnisse[0].ausgang, Uebernahmeausgang::Gespeichert);
  EXPECT_EQ(ergebnisse[1].ausgang, Uebernahmeausgang::Ausgelassen);
  // Only the three settings: AUDIOPFAD and NAMEN_SPERREN of the copy stay out.
  EXPECT_EQ(tmp.Lies("a/netzwerk.ini"), Ini("neu", "#2#"));
  EXPECT_EQ(tmp.Lies("b/netzwerk.ini"), Ini("alt"));
}

}  // namespace
