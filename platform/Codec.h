#pragma once
// The one text codec of the program. Windows-1252 maps every byte to one
// Unicode code point (the five bytes 1252 leaves undefined map to the C1
// control of the same value), so decoding and encoding 1252 text is lossless.
// Code points that 1252 lacks become "?". Undecodable UTF-8 or UTF-16 becomes
// "?" as well.

#include <string>
#include <string_view>

#include "platform/AnsiString.h"

char32_t AnsiZuUnicode(unsigned char c);
// The 1252 byte of a code point, or '?' when 1252 has none.
char AnsiAusUnicode(char32_t cp);

std::string AnsiZuUtf8(std::string_view ansi);
AnsiString Utf8ZuAnsi(std::string_view utf8);
// The same into an existing string, reusing its storage (directory listings).
void Utf8ZuAnsiIn(std::string_view utf8, AnsiString& ziel);

// File names. A name on disk is a byte string that need not be valid UTF-8
// (Linux) and may hold characters 1252 lacks. So that every entry of a
// listing can be addressed again, the platform turns an on-disk name into an
// 8-bit name that carries what 1252 cannot: each byte of such a part becomes
// kNamensfluchtzeichen (a byte 1252 leaves undefined) and two upper-case hex
// digits. Names made only of 1252 characters are unchanged, so every rule on
// names (extension, length, letter case) works as before.
inline constexpr char kNamensfluchtzeichen = '\x81';
// On-disk bytes (UTF-8 where valid) to the addressable 8-bit name.
AnsiString NameAusNativ(std::string_view nativ);
void NameAusNativIn(std::string_view nativ, AnsiString& ziel);
// The inverse: the on-disk bytes of an 8-bit name or path. Exact for every
// result of NameAusNativ; other text is encoded as UTF-8 (a typed 0x81
// followed by two hex digits would be read as an escape; nobody types it).
std::string NameZuNativ(std::string_view name);
// Windows file names: UTF-16 units, which need not pair up. The 8-bit name is
// the one NameAusNativ gives for the name's UTF-8 form, where an unpaired
// surrogate is written as the three bytes UTF-8 would give its code point
// (no valid UTF-8, so they are escaped): every name on a Windows disk is
// addressed exactly again and shown as AnsiZuAnzeige shows it.
AnsiString NameAusUtf16(std::u16string_view einheiten);
// The inverse; exact for every result of NameAusUtf16. An escaped byte that
// belongs to no UTF-8 sequence becomes U+FFFD.
std::u16string NameZuUtf16(std::string_view name);
// Two names on disk (UTF-8 where valid) compared ignoring letter case as
// GleichOhneFall compares their Windows-1252 forms: each letter of
// Windows-1252 (a to z, à to þ, š, œ, ž, ÿ) equals its capital; characters
// 1252 lacks and bytes that are no valid UTF-8 must be equal as they are.
bool NativGleichOhneFall(std::string_view a, std::string_view b);
// UTF-8 for showing an 8-bit text: like AnsiZuUtf8, but the escaped bytes of
// a name are shown as the characters they encode, each undecodable byte as
// U+FFFD, so a stray byte never looks like a real "?" (two names that differ
// only in stray bytes look alike, but each listed entry keeps its own name).
std::string AnsiZuAnzeige(std::string_view ansi);

// Strict decoders: each invalid sequence (or unpaired surrogate, or an odd
// last byte of UTF-16) gives one "?".
std::u32string Utf8Dekodieren(std::string_view bytes);
std::u32string Utf16Dekodieren(std::string_view bytes, bool bigEndian);
std::string Utf8Kodieren(std::u32string_view text);
std::string Utf16Kodieren(std::u32string_view text, bool bigEndian);

// The byte-order marks that tell a Unicode text file's encoding.
inline constexpr std::string_view kMarkeUtf8 = "\xEF\xBB\xBF";
inline constexpr std::string_view kMarkeUtf16LE = "\xFF\xFE";
inline constexpr std::string_view kMarkeUtf16BE = "\xFE\xFF";
