#include "ui/common/Readme.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>

#include "common/Hilfethemen.h"
#include "common/Meldungen.h"
#include "ui/common/Fensterdienste.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/Schriften.h"
#include "ui/common/Texte.h"
#include "ui/common/Zugang.h"

TLiesmich::TLiesmich(Fensterdienste& dienste, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      dienste_(dienste) {
  setObjectName("Liesmich");
  setWindowTitle(QStringLiteral("Hinweise zu QuendalNetzwerk.exe"));
  setFont(Schrift(QStringLiteral("Tahoma"), 11));
  setFixedSize(592, 407);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setFont(Schrift(QStringLiteral("Arial"), 13));
  QPalette farben = Memo1->palette();
  farben.setColor(QPalette::Base, QColor(244, 244, 244));
  farben.setColor(QPalette::Text, QColor(0, 0, 0));
  Memo1->setPalette(farben);
  Memo1->setGeometry(0, 0, 592, 377);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setGeometry(0, 377, 592, 30);
  Label1 = new QLabel(QStringLiteral("Hinweise:"), Panel1);
  Label1->setObjectName("Label1");
  Label1->setGeometry(8, 7, 70, 16);
  Label2 = new LinkLabel(QStringLiteral("Allgemein"), Panel1);
  Label2->setObjectName("Label2");
  Label2->setGeometry(80, 7, 70, 16);
  Label3 = new LinkLabel(QStringLiteral("Sicherheit"), Panel1);
  Label3->setObjectName("Label3");
  Label3->setGeometry(156, 7, 76, 16);

  const QFont knopfSchrift = Schrift(QStringLiteral("Arial"), 11, true);
  Button1 = new QPushButton(QStringLiteral("Drucken"), Panel1);
  Button1->setObjectName("Button1");
  Button1->setFont(knopfSchrift);
  Button1->setGeometry(392, 3, 95, 24);
  Button2 = new QPushButton(QStringLiteral("Schließen"), Panel1);
  Button2->setObjectName("Button2");
  Button2->setFont(knopfSchrift);
  Button2->setGeometry(491, 3, 95, 24);
  // Enter and Esc both close the window.
  Button2->setDefault(true);

  connect(Label2, &LinkLabel::clicked, this, [this] { AllgemeinesZeigen(); });
  connect(Label3, &LinkLabel::clicked, this, [this] { SicherheitZeigen(); });
  connect(Button1, &QPushButton::clicked, this, [this] { ThemaDrucken(); });
  connect(Button2, &QPushButton::clicked, this, [this] { FensterSchliessen(); });

  Benennen(Memo1, QStringLiteral("Hilfetext"));
  Label2->setAccessibleDescription(HilfeBeschreibung(QStringLiteral("Start")));
  Label3->setAccessibleDescription(HilfeBeschreibung(QStringLiteral("Sicherheit")));

  setTabOrder(Memo1, Label2);
  setTabOrder(Label2, Label3);
  setTabOrder(Label3, Button1);
  setTabOrder(Button1, Button2);
}

void TLiesmich::Lade(const QString& was) {
  Memo1->clear();
  const Hilfethema* thema = HilfethemaSuchen(ZuAnsi(was));
  if (!thema) return;
  setWindowTitle(MitZeilenumbruechen(VonUtf8(Meldung(thema->von()))));
  // An empty line before each paragraph.
  QString text;
  for (int i = thema->von() + 1; i <= thema->bis(); ++i) {
    if (i > thema->von() + 1) text += QLatin1Char('\n');
    text += QLatin1Char('\n') + MitZeilenumbruechen(VonUtf8(Meldung(i)));
  }
  Memo1->setPlainText(text);
}

void TLiesmich::Zeigen() { dienste_.ZeigeModal(*this); }

void TLiesmich::Zeigen(const QString& was) {
  Lade(was);
  Zeigen();
}

void TLiesmich::StartthemaLaden() {
  if (Memo1->document()->isEmpty()) Lade(QStringLiteral("Start"));
}

void TLiesmich::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  StartthemaLaden();
}

