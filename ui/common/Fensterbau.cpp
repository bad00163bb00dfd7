/*
 * Builds the pieces of the fixed-size tool windows, each in the same order: create the widget
 * under its parent, which then owns it, set its object name, then text, font or colour. The
 * builders rest on one another: Text and Umbruch go through Beschriftung, Hinweis through Umbruch,
 * HilfeLink through Link, and Dialogknopf through Knopf. Any change to a base builder therefore
 * reaches every widget built on it.
 */
#include "ui/common/Fensterbau.h"

#include <QDialog>
#include <QFont>
#include <QPushButton>

#include "ui/common/LinkLabel.h"
#include "ui/common/Schriften.h"
#include "ui/common/UmbruchLabel.h"
#include "ui/common/Zugang.h"

void Beschriftung(QLabel* l, const char* name, const QString& text, const QColor& farbe) {
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  l->setText(text);
  // A default-constructed QColor, such as kPalettenfarbe, is invalid, so the label keeps the
  // colour its palette gives it.
  if (farbe.isValid()) Faerben(l, QPalette::WindowText, farbe);
}

QLabel* Text(QWidget* eltern, const char* name, const QString& text, const QColor& farbe) {
  auto* l = new QLabel(eltern);
  Beschriftung(l, name, text, farbe);
  return l;
}

UmbruchLabel* Umbruch(QWidget* eltern, const char* name, const QColor& farbe) {
  auto* l = new UmbruchLabel(eltern);
  Beschriftung(l, name, QString(), farbe);
  return l;
}

// A centred Arial 15 px hint below the panels, hidden at first.
UmbruchLabel* Hinweis(QWidget* eltern, const char* name) {
  UmbruchLabel* l = Umbruch(eltern, name);
  l->setFont(Schrift(QStringLiteral("Arial"), 15));
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  l->hide();
  return l;
}

LinkLabel* Link(QWidget* eltern, const char* name, const QString& text, bool fett) {
  auto* l = new LinkLabel(text, eltern, true, fett);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  return l;
}

LinkLabel* HilfeLink(QWidget* eltern, const char* name) {
  LinkLabel* l = Link(eltern, name, QStringLiteral("Hilfe"));
  l->setAlignment(Qt::AlignCenter);
  l->setAutoFillBackground(true);
  Faerben(l, QPalette::Window, QColor(215, 228, 242));
  return l;
}

void HilfeAnbinden(LinkLabel* link, const QString& thema,
                   const std::function<void(const QString&)>& zeigen) {
  // The lambda holds its own copies of `zeigen` and `thema`, so the caller's arguments may end.
  // With `link` as context, the connection ends when the link is destroyed.
  QObject::connect(link, &LinkLabel::clicked, link, [zeigen, thema] { zeigen(thema); });
  link->setAccessibleDescription(HilfeBeschreibung(thema));
  link->setProperty("hilfethema", thema);
}

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text, bool fett) {
  auto* b = new QPushButton(text, eltern);
  b->setObjectName(name);
  if (fett) Fett(b);
  return b;
}

QPushButton* Dialogknopf(QWidget* eltern, const char* name, const QString& text) {
  QPushButton* b = Knopf(eltern, name, text);
  // Without this, a focused button in a QDialog would become the default and catch Enter.
  b->setAutoDefault(false);
  return b;
}

void FesterDialog(QDialog* fenster, const QString& name, const QString& titel) {
  fenster->setObjectName(name);
  fenster->setWindowTitle(titel);
  // CustomizeWindowHint makes only the listed hints apply, so no minimise or maximise buttons
  // appear.
  fenster->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
}

QWidget* Flaeche(QWidget* eltern, const QString& name, const QColor& farbe) {
  auto* flaeche = new QWidget(eltern);
  flaeche->setObjectName(name);
  flaeche->setAutoFillBackground(true);
  Faerben(flaeche, QPalette::Window, farbe);
  return flaeche;
}

void Fett(QWidget* w) {
  // font() returns a copy, so the bold copy must be set back to take effect.
  QFont f = w->font();
  f.setBold(true);
  w->setFont(f);
}
