#pragma once
// Paired measurement: the product's path and its bare baseline run
// alternately in the same process, each pair in the other order than the
// one before, so that drift of a shared machine (other load, frequency, page
// cache) enters both sides of a pair alike. What is reported is the ratio of
// each pair (product / baseline), in wall time and in CPU time of the
// calling thread, as median, minimum and maximum over the pairs.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

struct Paarmessung {
  // Timed: the product's path and the baseline doing the same work barely.
  std::function<void()> produkt;
  std::function<void()> basis;
  // Untimed, after each side: undoes what the side changed (files created).
  std::function<void()> nachProdukt;
  std::function<void()> nachBasis;
  // The goal for the ratio (product / baseline), checked by the summary.
  double ziel = 0;
  // The goal is checked in CPU time alone: the baseline leaves out a wait
  // the product must make (cp does not wait for the disk, a crash-safe save
  // does), so only the work done on the processor compares fairly.
  bool zielNurCpu = false;
  // What the row measures: the summary's row, one per distinct title.
  std::string titel;
  // Work items per round (files, entries, bytes...), to print time per item.
  double einheiten = 0;
};

// Runs one pair per benchmark iteration. The benchmark's own time is the
// product's wall time (register with ->UseManualTime()); the counters carry
// the ratios. The pair's result is kept for the summary.
void PaarMessen(benchmark::State& state, const Paarmessung& messung);

// The table of every paired benchmark run so far: goal, ratio median
// [min..max] in wall and CPU time, the product's time per item, and whether
// the median meets the goal in both clocks (or in CPU time, for a goal
// checked there alone). Also the machine's load.
void PaarZusammenfassungDrucken();
