#pragma once
// The window that lists the files deleted into the recovery area (name,
// class, original path, date) and puts the chosen ones back where they lay,
// never over an existing file. Opened from the student manager and the
// class-folder manager; created when it is opened.

#include <QDialog>
#include <vector>

#include "common/Wiederherstellung.h"
#include "platform/Platform.h"

class Fensterdienste;
class QLabel;
class QPushButton;
class QTableWidget;

class TWiederherstellen : public QDialog {
  Q_OBJECT
 public:
  TWiederherstellen(Platform& platform, Fensterdienste& dienste, QWidget* parent = nullptr);

  // Reads the recovery area again and lists it, newest first.
  void Auffrischen();
  // Restores the selected rows; for a name that exists asks for another one
  // (cancel skips the file). Reports what came back and what failed.
  void AuswahlWiederherstellen();
  // True when at least one file was restored since the window was made.
  bool EtwasWiederhergestellt() const { return wiederhergestellt_ > 0; }

 private:
  // Finishes one entry whose first attempt under its own name ended in
  // `ergebnis`: asks for another name while the name is taken or unusable,
  // shows a failure; answers whether it came back.
  bool EinenWiederherstellen(const Sicherung& s, Wiederherstellung ergebnis, AnsiString grund);
  void KnoepfeSetzen();

  Platform& platform_;
  Fensterdienste& dienste_;
  std::vector<Sicherung> sicherungen_;
  int wiederhergestellt_ = 0;

  QLabel* Hinweis_;
  QTableWidget* Liste_;
  QPushButton* Btn_Wiederherstellen_;
  QPushButton* Btn_Schliessen_;
};
