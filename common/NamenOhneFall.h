#pragma once
// Names compared ignoring letter case as Windows does (GleichOhneFall: a to z
// and the other letters of Windows-1252), in bulk: a set, and an order.
//
// A set of names that ignores letter case (GleichOhneFall), for the listings
// of student-data directories that hold tens of thousands of files: the names
// are kept folded in one buffer behind an open-addressing table, so adding or
// finding one allocates nothing of its own.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class NamenOhneFall {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  // Room for `anzahl` names of `bytes` bytes together, so that a known
  // listing fills the set without growing it.
  void Reservieren(std::size_t anzahl, std::size_t bytes = 0);
  // Adds `name` unless a name equal to it ignoring case is there. Answers the
  // number of the name in the set (0, 1, ... in the order first added) and
  // whether it was new.
  std::pair<std::size_t, bool> Hinzufuegen(std::string_view name);
  // The number of the name equal to `name` ignoring case, or npos.
  std::size_t Finden(std::string_view name) const;
  bool Enthaelt(std::string_view name) const { return Finden(name) != npos; }
  std::size_t Anzahl() const { return lage_.size(); }

 private:
  struct Lage {
    std::uint32_t anfang, laenge;
    std::uint32_t streuwert;  // kept for growing the table and to pass over most others at once
  };
  static std::uint32_t Streuwert(std::string_view name);
  // The slot that holds `name`, or the empty slot where it belongs.
  std::size_t Platz(std::string_view name, std::uint32_t streuwert) const;
  bool Gleich(std::uint32_t nummer, std::string_view name, std::uint32_t streuwert) const;
  void Vergroessern(std::size_t mindestens);

  std::string puffer_;                // the names folded (GrossBuchstabe), one after another
  std::vector<Lage> lage_;            // where name n stands in puffer_
  std::vector<std::uint32_t> tafel_;  // per slot: 0 for empty, else the name's number + 1
};

// How OrdnungOhneFall orders names that are equal ignoring case.
enum class GleicheOhneFall {
  wieGegeben,  // as they stand in the input (a stable sort)
  nachBytes    // by their bytes
};

// The order of `namen` ignoring letter case, bytes by the codes of their
// capitals (VergleichOhneFall), as the numbers of the names in `namen`. A directory may
// hold thousands of names that share their first characters ("Schueler 1",
// "Schueler 2", ...), so each name is first given a number made of the eight
// folded bytes after the prefix all names share, the names are sorted by that
// number with a radix sort, and only runs of equal numbers are compared in full.
std::vector<std::uint32_t> OrdnungOhneFall(const std::vector<std::string_view>& namen,
                                           GleicheOhneFall gleiche);
