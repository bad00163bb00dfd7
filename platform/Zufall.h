#pragma once
// The program's one pseudo-random generator: seeded once from the clock at
// start, seeded with a fixed value in tests. Password scrambling and new
// student files draw from it.

#include <cstdint>
#include <random>

class Zufall {
 public:
  explicit Zufall(std::uint32_t saat) : gen_(saat) {}
  void Saeen(std::uint32_t saat) { gen_.seed(saat); }
  // Uniform integer from 0 to grenze - 1; 0 when grenze <= 1.
  int Ganzzahl(int grenze) {
    if (grenze <= 1) return 0;
    return std::uniform_int_distribution<int>(0, grenze - 1)(gen_);
  }
  // Uniform real in [0, 1).
  double Reell() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

 private:
  std::mt19937 gen_;
};
