/*
 * Checks how one directory's entries are sorted and acted on. OrdnerScannen counts student files
 * (.lzk in any case), INI files, USR files, other files and sub-directories, writes a status text
 * and returns the student count, and SchuelerdateienZaehlen and SchuelerUndKlassenLesen reach the
 * same count. ProgrammdateienLoeschen removes the top-level program files after copying each
 * regular one into the recovery area, and LoeschMeldung words its result. Every call goes through
 * a TestPlatform that can fail the n-th call of an operation with a chosen errno, and the readers
 * stop once a Fortschritt is cancelled.
 */
#include "classes/Ordnerscan.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "common/Meldungen.h"
#include "common/Wiederherstellung.h"
#include "platform/Codec.h"
#include "support/Eintragsbremse.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

namespace fs = std::filesystem;
using Namen = std::vector<std::string>;

class OrdnerscanTest : public ::testing::Test {
 protected:
  void Dateien(std::initializer_list<const char*> namen) {
    for (const char* n : namen) dir.Schreibe(n, "x");
  }
  void Ordner(const char* name) { fs::create_directories(dir.path() / name); }
  // Deletes as the windows do and keeps the message they would show.
  void Loeschen(const AnsiString& pfad) {
    meldungen.push_back(LoeschMeldung(ProgrammdateienLoeschen(platform, pfad)));
  }
  TempDir dir;
  TestPlatform platform;
  std::vector<AnsiString> meldungen;
};

// Flattens the five counters of a Scanergebnis into one comparable value, so a single EXPECT_EQ
// checks them all and a failure prints them as lzk/ini/usr/sonstige/verz.
struct Zaehler {
  int lzk, ini, usr, sonstige, verz;
  bool operator==(const Zaehler&) const = default;
};
Zaehler Von(const Scanergebnis& e) {
  return {e.schuelerdateien, e.iniDateien, e.usrDateien, e.sonstige, e.ordner};
}
std::ostream& operator<<(std::ostream& o, const Zaehler& z) {
  return o << z.lzk << "/" << z.ini << "/" << z.usr << "/" << z.sonstige << "/" << z.verz;
}

TEST_F(OrdnerscanTest, KindsOfEntries) {
  // Names that differ in more than case, as a Windows disk needs them.
  Dateien({"Max.lzk", "Moritz.Lzk", "Nina.LZK", "a.b.LZK", ".LZK", ".versteckt.lzk",  // student
           "Max.lzk.bak", "Max.lzkx", "Max", "Moritz.", "lzk", "x.l zk",              // foreign
           "netzwerk.ini", "A.INI", ".ini",                                           // INI
           "x.usr", "y.USR"});                                                        // USR
  Ordner("1a.LZK");
  Ordner("2b");
  Ordner(".versteckt");
  Scanergebnis e;
  EXPECT_EQ(OrdnerScannen(platform, dir.ansi(), e), 6);
  // Six student files, since a hidden name and one that is only the extension count; six foreign,
  // since text after .lzk, a trailing dot or a bare lzk do not; three INI with .ini alone among
  // them; two USR; three directories, the hidden one and 1a.LZK included.
  EXPECT_EQ(Von(e), (Zaehler{6, 3, 2, 6, 3}));
  EXPECT_EQ(SchuelerdateienZaehlen(platform, dir.ansi()), 6);
  // The status panel's single listing gives both numbers the same way.
  Klassenordnerliste klassen;
  EXPECT_EQ(SchuelerUndKlassenLesen(platform, dir.ansi(), klassen), 6);
  // Unlike the scan's directory count, the class list leaves out the hidden folder.
  EXPECT_EQ(klassen.Namen(), (Namen{"1a.LZK", "2b"}));
  klassen.Setzen({"alt"});
  EXPECT_EQ(SchuelerUndKlassenLesen(platform, dir.ansi() + "fehlt", klassen), 0);
  EXPECT_TRUE(klassen.Namen().empty());
}

