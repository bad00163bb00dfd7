#pragma once
// The properties the fuzzers check, one function per fuzz target. The same
// functions replay the saved findings (fuzz/regressions/<target>/) in the
// normal test binary, so a finding stays a test after it is mended.

#include <span>
#include <string>
#include <string_view>

// Checks every property of one target on one input: "" when all hold, else a
// description of the first that fails (for the fuzzer's log and the test's
// message). An input of any bytes and any length is valid.
using Eigenschaft = std::string (*)(std::string_view eingabe);

struct FuzzZiel {
  std::string_view name;  // also the folder name under fuzz/corpus and fuzz/regressions
  Eigenschaft pruefen;
};

// Every fuzz target, in a fixed order.
std::span<const FuzzZiel> FuzzZiele();
// The target of that name, or nullptr.
const FuzzZiel* FuzzZielNamens(std::string_view name);

// The single properties (FuzzZiele lists them under their target names).
std::string NetziniEigenschaften(std::string_view eingabe);
std::string LzkZeileEigenschaften(std::string_view eingabe);
std::string SchuelerInfoEigenschaften(std::string_view eingabe);
std::string PasswortEigenschaften(std::string_view eingabe);
std::string SchuelerNameEigenschaften(std::string_view eingabe);
std::string CodecEigenschaften(std::string_view eingabe);
std::string KlasseTxtEigenschaften(std::string_view eingabe);
std::string DateinameEigenschaften(std::string_view eingabe);
std::string ImportEigenschaften(std::string_view eingabe);
std::string EinstellungenEigenschaften(std::string_view eingabe);
std::string ProtokollEigenschaften(std::string_view eingabe);
std::string SicherungEigenschaften(std::string_view eingabe);
std::string SambaEigenschaften(std::string_view eingabe);
std::string PfadzuordnungEigenschaften(std::string_view eingabe);
