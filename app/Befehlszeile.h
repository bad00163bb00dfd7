#pragma once
// The program's command line, read before any window exists (and before Qt
// needs a display): --help and --version answer on stdout, a directory
// argument names where the tool starts, anything else is a usage error.
// Qt's own options (-platform xcb, -style=fusion, ...) are let through for
// QApplication.

#include <optional>
#include <string>

#include "platform/Platform.h"

struct Befehlszeile {
  enum class Aktion { starten, hilfe, version, fehler };
  Aktion aktion = Aktion::starten;
  // The directory to start in (as given); empty: the current directory.
  std::string verzeichnis;
  // For fehler: the reason, one German line without the program name.
  std::string fehler;
};

Befehlszeile LiesBefehlszeile(int argc, const char* const* argv);

// The texts of --help and --version (UTF-8, ending in a line break).
std::string Hilfetext();
std::string Versionstext();
// The usage error as printed on stderr, pointing at --help.
std::string Fehlertext(const Befehlszeile& befehlszeile);

// Reads the command line and does what it asks before the windows: prints
// the help or the version (exit code 0) or the usage error (stderr, exit code
// 2), or changes into the given directory through `platform` (a missing or
// unreachable one is an error, exit code 2). Returns the exit code when the
// program should end here, nothing when the windows should start.
std::optional<int> BefehlszeileAusfuehren(Platform& platform, int argc, const char* const* argv);
