#include "config/Schreibtest.h"

#include <cerrno>

#include "common/Meldungen.h"

namespace {

constexpr const char* kTestdatei = "$quendtmp.tmp";

// Creates (or truncates) the test file and closes it again; the system's
// error number when that is not possible. A read-only test file left behind
// counts as no write access: the owner of the directory (root in particular)
// could otherwise open it for writing here, where a Windows machine refuses.
int TestdateiAnlegen(Platform& platform, const AnsiString& pfad) {
  bool schreibgeschuetzt = false;
  if (platform.DateiExistiert(pfad) && platform.IstSchreibgeschuetzt(pfad, schreibgeschuetzt) &&
      schreibgeschuetzt)
    return EACCES;
  DateiHandle handle{};
  const Ergebnis e = platform.Oeffnen(pfad, OeffnenArt::NeuOderLeeren, handle);
  if (!e) return e.fehler;
  // The test has passed; a file that cannot be closed or deleted changes nothing.
  platform.Schliessen(handle);
  platform.Loeschen(pfad);
  return 0;
}

}  // namespace

bool TesteSchreibzugriff(Platform& platform, Dialoge& dialoge, const AnsiString& verzeichnis,
                         bool leise) {
  if (verzeichnis.empty()) {
    dialoge.Info(MeldungAnsi(6));
    return false;
  }
  if (!platform.VerzeichnisExistiert(verzeichnis)) {
    if (!dialoge.Frage(MeldungMitText(7, verzeichnis), true)) return false;
    if (!platform.VerzeichnisAnlegen(verzeichnis)) {
      dialoge.Info(MeldungMitText(8, verzeichnis));
      return false;
    }
  }
  if (const int fehler = TestdateiAnlegen(platform, MitTrenner(verzeichnis) + kTestdatei)) {
    dialoge.Info(MeldungMitZahl(9, fehler) + verzeichnis);
    return false;
  }
  if (!leise) dialoge.Info(MeldungAnsi(10));
  return true;
}
