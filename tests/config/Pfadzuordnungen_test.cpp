/*
 * Tests how the workstations' paths are mapped to local folders on a machine without Windows
 * paths. SambaLesen turns a Samba configuration into pairs of a workstations' path
 * "\\server\share" and a local folder, with one pair for each server name, and collects notes for
 * what it skips. Includes are followed once per file, whatever their spelling, up to a depth
 * limit, and only for regular files of bounded size. Pfadzuordnungen resolves a path forward with
 * Aufloesen, optionally spelt as on disk, and back with Zurueck; Laden puts the user's own pairs
 * from the settings before Samba's. A shared table of small configurations is also checked against
 * Samba's own testparm where it is installed.
 */
#include "config/Pfadzuordnungen.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "common/Lesegrenzen.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

// The fixture gives each test an empty temporary folder and a test platform whose settings are
// stored inside that folder.
class PfadzuordnungenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // On a system with Windows paths the workstations' paths are reached directly, so every test
    // here is skipped.
    if (kSystempfade == Pfadart::Windows)
      GTEST_SKIP() << "Windows reaches the workstations' paths itself: nothing is mapped there";
    // Settings written later by AbschnittSchreiben or EigeneZuordnungenSpeichern land under this
    // folder and disappear with it.
    platform.SetzeKonfiguration(dir.ansi() + "konfig");
  }
  // Names are appended to dir.ansi() without a separator, just as "konfig" is in SetUp.
  AnsiString Pfad(const std::string& name) const { return dir.ansi() + name; }
  TempDir dir;
  TestPlatform platform;
};

// The main file's [global] names the server once and gives two aliases, the second on a backslash
// continuation line, so every share appears under three server names. Blanks and case in parameter
// names do not count, so "Di rec tory" and "PATH" both set the path. A commented "path" line is
// ignored, and [ohne Pfad] yields neither a pair nor a note.
TEST_F(PfadzuordnungenTest, SambaSharesUnderEveryServerName) {
  dir.Schreibe("samba/smb.conf",
               "; Samba auf dem Schulserver\n"
               "[Global]\n"
               "   Netbios Name = SchulServer\n"
               "   netbios aliases = lzk-server \\\n"
               "        archiv\n"
               "   include = freigaben.conf\n"
               "   include = /etc/samba/%m.conf\n"
               "   include = fehlt.conf\n"
               "   include = smb.conf\n"
               "# path = /kommentar\n"
               "[homes]\n"
               "   path = /home/%U\n"
               "[printers]\n"
               "   path = /var/spool/samba\n"
               "[privat]\r\n"
               "   path = /home/%U/privat\r\n"
               "[ohne Pfad]\n"
               "   comment = nichts\n");
  dir.Schreibe("samba/freigaben.conf",
               "[LZK]\n"
               "\tPATH = /srv/samba/lzk\n"
               "  ; directory = /kommentar\n"
               "[Programme]\n"
               "Di rec tory=/srv/samba/programme\n");
  const SambaAuswertung s = SambaLesen(platform, Pfad("samba/smb.conf"));
  // The field is true here, after the main file was read; for a file that is not there it is false
  // (see the host-name test).
  ASSERT_TRUE(s.fehler);
  const AnsiString freigaben = Pfad("samba/freigaben.conf") + ", Zeile ";
  const std::vector<Pfadzuordnung> erwartet = {
      {"\\\\SchulServer\\LZK", "/srv/samba/lzk", freigaben + "2"},
      {"\\\\lzk-server\\LZK", "/srv/samba/lzk", freigaben + "2"},
      {"\\\\archiv\\LZK", "/srv/samba/lzk", freigaben + "2"},
      {"\\\\SchulServer\\Programme", "/srv/samba/programme", freigaben + "5"},
      {"\\\\lzk-server\\Programme", "/srv/samba/programme", freigaben + "5"},
      {"\\\\archiv\\Programme", "/srv/samba/programme", freigaben + "5"},
  };
  EXPECT_EQ(s.zuordnungen, erwartet);
  const AnsiString smb = Pfad("samba/smb.conf") + ", Zeile ";
  ASSERT_EQ(s.hinweise.size(), 6u);
  EXPECT_EQ(s.hinweise[0], "include /etc/samba/%m.conf (" + smb +
                               "7) wurde \xFC"
                               "bersprungen: der Pfad enth\xE4lt %-Platzhalter.");
  // Only the start of this note is fixed, because the reason after the colon is not pinned down
  // here.
  EXPECT_EQ(s.hinweise[1].rfind("include fehlt.conf (" + smb + "8) wurde nicht gelesen: ", 0), 0u)
      << s.hinweise[1];
  EXPECT_EQ(s.hinweise[2], "include smb.conf (" + smb +
                               "9) wurde \xFC"
                               "bersprungen: diese Datei wurde schon gelesen.");
  EXPECT_EQ(s.hinweise[3].rfind("[homes] (" + smb + "11)", 0), 0u) << s.hinweise[3];
  EXPECT_EQ(s.hinweise[4].rfind("[printers] (" + smb + "13)", 0), 0u) << s.hinweise[4];
  EXPECT_EQ(s.hinweise[5].rfind("Die Freigabe [privat] (" + smb + "16)", 0), 0u) << s.hinweise[5];
}

