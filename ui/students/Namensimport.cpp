/*
 * Shows the first rows of an import table and lets the user pick where the names stand: one column
 * with the whole name, or a first-name and a last-name column, plus an optional class column and
 * one of its values. The constructor builds the table and controls, lays them out, presets them
 * from ImportVorschlag and only then connects the signals, so presetting triggers no handler.
 * After that, every change is read back through Wahl(). ImportNamen turns it into the names, whose
 * count enables OK. SpaltenFuellen rebuilds the column captions and KlassenFuellen the class
 * values; both fill under signal blockers and leave the recount to their caller.
 */
#include "ui/students/Namensimport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "common/Meldungen.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/Texte.h"

namespace {

// How many rows of the file the dialog shows.
constexpr int kGezeigteZeilen = 8;
// How many columns it offers: an export of the school office has a few
// dozen; a file of a row of 100,000 separators would otherwise take seconds
// and a hundred megabytes to show.
constexpr int kHoechstensSpalten = 256;

// Sized for 16 characters rather than the longest caption, so a long heading cannot widen the
// fixed-size dialog.
QComboBox* Auswahlfeld(QWidget* eltern, const char* name) {
  auto* feld = new QComboBox(eltern);
  feld->setObjectName(QString::fromLatin1(name));
  feld->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  feld->setMinimumContentsLength(16);
  return feld;
}

}  // namespace

// The order matters: SpaltenFuellen reads the column count from Tabelle_, and VorschlagZeigen runs
// before Verbinden, so its presets fire nothing and it calls AuswahlGeaendert once itself.
TNamensimport::TNamensimport(Importtabelle tabelle, QWidget* parent)
    : QDialog(parent), tabelle_(std::move(tabelle)) {
  FesterDialog(this, QStringLiteral("Namensimport"), VonUtf8(Meldung(T::ImportTitel)));
  Label1_ = Text(this, "Label1", VonUtf8(Meldung(T::ImportAnleitung)), kPalettenfarbe);
  Label1_->setWordWrap(true);
  TabelleAnlegen();
  QLabel* lblKlasse = WahlAnlegen();
  Anordnen(lblKlasse);
  VorschlagZeigen();
  Verbinden();
  setFixedSize(620, 460);
}

void TNamensimport::TabelleAnlegen() {
  // Example: a row of 100,000 separators gives 256 columns, and a file of 3 rows shows 3 rows
  // rather than 8.
  const int spalten =
      static_cast<int>(std::min(tabelle_.Breite(), static_cast<std::size_t>(kHoechstensSpalten)));
  const int zeilen = std::min<int>(kGezeigteZeilen, static_cast<int>(tabelle_.Zeilenzahl()));
  Tabelle_ = new QTableWidget(zeilen, spalten, this);
  Tabelle_->setObjectName(QStringLiteral("Tabelle"));
  Tabelle_->setAccessibleName(QStringLiteral("Erste Zeilen der Datei"));
  Tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tabelle_->setSelectionMode(QAbstractItemView::NoSelection);
  Tabelle_->setWordWrap(false);
  // Only the fields a row has get a cell; the rest of a short row stays empty.
  for (int z = 0; z < zeilen; ++z)
    for (int s = 0;
         s < std::min(spalten, static_cast<int>(tabelle_.Feldzahl(static_cast<std::size_t>(z))));
         ++s) {
      QString text =
          VonUtf8(tabelle_.Feld(static_cast<std::size_t>(z), static_cast<std::size_t>(s)));
      // A quoted field may hold line breaks; they become blanks because cells do not wrap.
      text.replace(QChar('\r'), QChar(' ')).replace(QChar('\n'), QChar(' '));
      Tabelle_->setItem(z, s, new QTableWidgetItem(text));
    }
}

