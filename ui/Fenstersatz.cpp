#include "ui/Fenstersatz.h"

Fenstersatz::Fenstersatz(Platform& platform, Fensterdienste& dienste)
    : quenetz_(platform, dienste, *this),
      hilfe_(dienste),
      schueler_(platform, dienste, *this, &quenetz_),
      klassen_(platform, dienste, quenetz_.Klassen(), *this, &quenetz_),
      neueSchueler_(platform, dienste, &quenetz_) {}
