#pragma once
// Text inside the operations: Windows-1252 bytes, one byte a character.
//
// Letter case. The helpers named ...OhneFall ignore it as Windows and Samba
// do for names: the letters a to z and the other letters of Windows-1252 (à
// to þ except ÷, š, œ, ž, ÿ) are taken as their capitals (GrossBuchstabe);
// ß and every other byte stay as they are. Compared with a text of ASCII
// letters only (a key, an extension, "%USERNAME%"), they answer as a fold of
// a to z alone would, since no other letter folds into ASCII. GrossZeichen
// and GrossAscii fold a to z alone, for what a format fixes that way.

#include <array>
#include <string>
#include <string_view>

using AnsiString = std::string;

// a-z turned into A-Z; every other byte unchanged.
inline char GrossZeichen(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
AnsiString GrossAscii(std::string_view text);

namespace ansi_detail {
// The capital of every byte as Windows folds names of Windows-1252.
inline constexpr std::array<unsigned char, 256> kGross = [] {
  std::array<unsigned char, 256> t{};
  for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
  for (int c = 'a'; c <= 'z'; ++c)
    t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 32);
  for (int c = 0xE0; c <= 0xFE; ++c)
    if (c != 0xF7) t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 32);  // à-þ
  t[0x9A] = 0x8A;                                                                        // š Š
  t[0x9C] = 0x8C;                                                                        // œ Œ
  t[0x9E] = 0x8E;                                                                        // ž Ž
  t[0xFF] = 0x9F;                                                                        // ÿ Ÿ
  return t;
}();
}  // namespace ansi_detail

// The capital of the letter `c` as Windows folds names (see above); every
// byte that is no small letter unchanged.
inline char GrossBuchstabe(char c) {
  return static_cast<char>(ansi_detail::kGross[static_cast<unsigned char>(c)]);
}
// Equal when equal letter by letter after GrossBuchstabe.
bool GleichOhneFall(std::string_view a, std::string_view b);
// Order of the forms after GrossBuchstabe, bytes compared by their code (a
// prefix first): negative, 0 or positive.
int VergleichOhneFall(std::string_view a, std::string_view b);
// Position of the first occurrence of `teil` ignoring case, or npos.
std::size_t FindeOhneFall(std::string_view text, std::string_view teil);
// True when `text` begins with `anfang` ignoring case.
bool BeginntOhneFall(std::string_view text, std::string_view anfang);
// True when `text` ends with `ende` ignoring case.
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
