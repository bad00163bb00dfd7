#pragma once
// What creating the student files of a name list would do, line by line,
// shown before anything is created.

#include <string_view>
#include <vector>

#include "common/NamenOhneFall.h"
#include "platform/Platform.h"

// The names in one directory, from one listing, to be looked up ignoring
// case many times (while the list is typed).
class Verzeichnisbestand {
 public:
  Verzeichnisbestand() = default;
  // Lists `pfad` once; a directory that cannot be listed holds nothing.
  static Verzeichnisbestand Lesen(Platform& platform, const AnsiString& pfad);
  void Hinzufuegen(const AnsiString& name);
  // The entry named `name` in some letter case, or nullptr.
  const AnsiString* Finden(std::string_view name) const;

 private:
  NamenOhneFall namen_;
  std::vector<AnsiString> wieAufDisk_;  // by the name's number in namen_
};

enum class Vorschauzustand {
  keinName,   // an empty or blank line: nothing to create
  neu,        // a new file would be created
  vorhanden,  // a file of that name exists (any letter case): passed over
  doppelt,    // an earlier line gives the same file: passed over
  wirdLeer    // nothing is left after cleaning: passed over
};

struct Vorschauzeile {
  AnsiString name;  // the cleaned name ("" for keinName and wirdLeer)
  Vorschauzustand zustand = Vorschauzustand::keinName;
  AnsiString datei;        // vorhanden: the existing file's name
  bool gekuerzt = false;   // the name was cut to the maximum length
  bool angepasst = false;  // letters Windows-1252 lacks were written otherwise
};

struct Vorschauzaehler {
  int neu = 0, vorhanden = 0, doppelt = 0, wirdLeer = 0, gekuerzt = 0, angepasst = 0;
};

// The lines of a name list as the window holds it (UTF-8), each as the
// Windows-1252 name creating takes (NameZuAnsi) and whether that changed a
// letter; a line break at the very end starts no further line.
struct Namensliste {
  std::vector<AnsiString> zeilen;
  std::vector<bool> angepasst;  // by line
};
Namensliste NamenslisteLesen(std::string_view utf8);

// One Vorschauzeile for each line of `zeilen`, by the rules of
// SchuelerdateienAnlegen, against the entries of `bestand`; `angepasst`
// (by line, may be shorter) marks the lines whose letters were adjusted.
std::vector<Vorschauzeile> NamenVorschau(const Verzeichnisbestand& bestand,
                                         const std::vector<AnsiString>& zeilen,
                                         const std::vector<bool>& angepasst = {});
Vorschauzaehler VorschauZaehlen(const std::vector<Vorschauzeile>& zeilen);
// The state of a line as the window shows it ("" for keinName); a name that
// was cut or adjusted is named as it will be ("neu, gekürzt: <name>").
AnsiString VorschauZustandText(const Vorschauzeile& zeile);
// "12 neu, 3 vorhanden, 1 doppelt", then the empty, the cut and the adjusted
// ones when any.
AnsiString VorschauZaehlerText(const Vorschauzaehler& zaehler);
