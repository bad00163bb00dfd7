#include "common/Passwortverschluesselung.h"

#include <algorithm>
#include <cstdint>

namespace {

// The keystream constants. They are part of the stored format: the learning
// programs unscramble the value with the same three numbers, so they can
// never change once a value has been written. With them the step below never
// exceeds 32 bits ((65356 + 255) * 31421 + 6927 < 2^32), so any reader that
// computes in wider arithmetic gets the same state.
constexpr std::uint32_t kMultiplikator = 31421;
constexpr std::uint32_t kSummand = 6927;
constexpr std::uint32_t kModul = 65357;

constexpr int kMaxLaenge = 255;

// One step of the keystream: it is fed with the scrambled byte, so scrambling
// and unscrambling advance the state identically.
std::uint16_t NaechsterZustand(std::uint16_t zustand, unsigned char verschluesselt) {
  const std::uint32_t z = (static_cast<std::uint32_t>(zustand) + verschluesselt) * kMultiplikator;
  return static_cast<std::uint16_t>((z + kSummand) % kModul);
}

unsigned char Schluesselbyte(std::uint16_t zustand) {
  return static_cast<unsigned char>(zustand >> 8);
}

}  // namespace

AnsiString PasswortVerschluesseln(const AnsiString& passwort, int laenge, Zufall& zufall) {
  if (Trimmen(passwort).empty()) return passwort;
  // A length outside 1..255 is taken as the nearest one: the stored value
  // must stay readable by the learning programs.
  const auto n = static_cast<std::size_t>(std::clamp(laenge, 1, kMaxLaenge));

  const auto start = static_cast<unsigned char>(zufall.Ganzzahl(253) + 2);
  AnsiString klar = passwort.substr(0, n);
  klar.resize(n, ' ');

  std::string bytes;
  bytes.reserve(n + 1);
  bytes.push_back(static_cast<char>(start));
  std::uint16_t zustand = start;
  for (char p : klar) {
    const auto c =
        static_cast<unsigned char>(static_cast<unsigned char>(p) ^ Schluesselbyte(zustand));
    bytes.push_back(static_cast<char>(c));
    zustand = NaechsterZustand(zustand, c);
  }
  return "#" + HexKodieren(bytes) + "#";
}

// A value with "#" but without a whole start byte gives the empty password.
// Values longer than a scrambling can write (more than 255 bytes) are
// unscrambled in full: nothing is gained by cutting them.
AnsiString PasswortEntschluesseln(const AnsiString& wert) {
  if (wert.find('#') == AnsiString::npos) return wert;
  AnsiString hex;
  hex.reserve(wert.size());
  for (char c : wert)
    if (c != '#') hex.push_back(c);
  const std::string bytes = HexDekodieren(hex);
  if (bytes.empty()) return {};

  std::uint16_t zustand = static_cast<unsigned char>(bytes[0]);
  AnsiString klar;
  klar.reserve(bytes.size() - 1);
  for (std::size_t i = 1; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    klar.push_back(static_cast<char>(c ^ Schluesselbyte(zustand)));
    zustand = NaechsterZustand(zustand, c);
  }
  return Trimmen(klar);
}

std::string HexKodieren(const std::string& bytes) {
  static constexpr char kZiffern[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    text.push_back(kZiffern[u >> 4]);
    text.push_back(kZiffern[u & 0x0F]);
  }
  return text;
}

std::string HexDekodieren(const AnsiString& text) {
  std::string bytes;
  bytes.reserve(text.size() / 2);
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const unsigned hoch = (HexZiffernwert(text[i]) * 16u) & 0xFFu;
    bytes.push_back(static_cast<char>(hoch | HexZiffernwert(text[i + 1])));
  }
  return bytes;
}

// Accepts every character: "0"-"9" and "A"-"F" in either case give their
// digit value, anything else the value the same arithmetic gives.
unsigned char HexZiffernwert(char c) {
  const unsigned u = static_cast<unsigned char>(GrossZeichen(c));
  return static_cast<unsigned char>(u <= '9' ? (u - 48) & 0xFFu : (u - 55) & 0xFFu);
}
