#include "classes/Jahreswechsel.h"

#include <algorithm>

#include "classes/Klassenordner.h"
#include "classes/Klassenordnerliste.h"
#include "classes/Ordnerscan.h"
#include "common/Lesegrenzen.h"
#include "common/Meldungen.h"
#include "common/NamenOhneFall.h"
#include "common/Protokoll.h"
#include "platform/OffeneDatei.h"
#include "platform/SicherSchreiben.h"

namespace {

constexpr int kHoechsteStufe = 13;
constexpr int kUeblicheAbschlussstufe = 10;
constexpr std::string_view kKennzeile = "QuendalNetzwerk Schuljahreswechsel 1";
// Who holds the lock: one short line; a larger file is not read.
constexpr Leseart kSperreLesen{4096, false};

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// Where the first run of digits of `name` starts and how long it is.
std::pair<std::size_t, std::size_t> ErsteZahl(std::string_view name) {
  const auto anfang = std::find_if(name.begin(), name.end(), Ziffer);
  const auto ende = std::find_if_not(anfang, name.end(), Ziffer);
  return {static_cast<std::size_t>(anfang - name.begin()), static_cast<std::size_t>(ende - anfang)};
}

bool Bewegt(const Planzeile& z) {
  return z.vorhaben == Vorhaben::archivieren ||
         (z.vorhaben == Vorhaben::aufruecken && z.ziel != z.klasse);
}

// The order of preference among rows free to go: archived ones, then the
// higher grade, then the list's order.
int Rang(const Planzeile& z) {
  if (z.vorhaben == Vorhaben::archivieren) return 100;
  return Klassenstufe(z.klasse).value_or(0);
}

// The rows whose turn it is in a circle of renames, starting at `start`
// and following `wartetAuf` (the row that must leave a name first).
std::vector<std::size_t> Kreis(std::size_t start, const std::vector<std::size_t>& wartetAuf) {
  std::vector<std::size_t> weg;
  std::size_t i = start;
  while (std::find(weg.begin(), weg.end(), i) == weg.end()) {
    weg.push_back(i);
    i = wartetAuf[i];
  }
  return {std::find(weg.begin(), weg.end(), i), weg.end()};
}

void Reihenfolge(const Jahreswechselplan& plan, Planpruefung& pruefung) {
  const auto& zeilen = plan.zeilen;
  const std::size_t n = zeilen.size();
  constexpr std::size_t kKeiner = static_cast<std::size_t>(-1);
  // For each row that is renamed: the moving row whose present name it takes.
  std::vector<std::size_t> wartetAuf(n, kKeiner);
  std::vector<std::size_t> offen;
  for (std::size_t i = 0; i < n; ++i) {
    if (!Bewegt(zeilen[i])) continue;
    offen.push_back(i);
    if (zeilen[i].vorhaben != Vorhaben::aufruecken) continue;
    for (std::size_t j = 0; j < n; ++j)
      if (j != i && Bewegt(zeilen[j]) && GleichOhneFall(zeilen[j].klasse, zeilen[i].ziel))
        wartetAuf[i] = j;
  }
  std::stable_sort(offen.begin(), offen.end(),
                   [&](std::size_t a, std::size_t b) { return Rang(zeilen[a]) > Rang(zeilen[b]); });
  std::vector<bool> erledigt(n, false);
  while (!offen.empty()) {
    const auto frei = std::find_if(offen.begin(), offen.end(), [&](std::size_t i) {
      return wartetAuf[i] == kKeiner || erledigt[wartetAuf[i]];
    });
    if (frei != offen.end()) {
      pruefung.reihenfolge.push_back(*frei);
      erledigt[*frei] = true;
      offen.erase(frei);
      continue;
    }
    // Every row left waits for another: follow the waits to the circle.
    Planfehler fehler{Planfehlerart::kreis, {}, {}};
    for (const std::size_t i : Kreis(offen.front(), wartetAuf)) {
      fehler.klassen.push_back(zeilen[i].klasse);
      erledigt[i] = true;
      offen.erase(std::find(offen.begin(), offen.end(), i));
    }
    pruefung.fehler.push_back(std::move(fehler));
  }
}

// Names of the entries of `pfad`: every one, or the directories only.
// A listing that fails sets `fehler` (when given) and answers what came.
std::vector<AnsiString> Eintraege(Platform& platform, const AnsiString& pfad, bool nurOrdner,
                                  Ergebnis* fehler = nullptr) {
  std::vector<AnsiString> namen;
  const Ergebnis e = platform.Auflisten(pfad, [&](const Verzeichniseintrag& e) {
    if (!nurOrdner || e.verzeichnis) namen.push_back(e.name);
  });
  if (!e && fehler && fehler->ok()) *fehler = e;
  return namen;
}

// ---- The record -------------------------------------------------------------

// A name on one line of the record: "%", tab and line breaks escaped, so a
// name of the listing whatever it holds comes back byte for byte.
AnsiString Einpacken(std::string_view name) {
  AnsiString aus;
  for (const char c : name) {
    if (c == '%' || c == '\t' || c == '\n' || c == '\r') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      const auto b = static_cast<unsigned char>(c);
      aus += '%';
      aus += kHex[b >> 4];
      aus += kHex[b & 15];
    } else {
      aus += c;
    }
  }
  return aus;
}

