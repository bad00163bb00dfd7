#pragma once
// The plan window of the change of school year, opened from the class-folder
// manager: every class folder with its student count, what becomes of it
// (changeable per row: another name, "archivieren", "bleibt") and what the
// plan's check finds; "Ausführen" carries it out on a worker thread with a
// progress dialog, "Schuljahreswechsel rückgängig machen" takes the last one
// back.

#include <QDialog>

#include "classes/Jahreswechsel.h"
#include "platform/Platform.h"

class Fensterdienste;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

class TJahreswechsel : public QDialog {
  Q_OBJECT
 public:
  TJahreswechsel(Platform& platform, Fensterdienste& dienste, QWidget* parent = nullptr);

  // Plans the change for the class folders of `basis` and shows the window
  // modally; answers whether any class folder was moved.
  bool Zeigen(const AnsiString& basis);
  // Reads the class folders of `basis` and suggests the plan anew.
  void PlanLaden(const AnsiString& basis);
  const Jahreswechselplan& Plan() const { return plan_; }
  const Planpruefung& Pruefung() const { return pruefung_; }

  // Event handlers, public so that tests can drive them.
  void AbschlussGeaendert();
  void ArchivGeaendert();
  void ZeileGeaendert(int zeile);
  void Ausfuehren();
  void Rueckgaengig();

 private:
  void Aufbauen();
  void TabelleAnlegen();
  // Fills the grid from plan_, then checks.
  void TabelleFuellen();
  // Checks plan_ against the disk and shows the result and the previews.
  void Pruefen();
  // After a run or the way back: the message, then the plan of the folders
  // as they are now.
  void Berichten(const Jahreswechselbericht& bericht, bool rueckgaengig);
  void Neuladen();

  Platform& platform_;
  Fensterdienste& dienste_;
  Jahreswechselplan plan_;
  Planpruefung pruefung_;
  bool geaendert_ = false;

  QLabel* Hinweis_;
  QSpinBox* Abschluss_;
  QLineEdit* Archiv_;
  QTableWidget* Plan_;
  QLabel* Pruefung_;
  QPushButton* Btn_Ausfuehren_;
  QPushButton* Btn_Rueckgaengig_;
  QPushButton* Btn_Schliessen_;
};
