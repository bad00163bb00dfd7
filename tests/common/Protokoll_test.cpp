// The change log: the lines the operations append, read back newest first,
// the filter, and a log that cannot be written.
#include "common/Protokoll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "classes/Klassenordner.h"
#include "common/Meldungen.h"
#include "common/Wiederherstellung.h"
#include "platform/Codec.h"
#include "students/Schuelerverwaltung.h"
#include "support/Fehlerpruefung.h"
#include "support/ScriptedDialoge.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "common/Lesegrenzen.h"

namespace {

// A path written with "/" as the platform writes it.
AnsiString Nativ(AnsiString pfad) {
  std::replace(pfad.begin(), pfad.end(), '/', kTrenner);
  return pfad;
}

namespace T = Wiederherstellungstexte;

class ProtokollTest : public ::testing::Test {
 protected:
  void SetUp() override { Protokoll::FehlerZuruecksetzen(); }
  void TearDown() override { Protokoll::FehlerZuruecksetzen(); }
  TempDir tmp;
  TestPlatform platform;
};

TEST_F(ProtokollTest, EveryChangeOnDiskIsOneLineNewestFirst) {
  platform.SetzeBenutzer("admin");
  const AnsiString basis = tmp.ansi();
  int sekunde = 0;
  const auto schritt = [&] { platform.SetzeJetzt({2026, 2, 1, 8, 9, ++sekunde}); };
  schritt();
  ASSERT_EQ(KlassenordnerAnlegen(platform, basis, "1a"), Klassenanlage::angelegt);
  schritt();
  ASSERT_EQ(KlassenordnerUmbenennen(platform, basis, "1a", "2a"), Klassenumbenennung::umbenannt);
  tmp.Schreibe("2a/Anna.lzk", "x");
  schritt();
  ASSERT_EQ(SchuelerdateiUmbenennen(platform, basis + "2a", "Anna", "Anne"),
            Umbenennergebnis::umbenannt);
  schritt();
  ASSERT_TRUE(SchuelerdateiLoeschen(platform, basis + "2a", "Anne"));
  schritt();
  Scanergebnis scan;
  GetLZKFiles(platform, basis + "2a", scan);
  ASSERT_TRUE(KlassenordnerLoeschen(platform, basis + "2a", scan).ordnerEntfernt);
  schritt();
  ASSERT_EQ(Wiederherstellen(platform, SicherungenLesen(platform).at(0), "Anne.LZK"),
            Wiederherstellung::wiederhergestellt);
  schritt();
  Protokoll::SchuelerdateienAngelegt(platform, Nativ(basis + "2a/"), 3);
  Protokoll::SchuelerdateiVerschoben(platform, Nativ(basis + "2a/Anne.LZK"),
                                     Nativ(basis + "3a/Anne.LZK"));
  Protokoll::KlasseTxtGespeichert(platform, Nativ(basis + "2a/klasse.txt"));
  Protokoll::NetzwerkIniGespeichert(
      platform, basis + "netzwerk.ini",
      {{"LZKVERZEICHNIS", "C:\\alt", "D:\\neu"}, {"PASSWORD", "#0A1B#", "#9F8E#", true}});

  const std::vector<Protokollzeile> zeilen = Protokoll::Lesen(platform);
  struct Erwartet {
    std::string aktion;
    AnsiString pfad;
    AnsiString einzelheiten;
  };
  const Erwartet erwartet[] = {
      {"netzwerk.ini gespeichert", basis + "netzwerk.ini",
       "LZKVERZEICHNIS: \"C:\\alt\" -> \"D:\\neu\"; PASSWORD: " + Utf8ZuAnsi("geändert")},
      {"klasse.txt gespeichert", Nativ(basis + "2a/klasse.txt"), ""},
      {"Schülerdatei verschoben", Nativ(basis + "2a/Anne.LZK"),
       "nach: " + Nativ(basis + "3a/Anne.LZK")},
      {"Schülerdateien angelegt", Nativ(basis + "2a/"), "Anzahl: 3"},
      {"Datei wiederhergestellt", Nativ(basis + "2a/Anne.LZK"), ""},
      {"Klassenordner gelöscht", basis + "2a", ""},
      {"Datei gelöscht", Nativ(basis + "2a/Anne.lzk"), ""},  // details: where the copy lies
      {"Schülerdatei umbenannt", Nativ(basis + "2a/Anna.LZK"), "neuer Name: Anne.LZK"},
      {"Klassenordner umbenannt", basis + "1a", "neuer Name: 2a"},
      {"Klassenordner angelegt", basis + "1a", ""},
  };
  ASSERT_EQ(zeilen.size(), std::size(erwartet));
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(zeilen[i].aktion, Utf8ZuAnsi(erwartet[i].aktion));
    EXPECT_EQ(zeilen[i].pfad, erwartet[i].pfad);
    EXPECT_EQ(zeilen[i].benutzer, "admin");
    if (i != 6) {
      EXPECT_EQ(zeilen[i].einzelheiten, erwartet[i].einzelheiten);
    }
  }
  EXPECT_EQ(zeilen[6].einzelheiten.rfind(Einsetzen(T::kSicherung, Verwaltungsordner(platform)), 0),
            0u);
  EXPECT_EQ(zeilen.back().zeit, "2026-02-01 08:09:01");
  EXPECT_EQ(zeilen.front().zeit, "2026-02-01 08:09:07");
  // The password's values never reach the log.
  std::string datei;
  ASSERT_TRUE(platform.Echt().DateiLesen(Protokoll::Datei(platform), datei, Lesegrenze::kSchuelerdatei));
  EXPECT_EQ(datei.find("#0A1B#"), std::string::npos);
  EXPECT_EQ(datei.find("#9F8E#"), std::string::npos);
  EXPECT_EQ(Protokoll::FehlerAbholen(), "");
}

