// The libFuzzer entry of one fuzz target; the build names the target with
// QN_FUZZ_ZIEL. A failed property aborts, so libFuzzer saves the input.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/Eigenschaften.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const FuzzZiel* const ziel = FuzzZielNamens(QN_FUZZ_ZIEL);
  if (!ziel) {
    std::fprintf(stderr, "unknown fuzz target %s\n", QN_FUZZ_ZIEL);
    std::abort();
  }
  const std::string befund =
      ziel->pruefen(std::string_view(reinterpret_cast<const char*>(daten), groesse));
  if (!befund.empty()) {
    std::fprintf(stderr, "\n%s: property violated: %s\n", QN_FUZZ_ZIEL, befund.c_str());
    std::abort();
  }
  return 0;
}
