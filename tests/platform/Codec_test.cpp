#include <gtest/gtest.h>

#include "platform/Codec.h"

namespace {

TEST(Codec, Ansi1252RoundTripsEveryByte) {
  std::string alle;
  for (int b = 0; b < 256; ++b) alle.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ZuAnsi(AnsiZuUtf8(alle)), alle);
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(b);
    EXPECT_EQ(AnsiAusUnicode(AnsiZuUnicode(c)), static_cast<char>(b)) << "byte " << b;
  }
}

TEST(Codec, Ansi1252Table) {
  struct Fall {
    unsigned char byte;
    char32_t cp;
  } faelle[] = {
      {0x41, U'A'}, {0xE4, U'ä'}, {0xC4, U'Ä'}, {0xDF, U'ß'}, {0xFC, U'ü'}, {0x80, U'€'},
      {0x8A, U'Š'}, {0x9F, U'Ÿ'}, {0x96, U'–'}, {0x84, U'„'}, {0x81, 0x81}, {0x8D, 0x8D},
      {0x8F, 0x8F}, {0x90, 0x90}, {0x9D, 0x9D}, {0xA0, 0xA0}, {0xFF, U'ÿ'},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(AnsiZuUnicode(f.byte), f.cp) << "byte " << int(f.byte);
    EXPECT_EQ(AnsiAusUnicode(f.cp), static_cast<char>(f.byte)) << "byte " << int(f.byte);
  }
}

TEST(Codec, UnmappableBecomesQuestionMark) {
  // 0x80..0x9F as code points are the C1 controls; 1252 has only five of them.
  for (char32_t cp : {char32_t(0x80), char32_t(0x9F), char32_t(0x100), char32_t(0x20AD),
                      char32_t(0x1F600), char32_t(0x3B1)})
    EXPECT_EQ(AnsiAusUnicode(cp), '?') << std::hex << static_cast<unsigned>(cp);
  EXPECT_EQ(Utf8ZuAnsi("a\xCE\xB1z\xF0\x9F\x98\x80"), "a?z?");
}

TEST(Codec, UmlauteUtf8) {
  EXPECT_EQ(AnsiZuUtf8("M\xFCller \xC4rger \x80"), "Müller Ärger €");
  EXPECT_EQ(Utf8ZuAnsi("Müller Ärger €"), "M\xFCller \xC4rger \x80");
  EXPECT_EQ(Utf8ZuAnsi("plain"), "plain");
}

