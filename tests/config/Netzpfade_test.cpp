// A learning program whose netzwerk.ini names its student data by the
// workstations' paths, a mapped drive "P:\Schülerdaten" and a network share
// "\\schulserver\lzk\Schülerdaten": what the main window counts and what the
// managers do there, through those paths, checked byte for byte in the
// folders behind them. Runs under Wine's mapping of both (see
// support/Netzorte.h); skipped elsewhere.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "classes/Klassenordner.h"
#include "classes/Klassenordnerliste.h"
#include "classes/Ordnerscan.h"
#include "common/Wiederherstellung.h"
#include "config/Einstellungen.h"
#include "students/Schuelerverwaltung.h"
#include "students/Verschieben.h"
#include "support/Netzorte.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

namespace fs = std::filesystem;
using Namen = std::vector<std::string>;

class NetzpfadeTest : public ::testing::TestWithParam<Netzort> {
 protected:
  void SetUp() override {
    const std::optional<fs::path> ordner = NetzortOrdner(GetParam());
    if (!ordner) GTEST_SKIP() << kOhneNetzorte;
    // The folder behind the users' path, and the admin's application data
    // (recovery area, change log) on the same place, as a roaming profile
    // on a server has it.
    disk_.emplace(*ordner / u8"Schülerdaten");
    verwaltung_.emplace(*ordner / "Verwaltung");
    netz_ = AnsiString(GetParam().wurzel) + "Sch\xFClerdaten";
    platform_.SetzeAnwendungsdaten(AnsiString(GetParam().wurzel) + "Verwaltung");
    // The ini in Windows-1252, as the learning program writes it.
    installation_.Schreibe("netzwerk.ini",
                           "[Netzwerk]\r\nBENUTZE_EIGENE_DATEIEN=OFF\r\n"
                           "LZKVERZEICHNIS=" +
                               netz_ + "\r\nPASSWORD=\r\n");
    disk_->Schreibe("5a/Anna.LZK", "Anna 5a\r\n");
    disk_->Schreibe("5a/Ben.LZK", "Ben 5a\r\n");
    disk_->Schreibe("6b/Cem.LZK", "Cem 6b\r\n");
    disk_->Schreibe("Lehrer.LZK", "direkt\r\n");
  }
  AnsiString Klasse(const char* name) const { return netz_ + "\\" + name; }

  TestPlatform platform_;
  TempDir installation_;
  std::optional<TempDir> disk_, verwaltung_;
  AnsiString netz_;
};

// The main window's two numbers, and the class-folder manager's list,
// create, rename and delete.
TEST_P(NetzpfadeTest, MainWindowCountsAndClassManager) {
  Einstellungen einstellungen;
  ASSERT_EQ(einstellungen.Laden(platform_, installation_.ansi()), Ladeergebnis::Geladen);
  einstellungen.DatenverzeichnisBestimmen(platform_, installation_.ansi());
  ASSERT_EQ(einstellungen.Arbeitsverzeichnis(), netz_);
  Klassenordnerliste klassen;
  EXPECT_EQ(SchuelerUndKlassenLesen(platform_, netz_, klassen), 1);
  EXPECT_EQ(klassen.Namen(), (std::vector<AnsiString>{"5a", "6b"}));
  EXPECT_EQ(SchuelerdateienZaehlen(platform_, Klasse("5a")), 2);

  // The manager works on the directory with a separator at its end.
  const AnsiString basis = MitTrenner(netz_);
  EXPECT_EQ(KlassenordnerAnlegen(platform_, basis, "7c"), Klassenanlage::angelegt);
  EXPECT_EQ(disk_->Eintraege(), (Namen{"5a", "6b", "7c", "Lehrer.LZK"}));
  EXPECT_EQ(KlassenordnerAnlegen(platform_, basis, "7C"), Klassenanlage::vorhanden);
  EXPECT_EQ(KlassenordnerUmbenennen(platform_, basis, "7c", "7d"), Klassenumbenennung::umbenannt);
  EXPECT_EQ(disk_->Eintraege(), (Namen{"5a", "6b", "7d", "Lehrer.LZK"}));
  KlassenordnerLesen(platform_, basis, klassen);
  EXPECT_EQ(klassen.Namen(), (std::vector<AnsiString>{"5a", "6b", "7d"}));

  disk_->Schreibe("7d/Dora.LZK", "Dora\r\n");
  Scanergebnis scan;
  OrdnerScannen(platform_, basis + "7d", scan);
  ASSERT_EQ(LoeschfallVon(scan), Loeschfall::ohneFremdes);
  const Klassenloeschung loeschung = KlassenordnerLoeschen(platform_, basis + "7d", scan);
  EXPECT_TRUE(loeschung.ordnerEntfernt);
  ASSERT_TRUE(loeschung.dateien);
  EXPECT_EQ(loeschung.dateien->geloescht, 1);
  EXPECT_EQ(disk_->Eintraege(), (Namen{"5a", "6b", "Lehrer.LZK"}));
  // The class's student went into the recovery area first.
  const std::vector<Sicherung> sicherungen = SicherungenLesen(platform_);
  ASSERT_EQ(sicherungen.size(), 1u);
  EXPECT_EQ(sicherungen[0].pfad, basis + "7d\\Dora.LZK");
}

