/*
 * Reads the change log once, in the constructor, into zeilen_ and shows it as a read-only
 * five-column table below a search field. Filtern rebuilds the table from zeilen_ whenever the
 * search text changes, so typing never reads the file again. The read result decides whether an
 * error label with the reason is shown. The log file's path is shown at the bottom as selectable
 * text.
 */
#include "ui/common/Protokollfenster.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/Meldungen.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/Texte.h"

TProtokoll::TProtokoll(Platform& platform, QWidget* parent) : QDialog(parent) {
  Ergebnis gelesen;
  // zeilen_ keeps whatever Lesen returns, and gelesen records whether reading worked and, if not,
  // why.
  zeilen_ = Protokoll::Lesen(platform, &gelesen);
  FesterDialog(this, QStringLiteral("Protokoll"), QStringLiteral("Protokoll"));

  Label_Filter_ = new QLabel(QStringLiteral("&Suchen:"), this);
  Label_Filter_->setObjectName(QStringLiteral("Label_Filter"));
  Filter_ = new QLineEdit(this);
  Filter_->setObjectName(QStringLiteral("Filter"));
  Filter_->setClearButtonEnabled(true);
  Filter_->setAccessibleName(QStringLiteral("Suchen"));
  Label_Filter_->setBuddy(Filter_);

  ListeAnlegen();

  const AnsiString datei = Protokoll::Datei(platform);
  Label_Datei_ =
      Text(this, "Label_Datei", QStringLiteral("Datei: ") + VonAnsi(datei), kPalettenfarbe);
  Label_Datei_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  Label_Fehler_ =
      Text(this, "Label_Fehler", VonAnsi(MeldungAnsi(T::ProtokollNichtLesbar, {gelesen.Grund()})),
           kPalettenfarbe);
  Label_Fehler_->setWordWrap(true);
  // The error text is built in every case but is visible only when gelesen converts to false.
  Label_Fehler_->setVisible(!gelesen);

  Btn_Schliessen_ = Dialogknopf(this, "Btn_Schliessen", QStringLiteral("Schließen"));

  Anordnen();
  connect(Filter_, &QLineEdit::textChanged, this, &TProtokoll::Filtern);
  connect(Btn_Schliessen_, &QPushButton::clicked, this, &QDialog::reject);

  setFixedSize(900, 480);
  // Called once directly because textChanged does not fire for the initial empty filter, which
  // shows all rows.
  Filtern();
  Filter_->setFocus();
}

void TProtokoll::ListeAnlegen() {
  Liste_ = new QTableWidget(0, 5, this);
  Liste_->setObjectName(QStringLiteral("Liste"));
  Liste_->setHorizontalHeaderLabels({QStringLiteral("Zeit"), QStringLiteral("Benutzer"),
                                     QStringLiteral("Aktion"), QStringLiteral("Pfad"),
                                     QStringLiteral("Einzelheiten")});
  Liste_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Liste_->horizontalHeader()->setStretchLastSection(true);
  Liste_->horizontalHeader()->setHighlightSections(false);
  Liste_->verticalHeader()->hide();
  Liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
  Liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Without tab navigation, Tab leaves the table instead of moving from cell to cell.
  Liste_->setTabKeyNavigation(false);
  Liste_->setWordWrap(false);
  Liste_->setAccessibleName(QStringLiteral("Änderungen"));
}

void TProtokoll::Anordnen() {
  auto* oben = new QHBoxLayout;
  oben->addWidget(Label_Filter_);
  oben->addWidget(Filter_, 1);
  auto* unten = new QHBoxLayout;
  unten->addWidget(Label_Datei_, 1);
  unten->addWidget(Btn_Schliessen_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addLayout(oben);
  layout->addWidget(Label_Fehler_);
  layout->addWidget(Liste_, 1);
  layout->addLayout(unten);
}

void TProtokoll::Filtern() {
  const AnsiString filter = ZuAnsi(Filter_->text().trimmed());
  // Setting the row count to zero deletes the old items; each call rebuilds the table from zeilen_
  // in its stored order.
  Liste_->setRowCount(0);
  for (const Protokollzeile& z : zeilen_) {
    if (!ProtokollzeilePasst(z, filter)) continue;
    const int zeile = Liste_->rowCount();
    Liste_->insertRow(zeile);
    // The pointers are in column order. The loop bound 5 must match both this array and the
    // table's column count.
    const AnsiString* felder[] = {&z.zeit, &z.benutzer, &z.aktion, &z.pfad, &z.einzelheiten};
    for (int spalte = 0; spalte < 5; ++spalte) {
      auto* zelle = new QTableWidgetItem(VonAnsi(*felder[spalte]));
      // Word wrap is off, so the tooltip is how a user reads a cut-off cell in full.
      zelle->setToolTip(zelle->text());
      Liste_->setItem(zeile, spalte, zelle);
    }
  }
}
