#pragma once
// The dialog that takes names from an export of the school office: the
// first rows of the table, the choice of the name columns and, optionally,
// of one class.

#include <QDialog>
#include <string>
#include <vector>

#include "students/Namensimport.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTableWidget;
class QPushButton;

class TNamensimport : public QDialog {
  Q_OBJECT
 public:
  // `tabelle` is a table read without error; the columns are preset from
  // its headings (ImportVorschlag).
  explicit TNamensimport(Importtabelle tabelle, QWidget* parent = nullptr);
  // The choice as the controls show it.
  Importwahl Wahl() const;
  // The names that choice gives (UTF-8).
  std::vector<std::string> Namen() const;

  // Refreshes the column captions, the class values and the count.
  void AuswahlGeaendert();

 private:
  // The table of the file's first rows, the choice of columns (answers the
  // label of the class column, to be laid out), their layout, the proposal
  // from the headings and the wiring.
  void TabelleAnlegen();
  QLabel* WahlAnlegen();
  void Anordnen(QLabel* lblKlasse);
  void VorschlagZeigen();
  void Verbinden();
  void SpaltenFuellen();
  void KlassenFuellen();

  Importtabelle tabelle_;

  QLabel* Label1_;
  QTableWidget* Tabelle_;
  QCheckBox* CbKopfzeile_;
  QRadioButton* RbEineSpalte_;
  QComboBox* CbName_;
  QRadioButton* RbZweiSpalten_;
  QComboBox* CbVorname_;
  QComboBox* CbNachname_;
  QComboBox* CbKlassenspalte_;
  QComboBox* CbKlasse_;
  QLabel* LblAnzahl_;
  QPushButton* Btn_OK_;
  QPushButton* Btn_Abbrechen_;
};
