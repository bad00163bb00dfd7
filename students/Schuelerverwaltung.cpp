#include "students/Schuelerverwaltung.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "common/Lesegrenzen.h"
#include "common/Meldungen.h"
#include "common/Namen.h"
#include "common/NamenOhneFall.h"
#include "common/Ordnersperre.h"
#include "common/Protokoll.h"
#include "common/Wiederherstellung.h"
#include "platform/Codec.h"
#include "platform/SicherSchreiben.h"
#include "students/Schuelerdatei.h"

namespace {

constexpr std::string_view kEndung = ".LZK";
constexpr std::size_t kMaxNamenlaenge = 42;

// The characters a name of a new student file must not hold besides the
// control characters: separators, wildcards and the characters the learning
// programs use in their own file formats (section and degree sign last).
const AnsiString kNamensfremd = Utf8ZuAnsi("!$*,./:;<>?[\\]^{|}§°");

// CR LF and a lone CR become "\n", the window's line break.
std::string ZeilenumbruecheVereinheitlichen(std::string_view text) {
  std::string ergebnis;
  ergebnis.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      ergebnis.push_back('\n');
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      ergebnis.push_back(text[i]);
    }
  }
  return ergebnis;
}

const AnsiString kKlasseTxt = "klasse.txt";

// The names in the order ignoring the case of a to z; names equal so are
// ordered by their bytes.
std::vector<AnsiString> NachNamenSortiert(const std::vector<std::string_view>& namen) {
  std::vector<AnsiString> sortiert;
  sortiert.reserve(namen.size());
  for (const std::uint32_t i : OrdnungOhneFall(namen, GleicheOhneFall::nachBytes))
    sortiert.emplace_back(namen[i]);
  return sortiert;
}

// A student file this batch created: its name in the directory and the
// bytes written into it.
struct EigeneDatei {
  AnsiString datei;
  AnsiString inhalt;
};

// For each of `dateien`, whether the directory holds another entry whose
// name equals the file's name ignoring ASCII case: a twin that a file system
// heeding case lets stand beside it, and that the learning programs, whose
// file systems ignore case, cannot tell apart from it. One listing; a
// listing that fails finds none.
std::vector<bool> ZwillingeSuchen(Platform& platform, const AnsiString& verzeichnis,
                                  const std::vector<const EigeneDatei*>& dateien) {
  NamenOhneFall namen;
  std::vector<std::size_t> index;  // by the name's number in `namen`
  namen.Reservieren(dateien.size());
  for (std::size_t i = 0; i < dateien.size(); ++i)
    if (namen.Hinzufuegen(dateien[i]->datei).second) index.push_back(i);
  std::vector<bool> zwilling(dateien.size(), false);
  platform.Auflisten(verzeichnis, [&](const Verzeichniseintrag& e) {
    const std::size_t n = namen.Finden(e.name);
    if (n != NamenOhneFall::npos && e.name != dateien[index[n]]->datei) zwilling[index[n]] = true;
  });
  return zwilling;
}

// Creates the mark `marke` exclusively: success means this window holds it,
// Vorhanden that another window does. A mark left by a window that died
// (VonAbgebrochenemLauf: a decision takes a moment) is removed and taken.
Ergebnis MarkeNehmen(Platform& platform, const AnsiString& marke) {
  DateiHandle handle{};
  Ergebnis e = platform.Oeffnen(marke, OeffnenArt::NeuExklusivGeprueft, handle);
  if (e.Ist(Fehlerart::Vorhanden) && VonAbgebrochenemLauf(platform, marke) &&
      platform.Loeschen(marke))
    e = platform.Oeffnen(marke, OeffnenArt::NeuExklusivGeprueft, handle);
  if (e) platform.Schliessen(handle);
  return e;
}

