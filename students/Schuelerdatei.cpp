#include "students/Schuelerdatei.h"

#include <array>
#include <string_view>
#include <utility>

#include "common/Lesegrenzen.h"
#include "common/Meldungen.h"
#include "common/Namen.h"
#include "platform/Codec.h"
#include "platform/OffeneDatei.h"

namespace {

// The scrambler's base and modulus. Every stored line of every student file
// ever written depends on them, and the learning programs scramble and
// unscramble with the same pair: they are part of the file format and must
// never change. Base 32 and modulus 223 give the body range 32 (the blank) to
// 254, so a scrambled body holds no control character at all (no CR, LF or
// Ctrl-Z that a line reader could stumble over) and every printable
// Windows-1252 character but code 255 comes back unchanged.
constexpr long long kBasis = 32;
constexpr long long kModul = 223;
static_assert(kBasis > 13 && kBasis <= 32 && kBasis + kModul - 1 <= 254);

// A scrambled line ends with its offset character (code 51 to 150) and "#".
constexpr int kVersatzMin = 51;
constexpr int kVersatzAnzahl = 100;

constexpr std::string_view kMagie = "0o-QND-LZK";
// Between date and time in the header's creation date: part of the stored
// format (the learning programs write and read it), not a text to translate.
constexpr std::string_view kDatumUm = " um ";

unsigned char Code(char c) { return static_cast<unsigned char>(c); }

// Two digits with a leading zero, appended to `text`.
void Zweistellig(AnsiString& text, int zahl) {
  const AnsiString ziffern = Dezimal(zahl);
  if (ziffern.size() < 2) text += '0';
  text += ziffern;
}

// "dd.mm.yyyy um hh:mm", appended to `text`.
void DatumUmZeit(AnsiString& text, const Zeitpunkt& z) {
  Zweistellig(text, z.tag);
  text += '.';
  Zweistellig(text, z.monat);
  text += '.';
  const AnsiString jahr = Dezimal(z.jahr);
  if (jahr.size() < 4) text.append(4 - jahr.size(), '0');
  text += jahr;
  text += kDatumUm;
  Zweistellig(text, z.stunde);
  text += ':';
  Zweistellig(text, z.minute);
}

AnsiString DatumUmZeit(const Zeitpunkt& z) {
  AnsiString text;
  DatumUmZeit(text, z);
  return text;
}

}  // namespace

AnsiString KopfzeileErzeugen(const AnsiString& sName, Zufall& zufall, const Zeitpunkt& jetzt) {
  if (sName.empty()) return {};

  // The four fields are written one after another into one buffer, then
  // shuffled as places and copied into the line in their new order: a class
  // list creates hundreds of files, each without a string per field.
  AnsiString felder;
  felder.reserve(sName.size() + 64);
  std::array<std::pair<std::size_t, std::size_t>, 4> lage{};  // (start, length) in felder
  auto feld = [&](std::size_t i, auto&& schreiben) {
    lage[i].first = felder.size();
    schreiben();
    felder += '}';
    lage[i].second = felder.size() - lage[i].first;
  };
  feld(0, [&] { felder.append("n{").append(sName); });
  feld(1, [&] {
    felder += "p{W";
    for (int i = 0; i < 19; ++i) felder.push_back(static_cast<char>(65 + zufall.Ganzzahl(20)));
  });
  const long long zahl = 100000000LL + static_cast<long long>(zufall.Reell() * 100000000.0);
  feld(2, [&] { felder.append("c{").append(Dezimal(zahl)); });
  feld(3, [&] {
    felder += "d{";
    DatumUmZeit(felder, jetzt);
  });
  // Three swaps per field, each of two independently drawn positions.
  for (std::size_t runde = 0; runde < 3 * lage.size(); ++runde) {
    const int a = zufall.Ganzzahl(static_cast<int>(lage.size()));
    const int b = zufall.Ganzzahl(static_cast<int>(lage.size()));
    if (a != b) std::swap(lage[static_cast<std::size_t>(a)], lage[static_cast<std::size_t>(b)]);
  }

  AnsiString zeile;
  zeile.reserve(kMagie.size() + felder.size() + lage.size());
  zeile += kMagie;
  for (const auto& [anfang, laenge] : lage) zeile.append(" ").append(felder, anfang, laenge);
  return zeile;
}

