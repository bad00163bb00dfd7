#include "common/Protokoll.h"

#include <algorithm>
#include <iterator>
#include <mutex>

#include "common/Meldungen.h"
#include "common/Werkzeugeinstellungen.h"
#include "platform/Codec.h"
#include "platform/OffeneDatei.h"

namespace {

constexpr const char* kDateiname = "protokoll.txt";
constexpr const char* kVorigeDatei = "protokoll.1.txt";

// The first failure of this run and whether the window has shown it;
// changes may be logged from a worker thread.
std::mutex g_fehlerSperre;
AnsiString g_fehler;
bool g_gemeldet = false;

void FehlerMerken(const AnsiString& text) {
  const std::lock_guard<std::mutex> sperre(g_fehlerSperre);
  if (g_fehler.empty()) g_fehler = text;
}

// The Sammlung that collects this thread's lines, if any.
thread_local Protokoll::Sammlung* t_sammlung = nullptr;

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

// Starts a new file when `dazu` more bytes would take the log past the size
// the admin set: the full file becomes the previous one. The rename checks
// that the entry is still the file measured, so of two instances that find
// the log full at once only the first moves it on; the second finds a new
// file or none under the name and leaves it. Any failure leaves the line to
// the current file; a read-only log stays where it is, and the append then
// refuses it.
void Weiterdrehen(Platform& platform, const AnsiString& datei, std::size_t dazu) {
  Dateimerkmale stand;
  if (!platform.StandAbfragen(datei, stand) || (stand.rechte & 0222) == 0) return;
  const std::uint64_t groesse = stand.groesse + dazu;
  if (groesse <= kProtokollMindestgroesse || groesse <= ProtokollHoechstgroesse(platform)) return;
  platform.Ersetzen(stand.kennung, datei, Verzeichnisteil(datei) + kVorigeDatei);
}

// One write to the end of the file: with other writers at the same time,
// lines never mix. Not flushed to disk: a crash may lose the newest lines,
// never a change or an older line.
Ergebnis Anhaengen(Platform& platform, const AnsiString& datei, std::string_view zeile) {
  OffeneDatei offen;
  Ergebnis e = OffeneDatei::Oeffnen(platform, datei, OeffnenArt::Anhaengen, offen);
  if (!e) return e;
  e = offen.AllesSchreiben(zeile);
  const Ergebnis geschlossen = offen.Schliessen();
  return e ? geschlossen : e;
}

// Appends `zeilen` in one write; the tool's folder is made only when the
// log is not there yet.
void Ablegen(Platform& platform, const AnsiString& zeilen) {
  const AnsiString ordner = Verwaltungsordner(platform);
  if (ordner.empty()) {
    FehlerMerken(MeldungAnsi(T::ProtokollNichtGeschrieben, {"?"}));
    return;
  }
  const AnsiString datei = ordner + kDateiname;
  Weiterdrehen(platform, datei, zeilen.size());
  Ergebnis e = Anhaengen(platform, datei, zeilen);
  if (e.Ist(Fehlerart::NichtGefunden)) {
    e = platform.VerzeichnisAnlegen(ordner);
    if (e) e = Anhaengen(platform, datei, zeilen);
  }
  if (!e)
    FehlerMerken(MeldungAnsi(T::ProtokollNichtGeschrieben, {datei}) + "\r\r" +
                 MeldungAnsi(T::Grund, {e.Grund()}));
}

void Schreiben(Platform& platform, std::string_view aktion, const AnsiString& pfad,
               const AnsiString& einzelheiten = {}) {
  Protokoll::Aufnehmen(platform,
                       ProtokollzeileText({Zeitstempel(platform.Jetzt()), platform.Benutzername(),
                                           Utf8ZuAnsi(aktion), pfad, einzelheiten}));
}

// The lines of the last `hoechstens` bytes of `datei`, oldest first, added
// to `zeilen`; how many bytes the file holds goes to `groesse` (0 when it
// cannot be read).
Ergebnis EndeLesen(Platform& platform, const AnsiString& datei, std::size_t hoechstens,
                   std::vector<Protokollzeile>& zeilen, std::uint64_t& groesse) {
  groesse = 0;
  if (hoechstens == 0) return {};
  std::string inhalt;
  Dateimerkmale stand;
  const Ergebnis e = platform.DateiLesen(datei, inhalt, Leseart{hoechstens, false, true}, &stand);
  if (!e) return e;
  groesse = stand.groesse;
  std::vector<Protokollzeile> gelesen =
      ProtokollzeilenAuswerten(inhalt, stand.groesse > inhalt.size());
  zeilen.insert(zeilen.end(), std::make_move_iterator(gelesen.begin()),
                std::make_move_iterator(gelesen.end()));
  return {};
}

}  // namespace

