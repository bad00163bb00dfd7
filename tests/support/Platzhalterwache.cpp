/*
 * Installs Melden as the fill check's reporter during static initialization, turning each mismatch
 * into a non-fatal test failure; OhnePlatzhalterwache clears it while alive and restores Melden
 * after.
 */
#include "support/Platzhalterwache.h"

#include <gtest/gtest.h>

#include <string>

#include "common/Platzhalterwache.h"

namespace {

void Melden(std::string_view text, std::size_t werte) {
  ADD_FAILURE() << "filled with " << werte << " value(s): \"" << std::string(text) << '"';
}

[[maybe_unused]] const bool kGesetzt = (PlatzhalterwacheSetzen(&Melden), true);

}  // namespace

OhnePlatzhalterwache::OhnePlatzhalterwache() { PlatzhalterwacheSetzen(nullptr); }
OhnePlatzhalterwache::~OhnePlatzhalterwache() { PlatzhalterwacheSetzen(&Melden); }
