#include "config/NetzIni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>

#include "common/Meldungen.h"
#include "support/ScriptedDialoge.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace fs = std::filesystem;

namespace {

std::string Inhalt(const std::string& pfad) {
  std::ifstream in(pfad, std::ios::binary | std::ios::ate);
  EXPECT_TRUE(in) << "cannot read " << pfad;
  std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

std::string Fixture(const std::string& name) {
  return Inhalt(std::string(QN_TEST_DATA) + "/" + name);
}

IniZeilen Zeilen(std::vector<std::string> zeilen, IniKodierung k = IniKodierung::Ansi) {
  return IniZeilen{std::move(zeilen), k};
}

// ---- Decoding --------------------------------------------------------------

struct Dekodierfall {
  const char* name;
  std::string bytes;
  std::vector<std::string> zeilen;  // UTF-8
  IniKodierung kodierung = IniKodierung::Ansi;
};

TEST(NetzIniDekodieren, EncodingsLineEndsAndNul) {
  using std::string_literals::operator""s;
  const Dekodierfall faelle[] = {
      {"empty file", "", {}},
      {"last line without break", "a\r\nb", {"a", "b"}},
      {"final break starts no line", "a\r\nb\r\n", {"a", "b"}},
      {"lone CR and lone LF", "a\rb\nc\r\n\rd", {"a", "b", "c", "", "d"}},
      {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
      {"blank lines only", "\r\n\r\n\r\n", {"", "", ""}},
      {"NUL ends the text", "a\r\nb\0c\r\nd"s, {"a", "b"}},
      {"NUL first", "\0a"s, {}},
      {"1252 letters and undefined bytes", "\xE4\x80\x81=\xFF", {"ä€\u0081=ÿ"}},
      {"UTF-8 mark is not part of the first line",
       "\xEF\xBB\xBF"
       "a\r\nb",
       {"a", "b"},
       IniKodierung::Utf8},
      {"UTF-8 mark alone", "\xEF\xBB\xBF", {}, IniKodierung::Utf8},
      {"UTF-8 invalid sequences",
       "\xEF\xBB\xBF"
       "a\xFF"
       "b\xC3\r\n\x80",
       {"a?b?", "?"},
       IniKodierung::Utf8},
      {"UTF-8 NUL",
       "\xEF\xBB\xBF"
       "a\0b"s,
       {"a"},
       IniKodierung::Utf8},
      {"UTF-16 LE",
       "\xFF\xFE"
       "a\0\r\0\n\0\xE4\0"s,
       {"a", "ä"},
       IniKodierung::Utf16LE},
      {"UTF-16 BE",
       "\xFE\xFF"
       "\0a\0\r\0b\x20\xAC"s,
       {"a", "b€"},
       IniKodierung::Utf16BE},
      {"UTF-16 surrogate pair",
       "\xFF\xFE"
       "\x3D\xD8\x00\xDE"s,
       {"😀"},
       IniKodierung::Utf16LE},
      {"UTF-16 NUL unit ends the text",
       "\xFF\xFE"
       "a\0\0\0b\0"s,
       {"a"},
       IniKodierung::Utf16LE},
      {"UTF-16 NUL in the high byte only",
       "\xFF\xFE"
       "\0\x01"s,
       {"\u0100"},
       IniKodierung::Utf16LE},
      {"UTF-16 odd byte count",
       "\xFF\xFE"
       "a\0b"s,
       {"a?"},
       IniKodierung::Utf16LE},
      {"UTF-16 odd byte after a break",
       "\xFF\xFE"
       "a\0\n\0b"s,
       {"a", "?"},
       IniKodierung::Utf16LE},
      {"UTF-16 lone surrogate",
       "\xFF\xFE"
       "\x3D\xD8\n\0"s,
       {"?"},
       IniKodierung::Utf16LE},
  };
  for (const auto& f : faelle) {
    const IniZeilen z = IniDekodieren(f.bytes);
    EXPECT_EQ(z.zeilen, f.zeilen) << f.name;
    EXPECT_EQ(z.kodierung, f.kodierung) << f.name;
  }
}

TEST(NetzIniKodieren, EveryEncodingRoundTripsWithItsMarkAndCrLf) {
  using std::string_literals::operator""s;
  std::string alleAnsi;
  for (int b = 1; b < 256; ++b)
    if (b != '\r' && b != '\n') alleAnsi.push_back(static_cast<char>(b));
  const std::string dateien[] = {
      alleAnsi + "\r\n\r\nzweite\r\n",
      "\xEF\xBB\xBF"
      "\xE2\x9C\x93 \xF0\x9F\x98\x80\r\n\r\n",
      "\xFF\xFE"
      "a\0\xE4\0\x3D\xD8\x00\xDE\r\0\n\0"s,
      "\xFE\xFF"
      "\0a\0\xE4\xD8\x3D\xDE\x00\0\r\0\n"s,
  };
  for (const auto& bytes : dateien) EXPECT_EQ(IniKodieren(IniDekodieren(bytes)), bytes);
  EXPECT_EQ(IniKodieren(Zeilen({}, IniKodierung::Utf16BE)), "\xFE\xFF");
  EXPECT_EQ(IniKodieren(Zeilen({"ä", "€"})), "\xE4\r\n\x80\r\n");
  EXPECT_EQ(IniKodieren(Zeilen({"✓"})), "?\r\n") << "1252 lacks the character";
}

// ---- Reading the settings ----------------------------------------------------

struct Lesefall {
  const char* name;
  std::vector<std::string> zeilen;
  TNetziniRecord erwartet;
};

TNetziniRecord Rec(bool eigene, AnsiString lzk, AnsiString audio, AnsiString pw, bool sperren) {
  return TNetziniRecord{eigene, std::move(lzk), std::move(audio), std::move(pw), sperren};
}

TEST(NetzIniAuswerten, KeysAndValues) {
  const AnsiString lang300(300, 'v');
  std::string umlaute300;  // 600 bytes of UTF-8, 300 characters of 1252
  for (int i = 0; i < 300; ++i) umlaute300 += "ä";
  const Lesefall faelle[] = {
      {"no lines: defaults", {}, {}},
      {"blank lines only: defaults", {"", "", ""}, {}},
      {"lower-case key", {"lzkverzeichnis=Daten"}, Rec(false, "Daten", "", "", false)},
      {"upper-case key", {"LZKVERZEICHNIS=Daten"}, Rec(false, "Daten", "", "", false)},
      {"blank before the key", {" LZKVERZEICHNIS=Daten"}, {}},
      {"blank before the =", {"LZKVERZEICHNIS =Daten"}, {}},
      {"value kept as written", {"AudioPfad= Klang  "}, Rec(false, "", " Klang  ", "", false)},
      {"text after the first =", {"AUDIOPFAD=a=b"}, Rec(false, "", "a=b", "", false)},
      {"300 characters cut to 255",
       {"LZKVERZEICHNIS=" + lang300},
       Rec(false, AnsiString(255, 'v'), "", "", false)},
      {"last line wins",
       {"LZKVERZEICHNIS=eins", "LZKVERZEICHNIS=zwei"},
       Rec(false, "zwei", "", "", false)},
      {"empty value overrides", {"LZKVERZEICHNIS=eins", "LZKVERZEICHNIS="}, {}},
      {"Passwort= is a password line", {"Passwort=geheim"}, Rec(false, "", "", "geheim", false)},
      {"PASSWORT_ALT= too", {"PASSWORT_ALT=x=y"}, Rec(false, "", "", "x=y", false)},
      {"password without =", {"PASSWORTgeheim"}, Rec(false, "", "", "PASSWORTgeheim", false)},
      {"password without =, long",
       {"PASSWOR" + lang300},
       Rec(false, "", "", ("PASSWOR" + lang300).substr(0, 255), false)},
      {"switch on", {"BENUTZE_EIGENE_DATEIEN=on"}, Rec(true, "", "", "", false)},
      {"switch ONLY", {"benutze_eigene_dateien=ONLY"}, Rec(true, "", "", "", false)},
      {"switch with blank before ON", {"BENUTZE_EIGENE_DATEIEN= ON"}, {}},
      {"switch OFF", {"NAMEN_SPERREN=OFF"}, {}},
      {"switch =ON later in the line", {"NAMEN_SPERREN=nein =on"}, Rec(false, "", "", "", true)},
      {"1252 letter in a value",
       {"LZKVERZEICHNIS=Schüler"},
       Rec(false, "Sch\xFCler", "", "", false)},
      {"character 1252 lacks", {"AUDIOPFAD=✓"}, Rec(false, "", "?", "", false)},
      {"255 limit counts 1252 characters",
       {"LZKVERZEICHNIS=" + umlaute300},
       Rec(false, AnsiString(255, '\xE4'), "", "", false)},
  };
  for (const auto& f : faelle) EXPECT_EQ(NetziniAuswerten(Zeilen(f.zeilen)), f.erwartet) << f.name;
}

// ---- Merging -----------------------------------------------------------------

TEST(NetzIniEintragen, KeyLinesBecomeCanonicalInPlaceAndMissingOnesAreAppended) {
  IniZeilen z = Zeilen({"; Kopf", "Passwort=alt", "lzkverzeichnis=x", "[Abschnitt]",
                        "LZKVERZEICHNIS=y", "Andere=1"});
  TNetziniRecord rec;
  rec.LZKVerzeichnis = " \t\\\\server\\Sch\xFCler\\%USERNAME% \x01";
  rec.Password = "  #0A#  ";
  rec.Namen_Sperren = true;
  NetziniEintragen(rec, z);
  EXPECT_EQ(z.zeilen,
            (std::vector<std::string>{
                "; Kopf", "PASSWORD=#0A#", "LZKVERZEICHNIS=\\\\server\\Schüler\\%USERNAME%",
                "[Abschnitt]", "LZKVERZEICHNIS=\\\\server\\Schüler\\%USERNAME%", "Andere=1",
                "BENUTZE_EIGENE_DATEIEN=OFF", "AUDIOPFAD=", "NAMEN_SPERREN=ON"}));
  // Merging again gives the same lines.
  const auto einmal = z.zeilen;
  NetziniEintragen(rec, z);
  EXPECT_EQ(z.zeilen, einmal);
}

// ---- Reading, merging and writing whole files ----------------------------------

class NetzIniDatei : public ::testing::Test {
 protected:
  void SetUp() override { MeldungenFuellen(); }
  std::string Pfad() const { return dir / "netzwerk.ini"; }
  TempDir dir;
  TestPlatform platform;
  ScriptedDialoge dialoge;
};

struct Dateifall {
  const char* eingabe;
  const char* gespeichert;
  IniKodierung kodierung;
  TNetziniRecord gelesen;
};

TEST_F(NetzIniDatei, FixturesComeBackWithOnlyTheKeyLinesChanged) {
  const Dateifall faelle[] = {
      {"ansi_umlaut.ini", "ansi_umlaut_saved.ini", IniKodierung::Ansi,
       Rec(false,
           "D:\\Sch\xFCler"
           "daten  ",
           "", "#0A1B#", true)},
      {"mixed_keys.ini", "mixed_keys_saved.ini", IniKodierung::Ansi,
       Rec(true, "Zweite  ", "Klang", "alt=wert", false)},
      {"comments_only.ini", "comments_only_saved.ini", IniKodierung::Ansi, {}},
      {"lone_lf.ini", "lone_lf_saved.ini", IniKodierung::Ansi, Rec(false, "X", "", "", false)},
      {"utf8_bom.ini", "utf8_bom_saved.ini", IniKodierung::Utf8,
       Rec(false, "C:\\Sch\xFCler", "Kl\xE4nge?", "", true)},
      {"utf16le_bom.ini", "utf16le_bom_saved.ini", IniKodierung::Utf16LE,
       Rec(false, "C:\\Sch\xFCler", "Kl\xE4nge?", "", true)},
      {"utf16be_bom.ini", "utf16be_bom_saved.ini", IniKodierung::Utf16BE,
       Rec(false, "C:\\Sch\xFCler", "Kl\xE4nge?", "", true)},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    dir.Schreibe("netzwerk.ini", Fixture(f.eingabe));
    IniZeilen z;
    ASSERT_TRUE(NetziniLesen(platform, Pfad(), z).ok());
    EXPECT_EQ(z.kodierung, f.kodierung);
    TNetziniRecord rec = NetziniAuswerten(z);
    EXPECT_EQ(rec, f.gelesen);
    rec.LZKVerzeichnis = " N:\\Sch\xFCler\t ";
    NetziniEintragen(rec, z);
    ASSERT_TRUE(NetziniSchreiben(platform, dialoge, Pfad(), z));
    EXPECT_EQ(dir.Lies("netzwerk.ini"), Fixture(f.gespeichert));
    EXPECT_EQ(dir.Eintraege(), std::vector<std::string>{"netzwerk.ini"});
  }
  EXPECT_TRUE(dialoge.Boxen().empty());
}

TEST_F(NetzIniDatei, ReadFailureLeavesTheLinesAndReportsTheReason) {
  IniZeilen z = Zeilen({"bleibt"}, IniKodierung::Utf8);
  Ergebnis e = NetziniLesen(platform, Pfad(), z);
  EXPECT_EQ(e.fehler, ENOENT);
  EXPECT_FALSE(e.Grund().empty());
  dir.Schreibe("netzwerk.ini", "LZKVERZEICHNIS=x\r\n");
  platform.FehlerBei(Op::DateiLesen, 1, EACCES);
  e = NetziniLesen(platform, Pfad(), z);
  EXPECT_EQ(e.fehler, EACCES);
  EXPECT_EQ(z.zeilen, std::vector<std::string>{"bleibt"});
  EXPECT_EQ(z.kodierung, IniKodierung::Utf8);
}

// Files no one should write by hand: read without a crash, and reading writes nothing.
TEST_F(NetzIniDatei, BadInputIsReadWithoutACrashAndNothingIsWritten) {
  using std::string_literals::operator""s;
  std::mt19937 gen(7);
  std::string binaer(64 * 1024, '\0');
  for (char& c : binaer) c = static_cast<char>(gen());
  std::string block(1024 * 1024, '\0');  // every byte but NUL
  for (char& c : block) c = static_cast<char>(gen() % 255 + 1);
  std::string ohneNul;
  for (int i = 0; i < 50; ++i) ohneNul += block;
  ohneNul.replace(1000, 20, "\r\nPASSWORD=abc\r\n");
  const std::pair<const char*, std::string> dateien[] = {
      {"binary", binaer},
      {"50 MB without NUL", ohneNul},
      {"NUL bytes", "LZKVERZEICHNIS=a\0b\r\nAUDIOPFAD=c"s},
      {"UTF-8 mark and invalid sequences",
       "\xEF\xBB\xBF"
       "AUDIOPFAD=\xC0\xAF\xED\xA0\x80\xF8\x88\x80\x80\x80\xE2\x82"},
      {"UTF-16 mark and an odd byte count",
       "\xFF\xFE"
       "A\0=\0\x3D"s},
      {"UTF-16 BE mark only and one byte", "\xFE\xFF\x01"},
  };
  for (const auto& [name, bytes] : dateien) {
    SCOPED_TRACE(name);
    dir.Schreibe("netzwerk.ini", bytes);
    IniZeilen z;
    ASSERT_TRUE(NetziniLesen(platform, Pfad(), z).ok());
    const TNetziniRecord rec = NetziniAuswerten(z);
    EXPECT_LE(rec.LZKVerzeichnis.size(), 255u);
    EXPECT_LE(rec.AudioPfad.size(), 255u);
    EXPECT_LE(rec.Password.size(), 255u);
    EXPECT_TRUE(Inhalt(Pfad()) == bytes) << "the file was changed";
  }
  for (Op op : {Op::Oeffnen, Op::Schreiben, Op::Ersetzen, Op::Loeschen, Op::SchreibschutzEntfernen})
    EXPECT_EQ(platform.Aufrufe(op), 0);
  EXPECT_EQ(dir.Eintraege(), std::vector<std::string>{"netzwerk.ini"});
}

TEST_F(NetzIniDatei, BadInputValues) {
  using std::string_literals::operator""s;
  EXPECT_EQ(NetziniAuswerten(IniDekodieren("LZKVERZEICHNIS=a\0b\r\nAUDIOPFAD=c"s)).LZKVerzeichnis,
            "a");
  EXPECT_EQ(NetziniAuswerten(IniDekodieren("\xEF\xBB\xBF"
                                           "AUDIOPFAD=x\xC3y"))
                .AudioPfad,
            "x?y");
  EXPECT_EQ(NetziniAuswerten(IniDekodieren("\xFF\xFE"
                                           "P\0A\0S\0S\0W\0O\0R\0=\0x\0y"s))
                .Password,
            "x?");
}

// ---- Write failures ------------------------------------------------------------

class NetzIniSchreibfehler : public NetzIniDatei {
 protected:
  static constexpr const char* kAlt = "; alt\r\nLZKVERZEICHNIS=alt\r\n";
  void SetUp() override {
    NetzIniDatei::SetUp();
    dir.Schreibe("netzwerk.ini", kAlt);
    zeilen = IniDekodieren(kAlt);
    TNetziniRecord rec;
    rec.LZKVerzeichnis = std::string(100000, 'n');  // several writes' worth
    NetziniEintragen(rec, zeilen);
  }
  void ErwarteUnveraendert() {
    EXPECT_FALSE(NetziniSchreiben(platform, dialoge, Pfad(), zeilen));
    EXPECT_EQ(dir.Lies("netzwerk.ini"), kAlt);
    EXPECT_EQ(dir.Eintraege(), std::vector<std::string>{"netzwerk.ini"}) << "temporary file left";
    EXPECT_EQ(dialoge.Texte(), std::vector<AnsiString>{MeldungAnsi(5)});
  }
  IniZeilen zeilen;
};

TEST_F(NetzIniSchreibfehler, EveryFailingStepLeavesTheOldFile) {
  const std::pair<Op, const char*> schritte[] = {
      {Op::Oeffnen, "create"},
      {Op::Schreiben, "write"},
      {Op::Synchronisieren, "flush"},
      {Op::Schliessen, "close"},
      {Op::RechteUebernehmen, "permissions"},
      {Op::Ersetzen, "rename"},
  };
  for (auto [op, name] : schritte) {
    SCOPED_TRACE(name);
    dialoge.Zuruecksetzen();
    platform.FehlerZuruecksetzen();
    platform.FehlerBei(op, 1, EIO);
    ErwarteUnveraendert();
  }
}

TEST_F(NetzIniSchreibfehler, DiskFullAfterAShortWrite) {
  platform.KurzSchreiben(1, 10);
  platform.FehlerBei(Op::Schreiben, 2, ENOSPC);
  ErwarteUnveraendert();
}

TEST_F(NetzIniSchreibfehler, ShortWritesAloneStillWriteEverything) {
  platform.KurzSchreiben(1, 1);
  platform.KurzSchreiben(2, 7);
  ASSERT_TRUE(NetziniSchreiben(platform, dialoge, Pfad(), zeilen));
  EXPECT_EQ(dir.Lies("netzwerk.ini"), IniKodieren(zeilen));
  EXPECT_TRUE(dialoge.Boxen().empty());
}

TEST_F(NetzIniSchreibfehler, ReadOnlyFileWhoseAttributeCannotBeCleared) {
  fs::permissions(Pfad(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  platform.FehlerBei(Op::SchreibschutzEntfernen, 1, EPERM);
  ErwarteUnveraendert();
  EXPECT_EQ(platform.Aufrufe(Op::Oeffnen), 0);
  bool schreibgeschuetzt = false;
  ASSERT_TRUE(platform.IstSchreibgeschuetzt(Pfad(), schreibgeschuetzt).ok());
  EXPECT_TRUE(schreibgeschuetzt);
}

TEST_F(NetzIniSchreibfehler, FileDeletedMeanwhileIsNotCreatedAgain) {
  fs::remove(Pfad());
  EXPECT_FALSE(NetziniSchreiben(platform, dialoge, Pfad(), zeilen));
  EXPECT_TRUE(dir.Eintraege().empty());
  EXPECT_EQ(dialoge.Texte(), std::vector<AnsiString>{MeldungAnsi(5)});
}

TEST_F(NetzIniSchreibfehler, ReadOnlyFileInAWritableDirectoryIsSavedAndStaysWritable) {
  fs::permissions(Pfad(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ASSERT_TRUE(NetziniSchreiben(platform, dialoge, Pfad(), zeilen));
  EXPECT_EQ(dir.Lies("netzwerk.ini"), IniKodieren(zeilen));
  EXPECT_TRUE(dialoge.Boxen().empty());
  bool schreibgeschuetzt = true;
  ASSERT_TRUE(platform.IstSchreibgeschuetzt(Pfad(), schreibgeschuetzt).ok());
  EXPECT_FALSE(schreibgeschuetzt);
  EXPECT_EQ(fs::status(Pfad()).permissions() & fs::perms::others_read, fs::perms::others_read)
      << "the other permission bits are kept";
}

TEST_F(NetzIniSchreibfehler, UnreadableAttributesAreClearedBeforeWriting) {
  platform.FehlerBei(Op::IstSchreibgeschuetzt, 1, EIO);
  ASSERT_TRUE(NetziniSchreiben(platform, dialoge, Pfad(), zeilen));
  EXPECT_EQ(platform.Aufrufe(Op::SchreibschutzEntfernen), 1);
  EXPECT_EQ(dir.Lies("netzwerk.ini"), IniKodieren(zeilen));
}

}  // namespace
