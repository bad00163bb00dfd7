#pragma once
// Finding a window's control by its object name in window tests.

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QWidget>

#include "support/qt/Textausgabe.h"

// The child of `fenster` named `name`; a failed expectation when there is none.
template <class T = QWidget>
T* Kind(const QObject& fenster, const char* name) {
  T* w = fenster.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}
