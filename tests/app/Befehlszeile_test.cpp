// The command line: what starts the windows, what answers and ends, what is
// refused, and Qt's own options let through.
#include "app/Befehlszeile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/Codec.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

using A = Befehlszeile::Aktion;

struct Fall {
  std::vector<const char*> argumente;  // after the program name
  A aktion;
  std::string verzeichnis;  // for starten
  std::string fehler;       // a part of the reason, for fehler
};

const Fall kFaelle[] = {
    {{}, A::starten, "", ""},
    {{"/srv/quendal/Mathe 5"}, A::starten, "/srv/quendal/Mathe 5", ""},
    {{"--help"}, A::hilfe, "", ""},
    {{"-h"}, A::hilfe, "", ""},
    {{"--version"}, A::version, "", ""},
    {{"-V"}, A::version, "", ""},
    // The first answer wins over anything after it, even an error.
    {{"--version", "--bogus"}, A::version, "", ""},
    {{"verz", "--help"}, A::hilfe, "", ""},
    // After "--" everything is a directory, also a name that starts with "-".
    {{"--", "-Klasse 5a"}, A::starten, "-Klasse 5a", ""},
    {{"--", "--help"}, A::starten, "--help", ""},
    // A lone "-" is a name, not an option.
    {{"-"}, A::starten, "-", ""},
    // Qt's options, with one or two dashes, value apart or attached.
    {{"-platform", "offscreen", "verz"}, A::starten, "verz", ""},
    {{"--style=fusion", "-reverse", "verz"}, A::starten, "verz", ""},
    {{"-platform"}, A::fehler, "", "„-platform“ fehlt der Wert"},
    {{"-reverse=1"}, A::fehler, "", "Unbekannte Option „-reverse=1“"},
    {{"--bogus"}, A::fehler, "", "Unbekannte Option „--bogus“"},
    {{"-x"}, A::fehler, "", "Unbekannte Option „-x“"},
    {{"a", "b"}, A::fehler, "", "Nur ein Verzeichnis"},
    {{""}, A::fehler, "", "leer"},
};

TEST(Befehlszeile, ReadsEveryCase) {
  for (const Fall& f : kFaelle) {
    std::vector<const char*> argv{"QuendalNetzwerk"};
    argv.insert(argv.end(), f.argumente.begin(), f.argumente.end());
    std::string fall;
    for (const char* a : f.argumente) fall += std::string(" [") + a + "]";
    const Befehlszeile b = LiesBefehlszeile(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(b.aktion, f.aktion) << fall;
    EXPECT_EQ(b.verzeichnis, f.verzeichnis) << fall;
    if (f.aktion == A::fehler)
      EXPECT_NE(b.fehler.find(f.fehler), std::string::npos) << fall << ": " << b.fehler;
  }
}

TEST(Befehlszeile, UsageErrorNamesTheProgramAndPointsAtHelp) {
  const char* argv[] = {"/usr/bin/QuendalNetzwerk", "--bogus"};
  EXPECT_EQ(Fehlertext(LiesBefehlszeile(2, argv)),
            "QuendalNetzwerk: Unbekannte Option „--bogus“.\n"
            "Mehr mit „QuendalNetzwerk --help“.\n");
}

// Remembers where the program changes to, and answers as told.
class WechselndePlatform : public TestPlatform {
 public:
  Ergebnis VerzeichnisWechseln(const AnsiString& pfad) override {
    gewechselt.push_back(pfad);
    return antwort;
  }
  std::vector<AnsiString> gewechselt;
  Ergebnis antwort;
};

TEST(Befehlszeile, StartsInTheGivenDirectoryThroughThePlatform) {
  TempDir dir;
  WechselndePlatform platform;
  const std::string pfad = dir.path().string();
  const char* argv[] = {"QuendalNetzwerk", pfad.c_str()};
  EXPECT_EQ(BefehlszeileAusfuehren(platform, 2, argv), std::nullopt);
  EXPECT_EQ(platform.gewechselt, std::vector<AnsiString>{NameAusNativ(pfad)});

  // A directory the system refuses to change into: exit code 2 and its reason.
  platform.antwort = Ergebnis{EACCES};
  testing::internal::CaptureStderr();
  EXPECT_EQ(BefehlszeileAusfuehren(platform, 2, argv), 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "QuendalNetzwerk: In „" + pfad +
                                                        "“ kann nicht gewechselt werden (" +
                                                        AnsiZuUtf8(Ergebnis{EACCES}.Systemtext()) +
                                                        ").\nMehr mit „QuendalNetzwerk --help“.\n");

  // A missing one is never changed into.
  const std::string fehlt = pfad + "/fehlt";
  const char* ohne[] = {"QuendalNetzwerk", fehlt.c_str()};
  platform.gewechselt.clear();
  testing::internal::CaptureStderr();
  EXPECT_EQ(BefehlszeileAusfuehren(platform, 2, ohne), 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "QuendalNetzwerk: „" + fehlt +
                "“ ist kein Verzeichnis.\nMehr mit „QuendalNetzwerk --help“.\n");
  EXPECT_TRUE(platform.gewechselt.empty());
}

}  // namespace
