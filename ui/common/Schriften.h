#pragma once
// The fonts the windows were designed with (Tahoma, Arial) are rarely
// installed on Linux. Where a family is missing, DejaVu Sans stands in for it
// deterministically, rather than whatever fontconfig would substitute, so
// that the fixed layouts are checked against one known font.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

// `familie` at `pixel` pixels character height, or DejaVu Sans when that
// family is not installed.
QFont Schrift(const QString& familie, int pixel, bool fett = false);
// The same at a point size (for the printer).
QFont SchriftPunkte(const QString& familie, int punkte, bool fett = false);

// Sets `farbe` for the enabled states of `rolle`; a disabled control keeps
// the style's grey text (a window background stays the same when disabled).
void Faerben(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe);
