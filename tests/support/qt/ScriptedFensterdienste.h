#pragma once
// The window tests' Fensterdienste: the boxes of ScriptedDialoge, plus
// scripted modal windows, folder browser and printer set-up.

#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "support/qt/ScriptedDialoge.h"
#include "ui/common/Fensterdienste.h"

class ScriptedFensterdienste : public ScriptedDialoge, public Fensterdienste {
 public:
  using ModalSkript = std::function<int(QDialog&)>;

  // The next ZeigeModal runs `skript` while the window is shown (not modal)
  // and answers its result. Without a script the window is shown, hidden
  // again and Rejected is answered.
  void BeimNaechstenFenster(ModalSkript skript) { modal_.push_back(std::move(skript)); }
  // The next folder browser answers `pfad` ("" = cancelled).
  void WaehleOrdner(const QString& pfad) { ordner_.push_back(pfad); }
  // The next file browser answers `pfad` ("" = cancelled); without one it
  // answers "".
  void WaehleDatei(const QString& pfad) { dateien_.push_back(pfad); }
  // The next printer set-up runs `einrichten` (e.g. set a PDF file) and
  // answers its result; without one it answers false (cancelled).
  void RichteDruckerEin(std::function<bool(QPrinter&)> einrichten) {
    drucker_.push_back(std::move(einrichten));
  }

  int ZeigeModal(QDialog& fenster) override;
  QString OrdnerWaehlen(QWidget* eltern, const QString& titel) override;
  QString DateiWaehlen(QWidget* eltern, const QString& titel, const QString& filter) override;
  bool DruckerEinrichten(QWidget* eltern, QPrinter& drucker) override;

  // Object names of the windows shown modally, in order.
  const std::vector<QString>& GezeigteFenster() const { return gezeigt_; }
  const std::vector<QString>& OrdnerTitel() const { return ordnerTitel_; }
  // Titles of the file browsers shown, in order.
  const std::vector<QString>& DateiTitel() const { return dateiTitel_; }

 private:
  std::deque<ModalSkript> modal_;
  std::deque<QString> ordner_;
  std::deque<QString> dateien_;
  std::deque<std::function<bool(QPrinter&)>> drucker_;
  std::vector<QString> gezeigt_;
  std::vector<QString> ordnerTitel_;
  std::vector<QString> dateiTitel_;
};
