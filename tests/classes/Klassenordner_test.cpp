// Creating, renaming and deleting class folders on real directories, with
// failures injected where the disk would not fail on its own.
#include "classes/Klassenordner.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/Meldungen.h"
#include "common/Namen.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

namespace fs = std::filesystem;
using Namen = std::vector<std::string>;

class KlassenordnerTest : public ::testing::Test {
 protected:
  // Entries relative to the temporary directory; a final "/" makes a folder.
  void Anlegen(const Namen& eintraege) const {
    for (const std::string& e : eintraege) {
      if (e.ends_with('/'))
        fs::create_directories(tmp / e);
      else
        tmp.Schreibe(e, "x");
    }
  }
  TempDir tmp;
  TestPlatform platform;
};

const std::string kNul("a\0b", 3);

// The plain-name rule shared with the student files, and what a class name
// refuses besides.
TEST(KlassennameTest, PlainNameAndClassName) {
  struct Fall {
    std::string name;
    bool zulaessig;  // NameZulaessig
    bool klasse;     // KlassennameZulaessig
  } faelle[] = {
      {"1a", true, true},
      {" 1b ", true, true},
      {"a:b", true, true},  // ":" is refused by the student rename only
      {"...", true, true},
      {".versteckt", true, true},
      {".", true, false},   // the base itself
      {"..", true, false},  // its parent
      {"a\\b", false, false},
      {"a/b", false, false},
      {"../raus", false, false},
      {kNul, false, false},  // would cut the path short
      {std::string(1, '\0'), false, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::PrintToString(f.name));
    EXPECT_EQ(NameZulaessig(f.name), f.zulaessig);
    EXPECT_EQ(KlassennameZulaessig(f.name), f.klasse);
  }
}

TEST_F(KlassenordnerTest, Create) {
  struct Fall {
    std::string name;
    Klassenanlage ergebnis;
    Namen danach;  // entries of the base afterwards (it holds "1a/" before)
  } faelle[] = {
      {"1b", Klassenanlage::angelegt, {"1a", "1b"}},
      {" 1b", Klassenanlage::angelegt, {" 1b", "1a"}},  // blanks are kept
      {"", Klassenanlage::nichts, {"1a"}},
      {"   ", Klassenanlage::nichts, {"1a"}},
      {"a\\b", Klassenanlage::ungueltig, {"1a"}},
      {"a/b", Klassenanlage::ungueltig, {"1a"}},
      {"..", Klassenanlage::ungueltig, {"1a"}},
      {kNul, Klassenanlage::ungueltig, {"1a"}},
      {"1A", Klassenanlage::vorhanden, {"1a"}},  // in another letter case
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::PrintToString(f.name));
    tmp.Leeren();
    Anlegen({"1a/"});
    const int vorher = platform.Aufrufe(Op::VerzeichnisAnlegen);
    EXPECT_EQ(KlassenordnerAnlegen(platform, tmp.ansi(), f.name), f.ergebnis);
    EXPECT_EQ(tmp.Eintraege(), f.danach);
    if (f.ergebnis != Klassenanlage::angelegt) {
      EXPECT_EQ(platform.Aufrufe(Op::VerzeichnisAnlegen), vorher) << "refused before the disk";
    }
  }
}

TEST_F(KlassenordnerTest, CreateMakesAMissingBaseAndReportsFailures) {
  const AnsiString basis = tmp.ansi() + "lzk/daten/";
  EXPECT_EQ(KlassenordnerAnlegen(platform, basis, "1a"), Klassenanlage::angelegt);
  EXPECT_TRUE(fs::is_directory(tmp / "lzk/daten/1a"));

  platform.FehlerBei(Op::VerzeichnisAnlegen, 1, EACCES);
  EXPECT_EQ(KlassenordnerAnlegen(platform, basis, "1b"), Klassenanlage::fehlgeschlagen);
  EXPECT_EQ(tmp.Eintraege("lzk/daten"), Namen{"1a"});

  // Without a base nothing is created, not even below the working directory.
  const int vorher = platform.Aufrufe(Op::VerzeichnisAnlegen);
  EXPECT_EQ(KlassenordnerAnlegen(platform, "", "quendal-klassenordner-test"),
            Klassenanlage::ohneBasis);
  EXPECT_EQ(platform.Aufrufe(Op::VerzeichnisAnlegen), vorher);
}

