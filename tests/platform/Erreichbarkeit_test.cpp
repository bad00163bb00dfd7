// The bounded first look at a directory, with a share whose server does not
// answer played by the test platform, which holds the look until the test
// lets it go.
#include "platform/Erreichbarkeit.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

using namespace std::chrono_literals;

TEST(ErreichbarkeitTest, AnswersWhatTheLookFound) {
  TempDir tmp;
  TestPlatform platform;
  tmp.Schreibe("datei", "x");
  EXPECT_EQ(VerzeichnisErreichbar(platform, tmp.ansi(), 10s), Erreichbarkeit::vorhanden);
  EXPECT_EQ(VerzeichnisErreichbar(platform, tmp.ansi() + "fehlt", 10s), Erreichbarkeit::fehlt);
  EXPECT_EQ(VerzeichnisErreichbar(platform, tmp.ansi() + "datei", 10s), Erreichbarkeit::fehlt);
  EXPECT_EQ(VerzeichnisErreichbar(platform, "", 10s), Erreichbarkeit::fehlt);
  EXPECT_EQ(platform.Angehalten(), 0);
}

// A look that gets no answer returns after the bound; while it still
// waits, the next look at that path answers at once without another wait,
// and once the server answers again, so does the look.
TEST(ErreichbarkeitTest, ALookWithoutAnswerReturnsAndTheNextDoesNotPileUp) {
  TempDir tmp;
  TestPlatform platform;
  platform.Anhalten(tmp.ansi());
  EXPECT_EQ(VerzeichnisErreichbar(platform, tmp.ansi(), 50ms), Erreichbarkeit::antwortetNicht);
  EXPECT_EQ(VerzeichnisErreichbar(platform, tmp.ansi(), 10s), Erreichbarkeit::antwortetNicht);
  EXPECT_EQ(platform.Angehalten(), 1);
  EXPECT_EQ(platform.AngehaltenImAufrufer(), 0);

  platform.Freigeben();
  LaufendeBlickeAbwarten();
  EXPECT_EQ(VerzeichnisErreichbar(platform, tmp.ansi(), 10s), Erreichbarkeit::vorhanden);
}

// A platform that bounds its own wait on a network path (Windows) says so
// by the kind of the failure: the look does not take that for a missing
// folder, which the caller would go and list.
TEST(ErreichbarkeitTest, ThePlatformsOwnTimeOutCountsAsNoAnswer) {
  TempDir tmp;
  TestPlatform platform;
  platform.FehlerBei(Op::EintragAbfragen, 1, Ergebnis::Aus(Fehlerart::KeineAntwort).fehler);
  EXPECT_EQ(VerzeichnisErreichbar(platform, tmp.ansi(), 10s), Erreichbarkeit::antwortetNicht);
  LaufendeBlickeAbwarten();
  EXPECT_EQ(VerzeichnisErreichbar(platform, tmp.ansi(), 10s), Erreichbarkeit::vorhanden);
}

}  // namespace
