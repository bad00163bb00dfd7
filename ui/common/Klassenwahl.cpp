#include "ui/common/Klassenwahl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Meldungen.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/Texte.h"

TKlassenwahl::TKlassenwahl(const AnsiString& frage, const std::vector<AnsiString>& namen,
                           QWidget* parent)
    : QDialog(parent) {
  FesterDialog(this, QStringLiteral("Klassenwahl"), VonUtf8(MWechsel::ZielklasseTitel));
  Label1 = new QLabel(MitZeilenumbruechen(VonAnsi(frage)), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  Label1->setWordWrap(true);
  Liste = new QListWidget(this);
  Liste->setObjectName(QStringLiteral("Liste"));
  Liste->setAccessibleName(QStringLiteral("Klassenordner"));
  for (const AnsiString& name : namen) Liste->addItem(VonAnsi(name));
  if (!namen.empty()) Liste->setCurrentRow(0);
  Label1->setBuddy(Liste);

  Btn_OK = new QPushButton(QStringLiteral("OK"), this);
  Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
  Btn_OK->setDefault(true);
  Btn_Abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
  Btn_Abbrechen->setObjectName(QStringLiteral("Btn_Abbrechen"));
  Btn_Abbrechen->setAutoDefault(false);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  knoepfe->addWidget(Btn_OK);
  knoepfe->addWidget(Btn_Abbrechen);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addWidget(Label1);
  layout->addWidget(Liste, 1);
  layout->addLayout(knoepfe);

  connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(Btn_Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  connect(Liste, &QListWidget::itemActivated, this, &QDialog::accept);
  setFixedSize(360, 320);
  Liste->setFocus();
}

int TKlassenwahl::Gewaehlt() const { return Liste->currentRow(); }
