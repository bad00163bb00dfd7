/*
 * Checks that the name preview predicts what creating will do. The folder listing is read into a
 * Verzeichnisbestand and NamenVorschau turns each input line into a cleaned name and a state. The
 * test then checks each state's text and the summary counts. Creating runs afterwards, and its
 * count of files made must match the preview's "neu" lines. The second test starts from a text
 * list holding letters Windows-1252 lacks, read with NamenslisteLesen.
 */
#include "students/Vorschau.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Codec.h"
#include "students/Schuelerverwaltung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

TEST(VorschauTest, EachLineGetsTheStateCreatingWouldGiveIt) {
  TempDir dir;
  TestPlatform platform;
  dir.Schreibe("Ben.LZK", "");
  dir.Schreibe("carl.lzk", "");
  dir.Schreibe("Dora.txt", "");
  // Names are cut to 42 characters, so this line and the one with an extra "y" both become 42 x;
  // the second is counted as doppelt.
  const AnsiString lang(50, 'x');
  struct Fall {
    AnsiString zeile;
    AnsiString name;
    Vorschauzustand zustand;
    AnsiString text;  // as the window shows it
  };
  const Fall faelle[] = {
      {"  Anna  Maria ", "Anna Maria", Vorschauzustand::neu, "neu"},
      {"BEN", "BEN", Vorschauzustand::vorhanden, "existiert bereits (Ben.LZK)"},
      {"Carl?", "Carl", Vorschauzustand::vorhanden, "existiert bereits (carl.lzk)"},
      {"anna maria", "anna maria", Vorschauzustand::doppelt, "doppelt in der Liste"},
      {"Dora", "Dora", Vorschauzustand::neu, "neu"},  // another extension is no student file
      {"", "", Vorschauzustand::keinName, ""},
      {" \t ", "", Vorschauzustand::keinName, ""},
      {"?!*", "", Vorschauzustand::wirdLeer, "wird leer"},
      {lang, AnsiString(42, 'x'), Vorschauzustand::neu,
       Utf8ZuAnsi("neu, gekürzt: ") + AnsiString(42, 'x')},
      {lang + "y", AnsiString(42, 'x'), Vorschauzustand::doppelt,
       Utf8ZuAnsi("doppelt in der Liste, gekürzt: ") + AnsiString(42, 'x')},
  };
  std::vector<AnsiString> zeilen;
  for (const Fall& f : faelle) zeilen.push_back(f.zeile);
  const std::vector<Vorschauzeile> vorschau =
      NamenVorschau(Verzeichnisbestand::Lesen(platform, dir.ansi()), zeilen);
  ASSERT_EQ(vorschau.size(), zeilen.size());
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    SCOPED_TRACE(faelle[i].zeile);
    EXPECT_EQ(vorschau[i].name, faelle[i].name);
    EXPECT_EQ(vorschau[i].zustand, faelle[i].zustand);
    EXPECT_EQ(VorschauZustandText(vorschau[i]), faelle[i].text);
  }
  // 3 neu (Anna Maria, Dora, 50 x), 2 vorhanden, 2 doppelt, 1 leer (keinName lines are not
  // counted), 2 gekürzt.
  EXPECT_EQ(VorschauZaehlerText(VorschauZaehlen(vorschau)),
            Utf8ZuAnsi("3 neu, 2 vorhanden, 2 doppelt, 1 leer, 2 gekürzt"));
  // The preview works from the one listing taken by Verzeichnisbestand::Lesen, not a listing per
  // line.
  EXPECT_EQ(platform.Aufrufe(Op::Auflisten), 1);

  // Creating does what the preview said: the "neu" lines are the files made.
  const AnlegeZaehler angelegt = SchuelerdateienAnlegen(platform, dir.ansi(), zeilen);
  EXPECT_EQ(angelegt.angelegt, VorschauZaehlen(vorschau).neu);
  // With no empty or shortened lines, the count text leaves out the leer and gekürzt parts.
  EXPECT_EQ(VorschauZaehlerText(VorschauZaehlen(
                NamenVorschau(Verzeichnisbestand::Lesen(platform, dir.ansi()), {"Ben", "Neu"}))),
            "1 neu, 1 vorhanden, 0 doppelt");
}

// Names typed, pasted or imported with letters Windows-1252 lacks: the
// preview names what creating will write, and creating writes just that.
TEST(VorschauTest, AdjustedLettersAreNamedBeforeCreating) {
  TempDir dir;
  TestPlatform platform;
  dir.Schreibe("Seyma Çelik.LZK", "");
  // One letter plus 45 x; adjusted to "G" and cut to 42 characters, which gives "G" plus 41 x.
  const std::string lang = "Ğ" + std::string(45, 'x');
  const Namensliste liste =
      NamenslisteLesen("Doğan Yıldız\nŁukasz Wójcik\r\nŞeyma Çelik\nNguyễn Văn An\nZoë Müller\n" +
                       lang + "\nИван\n");
  ASSERT_EQ(liste.zeilen.size(), 7u);
  EXPECT_EQ(liste.angepasst, (std::vector<bool>{true, true, true, true, false, true, true}));
  const std::vector<Vorschauzeile> vorschau =
      NamenVorschau(Verzeichnisbestand::Lesen(platform, dir.ansi()), liste.zeilen, liste.angepasst);
  std::vector<AnsiString> texte;
  for (const Vorschauzeile& z : vorschau) texte.push_back(VorschauZustandText(z));
  const std::string gekuerzt = "G" + std::string(41, 'x');
  EXPECT_EQ(texte, (std::vector<AnsiString>{
                       Utf8ZuAnsi("neu, angepasst: Dogan Yildiz"),
                       Utf8ZuAnsi("neu, angepasst: Lukasz Wójcik"),
                       Utf8ZuAnsi("existiert bereits (Seyma Çelik.LZK), angepasst: Seyma Çelik"),
                       Utf8ZuAnsi("neu, angepasst: Nguyen Van An"),
                       Utf8ZuAnsi("neu"),
                       Utf8ZuAnsi("neu, angepasst und gekürzt: " + gekuerzt),
                       Utf8ZuAnsi("wird leer"),
                   }));
  // Six lines are flagged angepasst, but the Иван line shows only "wird leer", giving 5 angepasst.
  EXPECT_EQ(VorschauZaehlerText(VorschauZaehlen(vorschau)),
            Utf8ZuAnsi("5 neu, 1 vorhanden, 0 doppelt, 1 leer, 1 gekürzt, 5 angepasst"));

  const AnlegeZaehler angelegt = SchuelerdateienAnlegen(platform, dir.ansi(), liste.zeilen);
  EXPECT_EQ(angelegt.angelegt, 5);
  EXPECT_TRUE(dir.Existiert("Dogan Yildiz.lzk"));
  EXPECT_TRUE(dir.Existiert("Lukasz Wójcik.lzk"));
  EXPECT_TRUE(dir.Existiert("Nguyen Van An.lzk"));
  EXPECT_TRUE(dir.Existiert("Zoë Müller.lzk"));
  EXPECT_TRUE(dir.Existiert(gekuerzt + ".lzk"));
  // Five new files plus the existing Seyma Çelik.LZK.
  EXPECT_EQ(dir.Eintraege().size(), 6u);
}

}  // namespace