// The shares mapped (name and local folder), under the first server name.
using Freigaben = std::vector<std::pair<AnsiString, AnsiString>>;
// Keeps only the pairs under the first pair's server spelling and strips that prefix. For
// "\\SchulServer\LZK", find('\\', 2) hits index 13, so server is 14 and the share name is "LZK".
// The comparison is exact, so the same server spelt in another case is dropped; an empty list
// gives an empty result.
Freigaben FreigabenVon(const SambaAuswertung& s) {
  Freigaben f;
  if (s.zuordnungen.empty()) return f;
  const std::string_view erste = s.zuordnungen[0].arbeitsstationen;
  const std::size_t server = erste.find('\\', 2) + 1;
  for (const Pfadzuordnung& z : s.zuordnungen)
    if (z.arbeitsstationen.compare(0, server, erste.substr(0, server)) == 0)
      f.emplace_back(z.arbeitsstationen.substr(server), z.hier);
  return f;
}

// Includes are taken relative to the including file's folder: a/a.conf's "b.conf" is a/b.conf, and
// a/b.conf's "../smb.conf" is the main file again. Each spelling of a file already read becomes a
// note, never a second reading.
TEST_F(PfadzuordnungenTest, EveryFileIsReadOnceWhateverItsSpelling) {
  // Four spellings of the main file, two of a second one, and a loop
  // smb.conf -> a/a.conf -> a/b.conf -> ../smb.conf. Read by spelling, this
  // grew to thousands of copies of one share.
  dir.Schreibe("smb.conf",
               "[global]\n"
               "include = ./smb.conf\n"
               "include = .//smb.conf\n"
               "include = a/../smb.conf\n"
               "include = freigaben.conf\n"
               "include = ./freigaben.conf\n"
               "include = a/a.conf\n"
               "[lzk]\n"
               "path = /srv/lzk\n");
  dir.Schreibe("freigaben.conf", "[archiv]\npath = /srv/archiv\n");
  dir.Schreibe("a/a.conf", "include = b.conf\n[a]\npath = /srv/a\n");
  dir.Schreibe("a/b.conf", "include = ../smb.conf\n[b]\npath = /srv/b\n");
  const SambaAuswertung s = SambaLesen(platform, Pfad("smb.conf"));
  // The expected order follows the reading: freigaben.conf gives archiv; a/a.conf first includes
  // b.conf, which gives b, then its own [a]; only after that comes smb.conf's own [lzk].
  ASSERT_TRUE(s.fehler);
  // In the order Samba makes them: an include before a section goes first.
  EXPECT_EQ(FreigabenVon(s),
            (Freigaben{
                {"archiv", "/srv/archiv"}, {"b", "/srv/b"}, {"a", "/srv/a"}, {"lzk", "/srv/lzk"}}));
  const AnsiString wiederholt =
      " wurde \xFC"
      "bersprungen: diese Datei wurde schon gelesen.";
  const AnsiString smb = Pfad("smb.conf") + ", Zeile ";
  EXPECT_EQ(s.hinweise, (std::vector<AnsiString>{
                            "include ./smb.conf (" + smb + "2)" + wiederholt,
                            "include .//smb.conf (" + smb + "3)" + wiederholt,
                            "include a/../smb.conf (" + smb + "4)" + wiederholt,
                            "include ./freigaben.conf (" + smb + "6)" + wiederholt,
                            "include ../smb.conf (" + Pfad("a/b.conf") + ", Zeile 1)" + wiederholt,
                        }));
#ifndef _WIN32
  // A link is the file it leads to.
  ASSERT_EQ(symlink((dir / "freigaben.conf").c_str(), (dir / "verweis.conf").c_str()), 0);
  // The main file is replaced so that it includes freigaben.conf once directly and once through
  // the symbolic link; the link counts as the same file and yields only a note.
  dir.Schreibe("smb.conf", "include = freigaben.conf\ninclude = verweis.conf\n");
  const SambaAuswertung v = SambaLesen(platform, Pfad("smb.conf"));
  EXPECT_EQ(FreigabenVon(v), (Freigaben{{"archiv", "/srv/archiv"}}));
  EXPECT_EQ(v.hinweise,
            (std::vector<AnsiString>{"include verweis.conf (" + smb + "2)" + wiederholt}));
#endif
}