TEST(KlassenmeldungenTest, CreateAndRenameMessages) {
  const AnsiString basis = "/daten/";
  EXPECT_EQ(AnlageMeldung(Klassenanlage::nichts, basis, " "), "");
  EXPECT_EQ(AnlageMeldung(Klassenanlage::angelegt, basis, "1a"), "");
  EXPECT_EQ(AnlageMeldung(Klassenanlage::ungueltig, basis, "a/b"),
            MeldungAnsi(M::KlassennameUngueltig));
  EXPECT_EQ(AnlageMeldung(Klassenanlage::vorhanden, basis, "1a"),
            MeldungAnsi(M::KlassenordnerVorhanden));
  EXPECT_EQ(AnlageMeldung(Klassenanlage::ohneBasis, "", "1a"),
            MeldungAnsi(M::AnlegenInternerFehler));
  EXPECT_EQ(AnlageMeldung(Klassenanlage::fehlgeschlagen, basis, "1a"),
            MeldungAnsi(M::KlassenordnerNichtAngelegt, {"/daten/1a"}));

  EXPECT_EQ(UmbenennMeldung(Klassenumbenennung::unveraendert, "1A"), "");
  EXPECT_EQ(UmbenennMeldung(Klassenumbenennung::umbenannt, "2b"), "");
  EXPECT_EQ(UmbenennMeldung(Klassenumbenennung::ungueltig, "a/b"),
            MeldungAnsi(M::KlassennameUngueltig));
  EXPECT_EQ(UmbenennMeldung(Klassenumbenennung::vorhanden, "1B"),
            MeldungAnsi(M::UmbenennenZielVorhanden, {"1B"}));
  EXPECT_EQ(UmbenennMeldung(Klassenumbenennung::fehlgeschlagen, "2b"),
            MeldungAnsi(M::UmbenennenFehlgeschlagen));
}

TEST_F(KlassenordnerTest, Rename) {
  struct Fall {
    std::string neu;
    Klassenumbenennung ergebnis;
    Namen danach;    // entries of the base afterwards
    int fehler = 0;  // injected into the rename
  } faelle[] = {
      {"9z", Klassenumbenennung::umbenannt, {"1b", "9z", "notiz"}},
      {"1a", Klassenumbenennung::unveraendert, {"1a", "1b", "notiz"}},
      {"1A", Klassenumbenennung::unveraendert, {"1a", "1b", "notiz"}},  // case only
      {"  ", Klassenumbenennung::unveraendert, {"1a", "1b", "notiz"}},
      {"1B", Klassenumbenennung::vorhanden, {"1a", "1b", "notiz"}},  // another case
      {"a\\b", Klassenumbenennung::ungueltig, {"1a", "1b", "notiz"}},
      {"a/b", Klassenumbenennung::ungueltig, {"1a", "1b", "notiz"}},
      {".", Klassenumbenennung::ungueltig, {"1a", "1b", "notiz"}},
      {kNul, Klassenumbenennung::ungueltig, {"1a", "1b", "notiz"}},
      // A file, not a directory, of that name: the rename never replaces it.
      {"NOTIZ", Klassenumbenennung::fehlgeschlagen, {"1a", "1b", "notiz"}},
      {"2b", Klassenumbenennung::fehlgeschlagen, {"1a", "1b", "notiz"}, EACCES},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::PrintToString(f.neu));
    tmp.Leeren();
    Anlegen({"1a/", "1b/", "notiz"});
    tmp.Schreibe("1a/Kind.LZK", "inhalt");
    if (f.fehler) platform.FehlerBei(Op::Umbenennen, 1, f.fehler);
    const int vorher = platform.Aufrufe(Op::Umbenennen);
    EXPECT_EQ(KlassenordnerUmbenennen(platform, tmp.ansi(), "1a", f.neu), f.ergebnis);
    EXPECT_EQ(tmp.Eintraege(), f.danach);
    const bool versucht = f.ergebnis == Klassenumbenennung::umbenannt ||
                          f.ergebnis == Klassenumbenennung::fehlgeschlagen;
    EXPECT_EQ(platform.Aufrufe(Op::Umbenennen), vorher + (versucht ? 1 : 0));
    // The content moves with the folder, or stays where it was.
    const std::string ordner = f.ergebnis == Klassenumbenennung::umbenannt ? f.neu : "1a";
    EXPECT_EQ(tmp.Lies(ordner + "/Kind.LZK"), "inhalt");
  }
}

