#pragma once
// The class-folder manager: creates, renames and deletes the class folders of
// the student-data directory and shows what the selected one holds.

#include <QDialog>

#include "classes/Klassenliste.h"
#include "classes/Ordnerscan.h"
#include "platform/Platform.h"

class Fensterdienste;
class Programmfenster;
class LinkLabel;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolBar;

class TKlassenmanager : public QDialog {
  Q_OBJECT
 public:
  // Works on `klassenliste` (the main window's); `fenster` are the windows
  // this one opens.
  TKlassenmanager(Platform& platform, Fensterdienste& dienste, Klassenliste& klassenliste,
                  Programmfenster& fenster, QWidget* parent = nullptr);
  // The student-data directory whose class folders are managed.
  void SetBasisPfad(const AnsiString& s);
  // Manages the class folders of `basis`: shows the window modally.
  void Zeigen(const AnsiString& basis);

  // The managed directory; ends with the separator unless it is empty.
  const AnsiString& Basis() const { return BasisPfad; }
  // The counts of the last scan (of the selected folder, or of the managed
  // directory while no class folder exists).
  const Scanergebnis& LetzterScan() const { return scan_; }

  // Shows the list, the selection and the scan of the selected folder.
  // The selection follows the grid's current row number (kept across
  // refreshes, limited to the new number of rows).
  void SetButtons();
  // The selected class name ("" while the list is empty).
  const AnsiString& AusgewaehlterName() const { return ausgewaehlt_; }
  // BasisPfad followed by the selected name, without a final separator;
  // BasisPfad itself while the list is empty.
  AnsiString AusgewaehlterOrdner() const;

  // Event handlers, public so that the start-up and tests can drive them.
  void AnzeigeAuffrischen();
  void AuswahlGeaendert();
  void NeuenKlassenordnerAnlegen();  // also the link beside the empty list
  void AusgewaehltenUmbenennen();
  void AusgewaehltenLoeschen();
  void SchuelerdateienVerwalten();
  void FensterSchliessen();
  void KlassenordnerHilfeZeigen();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Scans `pfad` into the counters, the status label and Btn_LZK (shown
  // while there are student files to open); answers the scan.
  Scanergebnis Scannen(const AnsiString& pfad);

  AnsiString BasisPfad;
  Scanergebnis scan_;
  Platform& platform_;
  Fensterdienste& dienste_;
  Klassenliste& klassenliste_;
  Programmfenster& fenster_;

  AnsiString ausgewaehlt_;
  int zeile_ = 0;  // the grid's current row number

  QToolBar* ToolBar1;
  QPushButton* BTN_NeueKlasse;
  QPushButton* BTN_Close;
  QFrame* Shape1;
  QLabel* Label1;
  QLabel* Label2;
  LinkLabel* Label7;
  QLabel* Label3;
  QTableWidget* StringGrid1;
  QLabel* LbL_NochNicht;
  LinkLabel* Label5;
  QLabel* Label6;
  QLabel* Label4;
  QLabel* Ausgewaehlt;
  QPushButton* Btn_Umbenennen;
  QPushButton* Btn_Loeschen;
  QPushButton* Btn_LZK;
  QLabel* Status;
};
