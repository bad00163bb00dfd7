#include "config/Lernprogramme.h"

#include <algorithm>
#include <deque>
#include <map>
#include <numeric>
#include <set>

#include "common/Lesegrenzen.h"
#include "common/Meldungen.h"
#include "config/Schreibtest.h"

namespace {

constexpr const char* kIniName = "netzwerk.ini";
constexpr const char* kUsername = "%USERNAME%";

// The bound of a netzwerk.ini, on the entry itself: a link found by the
// search was planted or made by someone else and is never followed.
constexpr Leseart kIniSelbst{Lesegrenze::kNetzIni.hoechstens, false, false};

// Folders of the system no learning program is installed in, anywhere.
constexpr const char* kSystemordner[] = {"$Recycle.Bin", "System Volume Information", "RECYCLER",
                                         "lost+found"};
// Below the root of a file system: the system's own trees.
constexpr const char* kSystemwurzeln[] = {"proc", "sys", "dev", "run", "Windows"};

bool IstSystemordner(const AnsiString& name, bool unterWurzel) {
  for (const char* s : kSystemordner)
    if (GleichOhneFall(name, s)) return true;
  if (unterWurzel)
    for (const char* s : kSystemwurzeln)
      if (GleichOhneFall(name, s)) return true;
  return false;
}

// A path as compared: without its separator at the end, case ignored by
// the caller.
AnsiString Vergleichsform(AnsiString pfad) {
  while (pfad.size() > 1 && IstTrenner(pfad.back()) && !IstWurzel(pfad)) pfad.pop_back();
  return GrossAscii(pfad);
}

// What an installation's student data is compared by: the folder here where
// known, else the value as written; own files are their own kind.
AnsiString Datenschluessel(const Lernprogramm& p) {
  if (p.eigeneDateien) return "\x01";
  if (Trimmen(p.lzkVerzeichnis).empty()) return "\x02" + Vergleichsform(p.verzeichnis);
  if (!p.ort.pfad.empty()) return Vergleichsform(p.ort.pfad);
  return Vergleichsform(Trimmen(p.lzkVerzeichnis));
}

// Whether a folder exists, looked up once per search: most installations
// name the same student data.
class Ordnerbestand {
 public:
  explicit Ordnerbestand(Platform& platform) : platform_(platform) {}
  bool Existiert(const AnsiString& pfad) {
    const auto [it, neu] = bekannt_.try_emplace(pfad, false);
    if (neu) it->second = platform_.VerzeichnisExistiert(pfad);
    return it->second;
  }

