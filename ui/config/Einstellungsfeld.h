#pragma once
// The main window's second step: the values of the selected directory's
// netzwerk.ini, each with its key, the button that changes it and its help.

#include <QWidget>

#include "config/Einstellungen.h"

class LinkLabel;
class QLabel;
class QPushButton;
class UmbruchLabel;

class Einstellungsfeld : public QWidget {
  Q_OBJECT
 public:
  explicit Einstellungsfeld(QWidget* eltern);

  // The heading: names the directory, or kKopfSchritt2 while it names none.
  void Kopf(const QString& text);
  // Shows the values of `rec` (the LZKVERZEICHNIS row only without own files).
  void Zeigen(const TNetziniRecord& rec);
  // Shows the value of LZKVERZEICHNIS alone.
  void LzkZeigen(const AnsiString& lzk);
  // Blocked settings can be read but not changed.
  void Bearbeitbar(bool ja);
  // Places the rows by the height their texts need; returns the panel's
  // height (rows below a long value move down).
  int ZeilenAnordnen();
  // The controls in tab order.
  std::vector<QWidget*> Tabfolge() const;

  // The heading while it names no directory.
  static constexpr const char* kKopfSchritt2 = "2. Inhalt der Datei \"netzwerk.ini\":";

 signals:
  void EigeneDateienGeklickt();
  void LzkFeldGeklickt();
  void LzkAuswaehlenGeklickt();
  void PasswortGeklickt();
  void HilfeGeklickt(const QString& thema);

 private:
  void AktionenMelden();
  void FuerZugangBenennen();
  // Names the password's value for assistive technology by what it holds.
  void PasswortBenennen(const AnsiString& wert);

  UmbruchLabel* NetIniTopLabel_;
  QLabel* L1Pan1_;
  QLabel* L2Pan1_;
  QLabel* L3Pan1_;
  QPushButton* Button1Pan1_;
  LinkLabel* Label5_;
  QLabel* L1Pan2_;
  QLabel* L2Pan2_;
  LinkLabel* LZK_Edit_;
  QPushButton* LZKPfad_Button_;
  LinkLabel* Label8_;
  QLabel* Label2_;
  QLabel* L1Pan4_;
  UmbruchLabel* LabelPassword_;
  QPushButton* Password_Button_;
  LinkLabel* Label10_;
};
