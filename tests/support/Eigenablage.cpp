// Every test program keeps the tool's own files (change log, recovery area,
// saved netzwerk.ini versions, settings) in a folder of its own, removed when
// it ends: tests that run the real platform or the command-line program must
// never write into the change log or recovery area of the person running
// them. A test that needs these variables otherwise sets them itself.
#include <cstdlib>

#include "support/TempDir.h"

namespace {

void Setzen(const char* name, const std::string& wert) {
#ifdef _WIN32
  _putenv_s(name, wert.c_str());
#else
  setenv(name, wert.c_str(), 1);
#endif
}

struct Eigenablage {
  Eigenablage() {
#ifdef _WIN32
    Setzen("APPDATA", ordner / "daten");
#else
    Setzen("XDG_DATA_HOME", ordner / "daten");
    Setzen("XDG_CONFIG_HOME", ordner / "einstellungen");
#endif
  }
  TempDir ordner;
};

const Eigenablage kEigenablage;

}  // namespace
