#pragma once
// The network places of the Wine test set-up (scripts/wine-benutzer.sh,
// netzorte_anlegen): Wine maps the drive P: and the share \\schulserver\lzk
// each to a folder of the Linux machine and the scripts name those folders
// in the environment, so a test reaches the same files by the users' path
// and looks at the bytes on disk beside it (through Wine's drive Z:, the
// Linux root, never through the mapping under test).

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>

#include "platform/AnsiString.h"

struct Netzort {
  const char* name;      // for the test's name
  const char* wurzel;    // the users' path to the place, with its final separator
  const char* variable;  // the environment variable naming the folder behind it
};

// A test's parameter by its name: the test list must not show the path,
// whose final backslash would run into the next line where tools read the
// list (CMake's test discovery glued the following tests into one).
inline void PrintTo(const Netzort& ort, std::ostream* os) { *os << ort.name; }

inline const Netzort kNetzorte[] = {
    {"Laufwerk", "P:\\", "QN_WINE_LAUFWERK_P"},
    {"Freigabe", "\\\\schulserver\\lzk\\", "QN_WINE_FREIGABE_LZK"},
};

inline constexpr const char* kOhneNetzorte =
    "needs Wine's drive P: and share \\\\schulserver\\lzk (scripts/test-windows.sh, "
    "scripts/test-windows-gui.sh set them up)";

// The folder the set-up maps `ort` to; nullopt outside that set-up (on
// Linux, or Wine started without it).
inline std::optional<std::filesystem::path> NetzortOrdner(const Netzort& ort) {
#ifdef _WIN32
  const char* wert = std::getenv(ort.variable);
  if (wert == nullptr || *wert == '\0') return std::nullopt;
  return std::filesystem::path(wert);
#else
  (void)ort;
  return std::nullopt;
#endif
}