// The student manager's list, create, rename, move, delete and restore; the
// recovery area and the change log lie on the network place as well.
TEST_P(NetzpfadeTest, StudentManager) {
  const AnsiString a5 = Klasse("5a"), b6 = Klasse("6b");
  EXPECT_EQ(SchuelerNamenLesen(platform_, a5), (std::vector<AnsiString>{"Anna", "Ben"}));

  // New students: the same bytes as on a local disk with the same clock and
  // random numbers.
  const AnlegeZaehler angelegt = SchuelerdateienAnlegen(platform_, a5, {"Dora Gro\xDF"});
  EXPECT_EQ(angelegt.angelegt, 1);
  EXPECT_EQ(angelegt.fehlgeschlagen, 0);
  TestPlatform vergleich;
  TempDir lokal;
  SchuelerdateienAnlegen(vergleich, lokal.ansi(), {"Dora Gro\xDF"});
  EXPECT_EQ(disk_->Lies("5a/Dora Groß.lzk"), lokal.Lies("Dora Groß.lzk"));
  EXPECT_FALSE(lokal.Lies("Dora Groß.lzk").empty());

  EXPECT_EQ(SchuelerdateiUmbenennen(platform_, MitTrenner(a5), "Ben", "Benedikt"),
            Umbenennergebnis::umbenannt);
  EXPECT_EQ(disk_->Lies("5a/Benedikt.LZK"), "Ben 5a\r\n");

  const Verschiebebericht bericht = SchuelerdateienVerschieben(platform_, a5, b6, {"Anna"});
  EXPECT_EQ(bericht.verschoben, 1);
  EXPECT_TRUE(bericht.fehlgeschlagen.empty())
      << (bericht.gruende.empty() ? "" : bericht.gruende[0]);
  EXPECT_EQ(disk_->Eintraege("5a"), (Namen{"Benedikt.LZK", "Dora Groß.lzk"}));
  EXPECT_EQ(disk_->Lies("6b/Anna.LZK"), "Anna 5a\r\n");

  AnsiString meldung;
  ASSERT_TRUE(SchuelerdateiLoeschen(platform_, b6, "Cem", &meldung)) << meldung;
  EXPECT_EQ(disk_->Eintraege("6b"), (Namen{"Anna.LZK"}));
  const std::vector<Sicherung> sicherungen = SicherungenLesen(platform_);
  ASSERT_EQ(sicherungen.size(), 1u);
  EXPECT_EQ(sicherungen[0].Name(), "Cem");
  EXPECT_EQ(sicherungen[0].Klasse(), "6b");
  EXPECT_EQ(sicherungen[0].herkunft.basis, netz_ + "\\");
  AnsiString grund;
  EXPECT_EQ(Wiederherstellen(platform_, sicherungen[0], "Cem.LZK", &grund),
            Wiederherstellung::wiederhergestellt)
      << grund;
  EXPECT_EQ(disk_->Lies("6b/Cem.LZK"), "Cem 6b\r\n");
  EXPECT_TRUE(SicherungenLesen(platform_).empty());

  // Every change has its line in the log on the network place, naming the
  // users' path: created, renamed, moved, deleted, restored.
  const std::string protokoll = verwaltung_->Lies("QuendalNetzwerk/protokoll.txt");
  std::size_t zeilen = 0;
  for (std::size_t ab = 0, ende; (ende = protokoll.find('\n', ab)) != std::string::npos;
       ab = ende + 1, ++zeilen)
    EXPECT_NE(protokoll.substr(ab, ende - ab).find(netz_ + "\\"), std::string::npos) << protokoll;
  EXPECT_EQ(zeilen, 5u) << protokoll;
}

// A folder whose path is longer than the classic calls take (260
// characters): the platform gives it the long form, "\\?\P:\..." or
// "\\?\UNC\schulserver\lzk\...".
TEST_P(NetzpfadeTest, PathsLongerThanTheClassicLimit) {
  const std::string a(120, 'a'), b(120, 'b');
  fs::create_directories(disk_->path() / a / b);
  const AnsiString tief = netz_ + "\\" + a + "\\" + b;
  ASSERT_GT(tief.size() + 10, 260u);
  EXPECT_EQ(SchuelerdateienAnlegen(platform_, tief, {"Eva"}).angelegt, 1);
  EXPECT_EQ(SchuelerNamenLesen(platform_, tief), std::vector<AnsiString>{"Eva"});
  EXPECT_EQ(SchuelerdateiUmbenennen(platform_, MitTrenner(tief), "Eva", "Eva Maria"),
            Umbenennergebnis::umbenannt);
  const std::string eva = disk_->Lies(a + "/" + b + "/Eva Maria.lzk");
  EXPECT_FALSE(eva.empty());
  AnsiString meldung;
  ASSERT_TRUE(SchuelerdateiLoeschen(platform_, tief, "Eva Maria", &meldung)) << meldung;
  // (The test's own listing of the folder cannot take such a path: the
  // file is read, which gives nothing once it is gone.)
  EXPECT_EQ(disk_->Lies(a + "/" + b + "/Eva Maria.lzk"), "");
  const std::vector<Sicherung> sicherungen = SicherungenLesen(platform_);
  ASSERT_EQ(sicherungen.size(), 1u);
  EXPECT_EQ(Wiederherstellen(platform_, sicherungen[0], "Eva Maria.lzk"),
            Wiederherstellung::wiederhergestellt);
  EXPECT_EQ(disk_->Lies(a + "/" + b + "/Eva Maria.lzk"), eva);
}

INSTANTIATE_TEST_SUITE_P(Wine, NetzpfadeTest, ::testing::ValuesIn(kNetzorte),
                         [](const ::testing::TestParamInfo<Netzort>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
