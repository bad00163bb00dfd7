#pragma once
// Realistic German class lists for the benchmarks: "Vorname Nachname" drawn
// from tables of common names with a skewed frequency (a few names very
// often, as in a real school), so that many names share their first letters
// ("Alexander M..." / "Alexandra ..."), with umlauts and ß, and only
// letters Windows-1252 holds (as a school office writes "Yilmaz" in software
// of that code page). Deterministic for
// a seed; every name occurs once ignoring case (a clash gets a second first
// name, as a school office would write it).

#include <cstddef>
#include <vector>

#include "platform/Platform.h"

// `anzahl` distinct names in Windows-1252, in the order drawn (unsorted).
std::vector<AnsiString> DeutscheNamen(std::size_t anzahl, unsigned saat = 1);
