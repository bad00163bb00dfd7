/*
 * Sorts the entries directly in one directory into five kinds by the directory flag and the
 * file-name ending. Scanning, counting, deleting and the combined read all build on that kind.
 * OrdnerScannen counts each kind and composes a status text from one line per kind.
 * ProgrammdateienLoeschen lists first, then deletes each LZK, INI and USR file through
 * GesichertLoeschen under a folder lock, counting outcomes into a Loeschzaehler that LoeschMeldung
 * turns into text. SchuelerUndKlassenLesen takes the student count and the class folder names from
 * a single listing. After a stop through Fortschritt, the listing functions return partial counts
 * and leave lists untouched.
 */
#include "classes/Ordnerscan.h"

#include <string_view>
#include <vector>

#include "common/Meldungen.h"
#include "common/Ordnersperre.h"
#include "common/Protokoll.h"
#include "common/Wiederherstellung.h"
#include "platform/Codec.h"

namespace {

enum class Art { Verzeichnis, Schuelerdatei, IniDatei, UsrDatei, Fremd };

// The directory flag is tested first, so a directory named "x.LZK" counts as a directory. The
// endings are compared ignoring case, so "a.lzk" is a student file.
Art ArtVon(const Verzeichniseintrag& e) {
  if (e.verzeichnis) return Art::Verzeichnis;
  // Compared in place: a scan of a large directory allocates nothing per entry.
  if (EndetOhneFall(e.name, ".LZK")) return Art::Schuelerdatei;
  if (EndetOhneFall(e.name, ".INI")) return Art::IniDatei;
  if (EndetOhneFall(e.name, ".USR")) return Art::UsrDatei;
  return Art::Fremd;
}

bool IstProgrammdatei(Art art) {
  return art == Art::Schuelerdatei || art == Art::IniDatei || art == Art::UsrDatei;
}

// One line of the status text: the singular form for 1, the plural with n
// otherwise, each ended by CR; nothing for 0.
AnsiString Statuszeile(int n, T einzahl, T mehrzahl) {
  // Example: n 0 gives "", n 1 the singular text and CR, n 3 the plural text with "3" and CR.
  if (n == 0) return {};
  if (n == 1) return MeldungAnsi(einzahl) + "\r";
  return MeldungAnsi(mehrzahl, {Dezimal(n)}) + "\r";
}

}  // namespace

int OrdnerScannen(Platform& platform, const AnsiString& pfad, Scanergebnis& ergebnis,
                  const Fortschritt* fortschritt) {
  // Reset first, so counts and status from an earlier scan never add up into this one.
  ergebnis = Scanergebnis{};
  AuflistenBisHalt(
      platform, MitTrenner(pfad),
      [&](const Verzeichniseintrag& e) {
        switch (ArtVon(e)) {
          case Art::Verzeichnis:
            ++ergebnis.ordner;
            break;
          case Art::Schuelerdatei:
            ++ergebnis.schuelerdateien;
            break;
          case Art::IniDatei:
            ++ergebnis.iniDateien;
            break;
          case Art::UsrDatei:
            ++ergebnis.usrDateien;
            break;
          case Art::Fremd:
            ++ergebnis.sonstige;
            break;
        }
      },
      fortschritt);
  // After a stop the status stays empty from the reset, and the count covers only the entries
  // seen.
  if (SollAufhoeren(fortschritt)) return ergebnis.schuelerdateien;

  // All five counts are zero, which also holds when the directory could not be listed.
  if (ergebnis.schuelerdateien == 0 && ergebnis.iniDateien == 0 && ergebnis.usrDateien == 0 &&
      ergebnis.sonstige == 0 && ergebnis.ordner == 0) {
    ergebnis.status = MeldungAnsi(M::VerzeichnisLeer, {pfad});
    return 0;
  }
  // INI and USR files share one line: 2 INI and 1 USR files give the plural line with 3.
  ergebnis.status =
      MeldungAnsi(T::OrdnerEnthaelt, {pfad}) +
      Statuszeile(ergebnis.ordner, T::OrdnerEinVerzeichnis, T::OrdnerVerzeichnisse) +
      Statuszeile(ergebnis.schuelerdateien, T::OrdnerEineSchuelerdatei, T::OrdnerSchuelerdateien) +
      Statuszeile(ergebnis.usrDateien + ergebnis.iniDateien, T::OrdnerEineQuendalDatei,
                  T::OrdnerQuendalDateien) +
      Statuszeile(ergebnis.sonstige, T::OrdnerEineFremdeDatei, T::OrdnerFremdeDateien);
  return ergebnis.schuelerdateien;
}

