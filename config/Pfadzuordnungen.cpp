#include "config/Pfadzuordnungen.h"

#include <set>

#include "common/Lesegrenzen.h"
#include "common/Meldungen.h"
#include "platform/Codec.h"

namespace {

// Includes deeper than this are a mistake (a loop ends at the first file
// read again); the note that says so names the number.
constexpr int kIncludeTiefe = 10;
// A drive letter standing for a share that stands for ... ends somewhere.
constexpr int kKettenTiefe = 8;

bool Trenner(char c) { return c == '/' || c == '\\'; }

// A path split for comparing: its kind of root and the names after it.
struct Zerlegt {
  enum Wurzel { Relativ, Netz, Laufwerk, Lokal } wurzel = Relativ;
  std::vector<AnsiString> teile;  // for Laufwerk the first is "X:"
};

Zerlegt Zerlegen(std::string_view pfad) {
  Zerlegt z;
  if (pfad.size() >= 2 && Trenner(pfad[0]) && Trenner(pfad[1]))
    z.wurzel = Zerlegt::Netz;
  else if (pfad.size() >= 2 && pfad[1] == ':' && GrossZeichen(pfad[0]) >= 'A' &&
           GrossZeichen(pfad[0]) <= 'Z' && (pfad.size() == 2 || Trenner(pfad[2])))
    z.wurzel = Zerlegt::Laufwerk;
  else if (!pfad.empty() && IstTrenner(pfad[0]))
    z.wurzel = Zerlegt::Lokal;
  // Empty names and "." change nothing; ".." stays, to be refused.
  AnsiString teil;
  auto ende = [&] {
    if (!teil.empty() && teil != ".") z.teile.push_back(teil);
    teil.clear();
  };
  for (char c : pfad) {
    if (Trenner(c) && (z.wurzel != Zerlegt::Lokal || IstTrenner(c)))
      ende();
    else
      teil += c;
  }
  ende();
  return z;
}

// The number of leading names of `pfad` that `vorn` covers; -1 when it is
// no leading part of it.
int Deckung(const Zerlegt& vorn, const Zerlegt& pfad) {
  if (vorn.wurzel != pfad.wurzel || vorn.teile.size() > pfad.teile.size()) return -1;
  // A network path names at least its server.
  if (vorn.wurzel == Zerlegt::Netz && vorn.teile.empty()) return -1;
  for (std::size_t i = 0; i < vorn.teile.size(); ++i)
    if (!GleichOhneFall(vorn.teile[i], pfad.teile[i])) return -1;
  return static_cast<int>(vorn.teile.size());
}

// The first of the pairs whose side `seite` is the longest leading part of
// `pfad`, with the number of names it covers; nullptr when none is.
std::pair<const Pfadzuordnung*, int> Laengste(const std::vector<Pfadzuordnung>& liste,
                                              const Zerlegt& pfad,
                                              AnsiString Pfadzuordnung::*seite) {
  const Pfadzuordnung* beste = nullptr;
  int laengste = -1;
  for (const Pfadzuordnung& m : liste) {
    const int n = Deckung(Zerlegen(m.*seite), pfad);
    if (n > laengste) {
      laengste = n;
      beste = &m;
    }
  }
  return {beste, laengste};
}

// `basis` without separators at its end, followed by the names from `ab` on,
// each after `trenner`. A bare drive ends in its root ("P:\"), since "P:"
// alone would name the drive's current directory.
AnsiString Anhaengen(AnsiString basis, const std::vector<AnsiString>& teile, std::size_t ab,
                     char trenner) {
  // A local folder's names may end in "\" where it is no separator.
  auto endetMitTrenner = [&] {
    return Trenner(basis.back()) && (trenner == '\\' || IstTrenner(basis.back()));
  };
  // A network path keeps the two separators it begins with.
  const std::size_t wurzel =
      trenner == '\\' && basis.size() >= 2 && Trenner(basis[0]) && Trenner(basis[1]) ? 2 : 1;
  while (basis.size() > wurzel && endetMitTrenner()) basis.pop_back();
  for (std::size_t i = ab; i < teile.size(); ++i) {
    if (basis.empty() || !endetMitTrenner()) basis += trenner;
    basis += teile[i];
  }
  if (trenner == '\\' && basis.size() == 2 && basis[1] == ':') basis += '\\';
  return basis;
}

bool Klettert(const std::vector<AnsiString>& teile, std::size_t ab) {
  for (std::size_t i = ab; i < teile.size(); ++i)
    if (teile[i] == "..") return true;
  return false;
}

// ---- Reading smb.conf -------------------------------------------------------
//
// The rules are Samba's own (checked against its "testparm -s"): parameter
// names count neither letter case nor blanks (but "_" does); values and
// section names keep their letter case, each run of blanks in them stands
// for one; a section that appears again goes on with the share of that name
// (letter case not counted), so a later "path" wins; "[global]" (also
// "[globals]") sets the defaults every share made after it starts with.

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Parameter names as Samba compares them: letter case and blanks do not count.
AnsiString Schluessel(std::string_view text) {
  AnsiString s;
  for (char c : text)
    if (!Blank(c)) s += GrossZeichen(c);
  return s;
}

// Each run of blanks as one blank; `trimmen` also drops them at both ends.
AnsiString Zusammengefasst(std::string_view text, bool trimmen) {
  AnsiString s;
  bool blank = false;
  for (char c : text) {
    if (Blank(c)) {
      blank = true;
      continue;
    }
    if (blank && (!s.empty() || !trimmen)) s += ' ';
    blank = false;
    s += c;
  }
  if (blank && !trimmen) s += ' ';
  return s;
}

// Samba's yes and no; nullopt for anything else.
std::optional<bool> JaNein(const AnsiString& wert) {
  for (const char* ja : {"yes", "true", "on", "1"})
    if (GleichOhneFall(wert, ja)) return true;
  for (const char* nein : {"no", "false", "off", "0"})
    if (GleichOhneFall(wert, nein)) return false;
  return std::nullopt;
}

// The parameters of a share the mappings depend on, with where each was set.
struct Freigabewerte {
  AnsiString pfad, pfadQuelle;
  bool verfuegbar = true;
  bool drucker = false;
};

struct Sambaabschnitt {
  AnsiString name;
  AnsiString quelle;  // where its section first began
  Freigabewerte werte;
  // Set in the share itself: a "copy" leaves these as they are.
  bool pfadGesetzt = false, verfuegbarGesetzt = false, druckerGesetzt = false;
};

// Why a file could not be read, in words for the notes.
AnsiString Lesegrund(const Ergebnis& e) {
  if (e.Ist(Fehlerart::KeineDatei)) return MeldungAnsi(T::SambaKeineDatei);
  if (e.Ist(Fehlerart::ZuGross))
    return MeldungAnsi(
        T::SambaZuGross,
        {Dezimal(static_cast<long long>(Lesegrenze::kSmbConf.hoechstens / Lesegrenze::kMB))});
  return e.Grund();
}

struct Sambaleser {
  Platform& platform;
  SambaAuswertung& aus;
  std::vector<Sambaabschnitt> abschnitte;
  Freigabewerte vorgaben;  // of [global], for the shares made after them
  AnsiString netbiosName;
  AnsiString aliase;
  std::vector<Dateikennung> gelesen;  // every file read so far, by identity
  static constexpr std::size_t kGlobal = static_cast<std::size_t>(-1);
  std::size_t aktuell = kGlobal;  // the share the parameters go to, or [global]

