/*
 * Reads, changes and writes the tool's own settings file in the platform's configuration folder.
 * Laden reads the bytes and Auswerten keeps every line, comments and unknown lines included, as
 * 8-bit text in zeilen_. Abschnitt, Wert and Zahl look sections up by a case-blind heading match;
 * AbschnittSetzen rewrites one section's keys inside zeilen_, leaving every other line in place.
 * Text and Speichern write all lines back with the system's line end, and AbschnittSchreiben
 * chains load, change and save.
 */
#include "config/Werkzeugeinstellungen.h"

#include <charconv>
#include <optional>

#include "platform/Codec.h"
#include "platform/SicherSchreiben.h"
#include "common/Lesegrenzen.h"

namespace {

constexpr const char* kOrdner = "QuendalNetzwerk";
constexpr const char* kDatei = "einstellungen.ini";
// Editors of the system read its own line ends best.
constexpr std::string_view kZeilenende = kSystempfade == Pfadart::Windows ? "\r\n" : "\n";

bool IstKommentar(std::string_view zeile) {
  const AnsiString t = Trimmen(zeile);
  return t.empty() || t[0] == ';' || t[0] == '#';
}

// The section name of a line "[Name]"; nullopt for any other line.
std::optional<AnsiString> Abschnittsname(std::string_view zeile) {
  const AnsiString t = Trimmen(zeile);
  // A lone "[" is refused by the length test; "[]" passes and names the empty section.
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return std::nullopt;
  return Trimmen(std::string_view(t).substr(1, t.size() - 2));
}

// Key and value of a line "Schluessel=Wert"; nullopt for comments and lines
// without "=" or without a key.
std::optional<std::pair<AnsiString, AnsiString>> Eintrag(std::string_view zeile) {
  if (IstKommentar(zeile)) return std::nullopt;
  // The first "=" splits, so "a=b=c" gives key "a" and value "b=c".
  const std::size_t gleich = zeile.find('=');
  if (gleich == std::string_view::npos) return std::nullopt;
  AnsiString schluessel = Trimmen(zeile.substr(0, gleich));
  if (schluessel.empty()) return std::nullopt;
  return std::pair{std::move(schluessel), Trimmen(zeile.substr(gleich + 1))};
}

}  // namespace

AnsiString WerkzeugeinstellungenPfad(Platform& platform) {
  const AnsiString ordner = platform.KonfigurationsOrdner();
  // Without a configuration folder the path is empty: Laden then finds no file and Speichern
  // answers NichtGefunden.
  if (ordner.empty()) return {};
  return MitTrenner(MitTrenner(ordner) + kOrdner) + kDatei;
}

Ergebnis Werkzeugeinstellungen::Laden(Platform& platform) {
  zeilen_.clear();
  const AnsiString pfad = WerkzeugeinstellungenPfad(platform);
  // A missing file is no error: zeilen_ stays empty and every lookup gives its default.
  if (pfad.empty() || !platform.DateiExistiert(pfad)) return {};
  std::string bytes;
  if (const Ergebnis e = platform.DateiLesen(pfad, bytes, Lesegrenze::kEigeneDatei); !e) return e;
  Auswerten(bytes);
  return {};
}

void Werkzeugeinstellungen::Auswerten(std::string_view bytes) {
  zeilen_.clear();
  // The UTF-8 mark is dropped so that a heading on the first line still starts with "[".
  if (bytes.substr(0, kMarkeUtf8.size()) == kMarkeUtf8) bytes.remove_prefix(kMarkeUtf8.size());
  ZeilenDurchgehen(bytes, [&](std::string_view zeile) {
    zeilen_.push_back(NameAusNativ(zeile));
    return true;
  });
}

Einstellungszeilen Werkzeugeinstellungen::Abschnitt(std::string_view abschnitt) const {
  Einstellungszeilen werte;
  bool drin = false;
  for (const AnsiString& zeile : zeilen_) {
    if (const auto name = Abschnittsname(zeile)) {
      // Every heading resets drin, so keys before the first heading belong to no section, and a
      // section that occurs twice yields the entries of both.
      drin = GleichOhneFall(*name, abschnitt);
    } else if (drin) {
      if (auto eintrag = Eintrag(zeile)) werte.push_back(std::move(*eintrag));
    }
  }
  return werte;
}

