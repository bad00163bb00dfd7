// Splitting an export into its table, for files of growing size and of two
// shapes: a school's list (surname, first name, class, birthday) and the
// worst shape for memory (one row of separators, then empty rows). Besides
// the time, each reports what the split took at its peak, measured once in a
// child process (its maximum resident set less that of a child that only
// holds the input), and that as bytes per byte of the file: it must stay a
// small number whatever the shape.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "students/Namensimport.h"

namespace {

std::string Schulliste(std::size_t bytes) {
  std::string text = "Nachname;Vorname;Klasse;Geburtsdatum\r\n";
  for (std::size_t i = 0; text.size() < bytes; ++i)
    text += "M\xC3\xBCller" + std::to_string(i) + ";J\xC3\xB6rg;5a;01.02.2015\r\n";
  text.resize(bytes);
  return text;
}

std::string BreiteZeileLeereZeilen(std::size_t bytes) {
  return std::string(bytes / 2, ';') + std::string(bytes - bytes / 2, '\n');
}

// The peak resident memory of a child that runs `arbeit`, in bytes.
template <class Arbeit>
long SpitzeImKind(Arbeit arbeit) {
  const pid_t kind = fork();
  if (kind == 0) {
    arbeit();
    _exit(0);
  }
  int status = 0;
  rusage verbrauch{};
  if (kind < 0 || wait4(kind, &status, 0, &verbrauch) != kind) return -1;
  return verbrauch.ru_maxrss * 1024L;
}

void Messen(benchmark::State& state, const std::string& bytes) {
  const long grund = SpitzeImKind([&] { benchmark::DoNotOptimize(bytes.data()); });
  const long spitze = SpitzeImKind([&] {
    const Importtabelle t = ImportZerlegen(bytes);
    benchmark::DoNotOptimize(t.Zeilenzahl());
  });
  for (auto _ : state) benchmark::DoNotOptimize(ImportZerlegen(bytes).Breite());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  state.counters["Datei_KB"] = static_cast<double>(bytes.size()) / 1024;
  state.counters["Spitze_MB"] = static_cast<double>(spitze - grund) / (1 << 20);
  state.counters["je_Dateibyte"] =
      static_cast<double>(spitze - grund) / static_cast<double>(bytes.size());
}

void Groessen(benchmark::internal::Benchmark* b) {
  for (const int64_t bytes : {12 << 10, 200 << 10, 2 << 20, 16 << 20}) b->Arg(bytes);
  b->Unit(benchmark::kMillisecond);
}

void BM_Import(benchmark::State& state, std::string (*form)(std::size_t)) {
  Messen(state, form(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK_CAPTURE(BM_Import, Schulliste, Schulliste)->Apply(Groessen);
BENCHMARK_CAPTURE(BM_Import, breite_Zeile_leere_Zeilen, BreiteZeileLeereZeilen)->Apply(Groessen);

}  // namespace