 private:
  Platform& platform_;
  std::map<AnsiString, bool> bekannt_;
};

// Fills in what the file says and what is wrong with the place it names.
// Gives the folder of the student data that the search must not enter: the
// local folder of LZKVERZEICHNIS, or for a path per student the part before
// the name with %USERNAME%; "" when it names none here (own files, blank,
// not mapped).
AnsiString Auswerten(Lernprogramm& p, const std::string& inhalt, const Pfadzuordnungen& zuordnungen,
                     Ordnerbestand& ordner) {
  const IniZeilen zeilen = IniDekodieren(inhalt);
  const TNetziniRecord werte = NetziniAuswerten(zeilen);
  p.kodierung = zeilen.Kodierung();
  p.eigeneDateien = werte.benutzeEigeneDateien;
  p.lzkVerzeichnis = werte.lzkVerzeichnis;
  p.passwortGesetzt = PasswortStand(werte.passwort) != Passwortstand::Keins;
  // As the main window resolves it, without the user's name: a path per
  // student is checked up to the folder that holds the students' folders.
  AnsiString ziel = Trimmen(werte.lzkVerzeichnis);
  if (const std::size_t u = FindeOhneFall(ziel, kUsername); u != AnsiString::npos)
    ziel = Verzeichnisteil(std::string_view(ziel).substr(0, u));
  if (p.eigeneDateien) return {};
  p.ort =
      ziel.empty() ? Aufloesung{Zuordnungsart::Lokal, p.verzeichnis} : zuordnungen.Aufloesen(ziel);
  if (p.ort.pfad.empty())
    p.probleme.push_back(Lernprogrammproblem::NichtErreichbar);
  else if (!ordner.Existiert(p.ort.pfad))
    p.probleme.push_back(Lernprogrammproblem::OrdnerFehlt);
  return ziel.empty() || p.ort.pfad.empty() ? AnsiString() : Vergleichsform(p.ort.pfad);
}

// Whether the settings could be saved; `gelesen` is the state of the file as
// read (its read-only state needs no second look), null for a file that
// could not be read. Only asks, never writes: the save's own write test
// makes a file in the folder.
Beschreibbarkeit BeschreibbarkeitPruefen(Platform& platform, const Lernprogramm& p,
                                         const Dateimerkmale* gelesen) {
  if (!Programmordnersperre(platform, p.verzeichnis).empty())
    return Beschreibbarkeit::Programmordner;
  bool geschuetzt = false;
  if (gelesen)
    geschuetzt = (gelesen->rechte & 0222) == 0;
  else if (!platform.IstSchreibgeschuetzt(p.iniPfad, geschuetzt))
    return Beschreibbarkeit::KeinZugriff;
  // A read-only file is one the save makes writable first, when it may.
  if (geschuetzt) return Beschreibbarkeit::Schreibgeschuetzt;
  return platform.SchreibrechtPruefen(p.iniPfad) ? Beschreibbarkeit::Ja
                                                 : Beschreibbarkeit::KeinZugriff;
}

struct Ordner {
  AnsiString pfad;
  int tiefe;
};

class Suche {
 public:
  Suche(Platform& platform, const Pfadzuordnungen& zuordnungen, int tiefe, Fortschritt* f)
      : platform_(platform),
        zuordnungen_(zuordnungen),
        tiefe_(tiefe),
        fortschritt_(f),
        ordnerbestand_(platform) {}

  // Breadth first: the installations of a level are read before the level
  // below is entered, so a student-data directory beside them is known
  // before the search would walk through its class folders.
  void Laufen(const AnsiString& wurzel) {
    std::deque<Ordner> offen{{wurzel, 0}};
    while (!offen.empty()) {
      if (SollAufhoeren(fortschritt_)) {
        ergebnis_.abgebrochen = true;
        break;
      }
      const Ordner ordner = offen.front();
      offen.pop_front();
      if (Datenverzeichnis(ordner.pfad)) continue;
      Auflisten(ordner, offen);
      ++ergebnis_.ordner;
      FortschrittMelden(fortschritt_, ergebnis_.ordner, 0, ordner.pfad);
    }
  }

  Lernprogrammsuche Ergebnis() && { return std::move(ergebnis_); }

 private:
  // Compared with the Vergleichsform of each without making one of `pfad`:
  // it is asked for every folder.
  bool Datenverzeichnis(std::string_view pfad) const {
    while (pfad.size() > 1 && IstTrenner(pfad.back()) && !IstWurzel(pfad)) pfad.remove_suffix(1);
    for (const AnsiString& wurzel : datenwurzeln_)
      if (std::equal(pfad.begin(), pfad.end(), wurzel.begin(), wurzel.end(),
                     [](char a, char b) { return GrossZeichen(a) == b; }))
        return true;
    return false;
  }

  void Auflisten(const Ordner& ordner, std::deque<Ordner>& offen) {
    const AnsiString basis = MitTrenner(ordner.pfad);
    std::vector<AnsiString> unterordner;
    AnsiString ini;
    bool schuelerdateien = false;
    const bool unterWurzel = IstWurzel(ordner.pfad);
    const ::Ergebnis e = platform_.Auflisten(basis, [&](const Verzeichniseintrag& v) {
      if (v.verzeichnis && !v.verknuepfung) {
        if (!v.versteckt && !IstSystemordner(v.name, unterWurzel)) unterordner.push_back(v.name);
        return;
      }
      if (GleichOhneFall(v.name, kIniName)) {
        ini = v.name;
      } else if (!v.verzeichnis && EndetOhneFall(v.name, ".LZK")) {
        schuelerdateien = true;
      }
    });
    if (!e) {
      ergebnis_.hinweise.push_back({Suchhinweisart::OrdnerNichtLesbar, ordner.pfad, e});
      return;
    }
    if (!ini.empty()) Lesen(ordner.pfad, basis + ini);
    // A folder of student files is a class folder or a student-data
    // directory: what lies below it is the students'.
    if (schuelerdateien || ordner.tiefe >= tiefe_) return;
    std::sort(unterordner.begin(), unterordner.end(),
              [](const AnsiString& a, const AnsiString& b) { return VergleichOhneFall(a, b) < 0; });
    for (const AnsiString& name : unterordner) offen.push_back({basis + name, ordner.tiefe + 1});
  }

