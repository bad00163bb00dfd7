#include "config/Schreibtest.h"

#include "common/Meldungen.h"
#include "platform/OffeneDatei.h"

namespace {

constexpr const char* kTestdatei = "$quendtmp.tmp";

// Creates (or truncates) the test file and closes it again; the system's
// error number when that is not possible. A read-only test file left behind
// counts as no write access, root included, as on a Windows machine: the
// platform refuses to truncate it (ZugriffVerweigert).
int TestdateiAnlegen(Platform& platform, const AnsiString& pfad) {
  OffeneDatei datei;
  const Ergebnis e = OffeneDatei::Oeffnen(platform, pfad, OeffnenArt::NeuOderLeeren, datei);
  if (!e) return e.fehler;
  // The test has passed; a file that cannot be closed or deleted changes nothing.
  datei.Schliessen();
  platform.Loeschen(pfad);
  return 0;
}

}  // namespace

bool TesteSchreibzugriff(Platform& platform, Dialoge& dialoge, const AnsiString& verzeichnis,
                         bool leise) {
  if (verzeichnis.empty()) {
    dialoge.Info(MeldungAnsi(M::KeinVerzeichnisZumTesten));
    return false;
  }
  if (!platform.VerzeichnisExistiert(verzeichnis)) {
    if (!dialoge.Frage(MeldungAnsi(M::VerzeichnisAnlegenFrage, {verzeichnis}), true)) return false;
    if (!platform.VerzeichnisAnlegen(verzeichnis)) {
      dialoge.Info(MeldungAnsi(M::VerzeichnisNichtAngelegt, {verzeichnis}));
      return false;
    }
  }
  if (const int fehler = TestdateiAnlegen(platform, MitTrenner(verzeichnis) + kTestdatei)) {
    dialoge.Info(MeldungAnsi(M::KeinSchreibzugriff, {Dezimal(fehler)}) + verzeichnis);
    return false;
  }
  if (!leise) dialoge.Info(MeldungAnsi(M::SchreibzugriffOk));
  return true;
}