AnsiString Werkzeugeinstellungen::Wert(std::string_view abschnitt, std::string_view schluessel,
                                       std::string_view vorgabe) const {
  // The first match in file order wins.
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
  // The whole value must be a number: "30x", a leading "+" or a value beyond the range of long
  // long gives the default.
  return (text.empty() || fehler != std::errc() || rest != ende) ? vorgabe : zahl;
}

void Werkzeugeinstellungen::AbschnittSetzen(std::string_view abschnitt,
                                            const Einstellungszeilen& werte) {
  std::vector<AnsiString> neu;
  std::vector<AnsiString> eigene;
  for (const auto& [k, w] : werte) eigene.push_back(k + "=" + w);
  bool drin = false, gefunden = false;
  for (const AnsiString& zeile : zeilen_) {
    if (const auto name = Abschnittsname(zeile)) {
      // Only the first matching heading takes the new keys; a later heading of the same name keeps
      // its keys, as drin stays false after gefunden.
      drin = !gefunden && GleichOhneFall(*name, abschnitt);
      neu.push_back(zeile);
      if (drin) {
        // The new keys follow the heading; the old ones go.
        gefunden = true;
        neu.insert(neu.end(), eigene.begin(), eigene.end());
      }
      continue;
    }
    // Only key lines of the section go; its comments and blank lines stay, after the new keys.
    if (drin && Eintrag(zeile)) continue;
    neu.push_back(zeile);
  }
  if (!gefunden) {
    // A blank line separates the appended section unless the text already ends in one.
    if (!neu.empty() && !Trimmen(neu.back()).empty()) neu.emplace_back();
    neu.push_back("[" + AnsiString(abschnitt) + "]");
    neu.insert(neu.end(), eigene.begin(), eigene.end());
  }
  zeilen_ = std::move(neu);
}

std::string Werkzeugeinstellungen::Text() const {
  std::string text;
  for (const AnsiString& zeile : zeilen_) {
    text += NameZuNativ(zeile);
    // Every line, the last one included, gets its line end.
    text += kZeilenende;
  }
  return text;
}

Ergebnis Werkzeugeinstellungen::Speichern(Platform& platform, AnsiString* fehlerOrt) const {
  const AnsiString pfad = WerkzeugeinstellungenPfad(platform);
  if (pfad.empty()) return Ergebnis::Aus(Fehlerart::NichtGefunden);
  const AnsiString ordner = Verzeichnisteil(pfad);
  if (const Ergebnis e = platform.VerzeichnisAnlegen(ordner); !e) {
    // When the folder cannot be made, fehlerOrt names the folder; otherwise DateiSicherSchreiben
    // fills it for the file.
    if (fehlerOrt) *fehlerOrt = ordner;
    return e;
  }
  return DateiSicherSchreiben(platform, pfad, Text(), fehlerOrt);
}

Ergebnis AbschnittSchreiben(Platform& platform, std::string_view abschnitt,
                            const Einstellungszeilen& werte, AnsiString* fehlerOrt) {
  Werkzeugeinstellungen einstellungen;
  // A failed load stops the change, since saving the nearly empty zeilen_ would drop every other
  // section of the file.
  if (const Ergebnis e = einstellungen.Laden(platform); !e) {
    if (fehlerOrt) *fehlerOrt = WerkzeugeinstellungenPfad(platform);
    return e;
  }
  einstellungen.AbschnittSetzen(abschnitt, werte);
  return einstellungen.Speichern(platform, fehlerOrt);
}

int Aufbewahrungstage(Platform& platform) {
  Werkzeugeinstellungen e;
  // A failed load leaves zeilen_ empty, because Laden clears it first, so the default applies.
  e.Laden(platform);  // unreadable: the default
  const long long tage = e.Zahl("Wiederherstellung", "Aufbewahrungstage", 30);
  // Clamped to 1 through 3650 days before the cast: 0 gives 1, 5000 gives 3650.
  return static_cast<int>(tage < 1 ? 1 : (tage > 3650 ? 3650 : tage));
}