int HexWert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<AnsiString> Auspacken(std::string_view text) {
  AnsiString aus;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      aus += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    const int hoch = HexWert(text[i + 1]), tief = HexWert(text[i + 2]);
    if (hoch < 0 || tief < 0) return std::nullopt;
    aus += static_cast<char>(hoch * 16 + tief);
    i += 2;
  }
  return aus;
}

struct Aufzeichnung {
  AnsiString basis;
  AnsiString archiv;
  bool archivNeu = false;
  std::vector<AnsiString> vorher;              // the directories of basis before the run
  std::vector<AnsiString> imArchiv;            // the directories of the archive folder before
  std::vector<Jahreswechselschritt> schritte;  // as planned, in the run's order
};

std::string AufzeichnungText(const Aufzeichnung& a) {
  std::string text(kKennzeile);
  text += "\nbasis=" + Einpacken(a.basis) + "\narchiv=" + Einpacken(a.archiv) +
          "\narchivNeu=" + (a.archivNeu ? "1" : "0") + "\n";
  for (const AnsiString& n : a.vorher) text += "vorher=" + Einpacken(n) + "\n";
  for (const AnsiString& n : a.imArchiv) text += "imArchiv=" + Einpacken(n) + "\n";
  for (const Jahreswechselschritt& s : a.schritte)
    text += "schritt=" + Einpacken(s.von) + "\t" + Einpacken(s.nach) + "\t" +
            (s.archiviert ? "a" : "u") + "\n";
  return text;
}

// The record of `text` when it is one AufzeichnungText writes and every
// name a step renames is a valid single name; else nullopt.
std::optional<Aufzeichnung> AufzeichnungLesen(std::string_view text) {
  Aufzeichnung a;
  bool basis = false, archiv = false, neu = false;
  std::size_t pos = 0, nr = 0;
  while (pos < text.size()) {
    std::size_t ende = text.find('\n', pos);
    if (ende == std::string_view::npos) return std::nullopt;  // cut short
    const std::string_view zeile = text.substr(pos, ende - pos);
    pos = ende + 1;
    if (nr++ == 0) {
      if (zeile != kKennzeile) return std::nullopt;
      continue;
    }
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) return std::nullopt;
    const std::string_view schluessel = zeile.substr(0, gleich), wert = zeile.substr(gleich + 1);
    if (schluessel == "schritt") {
      const std::size_t t1 = wert.find('\t'), t2 = wert.rfind('\t');
      if (t1 == std::string_view::npos || t1 == t2) return std::nullopt;
      const auto von = Auspacken(wert.substr(0, t1));
      const auto nach = Auspacken(wert.substr(t1 + 1, t2 - t1 - 1));
      const std::string_view art = wert.substr(t2 + 1);
      if (!von || !nach || (art != "a" && art != "u")) return std::nullopt;
      if (!JahreswechselnameZulaessig(*von) || !JahreswechselnameZulaessig(*nach))
        return std::nullopt;
      a.schritte.push_back({*von, *nach, art == "a"});
      continue;
    }
    const auto name = Auspacken(wert);
    if (!name) return std::nullopt;
    if (schluessel == "basis" && !basis) {
      a.basis = *name;
      basis = true;
    } else if (schluessel == "archiv" && !archiv) {
      if (!JahreswechselnameZulaessig(*name)) return std::nullopt;
      a.archiv = *name;
      archiv = true;
    } else if (schluessel == "archivNeu" && !neu && (wert == "0" || wert == "1")) {
      a.archivNeu = wert == "1";
      neu = true;
    } else if (schluessel == "vorher") {
      a.vorher.push_back(*name);
    } else if (schluessel == "imArchiv") {
      a.imArchiv.push_back(*name);
    } else {
      return std::nullopt;
    }
  }
  if (!basis || !archiv || !neu) return std::nullopt;
  return a;
}

