#pragma once
// The topics of the help window: each names a run of catalogue entries, the
// first the heading, the others the paragraphs.

#include "common/Meldungen.h"
#include "platform/AnsiString.h"

struct Hilfethema {
  const char* name;  // UTF-8, compared exactly (letter case included)
  M ueberschrift;    // the heading's entry
  M letzterAbsatz;   // the last paragraph's entry

  // The paragraphs' entries follow the heading without a gap.
  int von() const { return static_cast<int>(ueberschrift); }
  int bis() const { return static_cast<int>(letzterAbsatz); }
};

// The topic named exactly `name` (Windows-1252), or nullptr.
const Hilfethema* HilfethemaSuchen(const AnsiString& name);