QLabel* TNamensimport::WahlAnlegen() {
  CbKopfzeile_ = new QCheckBox(VonUtf8(Meldung(T::ImportKopfzeile)), this);
  CbKopfzeile_->setObjectName(QStringLiteral("CbKopfzeile"));
  RbEineSpalte_ = new QRadioButton(VonUtf8(Meldung(T::ImportNameEineSpalte)), this);
  RbEineSpalte_->setObjectName(QStringLiteral("RbEineSpalte"));
  RbZweiSpalten_ = new QRadioButton(VonUtf8(Meldung(T::ImportNameZweiSpalten)), this);
  RbZweiSpalten_->setObjectName(QStringLiteral("RbZweiSpalten"));
  CbName_ = Auswahlfeld(this, "CbName");
  CbVorname_ = Auswahlfeld(this, "CbVorname");
  CbNachname_ = Auswahlfeld(this, "CbNachname");
  CbVorname_->setAccessibleName(QStringLiteral("Vorname"));
  CbNachname_->setAccessibleName(QStringLiteral("Nachname"));
  CbName_->setAccessibleName(QStringLiteral("Name"));
  QLabel* lblKlasse =
      Text(this, "LblKlassenspalte", VonUtf8(Meldung(T::ImportKlassenspalte)), kPalettenfarbe);
  CbKlassenspalte_ = Auswahlfeld(this, "CbKlassenspalte");
  CbKlassenspalte_->setAccessibleName(QStringLiteral("Klassenspalte"));
  lblKlasse->setBuddy(CbKlassenspalte_);
  CbKlasse_ = Auswahlfeld(this, "CbKlasse");
  CbKlasse_->setAccessibleName(QStringLiteral("Klasse"));
  LblAnzahl_ = Text(this, "LblAnzahl", QString(), kPalettenfarbe);
  Fett(LblAnzahl_);

  Btn_OK_ = Knopf(this, "Btn_OK", VonUtf8(Meldung(T::ImportUebernehmen)));
  Btn_OK_->setDefault(true);
  Btn_Abbrechen_ = Dialogknopf(this, "Btn_Abbrechen", QStringLiteral("Abbrechen"));
  return lblKlasse;
}

