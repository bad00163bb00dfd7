#include "students/Verschieben.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/Meldungen.h"
#include "common/Protokoll.h"
#include "platform/Codec.h"
#include "students/Schuelerverwaltung.h"
#include "support/Dateiattribute.h"
#include "support/Fehlerpruefung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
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

  // Appends to a file, as the learning program does while a student works.
  void Anhaengen(const std::string& datei, const std::string& zeile) {
    std::ofstream(dir / datei, std::ios::binary | std::ios::app) << zeile;
  }
  // Forces the copy a move across file systems makes.
  void AndersesDateisystem() {
    platform.ImmerFehler(Op::Umbenennen, Fehlernummer(Fehlerart::Laufwerkswechsel));
  }

  TempDir dir;
  TestPlatform platform;
};

AnsiString Text(std::string_view utf8) { return Utf8ZuAnsi(utf8); }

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
  EXPECT_EQ(selbst.gruende, Namen{Text(Meldung(T::GrundGleicherOrdner))});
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
      {"owner, permissions and times", Op::StandUebernehmen, 1},
      {"naming the copy", Op::Verknuepfen, 1},
      {"closing the copy", Op::Schliessen, 1},
      {"reading the copy back", Op::DateiLesen, 2},
      {"reading the original again", Op::DateiLesen, 3},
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
    ASSERT_EQ(bericht.gruende.size(), 1u);
    EXPECT_FALSE(bericht.gruende[0].empty());  // the summary says why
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

// A read-only file moves across file systems too: the copy keeps the
// read-only state, the original gives it up only to be deleted.
TEST_F(VerschiebenTest, AReadOnlyFileMovesAcrossFileSystemsAndStaysReadOnly) {
  Datei("5a", "Anna.lzk");
  Datei("5a", "Ben.lzk");
  SchreibschutzSetzen(dir / "5a/Anna.lzk");
  SchreibschutzSetzen(dir / "5a/Ben.lzk");
  AndersesDateisystem();
  const Verschiebebericht bericht =
      SchuelerdateienVerschieben(platform, Von(), Nach(), {"Anna", "Ben"});
  EXPECT_EQ(bericht.verschoben, 2);
  EXPECT_TRUE(bericht.fehlgeschlagen.empty());
  for (const char* datei : {"Anna.lzk", "Ben.lzk"}) {
    PruefeUnversehrt(datei, "6a");
    bool schreibgeschuetzt = false;
    ASSERT_TRUE(platform.IstSchreibgeschuetzt(Nach() + "/" + datei, schreibgeschuetzt));
    EXPECT_TRUE(schreibgeschuetzt) << datei;
  }

  // The original cannot be deleted after all: it stays, read-only again, and
  // the copy goes.
  Datei("5a", "Carl.lzk");
  SchreibschutzSetzen(dir / "5a/Carl.lzk");
  platform.FehlerBei(Op::Loeschen, 1, Fehlernummer(Fehlerart::ZugriffVerweigert));
  const Verschiebebericht carl = SchuelerdateienVerschieben(platform, Von(), Nach(), {"Carl"});
  EXPECT_EQ(carl.fehlgeschlagen, Namen{"Carl"});
  EXPECT_EQ(carl.gruende,
            Namen{MeldungAnsi(T::GrundNichtGeloescht,
                              {Ergebnis::Aus(Fehlerart::ZugriffVerweigert).Grund()})});
  PruefeUnversehrt("Carl.lzk", "5a");
  bool schreibgeschuetzt = false;
  ASSERT_TRUE(platform.IstSchreibgeschuetzt(Von() + "/Carl.lzk", schreibgeschuetzt));
  EXPECT_TRUE(schreibgeschuetzt);
  // Within one file system the rename moves it, read-only as it is.
  platform.FehlerZuruecksetzen();
  EXPECT_EQ(SchuelerdateienVerschieben(platform, Von(), Nach(), {"Carl"}).verschoben, 1);
  PruefeUnversehrt("Carl.lzk", "6a");
}

