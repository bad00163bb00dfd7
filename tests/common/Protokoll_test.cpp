// The change log: the lines the operations append, read back newest first,
// the filter, and a log that cannot be written.
#include "common/Protokoll.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "classes/Klassenordner.h"
#include "common/Lesegrenzen.h"
#include "common/Meldungen.h"
#include "common/Werkzeugeinstellungen.h"
#include "common/Wiederherstellung.h"
#include "platform/Codec.h"
#include "students/Schuelerverwaltung.h"
#include "support/Dateiattribute.h"
#include "support/Fehlerpruefung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

// A path written with "/" as the platform writes it.
AnsiString Nativ(AnsiString pfad) {
  // Lets the expected paths be written with '/' and still match what the log stores where kTrenner
  // is another separator.
  std::replace(pfad.begin(), pfad.end(), '/', kTrenner);
  return pfad;
}

// Protokoll keeps a pending error across calls, so it is cleared before and after each test;
// otherwise one test's failure would show up in the next test's FehlerAbholen.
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
  // Each step sets the clock one second later: seven steps give 08:09:01 for the oldest line and
  // 08:09:07 for the four lines written after the last step.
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
  OrdnerScannen(platform, basis + "2a", scan);
  ASSERT_TRUE(KlassenordnerLoeschen(platform, basis + "2a", scan).ordnerEntfernt);
  schritt();
  // Restores Anne.LZK from the first listed backup; with Anne back in 2a, only three of the four
  // names below are new.
  ASSERT_EQ(Wiederherstellen(platform, SicherungenLesen(platform).at(0), "Anne.LZK"),
            Wiederherstellung::wiederhergestellt);
  schritt();
  // Creating logs the number created, not the files passed over.
  ASSERT_EQ(SchuelerdateienAnlegen(platform, basis + "2a", {"Anne", "Ben", "Cem", "Dana"}).angelegt,
            3);
  // Logs a move without making one; the source path becomes the line's path and the target goes
  // into the details.
  Protokoll::SchuelerdateiVerschoben(platform, Nativ(basis + "2a/Anne.LZK"),
                                     Nativ(basis + "3a/Anne.LZK"));
  ASSERT_TRUE(
      KlasseTxtSchreiben(platform, basis + "2a", Klassentext{"Ben\n", TextKodierung::Ansi}));
  // With true as its last field, the PASSWORD entry is logged only as changed, while
  // LZKVERZEICHNIS shows its old and new values.
  Protokoll::NetzwerkIniGespeichert(
      platform, basis + "netzwerk.ini",
      {{"LZKVERZEICHNIS", "C:\\alt", "D:\\neu"}, {"PASSWORD", "#0A1B#", "#9F8E#", true}});

  const std::vector<Protokollzeile> zeilen = Protokoll::Lesen(platform);
  struct Erwartet {
    std::string aktion;
    AnsiString pfad;
    AnsiString einzelheiten;
  };
  // Newest first; the four lines from the last step share one second, so their order here is the
  // order in which they were written.
  const Erwartet erwartet[] = {
      {"netzwerk.ini gespeichert", basis + "netzwerk.ini",
       "LZKVERZEICHNIS: \"C:\\alt\" -> \"D:\\neu\"; PASSWORD: " + Utf8ZuAnsi("geändert")},
      {"klasse.txt gespeichert", Nativ(basis + "2a/klasse.txt"), ""},
      {"Schülerdatei verschoben", Nativ(basis + "2a/Anne.LZK"),
       "nach: " + Nativ(basis + "3a/Anne.LZK")},
      {"Schülerdateien angelegt", Nativ(basis + "2a/"), "Anzahl: 3"},
      {"Datei wiederhergestellt", Nativ(basis + "2a/Anne.LZK"), ""},
      {"Klassenordner gelöscht", basis + "2a", ""},
      // As the file is named on disk; details: where the copy lies.
      {"Datei gelöscht", Nativ(basis + "2a/Anne.LZK"), ""},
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
    // The deletion entry at index 6 also records where the backup copy lies, so below only its
    // start is compared: rfind at position 0 returns 0 exactly when the text begins with the
    // message.
    if (i != 6) {
      EXPECT_EQ(zeilen[i].einzelheiten, erwartet[i].einzelheiten);
    }
  }
  EXPECT_EQ(zeilen[6].einzelheiten.rfind(
                MeldungAnsi(T::ProtokollSicherung, {Verwaltungsordner(platform)}), 0),
            0u);
  EXPECT_EQ(zeilen.back().zeit, "2026-02-01 08:09:01");
  EXPECT_EQ(zeilen.front().zeit, "2026-02-01 08:09:07");
  // The password's values never reach the log.
  std::string datei;
  // The whole raw file is searched, not only the parsed fields, so neither password value may
  // appear anywhere in it.
  ASSERT_TRUE(
      platform.Echt().DateiLesen(Protokoll::Datei(platform), datei, Lesegrenze::kSchuelerdatei));
  EXPECT_EQ(datei.find("#0A1B#"), std::string::npos);
  EXPECT_EQ(datei.find("#9F8E#"), std::string::npos);
  EXPECT_EQ(Protokoll::FehlerAbholen(), "");
}