AnsiString Verwaltungsordner(Platform& platform) {
  const AnsiString daten = platform.AnwendungsdatenOrdner();
  if (daten.empty()) return {};
  return MitTrenner(MitTrenner(daten) + "QuendalNetzwerk");
}

namespace Protokoll {

Sammlung::Sammlung(Platform& platform) : platform_(platform), aussen_(t_sammlung == nullptr) {
  if (aussen_) t_sammlung = this;
}

Sammlung::~Sammlung() {
  if (!aussen_) return;
  t_sammlung = nullptr;
  if (!zeilen_.empty()) Ablegen(platform_, zeilen_);
}

void Aufnehmen(Platform& platform, const AnsiString& zeile) {
  if (t_sammlung) {
    t_sammlung->zeilen_ += zeile;
    return;
  }
  Ablegen(platform, zeile);
}

void SchuelerdateienAngelegt(Platform& platform, const AnsiString& verzeichnis, int anzahl) {
  Schreiben(platform, Meldung(T::ProtokollSchuelerdateienAngelegt), verzeichnis,
            MeldungAnsi(T::ProtokollAnzahl, {Dezimal(anzahl)}));
}

void SchuelerdateiUmbenannt(Platform& platform, const AnsiString& alt, const AnsiString& neu) {
  Schreiben(platform, Meldung(T::ProtokollSchuelerdateiUmbenannt), alt,
            MeldungAnsi(T::ProtokollNeuerName, {neu}));
}

void DateiGeloescht(Platform& platform, const AnsiString& pfad, const AnsiString& sicherung) {
  Schreiben(platform, Meldung(T::ProtokollDateiGeloescht), pfad,
            sicherung.empty() ? AnsiString() : MeldungAnsi(T::ProtokollSicherung, {sicherung}));
}

void DateiWiederhergestellt(Platform& platform, const AnsiString& pfad) {
  Schreiben(platform, Meldung(T::ProtokollDateiWiederhergestellt), pfad);
}

void SchuelerdateiVerschoben(Platform& platform, const AnsiString& von, const AnsiString& nach) {
  Schreiben(platform, Meldung(T::ProtokollSchuelerdateiVerschoben), von,
            MeldungAnsi(T::ProtokollNach, {nach}));
}

void KlassenordnerAngelegt(Platform& platform, const AnsiString& pfad) {
  Schreiben(platform, Meldung(T::ProtokollKlassenordnerAngelegt), pfad);
}

void KlassenordnerUmbenannt(Platform& platform, const AnsiString& alt, const AnsiString& neu) {
  Schreiben(platform, Meldung(T::ProtokollKlassenordnerUmbenannt), alt,
            MeldungAnsi(T::ProtokollNeuerName, {neu}));
}

void KlassenordnerGeloescht(Platform& platform, const AnsiString& pfad) {
  Schreiben(platform, Meldung(T::ProtokollKlassenordnerGeloescht), pfad);
}

void KlasseTxtGespeichert(Platform& platform, const AnsiString& pfad) {
  Schreiben(platform, Meldung(T::ProtokollKlasseTxtGespeichert), pfad);
}

void Jahreswechsel(Platform& platform, const AnsiString& von, const AnsiString& nach) {
  Schreiben(platform, Meldung(T::ProtokollJahreswechsel), von,
            MeldungAnsi(T::ProtokollNach, {nach}));
}

void JahreswechselZurueck(Platform& platform, const AnsiString& von, const AnsiString& nach) {
  Schreiben(platform, Meldung(T::ProtokollJahreswechselZurueck), von,
            MeldungAnsi(T::ProtokollNach, {nach}));
}

void ArchivordnerAngelegt(Platform& platform, const AnsiString& pfad) {
  Schreiben(platform, Meldung(T::ProtokollArchivordnerAngelegt), pfad);
}

void ArchivordnerEntfernt(Platform& platform, const AnsiString& pfad) {
  Schreiben(platform, Meldung(T::ProtokollArchivordnerEntfernt), pfad);
}

void KlasseTxtVerschoben(Platform& platform, const AnsiString& von, const AnsiString& nach) {
  Schreiben(platform, Meldung(T::ProtokollKlasseTxtVerschoben), von,
            MeldungAnsi(T::ProtokollNach, {nach}));
}

void NetzwerkIniGespeichert(Platform& platform, const AnsiString& pfad,
                            const std::vector<Wertaenderung>& aenderungen) {
  AnsiString einzelheiten;
  for (const Wertaenderung& a : aenderungen) {
    if (!einzelheiten.empty()) einzelheiten += "; ";
    einzelheiten += a.schluessel + ": ";
    einzelheiten += a.geheim ? MeldungAnsi(T::ProtokollGeheimGeaendert)
                             : "\"" + a.alt + "\" -> \"" + a.neu + "\"";
  }
  Schreiben(platform, Meldung(T::ProtokollNetzwerkIniGespeichert), pfad, einzelheiten);
}

std::vector<Protokollzeile> Lesen(Platform& platform, Ergebnis* fehler) {
  std::vector<Protokollzeile> zeilen;
  const AnsiString datei = Datei(platform);
  if (datei.empty()) return zeilen;
  std::uint64_t groesse = 0;
  const Ergebnis e = EndeLesen(platform, datei, kLesenHoechstens, zeilen, groesse);
  if (fehler && !e.Ist(Fehlerart::NichtGefunden)) *fehler = e;
  // Shortly after a new file began, the previous one fills the window.
  if (groesse < kLesenHoechstens) {
    std::vector<Protokollzeile> vorige;
    std::uint64_t vorigeGroesse = 0;
    EndeLesen(platform, VorigeDatei(platform), kLesenHoechstens - groesse, vorige, vorigeGroesse);
    zeilen.insert(zeilen.begin(), std::make_move_iterator(vorige.begin()),
                  std::make_move_iterator(vorige.end()));
  }
  std::reverse(zeilen.begin(), zeilen.end());
  return zeilen;
}

AnsiString Datei(Platform& platform) {
  const AnsiString ordner = Verwaltungsordner(platform);
  return ordner.empty() ? AnsiString() : ordner + kDateiname;
}

AnsiString VorigeDatei(Platform& platform) {
  const AnsiString ordner = Verwaltungsordner(platform);
  return ordner.empty() ? AnsiString() : ordner + kVorigeDatei;
}

AnsiString FehlerAbholen() {
  const std::lock_guard<std::mutex> sperre(g_fehlerSperre);
  if (g_fehler.empty() || g_gemeldet) return {};
  g_gemeldet = true;
  return g_fehler;
}

void FehlerZuruecksetzen() {
  const std::lock_guard<std::mutex> sperre(g_fehlerSperre);
  g_fehler.clear();
  g_gemeldet = false;
}

}  // namespace Protokoll

