/*
 * Checks the password scrambler and its reverse. A non-blank password becomes '#', two hex digits
 * of a random start byte, two hex digits per scrambled byte and a closing '#'. Seeded Zufall
 * generators make every draw repeatable, so the format, known stored values and round trips can be
 * pinned down exactly. Unscrambling is also fed hand-written and damaged values, and the hex
 * helpers are checked down to the value they give any character.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/Passwortverschluesselung.h"

namespace {

// Accepts only digits and capital A to F, so any lower-case digit in a scrambled value fails the
// format test.
bool IstGrossHex(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

TEST(PasswortFormat, NonBlankPasswordGivesHashDelimitedUpperHexOf36Characters) {
  int kleinsterStart = 256, groessterStart = -1;
  // The range 0x02 to 0xFE holds 253 start bytes, and 2000 seeds are expected to reach both ends
  // of it.
  for (std::uint32_t saat = 0; saat < 2000; ++saat) {
    Zufall zufall(saat);
    const AnsiString wert = PasswortVerschluesseln("geheim", 16, zufall);
    ASSERT_EQ(wert.size(), 36u) << wert;
    ASSERT_EQ(wert.front(), '#');
    ASSERT_EQ(wert.back(), '#');
    ASSERT_TRUE(IstGrossHex(wert.substr(1, 34))) << wert;
    const int start = std::stoi(wert.substr(1, 2), nullptr, 16);
    kleinsterStart = std::min(kleinsterStart, start);
    groessterStart = std::max(groessterStart, start);
  }
  // 2000 draws cover the whole range of start bytes, "02" to "FE".
  EXPECT_EQ(kleinsterStart, 0x02);
  EXPECT_EQ(groessterStart, 0xFE);
}

TEST(PasswortFormat, LengthFollowsTheScrambledLength) {
  Zufall zufall(1);
  for (int n : {1, 16, 255}) {
    const AnsiString wert = PasswortVerschluesseln("x", n, zufall);
    // For n scrambled bytes the value holds two hashes plus two digits each for the start byte and
    // the n bytes: n = 16 gives 2 + 2 × 17 = 36.
    EXPECT_EQ(wert.size(), 2u + 2u * (static_cast<std::size_t>(n) + 1)) << n;
    EXPECT_EQ(PasswortEntschluesseln(wert), "x") << n;
  }
}

// The stored values below are what the learning programs read: if this test
// fails, the keystream changed and every stored password became unreadable.
TEST(PasswortFormat, KnownValuesStayReadable) {
  EXPECT_EQ(PasswortEntschluesseln("#0251779380C00680C6D3A88A700C9482B0#"), "Quendal");
  EXPECT_EQ(PasswortEntschluesseln("#FE515DF130B0D4D385476FD693A560E0A2#"), "Quendal");
  EXPECT_EQ(PasswortEntschluesseln("#64E4EAE0#"), "\xE4");
}

TEST(PasswortFormat, SameStartByteGivesTheKnownValue) {
  // A generator whose first draw is 0 gives start byte 2.
  for (std::uint32_t saat = 0;; ++saat) {
    Zufall probe(saat);
    if (probe.Ganzzahl(253) != 0) continue;
    Zufall zufall(saat);
    EXPECT_EQ(PasswortVerschluesseln("Quendal", 16, zufall),
              "#0251779380C00680C6D3A88A700C9482B0#");
    break;
  }
}

struct Rundreise {
  const char* name;
  AnsiString passwort;
  AnsiString erwartet;
};

// Each password is cut to 16 bytes, and outer blanks and control bytes are then trimmed: 15 blanks
// and an x (exactly 16 bytes) come back as x, and in the 18-byte case the cut leaves a trailing
// blank that is then trimmed.
TEST(PasswortRundreise, UnscramblingGivesTheTrimmedFirst16Bytes) {
  const Rundreise faelle[] = {
      {"plain", "geheim", "geheim"},
      {"one character", "a", "a"},
      {"exactly 16", "0123456789abcdef", "0123456789abcdef"},
      {"longer is cut", "0123456789abcdefXYZ", "0123456789abcdef"},
      {"blanks inside kept", "mit  Leerzeichen", "mit  Leerzeichen"},
      {"outer blanks and controls go", "  \tvorn hinten \x01", "vorn hinten"},
      {"cut before trimming", "               x", "x"},
      {"blank after cut", "abcdefghijklmno yz", "abcdefghijklmno"},
      {"1252 letters", "\xC4\xD6\xDC\xDF\xE4\xF6\xFC\x80\xFF",
       "\xC4\xD6\xDC\xDF\xE4\xF6\xFC\x80\xFF"},
      {"hash inside the password", "a#b#c", "a#b#c"},
  };
  for (std::uint32_t saat : {1u, 2u, 99u}) {
    Zufall zufall(saat);
    for (const auto& f : faelle) {
      const AnsiString wert = PasswortVerschluesseln(f.passwort, 16, zufall);
      EXPECT_EQ(wert.size(), 36u) << f.name;
      EXPECT_EQ(PasswortEntschluesseln(wert), f.erwartet) << f.name << " seed " << saat;
    }
  }
}

TEST(PasswortRundreise, ScramblingTwiceUsuallyDiffers) {
  Zufall zufall(7);
  int gleich = 0;
  for (int i = 0; i < 200; ++i)
    if (PasswortVerschluesseln("geheim", 16, zufall) ==
        PasswortVerschluesseln("geheim", 16, zufall))
      ++gleich;
  // Up to 9 equal pairs out of 200 are allowed; a scrambler that ignored its generator would make
  // all 200 pairs equal.
  EXPECT_LT(gleich, 10);
}

TEST(PasswortRundreise, BlankPasswordsComeBackUnchangedWithoutARandomDraw) {
  for (const AnsiString& leer : {AnsiString(), AnsiString("   "), AnsiString("\t \x01 ")}) {
    Zufall zufall(42), vergleich(42);
    EXPECT_EQ(PasswortVerschluesseln(leer, 16, zufall), leer);
    // Twin generators from seed 42: if scrambling a blank value had drawn a number, their next
    // draws would differ.
    EXPECT_EQ(zufall.Ganzzahl(1000000), vergleich.Ganzzahl(1000000)) << "a number was drawn";
  }
}

struct Entschluesselung {
  const char* name;
  AnsiString wert;
  AnsiString erwartet;
};

// A value without a leading hash is returned as plain text, untrimmed. After the hash, further
// hashes among the digits are skipped, lower-case digits are read, and a start byte with nothing
// after it gives an empty password.
TEST(PasswortEntschluesseln, HandWrittenAndDamagedValues) {
  const Entschluesselung faelle[] = {
      {"no hash: plain, untrimmed", " klartext ", " klartext "},
      {"empty", "", ""},
      {"lower-case digits", "#0251779380c00680c6d3a88a700c9482b0#", "Quendal"},
      {"hash inside the digits dropped", "#02517793#80C00680C6D3A#88A700C9482B0#", "Quendal"},
      {"without the closing hash", "#0251779380C00680C6D3A88A700C9482B0", "Quendal"},
      {"hash only", "#", ""},
      {"two hashes", "##", ""},
      {"one digit, no whole start byte", "#A#", ""},
      {"start byte only", "#02#", ""},
      {"odd last digit ignored", "#0251779380C00680C6D3A88A700C9482B0F#", "Quendal"},
  };
  for (const auto& f : faelle) EXPECT_EQ(PasswortEntschluesseln(f.wert), f.erwartet) << f.name;
}

TEST(PasswortEntschluesseln, MoreThan255ScrambledBytesAreDecodedInFull) {
  Zufall zufall(3);
  const AnsiString wert = PasswortVerschluesseln(AnsiString(255, 'x'), 255, zufall);
  // 45 more scrambled bytes after the 255: the keystream carries on over them.
  const AnsiString laenger = wert.substr(0, wert.size() - 1) + std::string(90, '7') + "#";
  const AnsiString klar = PasswortEntschluesseln(laenger);
  EXPECT_EQ(klar.substr(0, 255), AnsiString(255, 'x'));
  EXPECT_GT(klar.size(), 255u);
}

TEST(PasswortHex, DigitValues) {
  // The expected values fit this rule: a digit minus '0', any other byte minus 55, a lower-case
  // letter minus 87, kept to one byte. For example '#' gives 35 − 48 = −13, which wraps to 243.
  const std::pair<char, int> faelle[] = {
      {'0', 0},  {'9', 9}, {'A', 10},  {'F', 15},  {'a', 10},   {'f', 15},     {'G', 16},
      {'z', 35}, {':', 3}, {'#', 243}, {' ', 240}, {'\0', 208}, {'\xFF', 200}, {'@', 9},
  };
  for (auto [zeichen, wert] : faelle)
    EXPECT_EQ(HexZiffernwert(zeichen), wert)
        << "character code " << int(static_cast<unsigned char>(zeichen));
}

TEST(PasswortHex, EncodeAndDecode) {
  EXPECT_EQ(HexKodieren(std::string("\x00\x7F\xAB\xFF\x10", 5)), "007FABFF10");
  EXPECT_EQ(HexKodieren(""), "");
  EXPECT_EQ(HexDekodieren("007fABff10"), std::string("\x00\x7F\xAB\xFF\x10", 5));
  // An odd trailing digit is dropped, so "ABC" reads only the pair AB.
  EXPECT_EQ(HexDekodieren("ABC"), "\xAB");
  EXPECT_EQ(HexDekodieren("A"), "");
  EXPECT_EQ(HexDekodieren(""), "");
  EXPECT_EQ(HexDekodieren("G1"), std::string("\x01", 1));  // (16 * 16) mod 256 = 0
  EXPECT_EQ(HexDekodieren("1G"), std::string("\x10", 1));  // 16 | 16
  std::string alle;
  for (int b = 0; b < 256; ++b) alle.push_back(static_cast<char>(b));
  // All 256 byte values must survive encoding and then decoding.
  EXPECT_EQ(HexDekodieren(HexKodieren(alle)), alle);
}

}  // namespace
