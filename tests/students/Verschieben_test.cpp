#include "students/Verschieben.h"

#include <gtest/gtest.h>

#include "common/Protokoll.h"
#include "platform/Codec.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Codec.h"
#include "students/Schuelerverwaltung.h"
#include "support/Fehlerpruefung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;
using Namen = std::vector<AnsiString>;

// A fixed old modification time, so a copy that takes the clock's shows.
const fs::file_time_type kAlt = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);

// The old time as read back: exact where the file system keeps it so, within
// two seconds under Wine, which stores Windows times more coarsely.
bool ZeitGleich(fs::file_time_type zeit) {
#ifdef _WIN32
  return zeit - kAlt < std::chrono::seconds(2) && kAlt - zeit < std::chrono::seconds(2);
#else
  return zeit == kAlt;
#endif
}

class VerschiebenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(dir.path() / "5a");
    fs::create_directory(dir.path() / "6a");
  }
  AnsiString Von() const { return dir.ansi() + "5a"; }
  AnsiString Nach() const { return dir.ansi() + "6a"; }
  // A student file in `klasse` with its own content and the old time.
  void Datei(const std::string& klasse, const std::string& datei) {
    dir.Schreibe(klasse + "/" + datei, "Inhalt von " + datei + "\r\n");
    fs::last_write_time(dir / (klasse + "/" + datei), kAlt);
  }
  // Every file is at exactly one place with its content.
  void PruefeUnversehrt(const std::string& datei, const std::string& klasse) {
    const std::string andere = klasse == "5a" ? "6a" : "5a";
    EXPECT_TRUE(dir.Existiert(klasse + "/" + datei)) << datei;
    EXPECT_FALSE(dir.Existiert(andere + "/" + datei)) << datei;
    if (!dir.Existiert(klasse + "/" + datei)) return;
    EXPECT_EQ(dir.Lies(klasse + "/" + datei), "Inhalt von " + datei + "\r\n");
    EXPECT_TRUE(ZeitGleich(fs::last_write_time(dir / (klasse + "/" + datei)))) << datei;
  }

  TempDir dir;
  TestPlatform platform;
};

TEST_F(VerschiebenTest, MovesTheChosenFilesKeepingNamesContentAndTimes) {
  for (const char* d : {"Anna.lzk", "Ben.LZK", "carl.Lzk"}) Datei("5a", d);
  dir.Schreibe("5a/klasse.txt", "Anna\r\n");
  const Verschiebebericht bericht =
      SchuelerdateienVerschieben(platform, Von(), MitTrenner(Nach()), {"anna", "Ben"});
  EXPECT_EQ(bericht.verschoben, 2);
  EXPECT_TRUE(bericht.vorhanden.empty());
  EXPECT_TRUE(bericht.fehlgeschlagen.empty());
  PruefeUnversehrt("Anna.lzk", "6a");
  PruefeUnversehrt("Ben.LZK", "6a");
  PruefeUnversehrt("carl.Lzk", "5a");
  EXPECT_EQ(dir.Eintraege("5a"), (std::vector<std::string>{"carl.Lzk", "klasse.txt"}));
  // Each move is logged with both places.
  const std::vector<Protokollzeile> log = Protokoll::Lesen(platform);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].aktion, Utf8ZuAnsi("Schülerdatei verschoben"));
  EXPECT_EQ(log[0].einzelheiten.rfind("nach: " + MitTrenner(Nach()), 0), 0u);
}

TEST_F(VerschiebenTest, NeverReplacesANameInAnyCase) {
  Datei("5a", "Anna.lzk");
  Datei("5a", "Ben.lzk");
  dir.Schreibe("6a/ANNA.LZK", "andere Anna");
  // Made after the listing, just before the move: the rename refuses it.
  platform.VorAufruf(Op::Umbenennen, 1, [&] { dir.Schreibe("6a/ben.LZK", "anderer Ben"); });
  const Verschiebebericht bericht =
      SchuelerdateienVerschieben(platform, Von(), Nach(), {"Anna", "Ben"});
  EXPECT_EQ(bericht.verschoben, 0);
  EXPECT_EQ(bericht.vorhanden, (Namen{"Anna", "Ben"}));
  EXPECT_EQ(dir.Lies("6a/ANNA.LZK"), "andere Anna");
  EXPECT_EQ(dir.Lies("6a/ben.LZK"), "anderer Ben");
  EXPECT_EQ(dir.Lies("5a/Anna.lzk"), "Inhalt von Anna.lzk\r\n");
  EXPECT_EQ(dir.Lies("5a/Ben.lzk"), "Inhalt von Ben.lzk\r\n");
}

