#include <benchmark/benchmark.h>

#include "BenchVerzeichnis.h"
#include "common/Meldungen.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  BenchAufraeumen();
  return 0;
}
