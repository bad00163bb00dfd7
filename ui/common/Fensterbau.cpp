#include "ui/common/Fensterbau.h"

#include <QDialog>
#include <QFont>

#include "ui/common/Schriften.h"

void FesterDialog(QDialog* fenster, const QString& name, const QString& titel) {
  fenster->setObjectName(name);
  fenster->setWindowTitle(titel);
  fenster->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
}

QWidget* Flaeche(QWidget* eltern, const QString& name, const QColor& farbe) {
  auto* flaeche = new QWidget(eltern);
  flaeche->setObjectName(name);
  flaeche->setAutoFillBackground(true);
  Faerben(flaeche, QPalette::Window, farbe);
  return flaeche;
}

void Fett(QWidget* w) {
  QFont f = w->font();
  f.setBold(true);
  w->setFont(f);
}
