#pragma once
// Readable failure messages for texts: a QString is printed as UTF-8, not as
// a list of 2-byte objects. Every test file that compares QStrings includes
// this (through Kind.h or itself), so that all print them alike.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