  Sambaleser(Platform& p, SambaAuswertung& a) : platform(p), aus(a) {}

  // Reads one file, unless it was read before (then `wiederholt`).
  Ergebnis Datei(const AnsiString& pfad, int tiefe, bool* wiederholt = nullptr) {
    std::string bytes;
    Dateimerkmale merkmale;
    if (const Ergebnis e = platform.DateiLesen(pfad, bytes, Lesegrenze::kSmbConf, &merkmale); !e)
      return e;
    // By identity, not by spelling: "./smb.conf", "a//smb.conf" or a link
    // are the same file, and a loop of includes ends at once.
    for (const Dateikennung& k : gelesen)
      if (k == merkmale.kennung) {
        if (wiederholt) *wiederholt = true;
        return {};
      }
    gelesen.push_back(merkmale.kennung);
    int nummer = 0, anfang = 0;
    AnsiString logisch;
    auto zeile = [&] {
      Zeile(logisch, MeldungAnsi(T::SambaZeile, {pfad}) + Dezimal(anfang), pfad, tiefe);
      logisch.clear();
    };
    ZeilenDurchgehen(bytes, [&](std::string_view roh) {
      ++nummer;
      const AnsiString text = NameAusNativ(roh);
      if (logisch.empty()) {
        anfang = nummer;
        // A comment ends with its line, even after a "\".
        const std::size_t erstes = text.find_first_not_of(" \t\r\v\f");
        if (erstes == AnsiString::npos || text[erstes] == ';' || text[erstes] == '#') return true;
      }
      // A "\" at the end (blanks may follow) joins the next line as it is.
      std::size_t ende = text.size();
      while (ende > 0 && Blank(text[ende - 1])) --ende;
      if (ende > 0 && text[ende - 1] == '\\') {
        logisch.append(text, 0, ende - 1);
        return true;
      }
      logisch += text;
      zeile();
      return true;
    });
    if (!logisch.empty()) zeile();
    return {};
  }

