/*
 * Helpers for assistive technology and the keyboard. They give widgets accessible names and
 * descriptions, tie labels to the values they name, build a help link's description from the
 * heading of its topic, and bind F1 in a window to a help callback.
 */
#include "ui/common/Zugang.h"

#include <QApplication>
#include <QLabel>
#include <QShortcut>

#include "common/Hilfethemen.h"
#include "ui/common/Texte.h"

QString HilfeBeschreibung(const QString& thema) {
  const Hilfethema* gefunden = HilfethemaSuchen(ZuAnsi(thema));
  // A topic that is not found is shown under its own text. A trailing colon is dropped, so the
  // heading "Passwort:" gives "Hilfe zum Thema „Passwort“".
  QString titel = gefunden ? VonUtf8(Meldung(gefunden->ueberschrift)) : thema;
  if (titel.endsWith(QLatin1Char(':'))) titel.chop(1);
  return QStringLiteral("Hilfe zum Thema „%1“").arg(titel);
}

void Benennen(QWidget* w, const QString& name, const QString& beschreibung) {
  w->setAccessibleName(name);
  // An empty description leaves the widget's current description as it is.
  if (!beschreibung.isEmpty()) w->setAccessibleDescription(beschreibung);
}

void Beschriften(QLabel* schluessel, QWidget* wert) { schluessel->setBuddy(wert); }

void F1Hilfe(QWidget* fenster, std::function<void(QWidget* fokus)> hilfe) {
  auto* taste = new QShortcut(QKeySequence(Qt::Key_F1), fenster);
  // WindowShortcut fires only while fenster's window is active. The focus widget is read at the
  // moment the key is pressed.
  taste->setContext(Qt::WindowShortcut);
  QObject::connect(taste, &QShortcut::activated, fenster,
                   [hilfe = std::move(hilfe)] { hilfe(QApplication::focusWidget()); });
}
