#include "platform/SicherSchreiben.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <ctime>
#include <filesystem>

#include <cerrno>

#ifndef EDQUOT
#define EDQUOT 122  // Linux's number; the C library of mingw-w64 lacks it
#endif

#include <gtest/gtest.h>

#include "support/Dateiattribute.h"
#include "support/Fehlerpruefung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "common/Lesegrenzen.h"

namespace {

using Namen = std::vector<std::string>;

const std::string kAlt = "alt\r\nBENUTZE_EIGENE_DATEIEN=OFF\r\n\xE4\r\n";
const std::string kNeu(100000, 'n');  // long enough for several write calls

class SicherSchreibenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Schreibe("netzwerk.ini", kAlt);
#ifndef _WIN32
    chmod((dir / "netzwerk.ini").c_str(), 0640);
#endif
  }
  // The permission bits (POSIX); on Windows the read-only attribute as 0444
  // and 0640 for a writable file, so the same expectations hold.
  unsigned Modus(const std::string& name) const {
#ifdef _WIN32
    const auto p = std::filesystem::status(dir.path() / name).permissions();
    return (p & std::filesystem::perms::owner_write) == std::filesystem::perms::none ? 0444u
                                                                                     : 0640u;
#else
    struct stat st {};
    stat((dir / name).c_str(), &st);
    return st.st_mode & 07777;
#endif
  }
  AnsiString Ziel() const { return dir.ansi() + "netzwerk.ini"; }

  TempDir dir;
  TestPlatform platform;
};

TEST_F(SicherSchreibenTest, ReplacesContentAndKeepsPermissions) {
  ASSERT_TRUE(DateiSicherSchreiben(platform, Ziel(), kNeu));
  EXPECT_EQ(dir.Lies("netzwerk.ini"), kNeu);
  EXPECT_EQ(dir.Eintraege(), Namen{"netzwerk.ini"});
  EXPECT_EQ(Modus("netzwerk.ini"), 0640u);
  EXPECT_EQ(platform.Aufrufe(Op::Synchronisieren), 1);
  EXPECT_EQ(platform.Aufrufe(Op::Ersetzen), 1);
}

TEST_F(SicherSchreibenTest, FindsTheOldFileIgnoringCase) {
  ASSERT_TRUE(DateiSicherSchreiben(platform, dir.ansi() + "NETZWERK.INI", "neu"));
  EXPECT_EQ(dir.Eintraege(), Namen{"netzwerk.ini"});
  EXPECT_EQ(dir.Lies("netzwerk.ini"), "neu");
  EXPECT_EQ(Modus("netzwerk.ini"), 0640u);
}

TEST_F(SicherSchreibenTest, NewFileGetsDefaultPermissions) {
#ifdef _WIN32
  const Ergebnis e = DateiSicherSchreiben(platform, dir.ansi() + "klasse.txt", "");
#else
  const mode_t maske = umask(022);
  const Ergebnis e = DateiSicherSchreiben(platform, dir.ansi() + "klasse.txt", "");
  umask(maske);
#endif
  ASSERT_TRUE(e);
  EXPECT_EQ(dir.Eintraege(), (Namen{"klasse.txt", "netzwerk.ini"}));
  EXPECT_EQ(dir.Lies("klasse.txt"), "");
  EXPECT_EQ(Modus("klasse.txt"), kSystempfade == Pfadart::Windows ? 0640u : 0644u);
  EXPECT_EQ(platform.Aufrufe(Op::RechteUebernehmen), 0);
}

TEST_F(SicherSchreibenTest, ShortWritesAreContinued) {
  platform.KurzSchreiben(1, 7);
  platform.KurzSchreiben(2, 1);
  ASSERT_TRUE(DateiSicherSchreiben(platform, Ziel(), kNeu));
  EXPECT_EQ(dir.Lies("netzwerk.ini"), kNeu);
  EXPECT_GE(platform.Aufrufe(Op::Schreiben), 3);
}

