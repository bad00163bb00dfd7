#pragma once
// The program's windows: the main window, created at start-up, and the
// windows it opens (see Nebenfenster), created as children of it when first
// asked for.

#include "ui/Nebenfenster.h"
#include "ui/classes/Klassen.h"
#include "ui/common/Passwort.h"
#include "ui/common/Readme.h"
#include "ui/config/QuendalNetzwerk1.h"
#include "ui/students/NeueSchueler.h"
#include "ui/students/Schueler.h"

class Fenstersatz : public Nebenfenster {
 public:
  // Creates the main window (its creation loads the process's current
  // directory); shows nothing.
  Fenstersatz(Platform& platform, Fensterdienste& dienste);
  // The windows go before their parent, which would delete them itself.
  ~Fenstersatz() { Loeschen(); }

  TQuenetz& Hauptfenster() { return quenetz_; }

 private:
  TQuenetz quenetz_;
};
