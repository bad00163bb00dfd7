#include "config/Pfadzuordnungen.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

class PfadzuordnungenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (kSystempfade == Pfadart::Windows)
      GTEST_SKIP() << "Windows reaches the workstations' paths itself: nothing is mapped there";
    platform.SetzeKonfiguration(dir.ansi() + "konfig");
  }
  AnsiString Pfad(const std::string& name) const { return dir.ansi() + name; }
  TempDir dir;
  TestPlatform platform;
};

TEST_F(PfadzuordnungenTest, SambaSharesUnderEveryServerName) {
  dir.Schreibe("samba/smb.conf",
               "; Samba auf dem Schulserver\n"
               "[Global]\n"
               "   Netbios Name = SchulServer\n"
               "   netbios aliases = lzk-server \\\n"
               "        archiv\n"
               "   include = freigaben.conf\n"
               "   include = /etc/samba/%m.conf\n"
               "   include = fehlt.conf\n"
               "   include = smb.conf\n"
               "# path = /kommentar\n"
               "[homes]\n"
               "   path = /home/%U\n"
               "[printers]\n"
               "   path = /var/spool/samba\n"
               "[privat]\r\n"
               "   path = /home/%U/privat\r\n"
               "[ohne Pfad]\n"
               "   comment = nichts\n");
  dir.Schreibe("samba/freigaben.conf",
               "[LZK]\n"
               "\tPATH = /srv/samba/lzk\n"
               "  ; directory = /kommentar\n"
               "[Programme]\n"
               "Di rec_tory=/srv/samba/programme\n");
  const SambaAuswertung s = SambaLesen(platform, Pfad("samba/smb.conf"));
  ASSERT_TRUE(s.fehler);
  const AnsiString freigaben = Pfad("samba/freigaben.conf") + ", Zeile ";
  const std::vector<Pfadzuordnung> erwartet = {
      {"\\\\SchulServer\\LZK", "/srv/samba/lzk", freigaben + "2"},
      {"\\\\lzk-server\\LZK", "/srv/samba/lzk", freigaben + "2"},
      {"\\\\archiv\\LZK", "/srv/samba/lzk", freigaben + "2"},
      {"\\\\SchulServer\\Programme", "/srv/samba/programme", freigaben + "5"},
      {"\\\\lzk-server\\Programme", "/srv/samba/programme", freigaben + "5"},
      {"\\\\archiv\\Programme", "/srv/samba/programme", freigaben + "5"},
  };
  EXPECT_EQ(s.zuordnungen, erwartet);
  const AnsiString smb = Pfad("samba/smb.conf") + ", Zeile ";
  ASSERT_EQ(s.hinweise.size(), 5u);
  EXPECT_EQ(s.hinweise[0], "include /etc/samba/%m.conf (" + smb +
                               "7) wurde \xFC"
                               "bersprungen: der Pfad enth\xE4lt %-Platzhalter.");
  EXPECT_EQ(s.hinweise[1].rfind("include fehlt.conf (" + smb + "8) wurde nicht gelesen: ", 0), 0u)
      << s.hinweise[1];
  EXPECT_EQ(s.hinweise[2].rfind("[homes] (" + smb + "11)", 0), 0u) << s.hinweise[2];
  EXPECT_EQ(s.hinweise[3].rfind("[printers] (" + smb + "13)", 0), 0u) << s.hinweise[3];
  EXPECT_EQ(s.hinweise[4].rfind("Die Freigabe [privat] (" + smb + "16)", 0), 0u) << s.hinweise[4];
}

TEST_F(PfadzuordnungenTest, WithoutNetbiosNameTheHostNameInCapitalsServes) {
  dir.Schreibe("smb.conf", "[global]\nworkgroup = SCHULE\n[lzk]\npath = /srv/lzk/\n");
  platform.SetzeRechnername("schulserver");
  const SambaAuswertung s = SambaLesen(platform, Pfad("smb.conf"));
  EXPECT_EQ(s.zuordnungen, (std::vector<Pfadzuordnung>{{"\\\\SCHULSERVER\\lzk", "/srv/lzk/",
                                                        Pfad("smb.conf") + ", Zeile 4"}}));
  EXPECT_FALSE(SambaLesen(platform, Pfad("fehlt.conf")).fehler);
}

TEST_F(PfadzuordnungenTest, ResolvesTheWorkstationsPaths) {
  const Pfadzuordnungen z({{"P:", "\\\\schulserver\\lzk", ""},
                           {"\\\\schulserver\\lzk\\Archiv", "/mnt/archiv", ""},
                           {"X:", "Y:", ""},
                           {"Y:", "X:\\", ""},
                           {"\\\\SCHULSERVER\\lzk", "/srv/samba/lzk/", "smb.conf, Zeile 3"}});
  using A = Zuordnungsart;
  const struct {
    const char* pfad;
    A art;
    const char* ziel;
  } faelle[] = {
      {"\\\\schulserver\\lzk\\Mathe5", A::Zugeordnet, "/srv/samba/lzk/Mathe5"},
      {"//SchulServer/LZK\\Mathe5//", A::Zugeordnet, "/srv/samba/lzk/Mathe5"},  // mixed, trailing
      {"\\\\schulserver\\lzk", A::Zugeordnet, "/srv/samba/lzk"},
      {"\\\\schulserver\\lzk\\.\\Mathe5", A::Zugeordnet, "/srv/samba/lzk/Mathe5"},
      {"P:\\Mathe5", A::Zugeordnet, "/srv/samba/lzk/Mathe5"},  // drive -> share -> folder
      {"p:/mathe5\\7a", A::Zugeordnet, "/srv/samba/lzk/mathe5/7a"},
      {"P:", A::Zugeordnet, "/srv/samba/lzk"},
      {"\\\\schulserver\\lzk\\archiv\\2020", A::Zugeordnet, "/mnt/archiv/2020"},  // longest
      {"\\\\schulserver\\lzkalt\\x", A::NichtZugeordnet, ""},  // a name is no prefix
      {"\\\\anderer\\lzk\\x", A::NichtZugeordnet, ""},
      {"Q:\\x", A::NichtZugeordnet, ""},
      {"X:\\schleife", A::NichtZugeordnet, ""},  // mappings in a circle end
      {"\\\\schulserver\\lzk\\..\\..\\etc", A::Verweigert, ""},
      {"P:\\Mathe5\\..\\..", A::Verweigert, ""},
      {"\\\\schulserver\\lzk\\Archiv\\..", A::Verweigert, ""},
      {"/srv/daten", A::Lokal, "/srv/daten"},
      {"Daten", A::Lokal, "Daten"},
  };
  for (const auto& f : faelle) {
    const Aufloesung a = z.Aufloesen(f.pfad);
    EXPECT_EQ(a.art, f.art) << f.pfad;
    EXPECT_EQ(a.pfad, f.ziel) << f.pfad;
  }
}

