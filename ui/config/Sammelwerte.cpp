/*
 * Builds the dialog that picks what gets applied to several netzwerk.ini files: the remembered
 * copy, or a value entered here for each of the three settings that is ticked. The constructor
 * creates the widgets, lays them out and wires the toggles. It then calls Vorbereiten with no
 * copy, so the dialog starts on the values choice. Vorbereiten is called again to offer a copy and
 * clear earlier ticks. Werte then turns the current choices into a Sammelwerte.
 */
#include "ui/config/Sammelwerte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Meldungen.h"
#include "common/Passwortverschluesselung.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/Schriften.h"
#include "ui/common/Texte.h"

namespace {
// Looks up the message for `t` and converts it to a QString with VonUtf8.
QString Txt(T t) { return VonUtf8(Meldung(t)); }
}  // namespace

TSammelwerte::TSammelwerte(QWidget* parent) : QDialog(parent) {
  FesterDialog(this, QStringLiteral("Sammelwerte"), Txt(T::UebernehmenTitel));
  setFont(Schrift(QStringLiteral("Tahoma"), 11));
  Rb_Kopie_ = new QRadioButton(Txt(T::UebernehmenKopie), this);
  Rb_Kopie_->setObjectName("Rb_Kopie");
  Rb_Werte_ = new QRadioButton(Txt(T::UebernehmenWerte), this);
  Rb_Werte_->setObjectName("Rb_Werte");
  Cb_Eigene_ = new QCheckBox(Txt(T::UebernehmenEigene), this);
  Cb_Eigene_->setObjectName("Cb_Eigene");
  Eigene_Wert_ = new QComboBox(this);
  Eigene_Wert_->setObjectName("Eigene_Wert");
  Eigene_Wert_->addItems({QStringLiteral("OFF"), QStringLiteral("ON")});
  Cb_Lzk_ = new QCheckBox(Txt(T::UebernehmenLzk), this);
  Cb_Lzk_->setObjectName("Cb_Lzk");
  Lzk_Edit_ = new QLineEdit(this);
  Lzk_Edit_->setObjectName("Lzk_Edit");
  Cb_Passwort_ = new QCheckBox(Txt(T::UebernehmenPasswort), this);
  Cb_Passwort_->setObjectName("Cb_Passwort");
  Passwort_Edit_ = new QLineEdit(this);
  Passwort_Edit_->setObjectName("Passwort_Edit");
  // Masked as in the password dialog; never shown anywhere afterwards.
  Passwort_Edit_->setEchoMode(QLineEdit::Password);
  Btn_Weiter_ = Dialogknopf(this, "Btn_Weiter", Txt(T::UebernehmenWeiter));
  // The ampersand is removed from the shared Abbrechen text, so this button gets no mnemonic
  // underline or Alt shortcut from it.
  Btn_Abbrechen_ = Dialogknopf(this, "Btn_Abbrechen", Txt(T::Abbrechen).remove('&'));
  Anordnen();
  Verbinden();
  // Starts without a copy: the copy choice is disabled and the values choice is checked.
  Vorbereiten(std::nullopt);
}

// The grid is indented 20 pixels so the three tick boxes and their value fields sit under the
// second radio button. The dialog has a fixed size of 560 by 220.
void TSammelwerte::Anordnen() {
  auto* werte = new QGridLayout;
  werte->setContentsMargins(20, 0, 0, 0);
  werte->addWidget(Cb_Eigene_, 0, 0);
  werte->addWidget(Eigene_Wert_, 0, 1);
  werte->addWidget(Cb_Lzk_, 1, 0);
  werte->addWidget(Lzk_Edit_, 1, 1);
  werte->addWidget(Cb_Passwort_, 2, 0);
  werte->addWidget(Passwort_Edit_, 2, 1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(Btn_Weiter_);
  knoepfe->addWidget(Btn_Abbrechen_);
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(Rb_Kopie_);
  spalte->addWidget(Rb_Werte_);
  spalte->addLayout(werte);
  spalte->addStretch();
  spalte->addLayout(knoepfe);
  setFixedSize(560, 220);
}

void TSammelwerte::Verbinden() {
  // Recomputes every enabled state from the current checks. The tick boxes are enabled only under
  // the values choice, and each value field only when its own box is also ticked. Example: values
  // chosen and only Cb_Lzk_ ticked, so Lzk_Edit_ is enabled while Eigene_Wert_ and Passwort_Edit_
  // are not.
  const auto freigeben = [this] {
    const bool werte = Rb_Werte_->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Cb_Eigene_), static_cast<QWidget*>(Cb_Lzk_),
                       static_cast<QWidget*>(Cb_Passwort_)})
      w->setEnabled(werte);
    Eigene_Wert_->setEnabled(werte && Cb_Eigene_->isChecked());
    Lzk_Edit_->setEnabled(werte && Cb_Lzk_->isChecked());
    Passwort_Edit_->setEnabled(werte && Cb_Passwort_->isChecked());
  };
  // Connected to all five buttons, since any of them can change which fields apply.
  for (QAbstractButton* b :
       {static_cast<QAbstractButton*>(Rb_Kopie_), static_cast<QAbstractButton*>(Rb_Werte_),
        static_cast<QAbstractButton*>(Cb_Eigene_), static_cast<QAbstractButton*>(Cb_Lzk_),
        static_cast<QAbstractButton*>(Cb_Passwort_)})
    connect(b, &QAbstractButton::toggled, this, freigeben);
  connect(Btn_Weiter_, &QPushButton::clicked, this, &QDialog::accept);
  connect(Btn_Abbrechen_, &QPushButton::clicked, this, &QDialog::reject);
}

void TSammelwerte::Vorbereiten(const std::optional<TNetziniRecord>& kopie) {
  kopie_ = kopie;
  Rb_Kopie_->setText(Txt(kopie ? T::UebernehmenKopie : T::UebernehmenKeineKopie));
  Rb_Kopie_->setEnabled(kopie.has_value());
  (kopie ? Rb_Kopie_ : Rb_Werte_)->setChecked(true);
  // Clears the ticks and values left from an earlier use; unticking emits toggled only for boxes
  // that were ticked.
  for (QCheckBox* c : {Cb_Eigene_, Cb_Lzk_, Cb_Passwort_}) c->setChecked(false);
  Eigene_Wert_->setCurrentIndex(0);
  Lzk_Edit_->clear();
  Passwort_Edit_->clear();
  // The toggles above set the enabled states; the first showing needs them too.
  Rb_Werte_->toggled(Rb_Werte_->isChecked());
}

// The copy wins only while its button is checked and a copy is stored. Otherwise only the ticked
// settings are assigned, so the others stay as each file has them.
Sammelwerte TSammelwerte::Werte(Zufall& zufall) const {
  if (Rb_Kopie_->isChecked() && kopie_) return Sammelwerte::AusKopie(*kopie_);
  Sammelwerte werte;
  // Index 1 is ON, because the constructor adds OFF first at index 0.
  if (Cb_Eigene_->isChecked()) werte.eigeneDateien = Eigene_Wert_->currentIndex() == 1;
  // The directory is converted with ZuAnsi and trimmed before it is stored.
  if (Cb_Lzk_->isChecked()) werte.lzkVerzeichnis = Trimmen(ZuAnsi(Lzk_Edit_->text()));
  // As the password dialog stores it: scrambled; blank removes it.
  if (Cb_Passwort_->isChecked())
    werte.passwort = PasswortVerschluesseln(ZuAnsi(Passwort_Edit_->text()), 16, zufall);
  return werte;
}
