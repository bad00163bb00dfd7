#pragma once
// The windows a window under test opens: real ones on the test's platform
// and Fensterdienste, each created when first asked for, so a test builds
// only the window it drives and reaches the others it opens through here.

#include <memory>

#include "classes/Klassenordnerliste.h"
#include "platform/Platform.h"
#include "ui/common/Programmfenster.h"

class Fensterdienste;

class Testfenster : public Programmfenster {
 public:
  Testfenster(Platform& platform, Fensterdienste& dienste);
  ~Testfenster();

  TPasswordDlg& Passwort() override;
  TLiesmich& Hilfe() override;
  TFSchueler& Schueler() override;
  TFNeueSchueler& NeueSchueler() override;
  // Works on a class list of its own.
  TKlassenmanager& Klassenmanager() override;

 private:
  Platform& platform_;
  Fensterdienste& dienste_;
  Klassenordnerliste klassenliste_;
  std::unique_ptr<TPasswordDlg> passwort_;
  std::unique_ptr<TLiesmich> hilfe_;
  std::unique_ptr<TFSchueler> schueler_;
  std::unique_ptr<TFNeueSchueler> neueSchueler_;
  std::unique_ptr<TKlassenmanager> klassen_;
};