TEST_F(OrdnerscanTest, EmptyAndMissingDirectories) {
  const std::string leer = dir.ansi();
  const std::string fehlt = dir.ansi() + "fehlt";
  for (const std::string& pfad : {leer, fehlt}) {
    Scanergebnis e;
    // Stale values are set so the checks below prove each call resets counters and status.
    e.schuelerdateien = 7;
    e.status = "alt";
    EXPECT_EQ(OrdnerScannen(platform, pfad, e), 0);
    EXPECT_EQ(Von(e), (Zaehler{0, 0, 0, 0, 0}));
    EXPECT_EQ(e.status, "Das angegebene Verzeichnis \"" + pfad + "\" ist leer!");
    EXPECT_EQ(SchuelerdateienZaehlen(platform, pfad), 0);
  }
  // The first listing call fails, so the file written next is never seen.
  platform.FehlerBei(Op::Auflisten, 1, EACCES);
  dir.Schreibe("a.lzk", "x");
  Scanergebnis e;
  EXPECT_EQ(OrdnerScannen(platform, leer, e), 0) << "a listing that cannot start counts as empty";
}

TEST_F(OrdnerscanTest, StatusText) {
  const std::string kopf = "Das angegebene Verzeichnis  " + dir.path().string() + " enth\xE4lt \r";
  // Each line gives a count and a kind: directories, student files, other program files (INI and
  // USR together, so 2 USR plus 3 INI give 5 in the third case) and unknown files; a kind with
  // zero is left out, and a singular line ends with a blank before the carriage return where a
  // plural one does not.
  struct Fall {
    std::vector<const char*> dateien;
    std::vector<const char*> ordner;
    std::string zeilen;
  } faelle[] = {
      {{"a.lzk", "a.usr", "a.txt"},
       {"1a"},
       Utf8ZuAnsi("1 Verzeichnis \r1 Schülerdatendatei \r1 sonstige Quendal-Datei \r1 unbekannte "
                  "Datei\r")},
      {{"a.lzk", "b.lzk", "c.lzk", "a.ini", "b.ini"},
       {"1a"},
       Utf8ZuAnsi("1 Verzeichnis \r3 Schülerdatendateien\r2 sonstige Quendal-Dateien\r")},
      {{"a.usr", "b.usr", "a.ini", "b.ini", "c.ini"}, {}, "5 sonstige Quendal-Dateien\r"},
      {{"a", "b.txt"}, {"1a", "1b"}, "2 Verzeichnisse\r2 unbekannte Dateien\r"},
      {{"a.ini"}, {}, "1 sonstige Quendal-Datei \r"},
  };
  for (const Fall& f : faelle) {
    // Emptied for every case so the files of the case before do not add to the counts.
    fs::remove_all(dir.path());
    fs::create_directory(dir.path());
    for (const char* d : f.dateien) dir.Schreibe(d, "x");
    for (const char* o : f.ordner) Ordner(o);
    Scanergebnis e;
    OrdnerScannen(platform, dir.path().string(), e);
    EXPECT_EQ(e.status, kopf + f.zeilen);
  }
}

TEST_F(OrdnerscanTest, PathWithAndWithoutSeparator) {
  Dateien({"a.lzk", "b.ini"});
  Scanergebnis mit, ohne;
  EXPECT_EQ(OrdnerScannen(platform, dir.ansi(), mit), 1);
  EXPECT_EQ(OrdnerScannen(platform, dir.path().string(), ohne), 1);
  EXPECT_EQ(Von(mit), Von(ohne));
  // The status repeats the path exactly as passed, with or without its separator.
  EXPECT_NE(mit.status.find(dir.ansi() + " enth"), std::string::npos);
  EXPECT_NE(ohne.status.find(dir.path().string() + " enth"), std::string::npos);
}

TEST_F(OrdnerscanTest, CountIgnoresSubDirectories) {
  Ordner("1a");
  dir.Schreibe("1a/a.lzk", "x");
  dir.Schreibe("1a/b.lzk", "x");
  // Only the top level counts: the two files inside 1a add nothing to the base.
  EXPECT_EQ(SchuelerdateienZaehlen(platform, dir.ansi()), 0);
  EXPECT_EQ(SchuelerdateienZaehlen(platform, dir / "1a"), 2);
}