TEST_F(PfadzuordnungenTest, AnIncludeTooDeepIsNamedInTheNotes) {
  // smb.conf includes k1.conf, k1 includes k2, ... k11 includes k12.
  dir.Schreibe("smb.conf", "include = k1.conf\n");
  Freigaben erwartet;
  for (int i = 1; i <= 12; ++i) {
    const std::string n = std::to_string(i);
    dir.Schreibe("k" + n + ".conf", "include = k" + std::to_string(i + 1) + ".conf\n[s" + n +
                                        "]\npath = /" + n + "\n");
    // Because each file's include is read before its own section, deeper shares come first, so the
    // expected list is built by inserting at the front: s10, s9, and so on down to s1.
    if (i <= 10) erwartet.emplace(erwartet.begin(), "s" + n, "/" + n);
  }
  const SambaAuswertung s = SambaLesen(platform, Pfad("smb.conf"));
  EXPECT_EQ(FreigabenVon(s), erwartet);
  EXPECT_EQ(s.hinweise, (std::vector<AnsiString>{
                            "include k11.conf (" + Pfad("k10.conf") +
                                ", Zeile 1) wurde \xFC"
                                "bersprungen: zu viele Dateien ineinander "
                                "eingebunden (h\xF6"
                                "chstens 10).",
                        }));
}

#ifndef _WIN32
// A device, a named pipe and a folder are each refused by their type without being read. A file
// one byte over the bound is refused by its size, even though its content is a valid share; the
// share after the includes is still mapped.
TEST_F(PfadzuordnungenTest, OnlyRegularFilesOfBoundedSizeAreIncluded) {
  // A device, a pipe nobody writes into and a folder would block the start
  // or fill the memory; a file larger than the bound is refused unread.
  ASSERT_EQ(mkfifo((dir / "pipe.conf").c_str(), 0600), 0);
  dir.Schreibe("ordner.conf/x", "");
  {
    std::ofstream gross(dir / "gross.conf", std::ios::binary);
    gross << "[gross]\npath = /gross\n";
  }
  // resize_file pads with zero bytes up to one past Lesegrenze::kSmbConf.hoechstens, so only the
  // size check can stop this file.
  std::filesystem::resize_file(dir / "gross.conf", Lesegrenze::kSmbConf.hoechstens + 1);
  dir.Schreibe("smb.conf",
               "include = /dev/zero\n"
               "include = pipe.conf\n"
               "include = ordner.conf\n"
               "include = gross.conf\n"
               "[lzk]\n"
               "path = /srv/lzk\n");
  const SambaAuswertung s = SambaLesen(platform, Pfad("smb.conf"));
  EXPECT_EQ(FreigabenVon(s), (Freigaben{{"lzk", "/srv/lzk"}}));
  const AnsiString smb = Pfad("smb.conf") + ", Zeile ";
  const AnsiString keineDatei =
      ") wurde nicht gelesen: das ist keine gew\xF6hnliche Datei (sondern z. B. ein Ger\xE4t, "
      "eine Pipe oder ein Ordner).";
  EXPECT_EQ(s.hinweise, (std::vector<AnsiString>{
                            "include /dev/zero (" + smb + "1" + keineDatei,
                            "include pipe.conf (" + smb + "2" + keineDatei,
                            "include ordner.conf (" + smb + "3" + keineDatei,
                            "include gross.conf (" + smb +
                                "4) wurde nicht gelesen: die Datei ist "
                                "gr\xF6\xDF"
                                "er als 4 MB.",
                        }));

  // The configuration itself: nothing is mapped, and the note says why.
  ASSERT_TRUE(AbschnittSchreiben(platform, kAbschnittSamba, {{"Konfiguration", "/dev/zero"}}));
  SambaAuswertung samba;
  // With the main configuration itself pointing at a device, Laden maps nothing, and its single
  // note explains why.
  EXPECT_TRUE(Pfadzuordnungen::Laden(platform, &samba).Leer());
  EXPECT_EQ(samba.hinweise, (std::vector<AnsiString>{
                                "Die Samba-Konfiguration /dev/zero wurde nicht gelesen: das ist "
                                "keine gew\xF6hnliche Datei (sondern z. B. ein Ger\xE4t, eine Pipe "
                                "oder ein Ordner).",
                            }));
}
#endif

