#pragma once
// The windows the main window opens (password dialog, help window, student
// manager, class-folder manager, new-students window), each created when it
// is first asked for, so that the start does not build windows the admin may
// never open. The managers and the new-students window are children of
// `eltern` (they open centred over it); the password dialog and the help
// window open centred on the screen. Tests use this set on its own, without a
// main window.

#include <memory>

#include "platform/Platform.h"
#include "ui/common/Programmfenster.h"

class Fensterdienste;
class QWidget;

class Nebenfenster : public Programmfenster {
 public:
  Nebenfenster(Platform& platform, Fensterdienste& dienste);
  ~Nebenfenster();
  Nebenfenster(const Nebenfenster&) = delete;
  Nebenfenster& operator=(const Nebenfenster&) = delete;

  TPasswordDlg& Passwort() override;
  TLiesmich& Hilfe() override;
  TFSchueler& Schueler() override;
  TFNeueSchueler& NeueSchueler() override;
  TKlassenmanager& Klassenmanager() override;
  TJahreswechsel& Jahreswechsel() override;
  TLernprogramme& Lernprogramme() override;

 protected:
  // The parent of the windows created from now on.
  void ElternSetzen(QWidget* eltern) { eltern_ = eltern; }
  // Deletes the windows created so far; a set whose parent goes first calls
  // this before, since the parent would delete its children itself.
  void Loeschen();

  Platform& platform_;
  Fensterdienste& dienste_;

 private:
  QWidget* eltern_ = nullptr;
  std::unique_ptr<TPasswordDlg> passwort_;
  std::unique_ptr<TLiesmich> hilfe_;
  std::unique_ptr<TFSchueler> schueler_;
  std::unique_ptr<TKlassenmanager> klassen_;
  std::unique_ptr<TFNeueSchueler> neueSchueler_;
  std::unique_ptr<TJahreswechsel> jahreswechsel_;
  std::unique_ptr<TLernprogramme> lernprogramme_;
};
