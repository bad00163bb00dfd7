/*
 * Tests of the settings file in the configuration folder. They cover parsing its text into
 * sections and keys, and rewriting one section while every other byte stays as it was. They also
 * check that a write never goes over a file that cannot be read, is read-only or is a link, and
 * that retention days, log size and network wait read from the file are kept within bounds. Each
 * test gets a fresh fixture whose platform points its configuration folder at a temporary
 * directory, so Laden, AbschnittSchreiben and the value getters all work on the same
 * einstellungen.ini below it.
 */
#include "common/Werkzeugeinstellungen.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>

#include "platform/Codec.h"
#include "support/Dateiattribute.h"
#include "support/Fehlerpruefung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

class WerkzeugeinstellungenTest : public ::testing::Test {
 protected:
  // Pointing the configuration folder at the temporary directory sends every read and write of
  // these tests there; the QuendalNetzwerk folder inside it is not made here.
  void SetUp() override { platform.SetzeKonfiguration(dir.ansi()); }
  // Relative to the temporary directory; it matches the path built from the configuration folder,
  // the QuendalNetzwerk folder and the native separator.
  std::string Datei() const { return "QuendalNetzwerk/einstellungen.ini"; }
  // Line end used for lines the writer puts in anew: "\r\n" when system paths are of the Windows
  // kind, "\n" otherwise.
  std::string Nl() const { return kSystempfade == Pfadart::Windows ? "\r\n" : "\n"; }
  TempDir dir;
  TestPlatform platform;
};

TEST_F(WerkzeugeinstellungenTest, ReadsSectionsAndKeysIgnoringCaseBlanksAndComments) {
  Werkzeugeinstellungen e;
  // The text mixes a leading byte-order mark, "\r\n", "\n" and bare "\r" line ends, comments
  // starting with ";" or "#", a line without "=", and a key given twice.
  e.Auswerten(
      "\xEF\xBB\xBF; Einstellungen\r\n"
      " [ samba ] \r\n"
      "  KONFIGURATION = /srv/smb.conf  \n"
      "# konfiguration=/kommentar\n"
      "ohne Gleichheitszeichen\n"
      "konfiguration=/zweiter\n"
      "[Wiederherstellung]\r"
      "Aufbewahrungstage=14\r"
      "Leer=\r"
      "Kaputt=14 Tage\r");
  // Heading and key match despite blanks and letter case, and of the two Konfiguration lines the
  // first one wins.
  EXPECT_EQ(e.Wert("Samba", "Konfiguration"), "/srv/smb.conf");
  EXPECT_EQ(e.Wert("Samba", "Fehlt", "vorgabe"), "vorgabe");
  EXPECT_EQ(e.Wert("Fehlt", "Konfiguration", "v"), "v");
  EXPECT_EQ(e.Zahl("wiederherstellung", "aufbewahrungstage", 30), 14);
  // An empty value and "14 Tage" both fall back to the default: Zahl takes a value only when the
  // whole of it is a number.
  EXPECT_EQ(e.Zahl("Wiederherstellung", "Leer", 30), 30);
  EXPECT_EQ(e.Zahl("Wiederherstellung", "Kaputt", 30), 30);
  EXPECT_EQ(e.Zahl("Wiederherstellung", "Fehlt", 30), 30);
  const Einstellungszeilen samba = e.Abschnitt("SAMBA");
  // Abschnitt keeps both duplicate lines in file order with the key as written, but no comment and
  // no line without "=", hence two entries.
  ASSERT_EQ(samba.size(), 2u);
  EXPECT_EQ(samba[1], (std::pair<AnsiString, AnsiString>{"konfiguration", "/zweiter"}));
}

