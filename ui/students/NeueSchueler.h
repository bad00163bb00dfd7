#pragma once
// The new-student-files window: a list of names, one student file created for
// each, and the list kept as "klasse.txt".

#include <QDialog>

#include "platform/Platform.h"
#include "students/Schuelerverwaltung.h"
#include "students/Vorschau.h"

class Fensterdienste;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;

class TFNeueSchueler : public QDialog {
  Q_OBJECT
 public:
  TFNeueSchueler(Platform& platform, Fensterdienste& dienste, QWidget* parent = nullptr);
  // The directory the files are created in (ending with a separator).
  void ZielordnerSetzen(const AnsiString& pfad);
  // Replaces the list by a loaded "klasse.txt" (its text and encoding).
  void ListeSetzen(const Klassentext& liste);

  const AnsiString& Pfad() const { return pfad_; }

  // Any change of the list: the list may be saved again.
  void ListeGeaendert();
  // Writes the list as "klasse.txt"; on failure an error box naming the file
  // and the reason, and the button stays.
  void ListeSpeichern();
  // Creates a student file for each name of the list and reports the counts;
  // the window stays open and the list keeps its lines.
  void ListeAnlegen();
  // Shows for each line of the list what creating would do, against the
  // listing of the directory taken when it was set (or files were created);
  // runs a moment after the last change of the list.
  void VorschauAktualisieren();
  // Fills the list with names from an export of the school office: the file
  // browser, then the choice of columns; a file that cannot be taken is
  // named in a message and the list stays as it was.
  void AusDateiEinlesen();

 protected:
  // Every opening puts the focus in the list, ready for typing.
  void showEvent(QShowEvent* event) override;
  // Ctrl+Tab in the list inserts a tab character; Tab leaves the list.
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  // The controls from the top of the window down (the band comes back to
  // be laid out, the list and its buttons in a grid the preview joins),
  // then their wiring.
  QWidget* BandAnlegen();
  void EingabeAnlegen();
  QGridLayout* EingabeAnordnen();
  void VorschauAnlegen(QGridLayout* raster);
  void Verbinden();
  // Sizes the name column of the preview to its names, leaving the state room.
  void NamensspalteAnpassen();

  Platform& platform_;
  Fensterdienste& dienste_;
  AnsiString pfad_;
  // The encoding "klasse.txt" is written in: that of the file the list was
  // last filled from.
  TextKodierung kodierung_ = TextKodierung::Ansi;
  // The directory's entries for the preview: one listing, not one per keystroke.
  Verzeichnisbestand bestand_;
  QTimer* vorschauTakt_;

  QLabel* Label1_;
  QPlainTextEdit* Memo1_;
  QPushButton* Btn_Neu_;
  QPushButton* Btn_Liste_;
  QPushButton* Btn_Close_;
  QPushButton* Btn_Import_;
  QLabel* LblVorschau_;
  QTableWidget* Vorschau_ = nullptr;
  QLabel* VorschauZaehler_;
};