  void Zeile(std::string_view zeile, const AnsiString& quelle, const AnsiString& datei, int tiefe) {
    const std::size_t erstes = zeile.find_first_not_of(" \t\r\v\f");
    if (erstes == std::string_view::npos) return;
    zeile.remove_prefix(erstes);
    if (zeile[0] == '[') {
      // The name up to "]"; the rest of the line does not count.
      const AnsiString name = Zusammengefasst(zeile.substr(1, zeile.find(']') - 1), false);
      const AnsiString art = Schluessel(name);
      if (art == "GLOBAL" || art == "GLOBALS") {
        aktuell = kGlobal;
        return;
      }
      aktuell = Freigabe(name);
      if (aktuell == kGlobal) {
        aktuell = abschnitte.size();
        abschnitte.push_back({name, quelle, vorgaben});
      }
      return;
    }
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) return;
    const AnsiString key = Schluessel(zeile.substr(0, gleich));
    const AnsiString wert = Zusammengefasst(zeile.substr(gleich + 1), true);
    if (key == "INCLUDE") {
      Einbinden(wert, quelle, datei, tiefe);
      return;
    }
    if (aktuell == kGlobal) {
      if (key == "NETBIOSNAME") netbiosName = wert;
      if (key == "NETBIOSALIASES") aliase = wert;
    }
    Freigabewerte& werte = aktuell == kGlobal ? vorgaben : abschnitte[aktuell].werte;
    Sambaabschnitt* a = aktuell == kGlobal ? nullptr : &abschnitte[aktuell];
    if (key == "PATH" || key == "DIRECTORY") {
      werte.pfad = wert;
      werte.pfadQuelle = quelle;
      if (a) a->pfadGesetzt = true;
    } else if (key == "AVAILABLE" || key == "PRINTABLE" || key == "PRINTOK") {
      const std::optional<bool> ja = JaNein(wert);
      if (!ja) {
        aus.hinweise.push_back(MeldungAnsi(T::KeinJaNein, {Trimmen(zeile) + " (" + quelle + ")"}));
      } else if (key == "AVAILABLE") {
        werte.verfuegbar = *ja;
        if (a) a->verfuegbarGesetzt = true;
      } else {
        werte.drucker = *ja;
        if (a) a->druckerGesetzt = true;
      }
    } else if (key == "COPY" && a) {
      Kopieren(*a, wert, quelle);
    }
  }

  // The share of that name (letter case does not count), or kGlobal.
  std::size_t Freigabe(const AnsiString& name) const {
    for (std::size_t i = 0; i < abschnitte.size(); ++i)
      if (GleichOhneFall(abschnitte[i].name, name)) return i;
    return kGlobal;
  }

