#pragma once
// The windows' seam to everything modal: the boxes of Dialoge, showing one of
// the program's own windows modally, the folder browser and the printer. The
// program passes QtFensterdienste; window tests pass a scripted fake, so no
// test ever waits on a real modal loop.

#include <QString>

#include "ui/common/Dialoge.h"

class QDialog;
class QPrinter;
class QWidget;

class Fensterdienste : public virtual Dialoge {
 public:
  // Shows one of the program's windows modally and returns its result
  // (QDialog::Accepted or QDialog::Rejected) once it has closed.
  virtual int ZeigeModal(QDialog& fenster) = 0;
  // The folder browser rooted at the file-system roots, with `titel`; only
  // directories can be chosen. The chosen path, or "" when cancelled.
  virtual QString OrdnerWaehlen(QWidget* eltern, const QString& titel) = 0;
  // The file browser for opening one existing file, with `titel` and the
  // file-type `filter` (Qt's "Name (*.a *.b);;..." form). The chosen path,
  // or "" when cancelled.
  virtual QString DateiWaehlen(QWidget* eltern, const QString& titel, const QString& filter) = 0;
  // Lets the user set up `drucker` (the print dialog, default printer
  // preselected, printing to a PDF file offered). False when cancelled.
  virtual bool DruckerEinrichten(QWidget* eltern, QPrinter& drucker) = 0;
};
