/*
 * Turns the results of the change log, the reachability check and the directory write test into
 * Dialoge boxes, so that each caller gets back only a boolean or nothing, while the questions and
 * messages are shown here.
 */
#include "ui/common/Rueckfragen.h"

#include "common/Meldungen.h"
#include "common/Protokoll.h"
#include "common/Werkzeugeinstellungen.h"
#include "config/Schreibtest.h"
#include "platform/Erreichbarkeit.h"

void ProtokollfehlerMelden(Dialoge& dialoge) {
  if (const AnsiString meldung = Protokoll::FehlerAbholen(); !meldung.empty())
    dialoge.Fehler(meldung);
}

bool DatenordnerAntwortet(Platform& platform, Dialoge& dialoge, const AnsiString& verzeichnis) {
  // Only antwortetNicht stops the caller. Any other result passes, including a folder that is
  // missing.
  if (VerzeichnisErreichbar(platform, verzeichnis, Netzwartezeit(platform)) !=
      Erreichbarkeit::antwortetNicht)
    return true;
  dialoge.Info(MeldungAnsi(T::AntwortetNicht, {verzeichnis}));
  return false;
}

bool SchreibzugriffTesten(Platform& platform, Dialoge& dialoge, const AnsiString& verzeichnis,
                          bool leise) {
  Schreibtestergebnis ergebnis = TesteSchreibzugriff(platform, verzeichnis, false);
  if (ergebnis.stand == Schreibzugriff::verzeichnisFehlt) {
    // A No answers false without any further box. The repeated test, with true, runs only after a
    // Yes.
    if (!dialoge.Frage(SchreibtestMeldung(ergebnis, verzeichnis), true)) return false;
    ergebnis = TesteSchreibzugriff(platform, verzeichnis, true);
  }
  const bool gegeben = ergebnis.stand == Schreibzugriff::gegeben;
  // A failure is shown even when leise is set.
  if (!gegeben || !leise) dialoge.Info(SchreibtestMeldung(ergebnis, verzeichnis));
  return gegeben;
}
