/*
 * Each scripted service records what it was asked first, then takes the front of its own queue.
 * When that queue is empty it answers as if cancelled: Rejected, an empty path or false. Unlike
 * ScriptedDialoge, it records no failure then. ZeigeModal shows the window without a modal loop,
 * so the script can act on it and take its picture before the window is hidden again.
 */
#include "support/qt/ScriptedFensterdienste.h"

#include <QApplication>

int ScriptedFensterdienste::ZeigeModal(QDialog& fenster) {
  gezeigt_.push_back(fenster.objectName());
  fenster.show();
  // One round of events before the script runs, so the window is laid out and painted when the
  // script looks at it.
  QApplication::processEvents();
  int ergebnis = QDialog::Rejected;
  if (!modal_.empty()) {
    ModalSkript skript = std::move(modal_.front());
    modal_.pop_front();
    ergebnis = skript(fenster);
  }
  // Hiding and handling events again closes the window as a finished modal dialog would.
  fenster.hide();
  QApplication::processEvents();
  return ergebnis;
}

QString ScriptedFensterdienste::OrdnerWaehlen(QWidget*, const QString& titel) {
  ordnerTitel_.push_back(titel);
  if (ordner_.empty()) return {};
  QString pfad = ordner_.front();
  ordner_.pop_front();
  return pfad;
}

QString ScriptedFensterdienste::DateiWaehlen(QWidget*, const QString& titel, const QString&) {
  dateiTitel_.push_back(titel);
  if (dateien_.empty()) return {};
  QString pfad = dateien_.front();
  dateien_.pop_front();
  return pfad;
}

bool ScriptedFensterdienste::DruckerEinrichten(QWidget*, QPrinter& drucker) {
  if (drucker_.empty()) return false;
  auto einrichten = std::move(drucker_.front());
  drucker_.pop_front();
  return einrichten(drucker);
}
