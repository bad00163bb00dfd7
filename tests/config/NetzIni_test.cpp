/*
 * Tests the netzwerk.ini handling from file bytes to settings and back. IniDekodieren turns a file
 * into IniZeilen, which hold each line's UTF-8 text, the file's encoding and, for lines read,
 * their bytes as read. IniKodieren writes the lines out again with the encoding's mark and CR LF.
 * NetziniAuswerten reads a TNetziniRecord from the lines, and NetziniEintragen merges a record
 * back into them. NetziniLesen and NetziniSchreiben do the file work through a TestPlatform that
 * makes chosen operations fail or write short and counts their calls.
 */
#include "config/NetzIni.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>

#include "common/Meldungen.h"
#include "support/Fehlerpruefung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace fs = std::filesystem;

namespace {

// Reads a whole file as raw bytes. Opening at the end lets tellg give the size before seeking back
// to the start.
std::string Inhalt(const std::string& pfad) {
  std::ifstream in(pfad, std::ios::binary | std::ios::ate);
  EXPECT_TRUE(in) << "cannot read " << pfad;
  // tellg gives -1 when the stream failed, so the size is clamped to 0 and a failed read yields an
  // empty string rather than a huge allocation.
  std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// Fixture files live in the directory named by QN_TEST_DATA.
std::string Fixture(const std::string& name) {
  return Inhalt(std::string(QN_TEST_DATA) + "/" + name);
}

// Builds lines from UTF-8 texts with the chosen encoding, 1252 by default. Lines made this way
// have no bytes as read, so they are always written from their text.
IniZeilen Zeilen(std::vector<std::string> zeilen, IniKodierung k = IniKodierung::Ansi) {
  return IniZeilen::AusTexten(std::move(zeilen), k);
}

// ---- Decoding --------------------------------------------------------------

struct Dekodierfall {
  const char* name;
  std::string bytes;
  std::vector<std::string> zeilen;  // UTF-8
  // Cases without a byte order mark expect the 1252 encoding.
  IniKodierung kodierung = IniKodierung::Ansi;
};

TEST(NetzIniDekodieren, EncodingsLineEndsAndNul) {
  using std::string_literals::operator""s;
  // CR, LF and CR LF each end one line. For "a\rb\nc\r\n\rd" the CR after the CR LF ends an empty
  // line before "d". A NUL ends the whole text. Bytes that do not decode show as "?": in
  // "b\xC3\r\n" the cut sequence gives one "?" and the CR still breaks the line.
  const Dekodierfall faelle[] = {
      {"empty file", "", {}},
      {"last line without break", "a\r\nb", {"a", "b"}},
      {"final break starts no line", "a\r\nb\r\n", {"a", "b"}},
      {"lone CR and lone LF", "a\rb\nc\r\n\rd", {"a", "b", "c", "", "d"}},
      {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
      {"blank lines only", "\r\n\r\n\r\n", {"", "", ""}},
      {"NUL ends the text", "a\r\nb\0c\r\nd"s, {"a", "b"}},
      {"NUL first", "\0a"s, {}},
      {"1252 letters and undefined bytes", "\xE4\x80\x81=\xFF", {"ä€\u0081=ÿ"}},
      {"UTF-8 mark is not part of the first line",
       "\xEF\xBB\xBF"
       "a\r\nb",
       {"a", "b"},
       IniKodierung::Utf8},
      {"UTF-8 mark alone", "\xEF\xBB\xBF", {}, IniKodierung::Utf8},
      {"UTF-8 invalid sequences",
       "\xEF\xBB\xBF"
       "a\xFF"
       "b\xC3\r\n\x80",
       {"a?b?", "?"},
       IniKodierung::Utf8},
      {"UTF-8 NUL",
       "\xEF\xBB\xBF"
       "a\0b"s,
       {"a"},
       IniKodierung::Utf8},
      {"UTF-16 LE",
       "\xFF\xFE"
       "a\0\r\0\n\0\xE4\0"s,
       {"a", "ä"},
       IniKodierung::Utf16LE},
      {"UTF-16 BE",
       "\xFE\xFF"
       "\0a\0\r\0b\x20\xAC"s,
       {"a", "b€"},
       IniKodierung::Utf16BE},
      {"UTF-16 surrogate pair",
       "\xFF\xFE"
       "\x3D\xD8\x00\xDE"s,
       {"😀"},
       IniKodierung::Utf16LE},
      {"UTF-16 NUL unit ends the text",
       "\xFF\xFE"
       "a\0\0\0b\0"s,
       {"a"},
       IniKodierung::Utf16LE},
      {"UTF-16 NUL in the high byte only",
       "\xFF\xFE"
       "\0\x01"s,
       {"\u0100"},
       IniKodierung::Utf16LE},
      {"UTF-16 odd byte count",
       "\xFF\xFE"
       "a\0b"s,
       {"a?"},
       IniKodierung::Utf16LE},
      {"UTF-16 odd byte after a break",
       "\xFF\xFE"
       "a\0\n\0b"s,
       {"a", "?"},
       IniKodierung::Utf16LE},
      {"UTF-16 lone surrogate",
       "\xFF\xFE"
       "\x3D\xD8\n\0"s,
       {"?"},
       IniKodierung::Utf16LE},
  };
  // The case name is streamed with each check so a failure shows which case broke.
  for (const auto& f : faelle) {
    const IniZeilen z = IniDekodieren(f.bytes);
    EXPECT_EQ(z.Texte(), f.zeilen) << f.name;
    EXPECT_EQ(z.Kodierung(), f.kodierung) << f.name;
  }
}

struct Rohfall {
  const char* name;
  std::string bytes;
  std::vector<std::string> roh;  // the bytes of each line as read
};

// The bytes kept for a line exclude the mark and the line end. In UTF-16 an odd last byte belongs
// to no line's bytes, so "\0a\0\nb" keeps an empty second line even though its text shows "?".
TEST(NetzIniDekodieren, EachLineKeepsItsBytesAsRead) {
  using std::string_literals::operator""s;
  const Rohfall faelle[] = {
      {"1252", "a\xE4\r\n\x81\rb\n", {"a\xE4", "\x81", "b"}},
      {"blank lines", "\r\n\n", {"", ""}},
      {"UTF-8 invalid sequences",
       "\xEF\xBB\xBF"
       "a\xFF\r\n\xE2\x82\n\xC0\xAF",
       {"a\xFF", "\xE2\x82", "\xC0\xAF"}},
      {"UTF-8 NUL", "\xEF\xBB\xBF\xFF\0\xFE"s, {"\xFF"}},
      {"UTF-16 LE lone surrogates",
       "\xFF\xFE"
       "\x3D\xD8\r\0\n\0\x00\xDE"s,
       {"\x3D\xD8"s, "\x00\xDE"s}},
      {"UTF-16 BE lone surrogates",
       "\xFE\xFF"
       "\xD8\x3D\0\n\xDE\x00"s,
       {"\xD8\x3D"s, "\xDE\x00"s}},
      {"UTF-16 odd last byte is no unit of the line",
       "\xFF\xFE"
       "a\0\n\0b\0c"s,
       {"a\0"s, "b\0"s}},
      {"UTF-16 odd last byte alone on its line",
       "\xFE\xFF"
       "\0a\0\nb"s,
       {"\0a"s, ""}},
  };
  for (const auto& f : faelle) {
    const IniZeilen z = IniDekodieren(f.bytes);
    std::vector<std::string> roh;
    for (std::size_t i = 0; i < z.Anzahl(); ++i) {
      const auto r = z.Bytes(i);
      // A line with no bytes as read would show as "(from text)" and fail the match, so every
      // decoded line must carry its bytes.
      roh.push_back(r ? std::string(*r) : "(from text)");
    }
    EXPECT_EQ(roh, f.roh) << f.name;
    // There is still one byte entry per text, so an odd byte neither adds nor drops a line.
    EXPECT_EQ(roh.size(), z.Texte().size()) << f.name;
  }
}

TEST(NetzIniKodieren, EveryEncodingRoundTripsWithItsMarkAndCrLf) {
  using std::string_literals::operator""s;
  // Every byte from 1 to 255 except CR and LF, including bytes 1252 leaves undefined. NUL is left
  // out because it ends the text, and CR and LF are left out because they would split lines.
  std::string alleAnsi;
  for (int b = 1; b < 256; ++b)
    if (b != '\r' && b != '\n') alleAnsi.push_back(static_cast<char>(b));
  const std::string dateien[] = {
      alleAnsi + "\r\n\r\nzweite\r\n",
      "\xEF\xBB\xBF"
      "\xE2\x9C\x93 \xF0\x9F\x98\x80\r\n\r\n",
      "\xFF\xFE"
      "a\0\xE4\0\x3D\xD8\x00\xDE\r\0\n\0"s,
      "\xFE\xFF"
      "\0a\0\xE4\xD8\x3D\xDE\x00\0\r\0\n"s,
      // What does not decode comes back as it was read.
      "\xEF\xBB\xBF"
      "\xFF\r\n\xE2\x82\r\n\xC0\xAF\xED\xA0\x80?\r\n",
      "\xFF\xFE"
      "\x3D\xD8\r\0\n\0\x00\xDE\x3D\xD8\r\0\n\0"s,
      "\xFE\xFF"
      "\xD8\x3D\0\r\0\n\xDE\x00\xD8\x3D\0\r\0\n"s,
  };
  // Decoding and encoding again must give the identical bytes, mark and all.
  for (const auto& bytes : dateien) EXPECT_EQ(IniKodieren(IniDekodieren(bytes)), bytes);
  // No lines in UTF-16 BE still write the mark.
  EXPECT_EQ(IniKodieren(Zeilen({}, IniKodierung::Utf16BE)), "\xFE\xFF");
  // 1252 writes no mark: "ä" becomes 0xE4, "€" becomes 0x80, and each line gets CR LF.
  EXPECT_EQ(IniKodieren(Zeilen({"ä", "€"})), "\xE4\r\n\x80\r\n");
  EXPECT_EQ(IniKodieren(Zeilen({"✓"})), "?\r\n") << "1252 lacks the character";
}

// Lines read are written in runs, line ends included, where the file already
// has CR LF between them; any other end must still come out as CR LF, and a
// replaced line must break a run.
TEST(NetzIniKodieren, MixedLineEndsAndReplacedLinesComeOutWithCrLfEverywhere) {
  using std::string_literals::operator""s;
  const struct {
    const char* name;
    std::string gelesen;
    std::size_t ersetzt;  // the line given the text "neu", or npos
    std::string geschrieben;
  } faelle[] = {
      {"LF, CR, CR LF and blank lines", "a\r\nb\nc\rd\r\n\r\n\n\re", std::string::npos,
       "a\r\nb\r\nc\r\nd\r\n\r\n\r\n\r\ne\r\n"},
      {"CR before CR LF", "a\r\r\nb\r\n", std::string::npos, "a\r\n\r\nb\r\n"},
      {"replaced line inside a run", "a\r\nb\r\nc\nd", 1, "a\r\nneu\r\nc\r\nd\r\n"},
      {"replaced first line", "a\r\nb\r\nc", 0, "neu\r\nb\r\nc\r\n"},
      {"text after a NUL is not written", "a\r\nb\0c\r\nd"s, std::string::npos, "a\r\nb\r\n"},
      {"UTF-16 LE",
       "\xFF\xFE"
       "a\0\r\0\n\0b\0\n\0c\0\r\0d\0"s,
       2,
       "\xFF\xFE"
       "a\0\r\0\n\0b\0\r\0\n\0n\0e\0u\0\r\0\n\0d\0\r\0\n\0"s},
      {"UTF-16 BE",
       "\xFE\xFF"
       "\0a\0\r\0\n\0b\0\r\0c"s,
       std::string::npos,
       "\xFE\xFF"
       "\0a\0\r\0\n\0b\0\r\0\n\0c\0\r\0\n"s},
  };
  for (const auto& f : faelle) {
    IniZeilen z = IniDekodieren(f.gelesen);
    if (f.ersetzt != std::string::npos) z.Ersetzen(f.ersetzt, "neu");
    EXPECT_EQ(IniKodieren(z), f.geschrieben) << f.name;
  }
}

// A line is told apart by its first character without its text being
// decoded: that character must be the one its text starts with, in every
// encoding, also where the bytes are no valid text.
TEST(NetzIniDekodieren, FirstCharacterWithoutDecodingMatchesTheText) {
  using std::string_literals::operator""s;
  const std::string dateien[] = {
      "Lzk=1\r\n\xE4x\r\n\r\n;c\r\nP",
      "\xEF\xBB\xBF"
      "\xC3\xA4x\r\n\xFFP\r\n\xC3P\r\nNamen\r\n?a",
      "\xFF\xFE"
      "L\0z\0\r\0\0L\n\0\x3D\xD8P\0\n\0\xE4\0\n\0B"s,
      "\xFE\xFF"
      "\0L\0z\0\nL\0\0\n\xD8\x3D\0P\0\n\0\xE4\0\nB"s,
  };
  // Each file ends up mixing lines read, a replaced last line, a non-ASCII appended line and an
  // empty one.
  for (const std::string& bytes : dateien) {
    IniZeilen z = IniDekodieren(bytes);
    // Every file here has at least one line, so Anzahl() - 1 is valid.
    z.Ersetzen(z.Anzahl() - 1, "Anders");
    z.Anhaengen("\xC3\xA4");
    z.Anhaengen("");
    for (std::size_t i = 0; i < z.Anzahl(); ++i) {
      const std::string text = z.Text(i);
      // The expected character is the text's first byte when it is ASCII, and '\0' for an empty
      // line or one starting with a non-ASCII character.
      const char soll =
          !text.empty() && static_cast<unsigned char>(text[0]) < 0x80 ? text[0] : '\0';
      // Where the text shows "?" for bytes that do not decode, the bytes
      // themselves give no ASCII character: neither is a letter.
      EXPECT_TRUE(z.ErstesAscii(i) == soll || (soll == '?' && z.ErstesAscii(i) == '\0'))
          << "line " << i << " of " << ::testing::PrintToString(bytes) << ": " << z.ErstesAscii(i)
          << " for " << text;
    }
  }
}

// ---- Reading the settings ----------------------------------------------------

struct Lesefall {
  const char* name;
  std::vector<std::string> zeilen;
  TNetziniRecord erwartet;
};

// Builds a record in its field order: the own-files switch, the LZK directory, the audio path, the
// password and the names lock.
TNetziniRecord Rec(bool eigene, AnsiString lzk, AnsiString audio, AnsiString pw, bool sperren) {
  return TNetziniRecord{eigene, std::move(lzk), std::move(audio), std::move(pw), sperren};
}

// Keys match in any case but must start the line with "=" right after them. The value is
// everything after the first "=", kept as written and cut to 255 characters of 1252. A later line
// overrides an earlier one, even with an empty value.
TEST(NetzIniAuswerten, KeysAndValues) {
  const AnsiString lang300(300, 'v');
  std::string umlaute300;  // 600 bytes of UTF-8, 300 characters of 1252
  for (int i = 0; i < 300; ++i) umlaute300 += "ä";
  // A line starting with "PASSWOR" counts as a password line. Its value is the text after the
  // first "=", or the whole line when there is none. A switch is on where "=ON" appears in any
  // case, so "= ON" is off and "nein =on" is on.
  const Lesefall faelle[] = {
      {"no lines: defaults", {}, {}},
      {"blank lines only: defaults", {"", "", ""}, {}},
      {"lower-case key", {"lzkverzeichnis=Daten"}, Rec(false, "Daten", "", "", false)},
      {"upper-case key", {"LZKVERZEICHNIS=Daten"}, Rec(false, "Daten", "", "", false)},
      {"blank before the key", {" LZKVERZEICHNIS=Daten"}, {}},
      {"blank before the =", {"LZKVERZEICHNIS =Daten"}, {}},
      {"value kept as written", {"AudioPfad= Klang  "}, Rec(false, "", " Klang  ", "", false)},
      {"text after the first =", {"AUDIOPFAD=a=b"}, Rec(false, "", "a=b", "", false)},
      {"300 characters cut to 255",
       {"LZKVERZEICHNIS=" + lang300},
       Rec(false, AnsiString(255, 'v'), "", "", false)},
      {"last line wins",
       {"LZKVERZEICHNIS=eins", "LZKVERZEICHNIS=zwei"},
       Rec(false, "zwei", "", "", false)},
      {"empty value overrides", {"LZKVERZEICHNIS=eins", "LZKVERZEICHNIS="}, {}},
      {"Passwort= is a password line", {"Passwort=geheim"}, Rec(false, "", "", "geheim", false)},
      {"PASSWORT_ALT= too", {"PASSWORT_ALT=x=y"}, Rec(false, "", "", "x=y", false)},
      {"password without =", {"PASSWORTgeheim"}, Rec(false, "", "", "PASSWORTgeheim", false)},
      {"password without =, long",
       {"PASSWOR" + lang300},
       Rec(false, "", "", ("PASSWOR" + lang300).substr(0, 255), false)},
      {"switch on", {"BENUTZE_EIGENE_DATEIEN=on"}, Rec(true, "", "", "", false)},
      {"switch ONLY", {"benutze_eigene_dateien=ONLY"}, Rec(true, "", "", "", false)},
      {"switch with blank before ON", {"BENUTZE_EIGENE_DATEIEN= ON"}, {}},
      {"switch OFF", {"NAMEN_SPERREN=OFF"}, {}},
      {"switch =ON later in the line", {"NAMEN_SPERREN=nein =on"}, Rec(false, "", "", "", true)},
      {"1252 letter in a value",
       {"LZKVERZEICHNIS=Schüler"},
       Rec(false, "Sch\xFCler", "", "", false)},
      {"character 1252 lacks", {"AUDIOPFAD=✓"}, Rec(false, "", "?", "", false)},
      {"255 limit counts 1252 characters",
       {"LZKVERZEICHNIS=" + umlaute300},
       Rec(false, AnsiString(255, '\xE4'), "", "", false)},
  };
  // Texts go in as UTF-8 and values come out as 1252 bytes, so "Schüler" gives 0xFC and a
  // character 1252 lacks gives "?".
  for (const auto& f : faelle) EXPECT_EQ(NetziniAuswerten(Zeilen(f.zeilen)), f.erwartet) << f.name;
}

// ---- Merging -----------------------------------------------------------------

TEST(NetzIniEintragen, KeyLinesBecomeCanonicalInPlaceAndMissingOnesAreAppended) {
  IniZeilen z = Zeilen({"; Kopf", "Passwort=alt", "lzkverzeichnis=x", "[Abschnitt]",
                        "LZKVERZEICHNIS=y", "Andere=1"});
  TNetziniRecord rec;
  // Leading and trailing blanks, tabs and the control byte are trimmed from the value written,
  // while the 1252 "ü" is written as UTF-8 text.
  rec.lzkVerzeichnis = " \t\\\\server\\Sch\xFCler\\%USERNAME% \x01";
  rec.passwort = "  #0A#  ";
  rec.namenSperren = true;
  // Every existing key line is rewritten in place with an upper-case key and trimmed value, also
  // after the section line and for the duplicate. "Passwort=alt" becomes "PASSWORD=". Only the
  // three keys absent from the file are appended, in the fixed key order.
  NetziniEintragen(rec, z);
  EXPECT_EQ(z.Texte(),
            (std::vector<std::string>{
                "; Kopf", "PASSWORD=#0A#", "LZKVERZEICHNIS=\\\\server\\Schüler\\%USERNAME%",
                "[Abschnitt]", "LZKVERZEICHNIS=\\\\server\\Schüler\\%USERNAME%", "Andere=1",
                "BENUTZE_EIGENE_DATEIEN=OFF", "AUDIOPFAD=", "NAMEN_SPERREN=ON"}));
  // Merging again gives the same lines.
  const auto einmal = z.Texte();
  // A second merge must be a no-op, so the rewritten lines are recognised again as the same keys.
  NetziniEintragen(rec, z);
  EXPECT_EQ(z.Texte(), einmal);
}

struct Bytefall {
  const char* name;
  std::string gelesen;      // the file as read
  std::string gespeichert;  // after the merge of an all-default record
};

TEST(NetzIniEintragen, KeylessLinesComeBackByteForByteKeyLinesFromTheirText) {
  using std::string_literals::operator""s;
  // The five lines an all-default record appends, in each encoding.
  const std::string angehaengt =
      "BENUTZE_EIGENE_DATEIEN=OFF\r\nLZKVERZEICHNIS=\r\nAUDIOPFAD=\r\nPASSWORD=\r\n"
      "NAMEN_SPERREN=OFF\r\n";
  std::string angehaengtLE, angehaengtBE;
  // The UTF-16 forms pair each ASCII byte with a zero byte, low byte first for LE and high byte
  // first for BE.
  for (char c : angehaengt) {
    angehaengtLE += {c, '\0'};
    angehaengtBE += {'\0', c};
  }
  // Lines without a key keep their undecodable bytes. In the "audiopfad=\xFF" case the key line
  // takes the record's empty value and is not appended again.
  const Bytefall faelle[] = {
      {"UTF-8 lone 0xFF",
       "\xEF\xBB\xBF"
       "; a\xFFz",
       "\xEF\xBB\xBF"
       "; a\xFFz\r\n" +
           angehaengt},
      {"UTF-8 truncated sequence, also at the end of the text",
       "\xEF\xBB\xBF"
       "Sch\xC3ler\n[\xE2\x82]\r\n\xF0\x9F\x98",
       "\xEF\xBB\xBF"
       "Sch\xC3ler\r\n[\xE2\x82]\r\n\xF0\x9F\x98\r\n" +
           angehaengt},
      {"UTF-8 overlong forms and an encoded surrogate",
       "\xEF\xBB\xBF"
       "\xC0\xAF\xE0\x80\xAF\rx=\xF0\x80\x80\xAF\xED\xA0\x80",
       "\xEF\xBB\xBF"
       "\xC0\xAF\xE0\x80\xAF\r\nx=\xF0\x80\x80\xAF\xED\xA0\x80\r\n" +
           angehaengt},
      {"UTF-8 key line with invalid bytes is written from its new text",
       "\xEF\xBB\xBF"
       "audiopfad=\xFF\r\n\xFF",
       "\xEF\xBB\xBF"
       "AUDIOPFAD=\r\n\xFF\r\nBENUTZE_EIGENE_DATEIEN=OFF\r\nLZKVERZEICHNIS=\r\n"
       "PASSWORD=\r\nNAMEN_SPERREN=OFF\r\n"},
      {"UTF-16 LE high surrogate alone, before a letter and at the line end",
       "\xFF\xFE"
       "\x3D\xD8"
       "a\0\r\0\n\0\x3D\xD8"s,
       "\xFF\xFE"
       "\x3D\xD8"
       "a\0\r\0\n\0\x3D\xD8\r\0\n\0"s +
           angehaengtLE},
      {"UTF-16 LE low surrogate alone, and a pair in the wrong order",
       "\xFF\xFE"
       "\x00\xDE\n\0\x00\xDE\x3D\xD8"s,
       "\xFF\xFE"
       "\x00\xDE\r\0\n\0\x00\xDE\x3D\xD8\r\0\n\0"s +
           angehaengtLE},
      {"UTF-16 BE high and low surrogate alone",
       "\xFE\xFF"
       "\xD8\x3D\0a\0\n\xDE\x00\0\r\0\n\xDE\x00\xD8\x3D"s,
       "\xFE\xFF"
       "\xD8\x3D\0a\0\r\0\n\xDE\x00\0\r\0\n\xDE\x00\xD8\x3D\0\r\0\n"s +
           angehaengtBE},
      // An odd last byte is half a unit: written back, it would shift the line
      // end and every appended key line by one byte, so the learning program
      // could read none of them. The line's whole units come back.
      {"UTF-16 LE odd last byte",
       "\xFF\xFE"
       "\x3D\xD8"
       "a\0b"s,
       "\xFF\xFE"
       "\x3D\xD8"
       "a\0\r\0\n\0"s +
           angehaengtLE},
      {"UTF-16 BE odd last byte on a line of its own",
       "\xFE\xFF"
       "\xDE\x00\0\n\xD8"s,
       "\xFE\xFF"
       "\xDE\x00\0\r\0\n\0\r\0\n"s +
           angehaengtBE},
  };
  // An all-default record appends every key the file lacks.
  for (const auto& f : faelle) {
    IniZeilen z = IniDekodieren(f.gelesen);
    NetziniEintragen(TNetziniRecord{}, z);
    EXPECT_EQ(IniKodieren(z), f.gespeichert) << f.name;
    // Merging and writing again changes nothing more.
    IniZeilen wieder = IniDekodieren(IniKodieren(z));
    NetziniEintragen(TNetziniRecord{}, wieder);
    EXPECT_EQ(IniKodieren(wieder), f.gespeichert) << f.name;
  }
}

// ---- Reading, merging and writing whole files ----------------------------------

class NetzIniDatei : public ::testing::Test {
 protected:
  // The file sits in a fresh temporary directory per test.
  std::string Pfad() const { return dir / "netzwerk.ini"; }
  TempDir dir;
  // Writes `z`; the message of a failure is kept in `meldungen`, as the
  // window shows it.
  bool Schreiben(const IniZeilen& z) {
    // A failed write is turned into the message text the window would show.
    const Inischreibung schreibung = NetziniSchreiben(platform, Pfad(), z);
    if (!schreibung) meldungen.push_back(NetziniSchreibfehler(schreibung));
    return static_cast<bool>(schreibung);
  }
  TestPlatform platform;
  std::vector<AnsiString> meldungen;
};

struct Dateifall {
  const char* eingabe;
  const char* gespeichert;
  IniKodierung kodierung;
  TNetziniRecord gelesen;
};

// Each fixture is read, its record checked, the LZK directory set to a padded value and merged,
// and the file written. The saved fixture fixes what the write must look like.
TEST_F(NetzIniDatei, FixturesComeBackWithOnlyTheKeyLinesChanged) {
  const Dateifall faelle[] = {
      {"ansi_umlaut.ini", "ansi_umlaut_saved.ini", IniKodierung::Ansi,
       Rec(false,
           "D:\\Sch\xFCler"
           "daten  ",
           "", "#0A1B#", true)},
      {"mixed_keys.ini", "mixed_keys_saved.ini", IniKodierung::Ansi,
       Rec(true, "Zweite  ", "Klang", "alt=wert", false)},
      {"comments_only.ini", "comments_only_saved.ini", IniKodierung::Ansi, {}},
      {"lone_lf.ini", "lone_lf_saved.ini", IniKodierung::Ansi, Rec(false, "X", "", "", false)},
      {"utf8_bom.ini", "utf8_bom_saved.ini", IniKodierung::Utf8,
       Rec(false, "C:\\Sch\xFCler", "Kl\xE4nge?", "", true)},
      {"utf16le_bom.ini", "utf16le_bom_saved.ini", IniKodierung::Utf16LE,
       Rec(false, "C:\\Sch\xFCler", "Kl\xE4nge?", "", true)},
      {"utf16be_bom.ini", "utf16be_bom_saved.ini", IniKodierung::Utf16BE,
       Rec(false, "C:\\Sch\xFCler", "Kl\xE4nge?", "", true)},
      {"utf8_invalid_sequences.ini", "utf8_invalid_sequences_saved.ini", IniKodierung::Utf8,
       Rec(false, "C:\\Sch?ler", "", "", false)},
      {"utf16le_lone_surrogates_odd_end.ini", "utf16le_lone_surrogates_odd_end_saved.ini",
       IniKodierung::Utf16LE, Rec(false, "C:\\?", "", "", false)},
      {"utf16be_lone_surrogates_odd_end.ini", "utf16be_lone_surrogates_odd_end_saved.ini",
       IniKodierung::Utf16BE, Rec(false, "C:\\?", "", "", false)},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    // Each case overwrites the same file, so cases do not depend on one another.
    dir.Schreibe("netzwerk.ini", Fixture(f.eingabe));
    IniZeilen z;
    ASSERT_TRUE(NetziniLesen(platform, Pfad(), z).ok());
    EXPECT_EQ(z.Kodierung(), f.kodierung);
    TNetziniRecord rec = NetziniAuswerten(z);
    EXPECT_EQ(rec, f.gelesen);
    rec.lzkVerzeichnis = " N:\\Sch\xFCler\t ";
    NetziniEintragen(rec, z);
    ASSERT_TRUE(Schreiben(z));
    EXPECT_EQ(dir.Lies("netzwerk.ini"), Fixture(f.gespeichert));
    // Only the ini file may remain, with no temporary file beside it.
    EXPECT_EQ(dir.Eintraege(), std::vector<std::string>{"netzwerk.ini"});
  }
  // No write in the loop may have failed.
  EXPECT_TRUE(meldungen.empty());
}

// A missing file reports ENOENT with a reason text. With the file present, the first read is made
// to fail with EACCES. In both cases the lines and their encoding stay as they were.
TEST_F(NetzIniDatei, ReadFailureLeavesTheLinesAndReportsTheReason) {
  IniZeilen z = Zeilen({"bleibt"}, IniKodierung::Utf8);
  Ergebnis e = NetziniLesen(platform, Pfad(), z);
  EXPECT_EQ(e.fehler, ENOENT);
  EXPECT_FALSE(e.Grund().empty());
  dir.Schreibe("netzwerk.ini", "LZKVERZEICHNIS=x\r\n");
  platform.FehlerBei(Op::DateiLesen, 1, EACCES);
  e = NetziniLesen(platform, Pfad(), z);
  EXPECT_EQ(e.fehler, EACCES);
  EXPECT_EQ(z.Texte(), std::vector<std::string>{"bleibt"});
  EXPECT_EQ(z.Kodierung(), IniKodierung::Utf8);
}

// A FIFO or a device in the place of netzwerk.ini is refused at once with
// its reason instead of blocking or filling the memory.
TEST_F(NetzIniDatei, OnlyARegularFileIsRead) {
#ifdef _WIN32
  GTEST_SKIP() << "no FIFOs or device links on a Windows disk";
#else
  IniZeilen z = Zeilen({"bleibt"}, IniKodierung::Utf8);
  // A FIFO would block a reader waiting for a writer.
  ASSERT_EQ(mkfifo(Pfad().c_str(), 0666), 0);
  EXPECT_TRUE(IstFehler(NetziniLesen(platform, Pfad(), z), Fehlerart::KeineDatei));
  std::filesystem::remove(Pfad());
  // A link to /dev/zero would give endless bytes if it were followed and read.
  ASSERT_EQ(symlink("/dev/zero", Pfad().c_str()), 0);
  EXPECT_TRUE(IstFehler(NetziniLesen(platform, Pfad(), z), Fehlerart::KeineDatei));
  EXPECT_EQ(z.Texte(), std::vector<std::string>{"bleibt"});
#endif
}

// Files no one should write by hand: read without a crash, and reading writes nothing.
TEST_F(NetzIniDatei, BadInputIsReadWithoutACrashAndNothingIsWritten) {
  using std::string_literals::operator""s;
  // The fixed seed keeps the random bytes the same on every run.
  std::mt19937 gen(7);
  std::string binaer(64 * 1024, '\0');
  for (char& c : binaer) c = static_cast<char>(gen());
  std::string block(1024 * 1024, '\0');  // every byte but NUL
  // gen() % 255 + 1 lies in 1 to 255, so the block holds no NUL that would end the text early.
  for (char& c : block) c = static_cast<char>(gen() % 255 + 1);
  std::string ohneNul;
  // Fifty one-MiB blocks give about 50 MB with no NUL anywhere.
  for (int i = 0; i < 50; ++i) ohneNul += block;
  // A password line near the start makes sure at least one key line is found in the noise.
  ohneNul.replace(1000, 20, "\r\nPASSWORD=abc\r\n");
  const std::pair<const char*, std::string> dateien[] = {
      {"binary", binaer},
      {"50 MB without NUL", ohneNul},
      {"NUL bytes", "LZKVERZEICHNIS=a\0b\r\nAUDIOPFAD=c"s},
      {"UTF-8 mark and invalid sequences",
       "\xEF\xBB\xBF"
       "AUDIOPFAD=\xC0\xAF\xED\xA0\x80\xF8\x88\x80\x80\x80\xE2\x82"},
      {"UTF-16 mark and an odd byte count",
       "\xFF\xFE"
       "A\0=\0\x3D"s},
      {"UTF-16 BE mark only and one byte", "\xFE\xFF\x01"},
  };
  for (const auto& [name, bytes] : dateien) {
    SCOPED_TRACE(name);
    dir.Schreibe("netzwerk.ini", bytes);
    IniZeilen z;
    ASSERT_TRUE(NetziniLesen(platform, Pfad(), z).ok());
    const TNetziniRecord rec = NetziniAuswerten(z);
    // However long the lines are, each value is cut to 255 characters.
    EXPECT_LE(rec.lzkVerzeichnis.size(), 255u);
    EXPECT_LE(rec.audioPfad.size(), 255u);
    EXPECT_LE(rec.passwort.size(), 255u);
    // Reading must leave the file's bytes untouched.
    EXPECT_TRUE(Inhalt(Pfad()) == bytes) << "the file was changed";
  }
  // Reading must not call any operation that creates, writes, replaces, deletes or unprotects a
  // file.
  for (Op op : {Op::Oeffnen, Op::Schreiben, Op::Ersetzen, Op::Loeschen, Op::SchreibschutzEntfernen})
    EXPECT_EQ(platform.Aufrufe(op), 0);
  EXPECT_EQ(dir.Eintraege(), std::vector<std::string>{"netzwerk.ini"});
}

TEST_F(NetzIniDatei, BadInputValues) {
  using std::string_literals::operator""s;
  // The value stops at the NUL, an invalid UTF-8 byte shows as "?", and the odd byte after "x" in
  // UTF-16 shows as "?". The last case also shows that "PASSWOR=" is a password line.
  EXPECT_EQ(NetziniAuswerten(IniDekodieren("LZKVERZEICHNIS=a\0b\r\nAUDIOPFAD=c"s)).lzkVerzeichnis,
            "a");
  EXPECT_EQ(NetziniAuswerten(IniDekodieren("\xEF\xBB\xBF"
                                           "AUDIOPFAD=x\xC3y"))
                .audioPfad,
            "x?y");
  EXPECT_EQ(NetziniAuswerten(IniDekodieren("\xFF\xFE"
                                           "P\0A\0S\0S\0W\0O\0R\0=\0x\0y"s))
                .passwort,
            "x?");
}

// ---- Write failures ------------------------------------------------------------

// M::NetzwerkIniSchreibgeschuetzt, an empty line, then the system's reason and the path the failing
// step worked on, in lines of their own.
AnsiString Eintrag5Mit(int fehler, const AnsiString& ort) {
  // Lines of the message are joined with a lone CR, so two CRs leave the empty line.
  return MeldungAnsi(M::NetzwerkIniSchreibgeschuetzt) + "\r\rGrund: " + Ergebnis{fehler}.Grund() +
         "\r" + ort;
}

class NetzIniSchreibfehler : public NetzIniDatei {
 protected:
  static constexpr const char* kAlt = "; alt\r\nLZKVERZEICHNIS=alt\r\n";
  // The file on disk holds kAlt, while the lines in memory hold kAlt merged with a
  // 100000-character directory. A write that fails partway can then be told apart from the old
  // file.
  void SetUp() override {
    NetzIniDatei::SetUp();
    dir.Schreibe("netzwerk.ini", kAlt);
    zeilen = IniDekodieren(kAlt);
    TNetziniRecord rec;
    rec.lzkVerzeichnis = std::string(100000, 'n');  // several writes' worth
    NetziniEintragen(rec, zeilen);
  }
  // The directory with its separator, as the failing step names it.
  AnsiString Verzeichnis() const { return dir.ansi(); }
  // A failing write must leave the old bytes, remove any temporary file and produce exactly one
  // message.
  void ErwarteUnveraendert(const AnsiString& meldung) {
    EXPECT_FALSE(Schreiben(zeilen));
    EXPECT_EQ(dir.Lies("netzwerk.ini"), kAlt);
    EXPECT_EQ(dir.Eintraege(), std::vector<std::string>{"netzwerk.ini"}) << "temporary file left";
    EXPECT_EQ(meldungen, std::vector<AnsiString>{meldung});
  }
  IniZeilen zeilen;
};

// Each step of a write is made to fail once with EIO. Only the create step names the directory,
// because the temporary file is created there. Every later step names the ini file's path.
TEST_F(NetzIniSchreibfehler, EveryFailingStepLeavesTheOldFile) {
  const struct {
    Op op;
    const char* name;
    bool verzeichnis;  // the message names the directory, not the file
  } schritte[] = {
      {Op::Oeffnen, "create", true},
      {Op::Schreiben, "write", false},
      {Op::Synchronisieren, "flush", false},
      {Op::Schliessen, "close", false},
      {Op::RechteUebernehmen, "permissions", false},
      {Op::Ersetzen, "rename", false},
  };
  for (const auto& s : schritte) {
    SCOPED_TRACE(s.name);
    // Messages and injected failures are cleared so each step is checked alone.
    meldungen.clear();
    platform.FehlerZuruecksetzen();
    platform.FehlerBei(s.op, 1, EIO);
    ErwarteUnveraendert(Eintrag5Mit(EIO, s.verzeichnis ? Verzeichnis() : Pfad()));
  }
}

// The file itself is writable; only the directory refuses the temporary
// file. M::NetzwerkIniSchreibgeschuetzt alone would send the admin to the file's attributes.
TEST_F(NetzIniSchreibfehler, DirectoryRefusingTheTemporaryFileIsNamedWithTheReason) {
  platform.FehlerBei(Op::Oeffnen, 1, EACCES);
  ErwarteUnveraendert(MeldungAnsi(M::NetzwerkIniSchreibgeschuetzt) +
                      "\r\rGrund: " + Ergebnis{EACCES}.Grund() + "\r" + Verzeichnis());
  // The create is tried once and not retried after EACCES.
  EXPECT_EQ(platform.Aufrufe(Op::Oeffnen), 1);
  EXPECT_EQ(meldungen.size(), 1u);
}

TEST_F(NetzIniSchreibfehler, DiskFullAfterAShortWrite) {
  // The first write gets only 10 bytes through and the second fails with ENOSPC, so part of the
  // data is written before the failure.
  platform.KurzSchreiben(1, 10);
  platform.FehlerBei(Op::Schreiben, 2, ENOSPC);
  ErwarteUnveraendert(Eintrag5Mit(ENOSPC, Pfad()));
}

// Short writes without an error must be continued until every byte is written.
TEST_F(NetzIniSchreibfehler, ShortWritesAloneStillWriteEverything) {
  platform.KurzSchreiben(1, 1);
  platform.KurzSchreiben(2, 7);
  ASSERT_TRUE(Schreiben(zeilen));
  EXPECT_EQ(dir.Lies("netzwerk.ini"), IniKodieren(zeilen));
  EXPECT_TRUE(meldungen.empty());
}

// When the read-only attribute cannot be cleared, no temporary file is opened and the file stays
// read-only.
TEST_F(NetzIniSchreibfehler, ReadOnlyFileWhoseAttributeCannotBeCleared) {
  fs::permissions(Pfad(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  platform.FehlerBei(Op::SchreibschutzEntfernen, 1, EPERM);
  ErwarteUnveraendert(MeldungAnsi(M::NetzwerkIniSchreibgeschuetzt) +
                      "\r\rGrund: " + Ergebnis{EPERM}.Grund() + "\r" + Pfad());
  EXPECT_EQ(platform.Aufrufe(Op::Oeffnen), 0);
  bool schreibgeschuetzt = false;
  ASSERT_TRUE(platform.IstSchreibgeschuetzt(Pfad(), schreibgeschuetzt).ok());
  EXPECT_TRUE(schreibgeschuetzt);
}

// With the file gone, the write fails with ENOENT and creates nothing in the directory.
TEST_F(NetzIniSchreibfehler, FileDeletedMeanwhileIsNotCreatedAgain) {
  fs::remove(Pfad());
  EXPECT_FALSE(Schreiben(zeilen));
  EXPECT_TRUE(dir.Eintraege().empty());
  EXPECT_EQ(meldungen, std::vector<AnsiString>{Eintrag5Mit(ENOENT, Pfad())});
}

// A read-only file in a writable directory is saved and loses only its write protection.
TEST_F(NetzIniSchreibfehler, ReadOnlyFileInAWritableDirectoryIsSavedAndStaysWritable) {
  fs::permissions(Pfad(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ASSERT_TRUE(Schreiben(zeilen));
  EXPECT_EQ(dir.Lies("netzwerk.ini"), IniKodieren(zeilen));
  EXPECT_TRUE(meldungen.empty());
  bool schreibgeschuetzt = true;
  ASSERT_TRUE(platform.IstSchreibgeschuetzt(Pfad(), schreibgeschuetzt).ok());
  EXPECT_FALSE(schreibgeschuetzt);
  EXPECT_EQ(fs::status(Pfad()).permissions() & fs::perms::others_read, fs::perms::others_read)
      << "the other permission bits are kept";
}

// When the attribute cannot be read, clearing it is still tried, once, and the write goes ahead.
TEST_F(NetzIniSchreibfehler, UnreadableAttributesAreClearedBeforeWriting) {
  platform.FehlerBei(Op::IstSchreibgeschuetzt, 1, EIO);
  ASSERT_TRUE(Schreiben(zeilen));
  EXPECT_EQ(platform.Aufrufe(Op::SchreibschutzEntfernen), 1);
  EXPECT_EQ(dir.Lies("netzwerk.ini"), IniKodieren(zeilen));
}

}  // namespace
