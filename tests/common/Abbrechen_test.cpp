// Long work stopped through its Fortschritt stops between files: every file
// is either done or untouched, and the result (and its message) says which.
// The stop is asked for while a file is in hand, as the window's Abbrechen
// would come.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classes/Klassenordner.h"
#include "classes/Ordnerscan.h"
#include "common/Fortschritt.h"
#include "common/Meldungen.h"
#include "platform/Codec.h"
#include "students/Schuelerverwaltung.h"
#include "students/Verschieben.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

// Each test gets a fresh temporary folder with the empty subfolders a and b, a TestPlatform that
// does the file work and can hook a call, and the Fortschritt whose stop is asked for.
class AbbrechenTest : public ::testing::Test {
 protected:
  // The folders are made through the platform under test, and ASSERT ends the test early if either
  // one cannot be made.
  void SetUp() override {
    ASSERT_TRUE(platform.VerzeichnisAnlegen(a()));
    ASSERT_TRUE(platform.VerzeichnisAnlegen(b()));
  }
  AnsiString a() const { return tmp.ansi() + "a" + kTrenner; }
  AnsiString b() const { return tmp.ansi() + "b" + kTrenner; }
  // Creates a student file in a for each name, with no Fortschritt passed, and fails the test
  // unless every one was created, so each test starts from the full set.
  void Schueler(const std::vector<AnsiString>& namen) {
    ASSERT_EQ(SchuelerdateienAnlegen(platform, a(), namen).angelegt,
              static_cast<int>(namen.size()));
  }
  // Messages are AnsiString, so the UTF-8 text looked for is converted first; otherwise umlauts
  // such as the one in "Schülerdatei" would never match.
  bool Enthaelt(const AnsiString& text, const std::string& teil) {
    return text.find(Utf8ZuAnsi(teil)) != AnsiString::npos;
  }

  TempDir tmp;
  TestPlatform platform;
  Fortschritt fortschritt;
  const std::vector<AnsiString> namen = {"Anna", "Bert", "Carl", "Dora", "Emil"};
};

TEST_F(AbbrechenTest, MovingStopsAfterTheFileInHandAndNamesTheOthersAsUntouched) {
  Schueler(namen);
  // The stop is asked for just before the second rename, and that rename still completes, so Anna
  // and Bert are moved while Carl, Dora and Emil stay in a.
  platform.VorAufruf(Op::Umbenennen, 2, [&] { fortschritt.Abbrechen(); });
  const Verschiebebericht bericht =
      SchuelerdateienVerschieben(platform, a(), b(), namen, &fortschritt);
  EXPECT_EQ(bericht.verschoben, 2);
  EXPECT_EQ(bericht.unberuehrt, (std::vector<AnsiString>{"Carl", "Dora", "Emil"}));
  EXPECT_EQ(tmp.Eintraege("a"), (std::vector<std::string>{"Carl.lzk", "Dora.lzk", "Emil.lzk"}));
  EXPECT_EQ(tmp.Eintraege("b"), (std::vector<std::string>{"Anna.lzk", "Bert.lzk"}));
  const AnsiString meldung = VerschiebeMeldung(bericht, "b");
  EXPECT_TRUE(Enthaelt(meldung, "2 Schülerdatei(en) nach \"b\" verschoben."));
  EXPECT_TRUE(Enthaelt(meldung, "Abgebrochen! Diese Schülerdateien blieben unberührt:"));
  EXPECT_TRUE(Enthaelt(meldung, "Carl")) << meldung;
  // The total still counts all five names, though only two were handled.
  EXPECT_EQ(fortschritt.Stand().gesamt, namen.size());
}

TEST_F(AbbrechenTest, CreatingStopsAfterTheFileInHandAndCountsTheLinesNotReached) {
  // The stop is asked for before the third open, and Carl is still created, so 3 files exist and 5
  // − 3 = 2 names are not reached.
  platform.VorAufruf(Op::Oeffnen, 3, [&] { fortschritt.Abbrechen(); });
  const AnlegeZaehler zaehler = SchuelerdateienAnlegen(platform, b(), namen, &fortschritt);
  EXPECT_EQ(zaehler.angelegt, 3);
  EXPECT_EQ(zaehler.nichtErreicht, 2);
  EXPECT_EQ(tmp.Eintraege("b"), (std::vector<std::string>{"Anna.lzk", "Bert.lzk", "Carl.lzk"}));
  EXPECT_TRUE(Enthaelt(AnlegeMeldung(zaehler),
                       "Abgebrochen! 2 Namen der Liste wurden nicht mehr angelegt."));
}

TEST_F(AbbrechenTest, DeletingAClassFolderStopsBetweenFilesAndKeepsTheFolder) {
  Schueler(namen);
  Scanergebnis scan;
  OrdnerScannen(platform, a(), scan);
  // Stopping before the first delete leaves one file deleted and four in a, and the folder is kept
  // because it is not empty.
  platform.VorAufruf(Op::Loeschen, 1, [&] { fortschritt.Abbrechen(); });
  const Klassenloeschung ergebnis = KlassenordnerLoeschen(platform, a(), scan, &fortschritt);
  // ASSERT rather than EXPECT, since dateien is dereferenced below.
  ASSERT_TRUE(ergebnis.dateien);
  EXPECT_EQ(ergebnis.dateien->geloescht, 1);
  EXPECT_EQ(ergebnis.dateien->unberuehrt, 4);
  EXPECT_FALSE(ergebnis.ordnerEntfernt);
  EXPECT_EQ(tmp.Eintraege("a").size(), 4u);
  EXPECT_TRUE(Enthaelt(LoeschMeldung(*ergebnis.dateien),
                       "Abgebrochen! 4 Quendal-Dateien blieben unberührt."));
}

}  // namespace
