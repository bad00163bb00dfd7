// The class-folder manager's search across all classes: the matches drop
// down below the search field and open the student manager on one of them.
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

#include "common/Meldungen.h"
#include "ui/classes/Klassen.h"
#include "ui/common/Hintergrundarbeit.h"
#include "ui/common/Programmfenster.h"
#include "ui/common/Texte.h"
#include "ui/students/Schueler.h"

namespace {

// The search lists at most this many matches; a last row tells how many more.
constexpr std::size_t kHoechstensTreffer = 100;

}  // namespace

void TKlassenmanager::SucheVergessen() {
  index_.reset();
  if (!Suche_->text().isEmpty()) SucheAktualisieren();
}

void TKlassenmanager::SucheAktualisieren() {
  const AnsiString anfrage = ZuAnsi(Suche_->text());
  Trefferliste_->clear();
  treffer_.clear();
  if (Trimmen(anfrage).empty() || basis_.empty()) {
    Trefferliste_->hide();
    return;
  }
  // Every class folder is listed once: on a file server, a worker does it.
  if (!index_)
    index_ = ImHintergrund(this, QStringLiteral("Schüler suchen"), [&](Fortschritt& f) {
      return Schuelerindex::Lesen(platform_, basis_, &f);
    });
  treffer_ = index_->Suchen(anfrage, kHoechstensTreffer);
  for (const Suchtreffer& t : treffer_)
    Trefferliste_->addItem(VonAnsi(MeldungAnsi(T::SucheTreffer, {t.klasse, t.name})));
  // A last row that cannot be opened says what is not listed, or that
  // nothing was found.
  QString hinweis;
  if (treffer_.empty()) {
    hinweis = VonUtf8(Meldung(T::SucheKeinTreffer));
  } else if (treffer_.size() == kHoechstensTreffer) {
    const std::size_t alle = index_->Zaehlen(anfrage);
    if (alle > treffer_.size())
      hinweis = VonAnsi(MeldungAnsi(T::SucheWeitere, {Dezimal(alle - treffer_.size())}));
  }
  // A reading stopped with Abbrechen serves this search only, and says so:
  // a match missing from it may well be in a class not read.
  if (!index_->Vollstaendig()) {
    hinweis = VonUtf8(Meldung(T::SucheUnvollstaendig));
    index_.reset();
  }
  if (!hinweis.isEmpty()) {
    auto* zeile = new QListWidgetItem(hinweis, Trefferliste_);
    zeile->setFlags(Qt::ItemIsEnabled);
    zeile->setForeground(Trefferliste_->palette().brush(QPalette::Disabled, QPalette::Text));
  }
  if (!treffer_.empty()) Trefferliste_->setCurrentRow(0);
  // As tall as its rows need, up to the room above the buttons' area.
  const int zeilen = Trefferliste_->count();
  const int hoehe =
      zeilen * Trefferliste_->sizeHintForRow(0) + 2 * Trefferliste_->frameWidth() + 10;
  Trefferliste_->setFixedHeight(std::min(hoehe, kTrefferHoehe));
  Trefferliste_->setVerticalScrollBarPolicy(hoehe > kTrefferHoehe ? Qt::ScrollBarAsNeeded
                                                                  : Qt::ScrollBarAlwaysOff);
  Trefferliste_->show();
  Trefferliste_->raise();
}

void TKlassenmanager::TrefferOeffnen(QListWidgetItem* eintrag) {
  const int zeile = eintrag ? Trefferliste_->row(eintrag) : -1;
  if (zeile < 0 || zeile >= static_cast<int>(treffer_.size())) return;
  const Suchtreffer treffer = treffer_[static_cast<std::size_t>(zeile)];
  // The class becomes the selected one here as well.
  for (int i = 0; i < klassenordner_.Anzahl(); ++i)
    if (klassenordner_[i] == treffer.klasse) zeile_ = i;
  Trefferliste_->hide();
  fenster_.Schueler().Zeigen(basis_ + treffer.klasse, Ordnerart::Klassenordner, treffer.name);
  SucheVergessen();
  ListeZeigen();
}

bool TKlassenmanager::eventFilter(QObject* objekt, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (objekt == Suche_ || objekt == Trefferliste_)) {
    const int taste = static_cast<QKeyEvent*>(event)->key();
    if (taste == Qt::Key_Escape && Trefferliste_->isVisible()) {
      // Esc closes the matches first, the window only after.
      Trefferliste_->hide();
      Suche_->setFocus();
      return true;
    }
    if (objekt == Suche_ && Trefferliste_->isVisible() &&
        (taste == Qt::Key_Down || taste == Qt::Key_Return || taste == Qt::Key_Enter)) {
      if (taste == Qt::Key_Down) {
        Trefferliste_->setFocus();
      } else {
        TrefferOeffnen(Trefferliste_->currentItem());
      }
      return true;
    }
  }
  return QDialog::eventFilter(objekt, event);
}
