// The recovery area on real directories: deleting through a checked copy
// with a failure injected at every step, restoring without replacing, and
// the expiry of old entries.
#include "common/Wiederherstellung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/Meldungen.h"
#include "common/Protokoll.h"
#include "config/Werkzeugeinstellungen.h"
#include "platform/Codec.h"
#include "support/Fehlerpruefung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "common/Lesegrenzen.h"

namespace {

namespace fs = std::filesystem;
namespace T = Wiederherstellungstexte;

const std::string kInhalt = "0o-QND-LZK n{Anna}\r\n2o Mappe 1\r\n";

class WiederherstellungTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(tmp / "Daten/1a");
    tmp.Schreibe("Daten/1a/Anna.lzk", kInhalt);
  }
  AnsiString Anna() const { return tmp.ansi() + "Daten/1a/Anna.lzk"; }
  std::string Kopie(const Sicherung& s) {
    std::string bytes;
    platform.Echt().DateiLesen(s.ordner + "datei", bytes, Lesegrenze::kSchuelerdatei);
    return bytes;
  }
  TempDir tmp;
  TestPlatform platform;
};

// Whatever step fails, nothing is lost: the file is either still in place as
// it was (and no entry claims it was deleted), or gone and whole in the area.
TEST_F(WiederherstellungTest, AFailureAtAnyStepLosesNothing) {
  const Op schritte[] = {
      Op::DateiLesen,      Op::VerzeichnisAnlegen, Op::Oeffnen,  Op::Schreiben,
      Op::Synchronisieren, Op::Schliessen,         Op::Ersetzen, Op::Kennung,
      Op::Verknuepfen,     Op::RechteUebernehmen,  Op::Loeschen, Op::EintragAbfragen};
  int nichtGeloescht = 0;
  for (const Op op : schritte) {
    for (int n = 1; n <= 3; ++n) {
      SCOPED_TRACE(testing::Message() << "op " << static_cast<int>(op) << " call " << n);
      TestPlatform p;
      tmp.Schreibe("Daten/1a/Anna.lzk", kInhalt);
      p.FehlerBei(op, n, Fehlernummer(Fehlerart::EinAusgabe));
      const SicherLoeschergebnis e = GesichertLoeschen(p, Anna());
      p.FehlerZuruecksetzen();
      const std::vector<Sicherung> liste = SicherungenLesen(p);
      if (tmp.Existiert("Daten/1a/Anna.lzk")) {
        ++nichtGeloescht;
        EXPECT_NE(e.art, Sicherloeschung::geloescht);
        EXPECT_EQ(tmp.Lies("Daten/1a/Anna.lzk"), kInhalt);
        EXPECT_TRUE(liste.empty());
        if (e.art == Sicherloeschung::nichtGesichert) {
          EXPECT_EQ(e.grund.find(Einsetzen(T::kNichtGesichert, Anna())), 0u);
        }
      } else {
        EXPECT_EQ(e.art, Sicherloeschung::geloescht);
        ASSERT_EQ(liste.size(), 1u);
        EXPECT_EQ(liste[0].pfad, Anna());
        std::string kopie;
        ASSERT_TRUE(p.Echt().DateiLesen(liste[0].ordner + "datei", kopie, Lesegrenze::kSchuelerdatei));
        EXPECT_EQ(kopie, kInhalt);
      }
    }
  }
  // The sweep did reach the steps before the delete.
  EXPECT_GE(nichtGeloescht, 8);
}

TEST_F(WiederherstellungTest, ACopyThatReadsBackOtherBytesStopsTheDelete) {
  // Reads: the file, then the copy back (changed here under the reader).
  platform.VorAufruf(Op::DateiLesen, 2, [&] {
    std::vector<std::string> eintraege;
    const AnsiString bereich = Verwaltungsordner(platform) + "Wiederherstellung/";
    platform.Echt().Auflisten(bereich, [&](const Verzeichniseintrag& e) {
      platform.Echt().Loeschen(bereich + e.name + "/datei");
      std::filesystem::path ziel(bereich + e.name + "/datei");
      std::ofstream(ziel, std::ios::binary) << "kaputt";
    });
  });
  const SicherLoeschergebnis e = GesichertLoeschen(platform, Anna());
  EXPECT_EQ(e.art, Sicherloeschung::nichtGesichert);
  EXPECT_EQ(tmp.Lies("Daten/1a/Anna.lzk"), kInhalt);
  EXPECT_TRUE(SicherungenLesen(platform).empty());
}

