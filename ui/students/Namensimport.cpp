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

QComboBox* Auswahlfeld(QWidget* eltern, const char* name) {
  auto* feld = new QComboBox(eltern);
  feld->setObjectName(QString::fromLatin1(name));
  feld->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  feld->setMinimumContentsLength(16);
  return feld;
}

}  // namespace

TNamensimport::TNamensimport(Importtabelle tabelle, QWidget* parent)
    : QDialog(parent), tabelle_(std::move(tabelle)) {
  FesterDialog(this, QStringLiteral("Namensimport"), VonUtf8(MWechsel::ImportTitel));
  Label1 = new QLabel(VonUtf8(MWechsel::ImportAnleitung), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);

  const int spalten =
      static_cast<int>(std::min(tabelle_.Breite(), static_cast<std::size_t>(kHoechstensSpalten)));
  const int zeilen = std::min<int>(kGezeigteZeilen, static_cast<int>(tabelle_.Zeilenzahl()));
  Tabelle = new QTableWidget(zeilen, spalten, this);
  Tabelle->setObjectName(QStringLiteral("Tabelle"));
  Tabelle->setAccessibleName(QStringLiteral("Erste Zeilen der Datei"));
  Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tabelle->setSelectionMode(QAbstractItemView::NoSelection);
  Tabelle->setWordWrap(false);
  // Only the fields a row has get a cell; the rest of a short row stays empty.
  for (int z = 0; z < zeilen; ++z)
    for (int s = 0;
         s < std::min(spalten, static_cast<int>(tabelle_.Feldzahl(static_cast<std::size_t>(z))));
         ++s) {
      QString text =
          VonUtf8(tabelle_.Feld(static_cast<std::size_t>(z), static_cast<std::size_t>(s)));
      text.replace(QChar('\r'), QChar(' ')).replace(QChar('\n'), QChar(' '));
      Tabelle->setItem(z, s, new QTableWidgetItem(text));
    }

  CbKopfzeile = new QCheckBox(VonUtf8(MWechsel::ImportKopfzeile), this);
  CbKopfzeile->setObjectName(QStringLiteral("CbKopfzeile"));
  RbEineSpalte = new QRadioButton(VonUtf8(MWechsel::ImportNameEineSpalte), this);
  RbEineSpalte->setObjectName(QStringLiteral("RbEineSpalte"));
  RbZweiSpalten = new QRadioButton(VonUtf8(MWechsel::ImportNameZweiSpalten), this);
  RbZweiSpalten->setObjectName(QStringLiteral("RbZweiSpalten"));
  CbName = Auswahlfeld(this, "CbName");
  CbVorname = Auswahlfeld(this, "CbVorname");
  CbNachname = Auswahlfeld(this, "CbNachname");
  CbVorname->setAccessibleName(QStringLiteral("Vorname"));
  CbNachname->setAccessibleName(QStringLiteral("Nachname"));
  CbName->setAccessibleName(QStringLiteral("Name"));
  auto* lblKlasse = new QLabel(VonUtf8(MWechsel::ImportKlassenspalte), this);
  lblKlasse->setObjectName(QStringLiteral("LblKlassenspalte"));
  CbKlassenspalte = Auswahlfeld(this, "CbKlassenspalte");
  CbKlassenspalte->setAccessibleName(QStringLiteral("Klassenspalte"));
  lblKlasse->setBuddy(CbKlassenspalte);
  CbKlasse = Auswahlfeld(this, "CbKlasse");
  CbKlasse->setAccessibleName(QStringLiteral("Klasse"));
  LblAnzahl = new QLabel(this);
  LblAnzahl->setObjectName(QStringLiteral("LblAnzahl"));
  Fett(LblAnzahl);

  Btn_OK = new QPushButton(VonUtf8(MWechsel::ImportUebernehmen), this);
  Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
  Btn_OK->setDefault(true);
  Btn_Abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
  Btn_Abbrechen->setObjectName(QStringLiteral("Btn_Abbrechen"));
  Btn_Abbrechen->setAutoDefault(false);

  auto* wahl = new QGridLayout;
  wahl->addWidget(RbEineSpalte, 0, 0);
  wahl->addWidget(CbName, 0, 1);
  wahl->addWidget(RbZweiSpalten, 1, 0);
  wahl->addWidget(CbVorname, 1, 1);
  wahl->addWidget(CbNachname, 1, 2);
  wahl->addWidget(lblKlasse, 2, 0);
  wahl->addWidget(CbKlassenspalte, 2, 1);
  wahl->addWidget(CbKlasse, 2, 2);
  wahl->setColumnStretch(3, 1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(LblAnzahl, 1);
  knoepfe->addWidget(Btn_OK);
  knoepfe->addWidget(Btn_Abbrechen);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addWidget(Label1);
  layout->addWidget(Tabelle, 1);
  layout->addWidget(CbKopfzeile);
  layout->addLayout(wahl);
  layout->addLayout(knoepfe);

  // The proposal from the headings.
  const Importwahl vorschlag = ImportVorschlag(tabelle_);
  CbKopfzeile->setChecked(vorschlag.kopfzeile);
  SpaltenFuellen();
  RbZweiSpalten->setChecked(vorschlag.name < 0);
  RbEineSpalte->setChecked(vorschlag.name >= 0);
  CbName->setCurrentIndex(std::max(0, vorschlag.name));
  CbVorname->setCurrentIndex(std::max(0, vorschlag.vorname));
  CbNachname->setCurrentIndex(
      std::max(0, std::min(spalten - 1, vorschlag.nachname < 0 ? 1 : vorschlag.nachname)));
  CbKlassenspalte->setCurrentIndex(vorschlag.klasse + 1);  // 0 is "(keine)"
  KlassenFuellen();
  AuswahlGeaendert();

  connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(Btn_Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  connect(CbKopfzeile, &QCheckBox::toggled, this, [this] {
    SpaltenFuellen();
    KlassenFuellen();
    AuswahlGeaendert();
  });
  connect(CbKlassenspalte, &QComboBox::currentIndexChanged, this, [this] {
    KlassenFuellen();
    AuswahlGeaendert();
  });
  for (QComboBox* feld : {CbName, CbVorname, CbNachname, CbKlasse})
    connect(feld, &QComboBox::currentIndexChanged, this, &TNamensimport::AuswahlGeaendert);
  for (QRadioButton* knopf : {RbEineSpalte, RbZweiSpalten})
    connect(knopf, &QRadioButton::toggled, this, &TNamensimport::AuswahlGeaendert);

  setFixedSize(620, 460);
}

void TNamensimport::SpaltenFuellen() {
  // Columns are named by their heading when the first row holds headings.
  QStringList namen;
  const int spalten = Tabelle->columnCount();
  for (int s = 0; s < spalten; ++s) {
    QString name = VonAnsi(TextMitWerten(MWechsel::ImportSpalte, {Dezimal(s + 1)}));
    if (CbKopfzeile->isChecked()) {
      const QString kopf = VonUtf8(tabelle_.Feld(0, static_cast<std::size_t>(s))).trimmed();
      if (!kopf.isEmpty()) name += QStringLiteral(": ") + kopf;
    }
    namen << name;
  }
  Tabelle->setHorizontalHeaderLabels(namen);
  Tabelle->resizeColumnsToContents();
  for (QComboBox* feld : {CbName, CbVorname, CbNachname, CbKlassenspalte}) {
    const QSignalBlocker sperre(feld);
    const int vorher = feld->currentIndex();
    feld->clear();
    if (feld == CbKlassenspalte) feld->addItem(VonUtf8(MWechsel::ImportKeineSpalte));
    feld->addItems(namen);
    feld->setCurrentIndex(std::max(0, vorher));
  }
}

void TNamensimport::KlassenFuellen() {
  const QSignalBlocker sperre(CbKlasse);
  const QString vorher = CbKlasse->currentText();
  CbKlasse->clear();
  const Importwahl wahl = Wahl();
  for (const std::string& klasse : ImportKlassen(tabelle_, wahl, wahl.klasse))
    CbKlasse->addItem(QString::fromStdString(klasse));
  CbKlasse->setCurrentIndex(std::max(0, CbKlasse->findText(vorher)));
  CbKlasse->setEnabled(wahl.klasse >= 0);
}

Importwahl TNamensimport::Wahl() const {
  Importwahl wahl;
  wahl.kopfzeile = CbKopfzeile->isChecked();
  if (RbEineSpalte->isChecked()) {
    wahl.name = CbName->currentIndex();
  } else {
    wahl.vorname = CbVorname->currentIndex();
    wahl.nachname = CbNachname->currentIndex();
  }
  wahl.klasse = CbKlassenspalte->currentIndex() - 1;
  if (wahl.klasse >= 0) wahl.klassenwert = CbKlasse->currentText().toStdString();
  return wahl;
}

std::vector<std::string> TNamensimport::Namen() const { return ImportNamen(tabelle_, Wahl()); }

void TNamensimport::AuswahlGeaendert() {
  CbName->setEnabled(RbEineSpalte->isChecked());
  CbVorname->setEnabled(RbZweiSpalten->isChecked());
  CbNachname->setEnabled(RbZweiSpalten->isChecked());
  const std::size_t anzahl = Namen().size();
  LblAnzahl->setText(VonAnsi(ImportAnzahlText(anzahl)));
  Btn_OK->setEnabled(anzahl > 0);
}
