#include "classes/Klassenordnerliste.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "common/NamenOhneFall.h"

namespace {

// Order ignoring the case of a to z; other bytes by their code.
bool VorOhneFall(std::string_view a, std::string_view b) { return VergleichOhneFall(a, b) < 0; }

}  // namespace

bool Klassenordnerliste::Hinzufuegen(const AnsiString& name) {
  const auto stelle = std::lower_bound(namen_.begin(), namen_.end(), name, VorOhneFall);
  if (stelle != namen_.end() && GleichOhneFall(*stelle, name)) return false;
  namen_.insert(stelle, name);
  return true;
}

bool Klassenordnerliste::Entfernen(const AnsiString& name) {
  const auto stelle = std::lower_bound(namen_.begin(), namen_.end(), name, VorOhneFall);
  if (stelle == namen_.end() || !GleichOhneFall(*stelle, name)) return false;
  namen_.erase(stelle);
  return true;
}

void Klassenordnerliste::Setzen(std::vector<AnsiString> namen) {
  // Sorted once (n log n) instead of inserted one by one; among names equal
  // ignoring case the first in `namen` stays, as Hinzufuegen would keep it.
  const std::vector<std::string_view> sicht(namen.begin(), namen.end());
  std::vector<AnsiString> sortiert;
  sortiert.reserve(namen.size());
  for (const std::uint32_t i : OrdnungOhneFall(sicht, GleicheOhneFall::wieGegeben))
    if (sortiert.empty() || !GleichOhneFall(sortiert.back(), sicht[i]))
      sortiert.push_back(std::move(namen[i]));
  namen_ = std::move(sortiert);
}

void KlassenordnerLesen(Platform& platform, const AnsiString& pfad, Klassenordnerliste& liste,
                        const Fortschritt* fortschritt) {
  if (pfad.empty()) return;
  std::vector<AnsiString> namen;
  AuflistenBisHalt(
      platform, MitTrenner(pfad),
      [&](const Verzeichniseintrag& e) {
        if (e.verzeichnis && !e.versteckt) namen.push_back(e.name);
      },
      fortschritt);
  if (!SollAufhoeren(fortschritt)) liste.Setzen(std::move(namen));
}