// What the learning program writes between the copy and the deletion of
// the original is never lost: the original is read again first and stays
// when it is no longer what was copied (more bytes, or another file of the
// same bytes under its name).
TEST_F(VerschiebenTest, AnOriginalChangedDuringTheCopyStaysAndTheCopyGoes) {
  struct Fall {
    const char* name;
    std::function<void()> aendern;
    std::string bleibt;
  };
  const Fall faelle[] = {
      {"appended", [&] { Anhaengen("5a/Anna.lzk", "Aufgabe 7\r\n"); },
       "Inhalt von Anna.lzk\r\nAufgabe 7\r\n"},
      {"replaced by the same bytes",
       [&] {
         // Made before the old one goes, so it cannot get the old one's number.
         dir.Schreibe("5a/neu", "Inhalt von Anna.lzk\r\n");
         fs::last_write_time(dir / "5a/neu", kAlt);
         fs::rename(dir / "5a/neu", dir / "5a/Anna.lzk");
       },
       "Inhalt von Anna.lzk\r\n"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    platform.FehlerZuruecksetzen();
    fs::remove(dir / "5a/Anna.lzk");
    Datei("5a", "Anna.lzk");
    AndersesDateisystem();
    // Just after the copy is complete, while it is read back.
    platform.VorAufruf(Op::DateiLesen, 2, fall.aendern);
    const Verschiebebericht bericht = SchuelerdateienVerschieben(platform, Von(), Nach(), {"Anna"});
    EXPECT_EQ(bericht.verschoben, 0);
    EXPECT_EQ(bericht.fehlgeschlagen, Namen{"Anna"});
    EXPECT_EQ(bericht.gruende, Namen{Text(Meldung(T::GrundGeaendert))});
    EXPECT_EQ(dir.Lies("5a/Anna.lzk"), fall.bleibt);
    EXPECT_TRUE(dir.Eintraege("6a").empty());
  }
}

// The copy keeps owner and group: the learning program writes the file
// under its own account and must go on appending to it.
TEST_F(VerschiebenTest, AcrossFileSystemsTheOwnerIsKeptOrTheFileStays) {
  Datei("5a", "Anna.lzk");
  AndersesDateisystem();
  platform.FehlerBei(Op::StandUebernehmen, 1, EPERM);
  const Verschiebebericht bericht = SchuelerdateienVerschieben(platform, Von(), Nach(), {"Anna"});
  EXPECT_EQ(bericht.fehlgeschlagen, Namen{"Anna"});
  EXPECT_EQ(bericht.gruende, Namen{MeldungAnsi(T::GrundBesitzer, {Ergebnis{EPERM}.Grund()})});
  PruefeUnversehrt("Anna.lzk", "5a");
  EXPECT_TRUE(dir.Eintraege("6a").empty());

#ifdef _WIN32
  GTEST_SKIP() << "a copy takes the folder's inherited rights on Windows";
#else
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(chown((dir / "5a/Anna.lzk").c_str(), kNobody, kNobody), 0);
  fs::last_write_time(dir / "5a/Anna.lzk", kAlt);
  EXPECT_EQ(SchuelerdateienVerschieben(platform, Von(), Nach(), {"Anna"}).verschoben, 1);
  PruefeUnversehrt("Anna.lzk", "6a");
  struct stat st;
  ASSERT_EQ(stat((dir / "6a/Anna.lzk").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kNobody);
  EXPECT_EQ(st.st_gid, kNobody);
#endif
}

// A move cut off between the copy and the deletion of the original left the
// same file in both classes: the next move finishes it. Anything else of
// that name in the target stays untouched, and so does the original.
TEST_F(VerschiebenTest, AFileLeftInBothClassesByACutOffMoveIsFinished) {
  struct Fall {
    const char* name;
    const char* zielname;
    std::string inhalt;
    bool gleicheZeit;
    bool vollendet;
  };
  const Fall faelle[] = {
      {"the same file", "Anna.lzk", "Inhalt von Anna.lzk\r\n", true, true},
      {"in another letter case", "ANNA.LZK", "Inhalt von Anna.lzk\r\n", true, true},
      {"other bytes", "Anna.lzk", "Inhalt von Anna.lzk\r\nmehr", true, false},
      {"another time", "Anna.lzk", "Inhalt von Anna.lzk\r\n", false, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    dir.Leeren();
    SetUp();
    Datei("5a", "Anna.lzk");
    dir.Schreibe(std::string("6a/") + fall.zielname, fall.inhalt);
    if (fall.gleicheZeit) fs::last_write_time(dir / (std::string("6a/") + fall.zielname), kAlt);
    const int zeilen = static_cast<int>(Protokoll::Lesen(platform).size());
    const Verschiebebericht bericht = SchuelerdateienVerschieben(platform, Von(), Nach(), {"Anna"});
    EXPECT_EQ(dir.Eintraege("6a"), std::vector<std::string>{fall.zielname});
    EXPECT_EQ(dir.Lies(std::string("6a/") + fall.zielname), fall.inhalt);
    if (fall.vollendet) {
      EXPECT_EQ(bericht.verschoben, 1);
      EXPECT_TRUE(dir.Eintraege("5a").empty());
      EXPECT_EQ(static_cast<int>(Protokoll::Lesen(platform).size()), zeilen + 1);
    } else {
      EXPECT_EQ(bericht.vorhanden, Namen{"Anna"});
      EXPECT_EQ(dir.Lies("5a/Anna.lzk"), "Inhalt von Anna.lzk\r\n");
      EXPECT_EQ(static_cast<int>(Protokoll::Lesen(platform).size()), zeilen);
    }
  }
}

#ifndef _WIN32
// What a student can put under a student's name in place of his file: a
// link to a file only the administrator may read, a FIFO, a link to an
// endless device. Across file systems none is copied or read (no secret's
// bytes in the target, no hang, no crash), each stays with its reason, and
// the students after them move all the same.
TEST_F(VerschiebenTest, LinksAndSpecialFilesAreNeverCopied) {
  dir.Schreibe("geheim.txt", "geheim");
  fs::permissions(dir / "geheim.txt", fs::perms::owner_read);
  fs::create_symlink(dir / "geheim.txt", dir / "5a/Evil.lzk");
  ASSERT_EQ(mkfifo((dir / "5a/X.lzk").c_str(), 0666), 0);
  fs::create_symlink("/dev/zero", dir / "5a/Null.lzk");
  Datei("5a", "Zora.lzk");
  AndersesDateisystem();
  const Verschiebebericht bericht =
      SchuelerdateienVerschieben(platform, Von(), Nach(), {"Evil", "X", "Null", "Zora"});
  EXPECT_EQ(bericht.verschoben, 1);
  EXPECT_EQ(bericht.fehlgeschlagen, (Namen{"Evil", "X", "Null"}));
  EXPECT_EQ(bericht.gruende, Namen(3, Text(Meldung(T::GrundKeineDatei))));
  EXPECT_EQ(dir.Eintraege("6a"), std::vector<std::string>{"Zora.lzk"});
  EXPECT_TRUE(fs::is_symlink(dir / "5a/Evil.lzk"));
  EXPECT_TRUE(fs::is_fifo(dir / "5a/X.lzk"));
  EXPECT_TRUE(fs::is_symlink(dir / "5a/Null.lzk"));
  EXPECT_EQ(dir.Lies("geheim.txt"), "geheim");
}
#endif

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
  Datei("5a", "Ben.lzk");
  SchreibschutzSetzen(dir / "5a/Ben.lzk");
  dir.Schreibe("geheim.txt", "geheim");
  fs::create_symlink(dir / "geheim.txt", dir / "5a/Evil.lzk");
  ASSERT_EQ(mkfifo((dir / "5a/X.lzk").c_str(), 0666), 0);
  // Another user's file, where this test may make one.
  if (geteuid() == 0) ASSERT_EQ(chown((dir / "5a/Ben.lzk").c_str(), 65534, 65534), 0);
  struct stat vorher;
  ASSERT_EQ(stat((dir / "5a/Ben.lzk").c_str(), &vorher), 0);
  const Verschiebebericht bericht = SchuelerdateienVerschieben(
      platform, Von(), Utf8ZuAnsi(anderer.string()), {"Anna", "Evil", "X", "Ben"});
  EXPECT_EQ(bericht.verschoben, 2);
  EXPECT_EQ(bericht.fehlgeschlagen, (Namen{"Evil", "X"}));
  EXPECT_FALSE(dir.Existiert("5a/Anna.lzk"));
  EXPECT_FALSE(dir.Existiert("5a/Ben.lzk"));
  EXPECT_TRUE(fs::exists(anderer / "Anna.lzk"));
  EXPECT_TRUE(ZeitGleich(fs::last_write_time(anderer / "Anna.lzk")));
  EXPECT_EQ(dir.Eintraege("5a"), (std::vector<std::string>{"Evil.lzk", "X.lzk"}));
  std::vector<std::string> dort;
  for (const auto& e : fs::directory_iterator(anderer)) dort.push_back(e.path().filename());
  std::sort(dort.begin(), dort.end());
  EXPECT_EQ(dort, (std::vector<std::string>{"Anna.lzk", "Ben.lzk"}));
  // The read-only file keeps its mode, owner, group and time.
  struct stat ben;
  ASSERT_EQ(stat((anderer / "Ben.lzk").c_str(), &ben), 0);
  EXPECT_EQ(ben.st_mode & 07777, vorher.st_mode & 07777);
  EXPECT_EQ(ben.st_uid, vorher.st_uid);
  EXPECT_EQ(ben.st_gid, vorher.st_gid);
  EXPECT_TRUE(ZeitGleich(fs::last_write_time(anderer / "Ben.lzk")));
  fs::permissions(anderer / "Ben.lzk", fs::perms::owner_write, fs::perm_options::add);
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
  // Each failed name with its reason; the class list last.
  bericht.vorhanden.clear();
  bericht.fehlgeschlagen = {Utf8ZuAnsi("Jörg"), "Evil"};
  bericht.gruende = {Text(Meldung(T::GrundGeaendert)), Text(Meldung(T::GrundKeineDatei))};
  bericht.klasseTxt = KlasseTxtVerbleib::vorhanden;
  EXPECT_EQ(VerschiebeMeldung(bericht, "6a"),
            Utf8ZuAnsi("3 Schülerdatei(en) nach \"6a\" verschoben.\r\r"
                       "Nicht verschoben, weil ein Fehler auftrat (die Dateien sind unverändert an "
                       "ihrem alten Platz):\r"
                       "    Jörg: die Datei wurde währenddessen von einem anderen Programm "
                       "geändert\r"
                       "    Evil: keine gewöhnliche Datei (z. B. eine Verknüpfung), sie wird nicht "
                       "kopiert\r\r"
                       "Die Klassenliste \"klasse.txt\" ist an ihrem alten Platz geblieben, weil "
                       "in \"6a\" schon eine vorhanden ist."));
  bericht.fehlgeschlagen.clear();
  bericht.klasseTxt = KlasseTxtVerbleib::verschoben;
  EXPECT_EQ(VerschiebeMeldung(bericht, "6a"),
            Utf8ZuAnsi("3 Schülerdatei(en) nach \"6a\" verschoben.\r\r"
                       "Die Klassenliste \"klasse.txt\" wurde mit nach \"6a\" verschoben."));
}

// The class list moves only into a folder without one, and never replaces.
TEST_F(VerschiebenTest, TheClassListMovesIntoAFolderWithoutOne) {
  dir.Schreibe("5a/Klasse.txt", "Anna\r\n");
  EXPECT_TRUE(HatKlasseTxt(platform, Von()));
  EXPECT_FALSE(HatKlasseTxt(platform, Nach()));
  dir.Schreibe("6a/klasse.TXT", "Ben\r\n");
  Verschiebebericht bericht;
  KlasseTxtVerschieben(platform, Von(), Nach(), bericht);
  EXPECT_EQ(bericht.klasseTxt, KlasseTxtVerbleib::vorhanden);
  EXPECT_EQ(dir.Lies("5a/Klasse.txt"), "Anna\r\n");
  EXPECT_EQ(dir.Lies("6a/klasse.TXT"), "Ben\r\n");

  fs::remove(dir / "6a/klasse.TXT");
  KlasseTxtVerschieben(platform, Von(), Nach(), bericht);
  EXPECT_EQ(bericht.klasseTxt, KlasseTxtVerbleib::verschoben);
  EXPECT_TRUE(dir.Eintraege("5a").empty());
  EXPECT_EQ(dir.Lies("6a/Klasse.txt"), "Anna\r\n");
  EXPECT_EQ(Protokoll::Lesen(platform).at(0).aktion, "klasse.txt verschoben");
}

TEST_F(VerschiebenTest, TargetsAreTheOtherClassesOrTheClassesBelow) {
  fs::create_directory(dir.path() / "4B");
  fs::create_directory(dir.path() / ".versteckt");
  fs::create_directory(dir.path() / "5a/Unterordner");
  dir.Schreibe("7c", "eine Datei");
  const auto ziel = [&](const char* name) {
    return Zielklasse{name, dir.ansi() + name + kTrenner};
  };
  EXPECT_EQ(Zielklassen(platform, Nach(), Ordnerart::Klassenordner),
            (std::vector{ziel("4B"), ziel("5a")}));
  EXPECT_EQ(Zielklassen(platform, dir.ansi(), Ordnerart::Datenverzeichnis),
            (std::vector{ziel("4B"), ziel("5a"), ziel("6a")}));
  // A class folder that holds a folder of its own offers the other classes
  // all the same, never its subfolder.
  EXPECT_EQ(Zielklassen(platform, Von(), Ordnerart::Klassenordner),
            (std::vector{ziel("4B"), ziel("6a")}));
}

}  // namespace