TEST_F(WiederherstellungTest, AFileWrittenMeanwhileStaysAndTheAdminIsToldWhy) {
  // A learning program appends a record after the copy was made.
  platform.VorAufruf(Op::DateiLesen, 3,
                     [&] { tmp.Schreibe("Daten/1a/Anna.lzk", kInhalt + "2o Mappe 2\r\n"); });
  const SicherLoeschergebnis e = GesichertLoeschen(platform, Anna());
  EXPECT_EQ(e.art, Sicherloeschung::nichtGesichert);
  EXPECT_EQ(e.grund, Einsetzen(T::kNichtGesichert, Anna()) + "\r\r" +
                         Einsetzen(T::kGrund, Utf8ZuAnsi(T::kInzwischenGeaendert)));
  EXPECT_EQ(tmp.Lies("Daten/1a/Anna.lzk"), kInhalt + "2o Mappe 2\r\n");
  EXPECT_TRUE(SicherungenLesen(platform).empty());
}

TEST_F(WiederherstellungTest, WithoutAnApplicationDataFolderNothingIsDeleted) {
  platform.SetzeAnwendungsdaten("");
  const SicherLoeschergebnis e = GesichertLoeschen(platform, Anna());
  EXPECT_EQ(e.art, Sicherloeschung::nichtGesichert);
  EXPECT_NE(e.grund.find(Utf8ZuAnsi(T::kKeinAnwendungsdatenordner)), AnsiString::npos);
  EXPECT_TRUE(tmp.Existiert("Daten/1a/Anna.lzk"));
}

TEST_F(WiederherstellungTest, TheAreaLiesWithTheAdminAndListsNameClassPathAndDate) {
  platform.SetzeAnwendungsdaten(tmp.ansi() + "appdata");
  platform.SetzeJetzt({2026, 3, 4, 5, 6, 7});
  tmp.Schreibe("Daten/Ben.LZK", "b");
  ASSERT_EQ(GesichertLoeschen(platform, Anna()).art, Sicherloeschung::geloescht);
  platform.SetzeJetzt({2026, 3, 4, 5, 6, 8});
  ASSERT_EQ(GesichertLoeschen(platform, tmp.ansi() + "Daten/Ben.LZK").art,
            Sicherloeschung::geloescht);
  EXPECT_EQ(tmp.Eintraege("Daten"), std::vector<std::string>{"1a"});
  EXPECT_TRUE(tmp.Existiert("appdata/QuendalNetzwerk/Wiederherstellung"));

  const std::vector<Sicherung> liste = SicherungenLesen(platform);
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[0].Name(), "Ben");  // newest first
  EXPECT_EQ(liste[0].Klasse(), "Daten");
  EXPECT_EQ(liste[1].Name(), "Anna");
  EXPECT_EQ(liste[1].Klasse(), "1a");
  EXPECT_EQ(liste[1].Verzeichnis(), tmp.ansi() + "Daten/1a/");
  EXPECT_EQ(liste[1].Dateiname(), "Anna.lzk");
  EXPECT_EQ(liste[1].geloescht.tag, 4);
  EXPECT_EQ(liste[1].geloescht.sekunde, 7);
}

TEST_F(WiederherstellungTest, RestoreNeverReplacesAFileOfThatNameInAnyCase) {
  ASSERT_EQ(GesichertLoeschen(platform, Anna()).art, Sicherloeschung::geloescht);
  tmp.Schreibe("Daten/1a/ANNA.LZK", "neu");
  const Sicherung s = SicherungenLesen(platform).at(0);

  EXPECT_EQ(Wiederherstellen(platform, s, "Anna.lzk"), Wiederherstellung::vorhanden);
  EXPECT_EQ(tmp.Lies("Daten/1a/ANNA.LZK"), "neu");
  for (const char* name : {"", "../Anna.lzk", "a/b.lzk", "..", "."}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Wiederherstellen(platform, s, name), Wiederherstellung::ungueltig);
  }
  EXPECT_EQ(SicherungenLesen(platform).size(), 1u);

  EXPECT_EQ(Wiederherstellen(platform, s, "Anna 2.lzk"), Wiederherstellung::wiederhergestellt);
  EXPECT_EQ(tmp.Lies("Daten/1a/Anna 2.lzk"), kInhalt);
  // The entry is gone with its files.
  int eintraege = 0;
  platform.Echt().Auflisten(Verwaltungsordner(platform) + "Wiederherstellung",
                            [&](const Verzeichniseintrag&) { ++eintraege; });
  EXPECT_EQ(eintraege, 0);
}

