#include "students/Umschrift.h"

#include <gtest/gtest.h>

#include "platform/Codec.h"

namespace {

TEST(UmschriftTest, LettersWindows1252LacksAreWrittenAsTheirBaseLetters) {
  struct Fall {
    const char* utf8;
    const char* name;  // UTF-8 of the Windows-1252 name
    bool angepasst;
  };
  const Fall faelle[] = {
      {"Doğan Yıldız", "Dogan Yildiz", true},
      {"Łukasz Wójcik", "Lukasz Wójcik", true},
      {"Şeyma Çelik", "Seyma Çelik", true},
      {"Nguyễn Văn An", "Nguyen Van An", true},
      {"Đorđe Ħasan Ŧomić", "Dorde Hasan Tomic", true},
      {"Ĳsbrand ŉ ẞ", "IJsbrand 'n ß", true},
      {"Zoë Müller-Lüdenscheidt Ærø Œuvre ßé ç Ø", "Zoë Müller-Lüdenscheidt Ærø Œuvre ßé ç Ø",
       false},
      // Decomposed text (as some systems paste it): the letter Windows-1252 has.
      {"Mu\xCC\x88ller Jose\xCC\x81", "Müller José", false},
      // A mark no Windows-1252 letter takes is left out.
      {"Ale\xCC\x8Cs Ru\xCC\x88\xCC\x81", "Ales Rü", true},
      // No Latin letter: left as "?", which the name rules then drop.
      {"Иван", "????", true},
      {"Carl?", "Carl?", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.utf8);
    bool angepasst = !f.angepasst;
    EXPECT_EQ(NameZuAnsi(f.utf8, &angepasst), Utf8ZuAnsi(f.name));
    EXPECT_EQ(angepasst, f.angepasst);
  }
  EXPECT_EQ(NameZuAnsi("Doğan"), "Dogan");
}

}  // namespace
