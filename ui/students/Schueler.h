#pragma once
// The student manager: the student files of one directory, a summary of the
// selected one, rename, delete, and new files from a list of names.

#include <QDialog>
#include <vector>

#include "platform/Platform.h"

class Fensterdienste;
class Programmfenster;
class LinkLabel;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QTableWidget;

class TFSchueler : public QDialog {
  Q_OBJECT
 public:
  // `fenster` are the windows this one opens (the new-students window is
  // created after this one at start-up).
  TFSchueler(Platform& platform, Fensterdienste& dienste, Programmfenster& fenster,
             QWidget* parent = nullptr);
  // Shows the directory `pfad` (with or without a final separator): the
  // student names sorted ignoring case, or one empty row when there are none.
  // The first row is selected; the summary is refreshed by ZusammenfassungZeigen.
  void SetSchuelerVerwaltung(const AnsiString& pfad);
  // Shows the directory `pfad` and the window modally.
  void Zeigen(const AnsiString& pfad);

  // The listed directory, always ending with a separator.
  const AnsiString& Pfad() const { return SchuelerPfad; }

  // Refreshes buttons and summary for the selected row (also on every
  // showing and after rename, delete and new files).
  void ZusammenfassungZeigen();
  void AusgewaehltenLoeschen();
  void AusgewaehltenUmbenennen();
  void NeueSchuelerOeffnen();
  void SchuelerdateienHilfeZeigen();

 protected:
  // Each showing builds the summary of the selected row anew from its file.
  void showEvent(QShowEvent* event) override;

 private:
  bool SchuelerGewaehlt() const;
  int GewaehlteZeile() const;

  Platform& platform_;
  Fensterdienste& dienste_;
  Programmfenster& fenster_;

  AnsiString SchuelerPfad;
  // The names of the rows, as the files are named (Windows-1252).
  std::vector<AnsiString> namen_{AnsiString()};

  QPushButton* Button1;
  LinkLabel* Label14;
  QLabel* Label1;
  QTableWidget* SListe;
  QPushButton* S_Neu;
  QLabel* Label2;
  QPlainTextEdit* SchuelerInfo;
  QPushButton* S_Umbenennen;
  QPushButton* S_Loeschen;
};