  // "copy": what the share does not set itself comes from a share before it.
  void Kopieren(Sambaabschnitt& ziel, const AnsiString& name, const AnsiString& quelle) {
    const std::size_t von = Freigabe(name);
    if (von == kGlobal || &abschnitte[von] == &ziel) {
      aus.hinweise.push_back(MeldungAnsi(T::CopyFehlt, {"copy = " + name + " (" + quelle + ")"}));
      return;
    }
    const Freigabewerte& w = abschnitte[von].werte;
    if (!ziel.pfadGesetzt) {
      ziel.werte.pfad = w.pfad;
      ziel.werte.pfadQuelle = w.pfadQuelle;
    }
    if (!ziel.verfuegbarGesetzt) ziel.werte.verfuegbar = w.verfuegbar;
    if (!ziel.druckerGesetzt) ziel.werte.drucker = w.drucker;
  }

  void Einbinden(const AnsiString& wert, const AnsiString& quelle, const AnsiString& datei,
                 int tiefe) {
    if (wert.empty()) return;
    const AnsiString wo = wert + " (" + quelle + ")";
    if (wert.find('%') != AnsiString::npos) {
      aus.hinweise.push_back(MeldungAnsi(T::IncludePlatzhalter, {wo}));
      return;
    }
    if (tiefe >= kIncludeTiefe) {
      aus.hinweise.push_back(MeldungAnsi(T::IncludeZuTief, {wo}));
      return;
    }
    // A relative name is taken from the including file's folder.
    const AnsiString pfad = IstTrenner(wert[0]) ? wert : Verzeichnisteil(datei) + wert;
    bool wiederholt = false;
    if (const Ergebnis e = Datei(pfad, tiefe + 1, &wiederholt); !e)
      aus.hinweise.push_back(MeldungAnsi(T::IncludeNichtGelesen, {wo}) + Lesegrund(e));
    else if (wiederholt)
      aus.hinweise.push_back(MeldungAnsi(T::IncludeWiederholt, {wo}));
  }

  std::vector<AnsiString> Servernamen() const {
    std::vector<AnsiString> namen;
    auto dazu = [&](const AnsiString& name) {
      if (name.empty() || name.find('%') != AnsiString::npos) return;
      for (const AnsiString& n : namen)
        if (GleichOhneFall(n, name)) return;
      namen.push_back(name);
    };
    dazu(!netbiosName.empty() ? netbiosName : GrossAscii(platform.Rechnername()));
    AnsiString alias;
    for (char c : aliase + " ") {
      if (c == ' ' || c == '\t' || c == ',') {
        dazu(alias);
        alias.clear();
      } else {
        alias += c;
      }
    }
    return namen;
  }

  void Zuordnen() {
    const std::vector<AnsiString> server = Servernamen();
    for (const Sambaabschnitt& a : abschnitte) {
      const AnsiString art = Schluessel(a.name);
      const Freigabewerte& w = a.werte;
      const AnsiString freigabe = "[" + a.name + "] (" + a.quelle + ")";
      if (art == "HOMES") {
        aus.hinweise.push_back(MeldungAnsi(T::SambaHomes, {a.quelle}));
      } else if (art == "PRINTERS") {
        aus.hinweise.push_back(MeldungAnsi(T::SambaPrinters, {a.quelle}));
      } else if (!w.verfuegbar) {
        aus.hinweise.push_back(MeldungAnsi(T::ShareAbgeschaltet, {freigabe}));
      } else if (w.drucker) {
        aus.hinweise.push_back(MeldungAnsi(T::ShareDrucker, {freigabe}));
      } else if (w.pfad.find('%') != AnsiString::npos || a.name.find('%') != AnsiString::npos) {
        aus.hinweise.push_back(
            MeldungAnsi(T::SharePlatzhalter, {"[" + a.name + "] (" + w.pfadQuelle + ")"}));
      } else if (!w.pfad.empty()) {
        for (const AnsiString& s : server)
          aus.zuordnungen.push_back({"\\\\" + s + "\\" + a.name, w.pfad, w.pfadQuelle});
      }
    }
  }
};

AnsiString Zuordnungsschluessel(const char* art, std::size_t nummer) {
  return art + Dezimal(static_cast<long long>(nummer));
}

}  // namespace

