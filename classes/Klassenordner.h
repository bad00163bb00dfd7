#pragma once
// The operations behind the class-folder manager: creating, renaming and
// deleting one class folder (a direct sub-directory of the student-data
// directory). They answer with a result the window turns into its message;
// none shows a box.

#include <optional>

#include "classes/Ordnerscan.h"
#include "platform/Platform.h"

// A class name becomes one entry below the base directory: a plain name
// (NameZulaessig: no separator of either kind, no NUL byte) that is not "."
// or "..", which would mean a directory itself.
bool KlassennameZulaessig(const AnsiString& name);

enum class Klassenanlage {
  nichts,          // empty or blanks only (also a cancelled input): no message
  ungueltig,       // not a KlassennameZulaessig: M::KlassennameUngueltig
  vorhanden,       // a directory of that name exists, in any letter case: M::KlassenordnerVorhanden
  ohneBasis,       // the base directory is empty: M::AnlegenInternerFehler
  fehlgeschlagen,  // creating failed: M::KlassenordnerNichtAngelegt with the full path
  angelegt
};
// Creates basis + name together with every missing parent, so a
// student-data directory that does not exist yet is made with its first
// class, after the checks in this order: blanks only, not a plain name, an
// existing directory, an empty basis. `basis` ends with the separator (or is
// empty); `name` is taken as entered, blanks are never removed.
Klassenanlage KlassenordnerAnlegen(Platform& platform, const AnsiString& basis,
                                   const AnsiString& name);
// The message for `ergebnis` of creating basis + name; "" for nichts and
// angelegt.
AnsiString AnlageMeldung(Klassenanlage ergebnis, const AnsiString& basis, const AnsiString& name);

enum class Klassenumbenennung {
  unveraendert,  // equal to the current name ignoring case, or blanks only: no message
  ungueltig,     // not a KlassennameZulaessig: M::KlassennameUngueltig
  vorhanden,     // a directory of the new name exists: M::UmbenennenZielVorhanden with the new name
  fehlgeschlagen,  // the rename failed: M::UmbenennenFehlgeschlagen
  umbenannt
};
// Renames basis + alt to basis + neu after the checks in this order: equal
// ignoring case (a change of case only does nothing), blanks only, not a
// plain name, an existing directory. Never replaces an entry.
Klassenumbenennung KlassenordnerUmbenennen(Platform& platform, const AnsiString& basis,
                                           const AnsiString& alt, const AnsiString& neu);
// The message for `ergebnis` of renaming to `neu`; "" for unveraendert and
// umbenannt.
AnsiString UmbenennMeldung(Klassenumbenennung ergebnis, const AnsiString& neu);

// What deleting a class folder may do, by the scan of the folder.
enum class Loeschfall {
  nurFremdes,        // sub-directories or foreign files, no program files: a message,
                     // nothing is deleted
  fremdesUndEigene,  // both: a question; Yes deletes the program files only
  ohneFremdes        // no sub-directory, no foreign file: a question; Yes deletes the
                     // program files (if any) and the folder
};
Loeschfall LoeschfallVon(const Scanergebnis& scan);
// The message (nurFremdes) or the question (the other cases) for deleting
// class `name`: M::KlassenordnerMitFremdenDateien and M::FremdeDateienImExplorerLoeschen, those and
// M::QuendalDateienLoeschenFrage, or M::KlassenordnerLoeschenFrage, each with the name.
AnsiString LoeschText(Loeschfall fall, const AnsiString& name);

struct Klassenloeschung {
  // Set when program files were deleted: show LoeschMeldung of it.
  std::optional<Loeschzaehler> dateien;
  // The folder itself is gone (ohneFremdes only). It stays while anything is
  // left in it: a file that could not be deleted, or one that appeared since
  // the scan.
  bool ordnerEntfernt = false;
};
// Does what Yes to LoeschText(LoeschfallVon(scan)) promises for `ordner`,
// whose scan is `scan`; nothing for nurFremdes. Stopped through
// `fortschritt` between files, it leaves the rest and the folder.
Klassenloeschung KlassenordnerLoeschen(Platform& platform, const AnsiString& ordner,
                                       const Scanergebnis& scan,
                                       Fortschritt* fortschritt = nullptr);