TEST_F(ProtokollTest, FieldsKeepTheirPlaceAndTheFilterLooksAtEveryField) {
  // A tab or line break inside a name cannot split the line.
  Protokoll::KlassenordnerAngelegt(platform, "/daten/a\tb\r\nc");
  const std::vector<Protokollzeile> zeilen = Protokoll::Lesen(platform);
  ASSERT_EQ(zeilen.size(), 1u);
  // Tab, CR and LF each become one space, so "a\tb\r\nc" keeps its six bytes as "a b  c".
  EXPECT_EQ(zeilen[0].pfad, "/daten/a b  c");
  EXPECT_EQ(zeilen[0].aktion, "Klassenordner angelegt");

  const Protokollzeile z{"2026-02-01 08:09:10", "lehrer", "Datei gel\xF6scht", "/d/1a/Anna.lzk",
                         "Sicherung: /x"};
  // The filter matches any field, ignoring case also for the bytes 0xF6 and 0xD6; an empty filter
  // matches every line.
  for (const char* passt : {"", "anna", "LEHRER", "2026-02", "GEL\xF6", "gel\xD6", "sicherung"})
    EXPECT_TRUE(ProtokollzeilePasst(z, passt)) << passt;
  // "gelo" fails because no letter is reduced to a base letter, and "Ben" and "1b" appear in no
  // field.
  for (const char* nicht : {"Ben", "1b", "gelo"})
    EXPECT_FALSE(ProtokollzeilePasst(z, nicht)) << nicht;
}

TEST_F(ProtokollTest, ALogThatCannotBeWrittenNeverStopsTheChangeAndIsReportedOnce) {
  // The application-data folder is a file: nothing can be made below it.
  tmp.Schreibe("appdata", "x");
  // The log folder would lie below a plain file, so creating it fails, while the class folders are
  // still made.
  platform.SetzeAnwendungsdaten(tmp.ansi() + "appdata");
  ASSERT_EQ(KlassenordnerAnlegen(platform, tmp.ansi(), "1a"), Klassenanlage::angelegt);
  ASSERT_EQ(KlassenordnerAnlegen(platform, tmp.ansi(), "1b"), Klassenanlage::angelegt);
  EXPECT_TRUE(tmp.Existiert("1a"));
  EXPECT_TRUE(tmp.Existiert("1b"));

  // The first failure is answered once (the window shows it in an error box).
  EXPECT_EQ(Protokoll::FehlerAbholen().rfind(
                MeldungAnsi(T::ProtokollNichtGeschrieben,
                            {Nativ(tmp.ansi() + "appdata/QuendalNetzwerk/protokoll.txt")}),
                0),
            0u);
  // The second class folder hit the same failure but added no second report, and fetching the
  // error clears it.
  EXPECT_EQ(Protokoll::FehlerAbholen(), "");
  // A write failure of the log file itself, in a fresh run.
  Protokoll::FehlerZuruecksetzen();
  platform.SetzeAnwendungsdaten(tmp.ansi() + "daten");
  // A usable application-data folder, but the platform now fails a write with an I/O error, which
  // hits the log file itself.
  platform.FehlerBei(Op::Schreiben, 1, Fehlernummer(Fehlerart::EinAusgabe));
  Protokoll::KlassenordnerAngelegt(platform, "/x");
  EXPECT_NE(Protokoll::FehlerAbholen(), "");
  EXPECT_EQ(Protokoll::FehlerAbholen(), "");
}