TEST_F(PfadzuordnungenTest, MapsLocalFoldersBackToTheWorkstationsPaths) {
  const Pfadzuordnungen z({{"\\\\schulserver\\lzk", "/srv/samba/lzk", ""},
                           {"//schulserver/lzk/Archiv", "/mnt/archiv/", ""},
                           {"S:", "/srv/schule", ""},
                           {"P:", "\\\\schulserver\\lzk", ""},
                           {"\\\\SCHULSERVER\\lzk", "/srv/samba/lzk", "smb.conf, Zeile 3"}});
  const struct {
    const char* lokal;
    std::optional<AnsiString> erwartet;
  } faelle[] = {
      {"/srv/samba/lzk/Mathe5", "\\\\schulserver\\lzk\\Mathe5"},  // the own pair comes first
      {"/srv/samba/lzk/", "\\\\schulserver\\lzk"},
      {"/SRV/Samba/LZK/Mathe5", "\\\\schulserver\\lzk\\Mathe5"},
      {"/mnt/archiv/2020", "\\\\schulserver\\lzk\\Archiv\\2020"},
      {"/srv/schule", "S:\\"},
      {"/srv/schule/Klasse 5a", "S:\\Klasse 5a"},
      {"/srv/samba/lzkalt", std::nullopt},
      {"/srv/samba/lzk/../../etc", std::nullopt},
      {"/home/lehrer", std::nullopt},
      {"\\\\schulserver\\lzk\\Mathe5", std::nullopt},  // no local folder
  };
  for (const auto& f : faelle) EXPECT_EQ(z.Zurueck(f.lokal), f.erwartet) << f.lokal;
  // What goes back comes forth to the same folder.
  EXPECT_EQ(z.Aufloesen(*z.Zurueck("/srv/schule/Klasse 5a")).pfad, "/srv/schule/Klasse 5a");
}

TEST_F(PfadzuordnungenTest, OwnPairsRoundTripAndComeBeforeSamba) {
  const std::vector<Pfadzuordnung> eigene = {{"P:", "\\\\schulserver\\lzk", ""},
                                             {"\\\\alt\\daten", "/srv/alt", ""}};
  ASSERT_TRUE(EigeneZuordnungenSpeichern(platform, eigene));
  dir.Schreibe("smb.conf", "[global]\nnetbios name = schulserver\n[lzk]\npath = /srv/samba/lzk\n");
  ASSERT_TRUE(AbschnittSchreiben(platform, kAbschnittSamba, {{"Konfiguration", Pfad("smb.conf")}}));

  SambaAuswertung samba;
  const Pfadzuordnungen z = Pfadzuordnungen::Laden(platform, &samba);
  std::vector<Pfadzuordnung> erwartet = eigene;
  erwartet.push_back({"\\\\schulserver\\lzk", "/srv/samba/lzk", Pfad("smb.conf") + ", Zeile 4"});
  EXPECT_EQ(z.Liste(), erwartet);
  EXPECT_TRUE(samba.hinweise.empty());
  EXPECT_EQ(z.Aufloesen("P:\\Mathe5").pfad, "/srv/samba/lzk/Mathe5");

  // A pair missing a side is left out; a gap in the numbers ends the list.
  ASSERT_TRUE(AbschnittSchreiben(platform, kAbschnittZuordnungen,
                                 {{"Arbeitsstationen1", "Q:"},
                                  {"Arbeitsstationen2", "R:"},
                                  {"DieserRechner2", "/srv/r"},
                                  {"Arbeitsstationen4", "T:"},
                                  {"DieserRechner4", "/srv/t"}}));
  Werkzeugeinstellungen e;
  ASSERT_TRUE(e.Laden(platform));
  EXPECT_EQ(EigeneZuordnungen(e), (std::vector<Pfadzuordnung>{{"R:", "/srv/r", ""}}));

  // A configuration named in the settings that cannot be read is reported.
  ASSERT_TRUE(
      AbschnittSchreiben(platform, kAbschnittSamba, {{"Konfiguration", Pfad("fehlt.conf")}}));
  Pfadzuordnungen::Laden(platform, &samba);
  ASSERT_EQ(samba.hinweise.size(), 1u);
  EXPECT_EQ(samba.hinweise[0].rfind(
                "Die Samba-Konfiguration " + Pfad("fehlt.conf") + " wurde nicht gelesen: ", 0),
            0u);
}

}  // namespace
