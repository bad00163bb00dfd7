#include "classes/Klassenliste.h"

#include <algorithm>
#include <string_view>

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

void GetDirs(Platform& platform, const AnsiString& pfad, Klassenliste& liste) {
  if (pfad.empty()) return;
  liste.Leeren();
  platform.Auflisten(MitTrenner(pfad), [&](const Verzeichniseintrag& e) {
    if (e.verzeichnis && !e.versteckt) liste.Hinzufuegen(e.name);
  });
}
