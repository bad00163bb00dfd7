#pragma once
// The student manager: the student files of one directory, a summary of the
// selected one, rename, delete, and new files from a list of names.

#include <QDialog>
#include <QPointer>
#include <vector>

#include "platform/Platform.h"
#include "students/Verschieben.h"
#include "ui/students/Nachlesen.h"

class Fensterdienste;
class Programmfenster;
class LinkLabel;
class QLabel;
class QHideEvent;
class QPlainTextEdit;
class QProgressDialog;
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
  // The directory is listed on a worker thread: when it does not answer at
  // once (a slow server), the list says that it is read and nothing can be
  // chosen, the window goes on answering, a progress dialog with Abbrechen
  // follows after a moment, and the names fill in when they come (then the
  // summary too); a later SchuelerLaden, Abbrechen or closing the window
  // drops them.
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
  // showing and after rename, delete and new files). The summary's file is
  // read on a worker thread; a slow one says that it is read and fills in
  // when it comes, unless another row was chosen meanwhile.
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
  // True while the list or a summary is still being read from the server
  // (also one whose answer will be dropped); once false, what is read is on
  // its way to the window.
  bool LiestNoch() const { return liste_.Laeuft() || zusammenfassung_.Laeuft(); }

 protected:
  // Each showing builds the summary of the selected row anew from its file.
  void showEvent(QShowEvent* event) override;
  // Closing drops a list still being read.
  void hideEvent(QHideEvent* event) override;

 private:
  // The controls from the top of the window down (the bar and the band
  // come back to be laid out), then their layout and wiring.
  QWidget* LeisteAnlegen();
  QWidget* BandAnlegen();
  void ListeAnlegen();
  void AuskunftAnlegen();
  void Anordnen(QWidget* leiste, QWidget* band);
  void Verbinden();
  // After a change of the current row or the selection: the summary, unless
  // it is the one of the row already shown.
  void AuswahlZeigen();
  bool SchuelerGewaehlt() const;
  int GewaehlteZeile() const;
  // The names of the selected rows in list order; with no row or one row
  // selected, the name of the current row (as the window has always used).
  std::vector<AnsiString> GewaehlteNamen() const;
  void MehrereLoeschen(const std::vector<AnsiString>& namen);
  // The rows for `namen` (one empty row for none), the first one current.
  void ListeFuellen(std::vector<AnsiString> namen);
  // The list's one row while it is read (or after its reading was stopped).
  void ListeWartet(const QString& text);
  // The names of a list that came late, or Abbrechen (then the list stays empty).
  void ListeNachgereicht(std::vector<AnsiString> namen);
  void ListeAbbrechen();
  void FortschrittSchliessen();
  // Makes the row of `name` current (the exact name first, as the platform
  // looks names up); nothing when it is not listed.
  void NameWaehlen(const AnsiString& name);

  Platform& platform_;
  Fensterdienste& dienste_;
  Programmfenster& fenster_;

  AnsiString pfad_;
  Ordnerart art_ = Ordnerart::Klassenordner;
  // The names of the rows, as the files are named (Windows-1252).
  std::vector<AnsiString> namen_{AnsiString()};
  // The list and the summary, each read on a worker thread (see SchuelerLaden).
  Nachlesen liste_{this};
  Nachlesen zusammenfassung_{this};
  // The student to select when a late list comes.
  AnsiString gewuenscht_;
  // The row whose summary is shown or being read (-1: none).
  int zusammenfassungZeile_ = -1;
  bool listeWartet_ = false;
  bool listeAbgebrochen_ = false;
  QPointer<QProgressDialog> fortschritt_;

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
