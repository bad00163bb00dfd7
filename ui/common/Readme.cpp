/*
 * Builds the fixed-size help window: a read-only text area over a panel with two topic links and
 * Drucken and Schließen buttons. Lade fills the text from the catalogue range of a topic found by
 * name. showEvent loads Start only while the text is empty, so a topic loaded before Zeigen is
 * kept. Printing asks dienste_ to set up the printer and to show error boxes. Drucken then paints
 * the caption and the lines from Zeilen, which follow the text area's own wrapping.
 */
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
#include "ui/common/Fensterbau.h"
#include "ui/common/Fensterdienste.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/Schriften.h"
#include "ui/common/Texte.h"
#include "ui/common/Zugang.h"

namespace {

// Why the printer `drucker` could not be started.
QString Druckerfehler(const QPrinter& drucker) {
  // An output file name is reported first; otherwise an empty printer name means that no printer
  // was set up.
  if (!drucker.outputFileName().isEmpty())
    return QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden.")
        .arg(drucker.outputFileName());
  if (drucker.printerName().isEmpty()) return QStringLiteral("Es ist kein Drucker eingerichtet.");
  return QStringLiteral("Der Drucker \"%1\" kann nicht angesprochen werden.")
      .arg(drucker.printerName());
}

}  // namespace

TLiesmich::TLiesmich(Fensterdienste& dienste, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      dienste_(dienste) {
  setObjectName("Liesmich");
  setWindowTitle(QStringLiteral("Hinweise zu QuendalNetzwerk.exe"));
  setFont(Schrift(QStringLiteral("Tahoma"), 11));
  setFixedSize(592, 407);

  Memo1_ = new QPlainTextEdit(this);
  Memo1_->setObjectName("Memo1");
  Memo1_->setReadOnly(true);
  Memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1_->setFont(Schrift(QStringLiteral("Arial"), 13));
  QPalette farben = Memo1_->palette();
  farben.setColor(QPalette::Base, QColor(244, 244, 244));
  farben.setColor(QPalette::Text, QColor(0, 0, 0));
  Memo1_->setPalette(farben);
  Memo1_->setGeometry(0, 0, 592, 377);

  Panel1_ = new QFrame(this);
  Panel1_->setObjectName("Panel1");
  Panel1_->setGeometry(0, 377, 592, 30);
  Label1_ = Text(Panel1_, "Label1", QStringLiteral("Hinweise:"), kPalettenfarbe);
  Label1_->setGeometry(8, 7, 70, 16);
  Label2_ = Link(Panel1_, "Label2", QStringLiteral("Allgemein"), false);
  Label2_->setGeometry(80, 7, 70, 16);
  Label3_ = Link(Panel1_, "Label3", QStringLiteral("Sicherheit"), false);
  Label3_->setGeometry(156, 7, 76, 16);

  const QFont knopfSchrift = Schrift(QStringLiteral("Arial"), 11, true);
  Button1_ = Knopf(Panel1_, "Button1", QStringLiteral("Drucken"));
  Button1_->setFont(knopfSchrift);
  Button1_->setGeometry(392, 3, 95, 24);
  Button2_ = Knopf(Panel1_, "Button2", QStringLiteral("Schließen"));
  Button2_->setFont(knopfSchrift);
  Button2_->setGeometry(491, 3, 95, 24);
  // Enter and Esc both close the window.
  Button2_->setDefault(true);

  connect(Label2_, &LinkLabel::clicked, this, [this] { AllgemeinesZeigen(); });
  connect(Label3_, &LinkLabel::clicked, this, [this] { SicherheitZeigen(); });
  connect(Button1_, &QPushButton::clicked, this, [this] { ThemaDrucken(); });
  connect(Button2_, &QPushButton::clicked, this, [this] { FensterSchliessen(); });

  Benennen(Memo1_, QStringLiteral("Hilfetext"));
  Label2_->setAccessibleDescription(HilfeBeschreibung(QStringLiteral("Start")));
  Label3_->setAccessibleDescription(HilfeBeschreibung(QStringLiteral("Sicherheit")));

  // Tab goes from the text to both links, then Drucken, then Schließen; the plain label is not a
  // stop.
  setTabOrder(Memo1_, Label2_);
  setTabOrder(Label2_, Label3_);
  setTabOrder(Label3_, Button1_);
  setTabOrder(Button1_, Button2_);
}

void TLiesmich::Lade(const QString& was) {
  // Clearing first means an unknown topic leaves the text empty, which the next showEvent replaces
  // with Start.
  Memo1_->clear();
  const Hilfethema* thema = HilfethemaSuchen(ZuAnsi(was));
  if (!thema) return;
  // The catalogue message at von() is the heading and becomes the caption; messages von()+1
  // through bis() are the paragraphs.
  setWindowTitle(MitZeilenumbruechen(VonUtf8(Meldung(thema->von()))));
  // An empty line before each paragraph.
  QString text;
  for (int i = thema->von() + 1; i <= thema->bis(); ++i) {
    // For example, with von 10 and bis 12 the text becomes "\n" + P11 + "\n\n" + P12, with no
    // trailing newline.
    if (i > thema->von() + 1) text += QLatin1Char('\n');
    text += QLatin1Char('\n') + MitZeilenumbruechen(VonUtf8(Meldung(i)));
  }
  Memo1_->setPlainText(text);
}

// Blocks in dienste_.ZeigeModal until the window is closed.
void TLiesmich::Zeigen() { dienste_.ZeigeModal(*this); }

void TLiesmich::Zeigen(const QString& was) {
  Lade(was);
  Zeigen();
}

void TLiesmich::StartthemaLaden() {
  // The check is true both for the first showing and after an unknown topic, so Start is loaded in
  // either case.
  if (Memo1_->document()->isEmpty()) Lade(QStringLiteral("Start"));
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
  QTextDocument* dokument = Memo1_->document();
  auto* layout = qobject_cast<QPlainTextDocumentLayout*>(dokument->documentLayout());
  for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next()) {
    // Asking for the block's rectangle lays it out at the text area's width.
    if (layout) layout->blockBoundingRect(block);
    const QTextLayout* zeilenbau = block.layout();
    const QString text = block.text();
    // A block with no laid-out lines contributes its whole text as one entry; an empty paragraph
    // gives one empty string.
    if (!zeilenbau || zeilenbau->lineCount() == 0) {
      zeilen << text;
      continue;
    }
    for (int i = 0; i < zeilenbau->lineCount(); ++i) {
      const QTextLine zeile = zeilenbau->lineAt(i);
      // Each visual line is cut from the block text by its start and length, so the wrapped lines
      // keep the text area's breaks.
      zeilen << text.mid(zeile.textStart(), zeile.textLength());
    }
  }
  return zeilen;
}

