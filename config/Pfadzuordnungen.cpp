#include "config/Pfadzuordnungen.h"

#include <set>

#include "common/Meldungen.h"
#include "platform/Codec.h"
#include "common/Lesegrenzen.h"

namespace {

namespace T = Zuordnungstexte;

// Includes deeper than this are a loop or a mistake.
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
  while (basis.size() > 1 && Trenner(basis.back())) basis.pop_back();
  for (std::size_t i = ab; i < teile.size(); ++i) {
    if (basis.empty() || !Trenner(basis.back())) basis += trenner;
    basis += teile[i];
  }
  if (basis.size() == 2 && basis[1] == ':') basis += '\\';
  return basis;
}

bool Klettert(const std::vector<AnsiString>& teile, std::size_t ab) {
  for (std::size_t i = ab; i < teile.size(); ++i)
    if (teile[i] == "..") return true;
  return false;
}

// ---- Reading smb.conf -------------------------------------------------------

// Keys as Samba compares them: letter case, blanks and "_" do not count.
AnsiString Schluessel(std::string_view text) {
  AnsiString s;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '_') s += GrossZeichen(c);
  return s;
}

struct Sambaabschnitt {
  AnsiString name;
  AnsiString quelle;
  AnsiString pfad;
  AnsiString pfadQuelle;
};

struct Sambaleser {
  Platform& platform;
  SambaAuswertung& aus;
  std::vector<Sambaabschnitt> abschnitte;
  AnsiString netbiosName;
  AnsiString aliase;
  std::set<AnsiString> gelesen;
  bool inGlobal = true;  // parameters before the first section are global

  Ergebnis Datei(const AnsiString& pfad, int tiefe) {
    std::string bytes;
    if (const Ergebnis e = platform.DateiLesen(pfad, bytes, Lesegrenze::kSmbConf); !e) return e;
    gelesen.insert(pfad);
    int nummer = 0, anfang = 0;
    AnsiString logisch;
    ZeilenDurchgehen(bytes, [&](std::string_view roh) {
      ++nummer;
      AnsiString zeile = NameAusNativ(roh);
      if (logisch.empty()) anfang = nummer;
      // A "\" at the end joins the next line.
      AnsiString rechts = zeile;
      while (!rechts.empty() && (rechts.back() == ' ' || rechts.back() == '\t')) rechts.pop_back();
      if (!rechts.empty() && rechts.back() == '\\') {
        rechts.pop_back();
        logisch += rechts;
        return true;
      }
      logisch += zeile;
      Zeile(Trimmen(logisch), Einsetzen(T::Zeile, pfad) + Dezimal(anfang), pfad, tiefe);
      logisch.clear();
      return true;
    });
    if (!logisch.empty())
      Zeile(Trimmen(logisch), Einsetzen(T::Zeile, pfad) + Dezimal(anfang), pfad, tiefe);
    return {};
  }

  void Zeile(const AnsiString& zeile, const AnsiString& quelle, const AnsiString& datei,
             int tiefe) {
    if (zeile.empty() || zeile[0] == ';' || zeile[0] == '#') return;
    if (zeile[0] == '[') {
      const std::size_t ende = zeile.find(']');
      const AnsiString name = Trimmen(std::string_view(zeile).substr(
          1, ende == AnsiString::npos ? AnsiString::npos : ende - 1));
      inGlobal = GleichOhneFall(name, "global");
      if (!inGlobal) abschnitte.push_back({name, quelle, {}, {}});
      return;
    }
    const std::size_t gleich = zeile.find('=');
    if (gleich == AnsiString::npos) return;
    const AnsiString key = Schluessel(std::string_view(zeile).substr(0, gleich));
    const AnsiString wert = Trimmen(std::string_view(zeile).substr(gleich + 1));
    if (key == "INCLUDE") {
      Einbinden(wert, quelle, datei, tiefe);
    } else if (inGlobal) {
      if (key == "NETBIOSNAME") netbiosName = wert;
      if (key == "NETBIOSALIASES") aliase = wert;
    } else if (key == "PATH" || key == "DIRECTORY") {
      abschnitte.back().pfad = wert;
      abschnitte.back().pfadQuelle = quelle;
    }
  }

  void Einbinden(const AnsiString& wert, const AnsiString& quelle, const AnsiString& datei,
                 int tiefe) {
    if (wert.empty()) return;
    if (wert.find('%') != AnsiString::npos) {
      aus.hinweise.push_back(Einsetzen(T::IncludePlatzhalter, wert + " (" + quelle + ")"));
      return;
    }
    // A relative name is taken from the including file's folder.
    const AnsiString pfad = IstTrenner(wert[0]) ? wert : Verzeichnisteil(datei) + wert;
    if (tiefe >= kIncludeTiefe || gelesen.count(pfad)) return;
    if (const Ergebnis e = Datei(pfad, tiefe + 1); !e)
      aus.hinweise.push_back(Einsetzen(T::IncludeNichtGelesen, wert + " (" + quelle + ")") +
                             e.Grund());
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
      if (GleichOhneFall(a.name, "homes")) {
        aus.hinweise.push_back(Einsetzen(T::Homes, a.quelle));
      } else if (GleichOhneFall(a.name, "printers")) {
        aus.hinweise.push_back(Einsetzen(T::Printers, a.quelle));
      } else if (a.pfad.find('%') != AnsiString::npos || a.name.find('%') != AnsiString::npos) {
        aus.hinweise.push_back(
            Einsetzen(T::SharePlatzhalter, "[" + a.name + "] (" + a.pfadQuelle + ")"));
      } else if (!a.pfad.empty()) {
        for (const AnsiString& s : server)
          aus.zuordnungen.push_back({"\\\\" + s + "\\" + a.name, a.pfad, a.pfadQuelle});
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

SambaAuswertung SambaLesen(Platform& platform, const AnsiString& pfad) {
  SambaAuswertung aus;
  Sambaleser leser{platform, aus, {}, {}, {}, {}};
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
        Einsetzen(T::SambaNichtGelesen, konfiguration) + gelesen.fehler.Grund());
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

std::optional<AnsiString> Pfadzuordnungen::Zurueck(std::string_view lokal) const {
  if (IstArbeitsstationspfad(lokal)) return std::nullopt;
  const Zerlegt z = Zerlegen(lokal);
  if (z.wurzel != Zerlegt::Lokal || Klettert(z.teile, 0)) return std::nullopt;
  // Only pairs that end in a folder of this machine lead back.
  const auto [beste, laengste] = Laengste(liste_, z, &Pfadzuordnung::hier);
  if (!beste) return std::nullopt;
  AnsiString basis = beste->arbeitsstationen;
  for (char& c : basis)
    if (c == '/') c = '\\';
  return Anhaengen(basis, z.teile, static_cast<std::size_t>(laengste), '\\');
}