AnsiString ZeileVerschluesseln(const AnsiString& zeile, Zufall& zufall) {
  if (zeile.empty() || zeile.back() == '#') return zeile;
  const int k = kVersatzMin + zufall.Ganzzahl(kVersatzAnzahl);
  AnsiString ergebnis(zeile.size() + 2, '\0');
  for (std::size_t i = 0; i < zeile.size(); ++i) {
    long long abstand = static_cast<long long>(Code(zeile[i])) - kBasis;
    if (abstand < 0) abstand = -abstand;
    const long long position = static_cast<long long>(i % kModul) + 1;
    ergebnis[i] = static_cast<char>((abstand + k + position) % kModul + kBasis);
  }
  ergebnis[zeile.size()] = static_cast<char>(k);
  ergebnis[zeile.size() + 1] = '#';
  return ergebnis;
}

AnsiString ZeileEntschluesseln(const AnsiString& zeile) {
  const std::size_t n = zeile.size();
  if (n < 2 || zeile[n - 1] != '#' || Code(zeile[n - 2]) < kVersatzMin) return zeile;
  const long long k = Code(zeile[n - 2]);
  AnsiString ergebnis(n - 2, '\0');
  for (std::size_t i = 0; i < n - 2; ++i) {
    // i + 1 is reduced modulo M first, so a line of any length stays in range.
    const long long position = static_cast<long long>(i % kModul) + 1;
    long long rest = (static_cast<long long>(Code(zeile[i])) - kBasis - k - position) % kModul;
    if (rest < 0) rest += kModul;
    ergebnis[i] = static_cast<char>(rest + kBasis);
  }
  return ergebnis;
}

AnsiString KopfFeld(const AnsiString& zeile, char feld) {
  const char suche[2] = {feld, '{'};
  std::size_t pos = zeile.find(std::string_view(suche, 2));
  if (pos == AnsiString::npos && GrossZeichen(feld) != feld) {
    const char gross[2] = {GrossZeichen(feld), '{'};
    pos = zeile.find(std::string_view(gross, 2));
  }
  if (pos == AnsiString::npos) return {};

  // A readable value has at most 254 characters: its closing brace must lie
  // within the 255 characters after the opening one.
  const std::string_view rest = std::string_view(zeile).substr(pos + 2, 255);
  const std::size_t zu = rest.find('}');
  if (zu == std::string_view::npos) return {};
  std::string_view wert = rest.substr(0, zu);
  while (!wert.empty() && wert.front() == ' ') wert.remove_prefix(1);
  while (!wert.empty() && wert.back() == ' ') wert.remove_suffix(1);
  return AnsiString(wert);
}