TEST_F(SicherSchreibenTest, TakenTemporaryNameIsRetried) {
  platform.FehlerBei(Op::Oeffnen, 1, Fehlernummer(Fehlerart::Vorhanden));
  platform.FehlerBei(Op::Oeffnen, 2, Fehlernummer(Fehlerart::Vorhanden));
  ASSERT_TRUE(DateiSicherSchreiben(platform, Ziel(), "neu"));
  EXPECT_EQ(platform.Aufrufe(Op::Oeffnen), 3);
  EXPECT_EQ(dir.Lies("netzwerk.ini"), "neu");
}

// Each step of the save made to fail: the old file stays byte for byte with
// its permissions, and no temporary file is left behind.
TEST_F(SicherSchreibenTest, FailureAtEveryStepLeavesTheOldFile) {
  struct Fall {
    const char* name;
    std::function<void(TestPlatform&)> scharf;
    int erwartet;
  } faelle[] = {
      {"Oeffnen", [](TestPlatform& p) { p.FehlerBei(Op::Oeffnen, 1, EACCES); }, EACCES},
      {"Oeffnen always exists",
       [](TestPlatform& p) { p.ImmerFehler(Op::Oeffnen, Fehlernummer(Fehlerart::Vorhanden)); },
       Fehlernummer(Fehlerart::Vorhanden)},
      {"first Schreiben", [](TestPlatform& p) { p.FehlerBei(Op::Schreiben, 1, ENOSPC); }, ENOSPC},
      {"short write then failure",
       [](TestPlatform& p) {
         p.KurzSchreiben(1, 10);
         p.FehlerBei(Op::Schreiben, 2, EIO);
       },
       EIO},
      {"write without progress", [](TestPlatform& p) { p.KurzSchreiben(1, 0); },
       Fehlernummer(Fehlerart::EinAusgabe)},
      {"Synchronisieren", [](TestPlatform& p) { p.FehlerBei(Op::Synchronisieren, 1, EIO); }, EIO},
      {"Schliessen", [](TestPlatform& p) { p.FehlerBei(Op::Schliessen, 1, EDQUOT); }, EDQUOT},
      {"RechteUebernehmen", [](TestPlatform& p) { p.FehlerBei(Op::RechteUebernehmen, 1, EPERM); },
       EPERM},
      {"Ersetzen", [](TestPlatform& p) { p.FehlerBei(Op::Ersetzen, 1, EXDEV); }, EXDEV},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TestPlatform p;
    f.scharf(p);
    EXPECT_EQ(DateiSicherSchreiben(p, Ziel(), kNeu).fehler, f.erwartet);
    EXPECT_EQ(dir.Lies("netzwerk.ini"), kAlt);
    EXPECT_EQ(Modus("netzwerk.ini"), 0640u);
    EXPECT_EQ(dir.Eintraege(), Namen{"netzwerk.ini"});
    // Whatever was opened was closed exactly once.
    EXPECT_LE(p.Aufrufe(Op::Schliessen), 1);
  }
}

TEST_F(SicherSchreibenTest, FailedReplaceOfAReadOnlyFileLeavesNoTemporaryFile) {
  SchreibschutzSetzen(dir / "netzwerk.ini");
  platform.FehlerBei(Op::Ersetzen, 1, EXDEV);
  EXPECT_EQ(DateiSicherSchreiben(platform, Ziel(), kNeu).fehler, EXDEV);
  EXPECT_EQ(dir.Eintraege(), Namen{"netzwerk.ini"});
  EXPECT_EQ(dir.Lies("netzwerk.ini"), kAlt);
  EXPECT_EQ(Modus("netzwerk.ini"), 0444u);
}

