#include "common/NamenOhneFall.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "platform/AnsiString.h"

namespace {

constexpr std::size_t kMindestgroesse = 16;

// Eight bytes at once with a to z turned into A to Z (GrossZeichen on each).
std::uint64_t Falten8(std::uint64_t w) {
  constexpr std::uint64_t eins = 0x0101010101010101ull, hoch = 0x8080808080808080ull;
  const std::uint64_t sieben = w & ~hoch;
  const std::uint64_t abA = sieben + eins * (0x80 - 'a');        // top bit: at least 'a'
  const std::uint64_t nachZ = sieben + eins * (0x80 - 'z' - 1);  // top bit: beyond 'z'
  const std::uint64_t klein = abA & ~nachZ & ~w & hoch;          // ASCII a to z
  return w - (klein >> 2);                                       // 0x80 >> 2 == 0x20
}

// The `n` (at most eight) bytes at `p`, folded (GrossBuchstabe on each), the
// missing ones 0. Most names are ASCII: eight of them are folded at once,
// bytes beyond ASCII one by one.
std::uint64_t Stueck(const char* p, std::size_t n) {
  std::uint64_t w = 0;
  if (n >= 8)
    std::memcpy(&w, p, 8);  // one load
  else
    std::memcpy(&w, p, n);
  if ((w & 0x8080808080808080ull) == 0) return Falten8(w);
  unsigned char b[8];
  std::memcpy(b, &w, 8);
  for (unsigned char& c : b) c = static_cast<unsigned char>(GrossBuchstabe(static_cast<char>(c)));
  std::memcpy(&w, b, 8);
  return w;
}

}  // namespace

