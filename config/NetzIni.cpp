#include "config/NetzIni.h"

#include <array>
#include <string_view>

#include "common/Lesegrenzen.h"
#include "common/Meldungen.h"
#include "platform/Codec.h"
#include "platform/SicherSchreiben.h"

namespace {

constexpr std::size_t kMaxWertLaenge = 255;

// The five keys in the order they are tested on every line and appended to a
// file that lacks them. The password key is a prefix when read ("PASSWORT=",
// "Passwort_alt=" ...) and always "PASSWORD=" when written.
enum Schluessel { kEigeneDateien, kLzkVerzeichnis, kAudioPfad, kPasswort, kNamenSperren };
constexpr std::array<std::string_view, 5> kSchluesselGelesen = {
    "BENUTZE_EIGENE_DATEIEN=", "LZKVERZEICHNIS=", "AUDIOPFAD=", "PASSWOR", "NAMEN_SPERREN="};
constexpr std::array<std::string_view, 5> kSchluesselGeschrieben = {
    "BENUTZE_EIGENE_DATEIEN=", "LZKVERZEICHNIS=", "AUDIOPFAD=", "PASSWORD=", "NAMEN_SPERREN="};

// Bytes up to the first NUL byte.
std::string_view BisNul(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

AnsiString Wert(const std::string& zeileUtf8) {
  const AnsiString zeile = Utf8ZuAnsi(zeileUtf8);
  const auto gleich = zeile.find('=');
  const AnsiString wert = gleich == AnsiString::npos ? zeile : zeile.substr(gleich + 1);
  return wert.substr(0, kMaxWertLaenge);
}

bool Schalter(const std::string& zeile) {
  return FindeOhneFall(zeile, "=ON") != std::string_view::npos;
}

bool TraegtSchluessel(const std::string& zeile, Schluessel s) {
  return BeginntOhneFall(zeile, kSchluesselGelesen[s]);
}

// Whether a line that begins with `erstes` (its first ASCII character, see
// IniZeilen::ErstesAscii) can carry any of the keys: it is the first letter
// of one of them. Most lines of a large file are passed over by this one
// test, without their text.
bool KannSchluesselTragen(char erstes) {
  switch (erstes | 0x20) {  // ASCII letters in lower case
    case 'a':
    case 'b':
    case 'l':
    case 'n':
    case 'p':
      return true;
    default:
      return false;
  }
}

AnsiString KanonischeZeile(const TNetziniRecord& rec, Schluessel s) {
  const AnsiString schluessel(kSchluesselGeschrieben[s]);
  switch (s) {
    case kEigeneDateien:
      return schluessel + (rec.benutzeEigeneDateien ? "ON" : "OFF");
    case kLzkVerzeichnis:
      return schluessel + Trimmen(rec.lzkVerzeichnis);
    case kAudioPfad:
      return schluessel + Trimmen(rec.audioPfad);
    case kPasswort:
      return schluessel + Trimmen(rec.passwort);
    case kNamenSperren:
      return schluessel + (rec.namenSperren ? "ON" : "OFF");
  }
  return schluessel;
}

// M::NetzwerkIniSchreibgeschuetzt, then what the administrator needs to fix it: the system's reason
// and the path the failing step worked on.
AnsiString Schreibfehler(const Ergebnis& e, const AnsiString& ort) {
  return MeldungAnsi(M::NetzwerkIniSchreibgeschuetzt) + "\r\r" +
         MeldungAnsi(T::Grund, {e.Grund()}) + "\r" + ort;
}

}  // namespace

// ---- The lines ----------------------------------------------------------------

IniZeilen IniZeilen::AusTexten(std::vector<std::string> texte, IniKodierung kodierung) {
  IniZeilen ergebnis;
  ergebnis.kodierung_ = kodierung;
  ergebnis.texte_ = std::move(texte);
  ergebnis.zeilen_.reserve(ergebnis.texte_.size());
  for (std::size_t i = 0; i < ergebnis.texte_.size(); ++i)
    ergebnis.zeilen_.push_back(ergebnis.EigeneZeile(i));
  return ergebnis;
}

IniZeilen::Zeile IniZeilen::EigeneZeile(std::size_t index) const {
  const std::string& text = texte_[index];
  const auto erstes = text.empty() ? 0u : static_cast<unsigned char>(text[0]);
  Zeile z;
  z.text = static_cast<std::uint32_t>(index + 1);
  z.erstes = erstes < 0x80 ? static_cast<char>(erstes) : '\0';
  return z;
}

// Makes room at once for the lines of `bytes` and the five a merge may
// append: growing the list line by line costs more than splitting a large
// file. Counting the line ends exactly would cost a pass of its own; a line
// of fewer than 16 bytes on average only lets the list grow as usual.
void IniZeilen::ZeilenReservieren(std::size_t bytes) { zeilen_.reserve(bytes / 16 + 1 + 5); }

IniZeilen IniZeilen::AusBytes(std::string gelesen) {
  IniZeilen ergebnis;
  // The bytes move into the result; the lines point into them.
  ergebnis.gelesen_ = std::move(gelesen);
  const std::string_view bytes = ergebnis.gelesen_;
  // CR and LF never occur inside a UTF-8 sequence, so UTF-8 is cut into
  // lines like 8-bit text; each line is decoded on its own when asked for.
  std::size_t versatz = 0;
  if (bytes.starts_with(kMarkeUtf8)) {
    ergebnis.kodierung_ = IniKodierung::Utf8;
    versatz = kMarkeUtf8.size();
  } else if (bytes.starts_with(kMarkeUtf16LE) || bytes.starts_with(kMarkeUtf16BE)) {
    const bool bigEndian = bytes.starts_with(kMarkeUtf16BE);
    ergebnis.kodierung_ = bigEndian ? IniKodierung::Utf16BE : IniKodierung::Utf16LE;
    ergebnis.Utf16Zerlegen(kMarkeUtf16LE.size(), bigEndian);
    return ergebnis;
  }
  const std::string_view text = BisNul(bytes.substr(versatz));
  ergebnis.ZeilenReservieren(text.size());
  const char* const textEnde = text.data() + text.size();
  ZeilenDurchgehen(text, [&](std::string_view zeile) {
    Zeile z;
    z.anfang = static_cast<std::size_t>(zeile.data() - bytes.data());
    z.laenge = zeile.size();
    // A byte of 0x80 or above starts no ASCII character in 1252 or UTF-8.
    if (!zeile.empty() && static_cast<unsigned char>(zeile[0]) < 0x80) z.erstes = zeile[0];
    const char* ende = zeile.data() + zeile.size();
    z.crlf = textEnde - ende >= 2 && ende[0] == '\r' && ende[1] == '\n';
    ergebnis.zeilen_.push_back(z);
    return true;
  });
  return ergebnis;
}

namespace {

// The code unit of UTF-16 text at byte `i`.
unsigned Einheit(std::string_view bytes, std::size_t i, bool bigEndian) {
  const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
  return bigEndian ? (a << 8 | b) : (b << 8 | a);
}

}  // namespace

// Splits the UTF-16 text after the mark, which stands at `versatz`, by the
// rules of 8-bit text in units: the text ends at a NUL unit, CR LF, CR and LF
// end a line. An odd last byte belongs to the last line's text as "?" but not
// to its bytes, which stay whole units.
void IniZeilen::Utf16Zerlegen(std::size_t versatz, bool bigEndian) {
  const std::string_view bytes = std::string_view(gelesen_).substr(versatz);
  std::size_t n = 0;  // bytes of whole units before the end of the text
  while (n + 1 < bytes.size() && Einheit(bytes, n, bigEndian) != 0) n += 2;
  const bool ungerade = n + 1 == bytes.size();
  ZeilenReservieren(n / 2);
  for (std::size_t anfang = 0; anfang < n || (ungerade && anfang == n);) {
    std::size_t ende = anfang;
    unsigned u = 0;
    while (ende < n && (u = Einheit(bytes, ende, bigEndian)) != '\r' && u != '\n') ende += 2;
    Zeile z;
    z.anfang = versatz + anfang;
    z.laenge = ende - anfang;
    // An odd byte alone shows as "?", no letter either.
    if (ende > anfang) {
      const unsigned erstes = Einheit(bytes, anfang, bigEndian);
      if (erstes < 0x80) z.erstes = static_cast<char>(erstes);
    }
    z.ungerade = ende == n && ungerade;
    if (ende == n) {
      zeilen_.push_back(z);
      break;
    }
    anfang = ende + 2;
    if (u == '\r' && anfang < n && Einheit(bytes, anfang, bigEndian) == '\n') {
      anfang += 2;
      z.crlf = true;
    }
    zeilen_.push_back(z);
  }
}

std::string IniZeilen::Text(std::size_t i) const {
  const Zeile& z = zeilen_[i];
  if (z.text) return texte_[z.text - 1];
  // The odd last byte of UTF-16 is decoded with its line, as "?".
  const std::string_view bytes =
      std::string_view(gelesen_).substr(z.anfang, z.laenge + (z.ungerade ? 1 : 0));
  switch (kodierung_) {
    case IniKodierung::Ansi:
      return AnsiZuUtf8(bytes);
    case IniKodierung::Utf8:
      return Utf8Kodieren(Utf8Dekodieren(bytes));
    case IniKodierung::Utf16LE:
    case IniKodierung::Utf16BE:
      return Utf8Kodieren(Utf16Dekodieren(bytes, kodierung_ == IniKodierung::Utf16BE));
  }
  return {};
}

std::vector<std::string> IniZeilen::Texte() const {
  std::vector<std::string> texte;
  texte.reserve(zeilen_.size());
  for (std::size_t i = 0; i < zeilen_.size(); ++i) texte.push_back(Text(i));
  return texte;
}

std::optional<std::string_view> IniZeilen::Bytes(std::size_t i) const {
  const Zeile& z = zeilen_[i];
  if (z.text) return std::nullopt;
  return std::string_view(gelesen_).substr(z.anfang, z.laenge);
}

void IniZeilen::Ersetzen(std::size_t i, std::string text) {
  Zeile& z = zeilen_[i];
  if (z.text) {
    texte_[z.text - 1] = std::move(text);
    z = EigeneZeile(z.text - 1);
    return;
  }
  texte_.push_back(std::move(text));
  z = EigeneZeile(texte_.size() - 1);
}

void IniZeilen::Anhaengen(std::string text) {
  texte_.push_back(std::move(text));
  zeilen_.push_back(EigeneZeile(texte_.size() - 1));
}

IniZeilen IniDekodieren(std::string_view bytes) { return IniZeilen::AusBytes(std::string(bytes)); }

std::vector<std::string_view> IniStuecke(const IniZeilen& zeilen, std::string& kodiert) {
  const bool bigEndian = zeilen.kodierung_ == IniKodierung::Utf16BE;
  std::string_view marke, zeilenende = "\r\n";
  switch (zeilen.kodierung_) {
    case IniKodierung::Ansi:
      break;
    case IniKodierung::Utf8:
      marke = kMarkeUtf8;
      break;
    case IniKodierung::Utf16LE:
    case IniKodierung::Utf16BE:
      marke = bigEndian ? kMarkeUtf16BE : kMarkeUtf16LE;
      zeilenende = bigEndian ? std::string_view("\0\r\0\n", 4) : std::string_view("\r\0\n\0", 4);
      break;
  }
  // Where each piece stands, in the bytes read or in `kodiert`: views into
  // `kodiert` are taken only once it has stopped growing.
  struct Stueck {
    bool gelesen;
    std::size_t anfang, laenge;
  };
  std::vector<Stueck> stuecke;
  kodiert.clear();
  auto neu = [&](std::string_view bytes) {
    if (bytes.empty()) return;
    if (!stuecke.empty() && !stuecke.back().gelesen)
      stuecke.back().laenge += bytes.size();  // follows the piece before in `kodiert`
    else
      stuecke.push_back(Stueck{false, kodiert.size(), bytes.size()});
    kodiert += bytes;
  };
  neu(marke);
  const auto& liste = zeilen.zeilen_;
  for (std::size_t i = 0; i < liste.size();) {
    const IniZeilen::Zeile& z = liste[i];
    if (!z.text) {
      // A run of lines read one after the other whose line ends already are
      // the ones written goes out in one piece, line ends included.
      const std::size_t anfang = z.anfang;
      ++i;
      while (i < liste.size() && !liste[i].text && liste[i - 1].crlf) ++i;
      const IniZeilen::Zeile& letzte = liste[i - 1];
      const std::size_t ende =
          letzte.anfang + letzte.laenge + (letzte.crlf ? zeilenende.size() : 0);
      stuecke.push_back(Stueck{true, anfang, ende - anfang});
      if (!letzte.crlf) neu(zeilenende);
      continue;
    }
    const std::string& text = zeilen.texte_[z.text - 1];
    switch (zeilen.kodierung_) {
      case IniKodierung::Ansi:
        neu(Utf8ZuAnsi(text));
        break;
      case IniKodierung::Utf8:
        neu(text);
        break;
      case IniKodierung::Utf16LE:
      case IniKodierung::Utf16BE:
        neu(Utf16Kodieren(Utf8Dekodieren(text), bigEndian));
        break;
    }
    neu(zeilenende);
    ++i;
  }
  std::vector<std::string_view> ergebnis;
  ergebnis.reserve(stuecke.size());
  for (const Stueck& s : stuecke)
    ergebnis.push_back(
        std::string_view(s.gelesen ? zeilen.gelesen_ : kodiert).substr(s.anfang, s.laenge));
  return ergebnis;
}

std::string IniKodieren(const IniZeilen& zeilen) {
  std::string kodiert;
  const std::vector<std::string_view> stuecke = IniStuecke(zeilen, kodiert);
  std::size_t groesse = 0;
  for (const std::string_view s : stuecke) groesse += s.size();
  std::string bytes;
  bytes.reserve(groesse);
  for (const std::string_view s : stuecke) bytes += s;
  return bytes;
}

Ergebnis NetziniLesen(Platform& platform, const AnsiString& pfad, IniZeilen& zeilen) {
  std::string inhalt;
  const Ergebnis e = platform.DateiLesen(pfad, inhalt, Lesegrenze::kNetzIni);
  if (!e) return e;
  zeilen = IniZeilen::AusBytes(std::move(inhalt));
  return {};
}
TNetziniRecord NetziniAuswerten(const IniZeilen& zeilen) {
  TNetziniRecord rec;
  for (std::size_t i = 0; i < zeilen.Anzahl(); ++i) {
    if (!KannSchluesselTragen(zeilen.ErstesAscii(i))) continue;
    const std::string zeile = zeilen.Text(i);
    if (TraegtSchluessel(zeile, kEigeneDateien)) rec.benutzeEigeneDateien = Schalter(zeile);
    if (TraegtSchluessel(zeile, kLzkVerzeichnis)) rec.lzkVerzeichnis = Wert(zeile);
    if (TraegtSchluessel(zeile, kAudioPfad)) rec.audioPfad = Wert(zeile);
    if (TraegtSchluessel(zeile, kPasswort)) rec.passwort = Wert(zeile);
    if (TraegtSchluessel(zeile, kNamenSperren)) rec.namenSperren = Schalter(zeile);
  }
  return rec;
}

void NetziniEintragen(const TNetziniRecord& rec, IniZeilen& zeilen) {
  std::array<bool, 5> gefunden{};
  const std::size_t gelesen = zeilen.Anzahl();
  for (std::size_t i = 0; i < gelesen; ++i) {
    if (!KannSchluesselTragen(zeilen.ErstesAscii(i))) continue;
    std::string zeile = zeilen.Text(i);
    for (int s = kEigeneDateien; s <= kNamenSperren; ++s)
      if (TraegtSchluessel(zeile, static_cast<Schluessel>(s))) {
        zeile = AnsiZuUtf8(KanonischeZeile(rec, static_cast<Schluessel>(s)));
        zeilen.Ersetzen(i, zeile);  // written from the new text
        gefunden[s] = true;
      }
  }
  for (int s = kEigeneDateien; s <= kNamenSperren; ++s)
    if (!gefunden[s])
      zeilen.Anhaengen(AnsiZuUtf8(KanonischeZeile(rec, static_cast<Schluessel>(s))));
}

Inischreibung NetziniSchreiben(Platform& platform, const AnsiString& pfad,
                               const IniZeilen& zeilen) {
  // A file whose attributes cannot be read (gone, unreachable) is treated
  // like a read-only one: the attribute is cleared, and when that fails
  // nothing is written.
  bool schreibgeschuetzt = false;
  const Ergebnis attribute = platform.IstSchreibgeschuetzt(pfad, schreibgeschuetzt);
  if (!attribute || schreibgeschuetzt) {
    if (const Ergebnis e = platform.SchreibschutzEntfernen(pfad); !e) return {e, pfad};
  }
  AnsiString ort;
  std::string kodiert;
  const std::vector<std::string_view> stuecke = IniStuecke(zeilen, kodiert);
  if (const Ergebnis e = DateiSicherSchreiben(platform, pfad, stuecke, &ort); !e) return {e, ort};
  return {};
}

AnsiString NetziniSchreibfehler(const Inischreibung& schreibung) {
  return Schreibfehler(schreibung.ergebnis, schreibung.ort);
}
