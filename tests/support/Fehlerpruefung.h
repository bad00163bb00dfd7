#pragma once
// Checks of a platform result by kind, so one test reads the same on every
// system (errno on POSIX, Win32 codes on Windows).

#include <gtest/gtest.h>

#include "platform/Platform.h"

inline ::testing::AssertionResult IstFehler(const Ergebnis& e, Fehlerart art) {
  if (e.Ist(art)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "error number " << e.fehler << " (" << e.Grund()
                                       << ") is not of kind " << static_cast<int>(art);
}

// The number this system gives a failure of that kind, for arming a double.
inline int Fehlernummer(Fehlerart art) { return Ergebnis::Aus(art).fehler; }