TEST(Codec, InvalidUtf8GivesOneQuestionMarkPerSequence) {
  struct Fall {
    const char* name;
    std::string bytes;
    std::u32string erwartet;
  } faelle[] = {
      {"lone continuation",
       "a\x80"
       "b",
       U"a?b"},
      {"truncated two-byte at end", "a\xC3", U"a?"},
      {"truncated three-byte then ASCII", "\xE2\x82z", U"?z"},
      {"overlong slash", "\xC0\xAF", U"??"},
      {"overlong three-byte", "\xE0\x80\xAF", U"???"},
      {"encoded surrogate", "\xED\xA0\x80", U"???"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"????"},
      {"F5 lead", "\xF5\x80", U"??"},
      {"FF byte", "x\xFF", U"x?"},
      {"valid four-byte", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"valid three-byte", "\xE2\x82\xAC", U"€"},
      {"lead followed by lead", "\xC3\xC3\xA4", U"?ä"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Utf8Dekodieren(f.bytes), f.erwartet) << f.name;
}

TEST(Codec, Utf16DecodesBothOrdersAndReplacesFaults) {
  struct Fall {
    const char* name;
    std::string bytes;
    bool be;
    std::u32string erwartet;
  } faelle[] = {
      {"LE umlaut", std::string("\xE4\x00", 2), false, U"ä"},
      {"BE umlaut", std::string("\x00\xE4", 2), true, U"ä"},
      {"LE pair", std::string("\x3D\xD8\x00\xDE", 4), false, U"\U0001F600"},
      {"BE pair", std::string("\xD8\x3D\xDE\x00", 4), true, U"\U0001F600"},
      {"lone high then char", std::string("\x3D\xD8\x41\x00", 4), false, U"?A"},
      {"lone high at end", std::string("\x41\x00\x3D\xD8", 4), false, U"A?"},
      {"lone low", std::string("\x00\xDE\x41\x00", 4), false, U"?A"},
      {"odd last byte", std::string("\x41\x00\x42", 3), false, U"A?"},
      {"empty", std::string(), false, U""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Utf16Dekodieren(f.bytes, f.be), f.erwartet) << f.name;
}

TEST(Codec, EncodersRoundTrip) {
  const std::u32string text = U"Aä€\U0001F600z";
  EXPECT_EQ(Utf8Dekodieren(Utf8Kodieren(text)), text);
  EXPECT_EQ(Utf16Dekodieren(Utf16Kodieren(text, false), false), text);
  EXPECT_EQ(Utf16Dekodieren(Utf16Kodieren(text, true), true), text);
  EXPECT_EQ(Utf16Kodieren(U"A", true), std::string("\x00\x41", 2));
  EXPECT_EQ(Utf16Kodieren(U"A", false), std::string("\x41\x00", 2));
  // Code points that cannot be encoded come out as '?'.
  EXPECT_EQ(Utf8Kodieren(std::u32string(1, char32_t(0xD800))), "?");
  EXPECT_EQ(Utf16Kodieren(std::u32string(1, char32_t(0x110000)), false), std::string("?\x00", 2));
}

// On-disk names become 8-bit names that address them again, whatever bytes
// they hold; names made of 1252 characters stay as they are.
TEST(Codec, FileNamesRoundTripExactly) {
  struct Fall {
    const char* name;
    std::string nativ;
    AnsiString erwartet;  // the 8-bit name
    std::string anzeige;  // what the windows show
  } faelle[] = {
      {"ASCII", "Anna.lzk", "Anna.lzk", "Anna.lzk"},
      {"umlaut", "M\xC3\xBCller.lzk", "M\xFCller.lzk", "Müller.lzk"},
      {"real question mark", "?.lzk", "?.lzk", "?.lzk"},
      {"invalid byte", "\xFF.lzk",
       "\x81"
       "FF.lzk",
       "\uFFFD.lzk"},
      {"truncated sequence", "a\xC3",
       "a\x81"
       "C3",
       "a\uFFFD"},
      {"letter 1252 lacks", "\xC5\x81ukasz",
       "\x81"
       "C5\x81"
       "81ukasz",
       "Łukasz"},
      {"emoji", "\xF0\x9F\x98\x80",
       "\x81"
       "F0\x81"
       "9F\x81"
       "98\x81"
       "80",
       "\U0001F600"},
      {"the escape character itself", "\xC2\x81",
       "\x81"
       "C2\x81"
       "81",
       "\u0081"},
      {"other undefined 1252 byte", "\xC2\x8D", "\x8D", "\u008D"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const AnsiString name = NameAusNativ(f.nativ);
    EXPECT_EQ(name, f.erwartet);
    EXPECT_EQ(NameZuNativ(name), f.nativ);
    EXPECT_EQ(AnsiZuAnzeige(name), f.anzeige);
  }
  // Two names that used to look alike stay apart when shown.
  EXPECT_NE(AnsiZuAnzeige(NameAusNativ("\xFF")), AnsiZuAnzeige(NameAusNativ("?")));
  // Text without escapes is shown as before.
  EXPECT_EQ(AnsiZuAnzeige("M\xFCller \x81x"), AnsiZuUtf8("M\xFCller \x81x"));
}

// Windows names are UTF-16 units that need not pair up: each comes back
// exactly, a 1252 name stays as it is, and what 1252 lacks is shown as it is.
TEST(Codec, Utf16FileNamesRoundTripExactly) {
  struct Fall {
    const char* name;
    std::u16string einheiten;
    AnsiString erwartet;  // "" when only the round trip and the display count
    const char* anzeige;
  } faelle[] = {
      {"ASCII", u"Anna.lzk", "Anna.lzk", "Anna.lzk"},
      {"1252", u"M\u00FCller \u20AC.lzk", "M\xFCller \x80.lzk", "M\u00FCller \u20AC.lzk"},
      {"outside 1252", u"\u0141ukasz", "", "\u0141ukasz"},
      {"beyond the BMP", u"\U0001F600.lzk", "", "\U0001F600.lzk"},
      {"unpaired high surrogate", std::u16string(u"a") + char16_t(0xD800) + u"b", "",
       "a\uFFFD\uFFFD\uFFFDb"},
      {"unpaired low surrogate at the end", std::u16string(u"a") + char16_t(0xDC01), "",
       "a\uFFFD\uFFFD\uFFFD"},
      {"the escape byte itself", u"\u0081",
       "\x81"
       "C2\x81"
       "81",
       "\u0081"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const AnsiString name = NameAusUtf16(f.einheiten);
    if (!f.erwartet.empty()) {
      EXPECT_EQ(name, f.erwartet);
    }
    EXPECT_EQ(name.find('?'), AnsiString::npos);
    EXPECT_EQ(NameZuUtf16(name), f.einheiten);
    EXPECT_EQ(AnsiZuAnzeige(name), f.anzeige);
  }
  // Names the program makes itself (1252 text) reach the disk unchanged.
  EXPECT_EQ(NameZuUtf16("Sch\xFCler \x80"), u"Sch\u00FCler \u20AC");
}

}  // namespace

// Names on disk compared as their Windows-1252 forms would be: letters of
// 1252 in any case alike, everything else only as it is.
TEST(Codec, NamesOnDiskAreComparedIgnoringTheCaseOf1252Letters) {
  struct Fall {
    const char* a;
    const char* b;
    bool gleich;
  } faelle[] = {
      {"Ümit", "üMIT", true},
      {"ÉLODIE", "élodie", true},
      {"Œuvre Šárka Žák", "œuvre šÁRKA žÁK", true},
      {"Ÿ", "ÿ", true},
      {"Straße", "STRASSE", false},
      {"×", "÷", false},
      {"Ğ", "ğ", false},                // no letter of 1252: as it is
      {"a\xC3", "A\xC3", true},         // a stray byte equal to itself
      {"a\xC3", "a\xE3", false},        // stray bytes are never folded
      {"\xC3\xBC", "\xC3\x9C", true},   // ü Ü
      {"\xC4\x9A", "\xC4\x8A", false},  // Ě Ċ: no pair, though 1252 folds 0x9A to 0x8A
      {"Anna", "Anna ", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.a) + " / " + f.b);
    EXPECT_EQ(NativGleichOhneFall(f.a, f.b), f.gleich);
    EXPECT_EQ(NativGleichOhneFall(f.b, f.a), f.gleich);
  }
}
