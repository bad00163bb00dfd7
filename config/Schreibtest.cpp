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

Schreibtestergebnis TesteSchreibzugriff(Platform& platform, const AnsiString& verzeichnis,
                                        bool anlegen) {
  if (verzeichnis.empty()) return {Schreibzugriff::keinVerzeichnis};
  if (!platform.VerzeichnisExistiert(verzeichnis)) {
    if (!anlegen) return {Schreibzugriff::verzeichnisFehlt};
    if (!platform.VerzeichnisAnlegen(verzeichnis)) return {Schreibzugriff::nichtAngelegt};
  }
  if (const int fehler = TestdateiAnlegen(platform, MitTrenner(verzeichnis) + kTestdatei))
    return {Schreibzugriff::verweigert, fehler};
  return {Schreibzugriff::gegeben};
}

AnsiString SchreibtestMeldung(const Schreibtestergebnis& ergebnis, const AnsiString& verzeichnis) {
  switch (ergebnis.stand) {
    case Schreibzugriff::keinVerzeichnis:
      return MeldungAnsi(M::KeinVerzeichnisZumTesten);
    case Schreibzugriff::verzeichnisFehlt:
      return MeldungAnsi(M::VerzeichnisAnlegenFrage, {verzeichnis});
    case Schreibzugriff::nichtAngelegt:
      return MeldungAnsi(M::VerzeichnisNichtAngelegt, {verzeichnis});
    case Schreibzugriff::verweigert:
      return MeldungAnsi(M::KeinSchreibzugriff, {Dezimal(ergebnis.fehler)}) + verzeichnis;
    case Schreibzugriff::gegeben:
      break;
  }
  return MeldungAnsi(M::SchreibzugriffOk);
}
