/*
 * Reads, edits and writes the tool's INI settings while keeping each line's original bytes. Laden
 * fetches the file and Auswerten splits it into lines, each with its 8-bit text for lookups and
 * its raw bytes, line end included, for writing back; a leading UTF-8 byte-order mark is held
 * apart in marke_. Abschnitt, Wert and Zahl scan the lines in order, following the current
 * heading. AbschnittSetzen rebuilds the list with new raw bytes only for the keys it writes, and
 * Text and Speichern put the bytes back together. AbschnittSchreiben runs load, set and save in
 * one call, and the three getters at the end read clamped numbers from a fresh load.
 */
#include "common/Werkzeugeinstellungen.h"

#include <charconv>
#include <optional>

#include "common/Lesegrenzen.h"
#include "platform/Codec.h"
#include "platform/SicherSchreiben.h"

namespace {

constexpr const char* kOrdner = "QuendalNetzwerk";
constexpr const char* kDatei = "einstellungen.ini";
// Editors of the system read its own line ends best.
constexpr std::string_view kZeilenende = kSystempfade == Pfadart::Windows ? "\r\n" : "\n";
// The administrator's own file: read through a link he put there, as much
// as a settings file can sensibly hold.
constexpr Leseart kLesen{Lesegrenze::kEigeneDatei.hoechstens, true};

bool IstKommentar(std::string_view zeile) {
  // A blank line counts as a comment too, so Eintrag skips it.
  const AnsiString t = Trimmen(zeile);
  return t.empty() || t[0] == ';' || t[0] == '#';
}

// The section name of a line "[Name]"; nullopt for any other line.
std::optional<AnsiString> Abschnittsname(std::string_view zeile) {
  const AnsiString t = Trimmen(zeile);
  // Example: "  [Netz]  " trims to "[Netz]"; "[ Netz ]" gives "Netz" after the inner trim. The
  // size check keeps a lone "[" from counting as both ends.
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return std::nullopt;
  return Trimmen(std::string_view(t).substr(1, t.size() - 2));
}

// Key and value of a line "Schluessel=Wert"; nullopt for comments and lines
// without "=" or without a key.
std::optional<std::pair<AnsiString, AnsiString>> Eintrag(std::string_view zeile) {
  if (IstKommentar(zeile)) return std::nullopt;
  // Only the first "=" splits: "a=b=c" gives key "a" and value "b=c".
  const std::size_t gleich = zeile.find('=');
  if (gleich == std::string_view::npos) return std::nullopt;
  AnsiString schluessel = Trimmen(zeile.substr(0, gleich));
  if (schluessel.empty()) return std::nullopt;
  return std::pair{std::move(schluessel), Trimmen(zeile.substr(gleich + 1))};
}

}  // namespace

AnsiString WerkzeugeinstellungenPfad(Platform& platform) {
  const AnsiString ordner = platform.KonfigurationsOrdner();
  if (ordner.empty()) return {};
  return MitTrenner(MitTrenner(ordner) + kOrdner) + kDatei;
}

Ergebnis Werkzeugeinstellungen::Laden(Platform& platform) {
  // Cleared first, so a failed or skipped load leaves empty settings, even on an object loaded
  // before.
  zeilen_.clear();
  marke_.clear();
  const AnsiString pfad = WerkzeugeinstellungenPfad(platform);
  if (pfad.empty()) return {};
  std::string bytes;
  const Ergebnis e = platform.DateiLesen(pfad, bytes, kLesen);
  if (e.Ist(Fehlerart::NichtGefunden) || e.Ist(Fehlerart::KeinVerzeichnis)) return {};
  if (!e) return e;
  Auswerten(bytes);
  return {};
}

