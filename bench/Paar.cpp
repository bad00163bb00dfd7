/*
 * Times each pair with two clocks, alternates which side runs first, and reduces the per-pair
 * ratios to median, minimum and maximum. Each finished benchmark becomes a row in two
 * function-local statics: a map keyed by title and a vector holding first-run order.
 * PaarZusammenfassungDrucken walks that order, so it only shows rows from PaarMessen calls made
 * before it.
 */
#include "Paar.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

namespace {

struct Uhren {
  double wand, cpu;
};

// Wall time comes from the monotonic clock and CPU time from the calling thread's clock, both as
// seconds in a double.
Uhren Jetzt() {
  timespec w{}, c{};
  clock_gettime(CLOCK_MONOTONIC, &w);
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c);
  return {w.tv_sec + w.tv_nsec * 1e-9, c.tv_sec + c.tv_nsec * 1e-9};
}

// The CPU side counts only this thread's processor time, so time spent waiting, such as for the
// disk, widens the wall difference alone.
Uhren Messen(const std::function<void()>& f) {
  const Uhren a = Jetzt();
  f();
  const Uhren b = Jetzt();
  return {b.wand - a.wand, b.cpu - a.cpu};
}

struct Spanne {
  double median = 0, min = 0, max = 0;
};

// Takes the vector by value, so sorting leaves the caller's copy unchanged. For an even count the
// median averages the middle two: {1,3,4,8} gives (3+4)/2 = 3.5, min 1, max 8. An empty vector
// gives all zeros.
Spanne Auswerten(std::vector<double> v) {
  if (v.empty()) return {};
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  return {median, v.front(), v.back()};
}

struct Zeile {
  std::string titel;
  double ziel = 0;
  bool zielNurCpu = false;
  Spanne wand, cpu;
  double produktWand = 0, basisWand = 0, einheiten = 0;
  std::size_t paare = 0;
};

// In the order first run; a benchmark run again replaces its row.
std::vector<std::string>& Reihenfolge() {
  static std::vector<std::string> r;
  return r;
}
std::map<std::string, Zeile>& Zeilen() {
  static std::map<std::string, Zeile> z;
  return z;
}

// Reads the first three fields of /proc/loadavg; if the file cannot be read, the result is just
// two spaces.
std::string Last() {
  std::ifstream f("/proc/loadavg");
  std::string a, b, c;
  f >> a >> b >> c;
  return a + " " + b + " " + c;
}

}  // namespace

void PaarMessen(benchmark::State& state, const Paarmessung& m) {
  std::vector<double> wand, cpu, produktWand, basisWand;
  bool produktZuerst = true;
  for (auto _ : state) {
    Uhren p{}, b{};
    const auto produktSeite = [&] {
      p = Messen(m.produkt);
      if (m.nachProdukt) m.nachProdukt();
    };
    const auto basisSeite = [&] {
      b = Messen(m.basis);
      if (m.nachBasis) m.nachBasis();
    };
    if (produktZuerst) {
      produktSeite();
      basisSeite();
    } else {
      basisSeite();
      produktSeite();
    }
    produktZuerst = !produktZuerst;
    state.SetIterationTime(p.wand);
    // A pair whose baseline shows zero time adds no ratio, so the wall and CPU vectors can differ
    // in length.
    if (b.wand > 0) wand.push_back(p.wand / b.wand);
    if (b.cpu > 0) cpu.push_back(p.cpu / b.cpu);
    produktWand.push_back(p.wand);
    basisWand.push_back(b.wand);
  }
  Zeile z;
  z.titel = m.titel;
  z.ziel = m.ziel;
  z.zielNurCpu = m.zielNurCpu;
  z.wand = Auswerten(wand);
  z.cpu = Auswerten(cpu);
  z.produktWand = Auswerten(produktWand).median;
  z.basisWand = Auswerten(basisWand).median;
  z.einheiten = m.einheiten;
  // The pair count is the number of wall-time ratios, not the number of iterations.
  z.paare = wand.size();
  state.counters["Wand_median"] = z.wand.median;
  state.counters["Wand_min"] = z.wand.min;
  state.counters["Wand_max"] = z.wand.max;
  state.counters["CPU_median"] = z.cpu.median;
  state.counters["CPU_min"] = z.cpu.min;
  state.counters["CPU_max"] = z.cpu.max;
  if (m.ziel > 0) state.counters["Ziel"] = m.ziel;
  const std::string& schluessel = m.titel;
  // A title seen again keeps its first position, but its row is overwritten.
  if (!Zeilen().count(schluessel)) Reihenfolge().push_back(schluessel);
  Zeilen()[schluessel] = z;
}

void PaarZusammenfassungDrucken() {
  if (Reihenfolge().empty()) return;
  std::printf("\nPaired ratios (product / baseline), median [min .. max] over the pairs\n");
  std::printf("load average: %s\n", Last().c_str());
  std::printf("%-52s %5s %6s %-22s %-22s %12s %12s %s\n", "row", "goal", "pairs", "wall", "cpu",
              "product", "baseline", "");
  for (const std::string& name : Reihenfolge()) {
    const Zeile& z = Zeilen()[name];
    char wand[64], cpu[64], produkt[64], basis[64], ziel[16] = "-";
    std::snprintf(wand, sizeof wand, "%.2f [%.2f .. %.2f]", z.wand.median, z.wand.min, z.wand.max);
    std::snprintf(cpu, sizeof cpu, "%.2f [%.2f .. %.2f]", z.cpu.median, z.cpu.min, z.cpu.max);
    std::snprintf(produkt, sizeof produkt, "%.3f ms", z.produktWand * 1e3);
    std::snprintf(basis, sizeof basis, "%.3f ms", z.basisWand * 1e3);
    if (z.ziel > 0) std::snprintf(ziel, sizeof ziel, "%.2f", z.ziel);
    std::string urteil;
    // With zielNurCpu the wall median is not checked: goal 2.0, wall 5.0 and CPU 1.8 still print
    // "meets goal (CPU)".
    if (z.ziel > 0)
      urteil = (z.zielNurCpu || z.wand.median <= z.ziel) && z.cpu.median <= z.ziel
                   ? (z.zielNurCpu ? "meets goal (CPU)" : "meets goal")
                   : "MISSES goal";
    if (z.einheiten > 0) {
      char proStueck[64];
      // For example, a median of 0.012 s over 10000 items gives 1.20 us/item.
      std::snprintf(proStueck, sizeof proStueck, "  %.2f us/item",
                    z.produktWand * 1e6 / z.einheiten);
      urteil += proStueck;
    }
    std::printf("%-52s %5s %6zu %-22s %-22s %12s %12s %s\n", z.titel.c_str(), ziel, z.paare, wand,
                cpu, produkt, basis, urteil.c_str());
  }
}
