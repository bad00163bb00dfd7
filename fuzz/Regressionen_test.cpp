// Replays every saved finding of the fuzzers (fuzz/regressions/<target>/)
// through the property its fuzzer checks, so a finding stays a test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/Eigenschaften.h"

namespace {

namespace fs = std::filesystem;

struct Fund {
  std::string ziel;
  fs::path datei;
};

std::vector<Fund> AlleFunde() {
  std::vector<Fund> funde;
  for (const FuzzZiel& ziel : FuzzZiele()) {
    std::error_code fehler;
    for (const auto& eintrag :
         fs::directory_iterator(fs::path(QN_FUZZ_REGRESSIONEN) / ziel.name, fehler))
      if (eintrag.is_regular_file()) funde.push_back({std::string(ziel.name), eintrag.path()});
  }
  std::sort(funde.begin(), funde.end(),
            [](const Fund& a, const Fund& b) { return a.datei < b.datei; });
  return funde;
}

std::string Lies(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Test names show the file; the parameter needs no printing of its own.
void PrintTo(const Fund& fund, std::ostream* aus) { *aus << fund.datei; }

class FuzzRegression : public testing::TestWithParam<Fund> {};

TEST_P(FuzzRegression, PropertyHolds) {
  const Fund& fund = GetParam();
  const FuzzZiel* ziel = FuzzZielNamens(fund.ziel);
  ASSERT_NE(ziel, nullptr);
  EXPECT_EQ(ziel->pruefen(Lies(fund.datei)), "") << fund.datei;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, FuzzRegression, testing::ValuesIn(AlleFunde()),
                         [](const testing::TestParamInfo<Fund>& info) {
                           std::string name =
                               info.param.ziel + "_" + info.param.datei.filename().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// Every target keeps at least one input here, so the replay of each runs.
TEST(FuzzRegression, EveryTargetHasInputs) {
  const std::vector<Fund> funde = AlleFunde();
  for (const FuzzZiel& ziel : FuzzZiele())
    EXPECT_TRUE(std::any_of(funde.begin(), funde.end(), [&](const Fund& f) {
      return f.ziel == ziel.name;
    })) << ziel.name;
}

}  // namespace
