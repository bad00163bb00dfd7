#include "platform/AnsiString.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Line splitting by the plain rule, one byte after the other.
std::vector<std::string> Zeilen(std::string_view text) {
  std::vector<std::string> zeilen;
  std::string zeile;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      zeile += text[i];
      continue;
    }
    zeilen.push_back(zeile);
    zeile.clear();
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  if (!zeile.empty()) zeilen.push_back(zeile);
  return zeilen;
}

// Breaks are searched several bytes at a time: a break at any place in a
// block, CR LF across two blocks and bytes that differ from CR or LF in one
// bit only must split exactly as byte by byte.
TEST(ZeilenDurchgehen, SplitsLikeTheByteByByteRule) {
  const char zeichen[] = {'a', '\r', '\n', '\x8D', '\x8A', '\0', '\x0C', '\x0E', '\x2D', '\xFF'};
  std::mt19937 gen(11);
  for (int runde = 0; runde < 20000; ++runde) {
    std::string text(gen() % 40, 'x');
    const unsigned dichte = 1 + gen() % 8;  // some texts have long lines, others many breaks
    for (char& c : text)
      c = gen() % dichte == 0 ? zeichen[1 + gen() % 2] : zeichen[gen() % std::size(zeichen)];
    std::vector<std::string> zeilen;
    ZeilenDurchgehen(text, [&](std::string_view z) {
      zeilen.emplace_back(z);
      return true;
    });
    ASSERT_EQ(zeilen, Zeilen(text)) << ::testing::PrintToString(text);
  }
}

TEST(ZeilenDurchgehen, StopsWhenTheCallerSaysSo) {
  std::vector<std::string> zeilen;
  ZeilenDurchgehen("a\r\nb\nc", [&](std::string_view z) {
    zeilen.emplace_back(z);
    return zeilen.size() < 2;
  });
  EXPECT_EQ(zeilen, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
