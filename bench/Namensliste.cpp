/*
 * Produces a repeatable list of distinct student names from two name tables. The tables are
 * converted to AnsiString once. A seeded mt19937 drives a skewed pick of first and last names, so
 * common names come up far more often. A name already taken, ignoring ASCII case, is retried with
 * other surnames, and every fourth miss lengthens the first-name part.
 */
#include "Namensliste.h"

#include <random>
#include <string>
#include <unordered_set>

#include "platform/Codec.h"

namespace {

// Most frequent first, roughly as in a register of recent school years.
const char* const kVornamen[] = {
    "Maximilian", "Alexander", "Alexandra", "Marie",  "Sophie",  "Sophia",     "Paul",
    "Leon",       "Lukas",     "Luca",      "Ben",    "Finn",    "Jonas",      "Elias",
    "Noah",       "Felix",     "Julian",    "Julia",  "Emma",    "Mia",        "Hannah",
    "Anna",       "Lea",       "Lena",      "Leonie", "Laura",   "Lara",       "Emilia",
    "Emily",      "Lina",      "Luisa",     "Louisa", "Johanna", "Katharina",  "Charlotte",
    "Clara",      "Klara",     "Amelie",    "Annika", "Jannik",  "Jan",        "Jannis",
    "Niklas",     "Nils",      "Moritz",    "Jakob",  "Jakub",   "David",      "Tim",
    "Timo",       "Tobias",    "Tom",       "Simon",  "Philipp", "Fabian",     "Florian",
    "Sebastian",  "Matthias",  "Mattis",    "Mats",   "Henry",   "Henri",      "Emil",
    "Anton",      "Oskar",     "Theo",      "Karl",   "Carl",    "Jürgen",     "Jörg",
    "Björn",      "Sören",     "Göran",     "Zoë",    "Ömer",    "Özlem",      "Ümit",
    "Ayse",       "Elif",      "Mehmet",    "Yusuf",  "Zeynep",  "Aleksandra", "Aleksander",
    "Marlene",    "Mathilda",  "Magdalena", "Marlon", "Maja",    "Maya",       "Nele",
    "Ida",        "Ella",      "Greta",     "Frieda", "Helene",  "Ronja",      "Pia",
    "Merle",      "Malte",     "Hendrik",   "Henrik", "Till",    "Lasse",      "Levi"};
const char* const kNachnamen[] = {"Müller",     "Schmidt",       "Schneider",
                                  "Fischer",    "Weber",         "Meyer",
                                  "Meier",      "Wagner",        "Becker",
                                  "Schulz",     "Schulze",       "Hoffmann",
                                  "Schäfer",    "Koch",          "Bauer",
                                  "Richter",    "Klein",         "Wolf",
                                  "Schröder",   "Neumann",       "Schwarz",
                                  "Zimmermann", "Braun",         "Krüger",
                                  "Hofmann",    "Hartmann",      "Lange",
                                  "Schmitt",    "Werner",        "Schmitz",
                                  "Krause",     "Meier-Lehmann", "Lehmann",
                                  "Schmid",     "Schulte",       "Maier",
                                  "Köhler",     "Herrmann",      "König",
                                  "Walter",     "Mayer",         "Huber",
                                  "Kaiser",     "Fuchs",         "Peters",
                                  "Lang",       "Scholz",        "Möller",
                                  "Weiß",       "Jung",          "Hahn",
                                  "Schubert",   "Vogel",         "Friedrich",
                                  "Keller",     "Günther",       "Frank",
                                  "Berger",     "Winkler",       "Roth",
                                  "Beck",       "Lorenz",        "Baumann",
                                  "Franke",     "Albrecht",      "Schuster",
                                  "Simon",      "Ludwig",        "Böhm",
                                  "Winter",     "Kraus",         "Martin",
                                  "Schumacher", "Krämer",        "Vogt",
                                  "Stein",      "Jäger",         "Otto",
                                  "Sommer",     "Groß",          "Seidel",
                                  "Heinrich",   "Brandt",        "Haas",
                                  "Schreiber",  "Graf",          "Schulte-Bräuning",
                                  "Dietrich",   "Ziegler",       "Kuhn",
                                  "Kühn",       "Pohl",          "Engel",
                                  "Horn",       "Busch",         "Bergmann",
                                  "Thomas",     "Voigt",         "Sauer",
                                  "Arnold",     "Wolff",         "Pfeiffer",
                                  "Yilmaz",     "Öztürk",        "Özdemir",
                                  "Kaya",       "Demir",         "Sahin",
                                  "Nowak",      "Kowalski",      "Wisniewski",
                                  "Popescu",    "Nguyen"};

// Converts each UTF-8 literal once into the program's 8-bit encoding.
template <std::size_t N>
std::vector<AnsiString> Ansi(const char* const (&tabelle)[N]) {
  std::vector<AnsiString> v;
  for (const char* n : tabelle) v.push_back(Utf8ZuAnsi(n));
  return v;
}

// Index 0 most often: a Zipf-like skew over the table.
class Schiefe {
 public:
  explicit Schiefe(std::size_t n) {
    std::vector<double> gewichte;
    // The weights are 1/(i+2): index 0 gets 1/2, index 1 gets 1/3 and index 2 gets 1/4. So the
    // first entry is drawn 1.5 times as often as the second and twice as often as the third;
    // discrete_distribution normalises the sum.
    for (std::size_t i = 0; i < n; ++i) gewichte.push_back(1.0 / (i + 2));
    verteilung_ = std::discrete_distribution<std::size_t>(gewichte.begin(), gewichte.end());
  }
  // Each draw advances the one shared engine, so the order of draws decides the whole list for a
  // given seed.
  std::size_t operator()(std::mt19937& rng) { return verteilung_(rng); }

 private:
  std::discrete_distribution<std::size_t> verteilung_;
};

// Lowers only ASCII A–Z. Umlauts keep their case, so "Müller" and "MÜLLER" stay distinct keys.
AnsiString Klein(AnsiString s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

std::vector<AnsiString> DeutscheNamen(std::size_t anzahl, unsigned saat) {
  // The statics are built on the first call and shared by all later calls.
  static const std::vector<AnsiString> vornamen = Ansi(kVornamen);
  static const std::vector<AnsiString> nachnamen = Ansi(kNachnamen);
  std::mt19937 rng(saat);
  Schiefe vor(vornamen.size()), nach(nachnamen.size());
  std::vector<AnsiString> namen;
  namen.reserve(anzahl);
  // Holds the lowered form of every name handed out, for the case-insensitive duplicate test.
  std::unordered_set<AnsiString> vergeben;
  while (namen.size() < anzahl) {
    AnsiString name = vornamen[vor(rng)];
    // Second (and third) first names only where the name is taken already.
    for (int versuch = 0;; ++versuch) {
      // Each attempt draws a new surname. After attempts 3, 7, 11 and so on, a name of up to 14
      // characters gains another first name, while a longer one restarts from a single fresh first
      // name.
      const AnsiString kandidat = name + " " + nachnamen[nach(rng)];
      // insert reports false for a name already given, and the loop then tries again.
      if (vergeben.insert(Klein(kandidat)).second) {
        namen.push_back(kandidat);
        break;
      }
      // Kept within the 42 characters of a student name, so that no name is cut.
      if (versuch % 4 == 3)
        name = name.size() > 14 ? vornamen[vor(rng)] : name + " " + vornamen[vor(rng)];
    }
  }
  // Holds exactly anzahl names, in drawing order; anzahl 0 gives an empty list.
  return namen;
}