// Small configurations and the shares Samba serves from them (checked
// against Samba's own parser below).
struct Sambafall {
  // Describes the case and is printed when a check fails.
  const char* was;
  std::string smb;
  std::string include;  // inc.conf beside smb.conf, when not empty
  // The expected shares as name and local folder, in the order their pairs come out.
  Freigaben freigaben;
};
// Built once as a function-local static, this table is used both by the plain parser test and by
// the comparison with testparm, so each case is checked against the same expectation twice. In the
// [global] case, "path = /vor" before any section serves as a default for [vorher]; the later
// [global] does not change that share, and its "available = no" drops [aus] but is overridden by
// [an] and [eigen].
const std::vector<Sambafall>& Sambafaelle() {
  static const std::vector<Sambafall> faelle = {
      {"a section that appears again goes on with its share; the later path wins",
       "[lzk]\npath = /srv/alt\n[andere]\npath = /srv/andere\n[lzk]\npath = /srv/neu\n",
       "",
       {{"lzk", "/srv/neu"}, {"andere", "/srv/andere"}}},
      {"section names differing in case only are one share, spelt as first",
       "[LZK]\npath = /srv/a\n[lzk]\npath = /srv/b\n",
       "",
       {{"LZK", "/srv/b"}}},
      {"copy takes what the share does not set itself",
       "[lzk]\npath = /srv/lzk\n[kopie]\ncopy = LZK\n[eigen]\npath = /srv/eigen\ncopy = lzk\n",
       "",
       {{"lzk", "/srv/lzk"}, {"kopie", "/srv/lzk"}, {"eigen", "/srv/eigen"}}},
      {"shares that are not available or are printable serve no files",
       "[aus]\npath = /a\navailable = no\n[drucker]\npath = /d\nprintable = yes\n"
       "[druck2]\npath = /d2\nprint ok = True\n[an]\npath = /an\navailable = off\n"
       "available = 1\n[kopie]\ncopy = aus\n[nein]\npath = /n\nprintable = FALSE\n",
       "",
       {{"an", "/an"}, {"nein", "/n"}}},
      {"parameter names count neither case nor blanks, but underscores",
       "[a]\np_ath = /a\n[b]\nDi Rec Tory = /b\n[c]\n  PATH\t=  /c  \n",
       "",
       {{"b", "/b"}, {"c", "/c"}}},
      {"[global] sets the defaults of the shares made after it",
       "path = /vor\n[vorher]\ncomment = x\n[global]\npath = /g\navailable = no\n"
       "[aus]\ncomment = y\n[an]\navailable = yes\n[eigen]\npath = /e\navailable = yes\n",
       "",
       {{"vorher", "/vor"}, {"an", "/g"}, {"eigen", "/e"}}},
      {"[globals] and blanks in the name of [global]",
       "[ Glo bals ]\npath = /g\n[a]\ncomment = x\n",
       "",
       {{"a", "/g"}}},
      {"continuation lines join as they are; a comment ends with its line",
       "[a]\npath = /srv/\\\n   lzk\n[b]\n# kommentar \\\npath = /b\n; auch \\\n"
       "[c]\npath = /c \\  \n  d\n[d\\\ne]\npath = /de\n",
       "",
       {{"a", "/srv/ lzk"}, {"b", "/b"}, {"c", "/c d"}, {"de", "/de"}}},
      {"a run of blanks in a value or a section name counts as one",
       "[Klasse   5a]\npath = /srv/klasse  5a\n[klasse 5A]\ncomment = x\n[ab]\npath = /ab\n",
       "",
       {{"Klasse 5a", "/srv/klasse 5a"}, {"ab", "/ab"}}},
      {"[homes] and [printers] are no shares of folders",
       "[homes]\npath = /h\n[Printers]\npath = /p\n[lzk]\npath = /l\n",
       "",
       {{"lzk", "/l"}}},
      {"after the ] nothing counts; no comment inside a value",
       "[lzk] path = /x\npath = /srv/lzk ; alt\n",
       "",
       {{"lzk", "/srv/lzk ; alt"}}},
      {"an include goes on in the share it stands in",
       "[lzk]\ninclude = inc.conf\n[letzte]\npath = /l\n",
       "path = /aus/include\n[zweite]\npath = /z\n",
       {{"lzk", "/aus/include"}, {"zweite", "/z"}, {"letzte", "/l"}}},
      {"a share without a path serves nothing",
       "[leer]\ncomment = x\n[lzk]\npath = /l\n",
       "",
       {{"lzk", "/l"}}},
  };
  return faelle;
}

