/*
 * Checks the class-folder list, which keeps names sorted without regard to case and holds each
 * name once in the case it was first added, and KlassenordnerLesen, which fills it with the
 * visible sub-directories of a path read through a TestPlatform.
 */
#include "classes/Klassenordnerliste.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

namespace fs = std::filesystem;
using Namen = std::vector<std::string>;

TEST(KlassenordnerlisteTest, SortedIgnoringCaseEachNameOnce) {
  Klassenordnerliste liste;
  for (const char* name : {"2a", "1b", "Zebra", "alpha", "1A", "\xC4rger", "Beta"})
    liste.Hinzufuegen(name);
  // Adding a name already present in another case returns false and keeps the first spelling.
  EXPECT_FALSE(liste.Hinzufuegen("ZEBRA"));
  // A name whose first byte lies above 0x7F sorts after every ASCII letter.
  EXPECT_EQ(liste.Namen(), (Namen{"1A", "1b", "2a", "alpha", "Beta", "Zebra", "\xC4rger"}));
  EXPECT_EQ(liste.Anzahl(), 7);
  EXPECT_EQ(liste[0], "1A");

  // Removal also ignores case, matches whole names only, and reports false once the name is gone.
  EXPECT_TRUE(liste.Entfernen("BETA"));
  EXPECT_FALSE(liste.Entfernen("Beta"));
  EXPECT_FALSE(liste.Entfernen("1"));
  EXPECT_EQ(liste.Namen(), (Namen{"1A", "1b", "2a", "alpha", "Zebra", "\xC4rger"}));
}

TEST(KlassenordnerlisteTest, SettingAllAtOnceEqualsAddingOneByOne) {
  // Case twins in both orders, duplicates, names that share long prefixes.
  const std::vector<AnsiString> namen = {"Klasse 5b", "klasse 5B", "Klasse 5a", "KLASSE 5A",
                                         "1a",        "1a",        "\xC4rger",  "Zebra",
                                         "zebra",     "Klasse 5",  "Klasse 50", ""};
  Klassenordnerliste einzeln;
  for (const AnsiString& name : namen) einzeln.Hinzufuegen(name);
  Klassenordnerliste gesamt;
  // This entry must vanish: Setzen replaces the content rather than merging into it.
  gesamt.Hinzufuegen("vorher");
  gesamt.Setzen(namen);
  EXPECT_EQ(gesamt.Namen(), einzeln.Namen());
}

TEST(KlassenordnerlisteTest, GetDirsListsVisibleDirectories) {
  TempDir dir;
  TestPlatform platform;
  for (const char* o : {"1b", "1a", ".versteckt", "2a.LZK"}) fs::create_directory(dir.path() / o);
  dir.Schreibe("datei.txt", "x");
  dir.Schreibe("1a/innen/x.lzk", "x");

  Klassenordnerliste liste;
  liste.Hinzufuegen("alt");
  KlassenordnerLesen(platform, "", liste);
  EXPECT_EQ(liste.Namen(), Namen{"alt"}) << "an empty path leaves the list";
  KlassenordnerLesen(platform, dir.path().string(), liste);
  EXPECT_EQ(liste.Namen(), (Namen{"1a", "1b", "2a.LZK"}));
  KlassenordnerLesen(platform, dir.ansi() + "fehlt", liste);
  EXPECT_EQ(liste.Anzahl(), 0);
  // Refilled first, so the count of zero below shows that a listing failing at its first call
  // empties the list.
  KlassenordnerLesen(platform, dir.ansi(), liste);
  platform.FehlerBei(Op::Auflisten, 1, EACCES);
  KlassenordnerLesen(platform, dir.ansi(), liste);
  EXPECT_EQ(liste.Anzahl(), 0);
}

}  // namespace