TEST_F(OrdnerscanTest, DeletesAllProgramFiles) {
  Dateien({"a.lzk", "B.LZK", ".c.lzk", "d.ini", "e.Usr", "fremd.txt", "ohnepunkt"});
  Ordner("1a.LZK");
  dir.Schreibe("1a.LZK/innen.lzk", "x");
  Loeschen(dir.path().string());
  // Five program files in any case, the hidden one included; the directory named like a student
  // file and what lies inside it are left alone.
  EXPECT_EQ(meldungen, Namen{Utf8ZuAnsi("5 von 5 Quendal-Dateien gelöscht!")});
  EXPECT_EQ(dir.Eintraege(), (Namen{"1a.LZK", "fremd.txt", "ohnepunkt"}));
  EXPECT_EQ(dir.Eintraege("1a.LZK"), Namen{"innen.lzk"});
}

TEST_F(OrdnerscanTest, DeletionReportsWhatWasLeft) {
  Dateien({"a.lzk", "b.lzk", "c.lzk", "fremd.txt"});
  fs::permissions(dir.path() / "b.lzk", fs::perms::owner_read | fs::perms::others_read);
  Loeschen(dir.ansi());
  // The read-only b.lzk cannot be removed, so two of three; fremd.txt is never counted.
  EXPECT_EQ(meldungen, Namen{Utf8ZuAnsi("Nur 2 von 3 Quendal-Dateien konnten gelöscht werden!")});
  EXPECT_EQ(dir.Eintraege(), (Namen{"b.lzk", "fremd.txt"}));

  meldungen.clear();
  fs::permissions(dir.path() / "b.lzk", fs::perms::owner_write, fs::perm_options::add);
  Dateien({"x.ini", "y.usr"});
  // Now b.lzk, x.ini and y.usr are the three program files; the second delete call fails, so again
  // two of three, leaving that file beside fremd.txt.
  platform.FehlerBei(Op::Loeschen, 2, EBUSY);  // a file in use
  Loeschen(dir.ansi());
  EXPECT_EQ(meldungen, Namen{Utf8ZuAnsi("Nur 2 von 3 Quendal-Dateien konnten gelöscht werden!")});
  EXPECT_EQ(dir.Eintraege().size(), 2u);
}

TEST_F(OrdnerscanTest, DeletedFilesCanBePutBackAndAFileWithoutACopyStays) {
  Dateien({"a.lzk", "b.ini", "fremd.txt"});
  // The copy of the second file fails (each file's copy and record are
  // linked in turn): it stays, and the message says why.
  platform.FehlerBei(Op::Verknuepfen, 3, EIO);
  Loeschen(dir.ansi());
  ASSERT_EQ(meldungen.size(), 1u);
  const AnsiString nur = Utf8ZuAnsi("Nur 1 von 2 Quendal-Dateien konnten gelöscht werden!");
  // The count line is followed by two carriage returns and then the reason the copy failed.
  EXPECT_EQ(meldungen[0].substr(0, nur.size() + 2), nur + "\r\r");
  EXPECT_NE(meldungen[0].find(Ergebnis{EIO}.Grund()), AnsiString::npos);
  EXPECT_EQ(dir.Eintraege().size(), 2u);  // the one not copied, and fremd.txt
  // The one deleted lies whole in the recovery area.
  const std::vector<Sicherung> liste = SicherungenLesen(platform);
  ASSERT_EQ(liste.size(), 1u);
  // Restoring under its own file name puts the deleted file back beside the two that stayed.
  EXPECT_EQ(Wiederherstellen(platform, liste[0], liste[0].Dateiname()),
            Wiederherstellung::wiederhergestellt);
  EXPECT_EQ(dir.Eintraege(), (Namen{"a.lzk", "b.ini", "fremd.txt"}));
}

