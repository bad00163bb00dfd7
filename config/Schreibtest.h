#pragma once
// The directory write test: creates and deletes "$quendtmp.tmp" in the
// directory, and creates a missing directory when asked to. It answers with
// the outcome; the window asks before creating and shows the message.

#include "platform/Platform.h"

enum class Schreibzugriff {
  keinVerzeichnis,   // the directory is empty: entry KeinVerzeichnisZumTesten
  verzeichnisFehlt,  // missing and not to be created: the question whether to create it
  nichtAngelegt,     // missing, and creating it failed
  verweigert,        // the test file could not be created: `fehler` holds the system's number
  gegeben            // the test file was created and deleted again
};
struct Schreibtestergebnis {
  Schreibzugriff stand = Schreibzugriff::gegeben;
  int fehler = 0;  // the system's error number (verweigert)
};

// Tests `verzeichnis`; a missing directory is created (with every missing
// parent) only when `anlegen`, else the answer is verzeichnisFehlt.
Schreibtestergebnis TesteSchreibzugriff(Platform& platform, const AnsiString& verzeichnis,
                                        bool anlegen);
// The message for `ergebnis` of testing `verzeichnis`: for verzeichnisFehlt
// the question whether to create it, for gegeben the success message.
AnsiString SchreibtestMeldung(const Schreibtestergebnis& ergebnis, const AnsiString& verzeichnis);
