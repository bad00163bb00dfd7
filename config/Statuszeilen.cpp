#include "config/Statuszeilen.h"

#include "common/Meldungen.h"
#include "platform/Codec.h"

namespace {
constexpr std::size_t kKlassenZeileGrenze = 250;
}

AnsiString KlassenZeile(const Klassenordnerliste& klassen) {
  const int n = klassen.Anzahl();
  if (n == 0) return MeldungAnsi(M::KeineKlassenordner);
  if (n == 1) return MeldungMitText(M::EinKlassenordner, klassen[0]);
  AnsiString zeile = MeldungMitZahl(M::AnzahlKlassenordner, n);
  for (const AnsiString& name : klassen.Namen()) {
    if (zeile.size() + name.size() >= kKlassenZeileGrenze)
      zeile += " ...";
    else
      zeile += "  [" + name + "],";
  }
  return zeile;
}

AnsiString SchuelerZeile(int anzahl) {
  if (anzahl <= 0) return MeldungAnsi(M::KeineSchuelerdateien);
  if (anzahl == 1) return MeldungAnsi(M::EineSchuelerdatei);
  return MeldungMitZahl(M::AnzahlSchuelerdateien, anzahl);
}

AnsiString SchuelerHinweis(const AnsiString& verzeichnis, int anzahl) {
  if (anzahl == 1)
    return "Im Verzeichnis " + verzeichnis + Utf8ZuAnsi(" befindet sich aber 1 Schülerdatei!");
  return "Im Verzeichnis " + verzeichnis + " befinden sich aber " + Dezimal(anzahl) +
         Utf8ZuAnsi(" Schülerdateien!");
}
