#include "ui/common/Schriften.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

namespace {

// Registered before the first window (and before the font database is
// asked): Qt tries a substitute only when the family itself is missing.
void ErsatzschriftenEintragen() {
  for (const char* familie : {"Arial", "Tahoma"})
    QFont::insertSubstitution(QString::fromLatin1(familie), QStringLiteral("Liberation Sans"));
}
Q_COREAPP_STARTUP_FUNCTION(ErsatzschriftenEintragen)

QFont Basis(const QString& familie, bool fett) {
  QFont f;
  f.setFamily(Schriftfamilie(familie));
  f.setStyleHint(QFont::SansSerif);
  f.setBold(fett);
  return f;
}
}  // namespace

QString Schriftfamilie(const QString& familie) {
  // Asking the font database about a family it lacks runs the whole font
  // configuration each time (a fifth of the start-up for the two families of
  // the windows); the list of installed families is read once, and the
  // installed fonts do not change while the program runs.
  static const QStringList installiert = QFontDatabase::families();
  const auto vorhanden = [](const QString& f) {
    return installiert.contains(f, Qt::CaseInsensitive);
  };
  if (vorhanden(familie)) return familie;
  for (const QString& ersatz : QFont::substitutes(familie))
    if (vorhanden(ersatz)) return ersatz;
  return QStringLiteral("DejaVu Sans");
}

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
