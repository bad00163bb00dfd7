#pragma once
// The class-folder manager: creates, renames and deletes the class folders of
// the student-data directory and shows what the selected one holds.

#include <QDialog>

#include <optional>

#include "classes/Klassenordnerliste.h"
#include "classes/Ordnerscan.h"
#include "platform/Platform.h"
#include "students/Schuelersuche.h"
#include "ui/common/Hintergrundarbeit.h"

class Fensterdienste;
class Programmfenster;
class LinkLabel;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;
class QToolBar;

class TKlassenmanager : public QDialog {
  Q_OBJECT
 public:
  // `fenster` are the windows this one opens.
  TKlassenmanager(Platform& platform, Fensterdienste& dienste, Programmfenster& fenster,
                  QWidget* parent = nullptr);
  // The student-data directory whose class folders are managed; reads its
  // class folders (see KlassenordnerLesen; stopped, the list is empty and
  // the answer false).
  bool BasisSetzen(const AnsiString& s);
  // Reads the class folders of the managed directory anew (none while it is
  // empty). On a file server a worker reads them, with the progress dialog
  // and Abbrechen after a moment; stopped, the list stays as it was and the
  // answer is false.
  bool KlassenordnerLesen();
  const Klassenordnerliste& Klassenordner() const { return klassenordner_; }
  // Manages the class folders of `basis`: shows the window modally.
  void Zeigen(const AnsiString& basis);

  // The managed directory; ends with the separator unless it is empty.
  const AnsiString& Basis() const { return basis_; }
  // The counts of the last scan (of the selected folder, or of the managed
  // directory while no class folder exists).
  const Scanergebnis& LetzterScan() const { return scan_; }
  // True while the status waits for the scan of the selected folder.
  bool ScanntNoch() const { return scannen_.Laeuft(); }
  // Waits for that scan and shows it (for tests and measurements: the
  // window's own flow never waits).
  void HintergrundarbeitAbwarten() { scannen_.Abwarten(); }

  // Shows the list, the selection and the scan of the selected folder.
  // The selection follows the grid's current row number (kept across
  // refreshes, limited to the new number of rows).
  void ListeZeigen();
  // The selected class name ("" while the list is empty).
  const AnsiString& AusgewaehlterName() const { return ausgewaehlt_; }
  // basis_ followed by the selected name, without a final separator;
  // basis_ itself while the list is empty.
  AnsiString AusgewaehlterOrdner() const;

  // Event handlers, public so that the start-up and tests can drive them.
  void AnzeigeAuffrischen();
  void AuswahlGeaendert();
  void NeuenKlassenordnerAnlegen();  // also the link beside the empty list
  void AusgewaehltenUmbenennen();
  void AusgewaehltenLoeschen();
  void SchuelerdateienVerwalten();
  // Moves every student file of the selected folder into a class folder
  // picked from a list, and reports what moved.
  void AlleSchuelerVerschieben();
  // Lists the students of every class whose name matches the search field
  // (the scan of the classes is kept until something changes here).
  void SucheAktualisieren();
  // Opens the student manager on the class of the match, the student selected.
  void TrefferOeffnen(QListWidgetItem* eintrag);
  void FensterSchliessen();
  // The window of deleted files; the class list is read again when any came back.
  void WiederherstellenOeffnen();
  void KlassenordnerHilfeZeigen();
  // The plan window of the change of school year; the class list is read
  // again when any folder moved.
  void JahreswechselOeffnen();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // The tallest the drop-down of matches gets.
  static constexpr int kTrefferHoehe = 240;

  // The controls from the top of the window down, then their wiring, names
  // and tab order (KlassenAufbau.cpp).
  void WerkzeugleisteAnlegen();
  void KopfAnlegen();
  void KlassenlisteAnlegen();
  void BearbeitungAnlegen();
  void Verbinden();
  void ZugangEinrichten();
  // Scans `pfad` on a worker thread into the counters, the status label and
  // Btn_LZK_ (shown while there are student files to open): the window
  // answers meanwhile, the status says that the folder is read and the
  // buttons that act on what it holds wait disabled. A scan over within a
  // moment is shown at once; a newer one (another selection) or hiding the
  // window stops the one running and drops its answer.
  void Scannen(const AnsiString& pfad);
  void ScanZeigen(const Scanergebnis& ergebnis);
  // The scan of all classes for the search is made again when next needed.
  void SucheVergessen();
  bool eventFilter(QObject* objekt, QEvent* event) override;

  AnsiString basis_;
  Scanergebnis scan_;
  Platform& platform_;
  Fensterdienste& dienste_;
  Klassenordnerliste klassenordner_;
  Programmfenster& fenster_;

  AnsiString ausgewaehlt_;
  int zeile_ = 0;                       // the grid's current row number
  std::optional<Schuelerindex> index_;  // the search's scan of all classes
  std::vector<Suchtreffer> treffer_;    // the matches listed, by row

  QToolBar* ToolBar1_;
  QPushButton* BTN_NeueKlasse_;
  QPushButton* BTN_Close_;
  QPushButton* BTN_Wiederherstellen_;
  QFrame* Shape1_;
  QLabel* Label1_;
  QLabel* Label2_;
  LinkLabel* Label7_;
  QLabel* Label3_;
  QTableWidget* StringGrid1_;
  QLabel* LbL_NochNicht_;
  LinkLabel* Label5_;
  QLabel* Label6_;
  QLabel* Label4_;
  QLabel* Ausgewaehlt_;
  QPushButton* Btn_Umbenennen_;
  QPushButton* Btn_Loeschen_;
  QPushButton* Btn_LZK_;
  QLabel* Status_;
  QPushButton* Btn_Verschieben_;
  QPushButton* Btn_Jahreswechsel_;
  QLineEdit* Suche_;
  QListWidget* Trefferliste_;

  // Declared last, so destroyed first: its worker has ended before anything
  // else of the window goes.
  Hintergrundauftrag scannen_{this};
};
