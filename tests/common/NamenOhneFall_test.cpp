#include "common/NamenOhneFall.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

#include "platform/AnsiString.h"

namespace {

// Names of every length around the eight-byte steps, from letters in both
// cases, digits and bytes beyond ASCII, checked against GrossAscii keys.
TEST(NamenOhneFallTest, AgreesWithGrossAsciiKeys) {
  const std::string zeichen = "aAbBzZ@[`{09 .-\xE4\xC4\xDF\xFF\x80";
  std::mt19937 zufall(7);
  NamenOhneFall menge;
  std::unordered_map<std::string, std::size_t> erwartet;
  std::vector<std::string> alle;
  for (int i = 0; i < 20000; ++i) {
    std::string name(zufall() % 20, ' ');
    for (char& c : name) c = zeichen[zufall() % zeichen.size()];
    alle.push_back(name);
    const auto [nummer, neu] = menge.Hinzufuegen(name);
    const auto [it, neuErwartet] = erwartet.emplace(GrossAscii(name), erwartet.size());
    ASSERT_EQ(neu, neuErwartet) << name;
    ASSERT_EQ(nummer, it->second) << name;
  }
  EXPECT_EQ(menge.Anzahl(), erwartet.size());
  for (std::string name : alle) {
    for (char& c : name)
      if (zufall() % 2) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : GrossZeichen(c));
    EXPECT_EQ(menge.Finden(name), erwartet.at(GrossAscii(name))) << name;
  }
}

TEST(NamenOhneFallTest, FoldsOnlyAsciiLetters) {
  NamenOhneFall menge;
  menge.Hinzufuegen("Schüler Ärger.lzk");
  EXPECT_TRUE(menge.Enthaelt("SCHüLER ÄRGER.LZK"));
  EXPECT_FALSE(menge.Enthaelt("SCHÜLER ÄRGER.LZK"));  // Ü is no ASCII letter
  EXPECT_FALSE(menge.Enthaelt("Schüler Ärger.lz"));
  EXPECT_FALSE(menge.Enthaelt("Schüler Ärger.lzk "));
  EXPECT_FALSE(menge.Enthaelt("@"));  // '@' + 32 is '`', not a letter pair
  EXPECT_FALSE(NamenOhneFall().Enthaelt(""));
}

}  // namespace
