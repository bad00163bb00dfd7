#pragma once
// The program's windows, each created once, in the order of the start-up:
// the main window, the password dialog, the help window, the student
// manager, the class-folder manager, the new-students window. The managers
// are children of the main window (they open centred over it); the password
// dialog and the help window open centred on the screen.

#include "ui/classes/Klassen.h"
#include "ui/common/Passwort.h"
#include "ui/common/Programmfenster.h"
#include "ui/common/Readme.h"
#include "ui/config/QuendalNetzwerk1.h"
#include "ui/students/NeueSchueler.h"
#include "ui/students/Schueler.h"

class Fenstersatz : public Programmfenster {
 public:
  // Creates every window (the main window's creation loads the process's
  // current directory); shows none.
  Fenstersatz(Platform& platform, Fensterdienste& dienste);
  Fenstersatz(const Fenstersatz&) = delete;
  Fenstersatz& operator=(const Fenstersatz&) = delete;

  TQuenetz& Hauptfenster() { return quenetz_; }
  TPasswordDlg& Passwort() override { return passwort_; }
  TLiesmich& Hilfe() override { return hilfe_; }
  TFSchueler& Schueler() override { return schueler_; }
  TFNeueSchueler& NeueSchueler() override { return neueSchueler_; }
  TKlassenmanager& Klassenmanager() override { return klassen_; }

 private:
  // Declared in the order of creation; the children go before their parent.
  TQuenetz quenetz_;
  TPasswordDlg passwort_;
  TLiesmich hilfe_;
  TFSchueler schueler_;
  TKlassenmanager klassen_;
  TFNeueSchueler neueSchueler_;
};
