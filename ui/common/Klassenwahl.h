#pragma once
// A small dialog that lets the user pick one class folder from a list (the
// target of a move). Shown through Fensterdienste::ZeigeModal, so a test
// scripts the choice.

#include <QDialog>
#include <vector>

#include "platform/AnsiString.h"

class QLabel;
class QListWidget;
class QPushButton;

class TKlassenwahl : public QDialog {
  Q_OBJECT
 public:
  // `frage` above the list of `namen` (Windows-1252); the first is preselected.
  TKlassenwahl(const AnsiString& frage, const std::vector<AnsiString>& namen,
               QWidget* parent = nullptr);
  // The chosen row (read once the dialog was accepted); -1 when none.
  int Gewaehlt() const;

 private:
  QLabel* Label1_;
  QListWidget* Liste_;
  QPushButton* Btn_OK_;
  QPushButton* Btn_Abbrechen_;
};
