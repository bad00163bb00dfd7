#pragma once
// The fonts the windows were designed with (Tahoma, Arial) are rarely
// installed on Linux. Where one is missing, Liberation Sans (Debian package
// fonts-liberation2, which the set-up and the package install) stands in for
// it deterministically, rather than whatever fontconfig would substitute, so
// that the fixed layouts are checked against one known font: it has Arial's
// widths, and it is a little narrower than Tahoma, so a caption laid out for
// either fits. DejaVu Sans, wider than both, is the last resort. The stand-ins
// are registered with Qt when the application starts, so they also hold for
// a font made without Schrift() and for Qt's own dialogs.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

// `familie` at `pixel` pixels character height, or its stand-in when that
// family is not installed.
QFont Schrift(const QString& familie, int pixel, bool fett = false);
// The same at a point size (for the printer).
QFont SchriftPunkte(const QString& familie, int punkte, bool fett = false);

// Sets `farbe` for the enabled states of `rolle`; a disabled control keeps
// the style's grey text (a window background stays the same when disabled).
// The family that shows `familie` here: itself when installed, else its
// installed stand-in, else DejaVu Sans.
QString Schriftfamilie(const QString& familie);

void Faerben(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe);
