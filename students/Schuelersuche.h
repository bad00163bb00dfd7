#pragma once
// Finding a student without knowing the class: the student files of every
// class folder of the student-data directory, read once and searched while
// the user types.

#include <string_view>
#include <vector>

#include "common/Fortschritt.h"
#include "platform/Platform.h"

// `text` (Windows-1252) folded for searching: letters in lower case, the
// umlauts written out ("ä" -> "ae", "ß" -> "ss", so "Mueller" and "Müller"
// meet), other accented letters without their accent, runs of blanks made one.
AnsiString Suchform(std::string_view text);

struct Suchtreffer {
  AnsiString klasse;  // the class folder's name
  AnsiString name;    // the student's name (the file name without ".LZK")
  bool operator==(const Suchtreffer&) const = default;
};

class Schuelerindex {
 public:
  // Lists the student-data directory `basis` and each of its non-hidden
  // class folders once. Folders that cannot be listed hold no one. Reports
  // each class folder to `fortschritt` and stops between folders when asked:
  // then the index holds the classes read so far and is not Vollstaendig.
  static Schuelerindex Lesen(Platform& platform, const AnsiString& basis,
                             Fortschritt* fortschritt = nullptr);
  // The students whose name holds every blank-separated word of `anfrage`
  // (compared in Suchform), sorted by class, then name; at most `hoechstens`
  // of them. An empty query finds no one.
  std::vector<Suchtreffer> Suchen(std::string_view anfrage, std::size_t hoechstens) const;
  // How many students Suchen would find without the limit.
  std::size_t Zaehlen(std::string_view anfrage) const;
  std::size_t Anzahl() const { return eintraege_.size(); }
  // False when the reading was stopped before every class folder was read.
  bool Vollstaendig() const { return vollstaendig_; }

 private:
  struct Eintrag {
    Suchtreffer treffer;
    AnsiString suchform;
  };
  template <typename Besuch>
  void Durchsuchen(std::string_view anfrage, Besuch&& besuch) const;

  std::vector<Eintrag> eintraege_;
  bool vollstaendig_ = true;
};
