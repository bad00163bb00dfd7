#include "ui/common/Schriften.h"

#include <QWidget>

#include <QFontDatabase>

namespace {
QFont Basis(const QString& familie, bool fett) {
  QFont f;
  if (QFontDatabase::hasFamily(familie))
    f.setFamily(familie);
  else
    f.setFamily(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setBold(fett);
  return f;
}
}  // namespace

QFont Schrift(const QString& familie, int pixel, bool fett) {
  QFont f = Basis(familie, fett);
  f.setPixelSize(pixel);
  return f;
}

QFont SchriftPunkte(const QString& familie, int punkte, bool fett) {
  QFont f = Basis(familie, fett);
  f.setPointSize(punkte);
  return f;
}

void Faerben(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe) {
  QPalette p = w->palette();
  p.setColor(QPalette::Active, rolle, farbe);
  p.setColor(QPalette::Inactive, rolle, farbe);
  if (rolle == QPalette::Window) p.setColor(QPalette::Disabled, rolle, farbe);
  w->setPalette(p);
}
