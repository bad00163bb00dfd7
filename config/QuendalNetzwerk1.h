#pragma once
// The main window: the directory tree, the settings of the selected
// directory's netzwerk.ini and the status of its student-data directory.

#include <QWidget>

#include "classes/Klassenliste.h"
#include "config/NetzIni.h"
#include "platform/Platform.h"

class Fensterdienste;
class TPasswordDlg;
class TLiesmich;
class TFSchueler;
class TKlassenmanager;

class TQuenetz : public QWidget {
  Q_OBJECT
 public:
  // Runs the creation (catalogue, start directory, first load).
  TQuenetz(Platform& platform, Fensterdienste& dienste, QWidget* parent = nullptr);
  // The windows created after this one at start-up.
  void Verbinden(TPasswordDlg* passwort, TLiesmich* hilfe, TFSchueler* schueler,
                 TKlassenmanager* klassen);
  Klassenliste& Klassen() { return Klassenliste_; }
  // (further members: the implementer's)

 private:
  Klassenliste Klassenliste_;
};
