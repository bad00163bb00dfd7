#include "config/Statuszeilen.h"

#include "common/Meldungen.h"

namespace {
constexpr std::size_t kKlassenZeileGrenze = 250;
}

AnsiString KlassenZeile(const Klassenliste& klassen) {
  const int n = klassen.Anzahl();
  if (n == 0) return MeldungAnsi(16);
  if (n == 1) return MeldungMitText(17, klassen[0]);
  AnsiString zeile = MeldungMitZahl(18, n);
  for (const AnsiString& name : klassen.Namen()) {
    if (zeile.size() + name.size() >= kKlassenZeileGrenze)
      zeile += " ...";
    else
      zeile += "  [" + name + "],";
  }
  return zeile;
}

AnsiString SchuelerZeile(int anzahl) {
  if (anzahl <= 0) return MeldungAnsi(12);
  if (anzahl == 1) return MeldungAnsi(13);
  return MeldungMitZahl(14, anzahl);
}

AnsiString SchuelerHinweis(const AnsiString& verzeichnis, int anzahl) {
  if (anzahl == 1)
    return "Im Verzeichnis " + verzeichnis + " befindet sich aber 1 Sch\xFClerdatei!";
  return "Im Verzeichnis " + verzeichnis + " befinden sich aber " + Dezimal(anzahl) +
         " Sch\xFClerdateien!";
}
