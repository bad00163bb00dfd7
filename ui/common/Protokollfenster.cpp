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
  zeilen_ = Protokoll::Lesen(platform, &gelesen);
  FesterDialog(this, QStringLiteral("Protokoll"), QStringLiteral("Protokoll"));

  Label_Filter = new QLabel(QStringLiteral("&Suchen:"), this);
  Label_Filter->setObjectName(QStringLiteral("Label_Filter"));
  Filter = new QLineEdit(this);
  Filter->setObjectName(QStringLiteral("Filter"));
  Filter->setClearButtonEnabled(true);
  Filter->setAccessibleName(QStringLiteral("Suchen"));
  Label_Filter->setBuddy(Filter);

  Liste = new QTableWidget(0, 5, this);
  Liste->setObjectName(QStringLiteral("Liste"));
  Liste->setHorizontalHeaderLabels({QStringLiteral("Zeit"), QStringLiteral("Benutzer"),
                                    QStringLiteral("Aktion"), QStringLiteral("Pfad"),
                                    QStringLiteral("Einzelheiten")});
  Liste->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Liste->horizontalHeader()->setStretchLastSection(true);
  Liste->horizontalHeader()->setHighlightSections(false);
  Liste->verticalHeader()->hide();
  Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
  Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Liste->setTabKeyNavigation(false);
  Liste->setWordWrap(false);
  Liste->setAccessibleName(QStringLiteral("Änderungen"));

  const AnsiString datei = Protokoll::Datei(platform);
  Label_Datei = new QLabel(this);
  Label_Datei->setObjectName(QStringLiteral("Label_Datei"));
  Label_Datei->setTextFormat(Qt::PlainText);
  Label_Datei->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Label_Datei->setText(QStringLiteral("Datei: ") + VonAnsi(datei));

  Label_Fehler = new QLabel(this);
  Label_Fehler->setObjectName(QStringLiteral("Label_Fehler"));
  Label_Fehler->setTextFormat(Qt::PlainText);
  Label_Fehler->setWordWrap(true);
  Label_Fehler->setText(VonAnsi(Einsetzen(Protokoll::kNichtGelesen, gelesen.Grund())));
  Label_Fehler->setVisible(!gelesen);

  Btn_Schliessen = new QPushButton(QStringLiteral("Schließen"), this);
  Btn_Schliessen->setObjectName(QStringLiteral("Btn_Schliessen"));
  Btn_Schliessen->setAutoDefault(false);

  auto* oben = new QHBoxLayout;
  oben->addWidget(Label_Filter);
  oben->addWidget(Filter, 1);
  auto* unten = new QHBoxLayout;
  unten->addWidget(Label_Datei, 1);
  unten->addWidget(Btn_Schliessen);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addLayout(oben);
  layout->addWidget(Label_Fehler);
  layout->addWidget(Liste, 1);
  layout->addLayout(unten);

  connect(Filter, &QLineEdit::textChanged, this, &TProtokoll::Filtern);
  connect(Btn_Schliessen, &QPushButton::clicked, this, &QDialog::reject);

  setFixedSize(900, 480);
  Filtern();
  Filter->setFocus();
}

void TProtokoll::Filtern() {
  const AnsiString filter = ZuAnsi(Filter->text().trimmed());
  Liste->setRowCount(0);
  for (const Protokollzeile& z : zeilen_) {
    if (!ProtokollzeilePasst(z, filter)) continue;
    const int zeile = Liste->rowCount();
    Liste->insertRow(zeile);
    const AnsiString* felder[] = {&z.zeit, &z.benutzer, &z.aktion, &z.pfad, &z.einzelheiten};
    for (int spalte = 0; spalte < 5; ++spalte) {
      auto* zelle = new QTableWidgetItem(VonAnsi(*felder[spalte]));
      zelle->setToolTip(zelle->text());
      Liste->setItem(zeile, spalte, zelle);
    }
  }
}
