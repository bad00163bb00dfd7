#pragma once
// A test platform whose listings hand out their entries one by one at the
// pace of a slow file server: each entry waits `proEintrag` before it is
// delivered, and `nachEintrag` runs after each one, so a test can list a
// large directory for long enough to stop the reader in the middle, and see
// how far it got.

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "support/TestPlatform.h"

class Eintragsbremse : public TestPlatform {
 public:
  std::atomic<std::chrono::microseconds> proEintrag{std::chrono::microseconds(0)};
  // The entries delivered so far, by all listings together.
  std::atomic<int> geliefert{0};
  // Runs on the listing's thread with the number delivered so far; set it
  // while no listing runs.
  std::function<void(int)> nachEintrag;

  Ergebnis Auflisten(const AnsiString& pfad,
                     const std::function<void(const Verzeichniseintrag&)>& besuch) override {
    return TestPlatform::Auflisten(pfad, [&](const Verzeichniseintrag& eintrag) {
      const auto pause = proEintrag.load();
      if (pause.count() > 0) std::this_thread::sleep_for(pause);
      besuch(eintrag);
      const int n = ++geliefert;
      if (nachEintrag) nachEintrag(n);
    });
  }
};