void TLiesmich::AllgemeinesZeigen() { Lade(QStringLiteral("Start")); }

void TLiesmich::SicherheitZeigen() { Lade(QStringLiteral("Sicherheit")); }

void TLiesmich::FensterSchliessen() { accept(); }

QStringList TLiesmich::Zeilen() const {
  QStringList zeilen;
  QTextDocument* dokument = Memo1->document();
  auto* layout = qobject_cast<QPlainTextDocumentLayout*>(dokument->documentLayout());
  for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next()) {
    // Asking for the block's rectangle lays it out at the text area's width.
    if (layout) layout->blockBoundingRect(block);
    const QTextLayout* zeilenbau = block.layout();
    const QString text = block.text();
    if (!zeilenbau || zeilenbau->lineCount() == 0) {
      zeilen << text;
      continue;
    }
    for (int i = 0; i < zeilenbau->lineCount(); ++i) {
      const QTextLine zeile = zeilenbau->lineAt(i);
      zeilen << text.mid(zeile.textStart(), zeile.textLength());
    }
  }
  return zeilen;
}

void TLiesmich::ThemaDrucken() {
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setDocName(windowTitle());
  if (!dienste_.DruckerEinrichten(this, drucker)) return;
  Drucken(drucker);
}

bool TLiesmich::Drucken(QPrinter& drucker) {
  QPainter maler;
  if (!maler.begin(&drucker)) {
    QString grund;
    if (!drucker.outputFileName().isEmpty())
      grund = QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden.")
                  .arg(drucker.outputFileName());
    else if (drucker.printerName().isEmpty())
      grund = QStringLiteral("Es ist kein Drucker eingerichtet.");
    else
      grund = QStringLiteral("Der Drucker \"%1\" kann nicht angesprochen werden.")
                  .arg(drucker.printerName());
    dienste_.Fehler(ZuAnsi(QStringLiteral("Kein Drucker verfügbar! ") + grund));
    return false;
  }

  const qreal breite = drucker.width();
  const qreal hoehe = drucker.height();
  qreal y = 0;
  bool fehler = false;
  // One line of text; a line wider than the page goes on in the next line.
  auto zeile = [&](const QString& text) {
    QTextLayout satz(text, maler.font(), &drucker);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    satz.setTextOption(option);
    satz.beginLayout();
    for (QTextLine teil = satz.createLine(); teil.isValid(); teil = satz.createLine())
      teil.setLineWidth(breite);
    satz.endLayout();
    const qreal zeilenhoehe = QFontMetricsF(maler.font(), &drucker).lineSpacing();
    const int teile = std::max(1, satz.lineCount());
    for (int i = 0; i < teile; ++i) {
      if (y > 0 && y + zeilenhoehe > hoehe) {
        if (!drucker.newPage()) fehler = true;
        y = 0;
      }
      if (i < satz.lineCount()) {
        const QTextLine teil = satz.lineAt(i);
        teil.draw(&maler, QPointF(0, y - teil.y()));
      }
      y += zeilenhoehe;
    }
  };

  maler.setFont(SchriftPunkte(QStringLiteral("Arial"), 10, true));
  maler.setPen(Qt::black);
  zeile(QString());
  zeile(QString());
  zeile(windowTitle());
  zeile(QString());
  maler.setFont(SchriftPunkte(QStringLiteral("Arial"), 10));
  for (const QString& text : Zeilen()) zeile(text);

  // The job is ended in every case; a failure on the way is reported after.
  if (!maler.end()) fehler = true;
  if (drucker.printerState() == QPrinter::Error || drucker.printerState() == QPrinter::Aborted)
    fehler = true;
  if (fehler) {
    dienste_.Fehler(ZuAnsi(QStringLiteral(
        "Beim Drucken ist ein Fehler aufgetreten! Der Ausdruck ist unvollständig.")));
    return false;
  }
  return true;
}
