/*
 * Tests the student-file code: building the plain header line, scrambling and unscrambling stored
 * lines, looking up header fields, creating a new file and reading a file back as a summary for
 * display. Header tests check the generated line with the local parser Zerlegen, which rebuilds
 * the magic and the field list. File tests take a fresh TempDir and TestPlatform from the fixture.
 * They steer the platform with FehlerBei, KurzSchreiben, VorAufruf and ImmerFehler to force
 * failures or act between steps, then check the result code and the directory. Summary tests
 * compare whole line vectors against the expected text that Zusammenfassung builds.
 */
#include "students/Schuelerdatei.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "common/Meldungen.h"
#include "platform/Codec.h"
#include "platform/Systemplattform.h"
#include "support/Fehlerpruefung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

// Fixed time passed to header generation; it appears in the d field as "01.02.2026 um 08:09", so
// the seconds are dropped.
const Zeitpunkt kJetzt{2026, 2, 1, 8, 9, 10};

// The header split into its fields: " x{...}" after the magic, in order.
struct Kopf {
  // First ten characters of the line, taken whatever they are.
  std::string magie;
  // Field letter and raw value, in the order they appear in the line.
  std::vector<std::pair<char, std::string>> felder;
  // Cleared as soon as a field does not have the form " x{...}"; felder then holds only the fields
  // read up to that point.
  bool wohlgeformt = true;
};

// Walks the line after the magic. Each field must be a blank, one letter and '{', with the value
// running up to the next '}'. Braces are not nested, so a '}' inside a value ends that value
// early.
Kopf Zerlegen(const std::string& zeile) {
  Kopf k;
  k.magie = zeile.substr(0, 10);
  std::size_t pos = 10;
  while (pos < zeile.size()) {
    // The length check comes before zeile[pos + 2] is read, so a line that stops in the middle of
    // a field prefix is never indexed past its end.
    if (zeile.compare(pos, 1, " ") != 0 || pos + 3 > zeile.size() || zeile[pos + 2] != '{') {
      k.wohlgeformt = false;
      return k;
    }
    const std::size_t zu = zeile.find('}', pos + 3);
    if (zu == std::string::npos) {
      k.wohlgeformt = false;
      return k;
    }
    k.felder.emplace_back(zeile[pos + 1], zeile.substr(pos + 3, zu - pos - 3));
    pos = zu + 1;
  }
  return k;
}

// Field letters in line order, for example "pdnc" for kKopfzeilen; the tests sort it or collect it
// to check for permutations.
std::string Feldfolge(const Kopf& k) {
  std::string folge;
  for (const auto& f : k.felder) folge.push_back(f.first);
  return folge;
}

// Each test gets its own temporary directory and a test platform, so failures injected in one test
// do not reach another.
class SchuelerdateiTest : public ::testing::Test {
 protected:
  TempDir dir;
  TestPlatform platform;
};

// ---- Header line ------------------------------------------------------------

TEST(SchuelerdateiKopf, HoldsTheFourFieldsInTheirForms) {
  Zufall zufall(7);
  // An empty name gives an empty header rather than a line with an empty n field.
  EXPECT_EQ(KopfzeileErzeugen("", zufall, kJetzt), "");
  for (const std::string& name : std::vector<std::string>{
           "A", "Anna", "Dr Anna-Lena O'Neill", std::string(42, 'x'), Utf8ZuAnsi("Jürgen Ärger")}) {
    for (int runde = 0; runde < 50; ++runde) {
      const std::string zeile = KopfzeileErzeugen(name, zufall, kJetzt);
      SCOPED_TRACE(zeile);
      // The 74 characters are the magic (10), " n{}" (4), " p{" plus 20 plus "}" (24), " c{" plus
      // 9 plus "}" (13) and " d{" plus 19 plus "}" (23).
      ASSERT_EQ(zeile.size(), name.size() + 74);
      const Kopf k = Zerlegen(zeile);
      ASSERT_TRUE(k.wohlgeformt);
      EXPECT_EQ(k.magie, "0o-QND-LZK");
      std::string folge = Feldfolge(k);
      std::sort(folge.begin(), folge.end());
      // Sorting makes the check independent of field order: each of c, d, n and p appears exactly
      // once.
      ASSERT_EQ(folge, "cdnp");
      for (const auto& [feld, wert] : k.felder) {
        switch (feld) {
          case 'n':
            EXPECT_EQ(wert, name);
            break;
          case 'p':
            ASSERT_EQ(wert.size(), 20u);
            // The p value is 'W' followed by 19 letters from A to T.
            EXPECT_EQ(wert[0], 'W');
            EXPECT_TRUE(std::all_of(wert.begin() + 1, wert.end(),
                                    [](char c) { return c >= 'A' && c <= 'T'; }));
            break;
          case 'c':
            ASSERT_EQ(wert.size(), 9u);
            EXPECT_TRUE(std::all_of(wert.begin(), wert.end(), ::isdigit));
            // Nine digits with a leading 1, so c lies between 100000000 and 199999999.
            EXPECT_EQ(wert[0], '1');
            break;
          case 'd':
            EXPECT_EQ(wert, "01.02.2026 um 08:09");
            break;
        }
      }
    }
  }
}

