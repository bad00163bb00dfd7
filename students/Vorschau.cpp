/*
 * Builds the preview of what creating student files from a typed name list would do, before
 * anything is written. Verzeichnisbestand holds one listing of the target directory and answers
 * many lookups that ignore letter case, giving back the name as it is spelled on disk.
 * NamenslisteLesen turns the window's UTF-8 text into Windows-1252 lines, with a flag per line for
 * changed letters. NamenVorschau sorts each line against that listing and against the earlier
 * lines. VorschauZaehlen and the two text functions turn the sorted lines into the counts and
 * strings the window shows.
 */
#include "students/Vorschau.h"

#include "common/Meldungen.h"
#include "platform/Codec.h"
#include "students/Schuelerverwaltung.h"
#include "students/Umschrift.h"

Verzeichnisbestand Verzeichnisbestand::Lesen(Platform& platform, const AnsiString& pfad) {
  Verzeichnisbestand bestand;
  platform.Auflisten(MitTrenner(pfad),
                     [&](const Verzeichniseintrag& e) { bestand.Hinzufuegen(e.name); });
  return bestand;
}

void Verzeichnisbestand::Hinzufuegen(const AnsiString& name) {
  // A name is appended only when namen_ takes it as new, so wieAufDisk_ stays aligned with
  // namen_'s numbers; a second entry differing only in letter case keeps the first spelling.
  if (namen_.Hinzufuegen(name).second) wieAufDisk_.push_back(name);
}

const AnsiString* Verzeichnisbestand::Finden(std::string_view name) const {
  const std::size_t n = namen_.Finden(name);
  // The returned pointer points into wieAufDisk_, so a later Hinzufuegen that grows the vector can
  // leave it dangling.
  return n == NamenOhneFall::npos ? nullptr : &wieAufDisk_[n];
}

Namensliste NamenslisteLesen(std::string_view utf8) {
  Namensliste liste;
  ZeilenDurchgehen(utf8, [&liste](std::string_view zeile) {
    bool angepasst = false;
    // Each line pushes one entry onto both vectors, so zeilen and angepasst always have the same
    // length.
    liste.zeilen.push_back(NameZuAnsi(zeile, &angepasst));
    liste.angepasst.push_back(angepasst);
    return true;
  });
  return liste;
}

std::vector<Vorschauzeile> NamenVorschau(const Verzeichnisbestand& bestand,
                                         const std::vector<AnsiString>& zeilen,
                                         const std::vector<bool>& angepasst) {
  // Sized to zeilen up front so index i matches line i; a blank line keeps the default keinName
  // state with an empty name.
  std::vector<Vorschauzeile> vorschau(zeilen.size());
  // Only names not found on disk are added here. So "Anna" then "anna" in an empty directory give
  // neu and then doppelt, while with "ANNA.LZK" on disk both lines give vorhanden.
  NamenOhneFall gesehen;  // the file names of earlier lines
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    Vorschauzeile& z = vorschau[i];
    if (Trimmen(zeilen[i]).empty()) continue;
    z.name = SchuelerNameBereinigen(zeilen[i], &z.gekuerzt);
    // A name that cleans to nothing returns before the angepasst flag is read, so such a line
    // never counts as adjusted.
    if (z.name.empty()) {
      z.zustand = Vorschauzustand::wirdLeer;
      continue;
    }
    // The flags may be fewer than the lines; a line without a flag counts as not adjusted.
    z.angepasst = i < angepasst.size() && angepasst[i];
    const AnsiString datei = z.name + ".LZK";
    if (const AnsiString* vorhanden = bestand.Finden(datei)) {
      z.zustand = Vorschauzustand::vorhanden;
      // Keeps the spelling on disk, which may differ in letter case from the typed name, for the
      // message.
      z.datei = *vorhanden;
    } else if (!gesehen.Hinzufuegen(datei).second) {
      z.zustand = Vorschauzustand::doppelt;
    } else {
      z.zustand = Vorschauzustand::neu;
    }
  }
  return vorschau;
}

Vorschauzaehler VorschauZaehlen(const std::vector<Vorschauzeile>& zeilen) {
  Vorschauzaehler z;
  for (const Vorschauzeile& zeile : zeilen) {
    switch (zeile.zustand) {
      case Vorschauzustand::keinName:
        break;
      case Vorschauzustand::neu:
        ++z.neu;
        break;
      case Vorschauzustand::vorhanden:
        ++z.vorhanden;
        break;
      case Vorschauzustand::doppelt:
        ++z.doppelt;
        break;
      case Vorschauzustand::wirdLeer:
        ++z.wirdLeer;
        break;
    }
    // Counted apart from the state, so one line can count twice, for example as neu and as
    // gekuerzt.
    if (zeile.gekuerzt) ++z.gekuerzt;
    if (zeile.angepasst) ++z.angepasst;
  }
  return z;
}

AnsiString VorschauZustandText(const Vorschauzeile& zeile) {
  AnsiString text;
  switch (zeile.zustand) {
    case Vorschauzustand::keinName:
      return text;
    case Vorschauzustand::neu:
      text = MeldungAnsi(T::VorschauNeu);
      break;
    case Vorschauzustand::vorhanden:
      text = MeldungAnsi(T::VorschauVorhanden, {zeile.datei});
      break;
    case Vorschauzustand::doppelt:
      text = MeldungAnsi(T::VorschauDoppelt);
      break;
    case Vorschauzustand::wirdLeer:
      text = MeldungAnsi(T::VorschauWirdLeer);
      break;
  }
  // With both flags the combined text is chosen; with only gekuerzt, ", " and the cut text with
  // the cleaned name are appended.
  if (zeile.gekuerzt || zeile.angepasst)
    text += ", " + MeldungAnsi(zeile.gekuerzt && zeile.angepasst ? T::VorschauAngepasstGekuerzt
                               : zeile.gekuerzt                  ? T::VorschauGekuerzt
                                                                 : T::VorschauAngepasst,
                               {zeile.name});
  return text;
}

AnsiString VorschauZaehlerText(const Vorschauzaehler& z) {
  AnsiString text =
      MeldungAnsi(T::VorschauZaehler, {Dezimal(z.neu), Dezimal(z.vorhanden), Dezimal(z.doppelt)});
  // The first three counts always appear, even at zero; the last three are appended only when
  // nonzero.
  if (z.wirdLeer > 0) text += MeldungAnsi(T::VorschauZaehlerLeer, {Dezimal(z.wirdLeer)});
  if (z.gekuerzt > 0) text += MeldungAnsi(T::VorschauZaehlerGekuerzt, {Dezimal(z.gekuerzt)});
  if (z.angepasst > 0) text += MeldungAnsi(T::VorschauZaehlerAngepasst, {Dezimal(z.angepasst)});
  return text;
}