  void Lesen(const AnsiString& verzeichnis, const AnsiString& iniPfad) {
    std::string inhalt;
    Dateimerkmale merkmale;
    const ::Ergebnis e = platform_.DateiLesen(iniPfad, inhalt, kIniSelbst, &merkmale);
    if (e.Ist(Fehlerart::Vertauscht)) {
      ergebnis_.hinweise.push_back({Suchhinweisart::IniVerknuepfung, iniPfad, e});
      return;
    }
    if (e.Ist(Fehlerart::KeineDatei)) {
      ergebnis_.hinweise.push_back({Suchhinweisart::IniKeineDatei, iniPfad, e});
      return;
    }
    Lernprogramm p;
    p.verzeichnis = verzeichnis;
    p.iniPfad = iniPfad;
    if (e) {
      // The same file reached through another path (a bind mount, a second
      // name) is one installation.
      if (!gelesen_.insert({merkmale.kennung.geraet, merkmale.kennung.nummer}).second) return;
      p.kennung = merkmale.kennung;
      p.lesbar = true;
      if (const AnsiString wurzel = Auswerten(p, inhalt, zuordnungen_, ordnerbestand_);
          !wurzel.empty())
        datenwurzeln_.insert(wurzel);
    } else {
      p.lesefehler = e.Grund();
      p.probleme.push_back(Lernprogrammproblem::NichtLesbar);
    }
    p.beschreibbar = BeschreibbarkeitPruefen(platform_, p, p.lesbar ? &merkmale : nullptr);
    ergebnis_.programme.push_back(std::move(p));
  }

  Platform& platform_;
  const Pfadzuordnungen& zuordnungen_;
  int tiefe_;
  Fortschritt* fortschritt_;
  Ordnerbestand ordnerbestand_;
  // The student-data directories found (Vergleichsform), each once: most
  // installations name the same one, and every folder is compared with them.
  std::set<AnsiString> datenwurzeln_;
  // The identities of the files read so far.
  std::set<std::pair<std::uint64_t, std::uint64_t>> gelesen_;
  Lernprogrammsuche ergebnis_;
};

// Marks the installations whose student data differs from what most name,
// and those without a password; sorts the list.
void Vergleichen(Lernprogrammsuche& suche) {
  std::map<AnsiString, std::size_t> zaehler;
  for (const Lernprogramm& p : suche.programme)
    if (p.lesbar) ++zaehler[Datenschluessel(p)];
  const AnsiString* meist = nullptr;
  std::size_t hoechst = 0, gleichauf = 0;
  for (const auto& [schluessel, n] : zaehler) {
    if (n > hoechst) {
      hoechst = n;
      meist = &schluessel;
      gleichauf = 0;
    } else if (n == hoechst) {
      ++gleichauf;
    }
  }
  const bool mehrheit = meist && gleichauf == 0 && zaehler.size() > 1;
  for (Lernprogramm& p : suche.programme) {
    if (!p.lesbar) continue;
    if (mehrheit && Datenschluessel(p) != *meist) {
      p.probleme.push_back(Lernprogrammproblem::Abweichend);
    } else if (mehrheit && suche.ueblichesVerzeichnis.empty()) {
      suche.ueblichesVerzeichnis = p.eigeneDateien            ? MeldungAnsi(T::SpalteEigeneDateien)
                                   : p.lzkVerzeichnis.empty() ? p.verzeichnis
                                                              : p.lzkVerzeichnis;
    }
    if (!p.passwortGesetzt) p.probleme.push_back(Lernprogrammproblem::KeinPasswort);
    std::sort(p.probleme.begin(), p.probleme.end());
  }
  // The order is found on the places in the list, so each installation is
  // moved once.
  std::vector<std::size_t> folge(suche.programme.size());
  std::iota(folge.begin(), folge.end(), std::size_t{0});
  std::stable_sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) {
    return VergleichOhneFall(suche.programme[a].verzeichnis, suche.programme[b].verzeichnis) < 0;
  });
  std::vector<Lernprogramm> sortiert;
  sortiert.reserve(folge.size());
  for (const std::size_t i : folge) sortiert.push_back(std::move(suche.programme[i]));
  suche.programme = std::move(sortiert);
}

}  // namespace

