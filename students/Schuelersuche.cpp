/*
 * Builds an in-memory list of every student across the class folders and answers name queries
 * typed piece by piece. Lesen walks the class folders, storing each student's class, name and
 * folded form from Suchform. Suchen and Zaehlen both go through Durchsuchen, which folds the query
 * the same way, splits it into words and passes each entry holding all of them to a callback that
 * can end the walk. Names and queries must be folded by the same Suchform, or the forms would no
 * longer meet.
 */
#include "students/Schuelersuche.h"

#include <array>
#include <string>

#include "classes/Klassenordnerliste.h"
#include "students/Schuelerverwaltung.h"

namespace {

// The folded form of every Windows-1252 byte; most are one character.
const std::array<std::string, 256> kFaltung = [] {
  // Each byte starts as itself, with A to Z lowered by adding 32 ('M' 77 becomes 'm' 109); the
  // calls below then overwrite the accented letters.
  std::array<std::string, 256> f;
  for (int c = 0; c < 256; ++c) {
    const char z = static_cast<char>(c);
    f[static_cast<std::size_t>(c)] =
        std::string(1, (z >= 'A' && z <= 'Z') ? static_cast<char>(z + 32) : z);
  }
  // A replacement may be two characters, so a folded form can be longer than its input.
  const auto setze = [&](unsigned char c, const char* durch) { f[c] = durch; };
  for (unsigned char c : {0xC4, 0xE4}) setze(c, "ae");
  for (unsigned char c : {0xD6, 0xF6}) setze(c, "oe");
  for (unsigned char c : {0xDC, 0xFC}) setze(c, "ue");
  setze(0xDF, "ss");
  for (unsigned char c : {0xC0, 0xC1, 0xC2, 0xC3, 0xC5, 0xE0, 0xE1, 0xE2, 0xE3, 0xE5})
    setze(c, "a");
  for (unsigned char c : {0xC6, 0xE6}) setze(c, "ae");
  for (unsigned char c : {0xC7, 0xE7}) setze(c, "c");
  for (unsigned char c : {0xC8, 0xC9, 0xCA, 0xCB, 0xE8, 0xE9, 0xEA, 0xEB}) setze(c, "e");
  for (unsigned char c : {0xCC, 0xCD, 0xCE, 0xCF, 0xEC, 0xED, 0xEE, 0xEF}) setze(c, "i");
  for (unsigned char c : {0xD1, 0xF1}) setze(c, "n");
  for (unsigned char c : {0xD2, 0xD3, 0xD4, 0xD5, 0xD8, 0xF2, 0xF3, 0xF4, 0xF5, 0xF8})
    setze(c, "o");
  for (unsigned char c : {0xD9, 0xDA, 0xDB, 0xF9, 0xFA, 0xFB}) setze(c, "u");
  for (unsigned char c : {0xDD, 0xFD, 0xFF, 0x9F}) setze(c, "y");
  for (unsigned char c : {0x8A, 0x9A}) setze(c, "s");
  for (unsigned char c : {0x8E, 0x9E}) setze(c, "z");
  for (unsigned char c : {0x8C, 0x9C}) setze(c, "oe");
  return f;
}();

// The blank-separated words of a folded query.
std::vector<std::string_view> Woerter(std::string_view text) {
  std::vector<std::string_view> woerter;
  std::size_t anfang = 0;
  while (anfang < text.size()) {
    // find gives npos after the last blank; min clamps it, so the last word runs to the end of the
    // text.
    const std::size_t ende = std::min(text.find(' ', anfang), text.size());
    // Adjacent blanks give an empty span, which is skipped.
    if (ende > anfang) woerter.push_back(text.substr(anfang, ende - anfang));
    anfang = ende + 1;
  }
  return woerter;
}

}  // namespace

AnsiString Suchform(std::string_view text) {
  AnsiString form;
  form.reserve(text.size());
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    // Every byte up to the blank, tab and CR included, separates words; a run of them gives one
    // blank, and none at the start: "\tAnna  Ma" becomes "anna ma".
    if (code <= ' ') {
      if (!form.empty() && form.back() != ' ') form.push_back(' ');
      continue;
    }
    form += kFaltung[code];
  }
  if (!form.empty() && form.back() == ' ') form.pop_back();
  return form;
}

Schuelerindex Schuelerindex::Lesen(Platform& platform, const AnsiString& basis,
                                   Fortschritt* fortschritt) {
  Schuelerindex index;
  Klassenordnerliste klassen;
  KlassenordnerLesen(platform, basis, klassen);
  const AnsiString ordner = MitTrenner(basis);
  const std::vector<AnsiString>& namen = klassen.Namen();
  for (std::size_t i = 0; i < namen.size(); ++i) {
    // Checked before each folder, so a stopped index holds whole classes only.
    if (SollAufhoeren(fortschritt)) {
      index.vollstaendig_ = false;
      break;
    }
    const AnsiString& klasse = namen[i];
    FortschrittMelden(fortschritt, i, namen.size(), klasse);
    for (AnsiString& name : SchuelerNamenLesen(platform, ordner + klasse)) {
      // The form is taken before the name is moved into the entry.
      AnsiString form = Suchform(name);
      index.eintraege_.push_back({{klasse, std::move(name)}, std::move(form)});
    }
  }
  return index;
}

template <typename Besuch>
void Schuelerindex::Durchsuchen(std::string_view anfrage, Besuch&& besuch) const {
  const AnsiString form = Suchform(anfrage);
  const std::vector<std::string_view> woerter = Woerter(form);
  // A query that is empty or all blanks has no words and finds no one, not everyone.
  if (woerter.empty()) return;
  for (const Eintrag& e : eintraege_) {
    bool passt = true;
    for (const std::string_view wort : woerter)
      if (e.suchform.find(wort) == AnsiString::npos) {
        passt = false;
        break;
      }
    if (passt && !besuch(e.treffer)) return;
  }
}

std::vector<Suchtreffer> Schuelerindex::Suchen(std::string_view anfrage,
                                               std::size_t hoechstens) const {
  std::vector<Suchtreffer> treffer;
  // Without this check the callback would push one hit before it compares against the limit.
  if (hoechstens == 0) return treffer;
  Durchsuchen(anfrage, [&](const Suchtreffer& t) {
    treffer.push_back(t);
    return treffer.size() < hoechstens;
  });
  return treffer;
}

std::size_t Schuelerindex::Zaehlen(std::string_view anfrage) const {
  std::size_t anzahl = 0;
  Durchsuchen(anfrage, [&](const Suchtreffer&) {
    ++anzahl;
    return true;
  });
  return anzahl;
}