void TNamensimport::Anordnen(QLabel* lblKlasse) {
  auto* wahl = new QGridLayout;
  wahl->addWidget(RbEineSpalte_, 0, 0);
  wahl->addWidget(CbName_, 0, 1);
  wahl->addWidget(RbZweiSpalten_, 1, 0);
  wahl->addWidget(CbVorname_, 1, 1);
  wahl->addWidget(CbNachname_, 1, 2);
  wahl->addWidget(lblKlasse, 2, 0);
  wahl->addWidget(CbKlassenspalte_, 2, 1);
  wahl->addWidget(CbKlasse_, 2, 2);
  wahl->setColumnStretch(3, 1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(LblAnzahl_, 1);
  knoepfe->addWidget(Btn_OK_);
  knoepfe->addWidget(Btn_Abbrechen_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addWidget(Label1_);
  layout->addWidget(Tabelle_, 1);
  layout->addWidget(CbKopfzeile_);
  layout->addLayout(wahl);
  layout->addLayout(knoepfe);
}

void TNamensimport::VorschlagZeigen() {
  // The proposal from the headings.
  const int spalten = Tabelle_->columnCount();
  // A negative index in the proposal means no such column.
  const Importwahl vorschlag = ImportVorschlag(tabelle_);
  CbKopfzeile_->setChecked(vorschlag.kopfzeile);
  // Runs after the heading box is set, so the captions already carry the headings, and before the
  // indices are set, because it fills the lists they index.
  SpaltenFuellen();
  // No proposed whole-name column means two-column mode.
  RbZweiSpalten_->setChecked(vorschlag.name < 0);
  RbEineSpalte_->setChecked(vorschlag.name >= 0);
  CbName_->setCurrentIndex(std::max(0, vorschlag.name));
  CbVorname_->setCurrentIndex(std::max(0, vorschlag.vorname));
  // Without a proposed last-name column, the second column is taken, clamped to the table.
  // Example: a one-column file gives min(0, 1) = 0.
  CbNachname_->setCurrentIndex(
      std::max(0, std::min(spalten - 1, vorschlag.nachname < 0 ? 1 : vorschlag.nachname)));
  CbKlassenspalte_->setCurrentIndex(vorschlag.klasse + 1);  // 0 is "(keine)"
  KlassenFuellen();
  AuswahlGeaendert();
}

// The heading box changes both the captions and which rows count as data, so the class values are
// refilled too. A change of class column only refills the values.
void TNamensimport::Verbinden() {
  connect(Btn_OK_, &QPushButton::clicked, this, &QDialog::accept);
  connect(Btn_Abbrechen_, &QPushButton::clicked, this, &QDialog::reject);
  connect(CbKopfzeile_, &QCheckBox::toggled, this, [this] {
    SpaltenFuellen();
    KlassenFuellen();
    AuswahlGeaendert();
  });
  connect(CbKlassenspalte_, &QComboBox::currentIndexChanged, this, [this] {
    KlassenFuellen();
    AuswahlGeaendert();
  });
  for (QComboBox* feld : {CbName_, CbVorname_, CbNachname_, CbKlasse_})
    connect(feld, &QComboBox::currentIndexChanged, this, &TNamensimport::AuswahlGeaendert);
  // Switching mode toggles both buttons, so the count is recomputed twice.
  for (QRadioButton* knopf : {RbEineSpalte_, RbZweiSpalten_})
    connect(knopf, &QRadioButton::toggled, this, &TNamensimport::AuswahlGeaendert);
}

// Each caption is the 1-based column number from T::ImportSpalte, followed by ": heading" when the
// heading box is checked and row 0 has a non-blank field there.
void TNamensimport::SpaltenFuellen() {
  // Columns are named by their heading when the first row holds headings.
  QStringList namen;
  const int spalten = Tabelle_->columnCount();
  for (int s = 0; s < spalten; ++s) {
    QString name = VonAnsi(MeldungAnsi(T::ImportSpalte, {Dezimal(s + 1)}));
    if (CbKopfzeile_->isChecked()) {
      const QString kopf = VonUtf8(tabelle_.Feld(0, static_cast<std::size_t>(s))).trimmed();
      if (!kopf.isEmpty()) name += QStringLiteral(": ") + kopf;
    }
    namen << name;
  }
  Tabelle_->setHorizontalHeaderLabels(namen);
  Tabelle_->resizeColumnsToContents();
  // Refilled with signals blocked and the old index kept. On the first fill the index is -1, so
  // the first entry is chosen.
  for (QComboBox* feld : {CbName_, CbVorname_, CbNachname_, CbKlassenspalte_}) {
    const QSignalBlocker sperre(feld);
    const int vorher = feld->currentIndex();
    feld->clear();
    // The class column list has "(keine)" in front, so its indices run one ahead of the table's
    // columns.
    if (feld == CbKlassenspalte_) feld->addItem(VonUtf8(Meldung(T::ImportKeineSpalte)));
    feld->addItems(namen);
    feld->setCurrentIndex(std::max(0, vorher));
  }
}

// The previous value is found again by text, because switching columns or the heading row changes
// the list. If that value is gone, the first entry is chosen.
void TNamensimport::KlassenFuellen() {
  const QSignalBlocker sperre(CbKlasse_);
  const QString vorher = CbKlasse_->currentText();
  CbKlasse_->clear();
  const Importwahl wahl = Wahl();
  for (const std::string& klasse : ImportKlassen(tabelle_, wahl, wahl.klasse))
    CbKlasse_->addItem(QString::fromStdString(klasse));
  CbKlasse_->setCurrentIndex(std::max(0, CbKlasse_->findText(vorher)));
  // Disabled while "(keine)" is chosen, so the list then shows values of no column.
  CbKlasse_->setEnabled(wahl.klasse >= 0);
}

// Only the columns of the chosen mode are set; the others keep Importwahl's defaults.
Importwahl TNamensimport::Wahl() const {
  Importwahl wahl;
  wahl.kopfzeile = CbKopfzeile_->isChecked();
  if (RbEineSpalte_->isChecked()) {
    wahl.name = CbName_->currentIndex();
  } else {
    wahl.vorname = CbVorname_->currentIndex();
    wahl.nachname = CbNachname_->currentIndex();
  }
  // "(keine)" at index 0 gives -1. The class value is read only when a class column is chosen.
  wahl.klasse = CbKlassenspalte_->currentIndex() - 1;
  if (wahl.klasse >= 0) wahl.klassenwert = CbKlasse_->currentText().toStdString();
  return wahl;
}

std::vector<std::string> TNamensimport::Namen() const { return ImportNamen(tabelle_, Wahl()); }

// Recomputes all names over the whole table on every change; with zero names, OK stays disabled.
void TNamensimport::AuswahlGeaendert() {
  CbName_->setEnabled(RbEineSpalte_->isChecked());
  CbVorname_->setEnabled(RbZweiSpalten_->isChecked());
  CbNachname_->setEnabled(RbZweiSpalten_->isChecked());
  const std::size_t anzahl = Namen().size();
  LblAnzahl_->setText(VonAnsi(ImportAnzahlText(anzahl)));
  Btn_OK_->setEnabled(anzahl > 0);
}
