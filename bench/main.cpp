/*
 * Runs the Google Benchmark cases, exits with 1 on unrecognized arguments, then calls
 * PaarZusammenfassungDrucken and BenchAufraeumen.
 */
#include <benchmark/benchmark.h>

#include "BenchVerzeichnis.h"
#include "Paar.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PaarZusammenfassungDrucken();
  BenchAufraeumen();
  return 0;
}