std::uint32_t NamenOhneFall::Streuwert(std::string_view name) {
  // Eight folded bytes a step, multiplied in: the names of one class share
  // long beginnings, and every byte reaches the result.
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ name.size();
  for (std::size_t i = 0; i < name.size(); i += 8) {
    h = (h ^ Stueck(name.data() + i, name.size() - i)) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
  }
  h *= 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

bool NamenOhneFall::Gleich(std::uint32_t nummer, std::string_view name, std::uint32_t streu) const {
  const Lage l = lage_[nummer];
  if (l.streuwert != streu || l.laenge != name.size()) return false;
  const char* gefaltet = puffer_.data() + l.anfang;
  std::size_t i = 0;
  for (; i + 8 <= name.size(); i += 8) {
    std::uint64_t da;
    std::memcpy(&da, gefaltet + i, 8);
    if (da != Stueck(name.data() + i, 8)) return false;
  }
  for (; i < name.size(); ++i)
    if (gefaltet[i] != GrossBuchstabe(name[i])) return false;
  return true;
}

std::size_t NamenOhneFall::Platz(std::string_view name, std::uint32_t streu) const {
  const std::size_t maske = tafel_.size() - 1;
  for (std::size_t i = streu & maske;; i = (i + 1) & maske) {
    const std::uint32_t eintrag = tafel_[i];
    if (eintrag == 0 || Gleich(eintrag - 1, name, streu)) return i;
  }
}

void NamenOhneFall::Vergroessern(std::size_t mindestens) {
  // At most half full, so that the probes stay short.
  std::size_t groesse = kMindestgroesse;
  while (groesse < 2 * mindestens) groesse *= 2;
  if (groesse <= tafel_.size()) return;
  tafel_.assign(groesse, 0);
  const std::size_t maske = groesse - 1;
  for (std::uint32_t n = 0; n < lage_.size(); ++n) {
    std::size_t i = lage_[n].streuwert & maske;
    while (tafel_[i] != 0) i = (i + 1) & maske;  // the names are distinct
    tafel_[i] = n + 1;
  }
}

void NamenOhneFall::Reservieren(std::size_t anzahl, std::size_t bytes) {
  lage_.reserve(anzahl);
  puffer_.reserve(bytes);
  Vergroessern(anzahl);
}

std::pair<std::size_t, bool> NamenOhneFall::Hinzufuegen(std::string_view name) {
  if (2 * (lage_.size() + 1) > tafel_.size()) Vergroessern(lage_.size() + 1);
  const std::uint32_t streu = Streuwert(name);
  const std::size_t platz = Platz(name, streu);
  if (tafel_[platz] != 0) return {tafel_[platz] - 1, false};
  const auto nummer = static_cast<std::uint32_t>(lage_.size());
  const std::size_t anfang = puffer_.size();
  lage_.push_back(
      {static_cast<std::uint32_t>(anfang), static_cast<std::uint32_t>(name.size()), streu});
  puffer_.resize(anfang + name.size());
  for (std::size_t i = 0; i < name.size(); ++i) puffer_[anfang + i] = GrossBuchstabe(name[i]);
  tafel_[platz] = nummer + 1;
  return {nummer, true};
}

std::size_t NamenOhneFall::Finden(std::string_view name) const {
  if (tafel_.empty()) return npos;
  const std::uint32_t eintrag = tafel_[Platz(name, Streuwert(name))];
  return eintrag == 0 ? npos : eintrag - 1;
}

std::vector<std::uint32_t> OrdnungOhneFall(const std::vector<std::string_view>& namen,
                                           GleicheOhneFall gleiche) {
  std::size_t gemeinsam = namen.empty() ? 0 : namen[0].size();
  for (const std::string_view name : namen) {
    std::size_t i = 0;
    while (i < gemeinsam && i < name.size() &&
           GrossBuchstabe(name[i]) == GrossBuchstabe(namen[0][i]))
      ++i;
    gemeinsam = i;
  }

  struct Schluessel {
    std::uint64_t anfang;  // folded bytes after the shared prefix, big-endian, 0-padded
    std::uint32_t index;
  };
  std::vector<Schluessel> schluessel(namen.size());
  for (std::size_t i = 0; i < namen.size(); ++i) {
    std::uint64_t anfang = 0;
    for (std::size_t j = gemeinsam; j < gemeinsam + 8; ++j)
      anfang = anfang << 8 |
               (j < namen[i].size() ? static_cast<unsigned char>(GrossBuchstabe(namen[i][j])) : 0u);
    schluessel[i] = {anfang, static_cast<std::uint32_t>(i)};
  }
  // Radix sort by the numbers, a byte at a time from the last; it keeps the
  // input order among equal numbers. The counts of all eight bytes are taken
  // in one pass; a byte that is the same in every number (the padding of
  // short names) needs no pass of its own.
  std::vector<std::array<std::uint32_t, 256>> anzahl(8);
  for (const Schluessel& k : schluessel)
    for (int b = 0; b < 8; ++b) ++anzahl[static_cast<std::size_t>(b)][(k.anfang >> (8 * b)) & 0xFF];
  std::vector<Schluessel> hilfe(schluessel.size());
  for (int b = 0; b < 8; ++b) {
    std::array<std::uint32_t, 256>& zaehler = anzahl[static_cast<std::size_t>(b)];
    if (std::find(zaehler.begin(), zaehler.end(), schluessel.size()) != zaehler.end()) continue;
    std::uint32_t summe = 0;
    for (std::uint32_t& z : zaehler) summe += std::exchange(z, summe);
    for (const Schluessel& k : schluessel) hilfe[zaehler[(k.anfang >> (8 * b)) & 0xFF]++] = k;
    schluessel.swap(hilfe);
  }
  auto vor = [&](const Schluessel& a, const Schluessel& b) {
    const std::string_view x = namen[a.index], y = namen[b.index];
    if (const int v = VergleichOhneFall(x, y)) return v < 0;
    return gleiche == GleicheOhneFall::nachBytes ? x < y : a.index < b.index;
  };
  for (auto lauf = schluessel.begin(); lauf != schluessel.end();) {
    auto ende = lauf + 1;
    while (ende != schluessel.end() && ende->anfang == lauf->anfang) ++ende;
    if (ende - lauf > 1) std::sort(lauf, ende, vor);
    lauf = ende;
  }

  std::vector<std::uint32_t> ordnung;
  ordnung.reserve(schluessel.size());
  for (const Schluessel& k : schluessel) ordnung.push_back(k.index);
  return ordnung;
}