Anlegeergebnis SchuelerdateiExklusivAnlegen(Platform& platform, const AnsiString& pfad,
                                            const AnsiString& name, AnsiString* angelegterInhalt) {
  if (name.empty() || !NameZulaessig(name)) return Anlegeergebnis::fehlgeschlagen;
  const AnsiString datei = pfad + name + ".lzk";
  // Written without a name first and linked into place when complete: a
  // crash at any moment leaves the whole file or none, never an empty one
  // that would pass for a student without records. The link never replaces.
  OffeneDatei neu;
  const Ergebnis offen = OffeneDatei::Oeffnen(platform, datei, OeffnenArt::NeuUnbenannt, neu);
  if (!offen) {
    return offen.Ist(Fehlerart::Vorhanden) ? Anlegeergebnis::vorhanden
                                           : Anlegeergebnis::fehlgeschlagen;
  }
  Zufall& zufall = platform.Zufallsgenerator();
  const AnsiString inhalt =
      ZeileVerschluesseln(KopfzeileErzeugen(name, zufall, platform.Jetzt()), zufall) + "\r\n";
  if (angelegterInhalt) *angelegterInhalt = inhalt;
  Ergebnis e = neu.AllesSchreiben(inhalt);
  if (e) e = platform.Verknuepfen(neu.Handle(), datei);
  const Ergebnis geschlossen = neu.Schliessen();
  if (e.Ist(Fehlerart::Vorhanden)) return Anlegeergebnis::vorhanden;
  if (!e) return Anlegeergebnis::fehlgeschlagen;
  if (geschlossen) return Anlegeergebnis::angelegt;
  // A close that fails may have lost data on a network file system; the
  // file is ours (linked a moment ago), so it goes again.
  platform.Loeschen(datei);
  return Anlegeergebnis::fehlgeschlagen;
}

Anlegeergebnis SchuelerdateiAnlegen(Platform& platform, const AnsiString& pfad,
                                    const AnsiString& name) {
  if (name.empty() || !NameZulaessig(name)) return Anlegeergebnis::fehlgeschlagen;
  if (platform.DateiExistiert(pfad + name + ".lzk")) return Anlegeergebnis::vorhanden;
  return SchuelerdateiExklusivAnlegen(platform, pfad, name);
}

std::vector<AnsiString> SchuelerInfoLesen(Platform& platform, const AnsiString& pfad,
                                          const AnsiString& name) {
  const AnsiString datei = pfad + name + ".lzk";
  std::string inhalt;
  Dateimerkmale stand;
  if (!NameZulaessig(name) ||
      !platform.DateiLesen(datei, inhalt, Lesegrenze::kSchuelerdatei, &stand)) {
    return {"", MeldungAnsi(M::ZugriffNichtMoeglich)};
  }

  std::vector<AnsiString> zeilen;
  long long datensaetze = 0;
  bool erste = true;
  bool ungueltig = false;
  ZeilenDurchgehen(inhalt, [&](std::string_view gespeichert) {
    const AnsiString t = ZeileEntschluesseln(AnsiString(gespeichert));
    if (erste) {
      erste = false;
      if (t.compare(0, kMagie.size(), kMagie) != 0) {
        ungueltig = true;
        return false;
      }
      AnsiString datum = KopfFeld(t, 'd');
      // Older files wrote "u." in place of "um"; a shorter date is shown as it is.
      if (datum.size() >= 14 && datum[12] != 'm') {
        datum[12] = 'm';
        datum[13] = ' ';
      }
      // The time of the file read, from its open handle: no second round trip.
      const AnsiString aenderung = DatumUmZeit(Ortszeit(stand.aenderung));
      zeilen.push_back(MeldungAnsi(T::InfoAngelegt, {datum}));
      zeilen.push_back(MeldungAnsi(T::InfoGeaendert, {aenderung}));
      zeilen.emplace_back();
      zeilen.push_back(MeldungAnsi(T::InfoUrsprungsname, {KopfFeld(t, 'n')}));
      zeilen.push_back(MeldungAnsi(T::InfoAktuellerName, {name}));
      zeilen.emplace_back();
      zeilen.push_back(MeldungAnsi(T::InfoLernprogramme));
    }
    if (t.compare(0, 2, "1o") == 0) {
      AnsiString programm = KopfFeld(t, 't');
      if (programm.empty()) programm = KopfFeld(t, 'i');
      zeilen.push_back("  ==> " + programm);
    } else if (t.compare(0, 2, "2o") == 0) {
      ++datensaetze;
    }
    return true;
  });
  if (ungueltig) return {"", MeldungAnsi(M::UngueltigesDatenformat)};

  zeilen.emplace_back();
  zeilen.push_back(MeldungAnsi(T::InfoDatensaetze, {Dezimal(datensaetze)}));
  return zeilen;
}
