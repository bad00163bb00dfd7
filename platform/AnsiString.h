#pragma once
// Text inside the operations: Windows-1252 bytes, one byte a character.
// The helpers here fold only the ASCII letters a to z, as every comparison of
// names, keys and extensions in this program does.

#include <string>
#include <string_view>

using AnsiString = std::string;

// a-z turned into A-Z; every other byte unchanged.
AnsiString GrossAscii(std::string_view text);
// Equal when equal after GrossAscii.
bool GleichOhneFall(std::string_view a, std::string_view b);
// Position of the first occurrence of `teil` ignoring ASCII case, or npos.
std::size_t FindeOhneFall(std::string_view text, std::string_view teil);
// True when `text` begins with `anfang` ignoring ASCII case.
bool BeginntOhneFall(std::string_view text, std::string_view anfang);
// Removes characters of code 32 or less at both ends (blanks and control characters).
AnsiString Trimmen(std::string_view text);
// Replaces every run of blanks (code 32) by one blank.
AnsiString LeerzeichenZusammenfassen(std::string_view text);
// Decimal form of a signed number: "-" before negatives, no separators.
AnsiString Dezimal(long long zahl);
// Replaces the first "%USERNAME%" (ASCII case ignored) by `benutzer`.
AnsiString UsernameErsetzen(std::string_view text, std::string_view benutzer);
