#pragma once
// The main window's third step: which student-data directory is used, where
// it lies on this machine, and which class folders and student files it
// holds, with the links to their managers.

#include <QWidget>

#include "platform/Platform.h"

class LinkLabel;
class QLabel;
class UmbruchLabel;

class Statusfeld : public QWidget {
  Q_OBJECT
 public:
  explicit Statusfeld(QWidget* eltern);

  // Shown only while the directory has a usable netzwerk.ini.
  void MitDatei(bool ja);
  // The effective student-data directory; `hier`: it leads to a folder on
  // this machine (only then can it be tested). `hinweis` says where it lies
  // or why it is not used (none when empty); `zuordnen` offers the mappings.
  void Datenverzeichnis(const AnsiString& pfad, bool hier, const AnsiString& hinweis,
                        bool zuordnen);
  // The class-folder line; `zeigen` is false in own-files mode.
  void Klassenzeile(bool zeigen, const AnsiString& text);
  void Schuelerzeile(const AnsiString& text);
  // Places the rows by the height their texts need; returns the panel's
  // height.
  int ZeilenAnordnen();
  // The controls in tab order.
  std::vector<QWidget*> Tabfolge() const;

 signals:
  void SchreibtestGeklickt();
  void ZuordnungGeklickt();
  void KlassenGeklickt();
  void SchuelerGeklickt();
  void HilfeGeklickt(const QString& thema);

 private:
  void AktionenMelden();
  void FuerZugangBenennen();

  UmbruchLabel* Label6_;
  QLabel* LBL_LZK_ist_jetzt_;
  LinkLabel* SchreibtestLabel_;
  UmbruchLabel* RedLabel_;
  UmbruchLabel* ZuordnungLabel_;
  LinkLabel* ZuordnungLink_;
  QLabel* Label9_;
  LinkLabel* Label3_;
  UmbruchLabel* Kls_label_;
  LinkLabel* KlassenordnerLabel_;
  QLabel* Label13_;
  LinkLabel* Label14_;
  UmbruchLabel* SchuelerText_;
  LinkLabel* SchuelerLabel_;
};
