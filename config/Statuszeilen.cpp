/*
 * Builds the status panel's lines from a class-folder list and a student-file count, choosing the
 * no, one or several wording of each message.
 */
#include "config/Statuszeilen.h"

#include "common/Meldungen.h"
#include "platform/Codec.h"

namespace {
constexpr std::size_t kKlassenZeileGrenze = 250;
}

AnsiString KlassenZeile(const Klassenordnerliste& klassen) {
  const int n = klassen.Anzahl();
  if (n == 0) return MeldungAnsi(M::KeineKlassenordner);
  if (n == 1) return MeldungAnsi(M::EinKlassenordner, {klassen[0]});
  AnsiString zeile = MeldungAnsi(M::AnzahlKlassenordner, {Dezimal(n)});
  for (const AnsiString& name : klassen.Namen()) {
    // Only the name's own length is tested, not the two blanks, brackets and comma, so the line
    // can pass 250: at 240 characters a 5-character name still fits (245) and adds 10, giving 250.
    if (zeile.size() + name.size() >= kKlassenZeileGrenze)
      zeile += " ...";
    else
      zeile += "  [" + name + "],";
  }
  return zeile;
}

AnsiString SchuelerZeile(int anzahl) {
  // A negative count reads as no student files.
  if (anzahl <= 0) return MeldungAnsi(M::KeineSchuelerdateien);
  if (anzahl == 1) return MeldungAnsi(M::EineSchuelerdatei);
  return MeldungAnsi(M::AnzahlSchuelerdateien, {Dezimal(anzahl)});
}

AnsiString SchuelerHinweis(const AnsiString& verzeichnis, int anzahl) {
  // Any count other than 1 takes the counted wording, so 0 would still name a number.
  if (anzahl == 1) return MeldungAnsi(T::SchuelerHinweisEine, {verzeichnis});
  return MeldungAnsi(T::SchuelerHinweisAnzahl, {verzeichnis, Dezimal(anzahl)});
}