// The record for `basis`, read as the tool's own file: never through a
// link, at most its bound. nullopt when there is none, it cannot be believed
// or it belongs to another directory; `fehler` is set when it exists but
// cannot be read.
std::optional<Aufzeichnung> AufzeichnungFuer(Platform& platform, const AnsiString& basis,
                                             Ergebnis& fehler) {
  const AnsiString datei = JahreswechselAufzeichnung(platform);
  if (datei.empty()) return std::nullopt;
  std::string inhalt;
  const Ergebnis e = platform.DateiLesen(datei, inhalt, Lesegrenze::kEigeneDatei);
  if (!e) {
    if (!e.Ist(Fehlerart::NichtGefunden) && !e.Ist(Fehlerart::Vertauscht) &&
        !e.Ist(Fehlerart::KeineDatei) && !e.Ist(Fehlerart::ZuGross))
      fehler = e;
    return std::nullopt;
  }
  auto a = AufzeichnungLesen(inhalt);
  if (!a || a->basis != MitTrenner(basis)) return std::nullopt;
  return a;
}

std::vector<AnsiString> Sortiert(std::vector<AnsiString> namen) {
  std::sort(namen.begin(), namen.end());
  return namen;
}

// How many of the record's steps the disk shows done: the k for which the
// directories of basis and of the archive folder are exactly what the first
// k steps make of those before; nullopt when no k fits (something changed).
// A listing that fails sets `fehler`.
std::optional<std::size_t> ErledigteSchritte(Platform& platform, const Aufzeichnung& a,
                                             Ergebnis& fehler) {
  const AnsiString archivPfad = a.basis + a.archiv;
  std::vector<AnsiString> jetzt;
  for (AnsiString& n : Eintraege(platform, a.basis, true, &fehler))
    if (!(a.archivNeu && n == a.archiv)) jetzt.push_back(std::move(n));
  jetzt = Sortiert(std::move(jetzt));
  const std::vector<AnsiString> archivJetzt = Sortiert(
      platform.VerzeichnisExistiert(archivPfad) ? Eintraege(platform, archivPfad, true, &fehler)
                                                : std::vector<AnsiString>{});
  if (!fehler) return std::nullopt;
  std::vector<AnsiString> basisSoll = a.vorher, archivSoll = a.imArchiv;
  for (std::size_t k = 0;; ++k) {
    if (Sortiert(basisSoll) == jetzt && Sortiert(archivSoll) == archivJetzt) return k;
    if (k == a.schritte.size()) return std::nullopt;
    const Jahreswechselschritt& s = a.schritte[k];
    const auto alt = std::find(basisSoll.begin(), basisSoll.end(), s.von);
    if (alt == basisSoll.end()) return std::nullopt;
    basisSoll.erase(alt);
    (s.archiviert ? archivSoll : basisSoll).push_back(s.nach);
  }
}

// ---- The lock ---------------------------------------------------------------

class Sperre {
 public:
  Sperre(Platform& platform, const AnsiString& basis)
      : platform_(platform), pfad_(basis + AnsiString(kJahreswechselSperre)) {}
  ~Sperre() {
    if (gehalten_) platform_.Loeschen(pfad_);
  }
  // Creates the lock file exclusively (never through a link: an entry of
  // that name in any form counts as taken). A lock left by a run that died
  // long ago is removed first. On failure `grund` says who holds it or why.
  bool Nehmen(AnsiString& grund) {
    OffeneDatei datei;
    Ergebnis e = OffeneDatei::Oeffnen(platform_, pfad_, OeffnenArt::NeuExklusiv, datei);
    if (e.Ist(Fehlerart::Vorhanden) && VonAbgebrochenemLauf(platform_, pfad_) &&
        platform_.Loeschen(pfad_))
      e = OffeneDatei::Oeffnen(platform_, pfad_, OeffnenArt::NeuExklusiv, datei);
    if (!e) {
      std::string wer;
      if (e.Ist(Fehlerart::Vorhanden) && platform_.DateiLesen(pfad_, wer, kSperreLesen))
        grund = Trimmen(wer.substr(0, wer.find_first_of("\r\n")));
      else if (!e.Ist(Fehlerart::Vorhanden))
        grund = e.Grund();
      return false;
    }
    gehalten_ = true;
    const Zeitpunkt z = platform_.Jetzt();
    datei.AllesSchreiben(platform_.Benutzername() + " @ " + platform_.Rechnername() + ", " +
                         Dezimal(z.tag) + "." + Dezimal(z.monat) + "." + Dezimal(z.jahr) + " " +
                         Dezimal(z.stunde) + ":" + (z.minute < 10 ? "0" : "") + Dezimal(z.minute));
    datei.Schliessen();
    return true;
  }

