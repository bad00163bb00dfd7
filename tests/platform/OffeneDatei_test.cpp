#include "platform/OffeneDatei.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <utility>

#ifndef EDQUOT
#define EDQUOT 122  // Linux's number; the C library of mingw-w64 lacks it
#endif

#include "support/Fehlerpruefung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

class OffeneDateiTest : public ::testing::Test {
 protected:
  // Opens `name` in the directory as a new file; fails the test otherwise.
  OffeneDatei Neu(const std::string& name) {
    OffeneDatei datei;
    EXPECT_TRUE(OffeneDatei::Oeffnen(platform, dir / name, OeffnenArt::NeuExklusiv, datei));
    EXPECT_TRUE(datei.Offen());
    return datei;
  }
  int Geschlossen() const { return platform.Aufrufe(Op::Schliessen); }

  TempDir dir;
  TestPlatform platform;
};

TEST_F(OffeneDateiTest, ScopeExitClosesExactlyOnce) {
  {
    OffeneDatei datei = Neu("a");
    platform.KurzSchreiben(1, 2);  // the loop goes on after a short write
    EXPECT_TRUE(datei.AllesSchreiben("abcdef"));
    EXPECT_EQ(Geschlossen(), 0);
  }
  EXPECT_EQ(Geschlossen(), 1);
  EXPECT_EQ(dir.Lies("a"), "abcdef");

  // An unnamed file closed at scope exit never appears.
  {
    OffeneDatei datei;
    ASSERT_TRUE(OffeneDatei::Oeffnen(platform, dir / "b", OeffnenArt::NeuUnbenannt, datei));
    EXPECT_TRUE(datei.AllesSchreiben("x"));
  }
  EXPECT_EQ(Geschlossen(), 2);
  EXPECT_EQ(dir.Eintraege(), std::vector<std::string>{"a"});
}

TEST_F(OffeneDateiTest, ExplicitCloseReportsThePlatformsErrorAndNeverClosesTwice) {
  {
    OffeneDatei datei = Neu("a");
    platform.FehlerBei(Op::Schliessen, 1, EDQUOT);
    EXPECT_EQ(datei.Schliessen().fehler, EDQUOT);
    // Closed all the same: the handle is gone even when the close fails.
    EXPECT_FALSE(datei.Offen());
    EXPECT_TRUE(IstFehler(datei.Schliessen(), Fehlerart::KeinHandle));
    EXPECT_TRUE(IstFehler(datei.AllesSchreiben("x"), Fehlerart::KeinHandle));
  }
  EXPECT_EQ(Geschlossen(), 1);

  {
    OffeneDatei datei = Neu("b");
    EXPECT_TRUE(datei.Schliessen());
  }
  EXPECT_EQ(Geschlossen(), 2);
}

TEST_F(OffeneDateiTest, MovedFromObjectClosesNothing) {
  {
    OffeneDatei erste = Neu("a");
    OffeneDatei zweite(std::move(erste));
    EXPECT_FALSE(erste.Offen());
    EXPECT_TRUE(zweite.Offen());
    EXPECT_TRUE(IstFehler(erste.Schliessen(), Fehlerart::KeinHandle));
    EXPECT_EQ(Geschlossen(), 0);

    // Assigning over an open file closes that one first.
    OffeneDatei dritte = Neu("b");
    dritte = std::move(zweite);
    EXPECT_EQ(Geschlossen(), 1);
    EXPECT_FALSE(zweite.Offen());
    EXPECT_TRUE(dritte.AllesSchreiben("a"));
  }
  EXPECT_EQ(Geschlossen(), 2);
  EXPECT_EQ(dir.Lies("a"), "a");
  EXPECT_EQ(dir.Lies("b"), "");
}

TEST_F(OffeneDateiTest, FailedOpenLeavesTheObjectAsItWas) {
  {
    OffeneDatei leer;
    EXPECT_TRUE(
        IstFehler(OffeneDatei::Oeffnen(platform, dir / "fehlt/a", OeffnenArt::NeuExklusiv, leer),
                  Fehlerart::NichtGefunden));
    EXPECT_FALSE(leer.Offen());

    OffeneDatei datei = Neu("a");
    EXPECT_TRUE(IstFehler(OffeneDatei::Oeffnen(platform, dir / "A", OeffnenArt::NeuExklusiv, datei),
                          Fehlerart::Vorhanden));
    EXPECT_TRUE(datei.Offen());
    EXPECT_TRUE(datei.AllesSchreiben("noch da"));

    // A successful open over a held file closes that one.
    ASSERT_TRUE(OffeneDatei::Oeffnen(platform, dir / "b", OeffnenArt::NeuExklusiv, datei));
    EXPECT_EQ(Geschlossen(), 1);
  }
  EXPECT_EQ(Geschlossen(), 2);
  EXPECT_EQ(dir.Lies("a"), "noch da");
}

}  // namespace
