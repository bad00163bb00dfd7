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

// Strict decoders: each invalid sequence (or unpaired surrogate, or an odd
// last byte of UTF-16) gives one "?".
std::u32string Utf8Dekodieren(std::string_view bytes);
std::u32string Utf16Dekodieren(std::string_view bytes, bool bigEndian);
std::string Utf8Kodieren(std::u32string_view text);
std::string Utf16Kodieren(std::u32string_view text, bool bigEndian);