 private:
  Platform& platform_;
  AnsiString pfad_;
  bool gehalten_ = false;
};

AnsiString ArchivPfad(const AnsiString& basis, const AnsiString& archiv) {
  return MitTrenner(basis + archiv);
}

AnsiString NachPfad(const AnsiString& basis, const AnsiString& archiv,
                    const Jahreswechselschritt& s) {
  return (s.archiviert ? ArchivPfad(basis, archiv) : basis) + s.nach;
}

// Takes `schritte` in order, one rename each (back from `nach` to `von`
// when `zurueck`), reporting each to `fortschritt` and logging it; stops
// between two when asked and at the first failure, noting in `bericht`
// what was done and why it stopped. True when every step was taken.
bool SchritteGehen(Platform& platform, const AnsiString& basis, const AnsiString& archiv,
                   const std::vector<Jahreswechselschritt>& schritte, bool zurueck,
                   Fortschritt* fortschritt, Jahreswechselbericht& bericht) {
  const std::size_t n = schritte.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Jahreswechselschritt& s = schritte[i];
    if (SollAufhoeren(fortschritt)) {
      bericht.ende = Jahreswechselende::abgebrochen;
      return false;
    }
    const AnsiString alt = basis + s.von, neu = NachPfad(basis, archiv, s);
    const AnsiString& von = zurueck ? neu : alt;
    const AnsiString& nach = zurueck ? alt : neu;
    FortschrittMelden(fortschritt, i, n, zurueck ? s.nach : s.von);
    const Ergebnis e = platform.Umbenennen(von, nach);
    if (!e) {
      bericht.ende = Jahreswechselende::fehlgeschlagen;
      bericht.klasse = zurueck ? s.nach : s.von;
      bericht.grund = e.Grund();
      return false;
    }
    if (zurueck)
      Protokoll::JahreswechselZurueck(platform, von, nach);
    else
      Protokoll::Jahreswechsel(platform, von, nach);
    bericht.erledigt.push_back(s);
  }
  FortschrittMelden(fortschritt, n, n);
  return true;
}

}  // namespace

// ---- Names and grades ---------------------------------------------------------

std::optional<int> Klassenstufe(std::string_view name) {
  const auto [anfang, laenge] = ErsteZahl(name);
  if (laenge == 0 || laenge > 2) return std::nullopt;
  int stufe = 0;
  for (std::size_t i = anfang; i < anfang + laenge; ++i) stufe = stufe * 10 + (name[i] - '0');
  if (stufe < 1 || stufe > kHoechsteStufe) return std::nullopt;
  return stufe;
}

AnsiString NameEineStufeHoeher(std::string_view name) {
  const auto stufe = Klassenstufe(name);
  if (!stufe) return {};
  const auto [anfang, laenge] = ErsteZahl(name);
  AnsiString zahl = Dezimal(*stufe + 1);
  if (zahl.size() < laenge) zahl.insert(0, laenge - zahl.size(), '0');
  return AnsiString(name.substr(0, anfang)) + zahl + AnsiString(name.substr(anfang + laenge));
}

int VorgeschlageneAbschlussstufe(const std::vector<AnsiString>& klassen) {
  int hoechste = kUeblicheAbschlussstufe;
  for (const AnsiString& k : klassen) hoechste = std::max(hoechste, Klassenstufe(k).value_or(0));
  return hoechste;
}

AnsiString ArchivordnerName(const Zeitpunkt& jetzt) {
  // The school year that ends in this year's summer: in spring the one
  // about to end, in autumn the one that has just ended.
  const int ende = jetzt.jahr;
  AnsiString zwei = Dezimal(ende % 100);
  if (zwei.size() < 2) zwei.insert(0, "0");
  return "Archiv " + Dezimal(ende - 1) + "-" + zwei;
}

