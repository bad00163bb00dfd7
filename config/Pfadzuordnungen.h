#pragma once
// Path mappings for a tool that runs on the school's server: the student-data
// directory in netzwerk.ini is written as the workstations reach it
// ("\\schulserver\lzk\Mathe5", "P:\LZK"), while this machine reaches the same
// folder under a local path ("/srv/samba/lzk/Mathe5"). A mapping pairs a
// prefix of the workstations' paths with the path it stands for here: a local
// folder, or another path of the workstations (a drive letter standing for a
// share) that is mapped in turn.
//
// The pairs come from the Samba configuration (each share's path under the
// server's names) and from the administrator's own list in the tool's
// settings file. On Windows the tool reaches the workstations' paths itself:
// there nothing is mapped and every path is used as it is.

#include <optional>
#include <vector>

#include "common/Werkzeugeinstellungen.h"
#include "platform/Platform.h"

struct Pfadzuordnung {
  AnsiString arbeitsstationen;  // the workstations' path: "\\SERVER\freigabe" or "P:"
  AnsiString hier;              // what it stands for: a local folder or another such path
  AnsiString quelle;            // where it was read ("" for the administrator's own)
  bool operator==(const Pfadzuordnung&) const = default;
};

// A mapping together with whether its folder is missing on this machine.
struct Zuordnungsstand {
  Pfadzuordnung zuordnung;
  bool ordnerFehlt = false;  // `hier` is a local path and no directory here
};
// The mappings of `liste` with the state of their folders; a workstations'
// path on the right side is never looked up (this machine cannot reach it).
std::vector<Zuordnungsstand> MitOrdnerstand(Platform& platform,
                                            const std::vector<Pfadzuordnung>& liste);

// True when this system cannot reach `pfad` itself and only a mapping can: a
// network path ("\\server\freigabe", separators of either kind) or a path
// with a drive letter. Always false on Windows.
bool IstArbeitsstationspfad(std::string_view pfad);

// ---- Samba ------------------------------------------------------------------

inline constexpr const char* kSambaStandard = "/etc/samba/smb.conf";

struct SambaAuswertung {
  std::vector<Pfadzuordnung> zuordnungen;  // in file order, each share under every server name
  std::vector<AnsiString> hinweise;        // shares and includes passed over, with the reason
  Ergebnis fehler;                         // the main file could not be read
};
// Reads (never writes) the Samba configuration at `pfad` as Samba reads it:
// "[global]" gives the server's names ("netbios name", else this machine's
// name in capitals, and "netbios aliases") and the defaults of the shares
// made after it; every other section is a share with its "path". A section
// that appears again (letter case does not count) goes on with its share,
// "copy" takes what a share does not set itself from an earlier one.
// Parameter names count neither letter case nor blanks; a run of blanks in a
// value or a section name counts as one. Comments (";", "#"), continuation
// lines ("\" at the end) and "include" are followed; each file is read once
// (by its identity), at most 10 deep, and only a regular file of at most
// Lesegrenze::kSmbConf. "[homes]", "[printers]", shares that are not
// available or are printable, paths with "%" substitutions and includes
// not read are passed over with a note.
SambaAuswertung SambaLesen(Platform& platform, const AnsiString& pfad);

// ---- The settings file ------------------------------------------------------

inline constexpr const char* kAbschnittSamba = "Samba";
inline constexpr const char* kAbschnittZuordnungen = "Pfadzuordnungen";

// The Samba configuration to read: [Samba] Konfiguration, else the default.
AnsiString SambaKonfiguration(const Werkzeugeinstellungen& einstellungen);
// The administrator's own pairs ([Pfadzuordnungen] Arbeitsstationen1,
// DieserRechner1, ... until a number is missing; pairs with an empty side
// are left out).
std::vector<Pfadzuordnung> EigeneZuordnungen(const Werkzeugeinstellungen& einstellungen);
// Writes the administrator's own pairs into the settings file (safely).
Ergebnis EigeneZuordnungenSpeichern(Platform& platform, const std::vector<Pfadzuordnung>& eigene,
                                    AnsiString* fehlerOrt = nullptr);

// ---- Resolving --------------------------------------------------------------

enum class Zuordnungsart {
  Lokal,            // no workstations' path: used as it is
  Zugeordnet,       // resolved to a folder of this machine
  NichtZugeordnet,  // a workstations' path no mapping covers
  Verweigert        // would leave its mapped folder ("..")
};

struct Aufloesung {
  Zuordnungsart art = Zuordnungsart::Lokal;
  AnsiString pfad;  // Lokal: the path as given; Zugeordnet: the local folder; else ""
  // Only from Aufloesen with a platform: the local folder is not on disk.
  bool fehlt = false;
};

class Pfadzuordnungen {
 public:
  Pfadzuordnungen() = default;
  // The administrator's own pairs go first: they win over Samba's of the
  // same length, and are preferred when a local folder is mapped back.
  explicit Pfadzuordnungen(std::vector<Pfadzuordnung> liste) : liste_(std::move(liste)) {}

  // The settings file's own pairs and the Samba configuration it names.
  // Hints of Samba (and a configuration that cannot be read, unless it is
  // the default one and missing) go to `samba` when given. Empty on Windows
  // and without a configuration folder (the mappings are the
  // administrator's).
  static Pfadzuordnungen Laden(Platform& platform, SambaAuswertung* samba = nullptr);

  const std::vector<Pfadzuordnung>& Liste() const { return liste_; }
  bool Leer() const { return liste_.empty(); }

  // Where `pfad` leads on this machine. The longest matching prefix of the
  // workstations' side wins (letter case and "\" or "/" do not count); the
  // rest of the path is appended to its folder, and a rest holding ".." is
  // refused, so a resolved path never leaves the mapped folder.
  Aufloesung Aufloesen(std::string_view pfad) const;
  // The same, with the local folder looked up on disk: each name as it is
  // spelt there (the entry of exactly that name, else the first one equal
  // ignoring letter case, as every lookup of the platform takes it), so a
  // path typed in another case shows the folder the tool would use. From the
  // first name no entry matches on, the rest stays as given and `fehlt` is
  // set; so it is when the whole is no directory.
  Aufloesung Aufloesen(std::string_view pfad, Platform& platform) const;
  // The workstations' path for the local folder `lokal`: the mapping whose
  // local folder is the longest leading part of it (the first of equals);
  // nullopt when none is (or `lokal` holds "..", or a name below that
  // folder holds "\", which the workstations would read as two names).
  std::optional<AnsiString> Zurueck(std::string_view lokal) const;

 private:
  Aufloesung Aufloesen(std::string_view pfad, int tiefe) const;
  std::vector<Pfadzuordnung> liste_;
};