// The line the tool writes for a new class folder `pfad` at the test clock.
std::string Zeile(const AnsiString& pfad) {
  // Time and user match the TestPlatform defaults, so these lines equal what
  // Protokoll::KlassenordnerAngelegt writes without further setup.
  return ProtokollzeileText({"2026-02-01 08:09:10", "lehrer", "Klassenordner angelegt", pfad, ""});
}

// A log of `anzahl` such lines, numbered from `von` ("/d/<number>").
std::string Zeilen(int von, int anzahl) {
  std::string text;
  for (int i = von; i < von + anzahl; ++i) text += Zeile("/d/" + Dezimal(i));
  return text;
}

// Puts `bytes` at the end of the file, as another instance would have.
void Anfuegen(const AnsiString& datei, const std::string& bytes) {
  // Binary append adds the bytes unchanged at the end of the file; a failed ASSERT_NE leaves only
  // this helper, not the calling test.
  std::FILE* f = std::fopen(NameZuNativ(datei).c_str(), "ab");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
  EXPECT_EQ(std::fclose(f), 0);
}

TEST_F(ProtokollTest, ConcurrentWritersLoseNoLineAndTearNone) {
  // Two instances of the tool, each with its own platform, log into one file.
  constexpr int kZeilen = 1500;
  const AnsiString ordner = tmp.ansi();
  // Each thread has its own platform on the same application-data folder, as two processes would,
  // and writes kZeilen lines.
  std::vector<std::thread> schreiber;
  for (const char* name : {"eins", "zwei"})
    schreiber.emplace_back([&ordner, name] {
      TestPlatform eigene;
      eigene.SetzeAnwendungsdaten(ordner);
      eigene.SetzeBenutzer(name);
      for (int i = 0; i < kZeilen; ++i)
        Protokoll::KlassenordnerAngelegt(eigene, "/d/" + Dezimal(i));
    });
  for (std::thread& t : schreiber) t.join();

  std::string bytes;
  ASSERT_TRUE(platform.Echt().DateiLesen(ordner + "QuendalNetzwerk" + kTrenner + "protokoll.txt",
                                         bytes, Leseart{64 << 20}));
  std::map<AnsiString, int> naechste;  // per writer: the number its next line must carry
  int zeilen = 0;
  // A lost line breaks one writer's run of numbers and a torn line breaks its fields, so either
  // one fails an assertion here.
  for (const Protokollzeile& z : ProtokollzeilenAuswerten(bytes, false)) {
    ++zeilen;
    ASSERT_EQ(z.aktion, "Klassenordner angelegt") << zeilen;
    ASSERT_EQ(z.pfad, "/d/" + Dezimal(naechste[z.benutzer]++)) << z.benutzer;
  }
  // The total and each writer's final number show that no line is missing at the end either.
  EXPECT_EQ(zeilen, 2 * kZeilen);
  EXPECT_EQ(naechste["eins"], kZeilen);
  EXPECT_EQ(naechste["zwei"], kZeilen);
  EXPECT_EQ(Protokoll::FehlerAbholen(), "");
}