void Werkzeugeinstellungen::Auswerten(std::string_view bytes) {
  zeilen_.clear();
  marke_.clear();
  if (bytes.substr(0, kMarkeUtf8.size()) == kMarkeUtf8) {
    marke_ = kMarkeUtf8;
    bytes.remove_prefix(kMarkeUtf8.size());
  }
  // A line's bytes run from its start to the start of the next one.
  std::vector<std::size_t> anfaenge;
  ZeilenDurchgehen(bytes, [&](std::string_view zeile) {
    anfaenge.push_back(static_cast<std::size_t>(zeile.data() - bytes.data()));
    zeilen_.push_back({NameAusNativ(zeile), {}});
    return true;
  });
  for (std::size_t i = 0; i < zeilen_.size(); ++i) {
    // Each line runs to the next start, and the last one to the end. Example: "a\r\nb" gives
    // starts 0 and 3, raw "a\r\n" and "b".
    const std::size_t ende = i + 1 < anfaenge.size() ? anfaenge[i + 1] : bytes.size();
    zeilen_[i].roh = bytes.substr(anfaenge[i], ende - anfaenge[i]);
  }
}

Einstellungszeilen Werkzeugeinstellungen::Abschnitt(std::string_view abschnitt) const {
  Einstellungszeilen werte;
  bool drin = false;
  for (const Zeile& zeile : zeilen_) {
    if (const auto name = Abschnittsname(zeile.text)) {
      // Each heading resets `drin`: another section ends the keys, and a repeated heading of this
      // one opens them again, so keys under every repeat are collected.
      drin = GleichOhneFall(*name, abschnitt);
    } else if (drin) {
      if (auto eintrag = Eintrag(zeile.text)) werte.push_back(std::move(*eintrag));
    }
  }
  return werte;
}

AnsiString Werkzeugeinstellungen::Wert(std::string_view abschnitt, std::string_view schluessel,
                                       std::string_view vorgabe) const {
  for (const auto& [k, w] : Abschnitt(abschnitt))
    if (GleichOhneFall(k, schluessel)) return w;
  return AnsiString(vorgabe);
}

long long Werkzeugeinstellungen::Zahl(std::string_view abschnitt, std::string_view schluessel,
                                      long long vorgabe) const {
  const AnsiString text = Wert(abschnitt, schluessel);
  long long zahl = 0;
  const char* ende = text.data() + text.size();
  const auto [rest, fehler] = std::from_chars(text.data(), ende, zahl);
  // Trailing text ("12abc") leaves `rest` short of `ende`, and a number too large for long long
  // sets `fehler`; both give `vorgabe`.
  return (text.empty() || fehler != std::errc() || rest != ende) ? vorgabe : zahl;
}

Werkzeugeinstellungen::Zeile Werkzeugeinstellungen::NeueZeile(AnsiString text) {
  // The 8-bit text goes back to the file's encoding, and the system's line end is added.
  std::string roh = NameZuNativ(text);
  roh += kZeilenende;
  return {std::move(text), std::move(roh)};
}

void Werkzeugeinstellungen::AbschnittSetzen(std::string_view abschnitt,
                                            const Einstellungszeilen& werte) {
  std::vector<Zeile> neu;
  std::vector<Zeile> eigene;
  for (const auto& [k, w] : werte) eigene.push_back(NeueZeile(k + "=" + w));
  bool drin = false, gefunden = false;
  for (Zeile& zeile : zeilen_) {
    if (const auto name = Abschnittsname(zeile.text)) {
      drin = GleichOhneFall(*name, abschnitt);
      neu.push_back(std::move(zeile));
      if (drin && !gefunden) {
        // The new keys follow the first heading; the old ones go, also
        // those under a repeated heading, which would read as keys of it.
        gefunden = true;
        neu.insert(neu.end(), eigene.begin(), eigene.end());
      }
      continue;
    }
    // Only key lines of the section are dropped; comments, blank lines and lines without "=" keep
    // their place and bytes.
    if (drin && Eintrag(zeile.text)) continue;
    neu.push_back(std::move(zeile));
  }
  if (!gefunden) {
    // A blank line separates the new section unless the list is empty or already ends in a blank
    // line.
    if (!neu.empty() && !Trimmen(neu.back().text).empty()) neu.push_back(NeueZeile({}));
    neu.push_back(NeueZeile("[" + AnsiString(abschnitt) + "]"));
    neu.insert(neu.end(), eigene.begin(), eigene.end());
  }
  zeilen_ = std::move(neu);
}

