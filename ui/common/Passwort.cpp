#include "ui/common/Passwort.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/common/Schriften.h"

TPasswordDlg::TPasswordDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("PasswordDlg");
  setWindowTitle(QStringLiteral("Passwort-Dialog"));
  setFont(Schrift(QStringLiteral("Tahoma"), 11));
  setFixedSize(300, 132);

  Label1 = new QLabel(QStringLiteral("Bitte neues Passwort eingeben:"), this);
  Label1->setObjectName("Label1");
  Label1->setTextFormat(Qt::PlainText);
  Label1->setAutoFillBackground(true);
  Label1->setContentsMargins(4, 0, 4, 0);
  QPalette farben = Label1->palette();
  farben.setColor(QPalette::Window, QColor(128, 128, 0));
  farben.setColor(QPalette::WindowText, QColor(255, 255, 0));
  Label1->setPalette(farben);
  Label1->setGeometry(8, 8, 284, 20);

  // What is typed is a secret: masked unless the user asks to see it.
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setEchoMode(QLineEdit::Password);
  Edit1->setGeometry(8, 34, 284, 24);
  Label1->setBuddy(Edit1);

  Anzeigen = new QCheckBox(QStringLiteral("Passwort anzeigen"), this);
  Anzeigen->setObjectName("Anzeigen");
  Anzeigen->setGeometry(QRect(QPoint(8, 64), Anzeigen->sizeHint()));
  connect(Anzeigen, &QCheckBox::toggled, this, [this](bool zeigen) {
    Edit1->setEchoMode(zeigen ? QLineEdit::Normal : QLineEdit::Password);
  });

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setGeometry(126, 96, 80, 26);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Abbrechen"), this);
  CancelBtn->setObjectName("CancelBtn");
  CancelBtn->setGeometry(212, 96, 80, 26);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  setTabOrder(Edit1, Anzeigen);
  setTabOrder(Anzeigen, OKBtn);
  setTabOrder(OKBtn, CancelBtn);
}

void TPasswordDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Anzeigen->setChecked(false);
  Edit1->setFocus();
}

QString TPasswordDlg::Passwort() const { return Edit1->text(); }

void TPasswordDlg::Leeren() { Edit1->clear(); }
