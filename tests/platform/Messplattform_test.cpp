// The calls an operation makes through the platform: on a file server each
// one is a round trip, so an operation over a class makes about one call per
// file it changes, not several. Counted through the measuring platform in
// front of the test double; the bounds name what each operation needs.
#include "platform/Messplattform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "classes/Klassenordner.h"
#include "classes/Ordnerscan.h"
#include "common/Protokoll.h"
#include "common/Wiederherstellung.h"
#include "students/Schuelerdatei.h"
#include "students/Schuelerverwaltung.h"
#include "students/Verschieben.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

constexpr int kSchueler = 12;

class MessplattformTest : public ::testing::Test {
 protected:
  // Class folders "a" and "b" below the temporary directory, "a" with
  // kSchueler students.
  void SetUp() override {
    ASSERT_TRUE(platform.VerzeichnisAnlegen(tmp.ansi() + "a"));
    ASSERT_TRUE(platform.VerzeichnisAnlegen(tmp.ansi() + "b"));
    for (int i = 0; i < kSchueler; ++i) namen.push_back("Kind " + std::to_string(i));
    ASSERT_EQ(SchuelerdateienAnlegen(platform, a(), namen).angelegt, kSchueler);
    Protokoll::FehlerZuruecksetzen();
  }
  AnsiString a() const { return tmp.ansi() + "a" + kTrenner; }
  AnsiString b() const { return tmp.ansi() + "b" + kTrenner; }
  std::vector<std::string> Protokollzeilen() {
    std::vector<std::string> aktionen;
    for (const Protokollzeile& z : Protokoll::Lesen(platform)) aktionen.push_back(z.aktion);
    return aktionen;
  }

  TempDir tmp;
  TestPlatform platform;
  Messplattform mess{platform};
  std::vector<AnsiString> namen;
};

TEST_F(MessplattformTest, CountsEachKindAndWaitsBeforeEveryFileSystemCall) {
  mess.VerzoegerungSetzen(std::chrono::milliseconds(5));
  const auto beginn = std::chrono::steady_clock::now();
  EXPECT_EQ(SchuelerNamenLesen(mess, a()).size(), static_cast<std::size_t>(kSchueler));
  EXPECT_TRUE(mess.VerzeichnisExistiert(a()));
  EXPECT_FALSE(mess.Umgebung("PATH").size() > 0);  // the double's own environment: not counted
  EXPECT_GE(std::chrono::steady_clock::now() - beginn, std::chrono::milliseconds(10));
  EXPECT_EQ(mess.Aufrufe(Dateiaufruf::Auflisten), 1u);
  EXPECT_EQ(mess.Aufrufe(Dateiaufruf::VerzeichnisExistiert), 1u);
  EXPECT_EQ(mess.Aufrufe(), 2u);
  mess.Nullen();
  EXPECT_EQ(mess.Aufrufe(), 0u);
}

// The summary of each student: one read per file, the time of the last
// change taken from it.
TEST_F(MessplattformTest, EverySummaryOfAClassIsOneReadEach) {
  for (const AnsiString& name : SchuelerNamenLesen(mess, a()))
    EXPECT_EQ(SchuelerInfoLesen(mess, a(), name).size(), 9u);
  EXPECT_EQ(mess.Aufrufe(), 1u + kSchueler);
}

// Moving a class: both folders listed once, one rename per student, the
// log's lines in one append (its size looked at, opened, written, closed).
TEST_F(MessplattformTest, MovingAClassIsOneRenamePerStudentAndOneAppendToTheLog) {
  const std::size_t zeilenVorher = Protokollzeilen().size();
  const Verschiebebericht bericht = SchuelerdateienVerschieben(mess, a(), b(), namen);
  EXPECT_EQ(bericht.verschoben, kSchueler);
  EXPECT_EQ(mess.Aufrufe(Dateiaufruf::Umbenennen), static_cast<std::uint64_t>(kSchueler));
  EXPECT_EQ(mess.Aufrufe(Dateiaufruf::Auflisten), 2u);
  EXPECT_EQ(mess.Aufrufe(Dateiaufruf::Oeffnen), 1u);
  EXPECT_LE(mess.Aufrufe(), 2u + kSchueler + 5u);
  EXPECT_EQ(Protokollzeilen().size(), zeilenVorher + kSchueler) << "a line per file";
}

// Deleting a class folder keeps a checked copy of every file; per file: the
// read, the entry's directory (looked for, made), two new files (create,
// write, flush, link, close), the copy read back, the original read again
// and deleted. Restoring it again, as the window restores a selection: per
// entry the record read and the copy's state taken for the list, then the
// record read again, the copy read, the new file (create, write, state,
// flush, link, close) and the entry removed (two deletes, the directory);
// the class folder looked at once for the whole run and made again.
TEST_F(MessplattformTest, DeletingAndRestoringAClassTakeAFixedNumberOfCallsPerFile) {
  Scanergebnis scan;
  OrdnerScannen(platform, a(), scan);
  const std::size_t zeilenVorher = Protokollzeilen().size();
  const Klassenloeschung weg = KlassenordnerLoeschen(mess, a(), scan);
  ASSERT_TRUE(weg.ordnerEntfernt);
  EXPECT_LE(mess.Aufrufe(), 1u + 16u * kSchueler + 1u + 5u);
  EXPECT_EQ(mess.Aufrufe(Dateiaufruf::Oeffnen), 2u * kSchueler + 1u) << "one append to the log";
  EXPECT_EQ(Protokollzeilen().size(), zeilenVorher + kSchueler + 1u);

  mess.Nullen();
  int zurueck = 0;
  {
    const Protokoll::Sammlung protokoll(mess);
    const std::vector<Sicherung> liste = SicherungenLesen(mess);
    std::vector<const Sicherung*> auswahl;
    for (const Sicherung& s : liste) auswahl.push_back(&s);
    Wiederherstellungslauf lauf(mess, auswahl);
    for (const Sicherung& s : liste)
      zurueck += lauf.Wiederherstellen(s, s.Dateiname()) == Wiederherstellung::wiederhergestellt;
  }
  EXPECT_EQ(zurueck, kSchueler);
  EXPECT_EQ(tmp.Eintraege("a").size(), static_cast<std::size_t>(kSchueler));
  EXPECT_TRUE(SicherungenLesen(platform).empty());
  // The class folder: looked at, the basis looked for, the folder made.
  EXPECT_EQ(mess.Aufrufe(Dateiaufruf::EintragAbfragen), 1u);
  EXPECT_EQ(mess.Aufrufe(Dateiaufruf::Auflisten), 1u) << "the area alone";
  EXPECT_LE(mess.Aufrufe(), 1u + 13u * kSchueler + 3u + 5u);
  EXPECT_EQ(Protokollzeilen().size(), zeilenVorher + 2u * kSchueler + 1u);
}

}  // namespace