TEST(SchuelerdateiKopf, EveryFieldOrderAndEveryPLetterOccurs) {
  Zufall zufall(2024);
  std::set<std::string> folgen;
  std::set<char> buchstaben;
  long long kleinstesC = 999999999, groesstesC = 0;
  for (int i = 0; i < 3000; ++i) {
    const Kopf k = Zerlegen(KopfzeileErzeugen("Max", zufall, kJetzt));
    folgen.insert(Feldfolge(k));
    for (const auto& [feld, wert] : k.felder) {
      if (feld == 'p') buchstaben.insert(wert.begin() + 1, wert.end());
      if (feld == 'c') {
        kleinstesC = std::min(kleinstesC, std::stoll(wert));
        groesstesC = std::max(groesstesC, std::stoll(wert));
      }
    }
  }
  // All 4! = 24 orders of the four fields show up within 3000 headers.
  EXPECT_EQ(folgen.size(), 24u);
  // Every letter from A to T turns up somewhere in the random part of p.
  EXPECT_EQ(buchstaben.size(), 20u);
  EXPECT_GE(kleinstesC, 100000000);
  EXPECT_LE(groesstesC, 199999999);
}

TEST(SchuelerdateiKopf, DateHasLeadingZeros) {
  Zufall zufall(1);
  // Year 987 is padded to four digits and the other parts to two; the seconds do not appear.
  const Kopf k = Zerlegen(KopfzeileErzeugen("A", zufall, Zeitpunkt{987, 1, 2, 3, 4, 5}));
  for (const auto& [feld, wert] : k.felder)
    if (feld == 'd') {
      EXPECT_EQ(wert, "02.01.0987 um 03:04");
    }
}

// ---- Scrambling -------------------------------------------------------------

// The stored form is part of the file format shared with the learning
// programs: this line, scrambled with offset 51 ("3"), must read "0o" forever.
TEST(SchuelerdateiVerschluesselung, KnownStoredLineReadsBack) {
  EXPECT_EQ(ZeileEntschluesseln("d\xA4"
                                "3#"),
            "0o");
  EXPECT_EQ(ZeileEntschluesseln("\xB7\xB7\x96#"), " \xFE");  // offset 150, wraps around
}

TEST(SchuelerdateiVerschluesselung, RoundTripsEveryBodyCodeAtEveryOffset) {
  std::string koerper;
  // The body holds every code from 32 to 254, which is 223 characters.
  for (int c = 32; c <= 254; ++c) koerper.push_back(static_cast<char>(c));
  koerper += "x";  // not ending in "#"
  Zufall zufall(99);
  std::set<int> versaetze;
  for (int i = 0; i < 3000; ++i) {
    const std::string gespeichert = ZeileVerschluesseln(koerper, zufall);
    ASSERT_EQ(gespeichert.size(), koerper.size() + 2);
    ASSERT_EQ(gespeichert.back(), '#');
    // The offset is the byte just before the closing '#'.
    const int k = static_cast<unsigned char>(gespeichert[gespeichert.size() - 2]);
    ASSERT_GE(k, 51);
    ASSERT_LE(k, 150);
    versaetze.insert(k);
    for (std::size_t j = 0; j < koerper.size(); ++j) {
      const int code = static_cast<unsigned char>(gespeichert[j]);
      ASSERT_GE(code, 32) << "no control character, no CR or LF in a stored body";
      ASSERT_LE(code, 254);
    }
    ASSERT_EQ(ZeileEntschluesseln(gespeichert), koerper) << "offset " << k;
  }
  // Offsets 51 to 150 inclusive make 100 values, and 3000 draws reach all of them.
  EXPECT_EQ(versaetze.size(), 100u);
}

TEST(SchuelerdateiVerschluesselung, TwoScramblingsDifferInEveryCharacter) {
  Zufall zufall(5);
  const std::string zeile = "0o-QND-LZK n{Anna} d{01.02.2026 um 08:09}";
  int verglichen = 0;
  for (int i = 0; i < 50; ++i) {
    const std::string a = ZeileVerschluesseln(zeile, zufall);
    const std::string b = ZeileVerschluesseln(zeile, zufall);
    // With equal offsets the two results match, so only pairs with different offsets are compared.
    if (a[a.size() - 2] == b[b.size() - 2]) continue;  // same offset drawn
    ++verglichen;
    // Each character position changes when the offset changes, so no plain character passes
    // through unchanged.
    for (std::size_t j = 0; j < zeile.size(); ++j) ASSERT_NE(a[j], b[j]) << j;
  }
  EXPECT_GT(verglichen, 40);
}