Loeschzaehler ProgrammdateienLoeschen(Platform& platform, const AnsiString& pfad,
                                      Fortschritt* fortschritt) {
  const AnsiString verzeichnis = MitTrenner(pfad);
  // The lock is held until return, over both the listing and the deletions.
  const Ordnersperre sperre({verzeichnis});
  // Collected first and deleted afterwards, so the deletions cannot disturb
  // the listing.
  std::vector<AnsiString> programmdateien;
  platform.Auflisten(verzeichnis, [&](const Verzeichniseintrag& e) {
    if (IstProgrammdatei(ArtVon(e))) programmdateien.push_back(e.name);
  });

  Loeschzaehler zaehler;
  zaehler.gefunden = static_cast<int>(programmdateien.size());
  const Protokoll::Sammlung protokoll(platform);
  for (std::size_t i = 0; i < programmdateien.size(); ++i) {
    // Checked before each file. Example: with 10 files and a stop seen at i 4, unberuehrt is 6 and
    // geloescht counts only those of the first 4 that went.
    if (SollAufhoeren(fortschritt)) {
      zaehler.unberuehrt = static_cast<int>(programmdateien.size() - i);
      break;
    }
    const AnsiString& name = programmdateien[i];
    FortschrittMelden(fortschritt, i, programmdateien.size(), name);
    const SicherLoeschergebnis e = GesichertLoeschen(platform, verzeichnis + name);
    if (e.art == Sicherloeschung::geloescht) ++zaehler.geloescht;
    // Only the first reason is kept; later files without a copy add nothing to the text.
    if (e.art == Sicherloeschung::nichtGesichert && zaehler.nichtGesichert.empty())
      zaehler.nichtGesichert = e.grund;
  }
  return zaehler;
}

AnsiString LoeschMeldung(const Loeschzaehler& zaehler) {
  const AnsiString grund =
      zaehler.nichtGesichert.empty() ? AnsiString() : "\r\r" + zaehler.nichtGesichert;
  // 0 of 0 counts as complete too; 3 of 5 takes the partial text.
  const T text = zaehler.geloescht == zaehler.gefunden ? T::QuendalDateienGeloescht
                                                       : T::QuendalDateienTeilweiseGeloescht;
  const AnsiString abgebrochen =
      zaehler.unberuehrt > 0
          ? "\r\r" + MeldungAnsi(T::LoeschenAbgebrochen, {Dezimal(zaehler.unberuehrt)})
          : AnsiString();
  return MeldungAnsi(text, {Dezimal(zaehler.geloescht), Dezimal(zaehler.gefunden)}) + grund +
         abgebrochen;
}

int SchuelerdateienZaehlen(Platform& platform, const AnsiString& pfad,
                           const Fortschritt* fortschritt) {
  int anzahl = 0;
  AuflistenBisHalt(
      platform, MitTrenner(pfad),
      [&](const Verzeichniseintrag& e) {
        if (ArtVon(e) == Art::Schuelerdatei) ++anzahl;
      },
      fortschritt);
  return anzahl;
}

int SchuelerUndKlassenLesen(Platform& platform, const AnsiString& pfad, Klassenordnerliste& klassen,
                            const Fortschritt* fortschritt) {
  // With an empty pfad the class list is left as it is and no Fortschritt is passed on.
  if (pfad.empty()) return SchuelerdateienZaehlen(platform, pfad);
  int anzahl = 0;
  std::vector<AnsiString> ordner;
  AuflistenBisHalt(
      platform, MitTrenner(pfad),
      [&](const Verzeichniseintrag& e) {
        const Art art = ArtVon(e);
        if (art == Art::Schuelerdatei) ++anzahl;
        // Hidden directories are left out of the class list.
        if (art == Art::Verzeichnis && !e.versteckt) ordner.push_back(e.name);
      },
      fortschritt);
  // After a stop the class list keeps its old names while the count covers only the entries seen.
  if (!SollAufhoeren(fortschritt)) klassen.Setzen(std::move(ordner));
  return anzahl;
}