AnsiString ProtokollzeileText(const Protokollzeile& zeile) {
  return Feld(zeile.zeit) + "\t" + Feld(zeile.benutzer) + "\t" + Feld(zeile.aktion) + "\t" +
         Feld(zeile.pfad) + "\t" + Feld(zeile.einzelheiten) + "\r\n";
}

std::vector<Protokollzeile> ProtokollzeilenAuswerten(std::string_view bytes, bool abgeschnitten) {
  std::vector<Protokollzeile> zeilen;
  if (abgeschnitten) {
    const std::size_t lf = bytes.find('\n');
    bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
  }
  ZeilenDurchgehen(bytes, [&](std::string_view zeile) {
    if (zeile.empty()) return true;
    Protokollzeile& z = zeilen.emplace_back();
    AnsiString* const felder[] = {&z.zeit, &z.benutzer, &z.aktion, &z.pfad, &z.einzelheiten};
    std::size_t i = 0;
    for (std::size_t tab; i < 4 && (tab = zeile.find('\t')) != std::string_view::npos; ++i) {
      felder[i]->assign(zeile.substr(0, tab));
      zeile.remove_prefix(tab + 1);
    }
    felder[i]->assign(zeile);  // the last field keeps any further tab
    return true;
  });
  return zeilen;
}

bool ProtokollzeilePasst(const Protokollzeile& zeile, std::string_view filter) {
  if (filter.empty()) return true;
  for (const AnsiString* feld :
       {&zeile.zeit, &zeile.benutzer, &zeile.aktion, &zeile.pfad, &zeile.einzelheiten})
    if (FindeOhneFall(*feld, filter) != AnsiString::npos) return true;
  return false;
}
