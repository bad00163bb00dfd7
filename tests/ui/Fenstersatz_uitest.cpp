// The program's window set as the start-up creates it.
#include "ui/Fenstersatz.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "support/qt/ScriptedFensterdienste.h"

namespace fs = std::filesystem;

namespace {

// The managers open centred over the main window, the password dialog and
// the help window centred on the screen; creating the set shows nothing.
TEST(Fenstersatz, ManagersBelongToTheMainWindowAndNothingIsShown) {
  TempDir tmp;
  TestPlatform platform;
  ScriptedFensterdienste dienste;
  const fs::path zurueck = fs::current_path();
  fs::current_path(tmp.path());  // the main window loads the current directory
  {
    Fenstersatz satz(platform, dienste);
    QWidget* haupt = &satz.Hauptfenster();
    EXPECT_EQ(satz.Schueler().parentWidget(), haupt);
    EXPECT_EQ(satz.Klassenmanager().parentWidget(), haupt);
    EXPECT_EQ(satz.NeueSchueler().parentWidget(), haupt);
    EXPECT_EQ(satz.Passwort().parentWidget(), nullptr);
    EXPECT_EQ(satz.Hilfe().parentWidget(), nullptr);
    const QWidget* fenster[] = {haupt,
                                &satz.Passwort(),
                                &satz.Hilfe(),
                                &satz.Schueler(),
                                &satz.Klassenmanager(),
                                &satz.NeueSchueler()};
    for (const QWidget* w : fenster) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  }
  fs::current_path(zurueck);
  EXPECT_TRUE(dienste.Boxen().empty());
}

}  // namespace