void TLiesmich::ThemaDrucken() {
  // HighResolution uses the printer's own resolution, so width and height in Drucken are device
  // pixels.
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setDocName(windowTitle());
  // Cancelling the setup prints nothing and shows no error.
  if (!dienste_.DruckerEinrichten(this, drucker)) return;
  Drucken(drucker);
}

bool TLiesmich::Drucken(QPrinter& drucker) {
  QPainter maler;
  // When begin fails, nothing is printed; Druckerfehler adds the reason to the error box.
  if (!maler.begin(&drucker)) {
    dienste_.Fehler(ZuAnsi(QStringLiteral("Kein Drucker verfügbar! ") + Druckerfehler(drucker)));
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
    // At least one line height is advanced, so even a text that lays out no lines leaves a blank
    // line.
    const int teile = std::max(1, satz.lineCount());
    for (int i = 0; i < teile; ++i) {
      // A new page starts only when the next line would overflow and something is already on the
      // page. With a height of 6000 and a line spacing of 100, a line at y 5950 moves to the top
      // of a new page.
      if (y > 0 && y + zeilenhoehe > hoehe) {
        if (!drucker.newPage()) fehler = true;
        y = 0;
      }
      if (i < satz.lineCount()) {
        const QTextLine teil = satz.lineAt(i);
        // Subtracting teil.y() puts the line at y instead of at its offset within the layout.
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
  // A printer left in the Error or Aborted state counts as a failure even when end succeeded.
  if (drucker.printerState() == QPrinter::Error || drucker.printerState() == QPrinter::Aborted)
    fehler = true;
  if (fehler) {
    dienste_.Fehler(ZuAnsi(QStringLiteral(
        "Beim Drucken ist ein Fehler aufgetreten! Der Ausdruck ist unvollständig.")));
    return false;
  }
  return true;
}
