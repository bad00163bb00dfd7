#pragma once
// The main window counts the student-data directory of the start-up on a
// worker thread; a test that looks at the status panel (or takes a picture
// of it) waits for the count to arrive first.

#include <QCoreApplication>
#include <QThread>

#include "ui/config/QuendalNetzwerk1.h"

inline void StartzaehlungAbwarten(const TQuenetz& fenster) {
  while (fenster.ZaehltNoch()) {
    QCoreApplication::processEvents();
    QThread::msleep(1);
  }
}
