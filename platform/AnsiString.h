#pragma once
// Text inside the operations: Windows-1252 bytes, one byte a character.
// The helpers here fold only the ASCII letters a to z, as every comparison of
// names, keys and extensions in this program does.

#include <string>
#include <string_view>

using AnsiString = std::string;

// a-z turned into A-Z; every other byte unchanged.
inline char GrossZeichen(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
AnsiString GrossAscii(std::string_view text);
// Equal when equal after GrossAscii.
bool GleichOhneFall(std::string_view a, std::string_view b);
// Order of the GrossAscii forms, bytes compared by their code (a prefix first):
// negative, 0 or positive.
int VergleichOhneFall(std::string_view a, std::string_view b);
// Position of the first occurrence of `teil` ignoring ASCII case, or npos.
std::size_t FindeOhneFall(std::string_view text, std::string_view teil);
// True when `text` begins with `anfang` ignoring ASCII case.
bool BeginntOhneFall(std::string_view text, std::string_view anfang);
// True when `text` ends with `ende` ignoring ASCII case.
bool EndetOhneFall(std::string_view text, std::string_view ende);
// Removes characters of code 32 or less at both ends (blanks and control characters).
AnsiString Trimmen(std::string_view text);
// Replaces every run of blanks (code 32) by one blank.
AnsiString LeerzeichenZusammenfassen(std::string_view text);
// Decimal form of a signed number: "-" before negatives, no separators.
AnsiString Dezimal(long long zahl);
// Replaces the first "%USERNAME%" (ASCII case ignored) by `benutzer`.
AnsiString UsernameErsetzen(std::string_view text, std::string_view benutzer);

// Where the first CR or LF at or after `ab` stands in `text`, or its size.
std::size_t NaechsterUmbruch(std::string_view text, std::size_t ab);

// Calls `zeile(std::string_view)` for each line of `text`: CR LF, a lone CR
// and a lone LF each end one; a break at the very end starts no further line.
// `zeile` answers false to stop.
template <typename Zeile>
void ZeilenDurchgehen(std::string_view text, Zeile&& zeile) {
  const std::size_t n = text.size();
  for (std::size_t anfang = 0; anfang < n;) {
    const std::size_t ende = NaechsterUmbruch(text, anfang);
    if (!zeile(text.substr(anfang, ende - anfang))) return;
    if (ende == n) return;
    anfang = ende + 1;
    if (anfang < n && text[ende] == '\r' && text[anfang] == '\n') ++anfang;
  }
}