bool IstArbeitsstationspfad(std::string_view pfad) {
  if constexpr (kSystempfade == Pfadart::Windows) return false;
  const Zerlegt z = Zerlegen(pfad);
  return z.wurzel == Zerlegt::Netz || z.wurzel == Zerlegt::Laufwerk;
}

std::vector<Zuordnungsstand> MitOrdnerstand(Platform& platform,
                                            const std::vector<Pfadzuordnung>& liste) {
  std::vector<Zuordnungsstand> staende;
  staende.reserve(liste.size());
  for (const Pfadzuordnung& z : liste)
    staende.push_back(
        {z, !IstArbeitsstationspfad(z.hier) && !platform.VerzeichnisExistiert(z.hier)});
  return staende;
}

SambaAuswertung SambaLesen(Platform& platform, const AnsiString& pfad) {
  SambaAuswertung aus;
  Sambaleser leser(platform, aus);
  aus.fehler = leser.Datei(pfad, 0);
  if (aus.fehler) leser.Zuordnen();
  return aus;
}

AnsiString SambaKonfiguration(const Werkzeugeinstellungen& einstellungen) {
  return einstellungen.Wert(kAbschnittSamba, "Konfiguration", kSambaStandard);
}

std::vector<Pfadzuordnung> EigeneZuordnungen(const Werkzeugeinstellungen& einstellungen) {
  std::vector<Pfadzuordnung> eigene;
  const Einstellungszeilen zeilen = einstellungen.Abschnitt(kAbschnittZuordnungen);
  auto wert = [&](const AnsiString& schluessel) -> std::optional<AnsiString> {
    for (const auto& [k, w] : zeilen)
      if (GleichOhneFall(k, schluessel)) return w;
    return std::nullopt;
  };
  for (std::size_t n = 1;; ++n) {
    const auto links = wert(Zuordnungsschluessel("Arbeitsstationen", n));
    const auto rechts = wert(Zuordnungsschluessel("DieserRechner", n));
    if (!links && !rechts) break;
    if (links && rechts && !links->empty() && !rechts->empty())
      eigene.push_back({*links, *rechts, {}});
  }
  return eigene;
}

Ergebnis EigeneZuordnungenSpeichern(Platform& platform, const std::vector<Pfadzuordnung>& eigene,
                                    AnsiString* fehlerOrt) {
  Einstellungszeilen zeilen;
  for (std::size_t i = 0; i < eigene.size(); ++i) {
    zeilen.emplace_back(Zuordnungsschluessel("Arbeitsstationen", i + 1),
                        eigene[i].arbeitsstationen);
    zeilen.emplace_back(Zuordnungsschluessel("DieserRechner", i + 1), eigene[i].hier);
  }
  return AbschnittSchreiben(platform, kAbschnittZuordnungen, zeilen, fehlerOrt);
}

Pfadzuordnungen Pfadzuordnungen::Laden(Platform& platform, SambaAuswertung* samba) {
  if constexpr (kSystempfade == Pfadart::Windows) return {};
  // The mappings are the administrator's: without his configuration folder
  // nothing is mapped.
  if (WerkzeugeinstellungenPfad(platform).empty()) return {};
  Werkzeugeinstellungen einstellungen;
  einstellungen.Laden(platform);
  std::vector<Pfadzuordnung> liste = EigeneZuordnungen(einstellungen);
  const AnsiString konfiguration = SambaKonfiguration(einstellungen);
  SambaAuswertung gelesen = SambaLesen(platform, konfiguration);
  // A server without Samba has no configuration at the default place.
  if (!gelesen.fehler &&
      !(konfiguration == kSambaStandard && gelesen.fehler.Ist(Fehlerart::NichtGefunden)))
    gelesen.hinweise.insert(
        gelesen.hinweise.begin(),
        MeldungAnsi(T::SambaNichtGelesen, {konfiguration}) + Lesegrund(gelesen.fehler));
  liste.insert(liste.end(), gelesen.zuordnungen.begin(), gelesen.zuordnungen.end());
  if (samba) *samba = std::move(gelesen);
  return Pfadzuordnungen(std::move(liste));
}

Aufloesung Pfadzuordnungen::Aufloesen(std::string_view pfad) const { return Aufloesen(pfad, 0); }