#ifndef _WIN32
// Links, a FIFO and a device named like program files are removed themselves,
// never read (no block, no copy of what they point to); the real file goes
// into the recovery area as always.
TEST_F(OrdnerscanTest, LinksAndSpecialFilesAreRemovedThemselvesNeverRead) {
  TempDir aussen;
  aussen.Schreibe("geheim.txt", "GEHEIM");
  Ordner("7a");
  dir.Schreibe("7a/Anna.LZK", "Anna");
  fs::create_symlink(aussen / "geheim.txt", dir / "7a/Evil.lzk");
  fs::create_symlink("/dev/zero", dir / "7a/Null.lzk");
  ASSERT_EQ(mkfifo((dir / "7a/X.lzk").c_str(), 0666), 0);
  Loeschen(dir.ansi() + "7a");
  // All four count as deleted although only the real file gets a copy.
  EXPECT_EQ(meldungen, Namen{Utf8ZuAnsi("4 von 4 Quendal-Dateien gelöscht!")});
  EXPECT_TRUE(dir.Eintraege("7a").empty());
  // The file a link pointed to keeps its content.
  EXPECT_EQ(aussen.Lies("geheim.txt"), "GEHEIM");
  const std::vector<Sicherung> liste = SicherungenLesen(platform);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].Dateiname(), "Anna.LZK");
}
#endif

TEST_F(OrdnerscanTest, DeletingNothing) {
  Dateien({"fremd.txt"});
  Loeschen(dir.ansi());
  Loeschen(dir.ansi() + "fehlt");
  // A folder without program files and a missing folder give the same zero report rather than an
  // error.
  EXPECT_EQ(meldungen, (Namen{Utf8ZuAnsi("0 von 0 Quendal-Dateien gelöscht!"),
                              Utf8ZuAnsi("0 von 0 Quendal-Dateien gelöscht!")}));
  EXPECT_EQ(dir.Eintraege(), Namen{"fremd.txt"});
}

// The readers behind the status panel, the class list and the scan of a
// folder stop between two entries once asked (a large directory on a file
// server is not read to its end for an answer nobody waits for) and leave
// what they fill as it was; not asked, the same listing runs to its end.
TEST_F(OrdnerscanTest, ReadersStopBetweenEntriesAndLeaveWhatTheyFillAsItWas) {
  for (int i = 0; i < 10; ++i) dir.Schreibe("Kind" + std::to_string(i) + ".LZK", "x");
  Ordner("5a");
  Ordner("5b");
  Ordner("6a");
  Eintragsbremse bremse;
  Klassenordnerliste klassen;
  Scanergebnis scan;
  const struct {
    const char* was;
    std::function<void(const Fortschritt*)> lesen;
  } faelle[] = {
      {"status panel",
       [&](const Fortschritt* f) { SchuelerUndKlassenLesen(bremse, dir.ansi(), klassen, f); }},
      {"student files",
       [&](const Fortschritt* f) { SchuelerdateienZaehlen(bremse, dir.ansi(), f); }},
      {"class list",
       [&](const Fortschritt* f) { KlassenordnerLesen(bremse, dir.ansi(), klassen, f); }},
      {"scan of a folder",
       [&](const Fortschritt* f) { OrdnerScannen(bremse, dir.ansi(), scan, f); }},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.was);
    // Reset each round, since the uncancelled run below replaces the list.
    klassen.Setzen({"alt"});
    Fortschritt halt;
    bremse.geliefert = 0;
    bremse.nachEintrag = [&halt](int n) {
      // Cancelling after the third entry must stop the reader before it takes a fourth.
      if (n == 3) halt.Abbrechen();
    };
    fall.lesen(&halt);
    EXPECT_EQ(bremse.geliefert.load(), 3);
    // A cancelled reader leaves the preset list and the empty status as they were.
    EXPECT_EQ(klassen.Namen(), Namen{"alt"});
    EXPECT_TRUE(scan.status.empty());

    bremse.geliefert = 0;
    bremse.nachEintrag = nullptr;
    Fortschritt ungestoert;
    fall.lesen(&ungestoert);
    // Thirteen entries, ten student files and three class folders, all delivered when nobody
    // cancels.
    EXPECT_EQ(bremse.geliefert.load(), 13);
    // Cleared so the next case's check of an empty status starts from nothing.
    scan = Scanergebnis{};
  }
}

}  // namespace