TEST_F(ProtokollTest, AFullLogBecomesThePreviousOneAndTheWindowReadsOnlyItsShare) {
  TempDir konfiguration;
  platform.SetzeKonfiguration(konfiguration.ansi());
  // 64 KB is 65,536 bytes; the 1200 appended lines exceed it, so the next write moves the file
  // aside first.
  ASSERT_TRUE(AbschnittSchreiben(platform, "Protokoll", {{"HoechstgroesseKB", "64"}}));
  const AnsiString datei = Protokoll::Datei(platform);
  const auto lies = [&](const AnsiString& pfad) {
    std::string bytes;
    platform.Echt().DateiLesen(pfad, bytes, Leseart{64 << 20});
    return bytes;
  };
  ASSERT_TRUE(platform.VerzeichnisAnlegen(Verwaltungsordner(platform)));
  const std::string voll = Zeilen(0, 1200);
  ASSERT_GT(voll.size(), 64u * 1024u);
  Anfuegen(datei, voll);
  // This write finds the file full, turns it unchanged into the previous file and starts the
  // current file with only the new line.
  Protokoll::KlassenordnerAngelegt(platform, "/neu/1");
  EXPECT_EQ(lies(Protokoll::VorigeDatei(platform)), voll);
  EXPECT_EQ(lies(datei), Zeile("/neu/1"));
  Protokoll::KlassenordnerAngelegt(platform, "/neu/2");
  EXPECT_EQ(lies(datei), Zeile("/neu/1") + Zeile("/neu/2"));
  // The window: the current file, then the previous one's newest lines.
  std::vector<Protokollzeile> zeilen = Protokoll::Lesen(platform);
  // Two current lines plus the 1200 previous ones, read newest first across both files.
  ASSERT_EQ(zeilen.size(), 1202u);
  EXPECT_EQ(zeilen[0].pfad, "/neu/2");
  EXPECT_EQ(zeilen[1].pfad, "/neu/1");
  EXPECT_EQ(zeilen[2].pfad, "/d/1199");
  EXPECT_EQ(zeilen.back().pfad, "/d/0");

  // Below the size set now, the file grows on; the window reads only its
  // newest megabyte and drops the line the cut splits.
  ASSERT_TRUE(AbschnittSchreiben(platform, "Protokoll", {{"HoechstgroesseKB", "2048"}}));
  // The paths /d/10000 to /d/39999 all have five-digit numbers, so every line has the same length,
  // which the count below relies on.
  Anfuegen(datei, Zeilen(10000, 30000));  // about 1.9 MB
  Protokoll::KlassenordnerAngelegt(platform, "/neu/3");
  EXPECT_EQ(lies(Protokoll::VorigeDatei(platform)), voll);
  const std::string vorher = lies(datei);
  zeilen = Protokoll::Lesen(platform);
  // This is the room the window has left after the newest line; the cut falls inside the current
  // file, so the previous file adds nothing.
  const std::size_t rest = Protokoll::kLesenHoechstens - Zeile("/neu/3").size();
  const std::size_t laenge = Zeile("/d/10000").size();
  // Whole lines that fit in rest, minus one when rest divides evenly: rest = 10 × laenge + 3 gives
  // 10 old lines after the split one is dropped, but rest = 10 × laenge gives 9, because the line
  // at the cut is dropped even when it is whole.
  ASSERT_EQ(zeilen.size(), 1 + rest / laenge - (rest % laenge == 0 ? 1 : 0));
  EXPECT_EQ(zeilen[0].pfad, "/neu/3");
  EXPECT_EQ(zeilen[1].pfad, "/d/39999");
  // Counting back from /d/39999, the oldest line shown carries 40000 minus the number of old
  // lines; its intact time shows that the split line was dropped and not half parsed.
  EXPECT_EQ(zeilen.back().pfad, "/d/" + Dezimal(40000 - static_cast<int>(zeilen.size()) + 1));
  EXPECT_EQ(zeilen.back().zeit, "2026-02-01 08:09:10");

  // The next full file replaces the previous one.
  ASSERT_TRUE(AbschnittSchreiben(platform, "Protokoll", {{"HoechstgroesseKB", "1024"}}));
  Protokoll::KlassenordnerAngelegt(platform, "/neu/4");
  EXPECT_EQ(lies(Protokoll::VorigeDatei(platform)), vorher);
  EXPECT_EQ(lies(datei), Zeile("/neu/4"));
  EXPECT_EQ(Protokoll::Lesen(platform).front().pfad, "/neu/4");
  EXPECT_EQ(Protokoll::FehlerAbholen(), "");
}