// The directory may be writable by the clients. Whoever swaps the temporary
// file for a link to a file elsewhere, at any step before the rename, changes
// neither that file nor its permissions, and no link takes the saved name.
TEST_F(SicherSchreibenTest, ALinkPlantedDuringTheSaveChangesNothingOutside) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links need a privilege on Windows that a test cannot count on";
#else
  TempDir draussen;
  draussen.Schreibe("geheim", "fremd");
  chmod((draussen / "geheim").c_str(), 0600);
  for (const Op schritt : {Op::Synchronisieren, Op::RechteUebernehmen, Op::Kennung, Op::Ersetzen}) {
    SCOPED_TRACE(static_cast<int>(schritt));
    TestPlatform p;
    p.VorAufruf(schritt, 1, [&] {
      for (const std::string& name : dir.Eintraege())
        if (name.rfind(".netzwerk.ini.tmp", 0) == 0) {
          std::filesystem::remove(dir / name);
          std::filesystem::create_symlink(draussen / "geheim", dir / name);
        }
    });
    EXPECT_FALSE(DateiSicherSchreiben(p, Ziel(), kNeu));
    struct stat st {};
    lstat((draussen / "geheim").c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(draussen.Lies("geheim"), "fremd");
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "netzwerk.ini"));
    EXPECT_EQ(dir.Lies("netzwerk.ini"), kAlt);
    EXPECT_EQ(dir.Eintraege(), Namen{"netzwerk.ini"});
  }
#endif
}

// What a killed save leaves behind is cleared away by the next save in that
// directory: only this program's own temporary files, only regular files,
// only old ones (a young one may belong to a save running elsewhere).
TEST_F(SicherSchreibenTest, LeftoversOfAKilledSaveAreRemovedByTheNextSave) {
  const auto alt = [&](const std::string& name, int minuten) {
    Zurueckdatieren(dir.path() / name, minuten);
  };
  for (const char* name :
       {".netzwerk.ini.tmp12", ".NETZWERK.INI.tmp3", ".Anna.lzk.tmp77", ".jung.lzk.tmp5",
        ".andere.txt.tmp1", ".netzwerk.ini.tmp", ".netzwerk.ini.tmp12x", "netzwerk.ini.tmp4"})
    dir.Schreibe(name, "x");
  SchreibschutzSetzen(dir.path() / ".NETZWERK.INI.tmp3");  // killed after taking over read-only
  std::filesystem::create_directory(dir / ".netzwerk.ini.tmp8");
  // A link stays (on Windows, where links need a privilege, a directory
  // stands in for it).
#ifdef _WIN32
  std::filesystem::create_directory(dir / ".netzwerk.ini.tmp9");
#else
  std::filesystem::create_symlink(dir / "netzwerk.ini", dir / ".netzwerk.ini.tmp9");
#endif
  for (const std::string& name : dir.Eintraege())
    if (name != ".jung.lzk.tmp5") alt(name, 30);
  alt(".jung.lzk.tmp5", 1);

  ASSERT_TRUE(DateiSicherSchreiben(platform, Ziel(), "neu"));
  EXPECT_EQ(dir.Eintraege(), (Namen{".andere.txt.tmp1", ".jung.lzk.tmp5", ".netzwerk.ini.tmp",
                                    ".netzwerk.ini.tmp12x", ".netzwerk.ini.tmp8",
                                    ".netzwerk.ini.tmp9", "netzwerk.ini", "netzwerk.ini.tmp4"}));
  EXPECT_EQ(dir.Lies("netzwerk.ini"), "neu");
}

