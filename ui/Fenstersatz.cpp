#include "ui/Fenstersatz.h"

Fenstersatz::Fenstersatz(Platform& platform, Fensterdienste& dienste)
    : platform_(platform), dienste_(dienste), quenetz_(platform, dienste, *this) {}

TPasswordDlg& Fenstersatz::Passwort() {
  if (!passwort_) passwort_ = std::make_unique<TPasswordDlg>();
  return *passwort_;
}

TLiesmich& Fenstersatz::Hilfe() {
  if (!hilfe_) hilfe_ = std::make_unique<TLiesmich>(dienste_);
  return *hilfe_;
}

TFSchueler& Fenstersatz::Schueler() {
  if (!schueler_) schueler_ = std::make_unique<TFSchueler>(platform_, dienste_, *this, &quenetz_);
  return *schueler_;
}

TKlassenmanager& Fenstersatz::Klassenmanager() {
  if (!klassen_)
    klassen_ = std::make_unique<TKlassenmanager>(platform_, dienste_, quenetz_.Klassen(), *this,
                                                 &quenetz_);
  return *klassen_;
}

TFNeueSchueler& Fenstersatz::NeueSchueler() {
  if (!neueSchueler_)
    neueSchueler_ = std::make_unique<TFNeueSchueler>(platform_, dienste_, &quenetz_);
  return *neueSchueler_;
}
