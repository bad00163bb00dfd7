/*
 * Each accessor creates its window on its first call from the shared platform_ and dienste_, and
 * keeps it in a unique_ptr. Later calls therefore return the same object. Schueler and
 * Klassenmanager also receive *this, so windows they open come from this same set. Klassenmanager
 * additionally gets klassenliste_.
 */
#include "support/qt/Testfenster.h"

#include "ui/classes/Klassen.h"
#include "ui/common/Passwort.h"
#include "ui/common/Readme.h"
#include "ui/students/NeueSchueler.h"
#include "ui/students/Schueler.h"

Testfenster::Testfenster(Platform& platform, Fensterdienste& dienste)
    : platform_(platform), dienste_(dienste) {}

// Defined here, where the includes make every window type complete, as the unique_ptr members need
// for their deletion.
Testfenster::~Testfenster() = default;

TPasswordDlg& Testfenster::Passwort() {
  if (!passwort_) passwort_ = std::make_unique<TPasswordDlg>();
  return *passwort_;
}

TLiesmich& Testfenster::Hilfe() {
  if (!hilfe_) hilfe_ = std::make_unique<TLiesmich>(dienste_);
  return *hilfe_;
}

TFSchueler& Testfenster::Schueler() {
  if (!schueler_) schueler_ = std::make_unique<TFSchueler>(platform_, dienste_, *this);
  return *schueler_;
}

TFNeueSchueler& Testfenster::NeueSchueler() {
  if (!neueSchueler_) neueSchueler_ = std::make_unique<TFNeueSchueler>(platform_, dienste_);
  return *neueSchueler_;
}

TKlassenmanager& Testfenster::Klassenmanager() {
  if (!klassen_)
    klassen_ = std::make_unique<TKlassenmanager>(platform_, dienste_, klassenliste_, *this);
  return *klassen_;
}