TEST(SchuelerdateiVerschluesselung, CodesOutsideTheBodyRangeDoNotComeBack) {
  Zufall zufall(3);
  // Below the base: mirrored above it (tab 9 -> 55 "7"); 255 lies above the range.
  EXPECT_EQ(ZeileEntschluesseln(ZeileVerschluesseln("a\tb", zufall)), "a7b");
  // Code 255 lies above the range that round-trips, so it does not come back unchanged.
  EXPECT_NE(ZeileEntschluesseln(ZeileVerschluesseln("a\xFF", zufall)), "a\xFF");
}

TEST(SchuelerdateiVerschluesselung, LongLinesRoundTrip) {
  Zufall zufall(11);
  std::string zeile;
  // Codes run from 32 to 254. For i = 1, 7919 mod 223 is 114, which gives code 146. The largest
  // product, about 1.58e9, still fits in an int.
  for (int i = 0; i < 200000; ++i) zeile.push_back(static_cast<char>(32 + (i * 7919) % 223));
  // A line ending in '#' is left plain by ZeileVerschluesseln (see PlainLinesStayUnchanged), so
  // the round trip would test nothing.
  if (zeile.back() == '#') zeile.back() = 'x';
  EXPECT_EQ(ZeileEntschluesseln(ZeileVerschluesseln(zeile, zufall)), zeile);
}

TEST(SchuelerdateiVerschluesselung, PlainLinesStayUnchanged) {
  Zufall zufall(1);
  EXPECT_EQ(ZeileVerschluesseln("", zufall), "");
  // A line that already ends in '#' is stored unchanged, which keeps it from being read back as a
  // scrambled line.
  EXPECT_EQ(ZeileVerschluesseln("endet mit #", zufall), "endet mit #");
  struct Fall {
    std::string zeile;
    const char* warum;
  } faelle[] = {
      {"", "empty"},
      {"#", "one character"},
      {"x", "one character"},
      {"abc2#", "second-to-last code 50"},
      {std::string("ab\x00#", 4), "second-to-last code 0"},
      {"0o-QND-LZK n{Anna}", "not ending in #"},
      {"abc#x", "# not last"},
  };
  // These lines do not end in '#' after a byte of at least 51, so unscrambling returns them as
  // given.
  for (const Fall& f : faelle) EXPECT_EQ(ZeileEntschluesseln(f.zeile), f.zeile) << f.warum;
  // Code 51 is the smallest offset: such a line is taken as scrambled.
  EXPECT_NE(ZeileEntschluesseln("abc3#"), "abc3#");
  // Offset byte and '#' with nothing before them unscramble to an empty body.
  EXPECT_EQ(ZeileEntschluesseln("3#"), "");
}

// ---- Field lookup -----------------------------------------------------------

TEST(SchuelerdateiFeld, LookupRules) {
  // 254 'v's still fit before the closing brace; 255 do not, and the lookup then gives an empty
  // value.
  const std::string lang254(254, 'v'), lang255(255, 'v');
  struct Fall {
    std::string zeile;
    char feld;
    std::string wert;
    const char* warum;
  } faelle[] = {
      {"0o-QND-LZK n{Anna} p{W}", 'n', "Anna", "plain field"},
      {"0o-QND-LZK N{Anna} p{W}", 'n', "Anna", "capital when no small one"},
      {"0o-QND-LZK N{Gross} n{klein}", 'n', "klein", "small one first"},
      {"0o-QND-LZK n{Anna} N{Gross}", 'N', "Gross", "a capital letter has no fallback"},
      {"0o-QND-LZK n{Anna}", 'N', "", "no fallback to the small letter"},
      {"0o-QND-LZK n{Anna} n{Bert}", 'n', "Anna", "first occurrence"},
      {"0o-QND-LZK an{Anna}", 'n', "Anna", "anywhere in the line"},
      {"0o-QND-LZK n {Anna}", 'n', "", "blank before brace"},
      {"0o-QND-LZK n{  Anna Maria   }", 'n', "Anna Maria", "blanks removed at both ends"},
      {"0o-QND-LZK n{\tAnna\t}", 'n', "\tAnna\t", "only blanks are removed"},
      {"0o-QND-LZK n{}", 'n', "", "empty value"},
      {"0o-QND-LZK n{Anna", 'n', "", "no closing brace"},
      {"0o-QND-LZK n{Anna} d{x", 'd', "", "no closing brace at the end"},
      {"n{" + lang254 + "}", 'n', lang254, "254 characters are readable"},
      {"n{" + lang255 + "}", 'n', "", "255 characters are not"},
      {"n{" + lang255 + "} t{x}", 'n', "", "a later brace does not help"},
      {"0o-QND-LZK", 'd', "", "missing field"},
      {"", 'n', "", "empty line"},
      {"n{", 'n', "", "brace at the very end"},
  };
  // KopfFeld tries a small letter first and then its capital, matches anywhere in the line (even
  // inside a longer word) and trims only blanks.
  for (const Fall& f : faelle) EXPECT_EQ(KopfFeld(f.zeile, f.feld), f.wert) << f.warum;
}

