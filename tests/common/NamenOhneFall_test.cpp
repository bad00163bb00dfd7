#include "common/NamenOhneFall.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/AnsiString.h"
#include "platform/Codec.h"

namespace {

// The pairs of small and capital letters Windows folds in names of
// Windows-1252, written out: a-z, à-þ but ÷ (0xF7), š, œ, ž, ÿ.
std::string Schluessel(std::string name) {
  for (char& c : name) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
      c = static_cast<char>(b - 0x20);
    else if (b == 0x9A || b == 0x9C || b == 0x9E)
      c = static_cast<char>(b - 0x10);
    else if (b == 0xFF)
      c = '\x9F';
  }
  return name;
}
// The other case of a letter (a capital to its small letter and back).
char Umgedreht(char c) {
  static const std::vector<char> andere = [] {
    std::vector<char> t(256);
    for (int i = 0; i < 256; ++i) {
      t[static_cast<std::size_t>(i)] = static_cast<char>(i);
      for (int k = 0; k < 256; ++k)
        if (k != i && Schluessel(std::string(1, static_cast<char>(k))) ==
                          Schluessel(std::string(1, static_cast<char>(i))))
          t[static_cast<std::size_t>(i)] = static_cast<char>(k);
    }
    return t;
  }();
  return andere[static_cast<unsigned char>(c)];
}

// Names of every length around the eight-byte steps, from letters in both
// cases, digits and bytes beyond ASCII (letters and not), checked against
// keys folded by the pairs above.
TEST(NamenOhneFallTest, AgreesWithKeysFoldedLetterByLetter) {
  const std::string zeichen =
      "aAbBzZ@[`{09 .-\xE4\xC4\xDF\xFF\x9F\x9A\x8A\x9C\x8C\xF7\xD7\xE0\xC0\xFE\xDE\x80\xB5";
  std::mt19937 zufall(7);
  NamenOhneFall menge;
  std::unordered_map<std::string, std::size_t> erwartet;
  std::vector<std::string> alle;
  for (int i = 0; i < 20000; ++i) {
    std::string name(zufall() % 20, ' ');
    for (char& c : name) c = zeichen[zufall() % zeichen.size()];
    alle.push_back(name);
    const auto [nummer, neu] = menge.Hinzufuegen(name);
    const auto [it, neuErwartet] = erwartet.emplace(Schluessel(name), erwartet.size());
    ASSERT_EQ(neu, neuErwartet) << name;
    ASSERT_EQ(nummer, it->second) << name;
  }
  EXPECT_EQ(menge.Anzahl(), erwartet.size());
  for (std::string name : alle) {
    for (char& c : name)
      if (zufall() % 2) c = Umgedreht(c);
    EXPECT_EQ(menge.Finden(name), erwartet.at(Schluessel(name))) << name;
  }
}

// Names as Windows and Samba take them: one name in any case of every letter
// Windows-1252 holds; ß has no capital of its own there.
TEST(NamenOhneFallTest, FoldsEveryLetterOfWindows1252) {
  struct Paar {
    const char* a;
    const char* b;
    bool gleich;
  } paare[] = {
      {"Ümit Kaya.LZK", "ümit kaya.lzk", true},
      {"ÉLODIE.LZK", "élodie.LZK", true},
      {"Œuvre.LZK", "œuvre.LZK", true},
      {"Šárka Žák.LZK", "šÁRKA žÁK.LZK", true},
      {"Ÿvonne.LZK", "ÿvonne.LZK", true},
      {"ÞÓR ØDEGÅRD.LZK", "þór ødegård.LZK", true},
      {"Straße.LZK", "STRASSE.LZK", false},
      {"Straße.LZK", "STRAßE.LZK", true},
      {"a×b.LZK", "a÷b.LZK", false},
      {"µ.LZK", "M.LZK", false},
  };
  for (const Paar& p : paare) {
    SCOPED_TRACE(std::string(p.a) + " / " + p.b);
    const AnsiString a = Utf8ZuAnsi(p.a), b = Utf8ZuAnsi(p.b);
    NamenOhneFall menge;
    menge.Hinzufuegen(a);
    EXPECT_EQ(menge.Enthaelt(b), p.gleich);
    EXPECT_EQ(menge.Hinzufuegen(b).second, !p.gleich);
    EXPECT_EQ(GleichOhneFall(a, b), p.gleich);
    EXPECT_EQ(VergleichOhneFall(a, b) == 0, p.gleich);
  }
  NamenOhneFall menge;
  menge.Hinzufuegen(Utf8ZuAnsi("Schüler Ärger.lzk"));
  EXPECT_TRUE(menge.Enthaelt(Utf8ZuAnsi("SCHÜLER äRGER.LZK")));
  EXPECT_FALSE(menge.Enthaelt(Utf8ZuAnsi("Schüler Ärger.lz")));
  EXPECT_FALSE(menge.Enthaelt(Utf8ZuAnsi("Schüler Ärger.lzk ")));
  EXPECT_FALSE(menge.Enthaelt("@"));  // '@' + 32 is '`', not a letter pair
  EXPECT_FALSE(NamenOhneFall().Enthaelt(""));
}

}  // namespace
