#pragma once
// The student manager: the student files of one directory, a summary of the
// selected one, rename, delete, and new files from a list of names.

#include <QDialog>
#include <vector>

#include "platform/Platform.h"
#include "students/Verschieben.h"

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
  // `art` is what the directory is to the window that opened this one; it
  // decides which folders a move offers. Without it, the kind stays as set
  // last (at first: a class folder).
  void SchuelerLaden(const AnsiString& pfad);
  void SchuelerLaden(const AnsiString& pfad, Ordnerart art);
  // Shows the directory `pfad` of the kind `art` and the window modally.
  void Zeigen(const AnsiString& pfad, Ordnerart art);
  // The same with the student `name` selected (the first row when it is not
  // listed).
  void Zeigen(const AnsiString& pfad, Ordnerart art, const AnsiString& name);

  // The listed directory, always ending with a separator.
  const AnsiString& Pfad() const { return pfad_; }

  // Refreshes buttons and summary for the selected row (also on every
  // showing and after rename, delete and new files).
  void ZusammenfassungZeigen();
  // With one student selected as ever; with several, one question for all,
  // each deleted, the failures named.
  void AusgewaehltenLoeschen();
  void AusgewaehltenUmbenennen();
  // Moves the selected students' files into a class folder picked from a
  // list, then lists the directory again and reports what moved.
  void AusgewaehlteVerschieben();
  void NeueSchuelerOeffnen();
  void SchuelerdateienHilfeZeigen();
  // The window of deleted files; the list is read again when any came back.
  void WiederherstellenOeffnen();

 protected:
  // Each showing builds the summary of the selected row anew from its file.
  void showEvent(QShowEvent* event) override;

 private:
  // The controls from the top of the window down (the bar and the band
  // come back to be laid out), then their layout and wiring.
  QWidget* LeisteAnlegen();
  QWidget* BandAnlegen();
  void ListeAnlegen();
  void AuskunftAnlegen();
  void Anordnen(QWidget* leiste, QWidget* band);
  void Verbinden();
  bool SchuelerGewaehlt() const;
  int GewaehlteZeile() const;
  // The names of the selected rows in list order; with no row or one row
  // selected, the name of the current row (as the window has always used).
  std::vector<AnsiString> GewaehlteNamen() const;
  void MehrereLoeschen(const std::vector<AnsiString>& namen);

  Platform& platform_;
  Fensterdienste& dienste_;
  Programmfenster& fenster_;

  AnsiString pfad_;
  Ordnerart art_ = Ordnerart::Klassenordner;
  // The names of the rows, as the files are named (Windows-1252).
  std::vector<AnsiString> namen_{AnsiString()};

  QPushButton* Button1_;
  LinkLabel* Label14_;
  LinkLabel* Label_Wiederherstellen_;
  QLabel* Label1_;
  QTableWidget* SListe_;
  QPushButton* S_Neu_;
  QLabel* Label2_;
  QPlainTextEdit* SchuelerInfo_;
  QPushButton* S_Umbenennen_;
  QPushButton* S_Loeschen_;
  QPushButton* S_Verschieben_;
};
