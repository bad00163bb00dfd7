#pragma once
// The first look at a directory that may lie on a server: whether it is
// there, with a bound on the wait. A share whose server does not answer (a
// machine switched off, a drive letter mapped to it) holds every call on it
// for the system's own time-out, half a minute and more, and a window that
// asks with it; bounded, the window shows that the directory does not answer
// and stays usable.

#include <chrono>

#include "platform/Platform.h"

enum class Erreichbarkeit {
  vorhanden,       // a directory
  fehlt,           // no directory there (or no path)
  antwortetNicht,  // no answer within the bound (or the platform's own: KeineAntwort)
};

// Looks on a thread of its own (Platform::EintragAbfragen, where a failure
// of kind KeineAntwort is no answer, then VerzeichnisExistiert) and waits at
// most `grenze` for the answer. A look still running after the bound goes
// on to its end on its own (so `platform` must outlive it, as the program's
// does), and while it runs, a look at the same path answers antwortetNicht
// at once, starting no other. An empty path is fehlt without a look.
Erreichbarkeit VerzeichnisErreichbar(Platform& platform, const AnsiString& pfad,
                                     std::chrono::milliseconds grenze);

// Waits until every look still running has ended; for a test, before the
// platform it gave goes.
void LaufendeBlickeAbwarten();
