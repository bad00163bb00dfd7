#pragma once
// The window "Protokoll": the change log, newest first, narrowed by a text
// typed into its filter field; a log that cannot be read is said so, with
// the reason. Created when it is opened.

#include <QDialog>
#include <vector>

#include "common/Protokoll.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TProtokoll : public QDialog {
  Q_OBJECT
 public:
  TProtokoll(Platform& platform, QWidget* parent = nullptr);
  // Shows the lines that hold the filter text (all for an empty one).
  void Filtern();

 private:
  void ListeAnlegen();
  void Anordnen();
  std::vector<Protokollzeile> zeilen_;

  QLabel* Label_Filter_;
  QLineEdit* Filter_;
  QTableWidget* Liste_;
  QLabel* Label_Datei_;
  QLabel* Label_Fehler_;  // shown only when the log could not be read
  QPushButton* Btn_Schliessen_;
};
