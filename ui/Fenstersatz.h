#pragma once
// The program's windows, each created once: the main window at start-up, the
// others (password dialog, help window, student manager, class-folder
// manager, new-students window) when they are first asked for, so that the
// start shows the main window without building windows the admin may never
// open. The managers are children of the main window (they open centred over
// it); the password dialog and the help window open centred on the screen.

#include <memory>

#include "ui/classes/Klassen.h"
#include "ui/common/Passwort.h"
#include "ui/common/Programmfenster.h"
#include "ui/common/Readme.h"
#include "ui/config/QuendalNetzwerk1.h"
#include "ui/students/NeueSchueler.h"
#include "ui/students/Schueler.h"

class Fenstersatz : public Programmfenster {
 public:
  // Creates the main window (its creation loads the process's current
  // directory); shows nothing.
  Fenstersatz(Platform& platform, Fensterdienste& dienste);
  Fenstersatz(const Fenstersatz&) = delete;
  Fenstersatz& operator=(const Fenstersatz&) = delete;

  TQuenetz& Hauptfenster() { return quenetz_; }
  TPasswordDlg& Passwort() override;
  TLiesmich& Hilfe() override;
  TFSchueler& Schueler() override;
  TFNeueSchueler& NeueSchueler() override;
  TKlassenmanager& Klassenmanager() override;

 private:
  Platform& platform_;
  Fensterdienste& dienste_;
  // The children are declared after their parent, so they go first.
  TQuenetz quenetz_;
  std::unique_ptr<TPasswordDlg> passwort_;
  std::unique_ptr<TLiesmich> hilfe_;
  std::unique_ptr<TFSchueler> schueler_;
  std::unique_ptr<TKlassenmanager> klassen_;
  std::unique_ptr<TFNeueSchueler> neueSchueler_;
};
