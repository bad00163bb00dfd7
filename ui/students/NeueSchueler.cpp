#include "ui/students/NeueSchueler.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/Meldungen.h"
#include "config/Schreibtest.h"
#include "platform/Codec.h"
#include "ui/common/Fensterbau.h"
#include "ui/common/Fensterdienste.h"
#include "ui/common/Texte.h"

TFNeueSchueler::TFNeueSchueler(Platform& platform, Fensterdienste& dienste, QWidget* parent)
    : QDialog(parent), platform_(platform), dienste_(dienste) {
  FesterDialog(this, QStringLiteral("FNeueSchueler"),
               QStringLiteral("Neue Schülerdateien anlegen"));

  QWidget* band = Flaeche(this, QStringLiteral("Band"), QColor(255, 248, 220));
  Label1 = new QLabel(band);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  Label1->setWordWrap(true);
  auto* bandLayout = new QVBoxLayout(band);
  bandLayout->setContentsMargins(12, 8, 12, 8);
  bandLayout->addWidget(Label1);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setTabChangesFocus(true);
  Memo1->installEventFilter(this);
  Memo1->setAccessibleName(QStringLiteral("Namen der Schüler"));

  Btn_Neu = new QPushButton(QStringLiteral("Neue Schülerdateien jetzt anlegen"), this);
  Btn_Neu->setObjectName(QStringLiteral("Btn_Neu"));
  Btn_Liste = new QPushButton(QStringLiteral("Liste speichern"), this);
  Btn_Liste->setObjectName(QStringLiteral("Btn_Liste"));
  // Hiding the button must not move the others.
  QSizePolicy listePolitik = Btn_Liste->sizePolicy();
  listePolitik.setRetainSizeWhenHidden(true);
  Btn_Liste->setSizePolicy(listePolitik);
  Btn_Close = new QPushButton(QStringLiteral("Schließen"), this);
  Btn_Close->setObjectName(QStringLiteral("Btn_Close"));
  Btn_Close->setAutoDefault(false);
  Btn_Close->setMinimumWidth(Btn_Liste->sizeHint().width());
  Btn_Neu->setAutoDefault(false);
  Btn_Liste->setAutoDefault(false);

  auto* raster = new QGridLayout;
  raster->setContentsMargins(12, 10, 12, 12);
  raster->setHorizontalSpacing(16);
  raster->setVerticalSpacing(10);
  raster->addWidget(Memo1, 0, 0);
  raster->addWidget(Btn_Liste, 0, 1, Qt::AlignBottom);
  raster->addWidget(Btn_Neu, 1, 0);
  raster->addWidget(Btn_Close, 2, 1, Qt::AlignRight | Qt::AlignBottom);
  raster->setRowStretch(0, 1);
  raster->setColumnStretch(0, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(band);
  layout->addLayout(raster, 1);

  connect(Memo1, &QPlainTextEdit::textChanged, this, &TFNeueSchueler::ListeGeaendert);
  connect(Btn_Liste, &QPushButton::clicked, this, &TFNeueSchueler::ListeSpeichern);
  connect(Btn_Neu, &QPushButton::clicked, this, &TFNeueSchueler::ListeAnlegen);
  connect(Btn_Close, &QPushButton::clicked, this, &QDialog::reject);

  setFixedSize(600, 480);
}

void TFNeueSchueler::setNeueSchueler(const AnsiString& pfad) {
  SPfad = MitTrenner(pfad);
  Label1->setText(VonUtf8(Meldung(M::NamenslisteAnleitung)) +
                  VonUtf8(Meldung(M::NamenslisteEinNameProZeile)));
}

void TFNeueSchueler::ListeSetzen(const Klassentext& liste) {
  kodierung_ = liste.kodierung;
  Memo1->setPlainText(QString::fromStdString(liste.text));
}

void TFNeueSchueler::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Memo1->setFocus(Qt::OtherFocusReason);
}

bool TFNeueSchueler::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == Memo1 && event->type() == QEvent::KeyPress) {
    const auto* taste = static_cast<QKeyEvent*>(event);
    if (taste->key() == Qt::Key_Tab && taste->modifiers() == Qt::ControlModifier) {
      Memo1->insertPlainText(QStringLiteral("\t"));
      return true;
    }
  }
  return QDialog::eventFilter(objekt, event);
}

void TFNeueSchueler::ListeGeaendert() { Btn_Liste->setVisible(true); }

void TFNeueSchueler::ListeSpeichern() {
  const Ergebnis ergebnis = KlasseTxtSchreiben(
      platform_, SPfad, Klassentext{Memo1->toPlainText().toStdString(), kodierung_});
  if (!ergebnis) {
    dienste_.Fehler(Utf8ZuAnsi("Die Liste konnte nicht in der Datei ") + SPfad +
                    Utf8ZuAnsi("klasse.txt gespeichert werden!\r\rGrund: ") + ergebnis.Grund() +
                    " (Fehler-Nr. " + Dezimal(ergebnis.fehler) + ")");
    return;
  }
  Btn_Liste->setVisible(false);
}

void TFNeueSchueler::ListeAnlegen() {
  // A line break at the very end starts no further line, and an empty text
  // has no line at all.
  std::vector<AnsiString> zeilen;
  ZeilenDurchgehen(ZuAnsi(Memo1->toPlainText()), [&zeilen](std::string_view zeile) {
    zeilen.emplace_back(zeile);
    return true;
  });
  if (zeilen.empty()) {
    dienste_.Info(MeldungAnsi(M::NamenEintragen));
    Memo1->setFocus();
    return;
  }
  // The write test tells the user what is wrong; the files are attempted all
  // the same, and each one that cannot be created is counted.
  TesteSchreibzugriff(platform_, dienste_, SPfad, true);
  const AnlegeZaehler zaehler = SchuelerdateienAnlegen(platform_, SPfad, zeilen);
  dienste_.Info(AnlegeMeldung(zaehler));
}