TEST(TestPlatform, ArmedFaultsCountFromTheMomentOfArming) {
  TempDir dir;
  TestPlatform p;
  std::string inhalt;
  p.DateiLesen(dir.ansi() + "a", inhalt, Lesegrenze::kSchuelerdatei);
  p.DateiLesen(dir.ansi() + "a", inhalt, Lesegrenze::kSchuelerdatei);
  EXPECT_EQ(p.Aufrufe(Op::DateiLesen), 2);
  dir.Schreibe("a", "x");
  p.FehlerBei(Op::DateiLesen, 2, EIO);  // the 4th call in all
  EXPECT_TRUE(p.DateiLesen(dir.ansi() + "a", inhalt, Lesegrenze::kSchuelerdatei));
  EXPECT_EQ(p.DateiLesen(dir.ansi() + "a", inhalt, Lesegrenze::kSchuelerdatei).fehler, EIO);
  EXPECT_TRUE(p.DateiLesen(dir.ansi() + "a", inhalt, Lesegrenze::kSchuelerdatei));
  EXPECT_EQ(inhalt, "x");

  p.ImmerFehler(Op::Loeschen, EBUSY);
  EXPECT_EQ(p.Loeschen(dir.ansi() + "a").fehler, EBUSY);
  EXPECT_EQ(p.Loeschen(dir.ansi() + "a").fehler, EBUSY);
  EXPECT_TRUE(dir.Existiert("a"));
  p.FehlerZuruecksetzen();
  EXPECT_TRUE(p.Loeschen(dir.ansi() + "a"));
  EXPECT_EQ(p.Aufrufe(Op::Loeschen), 3);
  EXPECT_EQ(p.Aufrufe(Op::Umbenennen), 0);
}

TEST(TestPlatform, KurzSchreibenWritesThePrefixThroughTheRealFile) {
  TempDir dir;
  TestPlatform p;
  DateiHandle h = 0;
  ASSERT_TRUE(p.Oeffnen(dir.ansi() + "k", OeffnenArt::NeuExklusiv, h));
  p.KurzSchreiben(1, 3);
  std::size_t n = 99;
  ASSERT_TRUE(p.Schreiben(h, "abcdef", n));
  EXPECT_EQ(n, 3u);
  ASSERT_TRUE(p.Schreiben(h, "XY", n));
  EXPECT_EQ(n, 2u);
  ASSERT_TRUE(p.Schliessen(h));
  EXPECT_EQ(dir.Lies("k"), "abcXY");
}

TEST(TestPlatform, EnvironmentComesFromTheSetValuesOnly) {
  TestPlatform p;
  EXPECT_EQ(p.Benutzername(), "lehrer");
  // Its own fresh directory, so recovery copies and the log stay in the test.
  EXPECT_TRUE(p.Echt().VerzeichnisExistiert(p.AnwendungsdatenOrdner()));
  EXPECT_NE(p.AnwendungsdatenOrdner(), TestPlatform().AnwendungsdatenOrdner());
  EXPECT_TRUE(p.IstAdministrator());
  EXPECT_EQ(p.BetriebssystemVersion(), 0);
  EXPECT_EQ(p.ProgrammeVerzeichnisse(), std::vector<AnsiString>{});
  const Zeitpunkt z = p.Jetzt();
  EXPECT_EQ((std::vector<int>{z.jahr, z.monat, z.tag, z.stunde, z.minute, z.sekunde}),
            (std::vector<int>{2026, 2, 1, 8, 9, 10}));
  EXPECT_EQ(p.Umgebung("PATH"), "");  // never the real environment
  p.SetzeUmgebung("USERNAME", AnsiString("M\xFCller"));
  EXPECT_EQ(p.Umgebung("USERNAME"), "M\xFCller");
  p.SetzeUmgebung("USERNAME", std::nullopt);
  EXPECT_EQ(p.Umgebung("USERNAME"), "");
  p.SetzeLaufwerke({"/", "/mnt/stick"});
  EXPECT_EQ(p.Laufwerke(), (std::vector<AnsiString>{"/", "/mnt/stick"}));

  // The generator is seeded the same way in every double.
  TestPlatform q;
  EXPECT_EQ(p.Zufallsgenerator().Ganzzahl(1000000), q.Zufallsgenerator().Ganzzahl(1000000));
}

}  // namespace
