#include "ui/common/Schriften.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHash>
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
  // Asking the font database about a family it lacks goes through the whole
  // font configuration each time; the windows ask for the same few families
  // for every label, and the installed fonts do not change while they run.
  static QHash<QString, QString> bekannt;
  const auto it = bekannt.constFind(familie);
  if (it != bekannt.constEnd()) return *it;
  QString gefunden = QStringLiteral("DejaVu Sans");
  if (QFontDatabase::hasFamily(familie)) {
    gefunden = familie;
  } else {
    for (const QString& ersatz : QFont::substitutes(familie))
      if (QFontDatabase::hasFamily(ersatz)) {
        gefunden = ersatz;
        break;
      }
  }
  bekannt.insert(familie, gefunden);
  return gefunden;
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
