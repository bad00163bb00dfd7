#pragma once
// The class-folder manager: creates, renames and deletes the class folders of
// the student-data directory and shows what the selected one holds.

#include <QDialog>

#include "classes/Klassenliste.h"
#include "classes/Ordnerscan.h"
#include "platform/Platform.h"

class Fensterdienste;
class TLiesmich;
class TFSchueler;

class TKlassenmanager : public QDialog {
  Q_OBJECT
 public:
  TKlassenmanager(Platform& platform, Fensterdienste& dienste, Klassenliste& klassenliste,
                  QWidget* parent = nullptr);
  void Verbinden(TFSchueler* schueler, TLiesmich* hilfe);
  // The student-data directory whose class folders are managed.
  void SetBasisPfad(const AnsiString& s);
  // (further members: the implementer's)
};