std::size_t Lernprogrammsuche::MitProblemen() const {
  return static_cast<std::size_t>(
      std::count_if(programme.begin(), programme.end(),
                    [](const Lernprogramm& p) { return !p.probleme.empty(); }));
}

Lernprogrammsuche LernprogrammeSuchen(Platform& platform, const AnsiString& wurzel,
                                      const Pfadzuordnungen& zuordnungen, int tiefe,
                                      Fortschritt* fortschritt) {
  Suche suche(platform, zuordnungen, tiefe, fortschritt);
  suche.Laufen(wurzel);
  Lernprogrammsuche ergebnis = std::move(suche).Ergebnis();
  Vergleichen(ergebnis);
  return ergebnis;
}

const char* ProblemKennwort(Lernprogrammproblem problem) {
  switch (problem) {
    case Lernprogrammproblem::NichtLesbar:
      return "nicht-lesbar";
    case Lernprogrammproblem::OrdnerFehlt:
      return "ordner-fehlt";
    case Lernprogrammproblem::NichtErreichbar:
      return "nicht-erreichbar";
    case Lernprogrammproblem::Abweichend:
      return "abweichend";
    case Lernprogrammproblem::KeinPasswort:
      return "kein-passwort";
  }
  return "";
}

AnsiString ProblemText(const Lernprogramm& p, Lernprogrammproblem problem,
                       const Lernprogrammsuche& suche) {
  switch (problem) {
    case Lernprogrammproblem::NichtLesbar:
      return MeldungAnsi(T::ProblemNichtLesbar, {p.lesefehler});
    case Lernprogrammproblem::OrdnerFehlt:
      return MeldungAnsi(T::ProblemOrdnerFehlt, {p.ort.pfad});
    case Lernprogrammproblem::NichtErreichbar:
      return MeldungAnsi(T::ProblemNichtErreichbar, {p.lzkVerzeichnis});
    case Lernprogrammproblem::Abweichend:
      return MeldungAnsi(T::ProblemAbweichend, {suche.ueblichesVerzeichnis});
    case Lernprogrammproblem::KeinPasswort:
      return MeldungAnsi(T::ProblemKeinPasswort);
  }
  return {};
}

AnsiString SuchhinweisText(const Suchhinweis& h) {
  switch (h.art) {
    case Suchhinweisart::OrdnerNichtLesbar:
      return MeldungAnsi(T::HinweisOrdnerNichtLesbar, {h.pfad, h.fehler.Grund()});
    case Suchhinweisart::IniVerknuepfung:
      return MeldungAnsi(T::HinweisIniVerknuepfung, {h.pfad});
    case Suchhinweisart::IniKeineDatei:
      return MeldungAnsi(T::HinweisIniKeineDatei, {h.pfad});
  }
  return {};
}

const char* KodierungName(IniKodierung kodierung) {
  switch (kodierung) {
    case IniKodierung::Ansi:
      return "ANSI";
    case IniKodierung::Utf8:
      return "UTF-8";
    case IniKodierung::Utf16LE:
      return "UTF-16 LE";
    case IniKodierung::Utf16BE:
      return "UTF-16 BE";
  }
  return "";
}

AnsiString BeschreibbarkeitText(Beschreibbarkeit b) {
  switch (b) {
    case Beschreibbarkeit::Ja:
      return MeldungAnsi(T::SchreibbarJa);
    case Beschreibbarkeit::Programmordner:
      return MeldungAnsi(T::SchreibbarProgrammordner);
    case Beschreibbarkeit::Schreibgeschuetzt:
      return MeldungAnsi(T::SchreibbarSchreibgeschuetzt);
    case Beschreibbarkeit::KeinZugriff:
      return MeldungAnsi(T::SchreibbarKeinZugriff);
  }
  return {};
}