// ---- Creating a file --------------------------------------------------------

TEST_F(SchuelerdateiTest, NewFileIsOneScrambledHeaderLine) {
  // With lengths 1, 5 and 42 the stored file size follows the name length.
  for (std::size_t laenge : {1u, 5u, 42u}) {
    const std::string name(laenge, 'Q');
    ASSERT_EQ(SchuelerdateiAnlegen(platform, dir.ansi(), name), Anlegeergebnis::angelegt);
    ASSERT_TRUE(dir.Existiert(name + ".lzk")) << "created with a lower-case extension";
    const std::string bytes = dir.Lies(name + ".lzk");
    // 74 header characters plus offset byte and '#' plus CR LF make 78 bytes more than the name
    // length.
    ASSERT_EQ(bytes.size(), laenge + 78);
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    const std::string gespeichert = bytes.substr(0, bytes.size() - 2);
    // The scrambled body has no CR or LF, so the file stays one line.
    EXPECT_EQ(gespeichert.find_first_of("\r\n"), std::string::npos);
    const std::string klar = ZeileEntschluesseln(gespeichert);
    const Kopf k = Zerlegen(klar);
    ASSERT_TRUE(k.wohlgeformt) << klar;
    EXPECT_EQ(k.magie, "0o-QND-LZK");
    EXPECT_EQ(KopfFeld(klar, 'n'), name);
    // The d field comes from the test platform's clock, which reports kJetzt.
    EXPECT_EQ(KopfFeld(klar, 'd'), "01.02.2026 um 08:09") << "the platform's clock";
  }
}

TEST_F(SchuelerdateiTest, ExistingFileInAnyCaseIsLeftAlone) {
  dir.Schreibe("ANNA.LZK", "learning program's data");
  // The lookup ignores case: "anna" finds ANNA.LZK, and the existing file is neither overwritten
  // nor joined by a second one.
  EXPECT_EQ(SchuelerdateiAnlegen(platform, dir.ansi(), "anna"), Anlegeergebnis::vorhanden);
  EXPECT_EQ(dir.Lies("ANNA.LZK"), "learning program's data");
  EXPECT_EQ(dir.Eintraege(), std::vector<std::string>{"ANNA.LZK"});
}

TEST_F(SchuelerdateiTest, CreateFailures) {
  // A file created between the existence test and the create.
  platform.FehlerBei(Op::Oeffnen, 1, Fehlernummer(Fehlerart::Vorhanden));
  // An open that reports an existing file counts as vorhanden, so a file that appears between the
  // check and the create is not treated as an error.
  EXPECT_EQ(SchuelerdateiAnlegen(platform, dir.ansi(), "Anna"), Anlegeergebnis::vorhanden);
  platform.FehlerBei(Op::Oeffnen, 1, EACCES);
  // Any other open error, here EACCES, gives fehlgeschlagen.
  EXPECT_EQ(SchuelerdateiAnlegen(platform, dir.ansi(), "Anna"), Anlegeergebnis::fehlgeschlagen);
  // A directory that does not exist also gives fehlgeschlagen.
  EXPECT_EQ(SchuelerdateiAnlegen(platform, dir.ansi() + "fehlt/", "Anna"),
            Anlegeergebnis::fehlgeschlagen);
  // None of the three failed attempts leaves an entry behind.
  EXPECT_TRUE(dir.Eintraege().empty());
}

TEST_F(SchuelerdateiTest, FailedHeaderWriteLeavesNoFile) {
  platform.FehlerBei(Op::Schreiben, 1, ENOSPC);
  // A failed header write and a failed close both end as fehlgeschlagen, and the directory stays
  // empty afterwards.
  EXPECT_EQ(SchuelerdateiAnlegen(platform, dir.ansi(), "Anna"), Anlegeergebnis::fehlgeschlagen);
  platform.FehlerBei(Op::Schliessen, 1, EIO);
  EXPECT_EQ(SchuelerdateiAnlegen(platform, dir.ansi(), "Bert"), Anlegeergebnis::fehlgeschlagen);
  EXPECT_TRUE(dir.Eintraege().empty());
}

TEST_F(SchuelerdateiTest, ShortWritesStillGiveTheWholeHeader) {
  // Writes return fewer bytes than asked; the creation still writes the full 82 bytes for "Anna".
  platform.KurzSchreiben(1, 10);
  ASSERT_EQ(SchuelerdateiAnlegen(platform, dir.ansi(), "Anna"), Anlegeergebnis::angelegt);
  EXPECT_EQ(dir.Lies("Anna.lzk").size(), 4u + 78);
}

