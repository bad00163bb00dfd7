/*
 * Lays out the password dialog at fixed pixel positions: a yellow-on-olive prompt, a masked line
 * edit, a check box that toggles masking, and OK and Abbrechen. OK accepts and Abbrechen rejects.
 * The caller then reads Passwort and empties the field with Leeren. Each showing unchecks the box,
 * so the text is masked again, and puts focus in the field.
 */
#include "ui/common/Passwort.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/common/Fensterbau.h"
#include "ui/common/Schriften.h"

TPasswordDlg::TPasswordDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("PasswordDlg");
  setWindowTitle(QStringLiteral("Passwort-Dialog"));
  setFont(Schrift(QStringLiteral("Tahoma"), 11));
  setFixedSize(300, 132);

  Label1_ = Text(this, "Label1", QStringLiteral("Bitte neues Passwort eingeben:"), kPalettenfarbe);
  Label1_->setAutoFillBackground(true);
  Label1_->setContentsMargins(4, 0, 4, 0);
  QPalette farben = Label1_->palette();
  farben.setColor(QPalette::Window, QColor(128, 128, 0));
  farben.setColor(QPalette::WindowText, QColor(255, 255, 0));
  Label1_->setPalette(farben);
  Label1_->setGeometry(8, 8, 284, 20);

  // What is typed is a secret: masked unless the user asks to see it.
  Edit1_ = new QLineEdit(this);
  Edit1_->setObjectName("Edit1");
  Edit1_->setEchoMode(QLineEdit::Password);
  Edit1_->setGeometry(8, 34, 284, 24);
  // Ties the prompt to the field as its label.
  Label1_->setBuddy(Edit1_);

  Anzeigen_ = new QCheckBox(QStringLiteral("Passwort anzeigen"), this);
  Anzeigen_->setObjectName("Anzeigen");
  Anzeigen_->setGeometry(QRect(QPoint(8, 64), Anzeigen_->sizeHint()));
  // Only the echo mode changes in either direction, so the text typed so far is kept while it is
  // shown or hidden.
  connect(Anzeigen_, &QCheckBox::toggled, this, [this](bool zeigen) {
    Edit1_->setEchoMode(zeigen ? QLineEdit::Normal : QLineEdit::Password);
  });

  OKBtn_ = Knopf(this, "OKBtn", QStringLiteral("OK"));
  OKBtn_->setGeometry(126, 96, 80, 26);
  OKBtn_->setDefault(true);
  CancelBtn_ = Knopf(this, "CancelBtn", QStringLiteral("Abbrechen"));
  CancelBtn_->setGeometry(212, 96, 80, 26);
  connect(OKBtn_, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn_, &QPushButton::clicked, this, &QDialog::reject);

  // Tab goes from the field to the check box, then OK, then Abbrechen; the prompt label takes no
  // focus.
  setTabOrder(Edit1_, Anzeigen_);
  setTabOrder(Anzeigen_, OKBtn_);
  setTabOrder(OKBtn_, CancelBtn_);
}

void TPasswordDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // If the box was left checked, unchecking it emits toggled, which masks the field again before
  // the dialog is seen.
  Anzeigen_->setChecked(false);
  Edit1_->setFocus();
}

QString TPasswordDlg::Passwort() const { return Edit1_->text(); }

void TPasswordDlg::Leeren() { Edit1_->clear(); }
