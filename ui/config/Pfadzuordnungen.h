#pragma once
// The window "Pfadzuordnungen": the pairs of workstations' path and path on
// this machine read from Samba (read-only, with where each was read), the
// administrator's own pairs (added, edited and removed here, saved at once
// into the tool's settings file), and a field to try where a workstations'
// path leads.

#include <QDialog>
#include <QStringList>

#include "config/Pfadzuordnungen.h"
#include "platform/Platform.h"

class Fensterdienste;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TPfadzuordnungen : public QDialog {
  Q_OBJECT
 public:
  TPfadzuordnungen(Platform& platform, Fensterdienste& dienste, QWidget* parent = nullptr);

  // Reads the settings file and the Samba configuration anew and shows them.
  void Laden();
  // The handlers of the buttons and the test field.
  void Hinzufuegen();
  void Bearbeiten();
  void Entfernen();
  void Testen();
  // Asks for the Samba configuration to read ("" for the default one).
  void SambaDateiWaehlen();

 private:
  // The controls from the top of the window down (answering the rows of
  // buttons to be laid out), their layout and wiring.
  QHBoxLayout* SambaAnlegen(const QStringList& spalten);
  QHBoxLayout* EigeneAnlegen(const QStringList& spalten);
  void TestAnlegen();
  void Anordnen(QHBoxLayout* kopf, QHBoxLayout* knoepfe);
  void Verbinden();
  // Asks for both sides of a pair, preset with `vorlage`; nullopt when a box
  // is cancelled or left blank, or the first side is no workstations' path.
  std::optional<Pfadzuordnung> Erfragen(const Pfadzuordnung& vorlage);
  // Saves the own pairs; on failure says so and reloads what is on disk.
  void Speichern(const std::vector<Pfadzuordnung>& eigene);
  // Says so when writing the settings file failed.
  void Gespeichert(const Ergebnis& e, const AnsiString& ort);
  // A local folder as shown in the tables: marked when it is missing.
  static QString Ordner(const Zuordnungsstand& stand);

  Platform& platform_;
  Fensterdienste& dienste_;
  std::vector<Pfadzuordnung> eigene_;
  AnsiString sambaDatei_;  // as named in the settings ("" for the default)
  Pfadzuordnungen alle_;

  QLabel* SambaLabel_;
  QPushButton* Btn_Samba_;
  QTableWidget* SambaTabelle_;
  QPlainTextEdit* Hinweise_;
  QLabel* EigeneLabel_;
  QTableWidget* EigeneTabelle_;
  QPushButton* Btn_Hinzufuegen_;
  QPushButton* Btn_Bearbeiten_;
  QPushButton* Btn_Entfernen_;
  QLabel* TestLabel_;
  QLineEdit* TestEdit_;
  QLabel* TestErgebnis_;
  QPushButton* BTN_Close_;
};