TEST(KlassenmeldungenTest, DeletionCaseFromTheScan) {
  struct Fall {
    int lzk, ini, usr, sonstige, verz;
    Loeschfall fall;
  } faelle[] = {
      {0, 0, 0, 0, 0, Loeschfall::ohneFremdes},       // empty
      {3, 1, 1, 0, 0, Loeschfall::ohneFremdes},       // program files only
      {0, 0, 0, 1, 0, Loeschfall::nurFremdes},        // a foreign file
      {0, 0, 0, 0, 1, Loeschfall::nurFremdes},        // a sub-directory
      {2, 0, 0, 0, 1, Loeschfall::fremdesUndEigene},  // student files and a sub-directory
      {0, 1, 0, 1, 0, Loeschfall::fremdesUndEigene},  // an INI file is the program's
      {0, 0, 1, 0, 2, Loeschfall::fremdesUndEigene},  // so is a USR file
  };
  for (const Fall& f : faelle) {
    Scanergebnis scan;
    scan.schuelerdateien = f.lzk;
    scan.iniDateien = f.ini;
    scan.usrDateien = f.usr;
    scan.sonstige = f.sonstige;
    scan.ordner = f.verz;
    EXPECT_EQ(LoeschfallVon(scan), f.fall)
        << f.lzk << "/" << f.ini << "/" << f.usr << "/" << f.sonstige << "/" << f.verz;
  }
  EXPECT_EQ(LoeschText(Loeschfall::nurFremdes, "1a"),
            MeldungAnsi(M::KlassenordnerMitFremdenDateien, {"1a"}) +
                MeldungAnsi(M::FremdeDateienImExplorerLoeschen));
  EXPECT_EQ(LoeschText(Loeschfall::fremdesUndEigene, "1a"),
            MeldungAnsi(M::KlassenordnerMitFremdenDateien, {"1a"}) +
                MeldungAnsi(M::FremdeDateienImExplorerLoeschen) +
                MeldungAnsi(M::QuendalDateienLoeschenFrage));
  EXPECT_EQ(LoeschText(Loeschfall::ohneFremdes, "1a"),
            MeldungAnsi(M::KlassenordnerLoeschenFrage, {"1a"}));
}

// What Yes does in each case, with the folder scanned just before.
TEST_F(KlassenordnerTest, Delete) {
  struct Zaehler {
    int gefunden, geloescht;
  };
  struct Fall {
    const char* was;
    Namen inhalt;                        // of the class folder "1a"
    std::optional<Zaehler> dateien;      // expected deletion of program files
    bool entfernt;                       // the folder is gone
    Namen danach = {};                   // entries of "1a" afterwards (when it stays)
    std::string schreibgeschuetzt = "";  // a read-only file of `inhalt`
    bool entfernenScheitert = false;     // removing the folder fails (injected)
    std::string nachScan = "";           // a file that appears between scan and Yes
  } faelle[] = {
      {"only foreign content",
       {"alt/", "notizen.txt"},
       std::nullopt,
       false,
       {"alt", "notizen.txt"}},
      {"program files beside a sub-directory",
       {"alt/", "a.LZK", "b.ini"},
       Zaehler{2, 2},
       false,
       {"alt"}},
      {"empty", {}, std::nullopt, true},
      {"program files only", {"a.LZK", "b.lzk", "c.LZK", "d.usr"}, Zaehler{4, 4}, true},
      {"a read-only student file",
       {"a.LZK", "b.LZK", "c.LZK"},
       Zaehler{3, 2},
       false,
       {"b.LZK"},
       "b.LZK"},
      {"removing the folder fails", {}, std::nullopt, false, {}, "", true},
      {"a foreign file appeared since the scan",
       {"a.LZK"},
       Zaehler{1, 1},
       false,
       {"neu.txt"},
       "",
       false,
       "neu.txt"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    tmp.Leeren();
    Anlegen({"1a/"});
    for (const std::string& e : f.inhalt) Anlegen({"1a/" + e});
    const AnsiString ordner = tmp.ansi() + "1a";
    Scanergebnis scan;
    OrdnerScannen(platform, ordner, scan);
    if (!f.nachScan.empty()) Anlegen({"1a/" + f.nachScan});
    if (!f.schreibgeschuetzt.empty())
      fs::permissions(tmp / ("1a/" + f.schreibgeschuetzt),
                      fs::perms::owner_read | fs::perms::others_read);
    if (f.entfernenScheitert) platform.FehlerBei(Op::VerzeichnisEntfernen, 1, EACCES);

    const Klassenloeschung ergebnis = KlassenordnerLoeschen(platform, ordner, scan);
    ASSERT_EQ(ergebnis.dateien.has_value(), f.dateien.has_value());
    if (f.dateien) {
      EXPECT_EQ(ergebnis.dateien->gefunden, f.dateien->gefunden);
      EXPECT_EQ(ergebnis.dateien->geloescht, f.dateien->geloescht);
    }
    EXPECT_EQ(ergebnis.ordnerEntfernt, f.entfernt);
    EXPECT_EQ(fs::exists(tmp / "1a"), !f.entfernt);
    if (!f.entfernt) {
      EXPECT_EQ(tmp.Eintraege("1a"), f.danach);
    }
  }
}

}  // namespace