bool JahreswechselnameZulaessig(std::string_view name) {
  if (!KlassennameZulaessig(AnsiString(name))) return false;
  if (name.find_first_not_of(' ') == std::string_view::npos) return false;
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// ---- The plan ------------------------------------------------------------------

std::vector<Planzeile> PlanVorschlagen(const std::vector<AnsiString>& klassen, int abschlussstufe) {
  std::vector<Planzeile> zeilen;
  for (const AnsiString& k : klassen) {
    Planzeile z{k, Vorhaben::bleibt, {}, 0};
    if (const auto stufe = Klassenstufe(k)) {
      if (*stufe >= abschlussstufe) {
        z.vorhaben = Vorhaben::archivieren;
      } else {
        z.vorhaben = Vorhaben::aufruecken;
        z.ziel = NameEineStufeHoeher(k);
      }
    }
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

Jahreswechselplan PlanLesen(Platform& platform, const AnsiString& basis,
                            std::optional<int> abschlussstufe, const AnsiString& archiv) {
  Jahreswechselplan plan;
  plan.basis = MitTrenner(basis);
  plan.archiv = archiv.empty() ? ArchivordnerName(platform.Jetzt()) : archiv;
  Klassenordnerliste liste;
  KlassenordnerLesen(platform, plan.basis, liste);
  std::vector<AnsiString> klassen;
  // The archive folders of earlier years are no classes.
  for (const AnsiString& k : liste.Namen())
    if (!GleichOhneFall(k, plan.archiv)) klassen.push_back(k);
  plan.zeilen =
      PlanVorschlagen(klassen, abschlussstufe.value_or(VorgeschlageneAbschlussstufe(klassen)));
  for (Planzeile& z : plan.zeilen)
    z.schueler = SchuelerdateienZaehlen(platform, plan.basis + z.klasse);
  return plan;
}

Planpruefung PlanPruefen(const Jahreswechselplan& plan, const std::vector<AnsiString>& eintraege,
                         const std::vector<AnsiString>& imArchiv) {
  Planpruefung pruefung;
  const auto& zeilen = plan.zeilen;
  const bool archivNoetig = std::any_of(zeilen.begin(), zeilen.end(), [](const Planzeile& z) {
    return z.vorhaben == Vorhaben::archivieren;
  });
  NamenOhneFall bewegte, archivInhalt;
  for (const Planzeile& z : zeilen)
    if (Bewegt(z)) bewegte.Hinzufuegen(z.klasse);
  for (const AnsiString& n : imArchiv) archivInhalt.Hinzufuegen(n);
  if (archivNoetig && (!JahreswechselnameZulaessig(plan.archiv) || bewegte.Enthaelt(plan.archiv)))
    pruefung.fehler.push_back({Planfehlerart::archivUngueltig, {}, plan.archiv});
  // Targets: each taken once, never an entry that stays.
  NamenOhneFall ziele;
  std::vector<std::vector<AnsiString>> nachZiel;  // per target: the classes that would take it
  for (const Planzeile& z : zeilen) {
    if (z.vorhaben == Vorhaben::archivieren) {
      if (!JahreswechselnameZulaessig(z.klasse))
        pruefung.fehler.push_back({Planfehlerart::zielUngueltig, {z.klasse}, z.klasse});
      else if (archivInhalt.Enthaelt(z.klasse))
        pruefung.fehler.push_back({Planfehlerart::imArchiv, {z.klasse}, plan.archiv});
      continue;
    }
    if (!Bewegt(z)) continue;
    if (!JahreswechselnameZulaessig(z.ziel) || !JahreswechselnameZulaessig(z.klasse)) {
      pruefung.fehler.push_back({Planfehlerart::zielUngueltig, {z.klasse}, z.ziel});
      continue;
    }
    const std::size_t nummer = ziele.Hinzufuegen(z.ziel).first;
    if (nummer == nachZiel.size()) nachZiel.emplace_back();
    nachZiel[nummer].push_back(z.klasse);
    const bool frei = GleichOhneFall(z.ziel, z.klasse) || bewegte.Enthaelt(z.ziel);
    const bool belegt =
        std::any_of(eintraege.begin(), eintraege.end(),
                    [&](const AnsiString& e) { return GleichOhneFall(e, z.ziel); }) ||
        std::any_of(zeilen.begin(), zeilen.end(),
                    [&](const Planzeile& o) { return GleichOhneFall(o.klasse, z.ziel); }) ||
        (archivNoetig && GleichOhneFall(z.ziel, plan.archiv));
    if (belegt && !frei)
      pruefung.fehler.push_back({Planfehlerart::zielVorhanden, {z.klasse}, z.ziel});
  }
  for (const Planzeile& z : zeilen) {
    if (!Bewegt(z) || z.vorhaben != Vorhaben::aufruecken) continue;
    const std::size_t nummer = ziele.Finden(z.ziel);
    if (nummer == NamenOhneFall::npos || nachZiel[nummer].size() < 2) continue;
    pruefung.fehler.push_back({Planfehlerart::zielDoppelt, nachZiel[nummer], z.ziel});
    nachZiel[nummer].clear();  // named once
  }
  Reihenfolge(plan, pruefung);
  return pruefung;
}

Planpruefung PlanPruefen(Platform& platform, const Jahreswechselplan& plan) {
  const AnsiString archiv = ArchivPfad(plan.basis, plan.archiv);
  const bool archivDa = platform.VerzeichnisExistiert(archiv);
  const std::vector<AnsiString> eintraege = Eintraege(platform, plan.basis, false);
  Planpruefung pruefung = PlanPruefen(
      plan, eintraege, archivDa ? Eintraege(platform, archiv, false) : std::vector<AnsiString>{});
  // A file under the archive folder's name leaves no room for it.
  const bool archivNoetig = std::any_of(plan.zeilen.begin(), plan.zeilen.end(), [](const auto& z) {
    return z.vorhaben == Vorhaben::archivieren;
  });
  const Planfehler archivFehler{Planfehlerart::archivUngueltig, {}, plan.archiv};
  if (archivNoetig && !archivDa &&
      std::any_of(eintraege.begin(), eintraege.end(),
                  [&](const AnsiString& e) { return GleichOhneFall(e, plan.archiv); }) &&
      std::find(pruefung.fehler.begin(), pruefung.fehler.end(), archivFehler) ==
          pruefung.fehler.end())
    pruefung.fehler.push_back(archivFehler);
  return pruefung;
}

AnsiString PlanfehlerText(const Planfehler& f) {
  AnsiString klassen;
  for (const AnsiString& k : f.klassen) klassen += (klassen.empty() ? "\"" : ", \"") + k + "\"";
  const AnsiString erste = f.klassen.empty() ? AnsiString() : f.klassen.front();
  switch (f.art) {
    case Planfehlerart::zielUngueltig:
      return MeldungAnsi(T::PlanZielUngueltig, {erste, f.ziel});
    case Planfehlerart::zielDoppelt:
      return MeldungAnsi(T::PlanZielDoppelt, {klassen, f.ziel});
    case Planfehlerart::zielVorhanden:
      return MeldungAnsi(T::PlanZielVorhanden, {erste, f.ziel});
    case Planfehlerart::imArchiv:
      return MeldungAnsi(T::PlanImArchiv, {erste, f.ziel});
    case Planfehlerart::archivUngueltig:
      return MeldungAnsi(T::PlanArchivUngueltig, {f.ziel});
    case Planfehlerart::kreis:
      return MeldungAnsi(T::PlanKreis, {klassen});
  }
  return {};
}

AnsiString VorhabenText(const Planzeile& zeile, const AnsiString& archiv) {
  if (zeile.vorhaben == Vorhaben::archivieren) return MeldungAnsi(T::VorschauArchiv, {archiv});
  if (Bewegt(zeile)) return MeldungAnsi(T::VorschauAufruecken, {zeile.ziel});
  return MeldungAnsi(T::VorschauBleibt);
}

// ---- The run and the way back ---------------------------------------------------

AnsiString JahreswechselAufzeichnung(Platform& platform) {
  const AnsiString ordner = Verwaltungsordner(platform);
  return ordner.empty() ? AnsiString() : ordner + "schuljahreswechsel.txt";
}

Jahreswechselbericht JahreswechselAusfuehren(Platform& platform, const Jahreswechselplan& plan,
                                             Fortschritt* fortschritt) {
  Jahreswechselbericht bericht;
  bericht.archiv = plan.archiv;
  const AnsiString basis = MitTrenner(plan.basis);
  Sperre sperre(platform, basis);
  if (!sperre.Nehmen(bericht.grund)) {
    bericht.ende = Jahreswechselende::gesperrt;
    return bericht;
  }
  // The disk may have changed since the plan was shown: checked again here,
  // under the lock.
  bericht.pruefung = PlanPruefen(platform, plan);
  if (!bericht.pruefung.ok()) {
    bericht.ende = Jahreswechselende::planFehlerhaft;
    return bericht;
  }
  Aufzeichnung a;
  a.basis = basis;
  a.archiv = plan.archiv;
  for (const std::size_t i : bericht.pruefung.reihenfolge) {
    const Planzeile& z = plan.zeilen[i];
    const bool archiviert = z.vorhaben == Vorhaben::archivieren;
    a.schritte.push_back({z.klasse, archiviert ? z.klasse : z.ziel, archiviert});
  }
  if (a.schritte.empty()) return bericht;
  const AnsiString archivPfad = ArchivPfad(basis, plan.archiv);
  const bool archivNoetig =
      std::any_of(a.schritte.begin(), a.schritte.end(), [](const auto& s) { return s.archiviert; });
  a.archivNeu = archivNoetig && !platform.VerzeichnisExistiert(archivPfad);
  // Without its record (and the listings in it) the change could not be
  // taken back: not begun.
  Ergebnis e;
  a.vorher = Eintraege(platform, basis, true, &e);
  if (!a.archivNeu && platform.VerzeichnisExistiert(archivPfad))
    a.imArchiv = Eintraege(platform, archivPfad, true, &e);
  const AnsiString datei = JahreswechselAufzeichnung(platform);
  if (e && datei.empty()) e = Ergebnis::Aus(Fehlerart::NichtGefunden);
  if (e) e = platform.VerzeichnisAnlegen(Verwaltungsordner(platform));
  if (e) e = DateiSicherSchreiben(platform, datei, AufzeichnungText(a));
  if (!e) {
    bericht.ende = Jahreswechselende::keineAufzeichnung;
    bericht.grund = e.Grund();
    return bericht;
  }
  if (a.archivNeu) {
    e = platform.VerzeichnisAnlegen(archivPfad);
    if (!e) {
      bericht.ende = Jahreswechselende::fehlgeschlagen;
      bericht.klasse = a.schritte.front().von;
      bericht.grund = e.Grund();
      return bericht;
    }
    Protokoll::ArchivordnerAngelegt(platform, archivPfad);
  }
  SchritteGehen(platform, basis, plan.archiv, a.schritte, false, fortschritt, bericht);
  return bericht;
}

namespace {

// The way back as the record and the disk give it: the steps to take back,
// newest first; `a` gets the record when there is one.
Jahreswechselbericht Rueckweg(Platform& platform, const AnsiString& basis,
                              std::optional<Aufzeichnung>& a) {
  Jahreswechselbericht bericht;
  Ergebnis fehler;
  a = AufzeichnungFuer(platform, basis, fehler);
  std::optional<std::size_t> k;
  if (a) {
    bericht.archiv = a->archiv;
    k = ErledigteSchritte(platform, *a, fehler);
  }
  if (!fehler) {
    bericht.ende = Jahreswechselende::fehlgeschlagen;
    bericht.grund = fehler.Grund();
  } else if (!a) {
    bericht.ende = Jahreswechselende::nichtsZuTun;
  } else if (!k) {
    bericht.ende = Jahreswechselende::geaendert;
  } else if (*k == 0) {
    bericht.ende = Jahreswechselende::nichtsZuTun;
  } else {
    for (std::size_t i = *k; i-- > 0;) bericht.erledigt.push_back(a->schritte[i]);
  }
  return bericht;
}

}  // namespace

Jahreswechselbericht RueckgaengigPruefen(Platform& platform, const AnsiString& basis) {
  std::optional<Aufzeichnung> a;
  return Rueckweg(platform, MitTrenner(basis), a);
}

Jahreswechselbericht JahreswechselRueckgaengig(Platform& platform, const AnsiString& basis,
                                               Fortschritt* fortschritt) {
  const AnsiString b = MitTrenner(basis);
  Jahreswechselbericht bericht;
  Sperre sperre(platform, b);
  if (!sperre.Nehmen(bericht.grund)) {
    bericht.ende = Jahreswechselende::gesperrt;
    return bericht;
  }
  std::optional<Aufzeichnung> a;
  const Jahreswechselbericht plan = Rueckweg(platform, b, a);
  bericht.archiv = plan.archiv;
  // A record of a change that did nothing (stopped before its first step)
  // is cleared away below like one taken back.
  const bool leer = plan.ende == Jahreswechselende::nichtsZuTun && a;
  if (plan.ende != Jahreswechselende::fertig && !leer) {
    bericht.ende = plan.ende;
    bericht.grund = plan.grund;
    return bericht;
  }
  if (!SchritteGehen(platform, b, plan.archiv, plan.erledigt, true, fortschritt, bericht))
    return bericht;
  // All back: the archive folder this change made goes when nothing else
  // is in it, then the record (a failure there leaves a record that finds
  // nothing left to take back).
  if (a->archivNeu && platform.VerzeichnisEntfernen(ArchivPfad(b, a->archiv)))
    Protokoll::ArchivordnerEntfernt(platform, ArchivPfad(b, a->archiv));
  platform.Loeschen(JahreswechselAufzeichnung(platform));
  if (leer) bericht.ende = Jahreswechselende::nichtsZuTun;
  return bericht;
}

AnsiString SchrittText(const Jahreswechselschritt& s, const AnsiString& archiv) {
  const AnsiString nach = s.archiviert ? archiv + kTrenner + s.nach : s.nach;
  return MeldungAnsi(T::JahreswechselSchritt, {s.von, nach});
}

AnsiString JahreswechselMeldung(const Jahreswechselbericht& b, bool rueckgaengig) {
  AnsiString erledigt;
  for (const Jahreswechselschritt& s : b.erledigt) erledigt += "\r" + SchrittText(s, b.archiv);
  const AnsiString bisher =
      b.erledigt.empty()
          ? "\r\r" + MeldungAnsi(T::JahreswechselNichtsVeraendert)
          : "\r\r" +
                MeldungAnsi(rueckgaengig ? T::RueckgaengigErledigt : T::JahreswechselErledigt) +
                erledigt;
  switch (b.ende) {
    case Jahreswechselende::fertig: {
      if (rueckgaengig)
        return MeldungAnsi(T::RueckgaengigFertig,
                           {Dezimal(static_cast<long long>(b.erledigt.size()))});
      const auto archiviert = std::count_if(b.erledigt.begin(), b.erledigt.end(),
                                            [](const auto& s) { return s.archiviert; });
      return MeldungAnsi(T::JahreswechselFertig,
                         {Dezimal(static_cast<long long>(b.erledigt.size()) - archiviert),
                          Dezimal(archiviert), b.archiv}) +
             erledigt;
    }
    case Jahreswechselende::planFehlerhaft: {
      AnsiString text = MeldungAnsi(T::JahreswechselPlanFehlerhaft);
      for (const Planfehler& f : b.pruefung.fehler) text += "\r" + PlanfehlerText(f);
      return text;
    }
    case Jahreswechselende::gesperrt:
      return MeldungAnsi(T::JahreswechselGesperrt, {b.grund.empty() ? AnsiString("?") : b.grund,
                                                    AnsiString(kJahreswechselSperre)});
    case Jahreswechselende::abgebrochen:
      return MeldungAnsi(T::JahreswechselAbgebrochen) + bisher;
    case Jahreswechselende::fehlgeschlagen:
      // Nothing begun: the directory or the record could not be read.
      if (b.klasse.empty())
        return MeldungAnsi(T::JahreswechselNichtsVeraendert) + "\r\r" +
               MeldungAnsi(T::Grund, {b.grund});
      return MeldungAnsi(rueckgaengig ? T::RueckgaengigFehler : T::JahreswechselFehler,
                         {b.klasse}) +
             "\r\r" + MeldungAnsi(T::Grund, {b.grund}) + bisher;
    case Jahreswechselende::keineAufzeichnung:
      return MeldungAnsi(T::JahreswechselKeineAufzeichnung) + "\r\r" +
             MeldungAnsi(T::Grund, {b.grund});
    case Jahreswechselende::nichtsZuTun:
      return MeldungAnsi(T::RueckgaengigNichts);
    case Jahreswechselende::geaendert:
      return MeldungAnsi(T::RueckgaengigGeaendert);
  }
  return {};
}
