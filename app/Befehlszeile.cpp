/*
 * Reads the command line once and turns it into one action before any window or display exists.
 * LiesBefehlszeile walks argv, returns early for help, version or a usage error, and otherwise
 * records at most one directory. Qt's own options are skipped along with their values, so
 * QApplication can still read them from the same argv. BefehlszeileAusfuehren then prints the
 * requested text, or checks the directory and changes into it through the platform, and maps each
 * outcome to an exit code or to "go on".
 */
#include "app/Befehlszeile.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "platform/Codec.h"

#ifndef QN_VERSION
// When the build defines no version, this value is used, so Versionstext prints "QuendalNetzwerk
// 0".
#define QN_VERSION "0"
#endif

namespace {

constexpr std::string_view kProgramm = "QuendalNetzwerk";

// A directory argument as the platform names paths: Windows hands it over in
// the system's 8-bit code page already, other systems as the bytes on disk.
AnsiString AlsPfad(const std::string& argument) {
#ifdef _WIN32
  return argument;
#else
  return NameAusNativ(argument);
#endif
}

// Options QApplication takes out of the command line itself; those in the
// first list take the next argument as their value unless written "-x=value".
constexpr std::string_view kQtMitWert[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "qwindowicon",
                                           "qwindowtitle",
                                           "geometry",
                                           "title",
                                           "display",
                                           "name",
                                           "session",
                                           "style",
                                           "stylesheet",
                                           "qmljsdebugger",
                                           "dialogs"};
constexpr std::string_view kQtSchalter[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Takes the array by reference so that N is deduced. The search is linear and exact, so "Style"
// does not match "style".
template <size_t N>
bool Enthaelt(const std::string_view (&liste)[N], std::string_view name) {
  return std::find(std::begin(liste), std::end(liste), name) != std::end(liste);
}

// Builds a result whose aktion is fehler and whose verzeichnis stays empty, so no directory is
// acted on after a usage error.
Befehlszeile Fehler(std::string text) {
  Befehlszeile b;
  b.aktion = Befehlszeile::Aktion::fehler;
  b.fehler = std::move(text);
  return b;
}

}  // namespace

// Starts at index 1 to skip the program name. When no argument ends the loop early, the result
// keeps aktion starten.
Befehlszeile LiesBefehlszeile(int argc, const char* const* argv) {
  Befehlszeile b;
  bool optionenZuEnde = false;
  bool verzeichnisGelesen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Only the first "--" is consumed. After it, "-x" and even a second "--" are taken as the
    // directory.
    if (!optionenZuEnde && arg == "--") {
      optionenZuEnde = true;
      continue;
    }
    // The size check makes a lone "-" a directory name rather than an option.
    if (!optionenZuEnde && arg.size() > 1 && arg[0] == '-') {
      // Help and version win over any later arguments, which are never looked at. An earlier bad
      // argument would already have returned an error.
      if (arg == "-h" || arg == "--help") return {Befehlszeile::Aktion::hilfe};
      if (arg == "-V" || arg == "--version") return {Befehlszeile::Aktion::version};
      // Qt accepts its options with one dash or two.
      std::string_view name = arg.substr(arg.compare(0, 2, "--") == 0 ? 2 : 1);
      // For "-style=fusion" the name becomes "style" and wertAngehaengt is true. For "--platform"
      // the name is "platform" and the value is the next argument.
      const size_t gleich = name.find('=');
      const bool wertAngehaengt = gleich != std::string_view::npos;
      if (wertAngehaengt) name = name.substr(0, gleich);
      if (Enthaelt(kQtMitWert, name)) {
        // For "-platform xcb", i moves onto "xcb" so it is not read as the directory. If the
        // option is the last argument, the value is missing. "-style=" with an empty value passes.
        if (!wertAngehaengt && ++i >= argc)
          return Fehler("Zur Option „" + std::string(arg) + "“ fehlt der Wert.");
        continue;
      }
      // A switch written with a value, such as "-sync=1", is not skipped and ends as an unknown
      // option.
      if (!wertAngehaengt && Enthaelt(kQtSchalter, name)) continue;
      return Fehler("Unbekannte Option „" + std::string(arg) + "“.");
    }
    // A second non-option argument is an error even if it names the same directory.
    if (verzeichnisGelesen)
      return Fehler("Nur ein Verzeichnis angeben („" + std::string(arg) + "“ ist zu viel).");
    // An empty argument gets here because the option test needs at least two characters.
    if (arg.empty()) return Fehler("Der Verzeichnisname ist leer.");
    b.verzeichnis = std::string(arg);
    verzeichnisGelesen = true;
  }
  return b;
}

std::string Hilfetext() {
  return "Aufruf: QuendalNetzwerk [VERZEICHNIS]\n"
         "\n"
         "Netzwerkkonfiguration für Quendal Lernprogramme: die Einstellungen der\n"
         "netzwerk.ini bearbeiten, Klassenordner und Schülerdateien verwalten.\n"
         "\n"
         "Das Programm beginnt im angegebenen VERZEICHNIS, sonst im aktuellen.\n"
         "\n"
         "  -h, --help      diese Hilfe zeigen\n"
         "  -V, --version   die Version zeigen\n";
}

std::string Versionstext() { return std::string(kProgramm) + " " + QN_VERSION + "\n"; }

// For example: "QuendalNetzwerk: Der Verzeichnisname ist leer." followed by a line pointing at
// --help.
std::string Fehlertext(const Befehlszeile& befehlszeile) {
  return std::string(kProgramm) + ": " + befehlszeile.fehler + "\nMehr mit „" +
         std::string(kProgramm) + " --help“.\n";
}

std::optional<int> BefehlszeileAusfuehren(Platform& platform, int argc, const char* const* argv) {
  Befehlszeile b = LiesBefehlszeile(argc, argv);
  switch (b.aktion) {
    case Befehlszeile::Aktion::hilfe:
      std::fputs(Hilfetext().c_str(), stdout);
      return 0;
    case Befehlszeile::Aktion::version:
      std::fputs(Versionstext().c_str(), stdout);
      return 0;
    case Befehlszeile::Aktion::fehler:
      break;
    case Befehlszeile::Aktion::starten:
      // No directory given: the program stays in the current directory and the windows start.
      if (b.verzeichnis.empty()) return std::nullopt;
      {
        const AnsiString pfad = AlsPfad(b.verzeichnis);
        // The existence test comes first so that a missing path gets its own message. Only an
        // existing path is changed into, and the system's reason is converted from ANSI to UTF-8
        // for the terminal.
        if (!platform.VerzeichnisExistiert(pfad))
          b.fehler = "„" + b.verzeichnis + "“ ist kein Verzeichnis.";
        else if (const Ergebnis e = platform.VerzeichnisWechseln(pfad); !e)
          b.fehler = "In „" + b.verzeichnis + "“ kann nicht gewechselt werden (" +
                     AnsiZuUtf8(e.Systemtext()) + ").";
        else
          return std::nullopt;
      }
      // Falls through to the error output with b.fehler already set.
      break;
  }
  // Both parse errors and directory errors end here on stderr with exit code 2.
  std::fputs(Fehlertext(b).c_str(), stderr);
  return 2;
}
