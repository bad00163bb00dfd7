// Student files whose names on disk are no valid text, or hold letters that
// Windows-1252 lacks, are listed apart and reached by exactly their own name.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Meldungen.h"
#include "platform/Codec.h"
#include "platform/PosixPlatform.h"
#include "students/Schuelerdatei.h"
#include "students/Schuelerverwaltung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

using Namen = std::vector<std::string>;

class DateinamenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // "\xFF" is no valid UTF-8; "?" is a real question mark; the Polish
    // letter has no Windows-1252 form.
    for (const char* name : {"\xFF.lzk", "?.lzk", "\xC5\x81ukasz.lzk"}) {
      PosixPlatform echt;
      ASSERT_EQ(SchuelerdateiExklusivAnlegen(echt, dir.ansi(), "x"), Anlegeergebnis::angelegt);
      std::filesystem::rename(dir / "x.lzk", dir / name);
    }
  }
  TempDir dir;
  TestPlatform platform;
};

TEST_F(DateinamenTest, EachNameIsListedApartAndShownApart) {
  const std::vector<AnsiString> namen = SchuelerNamenLesen(platform, dir.ansi());
  ASSERT_EQ(namen.size(), 3u);
  std::vector<std::string> gezeigt;
  for (const AnsiString& n : namen) gezeigt.push_back(AnsiZuAnzeige(n));
  std::sort(gezeigt.begin(), gezeigt.end());
  EXPECT_EQ(gezeigt, (Namen{"?", "Łukasz", "\uFFFD"}));
}

TEST_F(DateinamenTest, ActionsReachExactlyTheListedFile) {
  const std::vector<AnsiString> namen = SchuelerNamenLesen(platform, dir.ansi());
  const auto name = [&](const std::string& gezeigt) {
    for (const AnsiString& n : namen)
      if (AnsiZuAnzeige(n) == gezeigt) return n;
    return AnsiString("<fehlt>");
  };
  // The summary of each is read from its own file.
  for (const char* gezeigt : {"\uFFFD", "Łukasz", "?"}) {
    const std::vector<AnsiString> info = SchuelerInfoLesen(platform, dir.ansi(), name(gezeigt));
    ASSERT_EQ(info.size(), 9u) << gezeigt;
    EXPECT_EQ(info[4], "        Aktueller Name:  " + name(gezeigt));
  }

  EXPECT_EQ(SchuelerdateiUmbenennen(platform, dir.ansi(), name("Łukasz"), "Lukas"),
            Umbenennergebnis::umbenannt);
  ASSERT_TRUE(SchuelerdateiLoeschen(platform, dir.ansi(), name("\uFFFD")));
  EXPECT_EQ(dir.Eintraege(), (Namen{"?.lzk", "Lukas.LZK"}));
  ASSERT_TRUE(SchuelerdateiLoeschen(platform, dir.ansi(), name("?")));
  EXPECT_EQ(dir.Eintraege(), Namen{"Lukas.LZK"});
}

}  // namespace
