#pragma once
// The topics of the help window: each names a range of catalogue entries,
// the first the heading, the others the paragraphs.

#include "platform/AnsiString.h"

struct Hilfethema {
  const char* name;  // Windows-1252, compared exactly (letter case included)
  int von;           // the heading's entry
  int bis;           // the last paragraph's entry
};

// The topic named exactly `name`, or nullptr.
const Hilfethema* HilfethemaSuchen(const AnsiString& name);
