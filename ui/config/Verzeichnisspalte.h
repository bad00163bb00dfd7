#pragma once
// The main window's left column, its first step: the choice of an
// installation directory by drive and directory tree.

#include <QWidget>

#include "platform/Platform.h"

class LinkLabel;
class QComboBox;
class QLabel;
class Verzeichnisliste;

class Verzeichnisspalte : public QWidget {
  Q_OBJECT
 public:
  Verzeichnisspalte(Platform& platform, QWidget* eltern);

  // The directory selected in the tree, as the tree reports it.
  AnsiString Verzeichnis() const;
  // Makes `pfad` the tree's directory; a change emits Geaendert().
  void SetzeVerzeichnis(const AnsiString& pfad);
  // Shows `pfad` in the tree and selects its drive without reporting it.
  void Zeigen(const AnsiString& pfad);
  // Lists the tree's directory anew (a directory gone emits Geaendert()).
  void Aktualisieren();
  // The tree, where the keyboard starts; the controls in tab order.
  QWidget* Baum() const;
  std::vector<QWidget*> Tabfolge() const;

 signals:
  // The tree's directory changed (the drive selector follows already).
  void Geaendert();
  // The "Hilfe" link on the choice of a directory.
  void HilfeGeklickt(const QString& thema);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Selects the drive the tree's directory lies on.
  void LaufwerkAnzeigen();
  void FuerZugangBenennen();

  QLabel* Label1_;
  QComboBox* DriveComboBox1_;
  LinkLabel* Label12_;
  Verzeichnisliste* DirectoryListBox1_;
};
