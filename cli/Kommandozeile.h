#pragma once
// The command-line program quendal-netzwerk: reads its arguments, calls the
// operations and shows their answers on standard output (text or one JSON
// document), problems on standard error. It asks and shows; the operations
// answer, as they do for the windows.

#include <ostream>
#include <string>
#include <vector>

#include "cli/Konsole.h"
#include "platform/Platform.h"

// Exit codes.
inline constexpr int kErledigt = 0;
inline constexpr int kMitProblemen = 1;  // done, each problem named on standard error
inline constexpr int kFalscherAufruf = 2;

// Runs the program for `argumente` (UTF-8, without the program's name) and
// answers its exit code.
int KommandozeileAusfuehren(const std::vector<std::string>& argumente, Platform& platform,
                            Konsole& konsole, std::ostream& aus, std::ostream& fehler);