// Each case rewrites smb.conf; inc.conf is written only for the one case whose configuration
// includes it.
TEST_F(PfadzuordnungenTest, ReadsShareParametersAsSambaDoes) {
  for (const Sambafall& f : Sambafaelle()) {
    dir.Schreibe("smb.conf", f.smb);
    if (!f.include.empty()) dir.Schreibe("inc.conf", f.include);
    const SambaAuswertung s = SambaLesen(platform, Pfad("smb.conf"));
    EXPECT_EQ(FreigabenVon(s), f.freigaben) << f.was;
  }
}

#ifndef _WIN32
// What Samba's own parser ("testparm -s") serves from `datei`, read from its
// output: the sections with their "path", "available" and "printable"
// (a share's own value, else that of [global]). nullopt when Samba refuses
// the file.
std::optional<Freigaben> WieTestparm(const TempDir& dir, const std::string& datei) {
  // testparm runs in the temporary folder so that a relative include such as inc.conf resolves
  // there as well; its error output is discarded.
  const std::string befehl =
      "cd '" + dir.path().string() + "' && testparm -s '" + datei + "' 2>/dev/null";
  std::FILE* aus = popen(befehl.c_str(), "r");
  if (!aus) return std::nullopt;
  std::string text;
  char puffer[4096];
  // The whole output is collected before any line is parsed.
  for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, aus)) > 0;) text.append(puffer, n);
  // A non-zero exit status of testparm counts as refusing the file, as does a failed popen.
  if (pclose(aus) != 0) return std::nullopt;
  struct Abschnitt {
    std::string name;
    std::map<std::string, std::string> werte;
  };
  std::vector<Abschnitt> abschnitte;
  // Section lines of the form "[name]" open a section; lines that begin with a tab and hold " = "
  // are its parameters. The callback returns true for every line.
  ZeilenDurchgehen(text, [&](std::string_view zeile) {
    if (zeile.starts_with("[") && zeile.ends_with("]")) {
      abschnitte.push_back({std::string(zeile.substr(1, zeile.size() - 2)), {}});
    } else if (zeile.starts_with("\t") && !abschnitte.empty()) {
      // Worked example: for "\tpath = /srv/lzk", gleich is 5, the name is substr(1, 4) = "path",
      // and the value starts at index 8, giving "/srv/lzk".
      const std::size_t gleich = zeile.find(" = ");
      if (gleich != std::string_view::npos)
        abschnitte.back().werte[std::string(zeile.substr(1, gleich - 1))] =
            std::string(zeile.substr(gleich + 3));
    }
    return true;
  });
  std::map<std::string, std::string> global;
  for (const Abschnitt& a : abschnitte)
    if (a.name == "global") global = a.werte;
  Freigaben f;
  for (const Abschnitt& a : abschnitte) {
    // Looks up a parameter first in the share's own values, then in [global], and otherwise falls
    // back to the given default.
    auto wert = [&](const std::string& name, const std::string& sonst) {
      if (auto i = a.werte.find(name); i != a.werte.end()) return i->second;
      if (auto i = global.find(name); i != global.end()) return i->second;
      return sonst;
    };
    // These three sections are never shares of folders, matching what SambaLesen leaves out.
    if (a.name == "global" || a.name == "homes" || a.name == "printers") continue;
    const std::string pfad = wert("path", "");
    // Only an exact "Yes" for available and an exact "No" for printable count as serving, and a
    // share without a path serves nothing.
    if (wert("available", "Yes") == "Yes" && wert("printable", "No") == "No" && !pfad.empty())
      f.emplace_back(a.name, pfad);
  }
  return f;
}

