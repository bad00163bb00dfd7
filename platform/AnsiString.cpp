#include "platform/AnsiString.h"

namespace {
char GrossZeichen(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
bool Leer(char c) { return static_cast<unsigned char>(c) <= 32; }
}  // namespace

AnsiString GrossAscii(std::string_view text) {
  AnsiString ergebnis(text);
  for (char& c : ergebnis) c = GrossZeichen(c);
  return ergebnis;
}

bool GleichOhneFall(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (GrossZeichen(a[i]) != GrossZeichen(b[i])) return false;
  return true;
}

std::size_t FindeOhneFall(std::string_view text, std::string_view teil) {
  if (teil.size() > text.size()) return std::string_view::npos;
  for (std::size_t i = 0; i + teil.size() <= text.size(); ++i)
    if (GleichOhneFall(text.substr(i, teil.size()), teil)) return i;
  return std::string_view::npos;
}

bool BeginntOhneFall(std::string_view text, std::string_view anfang) {
  return text.size() >= anfang.size() && GleichOhneFall(text.substr(0, anfang.size()), anfang);
}

AnsiString Trimmen(std::string_view text) {
  std::size_t anfang = 0, ende = text.size();
  while (anfang < ende && Leer(text[anfang])) ++anfang;
  while (ende > anfang && Leer(text[ende - 1])) --ende;
  return AnsiString(text.substr(anfang, ende - anfang));
}

AnsiString LeerzeichenZusammenfassen(std::string_view text) {
  AnsiString ergebnis;
  ergebnis.reserve(text.size());
  for (char c : text)
    if (!(c == ' ' && !ergebnis.empty() && ergebnis.back() == ' ')) ergebnis.push_back(c);
  return ergebnis;
}

AnsiString Dezimal(long long zahl) { return std::to_string(zahl); }

AnsiString UsernameErsetzen(std::string_view text, std::string_view benutzer) {
  static constexpr std::string_view kVariable = "%USERNAME%";
  AnsiString ergebnis(text);
  const std::size_t pos = FindeOhneFall(text, kVariable);
  if (pos != std::string_view::npos) ergebnis.replace(pos, kVariable.size(), benutzer);
  return ergebnis;
}
