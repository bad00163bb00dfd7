#pragma once
// Finding a window's control by its object name in window tests.

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QWidget>
#include <ostream>

// Readable failure messages for texts (as UTF-8, not as 2-byte objects).
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

// The child of `fenster` named `name`; a failed expectation when there is none.
template <class T = QWidget>
T* Kind(const QObject& fenster, const char* name) {
  T* w = fenster.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}
