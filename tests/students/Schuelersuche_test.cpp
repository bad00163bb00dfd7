/*
 * Tests the student search. Suchform folds text to a search form: lower case, umlauts and ß
 * spelled out, accents dropped, blanks collapsed and trimmed. Schuelerindex is built by one scan
 * of a base folder through the TestPlatform double and answers queries with class and name. The
 * fixture plants class folders holding student files and decoys. Each test first builds the index
 * with Lesen, then checks the hits, that later disk changes stay unseen until Lesen runs again,
 * and how a stopped scan is reported through Fortschritt.
 */
#include "students/Schuelersuche.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Codec.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

TEST(SuchformTest, FoldsCaseUmlautsAccentsAndBlanks) {
  struct Fall {
    const char* text;  // UTF-8
    const char* form;
  };
  const Fall faelle[] = {
      {"Müller", "mueller"},
      {"MUELLER", "mueller"},
      {"Weiß", "weiss"},
      {"ÄRGER Öde Übel", "aerger oede uebel"},
      {"  Zoë   Çelik\t", "zoe celik"},
      {"José", "jose"},
      {"", ""},
  };
  // Utf8ZuAnsi converts the UTF-8 literal before folding, and the literal is streamed with a
  // failure to name the case.
  for (const Fall& f : faelle) EXPECT_EQ(Suchform(Utf8ZuAnsi(f.text)), f.form) << f.text;
}

class SchuelersucheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only four of these eight files count: "notiz.txt" lacks the extension, ".alt" is hidden,
    // "Ohne Klasse.lzk" lies in the base itself, and "Tief.lzk" is two levels down; "LZK" in
    // capitals still counts.
    for (const char* datei :
         {"5a/Anna Müller.lzk", "5a/Ben Schröder.LZK", "5a/notiz.txt", "6b/Lena Mueller.lzk",
          "6b/Anna Bauer.lzk", ".alt/Anna Alt.lzk", "Ohne Klasse.lzk", "7c/Unter/Tief.lzk"})
      dir.Schreibe(datei, "");
  }
  std::vector<Suchtreffer> Suche(const char* anfrage, std::size_t hoechstens = 100) {
    return index.Suchen(Utf8ZuAnsi(anfrage), hoechstens);
  }
  TempDir dir;
  TestPlatform platform;
  Schuelerindex index = Schuelerindex{};
};

TEST_F(SchuelersucheTest, FindsStudentsOfEveryClassByAnySpelling) {
  index = Schuelerindex::Lesen(platform, dir.ansi());
  EXPECT_EQ(index.Anzahl(), 4u);  // class folders only, one level, hidden ones left out
  EXPECT_EQ(Suche("mueller"),
            (std::vector<Suchtreffer>{{"5a", Utf8ZuAnsi("Anna Müller")}, {"6b", "Lena Mueller"}}));
  EXPECT_EQ(Suche("MÜLL"), Suche("mueller"));
  // Both words, in any order and letter case, are found only in "Anna Bauer".
  EXPECT_EQ(Suche("bau  ANN"), (std::vector<Suchtreffer>{{"6b", "Anna Bauer"}}));
  // hoechstens caps the hits at one, the 5a entry, while Zaehlen below still counts both Annas.
  EXPECT_EQ(Suche("anna", 1), (std::vector<Suchtreffer>{{"5a", Utf8ZuAnsi("Anna Müller")}}));
  EXPECT_EQ(index.Zaehlen("anna"), 2u);
  EXPECT_TRUE(Suche("").empty());
  EXPECT_TRUE(Suche("   ").empty());
  EXPECT_TRUE(Suche("Tief").empty());
  EXPECT_TRUE(Suche("notiz").empty());
}

TEST_F(SchuelersucheTest, TheIndexIsOneScanAndStaysUntilReadAgain) {
  index = Schuelerindex::Lesen(platform, dir.ansi());
  const int listungen = platform.Aufrufe(Op::Auflisten);
  // The listings are the base, then 5a, 6b and 7c; the hidden ".alt" folder is never listed.
  EXPECT_EQ(listungen, 1 + 3);  // the base, then each of its three visible folders
  dir.Schreibe("6b/Anna Neu.lzk", "");
  EXPECT_EQ(Suche("anna").size(), 2u);
  EXPECT_EQ(platform.Aufrufe(Op::Auflisten), listungen);
  index = Schuelerindex::Lesen(platform, dir.ansi());
  EXPECT_EQ(Suche("anna").size(), 3u);
  // A folder that cannot be listed holds no one; the others are found.
  platform.FehlerBei(Op::Auflisten, 2, Ergebnis::Aus(Fehlerart::ZugriffVerweigert).fehler);
  index = Schuelerindex::Lesen(platform, dir.ansi());
  EXPECT_EQ(Suche("anna"), (std::vector<Suchtreffer>{{"6b", "Anna Bauer"}, {"6b", "Anna Neu"}}));
}

// Stopped after the first class folder (asked while it is read): the index
// holds that class, says it is not whole, and no further folder is listed.
TEST_F(SchuelersucheTest, StopsBetweenClassFoldersAndSaysItIsNotWhole) {
  Fortschritt fortschritt;
  std::vector<std::string> gemeldet;
  // Before the second listing, 5a is being read; the hook records "5a" and stops the scan, so 6b
  // is never listed.
  platform.VorAufruf(Op::Auflisten, 2, [&] {
    gemeldet.push_back(fortschritt.Stand().was);
    fortschritt.Abbrechen();
  });
  index = Schuelerindex::Lesen(platform, dir.ansi(), &fortschritt);
  EXPECT_FALSE(index.Vollstaendig());
  EXPECT_EQ(platform.Aufrufe(Op::Auflisten), 2);
  EXPECT_EQ(gemeldet, std::vector<std::string>{"5a"});
  EXPECT_EQ(fortschritt.Stand().gesamt, 3u);
  EXPECT_EQ(Suche("anna"), (std::vector<Suchtreffer>{{"5a", Utf8ZuAnsi("Anna Müller")}}));

  index = Schuelerindex::Lesen(platform, dir.ansi());
  EXPECT_TRUE(index.Vollstaendig());
  EXPECT_EQ(Suche("anna").size(), 2u);
}

}  // namespace
