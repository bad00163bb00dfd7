#include "common/Protokoll.h"

#include <algorithm>

#include "common/Dialoge.h"
#include "common/Meldungen.h"
#include "platform/Codec.h"
#include "platform/SicherSchreiben.h"
#include "common/Lesegrenzen.h"

namespace T = Wiederherstellungstexte;

namespace {

constexpr const char* kDateiname = "protokoll.txt";

// The first failure of this run and whether the window has shown it.
AnsiString g_fehler;
bool g_gemeldet = false;

AnsiString Zweistellig(int zahl) { return (zahl < 10 ? "0" : "") + Dezimal(zahl); }

AnsiString Zeitstempel(const Zeitpunkt& z) {
  return Dezimal(z.jahr) + "-" + Zweistellig(z.monat) + "-" + Zweistellig(z.tag) + " " +
         Zweistellig(z.stunde) + ":" + Zweistellig(z.minute) + ":" + Zweistellig(z.sekunde);
}

// A field holds no tab and no line break: those separate fields and lines.
AnsiString Feld(AnsiString text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return text;
}

void Schreiben(Platform& platform, std::string_view aktion, const AnsiString& pfad,
               const AnsiString& einzelheiten = {}) {
  const AnsiString ordner = Verwaltungsordner(platform);
  if (ordner.empty()) {
    if (g_fehler.empty()) g_fehler = Einsetzen(T::kProtokollFehler, "?");
    return;
  }
  const AnsiString datei = ordner + kDateiname;
  const AnsiString zeile = Zeitstempel(platform.Jetzt()) + "\t" + Feld(platform.Benutzername()) +
                           "\t" + Feld(Utf8ZuAnsi(aktion)) + "\t" + Feld(pfad) + "\t" +
                           Feld(einzelheiten) + "\r\n";
  // The whole log is written anew, safely: a crash never leaves half of it.
  std::string inhalt;
  Ergebnis e = platform.VerzeichnisAnlegen(ordner);
  if (e && platform.DateiExistiert(datei)) e = platform.DateiLesen(datei, inhalt, Lesegrenze::kEigeneDatei);
  if (e) e = DateiSicherSchreiben(platform, datei, inhalt + zeile);
  if (!e && g_fehler.empty())
    g_fehler = Einsetzen(T::kProtokollFehler, datei) + "\r\r" + Einsetzen(T::kGrund, e.Grund());
}

}  // namespace

AnsiString Verwaltungsordner(Platform& platform) {
  const AnsiString daten = platform.AnwendungsdatenOrdner();
  if (daten.empty()) return {};
  return MitTrenner(MitTrenner(daten) + "QuendalNetzwerk");
}

namespace Protokoll {

void SchuelerdateienAngelegt(Platform& platform, const AnsiString& verzeichnis, int anzahl) {
  Schreiben(platform, T::kSchuelerdateienAngelegt, verzeichnis,
            Einsetzen(T::kAnzahl, Dezimal(anzahl)));
}

void SchuelerdateiUmbenannt(Platform& platform, const AnsiString& alt, const AnsiString& neu) {
  Schreiben(platform, T::kSchuelerdateiUmbenannt, alt, Einsetzen(T::kNeuerName, neu));
}

void DateiGeloescht(Platform& platform, const AnsiString& pfad, const AnsiString& sicherung) {
  Schreiben(platform, T::kDateiGeloescht, pfad,
            sicherung.empty() ? AnsiString() : Einsetzen(T::kSicherung, sicherung));
}

void DateiWiederhergestellt(Platform& platform, const AnsiString& pfad) {
  Schreiben(platform, T::kDateiWiederhergestellt, pfad);
}

void SchuelerdateiVerschoben(Platform& platform, const AnsiString& von, const AnsiString& nach) {
  Schreiben(platform, T::kSchuelerdateiVerschoben, von, Einsetzen(T::kNach, nach));
}

void KlassenordnerAngelegt(Platform& platform, const AnsiString& pfad) {
  Schreiben(platform, T::kKlassenordnerAngelegt, pfad);
}

void KlassenordnerUmbenannt(Platform& platform, const AnsiString& alt, const AnsiString& neu) {
  Schreiben(platform, T::kKlassenordnerUmbenannt, alt, Einsetzen(T::kNeuerName, neu));
}

void KlassenordnerGeloescht(Platform& platform, const AnsiString& pfad) {
  Schreiben(platform, T::kKlassenordnerGeloescht, pfad);
}

void KlasseTxtGespeichert(Platform& platform, const AnsiString& pfad) {
  Schreiben(platform, T::kKlasseTxtGespeichert, pfad);
}

void KlasseTxtVerschoben(Platform& platform, const AnsiString& von, const AnsiString& nach) {
  Schreiben(platform, T::kKlasseTxtVerschoben, von, Einsetzen(T::kNach, nach));
}

void NetzwerkIniGespeichert(Platform& platform, const AnsiString& pfad,
                            const std::vector<Wertaenderung>& aenderungen) {
  AnsiString einzelheiten;
  for (const Wertaenderung& a : aenderungen) {
    if (!einzelheiten.empty()) einzelheiten += "; ";
    einzelheiten += a.schluessel + ": ";
    einzelheiten += a.geheim ? Utf8ZuAnsi(T::kGeaendert) : "\"" + a.alt + "\" -> \"" + a.neu + "\"";
  }
  Schreiben(platform, T::kNetzwerkIniGespeichert, pfad, einzelheiten);
}

std::vector<Protokollzeile> Lesen(Platform& platform) {
  std::vector<Protokollzeile> zeilen;
  std::string inhalt;
  const AnsiString datei = Datei(platform);
  if (datei.empty() || !platform.DateiLesen(datei, inhalt, Lesegrenze::kEigeneDatei)) return zeilen;
  ZeilenDurchgehen(inhalt, [&](std::string_view zeile) {
    AnsiString felder[5];
    std::size_t i = 0;
    for (const char c : zeile) {
      if (c == '\t' && i < 4)
        ++i;
      else
        felder[i] += c;
    }
    zeilen.push_back({felder[0], felder[1], felder[2], felder[3], felder[4]});
    return true;
  });
  std::reverse(zeilen.begin(), zeilen.end());
  return zeilen;
}

AnsiString Datei(Platform& platform) {
  const AnsiString ordner = Verwaltungsordner(platform);
  return ordner.empty() ? AnsiString() : ordner + kDateiname;
}

AnsiString FehlerAbholen() {
  if (g_fehler.empty() || g_gemeldet) return {};
  g_gemeldet = true;
  return g_fehler;
}

void FehlerZuruecksetzen() {
  g_fehler.clear();
  g_gemeldet = false;
}

}  // namespace Protokoll

void ProtokollfehlerMelden(Dialoge& dialoge) {
  if (const AnsiString meldung = Protokoll::FehlerAbholen(); !meldung.empty())
    dialoge.Fehler(meldung);
}

bool ProtokollzeilePasst(const Protokollzeile& zeile, std::string_view filter) {
  if (filter.empty()) return true;
  for (const AnsiString* feld :
       {&zeile.zeit, &zeile.benutzer, &zeile.aktion, &zeile.pfad, &zeile.einzelheiten})
    if (FindeOhneFall(*feld, filter) != AnsiString::npos) return true;
  return false;
}