TEST_F(SchuelerdateiTest, NamesThatAreNotBareNamesAreRefused) {
  std::filesystem::create_directory(dir.path() / "sub");
  // Empty names, names with either kind of separator and names with an embedded NUL are refused.
  // Nothing is made in sub or in its parent.
  for (const std::string& name :
       std::vector<std::string>{"", "../Anna", "sub/Anna", "..\\Anna", std::string("A\0b", 3)})
    EXPECT_EQ(SchuelerdateiAnlegen(platform, dir.ansi() + "sub/", name),
              Anlegeergebnis::fehlgeschlagen);
  EXPECT_EQ(dir.Eintraege(), std::vector<std::string>{"sub"});
  EXPECT_TRUE(dir.Eintraege("sub").empty());
}

// ---- Summary ----------------------------------------------------------------

void SetzeAenderung(const std::string& datei, int jahr, int monat, int tag, int std, int min) {
  // Builds a local time; tm_isdst = -1 lets mktime decide whether daylight saving applies, so the
  // time shown reads back as 18:30.
  std::tm tm{};
  tm.tm_year = jahr - 1900;
  tm.tm_mon = monat - 1;
  tm.tm_mday = tag;
  tm.tm_hour = std;
  tm.tm_min = min;
  tm.tm_isdst = -1;
  const auto t = std::chrono::system_clock::from_time_t(std::mktime(&tm));
  std::error_code ec;
  // Converts system time to the file clock that std::filesystem uses for modification times.
  std::filesystem::last_write_time(datei, std::chrono::file_clock::from_sys(t), ec);
  ASSERT_FALSE(ec) << ec.message();
}

std::string Gespeichert(const std::string& klar, int seed = 1) {
  // Each seed gives its own offset sequence, so lines stored with different seeds are scrambled
  // differently but predictably.
  Zufall zufall(static_cast<std::uint32_t>(seed));
  return ZeileVerschluesseln(klar, zufall);
}

// Plain header with the fields in an order other than the generated one, to show that lookup does
// not depend on order.
const std::string kKopfzeilen =
    "0o-QND-LZK p{WABCDEFGHIJKLMNOPQRST} d{05.03.2010 um 14:07} n{Anna} c{123456789}";

// Expected summary: seven fixed lines, one "==>" line per program, a blank line and the record
// count. With no programs that is nine lines. The modification time is always 24.12.2025 18:30, as
// the tests set it.
std::vector<std::string> Zusammenfassung(const std::string& angelegt, const std::string& urname,
                                         const std::string& name,
                                         const std::vector<std::string>& programme, int saetze) {
  std::vector<std::string> z = {
      "Datei wurde angelegt am " + angelegt,
      Utf8ZuAnsi("Letzte Änderung: 24.12.2025 um 18:30"),
      "",
      Utf8ZuAnsi("Ursprünglicher Name:  ") + urname,
      "        Aktueller Name:  " + name,
      "",
      Utf8ZuAnsi("Daten für folgende Lernprogramme sind bereits enthalten:")};
  for (const auto& p : programme) z.push_back("  ==> " + p);
  z.push_back("");
  z.push_back(Utf8ZuAnsi("Anzahl der Datensätze (bearbeitete Übungsmappen) = ") +
              std::to_string(saetze));
  return z;
}

TEST_F(SchuelerdateiTest, SummaryOfAValidFile) {
  // Lines end at CR LF, a lone CR or a lone LF. Scrambled and plain lines both count, but tags
  // match only with exact case. Program lines give t, or i when t is empty. "9o" lines are
  // ignored, so three "2o" records remain.
  const std::string inhalt = Gespeichert(kKopfzeilen, 1) + "\r\n" +
                             Gespeichert("1o t{Mathe 3} i{M3}", 2) + "\r\n" +
                             Gespeichert("2o x{1}", 3) + "\r\n" +
                             "1o t{Deutsch} i{D}\r\n" +  // plain lines are read as they are
                             Gespeichert("1o t{} i{Englisch 5}", 4) + "\r" +  // lone CR
                             Gespeichert("2o x{2}", 5) + "\n" +               // lone LF
                             "2O klein geschrieben\r\n" +  // tags with exact case only
                             "1O t{nein}\r\n" + Gespeichert("9o t{Fremd}", 6) + "\r\n" + "2o" +
                             "\r\n" + "1o i{Nur i}" + "\r\n";
  dir.Schreibe("Anna.LZK", inhalt);
  // Set after the write, because writing would otherwise give the file the current time.
  SetzeAenderung(dir / "Anna.LZK", 2025, 12, 24, 18, 30);
  EXPECT_EQ(SchuelerInfoLesen(platform, dir.ansi(), "Anna"),
            Zusammenfassung("05.03.2010 um 14:07", "Anna", "Anna",
                            {"Mathe 3", "Deutsch", "Englisch 5", "Nur i"}, 3));
}

