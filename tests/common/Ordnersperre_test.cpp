// Changes of one folder one after the other, from any thread: the second
// waits for the first; other folders, and the thread that holds one, go on.
#include "common/Ordnersperre.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "students/Schuelerverwaltung.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

using namespace std::chrono_literals;

TEST(Ordnersperre, ASecondChangeOfTheSameFolderWaitsUntilTheFirstIsDone) {
  TempDir tmp;
  TestPlatform platform;
  const AnsiString a = tmp.ansi() + "a" + kTrenner;
  const AnsiString b = tmp.ansi() + "b" + kTrenner;
  ASSERT_TRUE(platform.VerzeichnisAnlegen(a));
  ASSERT_TRUE(platform.VerzeichnisAnlegen(b));
  // Held as another spelling of the same folder: other case, no separator.
  std::optional<Ordnersperre> erste(std::in_place, std::vector<AnsiString>{tmp.ansi() + "A"});
  {
    // The holder may take it again, and another folder is free meanwhile.
    const Ordnersperre nochmal({a});
    EXPECT_EQ(SchuelerdateienAnlegen(platform, b, {"Bert"}).angelegt, 1);
  }
  std::atomic<bool> fertig{false};
  std::thread zweite([&] {
    SchuelerdateienAnlegen(platform, a, {"Anna"});
    fertig = true;
  });
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(fertig);
  EXPECT_TRUE(tmp.Eintraege("a").empty());
  erste.reset();
  zweite.join();
  EXPECT_EQ(tmp.Eintraege("a"), (std::vector<std::string>{"Anna.lzk"}));
}

}  // namespace
