/*
 * Builds the main window and sets it as parent for windows created later.
 */
#include "ui/Fenstersatz.h"

Fenstersatz::Fenstersatz(Platform& platform, Fensterdienste& dienste)
    : Nebenfenster(platform, dienste), quenetz_(platform, dienste, *this) {
  ElternSetzen(&quenetz_);
}