AnsiString SuchzeileText(const Lernprogrammsuche& suche) {
  AnsiString text;
  const std::size_t n = suche.programme.size();
  if (n == 0)
    text = MeldungAnsi(T::SuchzeileKeine);
  else if (n == 1)
    text = MeldungAnsi(T::SuchzeileEins, {Dezimal(suche.MitProblemen())});
  else
    text = MeldungAnsi(T::SuchzeileAnzahl,
                       {Dezimal(static_cast<long long>(n)), Dezimal(suche.MitProblemen())});
  return suche.abgebrochen ? MeldungAnsi(T::SucheAbgebrochen) + text : text;
}

// ---- Settings applied to many -------------------------------------------------

Sammelwerte Sammelwerte::AusKopie(const TNetziniRecord& kopie) {
  return Sammelwerte{kopie.benutzeEigeneDateien, kopie.lzkVerzeichnis, kopie.passwort};
}

std::vector<Uebernahme> UebernahmePlanen(Platform& platform,
                                         const std::vector<AnsiString>& verzeichnisse,
                                         const Sammelwerte& werte, Fortschritt* fortschritt) {
  std::vector<Uebernahme> plaene;
  for (const AnsiString& verzeichnis : verzeichnisse) {
    if (SollAufhoeren(fortschritt)) break;
    FortschrittMelden(fortschritt, plaene.size(), verzeichnisse.size(), verzeichnis);
    Uebernahme u;
    u.verzeichnis = verzeichnis;
    const Ladeergebnis geladen = u.einstellungen.Laden(platform, verzeichnis);
    if (geladen != Ladeergebnis::Geladen) {
      u.plan = Uebernahmeplan::NichtLesbar;
      u.grund = geladen == Ladeergebnis::Lesefehler
                    ? u.einstellungen.Lesefehler()
                    : Ergebnis::Aus(Fehlerart::NichtGefunden).Grund();
    } else if (!Programmordnersperre(platform, verzeichnis).empty()) {
      u.plan = Uebernahmeplan::Gesperrt;
    } else {
      const TNetziniRecord& alt = u.einstellungen.Werte();
      u.neu = alt;
      if (werte.eigeneDateien) u.neu.benutzeEigeneDateien = *werte.eigeneDateien;
      if (werte.lzkVerzeichnis) u.neu.lzkVerzeichnis = Trimmen(*werte.lzkVerzeichnis);
      if (werte.passwort) u.neu.passwort = *werte.passwort;
      u.aenderungen = Wertaenderungen(alt, u.neu);
      u.plan = u.aenderungen.empty() ? Uebernahmeplan::Gleich : Uebernahmeplan::Aendern;
    }
    plaene.push_back(std::move(u));
  }
  FortschrittMelden(fortschritt, plaene.size(), verzeichnisse.size());
  return plaene;
}