// Removes those of `eigene` that have a case twin made by someone else after
// the batch listed the directory (another window, maybe on another machine,
// creating the same names in another case, or a learning program), so that
// one file per name stays; answers how many it removed. Removes only its
// own files, and only unchanged ones.
//
// Why a mark: a window that finds a twin cannot tell whether the other
// window has already looked (and kept its file) or has yet to look (and will
// find this one), so no rule on names or order alone leaves exactly one file
// in every interleaving. The decision on a name is claimed by creating a
// mark exclusively under one spelling of the name, the same in every window;
// its holder looks once more and gives way while a twin is still there. A
// window that finds the mark taken keeps its file: the holder finds that
// file and gives way.
int ZwillingenWeichen(Platform& platform, const AnsiString& verzeichnis,
                      const std::vector<EigeneDatei>& eigene) {
  std::vector<const EigeneDatei*> alle;
  alle.reserve(eigene.size());
  for (const EigeneDatei& d : eigene) alle.push_back(&d);
  const std::vector<bool> zwilling = ZwillingeSuchen(platform, verzeichnis, alle);

  std::vector<const EigeneDatei*> entscheiden;
  std::vector<AnsiString> marken;
  for (std::size_t i = 0; i < alle.size(); ++i) {
    if (!zwilling[i]) continue;
    // Not ending in ".lzk", so no program takes it for a student file.
    const AnsiString marke = verzeichnis + "." + GrossAscii(alle[i]->datei) + ".anlegen";
    const Ergebnis e = MarkeNehmen(platform, marke);
    if (e) {
      marken.push_back(marke);
    } else if (e.Ist(Fehlerart::Vorhanden)) {
      continue;  // another window decides this name
    }
    // Where no mark can be made at all, the window decides alone.
    entscheiden.push_back(alle[i]);
  }

  int entfernt = 0;
  if (!entscheiden.empty()) {
    const std::vector<bool> noch = ZwillingeSuchen(platform, verzeichnis, entscheiden);
    for (std::size_t i = 0; i < entscheiden.size(); ++i) {
      if (!noch[i]) continue;
      const AnsiString datei = verzeichnis + entscheiden[i]->datei;
      std::string jetzt;
      if (platform.DateiLesen(datei, jetzt, Lesegrenze::kSchuelerdatei) &&
          jetzt == entscheiden[i]->inhalt && platform.Loeschen(datei))
        ++entfernt;
    }
  }
  for (const AnsiString& marke : marken) platform.Loeschen(marke);
  return entfernt;
}

// The name on disk of the student file `name` + ".LZK" (any case) in
// `verzeichnis`, as the platform's lookup would find it (an exact match of
// the name first); "" when there is none. A directory of that name is none;
// a link or another special entry is (the delete removes it itself).
AnsiString SchuelerdateiSuchen(Platform& platform, const AnsiString& verzeichnis,
                               const AnsiString& name) {
  const AnsiString gesucht = name + AnsiString(kEndung);
  AnsiString gefunden;
  bool genau = false;
  platform.Auflisten(verzeichnis, [&](const Verzeichniseintrag& e) {
    if (genau || e.verzeichnis || !GleichOhneFall(e.name, gesucht)) return;
    genau = e.name.compare(0, name.size(), name) == 0;
    if (genau || gefunden.empty()) gefunden = e.name;
  });
  return gefunden;
}

}  // namespace

std::vector<AnsiString> SchuelerNamenLesen(Platform& platform, const AnsiString& pfad) {
  // The names are gathered in one buffer while the directory is read, so a
  // large listing makes no allocation per entry.
  std::string puffer;
  std::vector<std::pair<std::size_t, std::size_t>> lage;  // (start, length) in puffer
  platform.Auflisten(MitTrenner(pfad), [&](const Verzeichniseintrag& e) {
    if (e.verzeichnis || !EndetOhneFall(e.name, kEndung)) return;
    const std::size_t laenge = e.name.size() - kEndung.size();
    lage.emplace_back(puffer.size(), laenge);
    puffer.append(e.name, 0, laenge);
  });
  std::vector<std::string_view> namen;
  namen.reserve(lage.size());
  for (const auto& [anfang, laenge] : lage)
    namen.push_back(std::string_view(puffer).substr(anfang, laenge));
  return NachNamenSortiert(namen);
}

bool SchuelerdateiLoeschen(Platform& platform, const AnsiString& pfad, const AnsiString& name,
                           AnsiString* meldung) {
  AnsiString text = MeldungAnsi(M::SchuelerdateiNichtGeloescht);
  const AnsiString verzeichnis = MitTrenner(pfad);
  // The file under its name on disk (the extension in its own letter case),
  // so that the recovery area and the log keep it exactly. A file gone
  // already cannot be copied, and was not deleted here either.
  const AnsiString datei =
      NameZulaessig(name) ? SchuelerdateiSuchen(platform, verzeichnis, name) : AnsiString();
  if (!datei.empty()) {
    const SicherLoeschergebnis ergebnis = GesichertLoeschen(platform, verzeichnis + datei);
    if (ergebnis.art == Sicherloeschung::geloescht) return true;
    if (ergebnis.art == Sicherloeschung::nichtGesichert) text = ergebnis.grund;
  }
  if (meldung) *meldung = text;
  return false;
}

