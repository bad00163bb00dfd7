#pragma once
// The windows' border of text conversion: Qt's QString on one side,
// Windows-1252 bytes (AnsiString) on the other.

#include <QString>

#include "platform/AnsiString.h"
#include "platform/Codec.h"

// Escaped bytes of file names are shown as what they encode (U+FFFD where
// they are no valid text, never a "?" that a real name could hold).
inline QString VonAnsi(const AnsiString& ansi) {
  return QString::fromStdString(AnsiZuAnzeige(ansi));
}
inline AnsiString ZuAnsi(const QString& text) { return Utf8ZuAnsi(text.toStdString()); }
// A catalogue text (UTF-8) as QString.
inline QString VonUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
// CR-only line breaks shown as line breaks in Qt widgets.
inline QString MitZeilenumbruechen(QString text) {
  text.replace(QChar('\r'), QChar('\n'));
  return text;
}
// A name shown in a button caption: "&" stays a character, never a mnemonic.
inline QString OhneKuerzel(QString text) {
  text.replace(QChar('&'), QStringLiteral("&&"));
  return text;
}