TEST_F(PfadzuordnungenTest, ReadsTheSharesSambasOwnParserReads) {
  // Whether testparm exists is asked of the shell with "command -v"; without it the comparison is
  // skipped rather than failed.
  if (std::system("command -v testparm >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "testparm (Samba's parser, package samba-common-bin) is not installed";
  for (const Sambafall& f : Sambafaelle()) {
    dir.Schreibe("smb.conf", f.smb);
    if (!f.include.empty()) dir.Schreibe("inc.conf", f.include);
    const std::optional<Freigaben> samba = WieTestparm(dir, "smb.conf");
    ASSERT_TRUE(samba) << "testparm refuses the configuration: " << f.was;
    // The first check compares this parser with testparm, and the next compares testparm with the
    // table, so every table entry is confirmed by Samba itself.
    EXPECT_EQ(FreigabenVon(SambaLesen(platform, Pfad("smb.conf"))), *samba) << f.was;
    EXPECT_EQ(*samba, f.freigaben) << f.was;
  }
}
#endif

TEST_F(PfadzuordnungenTest, WithoutNetbiosNameTheHostNameInCapitalsServes) {
  dir.Schreibe("smb.conf", "[global]\nworkgroup = SCHULE\n[lzk]\npath = /srv/lzk/\n");
  platform.SetzeRechnername("schulserver");
  const SambaAuswertung s = SambaLesen(platform, Pfad("smb.conf"));
  EXPECT_EQ(s.zuordnungen, (std::vector<Pfadzuordnung>{{"\\\\SCHULSERVER\\lzk", "/srv/lzk/",
                                                        Pfad("smb.conf") + ", Zeile 4"}}));
  // A configuration that is not there leaves the field false.
  EXPECT_FALSE(SambaLesen(platform, Pfad("fehlt.conf")).fehler);
}

// Resolution without a platform is purely textual. P: leads to "\\schulserver\lzk" and on to the
// Samba pair, matched regardless of case; separators may be mixed, and "." and trailing separators
// drop out. The longest matching prefix wins (Archiv over lzk), and a match must cover whole
// names, so "lzkalt" does not match. The circle X: to Y: and back ends as NichtZugeordnet. Any
// ".." that climbs above the matched mapping's root is refused, even from Archiv to lzk. Paths
// with neither a drive nor a server are returned unchanged as Lokal.
TEST_F(PfadzuordnungenTest, ResolvesTheWorkstationsPaths) {
  const Pfadzuordnungen z({{"P:", "\\\\schulserver\\lzk", ""},
                           {"\\\\schulserver\\lzk\\Archiv", "/mnt/archiv", ""},
                           {"X:", "Y:", ""},
                           {"Y:", "X:\\", ""},
                           {"T:", "/srv/ende\\", ""},  // a local name may end in "\"
                           {"\\\\SCHULSERVER\\lzk", "/srv/samba/lzk/", "smb.conf, Zeile 3"}});
  using A = Zuordnungsart;
  const struct {
    const char* pfad;
    A art;
    const char* ziel;
  } faelle[] = {
      {"\\\\schulserver\\lzk\\Mathe5", A::Zugeordnet, "/srv/samba/lzk/Mathe5"},
      {"//SchulServer/LZK\\Mathe5//", A::Zugeordnet, "/srv/samba/lzk/Mathe5"},  // mixed, trailing
      {"\\\\schulserver\\lzk", A::Zugeordnet, "/srv/samba/lzk"},
      {"\\\\schulserver\\lzk\\.\\Mathe5", A::Zugeordnet, "/srv/samba/lzk/Mathe5"},
      {"P:\\Mathe5", A::Zugeordnet, "/srv/samba/lzk/Mathe5"},  // drive -> share -> folder
      {"p:/mathe5\\7a", A::Zugeordnet, "/srv/samba/lzk/mathe5/7a"},
      {"P:", A::Zugeordnet, "/srv/samba/lzk"},
      {"\\\\schulserver\\lzk\\archiv\\2020", A::Zugeordnet, "/mnt/archiv/2020"},  // longest
      {"\\\\schulserver\\lzkalt\\x", A::NichtZugeordnet, ""},  // a name is no prefix
      {"\\\\anderer\\lzk\\x", A::NichtZugeordnet, ""},
      {"Q:\\x", A::NichtZugeordnet, ""},
      {"X:\\schleife", A::NichtZugeordnet, ""},  // mappings in a circle end
      {"T:\\x", A::Zugeordnet, "/srv/ende\\/x"},
      {"\\\\schulserver\\lzk\\..\\..\\etc", A::Verweigert, ""},
      {"P:\\Mathe5\\..\\..", A::Verweigert, ""},
      {"\\\\schulserver\\lzk\\Archiv\\..", A::Verweigert, ""},
      {"/srv/daten", A::Lokal, "/srv/daten"},
      {"Daten", A::Lokal, "Daten"},
  };
  for (const auto& f : faelle) {
    const Aufloesung a = z.Aufloesen(f.pfad);
    EXPECT_EQ(a.art, f.art) << f.pfad;
    EXPECT_EQ(a.pfad, f.ziel) << f.pfad;
  }
}

// With a platform, each name below the mapped folder is looked up on disk regardless of case and
// returned as it is spelt there. From the first name that is missing or is a file, the rest is
// kept as typed and fehlt is set. The mapped folder "schule/fehlt" is looked up too: "schule" is
// found as "Schule" and "fehlt" is missing, which gives "Schule/fehlt/x".
TEST_F(PfadzuordnungenTest, AResolvedFolderIsSpeltAsOnDiskOrMarkedMissing) {
  dir.Schreibe("Schule/Deutsch/6a/Anna.lzk", "");
  const Pfadzuordnungen z({{"Q:", Pfad("Schule"), ""}, {"R:", Pfad("schule/fehlt"), ""}});
  const AnsiString schule = Pfad("Schule");
  const struct {
    const char* pfad;
    Zuordnungsart art;
    AnsiString ziel;
    bool fehlt;
  } faelle[] = {
      {"q:\\deutsch\\6A", Zuordnungsart::Zugeordnet, schule + "/Deutsch/6a", false},
      {"Q:\\DEUTSCH\\", Zuordnungsart::Zugeordnet, schule + "/Deutsch", false},
      {"Q:", Zuordnungsart::Zugeordnet, schule, false},
      // From the first name that is not there on, the rest stays as typed.
      {"q:\\deutsch\\6b\\Neu", Zuordnungsart::Zugeordnet, schule + "/Deutsch/6b/Neu", true},
      // A file is no folder.
      {"q:\\deutsch\\6a\\anna.lzk", Zuordnungsart::Zugeordnet, schule + "/Deutsch/6a/anna.lzk",
       true},
      // The mapped folder itself is looked up as well.
      {"r:\\x", Zuordnungsart::Zugeordnet, schule + "/fehlt/x", true},
      {"q:\\deutsch\\..\\..", Zuordnungsart::Verweigert, "", false},
      {"S:\\x", Zuordnungsart::NichtZugeordnet, "", false},
  };
  for (const auto& f : faelle) {
    const Aufloesung a = z.Aufloesen(f.pfad, platform);
    EXPECT_EQ(a.art, f.art) << f.pfad;
    EXPECT_EQ(a.pfad, f.ziel) << f.pfad;
    EXPECT_EQ(a.fehlt, f.fehlt) << f.pfad;
  }
  // An entry of exactly that name wins over one equal ignoring case.
  dir.Schreibe("Schule/deutsch/5a/x", "");
  // On a file system that ignores case, "Schule/deutsch/5a" lands inside the existing "Deutsch",
  // so the exact-name checks run only where both folders can exist side by side.
  if (!dir.Existiert("Schule/Deutsch/5a")) {  // a file system that keeps both
    EXPECT_EQ(z.Aufloesen("Q:\\deutsch\\5a", platform).pfad, schule + "/deutsch/5a");
    EXPECT_EQ(z.Aufloesen("Q:\\Deutsch\\6a", platform).pfad, schule + "/Deutsch/6a");
  }
}

// MitOrdnerstand returns one entry per mapping, in the same order and with the mapping unchanged.
// Only a local folder is looked up: a missing folder and a file both count as missing, while a
// workstations' path as the target is never looked up and never counts as missing.
TEST_F(PfadzuordnungenTest, EachMappingComesWithWhetherItsFolderIsMissing) {
  dir.Schreibe("Schule/Anna.lzk", "");
  const std::vector<Pfadzuordnung> liste = {
      {"Q:", Pfad("Schule"), ""},
      {"R:", Pfad("fehlt"), "smb.conf"},
      {"S:", Pfad("Schule/Anna.lzk"), ""},  // a file is no folder
      {"T:", "\\\\server\\lzk", ""},        // a workstations' path: never looked up
  };
  const std::vector<Zuordnungsstand> staende = MitOrdnerstand(platform, liste);
  ASSERT_EQ(staende.size(), liste.size());
  const bool fehlt[] = {false, true, true, false};
  for (std::size_t i = 0; i < liste.size(); ++i) {
    EXPECT_EQ(staende[i].zuordnung, liste[i]);
    EXPECT_EQ(staende[i].ordnerFehlt, fehlt[i]) << liste[i].hier;
  }
}

// Zurueck maps a local folder back to a workstations' path, comparing local paths regardless of
// case. The first entry in list order wins, so the user's own pair comes before the Samba pair
// with the same folder. The result uses backslashes even for the entry written with slashes, and a
// drive root comes back as "S:\". A backslash inside a local name, a climbing "..", a folder
// outside every mapping, or an input that is already a workstations' path all give nullopt.
TEST_F(PfadzuordnungenTest, MapsLocalFoldersBackToTheWorkstationsPaths) {
  const Pfadzuordnungen z({{"\\\\schulserver\\lzk", "/srv/samba/lzk", ""},
                           {"//schulserver/lzk/Archiv", "/mnt/archiv/", ""},
                           {"S:", "/srv/schule", ""},
                           {"P:", "\\\\schulserver\\lzk", ""},
                           {"\\\\SCHULSERVER\\lzk", "/srv/samba/lzk", "smb.conf, Zeile 3"}});
  const struct {
    const char* lokal;
    std::optional<AnsiString> erwartet;
  } faelle[] = {
      {"/srv/samba/lzk/Mathe5", "\\\\schulserver\\lzk\\Mathe5"},  // the own pair comes first
      {"/srv/samba/lzk/", "\\\\schulserver\\lzk"},
      {"/SRV/Samba/LZK/Mathe5", "\\\\schulserver\\lzk\\Mathe5"},
      {"/mnt/archiv/2020", "\\\\schulserver\\lzk\\Archiv\\2020"},
      {"/srv/schule", "S:\\"},
      {"/srv/schule/Klasse 5a", "S:\\Klasse 5a"},
      {"/srv/samba/lzkalt", std::nullopt},
      {"/srv/schule/a\\b", std::nullopt},  // would read as two names there
      {"/srv/samba/lzk/../../etc", std::nullopt},
      {"/home/lehrer", std::nullopt},
      {"\\\\schulserver\\lzk\\Mathe5", std::nullopt},  // no local folder
  };
  // Going back and then forth again must land on the same local folder.
  for (const auto& f : faelle) EXPECT_EQ(z.Zurueck(f.lokal), f.erwartet) << f.lokal;
  // What goes back comes forth to the same folder.
  EXPECT_EQ(z.Aufloesen(*z.Zurueck("/srv/schule/Klasse 5a")).pfad, "/srv/schule/Klasse 5a");
}

// Own pairs are stored in the settings and come back from Laden unchanged, with an empty source,
// ahead of the Samba pair. The Samba server name keeps the spelling given in its "netbios name",
// and P: resolves through the own pair on to Samba's share.
TEST_F(PfadzuordnungenTest, OwnPairsRoundTripAndComeBeforeSamba) {
  const std::vector<Pfadzuordnung> eigene = {{"P:", "\\\\schulserver\\lzk", ""},
                                             {"\\\\alt\\daten", "/srv/alt", ""}};
  ASSERT_TRUE(EigeneZuordnungenSpeichern(platform, eigene));
  dir.Schreibe("smb.conf", "[global]\nnetbios name = schulserver\n[lzk]\npath = /srv/samba/lzk\n");
  ASSERT_TRUE(AbschnittSchreiben(platform, kAbschnittSamba, {{"Konfiguration", Pfad("smb.conf")}}));

  SambaAuswertung samba;
  const Pfadzuordnungen z = Pfadzuordnungen::Laden(platform, &samba);
  std::vector<Pfadzuordnung> erwartet = eigene;
  erwartet.push_back({"\\\\schulserver\\lzk", "/srv/samba/lzk", Pfad("smb.conf") + ", Zeile 4"});
  EXPECT_EQ(z.Liste(), erwartet);
  EXPECT_TRUE(samba.hinweise.empty());
  EXPECT_EQ(z.Aufloesen("P:\\Mathe5").pfad, "/srv/samba/lzk/Mathe5");

  // A pair missing a side is left out; a gap in the numbers ends the list.
  ASSERT_TRUE(AbschnittSchreiben(platform, kAbschnittZuordnungen,
                                 {{"Arbeitsstationen1", "Q:"},
                                  {"Arbeitsstationen2", "R:"},
                                  {"DieserRechner2", "/srv/r"},
                                  {"Arbeitsstationen4", "T:"},
                                  {"DieserRechner4", "/srv/t"}}));
  Werkzeugeinstellungen e;
  ASSERT_TRUE(e.Laden(platform));
  // Arbeitsstationen1 has no DieserRechner1 partner and is left out, pair 2 is kept, and since
  // number 3 is missing, pair 4 is never read.
  EXPECT_EQ(EigeneZuordnungen(e), (std::vector<Pfadzuordnung>{{"R:", "/srv/r", ""}}));

  // A configuration named in the settings that cannot be read is reported.
  ASSERT_TRUE(
      AbschnittSchreiben(platform, kAbschnittSamba, {{"Konfiguration", Pfad("fehlt.conf")}}));
  // When the configuration named in the settings cannot be read, Laden reports it as a single note
  // whose text starts with the file's name.
  Pfadzuordnungen::Laden(platform, &samba);
  ASSERT_EQ(samba.hinweise.size(), 1u);
  EXPECT_EQ(samba.hinweise[0].rfind(
                "Die Samba-Konfiguration " + Pfad("fehlt.conf") + " wurde nicht gelesen: ", 0),
            0u);
}

}  // namespace