AnsiString UmbenennEingabeBereinigen(const AnsiString& eingabe) {
  return LeerzeichenZusammenfassen(Trimmen(eingabe));
}

Umbenennergebnis SchuelerdateiUmbenennen(Platform& platform, const AnsiString& pfad,
                                         const AnsiString& aktuell, const AnsiString& neu) {
  if (neu.empty() || GleichOhneFall(neu, aktuell)) return Umbenennergebnis::unveraendert;
  if (neu.size() > kMaxNamenlaenge) return Umbenennergebnis::zuLang;
  // ":" besides the plain-name rule: the learning programs' file systems
  // read it as a drive or a stream.
  if (!NameZulaessig(neu) || neu.find(':') != AnsiString::npos) {
    return Umbenennergebnis::ungueltig;
  }
  const AnsiString verzeichnis = MitTrenner(pfad);
  const AnsiString ziel = verzeichnis + neu + ".LZK";
  if (platform.DateiExistiert(ziel)) return Umbenennergebnis::vorhanden;
  if (!NameZulaessig(aktuell) || !platform.Umbenennen(verzeichnis + aktuell + ".LZK", ziel)) {
    return Umbenennergebnis::fehlgeschlagen;
  }
  Protokoll::SchuelerdateiUmbenannt(platform, verzeichnis + aktuell + ".LZK", neu + ".LZK");
  return Umbenennergebnis::umbenannt;
}

AnsiString SchuelerNameBereinigen(const AnsiString& zeile, bool* gekuerzt) {
  AnsiString name = Trimmen(zeile);
  for (char& c : name) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 30 || kNamensfremd.find(c) != AnsiString::npos) c = ' ';
  }
  name = Trimmen(LeerzeichenZusammenfassen(name));
  if (gekuerzt) *gekuerzt = name.size() > kMaxNamenlaenge;
  if (name.size() > kMaxNamenlaenge) name.resize(kMaxNamenlaenge);
  return name;
}

AnlegeZaehler SchuelerdateienAnlegen(Platform& platform, const AnsiString& pfad,
                                     const std::vector<AnsiString>& zeilen,
                                     Fortschritt* fortschritt) {
  const AnsiString verzeichnis = MitTrenner(pfad);
  const Ordnersperre sperre({verzeichnis});
  // The directory is listed once; the names created here join the set, so a
  // long list costs one listing, not one per name. The create itself stays
  // exclusive: a file that appears after the listing is passed over, never
  // overwritten.
  NamenOhneFall vorhanden;
  platform.Auflisten(verzeichnis,
                     [&](const Verzeichniseintrag& e) { vorhanden.Hinzufuegen(e.name); });

  AnlegeZaehler zaehler;
  std::vector<EigeneDatei> eigene;
  eigene.reserve(zeilen.size());
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (SollAufhoeren(fortschritt)) {
      zaehler.nichtErreicht = static_cast<int>(zeilen.size() - i);
      break;
    }
    const AnsiString name = SchuelerNameBereinigen(zeilen[i]);
    FortschrittMelden(fortschritt, i, zeilen.size(), name);
    if (name.empty()) continue;
    AnsiString datei = name + ".lzk";
    if (vorhanden.Enthaelt(datei)) continue;
    AnsiString inhalt;
    switch (SchuelerdateiExklusivAnlegen(platform, verzeichnis, name, &inhalt)) {
      case Anlegeergebnis::angelegt:
        ++zaehler.angelegt;
        vorhanden.Hinzufuegen(datei);
        eigene.push_back({std::move(datei), std::move(inhalt)});
        break;
      case Anlegeergebnis::vorhanden:
        vorhanden.Hinzufuegen(datei);
        break;
      case Anlegeergebnis::fehlgeschlagen:
        ++zaehler.fehlgeschlagen;
        break;
    }
  }
  // A file that gives way to a twin counts as existing, not as created.
  if (!eigene.empty()) zaehler.angelegt -= ZwillingenWeichen(platform, verzeichnis, eigene);
  if (zaehler.angelegt > 0)
    Protokoll::SchuelerdateienAngelegt(platform, verzeichnis, zaehler.angelegt);
  return zaehler;
}

