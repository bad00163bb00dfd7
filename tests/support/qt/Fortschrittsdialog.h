#pragma once
// The progress dialog of long work in window tests: finding it, and pressing
// its Abbrechen as soon as it shows.

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/common/Hintergrundarbeit.h"

// The progress dialog on screen, or null.
inline QProgressDialog* SichtbarerFortschrittsdialog() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == kFortschrittsdialog && w->isVisible())
      return qobject_cast<QProgressDialog*>(w);
  return nullptr;
}

// While it lives, a 5 ms timer presses Abbrechen on the progress dialog once
// it shows and `wann` holds for it, and counts its own turns: the window's
// event loop ran that often meanwhile.
class AbbrechenSobald {
 public:
  explicit AbbrechenSobald(std::function<bool(QProgressDialog&)> wann = [](QProgressDialog&) {
    return true;
  }) {
    QObject::connect(&wache_, &QTimer::timeout, [this, wann = std::move(wann)] {
      ++takte_;
      if (QProgressDialog* d = SichtbarerFortschrittsdialog(); d && wann(*d))
        QTest::mouseClick(d->findChild<QPushButton*>(), Qt::LeftButton);
    });
    wache_.start(5);
  }
  int Takte() const { return takte_; }

 private:
  QTimer wache_;
  int takte_ = 0;
};
