#pragma once
// The help window: one topic (a heading and its paragraphs from the
// catalogue) at a time, links to the general topics, printing.

#include <QDialog>
#include <QString>
#include <QStringList>

class Fensterdienste;
class LinkLabel;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;

class TLiesmich : public QDialog {
  Q_OBJECT
 public:
  explicit TLiesmich(Fensterdienste& dienste, QWidget* parent = nullptr);

  // Replaces text and caption by the topic `was` (exact name, e.g.
  // "Schülerdateien"); an unknown name leaves the text empty and the caption.
  void Lade(const QString& was);
  // Shows the window modally as it stands (the first showing loads "Start").
  void Zeigen();
  // Loads the topic `was`, then shows the window modally: every "Hilfe" link.
  void Zeigen(const QString& was);

  // Loads "Start" when the text is empty (the first showing).
  void StartthemaLaden();
  void AllgemeinesZeigen();
  void SicherheitZeigen();
  // Prints the topic shown on the printer the user sets up; reports a
  // printer that cannot be used and a failure on the way in an error box.
  void ThemaDrucken();
  void FensterSchliessen();

  // The lines of the text as the text area wraps them, empty ones included.
  QStringList Zeilen() const;
  // Prints onto a printer already set up: two empty lines, the caption and
  // an empty line in bold, then every line of the text. False (after the
  // error box) when printing failed.
  bool Drucken(QPrinter& drucker);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Fensterdienste& dienste_;
  QPlainTextEdit* Memo1_;
  QFrame* Panel1_;
  QLabel* Label1_;
  LinkLabel* Label2_;
  LinkLabel* Label3_;
  QPushButton* Button1_;
  QPushButton* Button2_;
};