namespace {

Uebernahmeergebnis Anwenden(Platform& platform, Uebernahme& u) {
  Uebernahmeergebnis r{u.verzeichnis, Uebernahmeausgang::Unveraendert, {}};
  switch (u.plan) {
    case Uebernahmeplan::Gleich:
      return r;
    case Uebernahmeplan::Gesperrt:
      r.ausgang = Uebernahmeausgang::Gesperrt;
      return r;
    case Uebernahmeplan::NichtLesbar:
      r.ausgang = Uebernahmeausgang::NichtLesbar;
      r.meldung = u.grund;
      return r;
    case Uebernahmeplan::Aendern:
      break;
  }
  Einstellungen& e = u.einstellungen;
  e.Bearbeiten(u.neu);
  const Speicherpruefung pruefung = e.SpeichernPruefen(platform);
  if (pruefung == Speicherpruefung::lesefehler) {
    r.ausgang = Uebernahmeausgang::NichtLesbar;
    r.meldung = e.Lesefehler();
    return r;
  }
  if (pruefung != Speicherpruefung::frei) {
    e.SpeichernAbbrechen();
    r.ausgang = Uebernahmeausgang::Geaendert;
    return r;
  }
  const Schreibtestergebnis test = TesteSchreibzugriff(platform, e.Speicherordner(), false);
  if (test.stand != Schreibzugriff::gegeben) {
    r.ausgang = Uebernahmeausgang::KeinZugriff;
    r.meldung = SchreibtestMeldung(test, e.Speicherordner());
    return r;
  }
  if (const Inischreibung schreibung = e.Schreiben(platform, u.neu); !schreibung) {
    r.ausgang = Uebernahmeausgang::Fehlgeschlagen;
    r.meldung = NetziniSchreibfehler(schreibung);
    return r;
  }
  r.ausgang = Uebernahmeausgang::Gespeichert;
  return r;
}

// "KEY: old -> new" for each change; the password only as newly set.
AnsiString Aenderungstext(const std::vector<Wertaenderung>& aenderungen) {
  AnsiString text;
  const auto wert = [](const AnsiString& w) { return w.empty() ? AnsiString("\"\"") : w; };
  for (const Wertaenderung& a : aenderungen) {
    if (!text.empty()) text += "; ";
    text += a.schluessel + ": ";
    text += a.geheim ? MeldungAnsi(T::PasswortNeu)
                     : MeldungAnsi(T::WertAenderung, {wert(a.alt), wert(a.neu)});
  }
  return text;
}

}  // namespace

std::vector<Uebernahmeergebnis> UebernahmeAusfuehren(Platform& platform,
                                                     std::vector<Uebernahme>& plaene,
                                                     Fortschritt* fortschritt) {
  std::vector<Uebernahmeergebnis> ergebnisse;
  for (Uebernahme& u : plaene) {
    if (SollAufhoeren(fortschritt)) {
      ergebnisse.push_back({u.verzeichnis, Uebernahmeausgang::Ausgelassen, {}});
      continue;
    }
    FortschrittMelden(fortschritt, ergebnisse.size(), plaene.size(), u.verzeichnis);
    ergebnisse.push_back(Anwenden(platform, u));
  }
  FortschrittMelden(fortschritt, ergebnisse.size(), plaene.size());
  return ergebnisse;
}

AnsiString UebernahmeZeile(const Uebernahme& u) {
  switch (u.plan) {
    case Uebernahmeplan::Aendern:
      return u.verzeichnis + ": " + Aenderungstext(u.aenderungen);
    case Uebernahmeplan::Gleich:
      return MeldungAnsi(T::PlanGleich, {u.verzeichnis});
    case Uebernahmeplan::Gesperrt:
      return MeldungAnsi(T::PlanGesperrt, {u.verzeichnis});
    case Uebernahmeplan::NichtLesbar:
      return MeldungAnsi(T::PlanNichtLesbar, {u.verzeichnis, u.grund});
  }
  return {};
}

AnsiString ErgebnisZeile(const Uebernahmeergebnis& r) {
  switch (r.ausgang) {
    case Uebernahmeausgang::Gespeichert:
      return MeldungAnsi(T::AusgangGespeichert, {r.verzeichnis});
    case Uebernahmeausgang::Unveraendert:
      return MeldungAnsi(T::AusgangUnveraendert, {r.verzeichnis});
    case Uebernahmeausgang::Gesperrt:
      return MeldungAnsi(T::AusgangGesperrt, {r.verzeichnis});
    case Uebernahmeausgang::NichtLesbar:
      return MeldungAnsi(T::AusgangNichtLesbar, {r.verzeichnis, r.meldung});
    case Uebernahmeausgang::Geaendert:
      return MeldungAnsi(T::AusgangGeaendert, {r.verzeichnis});
    case Uebernahmeausgang::KeinZugriff:
      return MeldungAnsi(T::AusgangKeinZugriff, {r.verzeichnis, r.meldung});
    case Uebernahmeausgang::Fehlgeschlagen:
      return MeldungAnsi(T::AusgangFehlgeschlagen, {r.verzeichnis, r.meldung});
    case Uebernahmeausgang::Ausgelassen:
      return MeldungAnsi(T::AusgangAusgelassen, {r.verzeichnis});
  }
  return {};
}
