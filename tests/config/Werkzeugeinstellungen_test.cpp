/*
 * Tests for reading and writing the tool's own settings file, which lives at
 * "QuendalNetzwerk/einstellungen.ini" below the platform's configuration folder.
 * Werkzeugeinstellungen parses text into case-insensitive sections and keys. Wert and Zahl read
 * values with a fallback, and Abschnitt lists a section's pairs. AbschnittSchreiben rewrites one
 * section in the file and keeps the rest, and Laden reads the file back. Failures are injected
 * through the test platform to check that the old file survives.
 */
#include "config/Werkzeugeinstellungen.h"

#include <gtest/gtest.h>

#include "platform/Codec.h"
#include "support/Fehlerpruefung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

// SetUp points the configuration folder at a fresh temporary directory, so each test starts
// without a settings file. Nl is the line ending that writes use on this system.
class WerkzeugeinstellungenTest : public ::testing::Test {
 protected:
  void SetUp() override { platform.SetzeKonfiguration(dir.ansi()); }
  std::string Datei() const { return "QuendalNetzwerk/einstellungen.ini"; }
  std::string Nl() const { return kSystempfade == Pfadart::Windows ? "\r\n" : "\n"; }
  TempDir dir;
  TestPlatform platform;
};

TEST_F(WerkzeugeinstellungenTest, ReadsSectionsAndKeysIgnoringCaseBlanksAndComments) {
  Werkzeugeinstellungen e;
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
  // Of the two "konfiguration" keys, Wert returns the first, "/srv/smb.conf", while Abschnitt
  // keeps both in file order.
  EXPECT_EQ(e.Wert("Samba", "Konfiguration"), "/srv/smb.conf");
  EXPECT_EQ(e.Wert("Samba", "Fehlt", "vorgabe"), "vorgabe");
  EXPECT_EQ(e.Wert("Fehlt", "Konfiguration", "v"), "v");
  EXPECT_EQ(e.Zahl("wiederherstellung", "aufbewahrungstage", 30), 14);
  // Zahl falls back to the default for an empty value and for "14 Tage", so the whole value must
  // be a number.
  EXPECT_EQ(e.Zahl("Wiederherstellung", "Leer", 30), 30);
  EXPECT_EQ(e.Zahl("Wiederherstellung", "Kaputt", 30), 30);
  EXPECT_EQ(e.Zahl("Wiederherstellung", "Fehlt", 30), 30);
  const Einstellungszeilen samba = e.Abschnitt("SAMBA");
  ASSERT_EQ(samba.size(), 2u);
  EXPECT_EQ(samba[1], (std::pair<AnsiString, AnsiString>{"konfiguration", "/zweiter"}));
}

TEST_F(WerkzeugeinstellungenTest, WritingASectionKeepsEverythingElse) {
  dir.Schreibe(Datei(),
               "; von Hand\n[Andere]\nA=1\n[Pfadzuordnungen]\n; meine Laufwerke\nAlt=weg\n"
               "[Letzte]\nB=2\n");
  // The section is matched ignoring case, but its header keeps the file's spelling. The old key
  // "Alt" is dropped, the comment inside the section stays after the new pairs, and every line
  // ends in Nl.
  ASSERT_TRUE(AbschnittSchreiben(platform, "pfadzuordnungen", {{"X1", "P:"}, {"Y1", "Q:"}}));
  EXPECT_EQ(dir.Lies(Datei()), "; von Hand" + Nl() + "[Andere]" + Nl() + "A=1" + Nl() +
                                   "[Pfadzuordnungen]" + Nl() + "X1=P:" + Nl() + "Y1=Q:" + Nl() +
                                   "; meine Laufwerke" + Nl() + "[Letzte]" + Nl() + "B=2" + Nl());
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
  ASSERT_TRUE(AbschnittSchreiben(platform, "Samba", {{"Konfiguration", pfad}}));
  // The file holds the name's native bytes, not its 8-bit form.
  EXPECT_EQ(dir.Lies(Datei()),
            "[Samba]" + Nl() + "Konfiguration=/srv/Schülerdaten/\xE7\x8F\xAD" + Nl());
  Werkzeugeinstellungen e;
  ASSERT_TRUE(e.Laden(platform));
  EXPECT_EQ(e.Wert("Samba", "Konfiguration"), pfad);
}

TEST_F(WerkzeugeinstellungenTest, MissingFileReadsEmptyAndFailedWritesLeaveTheOldFile) {
  Werkzeugeinstellungen e;
  EXPECT_TRUE(e.Laden(platform));
  EXPECT_EQ(e.Text(), "");

  dir.Schreibe(Datei(), "[Samba]\nKonfiguration=/alt\n");
  // The first replace fails, and the unchanged file shows the write goes through a replacement
  // step.
  platform.FehlerBei(Op::Ersetzen, 1, Fehlernummer(Fehlerart::EinAusgabe));
  AnsiString ort;
  EXPECT_FALSE(AbschnittSchreiben(platform, "Samba", {{"Konfiguration", "/neu"}}, &ort));
  EXPECT_EQ(dir.Lies(Datei()), "[Samba]\nKonfiguration=/alt\n");

  // A file that cannot be read is never written over.
  platform.FehlerBei(Op::DateiLesen, 1, Fehlernummer(Fehlerart::ZugriffVerweigert));
  EXPECT_TRUE(IstFehler(AbschnittSchreiben(platform, "Samba", {{"Konfiguration", "/neu"}}, &ort),
                        Fehlerart::ZugriffVerweigert));
  // On failure, ort receives the full path of the settings file.
  EXPECT_EQ(ort, dir.ansi() + "QuendalNetzwerk" + kTrenner + "einstellungen.ini");
  EXPECT_EQ(dir.Lies(Datei()), "[Samba]\nKonfiguration=/alt\n");

  // Without a configuration folder nothing is written anywhere.
  platform.SetzeKonfiguration("");
  EXPECT_EQ(WerkzeugeinstellungenPfad(platform), "");
  EXPECT_FALSE(AbschnittSchreiben(platform, "Samba", {{"Konfiguration", "/neu"}}));
}

TEST_F(WerkzeugeinstellungenTest, RecoveryPeriodComesFromItsSection) {
  EXPECT_EQ(Aufbewahrungstage(platform), 30);  // no file yet
  // Values are clamped to 1..3650 days, and a value that is not a number gives the default of 30.
  const std::pair<const char*, int> faelle[] = {
      {"14", 14}, {"0", 1}, {"-5", 1}, {"99999", 3650}, {"vier", 30}};
  for (const auto& [wert, tage] : faelle) {
    ASSERT_TRUE(AbschnittSchreiben(platform, "Wiederherstellung", {{"Aufbewahrungstage", wert}}));
    EXPECT_EQ(Aufbewahrungstage(platform), tage) << wert;
  }
}

}  // namespace