AnsiString AnlegeMeldung(const AnlegeZaehler& zaehler) {
  AnsiString meldung = MeldungAnsi(M::SchuelerdateienAngelegt, {Dezimal(zaehler.angelegt)});
  if (zaehler.fehlgeschlagen > 0) {
    meldung = MeldungAnsi(T::AnlegenFehler, {Dezimal(zaehler.fehlgeschlagen)}) + meldung;
  }
  if (zaehler.nichtErreicht > 0)
    meldung += "\r\r" + MeldungAnsi(T::AnlegenAbgebrochen, {Dezimal(zaehler.nichtErreicht)});
  return meldung;
}

Klassentext KlasseTxtDekodieren(std::string_view inhalt) {
  Klassentext liste;
  std::string utf8;
  if (inhalt.starts_with(kMarkeUtf8)) {
    liste.kodierung = TextKodierung::Utf8;
    utf8 = Utf8Kodieren(Utf8Dekodieren(inhalt.substr(kMarkeUtf8.size())));
  } else if (inhalt.starts_with(kMarkeUtf16LE)) {
    liste.kodierung = TextKodierung::Utf16LE;
    utf8 = Utf8Kodieren(Utf16Dekodieren(inhalt.substr(kMarkeUtf16LE.size()), false));
  } else if (inhalt.starts_with(kMarkeUtf16BE)) {
    liste.kodierung = TextKodierung::Utf16BE;
    utf8 = Utf8Kodieren(Utf16Dekodieren(inhalt.substr(kMarkeUtf16BE.size()), true));
  } else {
    liste.kodierung = TextKodierung::Ansi;
    utf8 = AnsiZuUtf8(inhalt);
  }
  liste.text = ZeilenumbruecheVereinheitlichen(utf8);
  return liste;
}

std::optional<Klassentext> KlasseTxtLesen(Platform& platform, const AnsiString& pfad) {
  std::string bytes;
  if (!platform.DateiLesen(MitTrenner(pfad) + kKlasseTxt, bytes, Lesegrenze::kKlasseTxt))
    return std::nullopt;
  return KlasseTxtDekodieren(bytes);
}

std::string KlasseTxtKodieren(const Klassentext& liste) {
  std::u32string text;
  for (char32_t zeichen : Utf8Dekodieren(ZeilenumbruecheVereinheitlichen(liste.text))) {
    if (zeichen == U'\n') text += U'\r';
    text += zeichen;
  }
  std::string bytes;
  switch (liste.kodierung) {
    case TextKodierung::Ansi:
      bytes.reserve(text.size());
      for (char32_t zeichen : text) bytes.push_back(AnsiAusUnicode(zeichen));
      // A list beginning with the characters of a mark ("\xEF\xBB\xBF", "\xFF\xFE",
      // "\xFE\xFF") would be read back in that encoding as another text: it is
      // saved as UTF-8 with its mark, so that it comes back as it was.
      if (bytes.starts_with(kMarkeUtf8) || bytes.starts_with(kMarkeUtf16LE) ||
          bytes.starts_with(kMarkeUtf16BE))
        bytes = std::string(kMarkeUtf8) + Utf8Kodieren(text);
      break;
    case TextKodierung::Utf8:
      bytes = std::string(kMarkeUtf8) + Utf8Kodieren(text);
      break;
    case TextKodierung::Utf16LE:
      bytes = std::string(kMarkeUtf16LE) + Utf16Kodieren(text, false);
      break;
    case TextKodierung::Utf16BE:
      bytes = std::string(kMarkeUtf16BE) + Utf16Kodieren(text, true);
      break;
  }
  return bytes;
}

Ergebnis KlasseTxtSchreiben(Platform& platform, const AnsiString& pfad, const Klassentext& liste) {
  const AnsiString datei = MitTrenner(pfad) + kKlasseTxt;
  const Ergebnis ergebnis = DateiSicherSchreiben(platform, datei, KlasseTxtKodieren(liste));
  if (ergebnis) Protokoll::KlasseTxtGespeichert(platform, datei);
  return ergebnis;
}
