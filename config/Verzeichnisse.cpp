#include "config/Verzeichnisse.h"

#include <algorithm>
#include <utility>

namespace {

// The names between the separators of `pfad`, empty ones left out.
std::vector<AnsiString> Bestandteile(const AnsiString& pfad) {
  std::vector<AnsiString> teile;
  std::size_t anfang = 0;
  while (anfang < pfad.size()) {
    std::size_t ende = pfad.find(kTrenner, anfang);
    if (ende == AnsiString::npos) ende = pfad.size();
    if (ende > anfang) teile.push_back(pfad.substr(anfang, ende - anfang));
    anfang = ende + 1;
  }
  return teile;
}

}  // namespace

AnsiString Normalisiert(const AnsiString& pfad, const AnsiString& basis) {
  AnsiString voll = pfad;
  if (voll.empty() || voll.front() != kTrenner) voll = MitTrenner(basis) + voll;
  std::vector<AnsiString> teile;
  for (AnsiString& teil : Bestandteile(voll)) {
    if (teil == "..") {
      if (!teile.empty()) teile.pop_back();
    } else if (teil != ".") {
      teile.push_back(std::move(teil));
    }
  }
  AnsiString ergebnis;
  for (const AnsiString& teil : teile) ergebnis += kTrenner + teil;
  return ergebnis.empty() ? AnsiString(1, kTrenner) : ergebnis;
}

AnsiString Elternverzeichnis(const AnsiString& pfad) {
  const std::size_t pos = pfad.find_last_of(kTrenner);
  if (pos == AnsiString::npos || pos == 0) return AnsiString(1, kTrenner);
  return pfad.substr(0, pos);
}

AnsiString VorhandenesVerzeichnis(Platform& platform, const AnsiString& pfad) {
  AnsiString verzeichnis = Normalisiert(pfad, platform.AktuellesVerzeichnis());
  while (verzeichnis.size() > 1 && !platform.VerzeichnisExistiert(verzeichnis))
    verzeichnis = Elternverzeichnis(verzeichnis);
  return verzeichnis;
}

std::vector<Kettenglied> Verzeichniskette(const AnsiString& verzeichnis) {
  std::vector<Kettenglied> kette{{AnsiString(1, kTrenner), AnsiString(1, kTrenner)}};
  AnsiString pfad;
  for (AnsiString& name : Bestandteile(verzeichnis)) {
    pfad += kTrenner + name;
    kette.push_back({std::move(name), pfad});
  }
  return kette;
}

std::vector<AnsiString> Unterverzeichnisse(Platform& platform, const AnsiString& verzeichnis) {
  std::vector<AnsiString> namen;
  platform.Auflisten(verzeichnis, [&](const Verzeichniseintrag& e) {
    if (e.verzeichnis && !e.versteckt) namen.push_back(e.name);
  });
  std::sort(namen.begin(), namen.end(), [](const AnsiString& a, const AnsiString& b) {
    const int vergleich = VergleichOhneFall(a, b);
    return vergleich != 0 ? vergleich < 0 : a < b;
  });
  return namen;
}

std::vector<AnsiString> Laufwerksliste(Platform& platform) { return platform.Laufwerke(); }

int LaufwerkVon(const std::vector<AnsiString>& laufwerke, const AnsiString& verzeichnis) {
  int beste = -1;
  std::size_t laenge = 0;
  for (std::size_t i = 0; i < laufwerke.size(); ++i) {
    const AnsiString& wurzel = laufwerke[i];
    const bool passt = verzeichnis == wurzel || verzeichnis.rfind(MitTrenner(wurzel), 0) == 0;
    if (passt && (beste < 0 || wurzel.size() > laenge)) {
      beste = static_cast<int>(i);
      laenge = wurzel.size();
    }
  }
  return beste;
}