TEST_F(ProtokollTest, AReadOnlyLogIsNeitherWrittenNorMovedOnAndTheRefusalIsReported) {
  TempDir konfiguration;
  platform.SetzeKonfiguration(konfiguration.ansi());
  ASSERT_TRUE(AbschnittSchreiben(platform, "Protokoll", {{"HoechstgroesseKB", "64"}}));
  ASSERT_TRUE(platform.VerzeichnisAnlegen(Verwaltungsordner(platform)));
  const AnsiString datei = Protokoll::Datei(platform);
  const std::string voll = Zeilen(0, 1200);  // past the size: still never moved on
  Anfuegen(datei, voll);
  // Read-only: even past the 64 KB limit the file is not moved aside, and nothing is appended to
  // it.
  SchreibschutzSetzen(std::filesystem::path(NameZuNativ(datei)));
  Protokoll::KlassenordnerAngelegt(platform, "/neu");
  std::string bytes;
  ASSERT_TRUE(platform.Echt().DateiLesen(datei, bytes, Leseart{64 << 20}));
  EXPECT_EQ(bytes, voll);
  EXPECT_FALSE(platform.DateiExistiert(Protokoll::VorigeDatei(platform)));
  // The report joins the file message and the access-denied reason with two CRs.
  EXPECT_EQ(Protokoll::FehlerAbholen(),
            MeldungAnsi(T::ProtokollNichtGeschrieben, {datei}) + "\r\r" +
                MeldungAnsi(T::Grund, {Ergebnis::Aus(Fehlerart::ZugriffVerweigert).Grund()}));
  // Reading still works on the read-only file.
  EXPECT_EQ(Protokoll::Lesen(platform).size(), 1200u);  // still shown
}

#ifndef _WIN32
TEST_F(ProtokollTest, ALinkOrAFifoAsTheLogIsNeitherReadNorWrittenThrough) {
  namespace fs = std::filesystem;
  ASSERT_TRUE(platform.VerzeichnisAnlegen(Verwaltungsordner(platform)));
  const fs::path datei(NameZuNativ(Protokoll::Datei(platform)));
  tmp.Schreibe("fremd.txt", Zeilen(0, 3));
  // The log path becomes a symbolic link to a file of three valid lines; reading through it would
  // show them, and writing through it would add to fremd.txt.
  fs::create_symlink(tmp / "fremd.txt", datei);
  EXPECT_TRUE(Protokoll::Lesen(platform).empty());
  Protokoll::KlassenordnerAngelegt(platform, "/neu");
  EXPECT_EQ(tmp.Lies("fremd.txt"), Zeilen(0, 3));
  EXPECT_NE(Protokoll::FehlerAbholen(), "");
  fs::remove(datei);
  // Opening a FIFO for writing normally blocks until a reader opens it, so the write below would
  // hang the test if the log opened it plainly.
  ASSERT_EQ(mkfifo(datei.c_str(), 0600), 0);
  EXPECT_TRUE(Protokoll::Lesen(platform).empty());
  Protokoll::KlassenordnerAngelegt(platform, "/neu");  // refused, without waiting
  // The FIFO is still in place, neither removed nor replaced by a regular file.
  EXPECT_TRUE(fs::is_fifo(datei));
}
#endif

}  // namespace
