#pragma once
// The names of the class folders of the student-data directory: sorted
// ignoring ASCII case, each name once (names equal ignoring case count as one).

#include <vector>

#include "common/Fortschritt.h"
#include "platform/Platform.h"

class Klassenordnerliste {
 public:
  void Leeren() { namen_.clear(); }
  // Adds the name at its sorted place; false when it is there already.
  bool Hinzufuegen(const AnsiString& name);
  // Replaces the list by `namen`, sorted, each name once.
  void Setzen(std::vector<AnsiString> namen);
  // Removes the name (compared ignoring case); false when it was not there.
  bool Entfernen(const AnsiString& name);
  int Anzahl() const { return static_cast<int>(namen_.size()); }
  const AnsiString& operator[](int i) const { return namen_[static_cast<std::size_t>(i)]; }
  const std::vector<AnsiString>& Namen() const { return namen_; }

 private:
  std::vector<AnsiString> namen_;
};

// KlassenordnerLesen: fills the list with the directories in `pfad` that are not hidden;
// an empty `pfad` leaves the list as it is. Stops between entries when
// `fortschritt` asks, leaving the list as it is.
void KlassenordnerLesen(Platform& platform, const AnsiString& pfad, Klassenordnerliste& liste,
                        const Fortschritt* fortschritt = nullptr);