TEST_F(ProtokollTest, FieldsKeepTheirPlaceAndTheFilterLooksAtEveryField) {
  // A tab or line break inside a name cannot split the line.
  Protokoll::KlassenordnerAngelegt(platform, "/daten/a\tb\r\nc");
  const std::vector<Protokollzeile> zeilen = Protokoll::Lesen(platform);
  ASSERT_EQ(zeilen.size(), 1u);
  EXPECT_EQ(zeilen[0].pfad, "/daten/a b  c");
  EXPECT_EQ(zeilen[0].aktion, "Klassenordner angelegt");

  const Protokollzeile z{"2026-02-01 08:09:10", "lehrer", "Datei gel\xF6scht", "/d/1a/Anna.lzk",
                         "Sicherung: /x"};
  for (const char* passt : {"", "anna", "LEHRER", "2026-02", "GEL\xF6", "gel\xD6", "sicherung"})
    EXPECT_TRUE(ProtokollzeilePasst(z, passt)) << passt;
  for (const char* nicht : {"Ben", "1b", "gelo"})
    EXPECT_FALSE(ProtokollzeilePasst(z, nicht)) << nicht;
}

TEST_F(ProtokollTest, ALogThatCannotBeWrittenNeverStopsTheChangeAndIsReportedOnce) {
  // The application-data folder is a file: nothing can be made below it.
  tmp.Schreibe("appdata", "x");
  platform.SetzeAnwendungsdaten(tmp.ansi() + "appdata");
  ASSERT_EQ(KlassenordnerAnlegen(platform, tmp.ansi(), "1a"), Klassenanlage::angelegt);
  ASSERT_EQ(KlassenordnerAnlegen(platform, tmp.ansi(), "1b"), Klassenanlage::angelegt);
  EXPECT_TRUE(tmp.Existiert("1a"));
  EXPECT_TRUE(tmp.Existiert("1b"));

  ScriptedDialoge dialoge;
  ProtokollfehlerMelden(dialoge);
  ProtokollfehlerMelden(dialoge);
  ASSERT_EQ(dialoge.Boxen().size(), 1u);
  EXPECT_EQ(dialoge.Boxen()[0].art, AufgezeichneteBox::Fehler);
  EXPECT_EQ(dialoge.Boxen()[0].text.rfind(
                Einsetzen(T::kProtokollFehler,
                          Nativ(tmp.ansi() + "appdata/QuendalNetzwerk/protokoll.txt")),
                0),
            0u);
  // A write failure of the log file itself, in a fresh run.
  Protokoll::FehlerZuruecksetzen();
  platform.SetzeAnwendungsdaten(tmp.ansi() + "daten");
  platform.FehlerBei(Op::Ersetzen, 1, Fehlernummer(Fehlerart::EinAusgabe));
  Protokoll::KlassenordnerAngelegt(platform, "/x");
  EXPECT_NE(Protokoll::FehlerAbholen(), "");
  EXPECT_EQ(Protokoll::FehlerAbholen(), "");
}

}  // namespace