TEST_F(SchuelerdateiTest, SummaryOfANewFileAfterARename) {
  ASSERT_EQ(SchuelerdateiAnlegen(platform, dir.ansi(), "Anna"), Anlegeergebnis::angelegt);
  // After the rename the header still names Anna: "Ursprünglicher Name" comes from the n field and
  // "Aktueller Name" from the name passed in.
  ASSERT_EQ(std::rename((dir / "Anna.lzk").c_str(), (dir / "Anne.LZK").c_str()), 0);
  SetzeAenderung(dir / "Anne.LZK", 2025, 12, 24, 18, 30);
  EXPECT_EQ(SchuelerInfoLesen(platform, dir.ansi(), "Anne"),
            Zusammenfassung("01.02.2026 um 08:09", "Anna", "Anne", {}, 0));
}

TEST_F(SchuelerdateiTest, SummaryDateRepairAndMissingFields) {
  struct Fall {
    std::string kopf;
    std::string angelegt;
    std::string urname;
    const char* warum;
  } faelle[] = {
      {"0o-QND-LZK d{05.03.2010 u. 14:07} n{Anna}", "05.03.2010 um 14:07", "Anna", "u. repaired"},
      {"0o-QND-LZK d{05.03.2010 xy14:07} n{Anna}", "05.03.2010 xm 4:07", "Anna",
       "13th and 14th characters overwritten, whatever they were"},
      {"0o-QND-LZK d{05.03.2010 um-14:07} n{Anna}", "05.03.2010 um-14:07", "Anna",
       "13th character m: unchanged"},
      {"0o-QND-LZK d{05.03.2010 u} n{Anna}", "05.03.2010 u", "Anna", "too short: as stored"},
      {"0o-QND-LZK d{05.03.2010 ux} n{Anna}", "05.03.2010 ux", "Anna", "13 characters"},
      {"0o-QND-LZK n{Anna}", "", "Anna", "no date"},
      {"0o-QND-LZK d{05.03.2010 um 14:07} n{Anna", "05.03.2010 um 14:07", "", "no brace"},
      {"0o-QND-LZK", "", "", "header without fields"},
  };
  // Date repair: when the d value has at least 14 characters and its 13th is not 'm', the 13th and
  // 14th become "m ". So "xy14:07" becomes "xm 4:07". A missing d or n field, or one with no
  // brace, gives an empty line.
  for (const Fall& f : faelle) {
    dir.Schreibe("Anna.lzk", Gespeichert(f.kopf) + "\r\n");
    SetzeAenderung(dir / "Anna.lzk", 2025, 12, 24, 18, 30);
    EXPECT_EQ(SchuelerInfoLesen(platform, dir.ansi(), "Anna"),
              Zusammenfassung(f.angelegt, f.urname, "Anna", {}, 0))
        << f.warum;
  }
}

TEST_F(SchuelerdateiTest, SummaryPlaceholders) {
  const std::vector<std::string> zugriff = {"", Utf8ZuAnsi("< Zugriff derzeit nicht möglich >")};
  const std::vector<std::string> format = {"", Utf8ZuAnsi("< Ungültiges Datenformat >")};
  const std::vector<std::string> leer = {
      "", Utf8ZuAnsi("Anzahl der Datensätze (bearbeitete Übungsmappen) = 0")};

  // A missing file, a failed read and a name that is not a bare name all give the same access
  // placeholder.
  EXPECT_EQ(SchuelerInfoLesen(platform, dir.ansi(), "Fehlt"), zugriff);
  dir.Schreibe("Anna.lzk", Gespeichert(kKopfzeilen) + "\r\n");
  platform.FehlerBei(Op::DateiLesen, 1, EACCES);
  EXPECT_EQ(SchuelerInfoLesen(platform, dir.ansi(), "Anna"), zugriff);
  EXPECT_EQ(SchuelerInfoLesen(platform, dir.ansi(), "../x"), zugriff);

  struct Fall {
    std::string inhalt;
    std::vector<std::string> erwartet;
    const char* warum;
  } faelle[] = {
      {"", leer, "empty file"},
      {"Hallo Welt\r\n" + Gespeichert(kKopfzeilen) + "\r\n", format, "plain text first"},
      {"0O-QND-LZK n{Anna}\r\n", format, "magic with exact case only"},
      {"\r\n" + Gespeichert(kKopfzeilen) + "\r\n", format, "empty first line"},
      {"0o-QND-LZ", format, "magic cut short"},
      {std::string("\x00\x01\xFF\xFE\x80", 5), format, "binary"},
  };
  // A file with content must begin with the magic in exact case, either plain or after
  // unscrambling. An empty file only gives the zero count.
  for (const Fall& f : faelle) {
    dir.Schreibe("Anna.lzk", f.inhalt);
    EXPECT_EQ(SchuelerInfoLesen(platform, dir.ansi(), "Anna"), f.erwartet) << f.warum;
  }
}

