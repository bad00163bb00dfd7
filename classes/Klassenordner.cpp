/*
 * Carries out creating, renaming and deleting one class folder below the student-data directory,
 * each checking its input before touching the disk and answering with an enum value. Separate
 * functions turn those values into message texts. Creating and renaming are logged through
 * Protokoll only after the disk step succeeded. Deleting first classifies the folder by an earlier
 * scan, then deletes program files through ProgrammdateienLoeschen. It removes the folder itself
 * only when that scan saw no sub-directories or foreign files and no file was left unreached.
 */
#include "classes/Klassenordner.h"

#include "common/Meldungen.h"
#include "common/Namen.h"
#include "common/Ordnersperre.h"
#include "common/Protokoll.h"

namespace {

// find_first_not_of gives npos for an empty string too, so "" counts as blanks only; tabs and
// other whitespace are not blanks here.
bool NurLeerzeichen(const AnsiString& text) {
  return text.find_first_not_of(' ') == AnsiString::npos;
}

// The LZK, INI and USR files together, the only files the deletion may remove.
int Programmdateien(const Scanergebnis& scan) {
  return scan.schuelerdateien + scan.iniDateien + scan.usrDateien;
}

}  // namespace

bool KlassennameZulaessig(const AnsiString& name) {
  return NameZulaessig(name) && name != "." && name != "..";
}

Klassenanlage KlassenordnerAnlegen(Platform& platform, const AnsiString& basis,
                                   const AnsiString& name) {
  // Checked before validity, so an empty or blank input (a cancelled dialog) gives nichts and no
  // message rather than ungueltig.
  if (NurLeerzeichen(name)) return Klassenanlage::nichts;
  if (!KlassennameZulaessig(name)) return Klassenanlage::ungueltig;
  const AnsiString pfad = basis + name;
  if (platform.VerzeichnisExistiert(pfad)) return Klassenanlage::vorhanden;
  if (basis.empty()) return Klassenanlage::ohneBasis;
  // The log entry is written only when the directory was actually made.
  if (!platform.VerzeichnisAnlegen(pfad)) return Klassenanlage::fehlgeschlagen;
  Protokoll::KlassenordnerAngelegt(platform, pfad);
  return Klassenanlage::angelegt;
}

AnsiString AnlageMeldung(Klassenanlage ergebnis, const AnsiString& basis, const AnsiString& name) {
  switch (ergebnis) {
    case Klassenanlage::ungueltig:
      return MeldungAnsi(M::KlassennameUngueltig);
    case Klassenanlage::vorhanden:
      return MeldungAnsi(M::KlassenordnerVorhanden);
    case Klassenanlage::ohneBasis:
      return MeldungAnsi(M::AnlegenInternerFehler);
    case Klassenanlage::fehlgeschlagen:
      return MeldungAnsi(M::KlassenordnerNichtAngelegt, {basis + name});
    case Klassenanlage::nichts:
    case Klassenanlage::angelegt:
      break;
  }
  return {};
}

Klassenumbenennung KlassenordnerUmbenennen(Platform& platform, const AnsiString& basis,
                                           const AnsiString& alt, const AnsiString& neu) {
  // A case-only change such as "5a" to "5A" gives unveraendert and nothing is renamed; "  " gives
  // unveraendert as well.
  if (GleichOhneFall(neu, alt) || NurLeerzeichen(neu)) return Klassenumbenennung::unveraendert;
  if (!KlassennameZulaessig(neu)) return Klassenumbenennung::ungueltig;
  // An existing target directory is reported before Umbenennen is tried, so no rename is attempted
  // onto it.
  if (platform.VerzeichnisExistiert(basis + neu)) return Klassenumbenennung::vorhanden;
  if (!platform.Umbenennen(basis + alt, basis + neu)) return Klassenumbenennung::fehlgeschlagen;
  // Logged with the old full path and the new name alone.
  Protokoll::KlassenordnerUmbenannt(platform, basis + alt, neu);
  return Klassenumbenennung::umbenannt;
}

AnsiString UmbenennMeldung(Klassenumbenennung ergebnis, const AnsiString& neu) {
  switch (ergebnis) {
    case Klassenumbenennung::ungueltig:
      return MeldungAnsi(M::KlassennameUngueltig);
    case Klassenumbenennung::vorhanden:
      return MeldungAnsi(M::UmbenennenZielVorhanden, {neu});
    case Klassenumbenennung::fehlgeschlagen:
      return MeldungAnsi(M::UmbenennenFehlgeschlagen);
    case Klassenumbenennung::unveraendert:
    case Klassenumbenennung::umbenannt:
      break;
  }
  return {};
}

Loeschfall LoeschfallVon(const Scanergebnis& scan) {
  // Example: ordner 0 and sonstige 0 give ohneFremdes even with 12 LZK files; ordner 1 and no
  // program files give nurFremdes; ordner 1 and 3 INI files give fremdesUndEigene.
  if (scan.ordner + scan.sonstige == 0) return Loeschfall::ohneFremdes;
  return Programmdateien(scan) == 0 ? Loeschfall::nurFremdes : Loeschfall::fremdesUndEigene;
}

AnsiString LoeschText(Loeschfall fall, const AnsiString& name) {
  switch (fall) {
    case Loeschfall::nurFremdes:
      return MeldungAnsi(M::KlassenordnerMitFremdenDateien, {name}) +
             MeldungAnsi(M::FremdeDateienImExplorerLoeschen);
    case Loeschfall::fremdesUndEigene:
      return MeldungAnsi(M::KlassenordnerMitFremdenDateien, {name}) +
             MeldungAnsi(M::FremdeDateienImExplorerLoeschen) +
             MeldungAnsi(M::QuendalDateienLoeschenFrage);
    case Loeschfall::ohneFremdes:
      break;
  }
  return MeldungAnsi(M::KlassenordnerLoeschenFrage, {name});
}

Klassenloeschung KlassenordnerLoeschen(Platform& platform, const AnsiString& ordner,
                                       const Scanergebnis& scan, Fortschritt* fortschritt) {
  Klassenloeschung ergebnis;
  // Folder lock and log collection are both held until the function returns, across every deletion
  // below.
  const Ordnersperre sperre({ordner});
  const Protokoll::Sammlung protokoll(platform);
  switch (LoeschfallVon(scan)) {
    case Loeschfall::nurFremdes:
      break;
    case Loeschfall::fremdesUndEigene:
      // Only the program's own files go; the folder and its other content stay.
      ergebnis.dateien = ProgrammdateienLoeschen(platform, ordner, fortschritt);
      break;
    case Loeschfall::ohneFremdes:
      // With no program files in the scan, no deletion runs, dateien stays empty and the folder
      // removal is tried directly.
      if (Programmdateien(scan) > 0)
        ergebnis.dateien = ProgrammdateienLoeschen(platform, ordner, fortschritt);
      // Example: 5 found, stopped after 2, so unberuehrt is 3 and the folder is not touched;
      // ordnerEntfernt stays false.
      if (ergebnis.dateien && ergebnis.dateien->unberuehrt > 0) break;
      // Removing fails while anything is left in the folder: nothing else goes.
      ergebnis.ordnerEntfernt = platform.VerzeichnisEntfernen(ordner).ok();
      // Logged only when the removal reported success.
      if (ergebnis.ordnerEntfernt) Protokoll::KlassenordnerGeloescht(platform, ordner);
      break;
  }
  return ergebnis;
}
