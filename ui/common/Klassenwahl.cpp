/*
 * Builds a fixed-size picker: a wrapped question label above a list filled with the given names in
 * order, and OK and Abbrechen buttons. OK or activating a list item accepts, Abbrechen rejects.
 * Afterwards Gewaehlt reads the list's current row.
 */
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
  FesterDialog(this, QStringLiteral("Klassenwahl"), VonUtf8(Meldung(T::ZielklasseTitel)));
  Label1_ = Text(this, "Label1", MitZeilenumbruechen(VonAnsi(frage)), kPalettenfarbe);
  Label1_->setWordWrap(true);
  Liste_ = new QListWidget(this);
  Liste_->setObjectName(QStringLiteral("Liste"));
  Liste_->setAccessibleName(QStringLiteral("Klassenordner"));
  for (const AnsiString& name : namen) Liste_->addItem(VonAnsi(name));
  // With no names no row is current, so Gewaehlt returns -1.
  if (!namen.empty()) Liste_->setCurrentRow(0);
  Label1_->setBuddy(Liste_);

  Btn_OK_ = Knopf(this, "Btn_OK", QStringLiteral("OK"));
  Btn_OK_->setDefault(true);
  Btn_Abbrechen_ = Dialogknopf(this, "Btn_Abbrechen", QStringLiteral("Abbrechen"));

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  knoepfe->addWidget(Btn_OK_);
  knoepfe->addWidget(Btn_Abbrechen_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addWidget(Label1_);
  layout->addWidget(Liste_, 1);
  layout->addLayout(knoepfe);

  connect(Btn_OK_, &QPushButton::clicked, this, &QDialog::accept);
  connect(Btn_Abbrechen_, &QPushButton::clicked, this, &QDialog::reject);
  // Activating a row (for example by double-click) accepts directly, so OK need not be pressed.
  connect(Liste_, &QListWidget::itemActivated, this, &QDialog::accept);
  setFixedSize(360, 320);
  Liste_->setFocus();
}

int TKlassenwahl::Gewaehlt() const { return Liste_->currentRow(); }