// Students can plant anything under a student's name: selecting it shows
// the placeholder at once, without blocking on a FIFO, reading a device to
// the end or passing a linked file's bytes on.
TEST_F(SchuelerdateiTest, SummaryOfWhatIsNoStudentFileIsThePlaceholder) {
#ifdef _WIN32
  GTEST_SKIP() << "no FIFOs or symbolic links on a Windows disk";
#else
  const std::vector<std::string> zugriff = {"", Utf8ZuAnsi("< Zugriff derzeit nicht möglich >")};
  dir.Schreibe("geheim.txt", Gespeichert(kKopfzeilen) + "\r\n");
  ASSERT_EQ(mkfifo((dir / "X.lzk").c_str(), 0666), 0);
  // /dev/zero would never end if read; through a link the summary must not show geheim.txt's valid
  // header either.
  ASSERT_EQ(symlink("/dev/zero", (dir / "Null.lzk").c_str()), 0);
  ASSERT_EQ(symlink((dir / "geheim.txt").c_str(), (dir / "Evil.lzk").c_str()), 0);
  for (const char* name : {"X", "Null", "Evil"})
    EXPECT_EQ(SchuelerInfoLesen(platform, dir.ansi(), name), zugriff) << name;
#endif
}

// The summary is one read of the file (on a file server one round trip
// each): the last-write time comes with it, also when a separate look-up
// of that time would fail.
TEST_F(SchuelerdateiTest, LastWriteTimeComesWithTheReadOfTheFile) {
  dir.Schreibe("Anna.lzk", Gespeichert(kKopfzeilen) + "\r\n");
  Zeitpunkt z;
  // The real platform gives the true modification time to compare against, since the test platform
  // will fail that look-up.
  ASSERT_TRUE(platform.Echt().LetzteAenderung(dir.ansi() + "Anna.lzk", z));
  platform.ImmerFehler(Op::LetzteAenderung, EIO);
  const auto zeilen = SchuelerInfoLesen(platform, dir.ansi(), "Anna");
  ASSERT_GE(zeilen.size(), 2u);
  char erwartet[64];
  std::snprintf(erwartet, sizeof erwartet, "%02d.%02d.%04d um %02d:%02d", z.tag, z.monat, z.jahr,
                z.stunde, z.minute);
  EXPECT_EQ(zeilen[1], Utf8ZuAnsi("Letzte Änderung: ") + erwartet);
  // One file read and no separate time look-up: the time shown comes with the read even though
  // every look-up would fail with EIO.
  EXPECT_EQ(platform.Aufrufe(Op::DateiLesen), 1);
  EXPECT_EQ(platform.Aufrufe(Op::LetzteAenderung), 0);
}

TEST_F(SchuelerdateiTest, LinesEndingInHashWithAnySecondToLastByte) {
  // A plain header ending in "#": read plain when the byte before is below
  // 51, otherwise unscrambled into something without the magic.
  for (int b = 0; b < 256; ++b) {
    // CR and LF would split the line and change what is being tested.
    if (b == '\r' || b == '\n') continue;
    const std::string kopf = "0o-QND-LZK n{Anna} x" + std::string(1, static_cast<char>(b)) + "#";
    dir.Schreibe("Anna.lzk", kopf + "\r\n" + "2o" + std::string(1, static_cast<char>(b)) + "#\r\n");
    const auto zeilen = SchuelerInfoLesen(platform, dir.ansi(), "Anna");
    // Asks the unscrambler whether it takes the header as plain, and checks that this happens for
    // exactly the bytes below 51.
    const bool klar = ZeileEntschluesseln(kopf) == kopf;
    EXPECT_EQ(klar, b < 51) << b;
    if (klar) {
      // Nine lines is the summary with no program lines. The plain record "2o" + b + "#" counts,
      // so the count ends in 1.
      ASSERT_EQ(zeilen.size(), 9u) << b;
      EXPECT_EQ(zeilen[3], Utf8ZuAnsi("Ursprünglicher Name:  Anna"));
      EXPECT_EQ(zeilen.back().back(), '1') << "the plain record line counts";
    } else {
      EXPECT_EQ(zeilen, (std::vector<std::string>{"", Utf8ZuAnsi("< Ungültiges Datenformat >")}))
          << b;
    }
  }
}

