// The texts of the status panel and of the hint without netzwerk.ini.
#include "config/Statuszeilen.h"

#include <gtest/gtest.h>

#include "common/Meldungen.h"
#include "platform/Codec.h"

namespace {

class Statuszeilen : public ::testing::Test {
 protected:
  Klassenordnerliste Liste(std::initializer_list<AnsiString> namen) {
    Klassenordnerliste liste;
    for (const AnsiString& n : namen) liste.Hinzufuegen(n);
    return liste;
  }
};

TEST_F(Statuszeilen, ClassLineForNoneOneAndSeveral) {
  EXPECT_EQ(KlassenZeile(Liste({})), MeldungAnsi(M::KeineKlassenordner));
  EXPECT_EQ(KlassenZeile(Liste({"5a"})), MeldungAnsi(M::EinKlassenordner, {"5a"}));
  EXPECT_EQ(KlassenZeile(Liste({"2a", "1a", "1b"})),
            MeldungAnsi(M::AnzahlKlassenordner, {Dezimal(3)}) + "  [1a],  [1b],  [2a],");
}

TEST_F(Statuszeilen, EachNameIsTestedOnItsOwnAgainstTheLimitOf250) {
  // M::AnzahlKlassenordner with a one-digit number is 116 characters long.
  const AnsiString kopf = MeldungAnsi(M::AnzahlKlassenordner, {Dezimal(4)});
  ASSERT_EQ(kopf.size(), 116u);
  // 116 + 128 = 244 fits, the text is then 249 long; "b" would reach 250,
  // the limit itself, and every name after it is replaced too.
  const AnsiString a = "a" + AnsiString(127, 'x');
  const AnsiString c = "c" + AnsiString(99, 'x');
  EXPECT_EQ(KlassenZeile(Liste({a, "b", c, "d"})), kopf + "  [" + a + "], ... ... ...");

  // A short name after a long one still fits.
  const AnsiString lang = "a" + AnsiString(200, 'x');
  EXPECT_EQ(KlassenZeile(Liste({lang, "b"})),
            MeldungAnsi(M::AnzahlKlassenordner, {Dezimal(2)}) + " ...  [b],");
}

TEST_F(Statuszeilen, StudentLineAndHint) {
  EXPECT_EQ(SchuelerZeile(0), MeldungAnsi(M::KeineSchuelerdateien));
  EXPECT_EQ(SchuelerZeile(1), MeldungAnsi(M::EineSchuelerdatei));
  EXPECT_EQ(SchuelerZeile(12), MeldungAnsi(M::AnzahlSchuelerdateien, {Dezimal(12)}));
  EXPECT_EQ(SchuelerHinweis("/d", 1),
            Utf8ZuAnsi("Im Verzeichnis /d befindet sich aber 1 Schülerdatei!"));
  EXPECT_EQ(SchuelerHinweis("/d", 2),
            Utf8ZuAnsi("Im Verzeichnis /d befinden sich aber 2 Schülerdateien!"));
}

}  // namespace
