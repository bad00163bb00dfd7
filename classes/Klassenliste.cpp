#include "classes/Klassenliste.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// Order ignoring the case of a to z; other bytes by their code.
bool VorOhneFall(std::string_view a, std::string_view b) { return VergleichOhneFall(a, b) < 0; }

}  // namespace

bool Klassenliste::Hinzufuegen(const AnsiString& name) {
  const auto stelle = std::lower_bound(namen_.begin(), namen_.end(), name, VorOhneFall);
  if (stelle != namen_.end() && GleichOhneFall(*stelle, name)) return false;
  namen_.insert(stelle, name);
  return true;
}

bool Klassenliste::Entfernen(const AnsiString& name) {
  const auto stelle = std::lower_bound(namen_.begin(), namen_.end(), name, VorOhneFall);
  if (stelle == namen_.end() || !GleichOhneFall(*stelle, name)) return false;
  namen_.erase(stelle);
  return true;
}

void Klassenliste::Setzen(std::vector<AnsiString> namen) {
  // Sorted once (n log n) instead of inserted one by one; among names equal
  // ignoring case the first in `namen` stays, as Hinzufuegen would keep it.
  std::stable_sort(namen.begin(), namen.end(), VorOhneFall);
  namen.erase(
      std::unique(namen.begin(), namen.end(),
                  [](const AnsiString& a, const AnsiString& b) { return GleichOhneFall(a, b); }),
      namen.end());
  namen_ = std::move(namen);
}

void GetDirs(Platform& platform, const AnsiString& pfad, Klassenliste& liste) {
  if (pfad.empty()) return;
  std::vector<AnsiString> namen;
  platform.Auflisten(MitTrenner(pfad), [&](const Verzeichniseintrag& e) {
    if (e.verzeichnis && !e.versteckt) namen.push_back(e.name);
  });
  liste.Setzen(std::move(namen));
}
