#include "ui/common/Rueckfragen.h"

#include "common/Protokoll.h"
#include "config/Schreibtest.h"

void ProtokollfehlerMelden(Dialoge& dialoge) {
  if (const AnsiString meldung = Protokoll::FehlerAbholen(); !meldung.empty())
    dialoge.Fehler(meldung);
}

bool SchreibzugriffTesten(Platform& platform, Dialoge& dialoge, const AnsiString& verzeichnis,
                          bool leise) {
  Schreibtestergebnis ergebnis = TesteSchreibzugriff(platform, verzeichnis, false);
  if (ergebnis.stand == Schreibzugriff::verzeichnisFehlt) {
    if (!dialoge.Frage(SchreibtestMeldung(ergebnis, verzeichnis), true)) return false;
    ergebnis = TesteSchreibzugriff(platform, verzeichnis, true);
  }
  const bool gegeben = ergebnis.stand == Schreibzugriff::gegeben;
  if (!gegeben || !leise) dialoge.Info(SchreibtestMeldung(ergebnis, verzeichnis));
  return gegeben;
}
