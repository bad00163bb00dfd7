#pragma once
// The student manager: the student files of one directory, a summary of the
// selected one, rename, delete, and new files from a list of names.

#include <QDialog>

#include "platform/Platform.h"

class Fensterdienste;
class TLiesmich;
class TFNeueSchueler;

class TFSchueler : public QDialog {
  Q_OBJECT
 public:
  TFSchueler(Platform& platform, Fensterdienste& dienste, QWidget* parent = nullptr);
  // The windows this one opens (created after it at start-up).
  void Verbinden(TFNeueSchueler* neueSchueler, TLiesmich* hilfe);
  // Shows the directory `pfad` (with or without a final separator).
  void SetSchuelerVerwaltung(const AnsiString& pfad);
  // (further members: the implementer's)
};