std::string Werkzeugeinstellungen::Text() const {
  std::string text = marke_;
  for (std::size_t i = 0; i < zeilen_.size(); ++i) {
    const std::string& roh = zeilen_[i].roh;
    text += roh;
    // A last line without its end that is followed now gets one.
    if (i + 1 < zeilen_.size() && roh.back() != '\n' && roh.back() != '\r') text += kZeilenende;
  }
  return text;
}

Ergebnis Werkzeugeinstellungen::Speichern(Platform& platform, AnsiString* fehlerOrt) const {
  const AnsiString pfad = WerkzeugeinstellungenPfad(platform);
  if (pfad.empty()) return Ergebnis::Aus(Fehlerart::NichtGefunden);
  // The administrator's own file: one he made read-only, or keeps as a link
  // with his other dotfiles, is never replaced by a regular file of ours.
  Dateimerkmale stand;
  Ergebnis e = platform.StandAbfragen(pfad, stand);
  // Mode 0222 tests all write bits: a file nobody may write is refused.
  if (e && (stand.rechte & 0222) == 0) e = Ergebnis::Aus(Fehlerart::ZugriffVerweigert);
  // A missing file is no failure here: it is made below. Any other failure reports the file's
  // path.
  if (!e && !e.Ist(Fehlerart::NichtGefunden)) {
    if (fehlerOrt) *fehlerOrt = pfad;
    return e;
  }
  const AnsiString ordner = Verzeichnisteil(pfad);
  if (const Ergebnis e = platform.VerzeichnisAnlegen(ordner); !e) {
    if (fehlerOrt) *fehlerOrt = ordner;
    return e;
  }
  return DateiSicherSchreiben(platform, pfad, Text(), fehlerOrt);
}

Ergebnis AbschnittSchreiben(Platform& platform, std::string_view abschnitt,
                            const Einstellungszeilen& werte, AnsiString* fehlerOrt) {
  Werkzeugeinstellungen einstellungen;
  // A missing file loads as empty and gets the section; a failed read stops before anything is
  // written.
  if (const Ergebnis e = einstellungen.Laden(platform); !e) {
    if (fehlerOrt) *fehlerOrt = WerkzeugeinstellungenPfad(platform);
    return e;
  }
  einstellungen.AbschnittSetzen(abschnitt, werte);
  return einstellungen.Speichern(platform, fehlerOrt);
}

int Aufbewahrungstage(Platform& platform) {
  Werkzeugeinstellungen e;
  // Laden has cleared the lines on failure, so Zahl returns the default.
  e.Laden(platform);  // unreadable: the default
  const long long tage = e.Zahl("Wiederherstellung", "Aufbewahrungstage", 30);
  // Example: 0 becomes 1, 5000 becomes 3650.
  return static_cast<int>(tage < 1 ? 1 : (tage > 3650 ? 3650 : tage));
}

std::chrono::milliseconds Netzwartezeit(Platform& platform) {
  Werkzeugeinstellungen e;
  e.Laden(platform);  // unreadable: the default
  const long long sekunden = e.Zahl("Netz", "WartezeitSekunden", 5);
  return std::chrono::seconds(sekunden < 1 ? 1 : (sekunden > 60 ? 60 : sekunden));
}

std::uint64_t ProtokollHoechstgroesse(Platform& platform) {
  Werkzeugeinstellungen e;
  e.Laden(platform);  // unreadable: the default
  // 1024 * 1024 KB is 1 GB.
  constexpr long long kGroessteKB = 1024 * 1024;
  const long long kb = e.Zahl("Protokoll", "HoechstgroesseKB", 1024);
  const std::uint64_t kleinste = kProtokollMindestgroesse;
  // Example: 10 KB is below 64 and gives 65536 bytes; 2048 gives 2097152 bytes.
  return kb < static_cast<long long>(kleinste / 1024)
             ? kleinste
             : static_cast<std::uint64_t>(kb > kGroessteKB ? kGroessteKB : kb) * 1024;
}
