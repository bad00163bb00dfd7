/*
 * Creates each secondary window on first request and keeps it until Loeschen or destruction. The
 * student, class-folder, new-students and Lernprogramme windows receive whatever parent
 * ElternSetzen stored when they are first built, so one built before that call gets a null parent.
 * The password and help windows take no parent. Jahreswechsel is parented to the class-folder
 * manager instead, and building it first builds that manager if needed.
 */
#include "ui/Nebenfenster.h"

#include "ui/classes/Jahreswechsel.h"
#include "ui/classes/Klassen.h"
#include "ui/common/Passwort.h"
#include "ui/common/Readme.h"
#include "ui/config/Lernprogramme.h"
#include "ui/students/NeueSchueler.h"
#include "ui/students/Schueler.h"

Nebenfenster::Nebenfenster(Platform& platform, Fensterdienste& dienste)
    : platform_(platform), dienste_(dienste) {}

Nebenfenster::~Nebenfenster() { Loeschen(); }

// Jahreswechsel is reset before klassen_ because it is the manager's child. Deleting the manager
// first would delete it as a child too, and the later reset would delete it a second time.
void Nebenfenster::Loeschen() {
  jahreswechsel_.reset();
  lernprogramme_.reset();
  neueSchueler_.reset();
  klassen_.reset();
  schueler_.reset();
  hilfe_.reset();
  passwort_.reset();
}

TPasswordDlg& Nebenfenster::Passwort() {
  if (!passwort_) passwort_ = std::make_unique<TPasswordDlg>();
  return *passwort_;
}

TLiesmich& Nebenfenster::Hilfe() {
  if (!hilfe_) hilfe_ = std::make_unique<TLiesmich>(dienste_);
  return *hilfe_;
}

TFSchueler& Nebenfenster::Schueler() {
  if (!schueler_) schueler_ = std::make_unique<TFSchueler>(platform_, dienste_, *this, eltern_);
  return *schueler_;
}

TKlassenmanager& Nebenfenster::Klassenmanager() {
  if (!klassen_) klassen_ = std::make_unique<TKlassenmanager>(platform_, dienste_, *this, eltern_);
  return *klassen_;
}

TFNeueSchueler& Nebenfenster::NeueSchueler() {
  if (!neueSchueler_)
    neueSchueler_ = std::make_unique<TFNeueSchueler>(platform_, dienste_, eltern_);
  return *neueSchueler_;
}

TJahreswechsel& Nebenfenster::Jahreswechsel() {
  // Opened from the class-folder manager, over it.
  if (!jahreswechsel_)
    jahreswechsel_ = std::make_unique<TJahreswechsel>(platform_, dienste_, &Klassenmanager());
  return *jahreswechsel_;
}

TLernprogramme& Nebenfenster::Lernprogramme() {
  if (!lernprogramme_)
    lernprogramme_ = std::make_unique<TLernprogramme>(platform_, dienste_, eltern_);
  return *lernprogramme_;
}