TEST_F(SchuelerdateiTest, LargeFilesAndLongLines) {
  // A megabyte-long program line, and one whose value has no brace in reach.
  const std::string lang(1 << 20, 'z');
  dir.Schreibe("Anna.lzk", Gespeichert(kKopfzeilen) + "\r\n" + Gespeichert("1o t{Lang} " + lang) +
                               "\r\n" + "1o t{" + lang + "}\r\n" + lang + "\r\n");
  auto zeilen = SchuelerInfoLesen(platform, dir.ansi(), "Anna");
  // Two program lines on top of the nine fixed lines. The third long line starts with 'z', so it
  // is no tag and is ignored.
  ASSERT_EQ(zeilen.size(), 11u);
  EXPECT_EQ(zeilen[7], "  ==> Lang");
  // This value is over 254 characters before its brace, so the program is listed with an empty
  // name.
  EXPECT_EQ(zeilen[8], "  ==> ");

  // 100 MB of records, generated here rather than stored.
  {
    std::ofstream aus(dir / "Gross.lzk", std::ios::binary);
    aus << Gespeichert(kKopfzeilen) << "\r\n";
    // Each record is "2o " plus 95 characters, 98 in all, plus offset byte and '#' and CR LF: 102
    // bytes. A million records make 102,000,000 bytes.
    const std::string satz = Gespeichert("2o " + std::string(95, 'r')) + "\r\n";
    for (int i = 0; i < 1000000; ++i) aus << satz;
  }
  ASSERT_GE(std::filesystem::file_size(dir / "Gross.lzk"), 100'000'000u);
  zeilen = SchuelerInfoLesen(platform, dir.ansi(), "Gross");
  EXPECT_EQ(zeilen.back(),
            Utf8ZuAnsi("Anzahl der Datensätze (bearbeitete Übungsmappen) = 1000000"));
}

// A new student file appears complete or not at all: while its header is
// being written the directory shows no file of that name, and a failure
// before it is given its name leaves nothing behind.
TEST_F(SchuelerdateiTest, NewFileAppearsOnlyWhenComplete) {
  bool leerWaehrendDesSchreibens = false;
  // Runs just before the first write, while the header is being written, and records what the
  // directory shows at that moment.
  platform.VorAufruf(Op::Schreiben, 1, [&] {
    const std::vector<std::string> namen = dir.Eintraege();
    // Windows has no files without a name: only the hidden stand-in is there.
    leerWaehrendDesSchreibens = kSystempfade == Pfadart::Windows
                                    ? namen.size() == 1 && TemporaerFuer(namen[0]) == "Anna.lzk"
                                    : namen.empty();
  });
  ASSERT_EQ(SchuelerdateiAnlegen(platform, dir.ansi(), "Anna"), Anlegeergebnis::angelegt);
  EXPECT_TRUE(leerWaehrendDesSchreibens);
  EXPECT_EQ(dir.Eintraege(), std::vector<std::string>{"Anna.lzk"});
  // 4 + 78 bytes: the full header for "Anna" is in place under its final name.
  EXPECT_EQ(dir.Lies("Anna.lzk").size(), 4u + 78);

  platform.FehlerBei(Op::Verknuepfen, 1, EIO);
  EXPECT_EQ(SchuelerdateiAnlegen(platform, dir.ansi(), "Bert"), Anlegeergebnis::fehlgeschlagen);
  // A file of exactly that name made after the existence test stays as it is.
  platform.VorAufruf(Op::Verknuepfen, 1, [&] { dir.Schreibe("Cem.lzk", "learning program"); });
  EXPECT_EQ(SchuelerdateiAnlegen(platform, dir.ansi(), "Cem"), Anlegeergebnis::vorhanden);
  EXPECT_EQ(dir.Lies("Cem.lzk"), "learning program");
  EXPECT_EQ(dir.Eintraege(), (std::vector<std::string>{"Anna.lzk", "Cem.lzk"}));
}

// File systems that cannot make a file without a name (network mounts) get
// a hidden stand-in name that is linked into place; the stand-in never stays.
TEST_F(SchuelerdateiTest, WithoutUnnamedFilesAHiddenNameStandsIn) {
  // Built with false; per this test's own comment, this covers file systems that cannot create
  // unnamed files.
  Systemplattform ohne(false);
  ASSERT_EQ(SchuelerdateiAnlegen(ohne, dir.ansi(), "Anna"), Anlegeergebnis::angelegt);
  EXPECT_EQ(dir.Eintraege(), std::vector<std::string>{"Anna.lzk"});
  EXPECT_EQ(dir.Lies("Anna.lzk").size(), 4u + 78);

  dir.Schreibe("Bert.lzk", "learning program");
  // The exclusive create finds the existing file, reports vorhanden and leaves its content alone.
  EXPECT_EQ(SchuelerdateiExklusivAnlegen(ohne, dir.ansi(), "Bert"), Anlegeergebnis::vorhanden);
  EXPECT_EQ(dir.Lies("Bert.lzk"), "learning program");

  DateiHandle h = 0;
  ASSERT_TRUE(ohne.Oeffnen(dir.ansi() + "Cem.lzk", OeffnenArt::NeuUnbenannt, h));
  // Opening as NeuUnbenannt adds a third, hidden entry next to Anna.lzk and Bert.lzk.
  EXPECT_EQ(dir.Eintraege().size(), 3u);  // the stand-in, hidden
  ASSERT_TRUE(ohne.Schliessen(h));
  EXPECT_EQ(dir.Eintraege(), (std::vector<std::string>{"Anna.lzk", "Bert.lzk"}));
}

}  // namespace