TEST_F(WiederherstellungTest, RestoreMakesTheDeletedClassFolderAgainAndFailuresKeepTheEntry) {
  ASSERT_EQ(GesichertLoeschen(platform, Anna()).art, Sicherloeschung::geloescht);
  fs::remove(tmp / "Daten/1a");
  const Sicherung s = SicherungenLesen(platform).at(0);

  for (const Op op :
       {Op::DateiLesen, Op::VerzeichnisAnlegen, Op::Oeffnen, Op::Schreiben, Op::Verknuepfen}) {
    SCOPED_TRACE(static_cast<int>(op));
    platform.FehlerBei(op, 1, Fehlernummer(Fehlerart::EinAusgabe));
    AnsiString grund;
    EXPECT_EQ(Wiederherstellen(platform, s, s.Dateiname(), &grund),
              Wiederherstellung::fehlgeschlagen);
    EXPECT_EQ(grund, Ergebnis::Aus(Fehlerart::EinAusgabe).Grund());
    platform.FehlerZuruecksetzen();
    EXPECT_FALSE(tmp.Existiert("Daten/1a/Anna.lzk"));
    EXPECT_EQ(SicherungenLesen(platform).size(), 1u);
  }
  EXPECT_EQ(Wiederherstellen(platform, s, s.Dateiname()), Wiederherstellung::wiederhergestellt);
  EXPECT_EQ(tmp.Lies("Daten/1a/Anna.lzk"), kInhalt);
}

TEST_F(WiederherstellungTest, EntriesOlderThanTheRecoveryPeriodGoAtStart) {
  EXPECT_EQ(Aufbewahrungstage(platform), 30);
  const Zeitpunkt zeiten[] = {{2025, 12, 31, 23, 59, 0},  // 31 days and a minute before
                              {2026, 1, 2, 8, 9, 11},     // 30 days less a second before
                              {2026, 1, 30, 12, 0, 0}};
  for (const Zeitpunkt& z : zeiten) {
    tmp.Schreibe("Daten/1a/Anna.lzk", kInhalt);
    platform.SetzeJetzt(z);
    ASSERT_EQ(GesichertLoeschen(platform, Anna()).art, Sicherloeschung::geloescht);
  }
  platform.SetzeJetzt({2026, 2, 1, 8, 9, 10});
  EXPECT_EQ(AlteSicherungenEntfernen(platform, 30), 1);
  const std::vector<Sicherung> liste = SicherungenLesen(platform);
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[1].geloescht.jahr, 2026);
  EXPECT_EQ(liste[1].geloescht.tag, 2);
  EXPECT_EQ(AlteSicherungenEntfernen(platform, 30), 0);
  EXPECT_EQ(AlteSicherungenEntfernen(platform, 0), 2);
  EXPECT_TRUE(SicherungenLesen(platform).empty());
}

TEST_F(WiederherstellungTest, EachSavedNetzwerkIniKeepsItsTenLatestVersions) {
  const AnsiString ini = tmp.ansi() + "P/netzwerk.ini";
  const AnsiString andere = tmp.ansi() + "Q/netzwerk.ini";
  for (int i = 1; i <= 12; ++i) {
    platform.SetzeJetzt({2026, 2, 1, 8, 9, i / 2});  // two in one second
    ASSERT_TRUE(NetzwerkIniVersionSichern(platform, ini, "v" + std::to_string(i)));
  }
  ASSERT_TRUE(NetzwerkIniVersionSichern(platform, andere, "q"));
  std::vector<std::string> inhalte;
  for (const AnsiString& datei : NetzwerkIniVersionen(platform, ini)) {
    std::string bytes;
    platform.Echt().DateiLesen(datei, bytes, Lesegrenze::kSchuelerdatei);
    inhalte.push_back(bytes);
  }
  ASSERT_EQ(inhalte.size(), 10u);
  // Oldest first by time, then in the order they were kept.
  EXPECT_EQ(inhalte.front(), "v3");
  EXPECT_EQ(inhalte.back(), "v12");
  EXPECT_EQ(NetzwerkIniVersionen(platform, andere).size(), 1u);
}

}  // namespace
