// Names that differ only in the case of a letter beyond ASCII ("Ümit" and
// "ümit") are one name for Windows and Samba, so every operation that looks
// for a name in any letter case takes them as one: moving, creating, the
// preview, renaming a student, and the class folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "classes/Klassenordner.h"
#include "platform/Codec.h"
#include "students/Schuelerverwaltung.h"
#include "students/Verschieben.h"
#include "students/Vorschau.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

namespace fs = std::filesystem;
using Namen = std::vector<std::string>;

class Umlautfall : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Schreibe("5a/Ümit Kaya.LZK", "aus 5a");
    dir.Schreibe("6a/ümit Kaya.LZK", "aus 6a");
    dir.Schreibe("6a/élodie Roux.LZK", "Élodie");
    dir.Schreibe("6a/Anna.LZK", "Anna");
    fs::create_directory(dir.path() / fs::path(u8"äpfel"));
  }
  AnsiString Ordner(const std::string& name) const { return dir.ansi() + Utf8ZuAnsi(name); }
  Namen Eintraege(const std::string& ordner) const {
    Namen namen = dir.Eintraege(ordner);
    std::sort(namen.begin(), namen.end());
    return namen;
  }
  // Nothing of the set-up changed.
  void PruefeUnveraendert() {
    EXPECT_EQ(Eintraege("5a"), Namen{"Ümit Kaya.LZK"});
    EXPECT_EQ(Eintraege("6a"), (Namen{"Anna.LZK", "élodie Roux.LZK", "ümit Kaya.LZK"}));
    EXPECT_EQ(dir.Lies("5a/Ümit Kaya.LZK"), "aus 5a");
    EXPECT_EQ(dir.Lies("6a/ümit Kaya.LZK"), "aus 6a");
  }

  TempDir dir;
  TestPlatform platform;
};

TEST_F(Umlautfall, MovingIntoAClassThatHoldsTheNameInAnotherCaseSkipsIt) {
  const Verschiebebericht bericht =
      SchuelerdateienVerschieben(platform, Ordner("5a"), Ordner("6a"), {Utf8ZuAnsi("Ümit Kaya")});
  EXPECT_EQ(bericht.verschoben, 0);
  EXPECT_EQ(bericht.vorhanden, std::vector<AnsiString>{Utf8ZuAnsi("Ümit Kaya")});
  PruefeUnveraendert();
}

TEST_F(Umlautfall, CreatingAndThePreviewTakeTheNameAsThere) {
  const std::vector<AnsiString> zeilen = {Utf8ZuAnsi("ÜMIT KAYA"), Utf8ZuAnsi("ÉLODIE ROUX")};
  const std::vector<Vorschauzeile> vorschau =
      NamenVorschau(Verzeichnisbestand::Lesen(platform, Ordner("6a")), zeilen);
  ASSERT_EQ(vorschau.size(), 2u);
  EXPECT_EQ(vorschau[0].zustand, Vorschauzustand::vorhanden);
  EXPECT_EQ(vorschau[0].datei, Utf8ZuAnsi("ümit Kaya.LZK"));
  EXPECT_EQ(vorschau[1].zustand, Vorschauzustand::vorhanden);
  // One line, then its twin in another case, in a class without either.
  EXPECT_EQ(NamenVorschau(Verzeichnisbestand::Lesen(platform, Ordner("5a")),
                          {Utf8ZuAnsi("élodie"), Utf8ZuAnsi("ÉLODIE")})[1]
                .zustand,
            Vorschauzustand::doppelt);

  const AnlegeZaehler zaehler = SchuelerdateienAnlegen(platform, Ordner("6a"), zeilen);
  EXPECT_EQ(zaehler.angelegt, 0);
  EXPECT_EQ(zaehler.fehlgeschlagen, 0);
  PruefeUnveraendert();
}

TEST_F(Umlautfall, RenamingAStudentOntoTheNameInAnotherCaseIsRefused) {
  EXPECT_EQ(SchuelerdateiUmbenennen(platform, Ordner("6a/"), "Anna", Utf8ZuAnsi("ÜMIT KAYA")),
            Umbenennergebnis::vorhanden);
  // A change of case alone asks nothing and changes nothing.
  EXPECT_EQ(SchuelerdateiUmbenennen(platform, Ordner("6a/"), Utf8ZuAnsi("ümit Kaya"),
                                    Utf8ZuAnsi("Ümit Kaya")),
            Umbenennergebnis::unveraendert);
  PruefeUnveraendert();
}

TEST_F(Umlautfall, ClassFoldersAreOneNameInAnyCase) {
  EXPECT_EQ(KlassenordnerAnlegen(platform, dir.ansi(), Utf8ZuAnsi("ÄPFEL")),
            Klassenanlage::vorhanden);
  EXPECT_EQ(KlassenordnerUmbenennen(platform, dir.ansi(), "5a", Utf8ZuAnsi("ÄPFEL")),
            Klassenumbenennung::vorhanden);
  EXPECT_EQ(KlassenordnerUmbenennen(platform, dir.ansi(), Utf8ZuAnsi("äpfel"), Utf8ZuAnsi("ÄPFEL")),
            Klassenumbenennung::unveraendert);
  EXPECT_EQ(Eintraege(""), (Namen{"5a", "6a", "äpfel"}));
  PruefeUnveraendert();
}

}  // namespace