Aufloesung Pfadzuordnungen::Aufloesen(std::string_view pfad, int tiefe) const {
  if (!IstArbeitsstationspfad(pfad)) return {Zuordnungsart::Lokal, AnsiString(pfad)};
  const Zerlegt z = Zerlegen(pfad);
  const auto [beste, laengste] = Laengste(liste_, z, &Pfadzuordnung::arbeitsstationen);
  if (!beste || tiefe >= kKettenTiefe) return {Zuordnungsart::NichtZugeordnet, {}};
  if (Klettert(z.teile, static_cast<std::size_t>(laengste))) return {Zuordnungsart::Verweigert, {}};
  const AnsiString ziel = Anhaengen(beste->hier, z.teile, static_cast<std::size_t>(laengste),
                                    IstArbeitsstationspfad(beste->hier) ? '\\' : kTrenner);
  if (IstArbeitsstationspfad(ziel)) return Aufloesen(ziel, tiefe + 1);
  return {Zuordnungsart::Zugeordnet, ziel};
}

Aufloesung Pfadzuordnungen::Aufloesen(std::string_view pfad, Platform& platform) const {
  Aufloesung a = Aufloesen(pfad);
  if (a.art != Zuordnungsart::Zugeordnet) return a;
  // The mapped folder may come from anyone's typing; only a full path is
  // looked up name by name.
  bool gefunden = !a.pfad.empty() && IstTrenner(a.pfad[0]);
  AnsiString ergebnis = gefunden ? a.pfad.substr(0, 1) : AnsiString();
  std::size_t pos = gefunden ? 1 : 0;
  while (pos < a.pfad.size()) {
    std::size_t ende = pos;
    while (ende < a.pfad.size() && !IstTrenner(a.pfad[ende])) ++ende;
    AnsiString name = a.pfad.substr(pos, ende - pos);
    pos = ende + 1;
    if (name.empty()) continue;
    if (gefunden && name != "." && name != "..") {
      // The entry of exactly that name, else the first equal ignoring case.
      bool exakt = false, ohneFall = false;
      AnsiString aufDisk;
      const Ergebnis e = platform.Auflisten(MitTrenner(ergebnis), [&](const Verzeichniseintrag& v) {
        if (!v.verzeichnis || exakt) return;
        if (v.name == name) {
          exakt = true;
        } else if (!ohneFall && GleichOhneFall(v.name, name)) {
          ohneFall = true;
          aufDisk = v.name;
        }
      });
      if (!exakt && ohneFall) name = aufDisk;
      // A folder that cannot be listed leaves the rest as typed; whether
      // it is there the platform says below.
      gefunden = e && (exakt || ohneFall);
      if (e && !gefunden) a.fehlt = true;
    }
    if (!ergebnis.empty() && !IstTrenner(ergebnis.back())) ergebnis += kTrenner;
    ergebnis += name;
  }
  a.pfad = std::move(ergebnis);
  if (!a.fehlt && !platform.VerzeichnisExistiert(a.pfad)) a.fehlt = true;
  return a;
}

std::optional<AnsiString> Pfadzuordnungen::Zurueck(std::string_view lokal) const {
  if (IstArbeitsstationspfad(lokal)) return std::nullopt;
  const Zerlegt z = Zerlegen(lokal);
  if (z.wurzel != Zerlegt::Lokal || Klettert(z.teile, 0)) return std::nullopt;
  // Only pairs that end in a folder of this machine lead back.
  const auto [beste, laengste] = Laengste(liste_, z, &Pfadzuordnung::hier);
  if (!beste) return std::nullopt;
  // A name holding "\\" cannot be written for the workstations: there it
  // would read as two names.
  for (std::size_t i = static_cast<std::size_t>(laengste); i < z.teile.size(); ++i)
    if (z.teile[i].find('\\') != AnsiString::npos) return std::nullopt;
  AnsiString basis = beste->arbeitsstationen;
  for (char& c : basis)
    if (c == '/') c = '\\';
  return Anhaengen(basis, z.teile, static_cast<std::size_t>(laengste), '\\');
}
