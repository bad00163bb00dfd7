#pragma once
// The new-student-files window: a list of names, one student file created for
// each, and the list kept as "klasse.txt".

#include <QDialog>

#include "platform/Platform.h"
#include "students/Schuelerverwaltung.h"

class Fensterdienste;

class TFNeueSchueler : public QDialog {
  Q_OBJECT
 public:
  TFNeueSchueler(Platform& platform, Fensterdienste& dienste, QWidget* parent = nullptr);
  // The directory the files are created in (ending with a separator).
  void setNeueSchueler(const AnsiString& pfad);
  // Replaces the list by a loaded "klasse.txt" (its text and encoding).
  void ListeSetzen(const Klassentext& liste);
  // (further members: the implementer's)
};