TEST_F(VerschiebenTest, MissingNamesAndTheSameFolderFail) {
  Datei("5a", "Anna.lzk");
  EXPECT_EQ(
      SchuelerdateienVerschieben(platform, Von(), Nach(), {"Zora", "../Anna", ""}).fehlgeschlagen,
      (Namen{"Zora", "../Anna", ""}));
  const Verschiebebericht selbst =
      SchuelerdateienVerschieben(platform, Von(), dir.ansi() + "5A/", {"Anna"});
  EXPECT_EQ(selbst.fehlgeschlagen, Namen{"Anna"});
  PruefeUnversehrt("Anna.lzk", "5a");
}

TEST_F(VerschiebenTest, AcrossFileSystemsCopiesVerifiesAndDeletes) {
  Datei("5a", "Anna.lzk");
  fs::permissions(dir / "5a/Anna.lzk",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  platform.ImmerFehler(Op::Umbenennen, Fehlernummer(Fehlerart::Laufwerkswechsel));
  const Verschiebebericht bericht = SchuelerdateienVerschieben(platform, Von(), Nach(), {"Anna"});
  EXPECT_EQ(bericht.verschoben, 1);
  PruefeUnversehrt("Anna.lzk", "6a");
#ifndef _WIN32  // Windows keeps only the read-only attribute
  EXPECT_EQ(fs::status(dir / "6a/Anna.lzk").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
  EXPECT_EQ(dir.Eintraege("6a"), std::vector<std::string>{"Anna.lzk"});  // no temporary left
}

// Each step of the copy across file systems fails once: the file stays at
// its old place only, and nothing is left in the target.
TEST_F(VerschiebenTest, AFailedCopyLeavesTheFileAtItsOldPlaceOnly) {
  struct Fall {
    const char* name;
    Op op;
    int n;  // which call of op fails (DateiLesen: 1 the original, 2 the copy read back)
  };
  const Fall faelle[] = {
      {"reading the original", Op::DateiLesen, 1},
      {"creating the copy", Op::Oeffnen, 1},
      {"writing", Op::Schreiben, 1},
      {"flushing", Op::Synchronisieren, 1},
      {"permissions", Op::RechteUebernehmen, 1},
      {"times", Op::ZeitenUebernehmen, 1},
      {"naming the copy", Op::Verknuepfen, 1},
      {"closing the copy", Op::Schliessen, 1},
      {"reading the copy back", Op::DateiLesen, 2},
      {"deleting the original", Op::Loeschen, 1},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Datei("5a", "Anna.lzk");
    platform.FehlerZuruecksetzen();
    platform.ImmerFehler(Op::Umbenennen, Fehlernummer(Fehlerart::Laufwerkswechsel));
    platform.FehlerBei(fall.op, fall.n, Fehlernummer(Fehlerart::EinAusgabe));
    const Verschiebebericht bericht = SchuelerdateienVerschieben(platform, Von(), Nach(), {"Anna"});
    EXPECT_EQ(bericht.verschoben, 0);
    EXPECT_EQ(bericht.fehlgeschlagen, Namen{"Anna"});
    PruefeUnversehrt("Anna.lzk", "5a");
    EXPECT_TRUE(dir.Eintraege("6a").empty());
  }
}

TEST_F(VerschiebenTest, ACopyThatReadsBackDifferentlyIsRemoved) {
  Datei("5a", "Anna.lzk");
  platform.ImmerFehler(Op::Umbenennen, Fehlernummer(Fehlerart::Laufwerkswechsel));
  // Someone changes the original between the copy and the comparison.
  platform.VorAufruf(Op::DateiLesen, 2, [&] { dir.Schreibe("6a/Anna.lzk", "verdorben"); });
  EXPECT_EQ(DateiVerschieben(platform, Von() + "/Anna.lzk", Nach() + "/Anna.lzk"),
            Verschiebeergebnis::fehlgeschlagen);
  PruefeUnversehrt("Anna.lzk", "5a");
}

TEST_F(VerschiebenTest, AcrossFileSystemsANameMadeMeanwhileIsNotReplaced) {
  Datei("5a", "Anna.lzk");
  platform.ImmerFehler(Op::Umbenennen, Fehlernummer(Fehlerart::Laufwerkswechsel));
  platform.VorAufruf(Op::Verknuepfen, 1, [&] { dir.Schreibe("6a/aNNA.lzk", "fremd"); });
  EXPECT_EQ(DateiVerschieben(platform, Von() + "/Anna.lzk", Nach() + "/Anna.lzk"),
            Verschiebeergebnis::vorhanden);
  EXPECT_EQ(dir.Lies("6a/aNNA.lzk"), "fremd");
  // Looked at by listing: a file system that ignores case finds the twin
  // under the copy's name too.
  EXPECT_EQ(dir.Eintraege("6a"), std::vector<std::string>{"aNNA.lzk"});
  EXPECT_EQ(dir.Lies("5a/Anna.lzk"), "Inhalt von Anna.lzk\r\n");
}

TEST_F(VerschiebenTest, AReadOnlyFileStaysWhenItCannotBeRenamed) {
  Datei("5a", "Anna.lzk");
  fs::permissions(dir / "5a/Anna.lzk", fs::perms::owner_read);
  platform.ImmerFehler(Op::Umbenennen, Fehlernummer(Fehlerart::Laufwerkswechsel));
  EXPECT_EQ(SchuelerdateienVerschieben(platform, Von(), Nach(), {"Anna"}).fehlgeschlagen,
            Namen{"Anna"});
  PruefeUnversehrt("Anna.lzk", "5a");
  // Within one file system the rename moves it, read-only as it is.
  platform.FehlerZuruecksetzen();
  EXPECT_EQ(SchuelerdateienVerschieben(platform, Von(), Nach(), {"Anna"}).verschoben, 1);
  PruefeUnversehrt("Anna.lzk", "6a");
}

TEST_F(VerschiebenTest, OtherRenameFailuresMoveNothing) {
  Datei("5a", "Anna.lzk");
  platform.FehlerBei(Op::Umbenennen, 1, Fehlernummer(Fehlerart::ZugriffVerweigert));
  EXPECT_EQ(SchuelerdateienVerschieben(platform, Von(), Nach(), {"Anna"}).fehlgeschlagen,
            Namen{"Anna"});
  PruefeUnversehrt("Anna.lzk", "5a");
  EXPECT_EQ(platform.Aufrufe(Op::Oeffnen), 0);
}

// A real second file system where the machine has one (a tmpfs beside the
// temporary folder).
TEST_F(VerschiebenTest, MovesToARealOtherFileSystem) {
#ifdef _WIN32
  GTEST_SKIP() << "no second volume to be relied on under Wine";
#else
  const char* shm = "/dev/shm";
  struct stat a, b;
  if (stat(shm, &a) != 0 || stat(dir.path().c_str(), &b) != 0 || a.st_dev == b.st_dev)
    GTEST_SKIP() << "no second file system at /dev/shm";
  std::string vorlage = std::string(shm) + "/verschieben_XXXXXX";
  ASSERT_NE(mkdtemp(vorlage.data()), nullptr);
  const fs::path anderer = vorlage;
  Datei("5a", "Anna.lzk");
  const Verschiebebericht bericht =
      SchuelerdateienVerschieben(platform, Von(), Utf8ZuAnsi(anderer.string()), {"Anna"});
  EXPECT_EQ(bericht.verschoben, 1);
  EXPECT_FALSE(dir.Existiert("5a/Anna.lzk"));
  EXPECT_TRUE(fs::exists(anderer / "Anna.lzk"));
  EXPECT_TRUE(ZeitGleich(fs::last_write_time(anderer / "Anna.lzk")));
  fs::remove_all(anderer);
#endif
}

TEST_F(VerschiebenTest, MessageNamesSkippedAndFailedStudents) {
  Verschiebebericht bericht;
  bericht.verschoben = 3;
  EXPECT_EQ(VerschiebeMeldung(bericht, "6a"),
            Utf8ZuAnsi("3 Schülerdatei(en) nach \"6a\" verschoben."));
  bericht.vorhanden = {"Anna", "Ben"};
  bericht.fehlgeschlagen = {Utf8ZuAnsi("Jörg")};
  EXPECT_EQ(VerschiebeMeldung(bericht, "6a"),
            Utf8ZuAnsi("3 Schülerdatei(en) nach \"6a\" verschoben.\r\r"
                       "Nicht verschoben, weil in \"6a\" schon eine Datei dieses Namens vorhanden "
                       "ist:\r    Anna\r    Ben\r\r"
                       "Nicht verschoben, weil ein Fehler auftrat (die Dateien sind unverändert an "
                       "ihrem alten Platz):\r    Jörg"));
}

TEST_F(VerschiebenTest, TargetsAreTheOtherClassesOrTheClassesBelow) {
  fs::create_directory(dir.path() / "4B");
  fs::create_directory(dir.path() / ".versteckt");
  fs::create_directory(dir.path() / "5a/Unterordner");
  dir.Schreibe("7c", "eine Datei");
  const auto ziel = [&](const char* name) {
    return Zielklasse{name, dir.ansi() + name + kTrenner};
  };
  EXPECT_EQ(Zielklassen(platform, Nach()), (std::vector{ziel("4B"), ziel("5a")}));
  EXPECT_EQ(Zielklassen(platform, dir.ansi()), (std::vector{ziel("4B"), ziel("5a"), ziel("6a")}));
}

}  // namespace
