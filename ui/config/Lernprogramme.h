#pragma once
// The window "Alle Lernprogramme": every netzwerk.ini below a folder in one
// sortable table, with what is wrong with each; a double click opens that
// installation in the main window, and "Einstellungen übernehmen ..." applies
// settings to the selected ones (a preview first, then each file with the
// main window's save, a result per file at the end).

#include <QDialog>
#include <functional>
#include <optional>

#include "config/Lernprogramme.h"
#include "platform/Platform.h"

class Fensterdienste;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TSammelwerte;

class TLernprogramme : public QDialog {
  Q_OBJECT
 public:
  // Opens an installation folder in the main window; true when the main
  // window went there (false: the admin stayed with his unsaved edits).
  using Oeffnen = std::function<bool(const AnsiString& verzeichnis)>;

  TLernprogramme(Platform& platform, Fensterdienste& dienste, QWidget* parent = nullptr);
  ~TLernprogramme() override;

  // Shows the window modally, searching `wurzel` at once. `kopie` is what
  // "Einstellungen kopieren" remembered (nullopt: nothing yet).
  void Zeigen(const AnsiString& wurzel, const std::optional<TNetziniRecord>& kopie,
              Oeffnen oeffnen);

  // The handlers, for the buttons and the tests.
  void Suchen();
  void OrdnerAuswaehlen();
  void Uebernehmen();
  void ZeileOeffnen(int zeile);

  const Lernprogrammsuche& Ergebnis() const { return suche_; }

 private:
  void Anlegen();
  void Anordnen();
  void Verbinden();
  void TabelleFuellen();
  // The selected rows' installation folders, in the table's order.
  std::vector<AnsiString> Ausgewaehlt() const;

  Platform& platform_;
  Fensterdienste& dienste_;
  std::optional<TNetziniRecord> kopie_;
  Oeffnen oeffnen_;
  Lernprogrammsuche suche_;
  AnsiString wurzel_;  // the folder the table's installations were searched in
  TSammelwerte* sammelwerte_ = nullptr;

  QLabel* OrdnerLabel_;
  QLineEdit* Ordner_Edit_;
  QPushButton* Btn_Auswaehlen_;
  QLabel* TiefeLabel_;
  QSpinBox* Tiefe_;
  QPushButton* Btn_Suchen_;
  QTableWidget* Tabelle_;
  QLabel* Zaehler_;
  QPlainTextEdit* Hinweise_;
  QPushButton* Btn_Uebernehmen_;
  QPushButton* Btn_Schliessen_;
};