TEST_F(WerkzeugeinstellungenTest, WritingASectionKeepsEverythingElse) {
  dir.Schreibe(Datei(),
               "; von Hand\n[Andere]\nA=1\n[Pfadzuordnungen]\n; meine Laufwerke\nAlt=weg\n"
               "[Letzte]\nB=2\n");
  // The section is named in lower case, yet the heading already in the file keeps its own
  // spelling; the old key Alt goes, and the comment under the heading stays after the new keys.
  ASSERT_TRUE(AbschnittSchreiben(platform, "pfadzuordnungen", {{"X1", "P:"}, {"Y1", "Q:"}}));
  // Lines written anew end as the system's lines do; every other line keeps
  // its own end.
  EXPECT_EQ(dir.Lies(Datei()), "; von Hand\n[Andere]\nA=1\n[Pfadzuordnungen]\nX1=P:" + Nl() +
                                   "Y1=Q:" + Nl() + "; meine Laufwerke\n[Letzte]\nB=2\n");
  // A new section goes to the end, after a blank line.
  ASSERT_TRUE(AbschnittSchreiben(platform, "Neu", {{"C", "3"}}));
  Werkzeugeinstellungen e;
  ASSERT_TRUE(e.Laden(platform));
  EXPECT_EQ(e.Wert("Neu", "C"), "3");
  EXPECT_EQ(e.Wert("Andere", "A"), "1");
  EXPECT_EQ(e.Wert("Pfadzuordnungen", "Alt", "-"), "-");
}

TEST_F(WerkzeugeinstellungenTest, RoundTripCreatesTheFolderAndKeepsEveryCharacter) {
  // A path with characters Windows-1252 has and one it lacks.
  const AnsiString pfad = NameAusNativ("/srv/Schülerdaten/\xE7\x8F\xAD");
  // No earlier step made QuendalNetzwerk, so this write must create the folder.
  ASSERT_TRUE(AbschnittSchreiben(platform, "Samba", {{"Konfiguration", pfad}}));
  // The file holds the bytes of the path unchanged, and no blank line comes before the heading
  // because the file was new.
  EXPECT_EQ(dir.Lies(Datei()),
            "[Samba]" + Nl() + "Konfiguration=/srv/Schülerdaten/\xE7\x8F\xAD" + Nl());
  Werkzeugeinstellungen e;
  ASSERT_TRUE(e.Laden(platform));
  EXPECT_EQ(e.Wert("Samba", "Konfiguration"), pfad);
}

TEST_F(WerkzeugeinstellungenTest, MissingFileReadsEmptyAndFailedWritesLeaveTheOldFile) {
  Werkzeugeinstellungen e;
  // A missing file loads as success with empty text rather than as an error.
  EXPECT_TRUE(e.Laden(platform));
  EXPECT_EQ(e.Text(), "");

  dir.Schreibe(Datei(), "[Samba]\nKonfiguration=/alt\n");
  // The first replace of the file fails, so the new text never takes the old file's place.
  platform.FehlerBei(Op::Ersetzen, 1, Fehlernummer(Fehlerart::EinAusgabe));
  AnsiString ort;
  EXPECT_FALSE(AbschnittSchreiben(platform, "Samba", {{"Konfiguration", "/neu"}}, &ort));
  EXPECT_EQ(dir.Lies(Datei()), "[Samba]\nKonfiguration=/alt\n");

  // A file that cannot be read is never written over.
  platform.FehlerBei(Op::DateiLesen, 1, Fehlernummer(Fehlerart::ZugriffVerweigert));
  // A refused read ends the write with that same error and puts the full file path into ort.
  EXPECT_TRUE(IstFehler(AbschnittSchreiben(platform, "Samba", {{"Konfiguration", "/neu"}}, &ort),
                        Fehlerart::ZugriffVerweigert));
  EXPECT_EQ(ort, dir.ansi() + "QuendalNetzwerk" + kTrenner + "einstellungen.ini");
  EXPECT_EQ(dir.Lies(Datei()), "[Samba]\nKonfiguration=/alt\n");

  // Without a configuration folder nothing is written anywhere.
  platform.SetzeKonfiguration("");
  // An empty configuration folder yields an empty path, and the write after it fails.
  EXPECT_EQ(WerkzeugeinstellungenPfad(platform), "");
  EXPECT_FALSE(AbschnittSchreiben(platform, "Samba", {{"Konfiguration", "/neu"}}));
}

TEST_F(WerkzeugeinstellungenTest, ASaveOfOneSectionKeepsEveryOtherLineByteForByte) {
  const std::string bom = "\xEF\xBB\xBF";
  // vorher is the file before Konfiguration=/neu is saved into Samba; nachher is the exact bytes
  // expected after.
  struct Fall {
    const char* name;
    std::string vorher, nachher;
  };
  // With two marks the heading is not seen, so Samba is added after a blank line. With mixed ends
  // only the key line changes, taking the system line end, and the missing last end stays missing.
  // A repeated heading keeps its line but loses its keys. The last string is built with an
  // explicit length of 16 so the NUL byte and what follows belong to the file.
  const Fall faelle[] = {
      // The second mark hides the heading: it must stay hidden after the save.
      {"two byte-order marks", bom + bom + "[Pfadzuordnungen]\r\nX1=P:\r\n",
       bom + bom + "[Pfadzuordnungen]\r\nX1=P:\r\n" + Nl() + "[Samba]" + Nl() +
           "Konfiguration=/neu" + Nl()},
      {"mixed line ends, the last one missing",
       "[Andere]\rA = 1 \r\n[Samba]\nKonfiguration=/alt\r\n; Notiz\r[Letzte]\nB=2",
       "[Andere]\rA = 1 \r\n[Samba]\nKonfiguration=/neu" + Nl() + "; Notiz\r[Letzte]\nB=2"},
      {"the section last, without a line end", bom + "; x\n[samba]",
       bom + "; x\n[samba]" + Nl() + "Konfiguration=/neu" + Nl()},
      // Keys under a repeated heading would still read as keys of the section.
      {"a repeated heading", "[Samba]\nKonfiguration=/alt\n[Andere]\nA=1\n[SAMBA]\nZweite=/x\n",
       "[Samba]" + std::string("\n") + "Konfiguration=/neu" + Nl() + "[Andere]\nA=1\n[SAMBA]\n"},
      {"bytes that are no UTF-8", std::string("[Andere]\nA=\xFF\xE4\0z\n", 16),
       std::string("[Andere]\nA=\xFF\xE4\0z\n", 16) + Nl() + "[Samba]" + Nl() +
           "Konfiguration=/neu" + Nl()},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    dir.Schreibe(Datei(), f.vorher);
    // Loaded before the save so each other section can be compared with what it read as before.
    Werkzeugeinstellungen vorher;
    ASSERT_TRUE(vorher.Laden(platform));
    ASSERT_TRUE(AbschnittSchreiben(platform, "Samba", {{"Konfiguration", "/neu"}}));
    EXPECT_EQ(dir.Lies(Datei()), f.nachher);
    Werkzeugeinstellungen nachher;
    ASSERT_TRUE(nachher.Laden(platform));
    // In the two-mark case Pfadzuordnungen reads as empty both times, since the hidden heading
    // stays hidden.
    for (const char* abschnitt : {"Pfadzuordnungen", "Andere", "Letzte"})
      EXPECT_EQ(nachher.Abschnitt(abschnitt), vorher.Abschnitt(abschnitt)) << abschnitt;
    EXPECT_EQ(nachher.Abschnitt("Samba"), (Einstellungszeilen{{"Konfiguration", "/neu"}}));
  }
}

TEST_F(WerkzeugeinstellungenTest, AReadOnlyFileOrALinkIsNeverReplaced) {
  const std::string alt = "[Samba]\nKonfiguration=/alt\n";
  const AnsiString pfad = WerkzeugeinstellungenPfad(platform);
  dir.Schreibe(Datei(), alt);
  SchreibschutzSetzen(dir / Datei());
  AnsiString ort;
  EXPECT_TRUE(IstFehler(AbschnittSchreiben(platform, "Samba", {{"Konfiguration", "/neu"}}, &ort),
                        Fehlerart::ZugriffVerweigert));
  EXPECT_EQ(ort, pfad);
  EXPECT_EQ(dir.Lies(Datei()), alt);
  bool schreibgeschuetzt = false;
  // The answer comes through the second argument; the failed save must have left the read-only
  // mark in place.
  ASSERT_TRUE(platform.IstSchreibgeschuetzt(pfad, schreibgeschuetzt));
  EXPECT_TRUE(schreibgeschuetzt);
#ifndef _WIN32
  // Kept with the administrator's dotfiles: read through the link, never
  // replaced by a regular file.
  namespace fs = std::filesystem;
  fs::remove(dir / Datei());
  dir.Schreibe("punktdateien/einstellungen.ini", alt);
  // The settings path becomes a link to a regular file elsewhere: reading works through it, while
  // a write would have to replace the link.
  fs::create_symlink(dir / "punktdateien/einstellungen.ini", dir / Datei());
  Werkzeugeinstellungen e;
  ASSERT_TRUE(e.Laden(platform));
  EXPECT_EQ(e.Wert("Samba", "Konfiguration"), "/alt");
  ort.clear();
  EXPECT_TRUE(IstFehler(AbschnittSchreiben(platform, "Samba", {{"Konfiguration", "/neu"}}, &ort),
                        Fehlerart::Vertauscht));
  EXPECT_EQ(ort, pfad);
  EXPECT_TRUE(fs::is_symlink(dir / Datei()));
  EXPECT_EQ(dir.Lies("punktdateien/einstellungen.ini"), alt);
#endif
}

#ifndef _WIN32
TEST_F(WerkzeugeinstellungenTest, AFifoOrADeviceAsTheFileNeitherHangsNorFillsTheMemory) {
  namespace fs = std::filesystem;
  // Made here because no save runs before the special file is put in place.
  std::filesystem::create_directories(dir.path() / "QuendalNetzwerk");
  for (const char* art : {"fifo", "/dev/zero"}) {
    SCOPED_TRACE(art);
    fs::remove(dir / Datei());
    // A FIFO with no writer and a link to an endless device: reading either one plainly would wait
    // or never end.
    if (std::string(art) == "fifo")
      ASSERT_EQ(mkfifo((dir / Datei()).c_str(), 0600), 0);
    else
      fs::create_symlink(art, dir / Datei());
    Werkzeugeinstellungen e;
    // Laden reports KeineDatei for both, and the getters fall back to their defaults of 30 days
    // and 1 MiB.
    EXPECT_TRUE(IstFehler(e.Laden(platform), Fehlerart::KeineDatei));
    EXPECT_EQ(Aufbewahrungstage(platform), 30);
    EXPECT_EQ(ProtokollHoechstgroesse(platform), 1024u * 1024u);
    EXPECT_FALSE(AbschnittSchreiben(platform, "Samba", {{"Konfiguration", "/neu"}}));
    // symlink_status does not follow a link, so this checks that no regular file took the place of
    // the FIFO or the link.
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(dir / Datei())));
  }
}
#endif

TEST_F(WerkzeugeinstellungenTest, RecoveryPeriodComesFromItsSection) {
  EXPECT_EQ(Aufbewahrungstage(platform), 30);  // no file yet
  const std::pair<const char*, int> faelle[] = {
      {"14", 14}, {"0", 1}, {"-5", 1}, {"99999", 3650}, {"vier", 30}};
  for (const auto& [wert, tage] : faelle) {
    ASSERT_TRUE(AbschnittSchreiben(platform, "Wiederherstellung", {{"Aufbewahrungstage", wert}}));
    EXPECT_EQ(Aufbewahrungstage(platform), tage) << wert;
  }
}

TEST_F(WerkzeugeinstellungenTest, TheLogSizeComesFromItsSection) {
  EXPECT_EQ(ProtokollHoechstgroesse(platform), 1024u * 1024u);  // no file yet
  // Values are in KB and come back in bytes: 2048 gives 2048·1024. Values below 64 rise to 64 KB,
  // 99999999 is cut to 1 GiB, and "1 MB" is not a number, so the 1 MiB default stays.
  const std::pair<const char*, std::uint64_t> faelle[] = {{"2048", 2048u * 1024u},
                                                          {"64", 64u * 1024u},
                                                          {"10", 64u * 1024u},
                                                          {"-1", 64u * 1024u},
                                                          {"99999999", 1024u * 1024u * 1024u},
                                                          {"1 MB", 1024u * 1024u}};
  for (const auto& [wert, groesse] : faelle) {
    ASSERT_TRUE(AbschnittSchreiben(platform, "Protokoll", {{"HoechstgroesseKB", wert}}));
    EXPECT_EQ(ProtokollHoechstgroesse(platform), groesse) << wert;
  }
}

TEST_F(WerkzeugeinstellungenTest, TheWaitForAServerComesFromItsSection) {
  using std::chrono::seconds;
  EXPECT_EQ(Netzwartezeit(platform), seconds(5));  // no file yet
  // Seconds are kept within 1 to 60 with 5 as the default: 600 gives 60, while 0 and -3 give 1.
  const std::pair<const char*, seconds> faelle[] = {{"2", seconds(2)},
                                                    {"0", seconds(1)},
                                                    {"-3", seconds(1)},
                                                    {"600", seconds(60)},
                                                    {"zwei", seconds(5)}};
  for (const auto& [wert, zeit] : faelle) {
    ASSERT_TRUE(AbschnittSchreiben(platform, "Netz", {{"WartezeitSekunden", wert}}));
    EXPECT_EQ(Netzwartezeit(platform), zeit) << wert;
  }
}

}  // namespace
